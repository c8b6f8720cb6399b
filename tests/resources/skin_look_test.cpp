/*
 * Checks the look of the skin and title tiles at design size against the layout constants. The key
 * colour pattern is read twice, from the raw bytes of the committed BMP and from the compiled-in
 * picture as Qt decodes it, and both must equal expected_key_pixels(). The other tests use decoded
 * pictures only: the places for text and controls must be plain, the small icon must be there, and
 * the tiles must blend into the strip, differ in lightness by state and show their glyphs.
 */
#include "key_pixels.h"
#include "resource_files.h"
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

namespace {

// qRgb() sets alpha to 255, so this compares equal to an opaque pixel as a whole 32-bit value.
constexpr QRgb KEY = qRgb(KEY_COLOUR.red, KEY_COLOUR.green, KEY_COLOUR.blue);
constexpr QSize TILE_SIZE(TILE_WIDTH, TILE_HEIGHT);

TEST(SkinKeyColour, FileHoldsExactlyTheCornerPatternCountedBottomUp) {
    const QByteArray skin = committed_file(resource_file(SKIN_PICTURE));
    // The size is 54 header bytes plus 268 rows of 876 bytes. It is asserted first because the
    // loop indexes the bytes without a bounds check.
    ASSERT_EQ(skin.size(), 234822);
    std::set<std::pair<int, int>> green;
    for (int stored_row = 0; stored_row < SKIN_HEIGHT; ++stored_row) {
        for (int x = 0; x < SKIN_WIDTH; ++x) {
            // Each stored row takes 876 bytes and each pixel three: stored row 1, x 2 starts at 54
            // + 876 + 6 = 936.
            const qsizetype at = 54 + stored_row * 876 + x * 3; // blue, green, red
            const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(skin[i]); };
            if (byte(at) == KEY_COLOUR.blue && byte(at + 1) == KEY_COLOUR.green &&
                byte(at + 2) == KEY_COLOUR.red) {
                // The BMP stores its bottom row first, so stored row 0 becomes y = SKIN_HEIGHT -
                // 1, matching the top-left origin of the expected set.
                green.insert({x, SKIN_HEIGHT - 1 - stored_row});
            }
        }
    }
    // Four corners of 4 + 2 + 1 + 1 pixels. The fixed number catches a changed CORNER_CUT, which
    // would alter the expected set itself.
    EXPECT_EQ(expected_key_pixels().size(), 32u);
    EXPECT_EQ(green, expected_key_pixels());
}

TEST(SkinKeyColour, CompiledInSkinDecodesToTheSamePattern) {
    const QImage skin(SKIN_PICTURE);
    // A resource that is missing or does not decode gives a null image of size 0 x 0 and stops the
    // test here.
    ASSERT_EQ(skin.size(), QSize(SKIN_WIDTH, SKIN_HEIGHT));
    std::set<std::pair<int, int>> green;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            if (skin.pixel(x, y) == KEY) {
                green.insert({x, y});
            }
        }
    }
    EXPECT_EQ(green, expected_key_pixels());
}

// Text and controls are laid on the skin at fixed places: those places must be plain.
TEST(SkinLayout, TitleTextAndTilesSitOnThePlainStripAndTheBodyIsWhite) {
    const QImage skin(SKIN_PICTURE);
    ASSERT_EQ(skin.size(), QSize(SKIN_WIDTH, SKIN_HEIGHT));
    struct Area {
        const char* what;
        QRect rect;
    };
    const Area strip_areas[] = {
        {"title text", QRect(TITLE_TEXT_LEFT, TITLE_TEXT_TOP, TITLE_TEXT_WIDTH, TITLE_TEXT_HEIGHT)},
        {"minimise tile", QRect(QPoint(MINIMISE_TILE_LEFT, TILES_TOP), TILE_SIZE)},
        {"close tile", QRect(QPoint(CLOSE_TILE_LEFT, TILES_TOP), TILE_SIZE)}};
    for (const Area& area : strip_areas) {
        SCOPED_TRACE(area.what);
        // QRect's bottom() and right() are the last row and column inside it, hence <= in these
        // loops.
        for (int y = area.rect.top(); y <= area.rect.bottom(); ++y) {
            // Each row is compared with its own first pixel, so the strip may shade from top to
            // bottom but not from left to right.
            const QColor strip = skin.pixelColor(area.rect.left(), y);
            EXPECT_GT(strip.blue(), strip.red()) << "light blue on row " << y;
            for (int x = area.rect.left(); x <= area.rect.right(); ++x) {
                ASSERT_EQ(skin.pixel(x, y), strip.rgb()) << x << "," << y;
            }
        }
    }
    // The area between the side borders, from below the title strip down to the bottom border.
    const QRect body(BORDER_WIDTH, TITLE_STRIP_HEIGHT, SKIN_WIDTH - 2 * BORDER_WIDTH,
                     SKIN_HEIGHT - TITLE_STRIP_HEIGHT - BORDER_WIDTH);
    for (int y = body.top(); y <= body.bottom(); ++y) {
        for (int x = body.left(); x <= body.right(); ++x) {
            ASSERT_EQ(skin.pixel(x, y), 0xFFFFFFFF) << x << "," << y;
        }
    }
}

TEST(SkinLayout, SmallIconDrawnAtTheLeftOfTheTitleStrip) {
    const QImage skin(SKIN_PICTURE);
    ASSERT_EQ(skin.size(), QSize(SKIN_WIDTH, SKIN_HEIGHT));
    int orange = 0;
    int white = 0;
    for (int y = SKIN_ICON_TOP; y < SKIN_ICON_TOP + SKIN_ICON_SIZE; ++y) {
        for (int x = SKIN_ICON_LEFT; x < SKIN_ICON_LEFT + SKIN_ICON_SIZE; ++x) {
            const QColor c = skin.pixelColor(x, y);
            // Ranges instead of exact colours let shaded and smoothed pixels count; each match
            // adds 1.
            orange += c.red() > 180 && c.green() > 80 && c.green() < 200 && c.blue() < 100;
            white += c.red() > 235 && c.green() > 235 && c.blue() > 235;
        }
    }
    EXPECT_GE(orange, 8) << "pencil";
    EXPECT_GE(white, 8) << "paper";
}

// One picture and the skin column its button starts at. The three states of a button share that
// column, and the tiles share the row TILES_TOP.
struct Tile {
    const char* path;
    int left;
};

constexpr Tile TILES[] = {
    {MINIMISE_NORMAL, MINIMISE_TILE_LEFT},  {MINIMISE_HOT, MINIMISE_TILE_LEFT},
    {MINIMISE_PRESSED, MINIMISE_TILE_LEFT}, {CLOSE_NORMAL, CLOSE_TILE_LEFT},
    {CLOSE_HOT, CLOSE_TILE_LEFT},           {CLOSE_PRESSED, CLOSE_TILE_LEFT},
};

TEST(TitleTiles, RoundedCornersShowTheStripBeneath) {
    const QImage skin(SKIN_PICTURE);
    for (const Tile& tile : TILES) {
        SCOPED_TRACE(tile.path);
        const QImage image(tile.path);
        ASSERT_EQ(image.size(), TILE_SIZE);
        const int right = TILE_WIDTH - 1;
        const int bottom = TILE_HEIGHT - 1;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            // The corner is moved to the tile's place on the skin: (0, 0) is compared with
            // (tile.left, TILES_TOP). Recolouring the strip therefore means redrawing the tiles as
            // well.
            EXPECT_EQ(image.pixel(corner), skin.pixel(corner + QPoint(tile.left, TILES_TOP)))
                << corner.x() << "," << corner.y();
        }
    }
}

// Averages HSL lightness, 0 to 255, over the whole tile, glyph included. A null image gives 0 / 0,
// which fails every comparison.
double mean_lightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += image.pixelColor(x, y).lightness();
        }
    }
    return sum / (image.width() * image.height());
}

TEST(TitleTiles, HotIsLighterAndPressedDarkerThanNormal) {
    const char* states[][3] = {
        {MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED},
        {CLOSE_NORMAL, CLOSE_HOT, CLOSE_PRESSED},
    };
    for (const auto& tile : states) {
        SCOPED_TRACE(tile[0]);
        const double normal = mean_lightness(QImage(tile[0]));
        // The margin of 20 applies in both directions: with a normal mean of 120, hot must be
        // above 140 and pressed below 100.
        EXPECT_GT(mean_lightness(QImage(tile[1])), normal + 20);
        EXPECT_LT(mean_lightness(QImage(tile[2])), normal - 20);
    }
}

// Both limits are included, and the channels must match exactly: (150, 150, 150) passes for 150 to
// 220, (150, 150, 151) does not.
bool is_grey(QColor c, int lowest, int highest) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= lowest && c.red() <= highest;
}

// The glyph's middle pixels: the bar spans x 9..18 on rows 9 and 10, the cross meets at 13..14.
TEST(TitleTiles, GlyphsAreWhiteAndGreyWhenPressed) {
    struct Case {
        const char* path;
        QPoint probe[2];
        bool pressed;
    };
    // The bar is probed one pixel in from each end, once on each of its rows; the cross on row 7,
    // in the two columns where its strokes meet.
    const Case cases[] = {
        {MINIMISE_NORMAL, {{10, 9}, {17, 10}}, false}, {MINIMISE_HOT, {{10, 9}, {17, 10}}, false},
        {MINIMISE_PRESSED, {{10, 9}, {17, 10}}, true}, {CLOSE_NORMAL, {{13, 7}, {14, 7}}, false},
        {CLOSE_HOT, {{13, 7}, {14, 7}}, false},        {CLOSE_PRESSED, {{13, 7}, {14, 7}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QImage image(c.path);
        ASSERT_EQ(image.size(), TILE_SIZE);
        for (const QPoint p : c.probe) {
            if (c.pressed) {
                // The upper limit of 220 keeps out pure white, so a pressed tile with the normal
                // glyph fails.
                EXPECT_TRUE(is_grey(image.pixelColor(p), 150, 220)) << p.x() << "," << p.y();
            } else {
                EXPECT_EQ(image.pixel(p), 0xFFFFFFFF) << p.x() << "," << p.y();
            }
        }
    }
}

} // namespace
