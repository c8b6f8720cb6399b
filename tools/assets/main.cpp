// Draws the skin, the title-strip tiles and the program icon into the directory given, the same
// pixels on every run.

#include "ico.h"
#include "icon.h"
#include "picture_file.h"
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

// Writes `image` as `file` within `directory`, in the format the file's name ends in.
void write_picture(const std::string& directory, const std::string& file, const Image& image) {
    const std::filesystem::path target = std::filesystem::path(directory) / file;
    std::filesystem::create_directories(target.parent_path());
    const std::string format = target.extension().string().substr(1);
    write_file(target.string(), encode_picture(image, format.c_str()));
}

// At 100 % the pictures are the BMP files the program is specified with; at other scales PNGs.
void write_pictures(const std::string& directory, PixelScale scale) {
    const auto write = [&](const char* design_path, const Image& image) {
        const std::string file(file_of(design_path));
        write_picture(directory, scale.is_design() ? file : scaled_path(file, scale.percent()),
                      image);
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
        write_picture(directory, std::string(file_of(icon.path)), icons.back());
    }
    write_file(directory + "/" + ICON_FILE, encode_ico(icons));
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
