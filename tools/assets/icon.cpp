/*
 * Draws the icon from shapes whose measures are given on a 128-pixel design. Scale turns these
 * into sub-pixel units, rounded to whole pixels for the sheet but not for the pencil. Each fill
 * paints over the earlier ones, so the order of the calls is the stacking order: sheet, pencil
 * shadow, pencil outline, pencil parts. Slanted edges are described in turned coordinates, with u
 * along the pencil and v across it.
 */
#include "icon.h"

#include "painter.h"
#include "shapes.h"

#include <algorithm>
#include <stdexcept>

namespace {

// The motif is designed on 128 pixels and scaled to each size.
constexpr int DESIGN_SIZE = 128;

// Rounds to the nearest integer, halves away from zero, so lengths on both sides of the origin
// scale alike: 5 / 2 gives 3 and -5 / 2 gives -3. `den` must be positive.
int divide_rounded(int num, int den) {
    return num >= 0 ? (num + den / 2) / den : -((-num + den / 2) / den);
}

// Converts design lengths for one icon size. The minimums keep thin parts visible: at size 16 a
// design length of 2 rounds to 0 pixels, and a minimum of 1 brings it back.
class Scale {
  public:
    explicit Scale(int size) : size_(size) {}

    int size() const { return size_; }
    // A design length in sub-pixel units at this size.
    int sub(int design_px) const { return divide_rounded(design_px * SUB * size_, DESIGN_SIZE); }
    // A design length in whole pixels, so straight edges stay crisp.
    int pixels(int design_px, int minimum = 0) const {
        return std::max(minimum, divide_rounded(design_px * size_, DESIGN_SIZE));
    }
    int snapped(int design_px, int minimum = 0) const { return px(pixels(design_px, minimum)); }

  private:
    int size_;
};

constexpr Rgba PAPER_EDGE{128, 140, 162, 255};
constexpr Rgba PAPER_TOP{255, 255, 255, 255};
constexpr Rgba PAPER_BOTTOM{236, 241, 248, 255};
constexpr Rgba FOLD{212, 220, 233, 255};
constexpr Rgba RULE{160, 194, 234, 255};
constexpr Rgba MARGIN_RULE{236, 146, 146, 255};

constexpr Rgba PENCIL_EDGE{96, 52, 20, 255};
// The one translucent colour here, about a fifth opaque.
constexpr Rgba SHADOW{30, 40, 60, 56};
// Facet colours run from light to dark in the order in which fill_faceted numbers its facets.
constexpr Rgba PAINT[] = {{255, 188, 84, 255}, {247, 148, 29, 255}, {210, 106, 12, 255}};
constexpr Rgba WOOD[] = {{248, 220, 180, 255}, {240, 204, 156, 255}, {222, 180, 128, 255}};
constexpr Rgba LEAD{66, 66, 74, 255};
constexpr Rgba FERRULE[] = {{232, 234, 238, 255}, {196, 198, 206, 255}, {150, 152, 162, 255}};
constexpr Rgba FERRULE_GROOVE{118, 120, 132, 255};
constexpr Rgba ERASER[] = {{250, 166, 174, 255}, {238, 126, 140, 255}, {212, 98, 112, 255}};

struct Sheet {
    int left, top, right, bottom; // sub-pixel units
    int edge;                     // outline width
    int fold;                     // side of the folded corner
};

Sheet sheet_geometry(const Scale& s) {
    return {s.snapped(16),  s.snapped(8),    s.snapped(96),
            s.snapped(120), s.snapped(2, 1), s.snapped(22)};
}

// u of the crease of the folded top-right corner.
int crease(const Sheet& sheet) {
    // Both ends of the crease, (right - fold, top) and (right, top + fold), have this same value
    // of x - y.
    return sheet.right - sheet.fold - sheet.top;
}

auto on_page_side(int u_limit) {
    // The limit is captured by value, since the returned test is used after this call has ended.
    // Points on the limit itself count as page.
    return [u_limit](Point p) { return to_uv(p).u <= u_limit; };
}

void draw_sheet(Image& icon, const Scale& s, const Sheet& sheet) {
    // Moving the 45-degree crease inwards by the edge width moves its u by about edge * √2.
    const int crease_inset = sheet.edge * 3 / 2;
    const Rect outer{sheet.left, sheet.top, sheet.right, sheet.bottom};
    const Rect inner{sheet.left + sheet.edge, sheet.top + sheet.edge, sheet.right - sheet.edge,
                     sheet.bottom - sheet.edge};
    const int rows = icon.height();
    // The whole sheet is filled in the edge colour and then covered by a smaller sheet of paper,
    // which leaves the outline standing.
    fill(icon, whole(icon), intersect(outer, on_page_side(crease(sheet))), PAPER_EDGE);
    fill(icon, whole(icon), intersect(inner, on_page_side(crease(sheet) - crease_inset)),
         [&](int, int y) { return mix(PAPER_TOP, PAPER_BOTTOM, y, rows); });

    const int rule = s.snapped(2, 1);
    // The minimum of 3 pixels keeps the rules apart at small sizes: at 16 the spacing would round
    // to 2, leaving one pixel of paper between one-pixel rules.
    const int spacing = s.snapped(14, 3);
    const int rule_left = inner.left + s.snapped(8, 1);
    const int rule_right = inner.right - s.snapped(8, 1);
    const int last_rule_bottom = inner.bottom - s.snapped(10, 2);
    // A rule is drawn if it fits whole above the bottom margin.
    for (int y = inner.top + s.snapped(22, 3); y + rule <= last_rule_bottom; y += spacing) {
        fill(icon, whole(icon),
             intersect(Rect{rule_left, y, rule_right, y + rule},
                       on_page_side(crease(sheet) - crease_inset)),
             RULE);
    }
    // Smaller icons have too few pixels for this line.
    if (s.size() >= 32) {
        const int margin_left = inner.left + s.snapped(12);
        fill(icon, whole(icon), Rect{margin_left, inner.top, margin_left + rule, inner.bottom},
             MARGIN_RULE);
    }

    // The flap is the half of the corner square on the page side of the crease; the other half
    // stays transparent. It is drawn after the paper, which would otherwise hide it.
    const int fold_left = sheet.right - sheet.fold;
    const int fold_bottom = sheet.top + sheet.fold;
    fill(icon, whole(icon),
         intersect(Rect{fold_left, sheet.top, sheet.right, fold_bottom},
                   on_page_side(crease(sheet))),
         PAPER_EDGE);
    // Insets at the left, at the bottom and along the crease leave the edge colour showing round
    // the flap.
    fill(icon, whole(icon),
         intersect(Rect{fold_left + sheet.edge, sheet.top, sheet.right, fold_bottom - sheet.edge},
                   on_page_side(crease(sheet) - crease_inset)),
         FOLD);
}

// The pencil lies along u, its point at the lower left, its eraser at the upper right.
struct Pencil {
    int v_centre, v_half; // half-width measured along v
    // Positions along u. They rise in the order point, lead_end, wood_end, ferrule, eraser, end,
    // which is not quite the order of declaration.
    int point, wood_end, lead_end, ferrule, eraser, end;
    int eraser_radius;
};

Pencil pencil_geometry(const Scale& s) {
    // The values are matched to the fields by position, so wood_end (-54) comes before lead_end
    // (-69). The lower bounds keep the pencil at least one and a half pixels in half-width and the
    // eraser's rounding at least one pixel.
    return {s.sub(132),
            std::max(s.sub(13), px(1) + SUB / 2),
            s.sub(-80),
            s.sub(-54),
            s.sub(-69),
            s.sub(80),
            s.sub(92),
            s.sub(104),
            std::max(s.sub(6), SUB)};
}

// Joins the cone, the shaft and the rounded end into one shape. A `grow` of 0 gives the body
// itself, and a positive one the larger shape behind it that shows as an outline.
auto pencil_outline(const Pencil& pencil, int grow) {
    // The point's slope is about 1 in 2, so growing its sides by `grow` moves the apex back 2×.
    const TurnedCone point{pencil.point - 2 * grow, pencil.wood_end, pencil.v_centre,
                           pencil.v_half + grow};
    const int v_from = pencil.v_centre - pencil.v_half - grow;
    const int v_to = pencil.v_centre + pencil.v_half + grow + 1;
    const int round_from = pencil.end - 3 * pencil.eraser_radius;
    // The shaft reaches one radius into the rounded piece. Without this overlap the rounded
    // corners at its inner end would show as notches in the body.
    const Turned<Rect> shaft{{pencil.wood_end, v_from, round_from + pencil.eraser_radius, v_to}};
    const Turned<RoundedRect> rounded_end{
        {Rect{round_from, v_from, pencil.end + grow, v_to}, pencil.eraser_radius + grow}};
    return unite(point, unite(shaft, rounded_end));
}

// Three facets of the hexagonal body: lit from the upper left, shaded on the lower right.
template <class Shape>
void fill_faceted(Image& icon, const Pencil& pencil, Shape shape, const Rgba (&colours)[3]) {
    const int third = pencil.v_half / 3;
    // The outer bounds lie one pixel beyond the body so that no sample at its rim is missed;
    // `shape` does the real cutting. With v_half 30 the inner bounds are 10 either side of the
    // centre.
    const int bounds[] = {pencil.v_centre - pencil.v_half - SUB, pencil.v_centre - third,
                          pencil.v_centre + third, pencil.v_centre + pencil.v_half + SUB};
    for (int facet = 0; facet < 3; ++facet) {
        const auto band = [&, facet](Point p) {
            const int v = to_uv(p).v;
            // Half-open, so a sample on a shared bound belongs to one facet only.
            return v >= bounds[facet] && v < bounds[facet + 1];
        };
        // The cheap test first: it turns most samples away.
        fill(icon, whole(icon), intersect(band, shape), colours[facet]);
    }
}

void draw_pencil(Image& icon, const Scale& s) {
    const Pencil pencil = pencil_geometry(s);
    if (s.size() >= 32) {
        fill(icon, whole(icon),
             Shifted<decltype(pencil_outline(pencil, 0))>{pencil_outline(pencil, 0), s.sub(3),
                                                          s.sub(5)},
             SHADOW);
    }
    // The outline is at least three quarters of a pixel, or it would fade away at small sizes.
    fill(icon, whole(icon), pencil_outline(pencil, std::max(s.sub(2), SUB * 3 / 4)), PENCIL_EDGE);

    const auto along = [](int from, int to) {
        // The end is left out, so neighbouring parts meet without a gap or an overlap.
        return [from, to](Point p) {
            const int u = to_uv(p).u;
            return u >= from && u < to;
        };
    };
    const auto body = pencil_outline(pencil, 0);
    fill_faceted(icon, pencil, intersect(along(pencil.point, pencil.wood_end), body), WOOD);
    // The lead covers the tip of the wood painted just before, so the two must stay in this order.
    fill(icon, whole(icon), intersect(along(pencil.point, pencil.lead_end), body), LEAD);
    fill_faceted(icon, pencil, intersect(along(pencil.wood_end, pencil.ferrule), body), PAINT);
    fill_faceted(icon, pencil, intersect(along(pencil.ferrule, pencil.eraser), body), FERRULE);
    if (s.size() >= 32) {
        const int groove = s.sub(2);
        // Two grooves divide the ferrule into thirds. In design units it runs from 80 to 92, so
        // they are centred on 84 and 88.
        const int third = (pencil.eraser - pencil.ferrule) / 3;
        for (int k = 1; k <= 2; ++k) {
            const int u = pencil.ferrule + k * third;
            fill(icon, whole(icon), intersect(along(u - groove / 2, u + groove / 2), body),
                 FERRULE_GROOVE);
        }
    }
    // The range runs a pixel past the end so that the rounded outline, not this limit, shapes the
    // eraser.
    fill_faceted(icon, pencil, intersect(along(pencil.eraser, pencil.end + SUB), body), ERASER);
}

} // namespace

Image draw_icon(int size) {
    // Checked before the image is made; a size out of range throws and nothing is drawn.
    if (size < 16 || size > 256) {
        throw std::invalid_argument("icon size out of range");
    }
    const Scale scale(size);
    Image icon(size, size, TRANSPARENT);
    draw_sheet(icon, scale, sheet_geometry(scale));
    draw_pencil(icon, scale);
    return icon;
}
