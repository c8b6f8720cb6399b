// Draws the skin, the title-strip tiles and the program icon into the directory given, the same
// bytes on every run.

#include "bmp.h"
#include "ico.h"
#include "icon.h"
#include "png.h"
#include "resources/resource_paths.h"
#include "skin.h"
#include "tiles.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct TileFile {
    const char* path;
    TileGlyph glyph;
    TileState state;
};

constexpr TileFile TILE_FILES[] = {
    {MINIMISE_NORMAL, TileGlyph::Minimise, TileState::Normal},
    {MINIMISE_HOT, TileGlyph::Minimise, TileState::Hot},
    {MINIMISE_PRESSED, TileGlyph::Minimise, TileState::Pressed},
    {CLOSE_NORMAL, TileGlyph::Close, TileState::Normal},
    {CLOSE_HOT, TileGlyph::Close, TileState::Hot},
    {CLOSE_PRESSED, TileGlyph::Close, TileState::Pressed},
};

// The file a resource path names, within the resources folder.
std::string_view file_of(std::string_view path) {
    return path.substr(path.find_last_of(":/") + 1);
}

// At 100 % the pictures are the BMP files the program is specified with; at other scales PNGs.
void write_pictures(const std::string& directory, PixelScale scale) {
    const auto write = [&](const char* design_path, const Image& image) {
        if (scale.is_design()) {
            write_file(directory + "/" + std::string(file_of(design_path)), encode_bmp24(image));
            return;
        }
        const std::filesystem::path target =
            directory + "/" + scaled_path(file_of(design_path), scale.percent());
        std::filesystem::create_directories(target.parent_path());
        write_file(target.string(), encode_png(image));
    };
    write(SKIN_PICTURE, draw_skin(scale));
    for (const TileFile& tile : TILE_FILES) {
        write(tile.path, draw_tile(tile.glyph, tile.state, scale));
    }
}

void write_all(const std::string& directory) {
    write_pictures(directory, PixelScale(100));
    for (const int percent : PICTURE_SCALES) {
        write_pictures(directory, PixelScale(percent));
    }
    std::vector<Image> icons;
    for (const IconPicture& icon : ICON_PICTURES) {
        icons.push_back(draw_icon(icon.size));
        write_file(directory + "/icon-" + std::to_string(icon.size) + ".png",
                   encode_png(icons.back()));
    }
    write_file(directory + "/zembri.ico", encode_ico(icons));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: zembri-assets OUTDIR\n";
        return 2;
    }
    try {
        write_all(argv[1]);
    } catch (const std::exception& error) {
        std::cerr << "zembri-assets: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
