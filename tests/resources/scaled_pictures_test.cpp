/*
 * Checks that the skin and the title button pictures keep the look of the 100 % design at each
 * scale in PICTURE_SCALES. The ScaledPictures tests take a percentage, load the matching picture
 * through picture() and measure it against design coordinates converted with device() or
 * device_rect(). At 100 % positions and colours must match exactly; at other scales some checks
 * allow for smoothed edges and thicker lines. RoundCorners ties the corner circle to the specified
 * cut, which is what lets the circle serve as the expected shape at other scales.
 */
#include "resources/resource_paths.h"
#include "resources/skin_layout.h"
#include "tests/support/skin_pixels.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

#include <cmath>
#include <iterator>
#include <string>
#include <vector>

namespace {

// At 100 % the pictures are the design's BMP files, at other scales those drawn for the scale.
QImage picture(const char* path, int percent) {
    return QImage(percent == 100 ? QString::fromLatin1(path)
                                 : QString::fromStdString(scaled_path(path, percent)));
}

// Coordinates count from the top-left, as in round_corner_pixels(), so the two sets compare
// directly. Only the exact key colour counts: a corner pixel blended with its neighbours would be
// missing from the set.
std::set<std::pair<int, int>> key_pixels_of(const QImage& image) {
    std::set<std::pair<int, int>> key;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixel(x, y) == KEY) {
                key.insert({x, y});
            }
        }
    }
    return key;
}

// At 100 % the corner circle gives exactly the specified cut.
TEST(RoundCorners, AtDesignScaleTheyAreTheSpecifiedCut) {
    // CORNER_RADIUS and CORNER_CUT describe the same shape twice; changing one so that the shapes
    // differ fails here.
    EXPECT_EQ(round_corner_pixels(SKIN_WIDTH, SKIN_HEIGHT, CORNER_RADIUS), expected_key_pixels());
}

// The parameter is the scale in percent: 150 gives scale() 1.5. The value 100 selects the design
// files and the strict checks.
class ScaledPictures : public testing::TestWithParam<int> {
  protected:
    int percent() const { return GetParam(); }
    double scale() const { return percent() / 100.0; }
    bool is_design() const { return percent() == 100; }
};

TEST_P(ScaledPictures, SkinCoversTheWindowAndIsCutByTheCornerCircle) {
    const QImage skin = picture(SKIN_PICTURE, percent());
    ASSERT_EQ(skin.size(), QSize(device(SKIN_WIDTH, percent()), device(SKIN_HEIGHT, percent())));
    // The radius stays fractional instead of being rounded to device pixels: a radius of 6 at 125
    // % would be 7.5.
    EXPECT_EQ(key_pixels_of(skin),
              round_corner_pixels(skin.width(), skin.height(), CORNER_RADIUS * scale()));
}

TEST_P(ScaledPictures, TitleTextAndTilesSitOnThePlainStripAndTheBodyIsWhite) {
    const QImage skin = picture(SKIN_PICTURE, percent());
    const QSize tile(TILE_WIDTH, TILE_HEIGHT);
    struct Area {
        const char* what;
        QRect design;
    };
    const Area strip_areas[] = {
        {"title text", QRect(TITLE_TEXT_LEFT, TITLE_TEXT_TOP, TITLE_TEXT_WIDTH, TITLE_TEXT_HEIGHT)},
        {"minimise tile", QRect(QPoint(MINIMISE_TILE_LEFT, TILES_TOP), tile)},
        {"close tile", QRect(QPoint(CLOSE_TILE_LEFT, TILES_TOP), tile)}};
    for (const auto& [what, design] : strip_areas) {
        SCOPED_TRACE(what);
        const QRect area = device_rect(design, percent());
        for (int y = area.top(); y <= area.bottom(); ++y) {
            // The leftmost pixel sets the colour for its row. Rows may differ from each other, so
            // a vertical gradient passes, but any change along a row fails.
            const QColor strip = skin.pixelColor(area.left(), y);
            EXPECT_GT(strip.blue(), strip.red()) << "light blue on row " << y;
            for (int x = area.left(); x <= area.right(); ++x) {
                ASSERT_EQ(skin.pixel(x, y), strip.rgb()) << x << "," << y;
            }
        }
    }
    // Drawn for another scale, lines as thin as the text's strokes may make the frame up to a
    // design pixel wider, and the frame's lines follow the rounded corners inwards.
    const int wider = is_design() ? 0 : 1;
    const QRect design_body(BORDER_WIDTH, TITLE_STRIP_HEIGHT, SKIN_WIDTH - 2 * BORDER_WIDTH,
                            SKIN_HEIGHT - TITLE_STRIP_HEIGHT - BORDER_WIDTH);
    // At other scales the left, right and bottom edges move in by one design pixel before scaling.
    // The top does not move, so the body must be white right from the end of the title strip.
    const QRect body = device_rect(design_body.adjusted(wider, 0, -wider, -wider), percent());
    // With 0 the test below is never true, since y stays less than the height, so at 100 % no
    // pixel is excused.
    const int corner = is_design() ? 0 : device(CORNER_RADIUS, percent());
    for (int y = body.top(); y <= body.bottom(); ++y) {
        for (int x = body.left(); x <= body.right(); ++x) {
            // Leaves out a square at each bottom corner. With width 100 and corner 6 these are
            // columns 0 to 5 and 94 to 99, on the last six rows.
            const bool in_corner =
                skin.height() - y <= corner && (x < corner || skin.width() - x <= corner);
            if (!in_corner) {
                ASSERT_EQ(skin.pixel(x, y), 0xFFFFFFFF) << x << "," << y;
            }
        }
    }
}

TEST_P(ScaledPictures, SmallIconDrawnAtTheLeftOfTheTitleStrip) {
    const QImage skin = picture(SKIN_PICTURE, percent());
    const QRect area = device_rect(
        QRect(SKIN_ICON_LEFT, SKIN_ICON_TOP, SKIN_ICON_SIZE, SKIN_ICON_SIZE), percent());
    int orange = 0;
    int white = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = skin.pixelColor(x, y);
            orange += c.red() > 180 && c.green() > 80 && c.green() < 200 && c.blue() < 100;
            white += c.red() > 235 && c.green() > 235 && c.blue() > 235;
        }
    }
    // Pixel counts grow with the area: at 150 % the factor is 2.25, so at least 18 pixels of each
    // colour.
    const double area_grows = scale() * scale();
    EXPECT_GE(orange, 8 * area_grows) << "pencil";
    EXPECT_GE(white, 8 * area_grows) << "paper";
}

struct Tile {
    const char* path;
    int left;
};

constexpr Tile TILES[] = {
    {MINIMISE_NORMAL, MINIMISE_TILE_LEFT},  {MINIMISE_HOT, MINIMISE_TILE_LEFT},
    {MINIMISE_PRESSED, MINIMISE_TILE_LEFT}, {CLOSE_NORMAL, CLOSE_TILE_LEFT},
    {CLOSE_HOT, CLOSE_TILE_LEFT},           {CLOSE_PRESSED, CLOSE_TILE_LEFT},
};

// Sum of the channel differences, from 0 for equal colours to 765 for black against white; alpha
// is ignored.
int distance(QColor a, QColor b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
           std::abs(a.blue() - b.blue());
}

// A tile fills its button's device pixels, and its rounded corners let the strip show through:
// at 100 % its very pixels, at other scales nearer them than the tile's edge.
TEST_P(ScaledPictures, TilesCoverTheirButtonsAndShowTheStripAtTheirCorners) {
    const QImage skin = picture(SKIN_PICTURE, percent());
    for (const Tile& tile : TILES) {
        SCOPED_TRACE(tile.path);
        const QImage image = picture(tile.path, percent());
        const QRect area =
            device_rect(QRect(tile.left, TILES_TOP, TILE_WIDTH, TILE_HEIGHT), percent());
        ASSERT_EQ(image.size(), area.size());
        const int right = image.width() - 1;
        const int bottom = image.height() - 1;
        // The middle of the top row lies away from the rounded corners, so it shows the tile's own
        // edge colour.
        const QColor edge = image.pixelColor(image.width() / 2, 0);
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)}) {
            // Tile coordinates become skin coordinates by adding the button's top-left; the size
            // check above keeps the corners inside the button's area.
            const QColor strip = skin.pixelColor(area.topLeft() + corner);
            if (is_design()) {
                EXPECT_EQ(image.pixelColor(corner), strip) << corner.x() << "," << corner.y();
            } else {
                // A smoothed corner mixes strip and tile, so it need not equal the strip, only be
                // nearer to it than the edge is.
                EXPECT_LT(distance(image.pixelColor(corner), strip), distance(edge, strip))
                    << corner.x() << "," << corner.y();
            }
        }
    }
}

// Averages HSL lightness, 0 to 255. A picture that did not load gives 0 / 0, which is not a number
// and fails both comparisons made with it.
double mean_lightness(const QImage& image) {
    double sum = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            sum += image.pixelColor(x, y).lightness();
        }
    }
    return sum / (image.width() * image.height());
}

TEST_P(ScaledPictures, HotTilesAreLighterAndPressedOnesDarker) {
    const char* states[][3] = {
        {MINIMISE_NORMAL, MINIMISE_HOT, MINIMISE_PRESSED},
        {CLOSE_NORMAL, CLOSE_HOT, CLOSE_PRESSED},
    };
    for (const auto& tile : states) {
        SCOPED_TRACE(tile[0]);
        const double normal = mean_lightness(picture(tile[0], percent()));
        // The states must differ visibly, not just measurably: with a normal mean of 120, hot must
        // exceed 140 and pressed stay below 100.
        EXPECT_GT(mean_lightness(picture(tile[1], percent())), normal + 20);
        EXPECT_LT(mean_lightness(picture(tile[2], percent())), normal - 20);
    }
}

int count_pixels(const QImage& image, bool (*wanted)(QColor)) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += wanted(image.pixelColor(x, y)) ? 1 : 0;
        }
    }
    return count;
}

// rgb() reports the colour as opaque, so alpha plays no part. Nearly white pixels on smoothed
// edges do not count.
bool white(QColor c) {
    return c.rgb() == 0xFFFFFFFF;
}
// The channels must be equal and within 150 to 220, so no pixel can be both white and light grey.
bool light_grey(QColor c) {
    return c.red() == c.green() && c.green() == c.blue() && c.red() >= 150 && c.red() <= 220;
}

// The glyph grows with the tile: white, or grey when pressed, over about as much of the tile as
// at 100 %.
TEST_P(ScaledPictures, GlyphsGrowWithTheTile) {
    struct Case {
        const char* path;
        bool pressed;
    };
    const Case cases[] = {{MINIMISE_NORMAL, false}, {MINIMISE_HOT, false}, {MINIMISE_PRESSED, true},
                          {CLOSE_NORMAL, false},    {CLOSE_HOT, false},    {CLOSE_PRESSED, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const auto glyph = c.pressed ? light_grey : white;
        const int at_design = count_pixels(QImage(c.path), glyph);
        // The expected amount is measured on the design tile. If it were 0, the limit below would
        // be 0 too and an empty tile would pass.
        ASSERT_GT(at_design, 0);
        // For 40 glyph pixels at 100 %, the 150 % tile needs at least 40 * 2.25 * 0.6 = 54. The
        // factor 0.6 leaves room for blended edge pixels, which match neither colour test.
        EXPECT_GE(count_pixels(picture(c.path, percent()), glyph),
                  at_design * scale() * scale() * 0.6);
        if (c.pressed) {
            EXPECT_EQ(count_pixels(picture(c.path, percent()), white), 0);
        }
    }
}

// The glyph's middle pixels at 100 %: the bar spans x 9..18 on rows 9 and 10, the cross meets at
// 13..14.
TEST(TitleTiles, GlyphsAreWhiteAndGreyWhenPressed) {
    struct Case {
        const char* path;
        QPoint probe[2];
        bool pressed;
    };
    // The probes lie inside the glyphs: one pixel in from either end of the bar, on its two rows,
    // and the two middle columns of the cross on row 7.
    const Case cases[] = {
        {MINIMISE_NORMAL, {{10, 9}, {17, 10}}, false}, {MINIMISE_HOT, {{10, 9}, {17, 10}}, false},
        {MINIMISE_PRESSED, {{10, 9}, {17, 10}}, true}, {CLOSE_NORMAL, {{13, 7}, {14, 7}}, false},
        {CLOSE_HOT, {{13, 7}, {14, 7}}, false},        {CLOSE_PRESSED, {{13, 7}, {14, 7}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        const QImage image(c.path);
        ASSERT_EQ(image.size(), QSize(TILE_WIDTH, TILE_HEIGHT));
        for (const QPoint p : c.probe) {
            if (c.pressed) {
                EXPECT_TRUE(light_grey(image.pixelColor(p))) << p.x() << "," << p.y();
            } else {
                EXPECT_EQ(image.pixel(p), 0xFFFFFFFF) << p.x() << "," << p.y();
            }
        }
    }
}

// Puts the design scale in front of the drawn ones. PICTURE_SCALES must not hold 100 itself, as
// the row names below would then clash and googletest rejects duplicates.
std::vector<int> every_scale() {
    std::vector<int> percents{100};
    percents.insert(percents.end(), std::begin(PICTURE_SCALES), std::end(PICTURE_SCALES));
    return percents;
}

INSTANTIATE_TEST_SUITE_P(Scales, ScaledPictures, testing::ValuesIn(every_scale()),
                         [](const testing::TestParamInfo<int>& row) {
                             return "percent_" + std::to_string(row.param);
                         });

} // namespace
