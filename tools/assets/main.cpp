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
#include <iostream>
#include <string>
#include <vector>

namespace {

struct TileFile {
    const char* name;
    TileGlyph glyph;
    TileState state;
};

constexpr TileFile TILE_FILES[] = {
    {"min_normal.bmp", TileGlyph::Minimise, TileState::Normal},
    {"min_hot.bmp", TileGlyph::Minimise, TileState::Hot},
    {"min_pressed.bmp", TileGlyph::Minimise, TileState::Pressed},
    {"close_normal.bmp", TileGlyph::Close, TileState::Normal},
    {"close_hot.bmp", TileGlyph::Close, TileState::Hot},
    {"close_pressed.bmp", TileGlyph::Close, TileState::Pressed},
};

void write_all(const std::string& directory) {
    write_file(directory + "/skin.bmp", encode_bmp24(draw_skin()));
    for (const TileFile& tile : TILE_FILES) {
        write_file(directory + "/" + tile.name, encode_bmp24(draw_tile(tile.glyph, tile.state)));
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
