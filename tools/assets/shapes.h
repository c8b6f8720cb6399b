#pragma once

#include "painter.h"

#include <cstdint>

// Shapes in sub-pixel units (see painter.h). Diagonal shapes run at 45 degrees and are measured
// in the rotated axes u = x - y and v = x + y, which keeps every test in integers.

struct Rect {
    int left, top, right, bottom; // right and bottom exclusive
    bool operator()(Point p) const {
        return p.x >= left && p.x < right && p.y >= top && p.y < bottom;
    }
};

struct RoundedRect {
    Rect rect;
    int radius;
    bool operator()(Point p) const {
        if (!rect(p)) {
            return false;
        }
        const int cx = p.x < rect.left + radius    ? rect.left + radius
                       : p.x > rect.right - radius ? rect.right - radius
                                                   : p.x;
        const int cy = p.y < rect.top + radius      ? rect.top + radius
                       : p.y > rect.bottom - radius ? rect.bottom - radius
                                                    : p.y;
        const std::int64_t dx = p.x - cx;
        const std::int64_t dy = p.y - cy;
        return dx * dx + dy * dy <= static_cast<std::int64_t>(radius) * radius;
    }
};

// Shapes turned by 45 degrees, measured in the axes u = x - y (towards the upper right) and
// v = x + y (towards the lower right). Both are √2 times the screen distance.
struct UV {
    int u;
    int v;
};

inline UV to_uv(Point p) {
    return {p.x - p.y, p.x + p.y};
}
inline int abs_int(int value) {
    return value < 0 ? -value : value;
}

// Any shape above, read in the turned axes: Turned<Rect> is a band at 45 degrees.
template <class Shape> struct Turned {
    Shape shape;
    bool operator()(Point p) const {
        const UV q = to_uv(p);
        return shape(Point{q.u, q.v});
    }
};

// A wedge along u, opening from its apex to half-width v_half at u_base.
struct TurnedCone {
    int u_apex, u_base, v_centre, v_half;
    bool operator()(Point p) const {
        const UV q = to_uv(p);
        if (q.u < u_apex || q.u > u_base) {
            return false;
        }
        return static_cast<std::int64_t>(abs_int(q.v - v_centre)) * (u_base - u_apex) <=
               static_cast<std::int64_t>(v_half) * (q.u - u_apex);
    }
};

template <class Shape> struct Shifted {
    Shape shape;
    int dx, dy;
    bool operator()(Point p) const { return shape(Point{p.x - dx, p.y - dy}); }
};

template <class A, class B> auto unite(A a, B b) {
    return [a, b](Point p) { return a(p) || b(p); };
}

template <class A, class B> auto intersect(A a, B b) {
    return [a, b](Point p) { return a(p) && b(p); };
}
