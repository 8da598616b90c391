#pragma once
#include <algorithm>
#include <cmath>

namespace veskora::rt {

struct Point {
    double x = 0, y = 0;
};

// Axis-aligned rectangle; `empty` distinguishes "no content" from a 0×0 box at a point.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;
    bool empty = true;

    static Rect of(double x, double y, double w, double h) { return {x, y, w, h, false}; }
    bool contains(Point p) const { return !empty && p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    // Whether the two share some area (touching edges do not count).
    bool overlaps(const Rect& o) const {
        return !empty && !o.empty && x < o.x + o.w && o.x < x + w && y < o.y + o.h && o.y < y + h;
    }
    Rect united(const Rect& o) const {
        if (empty) return o;
        if (o.empty) return *this;
        double l = std::min(x, o.x), t = std::min(y, o.y);
        double r = std::max(x + w, o.x + o.w), b = std::max(y + h, o.y + o.h);
        return of(l, t, r - l, b - t);
    }
    bool operator==(const Rect&) const = default;
};

// 2D affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix of(double x, double y, double sx, double sy, double rotationDeg) {
        // Nearly every object is unrotated; cos 0 and sin 0 are exactly 1 and 0.
        if (rotationDeg == 0) return {sx, 0, 0, sy, x, y};
        double r = rotationDeg * M_PI / 180.0, cs = std::cos(r), sn = std::sin(r);
        return {cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    // this ∘ inner: apply inner first, then this.
    Matrix operator*(const Matrix& m) const {
        return {a * m.a + c * m.b, b * m.a + d * m.b, a * m.c + c * m.d,
                b * m.c + d * m.d, a * m.tx + c * m.ty + tx, b * m.tx + d * m.ty + ty};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    Matrix inverted() const {
        double det = a * d - b * c;
        if (det == 0) return {0, 0, 0, 0, 0, 0};
        double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }
    Rect apply(const Rect& r) const {
        if (r.empty) return r;
        Point p[4] = {apply(Point{r.x, r.y}), apply(Point{r.x + r.w, r.y}), apply(Point{r.x, r.y + r.h}),
                      apply(Point{r.x + r.w, r.y + r.h})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (auto& q : p) l = std::min(l, q.x), t = std::min(t, q.y), rr = std::max(rr, q.x), bb = std::max(bb, q.y);
        return Rect::of(l, t, rr - l, bb - t);
    }
};

}  // namespace veskora::rt
