#include "render/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace veskora::render {

namespace {

double clamp01(double v) { return std::clamp(v, 0.0, 1.0); }

// Exact rounding of x / 255 for x in [0, 255·255].
inline uint32_t div255(uint32_t x) { return ((x + 128) * 257) >> 16; }

// Source colour `rgb` at coverage `a` (0..255) over an opaque `d`: exact for every a, and
// without a branch, so that runs of it vectorise.
inline uint32_t overOpaque(uint32_t d, uint32_t rgb, uint32_t a) {
    uint32_t na = 255 - a;
    // Red and blue side by side in one word, each lane an exact x / 255.
    uint32_t rb = (rgb & 0xFF00FF) * a + (d & 0xFF00FF) * na + 0x00800080;
    rb = ((rb + ((rb >> 8) & 0x00FF00FF)) >> 8) & 0x00FF00FF;
    uint32_t g = div255(((rgb >> 8) & 255) * a + ((d >> 8) & 255) * na);
    return 0xFF000000u | rb | (g << 8);
}

// The same over any `d`; a transparent one (in a capture bitmap) takes full "over" with
// straight alpha.
inline void overAny(uint32_t& d, uint32_t rgb, uint32_t a) {
    uint32_t da = d >> 24;
    if (da == 255) {
        d = overOpaque(d, rgb, a);
        return;
    }
    if (a == 0) return;
    uint32_t dw = div255(da * (255 - a)), oa = a + dw;
    auto mix = [&](int shift) {
        return (((rgb >> shift) & 255) * a + ((d >> shift) & 255) * dw + oa / 2) / oa;
    };
    d = (oa << 24) | (mix(16) << 16) | (mix(8) << 8) | mix(0);
}

template <bool Opaque>
inline void over(uint32_t& d, uint32_t rgb, uint32_t a) {
    if constexpr (Opaque)
        d = overOpaque(d, rgb, a);
    else
        overAny(d, rgb, a);
}

// Calls fn.template operator()<opaque>(), so that each loop is built for its kind of target.
template <class Fn>
void onCanvas(const Canvas& c, Fn&& fn) {
    if (c.opaque)
        fn.template operator()<true>();
    else
        fn.template operator()<false>();
}

#ifdef __SSE2__
// Four pixels of `src16` (one colour, its channels in 16-bit lanes, twice) over the opaque
// pixels `d`, at the coverages in the low four 16-bit lanes of `a`: overOpaque four at a time,
// to the same exact rounding.
inline __m128i overOpaque4(__m128i d, __m128i src16, __m128i a) {
    const __m128i zero = _mm_setzero_si128(), k255 = _mm_set1_epi16(255), k128 = _mm_set1_epi16(128);
    __m128i pairs = _mm_unpacklo_epi16(a, a);
    auto two = [&](__m128i d16, __m128i a16) {
        __m128i t = _mm_add_epi16(_mm_mullo_epi16(src16, a16), _mm_mullo_epi16(d16, _mm_sub_epi16(k255, a16)));
        t = _mm_add_epi16(t, k128);
        return _mm_srli_epi16(_mm_add_epi16(t, _mm_srli_epi16(t, 8)), 8);
    };
    return _mm_packus_epi16(two(_mm_unpacklo_epi8(d, zero), _mm_unpacklo_epi32(pairs, pairs)),
                            two(_mm_unpackhi_epi8(d, zero), _mm_unpackhi_epi32(pairs, pairs)));
}

inline __m128i colour16(uint32_t rgb) {
    return _mm_unpacklo_epi8(_mm_set1_epi32(int(0xFF000000u | rgb)), _mm_setzero_si128());
}
#endif

// `rgb` at coverage `a` over n opaque pixels.
void fillRunOpaque(uint32_t* row, int n, uint32_t rgb, uint32_t a) {
    int x = 0;
#ifdef __SSE2__
    const __m128i src16 = colour16(rgb), a16 = _mm_set1_epi16(int16_t(a));
    for (; x + 4 <= n; x += 4) {
        auto* p = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(p, overOpaque4(_mm_loadu_si128(p), src16, a16));
    }
#endif
    for (; x < n; ++x) row[x] = overOpaque(row[x], rgb, a);
}

// Text over n opaque pixels: coverage `cov` scaled by `scale` (0..256). Pixels without
// coverage are skipped four at a time; the rest blend without a branch.
void maskRunOpaque(uint32_t* row, const uint8_t* cov, int n, uint32_t rgb, uint32_t scale) {
    int x = 0;
#ifdef __SSE2__
    const __m128i src16 = colour16(rgb), scale16 = _mm_set1_epi16(int16_t(scale)), zero = _mm_setzero_si128();
    for (; x + 4 <= n; x += 4) {
        uint32_t four;
        std::memcpy(&four, cov + x, sizeof four);
        if (!four) continue;
        // 255 · 256 still fits a 16-bit lane.
        __m128i a = _mm_srli_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(_mm_cvtsi32_si128(int(four)), zero), scale16), 8);
        auto* p = reinterpret_cast<__m128i*>(row + x);
        _mm_storeu_si128(p, overOpaque4(_mm_loadu_si128(p), src16, a));
    }
#endif
    for (; x < n; ++x) row[x] = overOpaque(row[x], rgb, (cov[x] * scale) >> 8);
}

// Narrows [lo, hi) to the t where lo' <= k·t + base < hi'.
void narrow(double k, double base, double lo, double hi, double& tlo, double& thi) {
    if (std::abs(k) < 1e-12) {
        if (base < lo || base >= hi) thi = tlo;
        return;
    }
    double t1 = (lo - base) / k, t2 = (hi - base) / k;
    if (k < 0) std::swap(t1, t2);
    tlo = std::max(tlo, t1);
    thi = std::min(thi, t2);
}

// Pixels of one row whose centres map (through `inv`) into `r`: [x0, x1).
struct Span {
    int x0 = 0, x1 = 0;
    bool empty() const { return x1 <= x0; }
};

Span rowSpan(const rt::Matrix& inv, const rt::Rect& r, int py, int width) {
    double cy = py + 0.5, tlo = -1e18, thi = 1e18;
    narrow(inv.a, inv.c * cy + inv.tx, r.x, r.x + r.w, tlo, thi);
    narrow(inv.b, inv.d * cy + inv.ty, r.y, r.y + r.h, tlo, thi);
    if (thi <= tlo) return {};
    double lo = std::clamp(std::ceil(tlo - 0.5), 0.0, double(width));
    double hi = std::clamp(std::ceil(thi - 0.5), 0.0, double(width));
    return {int(lo), int(hi)};
}

// Calls fn(row, span) for every row of the target that `local` covers.
template <class Fn>
void forEachRow(const rt::Bitmap& dst, const rt::Matrix& m, const rt::Rect& local, Fn&& fn) {
    if (local.empty || local.w <= 0 || local.h <= 0) return;
    rt::Matrix inv = m.inverted();
    if (inv.a == 0 && inv.b == 0 && inv.c == 0 && inv.d == 0) return;  // degenerate: nothing visible
    rt::Rect dev = m.apply(local);
    int y0 = std::max(0, int(std::floor(dev.y))), y1 = std::min(dst.height, int(std::ceil(dev.y + dev.h)) + 1);
    if (inv.b == 0 && inv.c == 0) {  // axis-aligned: every covered row has the same span
        Span s;
        for (int py = y0; py < y1 && s.empty(); ++py) s = rowSpan(inv, local, py, dst.width);
        if (s.empty()) return;
        for (int py = y0; py < y1; ++py) {
            double ly = inv.d * (py + 0.5) + inv.ty;
            if (ly >= local.y && ly < local.y + local.h) fn(py, s, inv);
        }
        return;
    }
    for (int py = y0; py < y1; ++py) {
        Span s = rowSpan(inv, local, py, dst.width);
        if (!s.empty()) fn(py, s, inv);
    }
}

void fillSpan(Canvas& dst, int py, int x0, int x1, uint32_t rgb, uint32_t a) {
    uint32_t* row = &dst.bmp.pixels[size_t(py) * dst.bmp.width];
    if (a >= 255) {
        std::fill(row + x0, row + x1, 0xFF000000u | rgb);
        return;
    }
    if (dst.opaque) return fillRunOpaque(row + x0, x1 - x0, rgb, a);
    for (int x = x0; x < x1; ++x) overAny(row[x], rgb, a);
}

// Colour and coverage of a solid ARGB colour under a paint; coverage 0 means nothing to draw.
std::pair<uint32_t, uint32_t> solid(uint32_t argb, const Paint& paint) {
    uint32_t a = uint32_t(std::lround((argb >> 24) * clamp01(paint.alpha)));
    return {paint.rgb(argb & 0xFFFFFF), a};
}

// Walks the pixels of a span with the source-space coordinates of their centres.
template <class Fn>
void walk(const rt::Matrix& inv, int py, const Span& s, int w, int h, Fn&& fn) {
    double cx = s.x0 + 0.5, cy = py + 0.5;
    double lx = inv.a * cx + inv.c * cy + inv.tx, ly = inv.b * cx + inv.d * cy + inv.ty;
    for (int x = s.x0; x < s.x1; ++x, lx += inv.a, ly += inv.b) {
        int sx = std::clamp(int(lx), 0, w - 1), sy = std::clamp(int(ly), 0, h - 1);
        fn(x, sx, sy);
    }
}

}  // namespace

Paint Paint::then(const Paint& inner) const {
    Paint p;
    p.alpha = alpha * inner.alpha;
    for (int i = 0; i < 3; ++i) {
        p.mul[i] = mul[i] * inner.mul[i];
        p.add[i] = mul[i] * inner.add[i] + add[i];
    }
    return p;
}

Paint Paint::of(const rt::DisplayObject& obj) {
    Paint tint;
    tint.alpha = clamp01(obj.alpha);
    if (obj.tint) {
        double t = clamp01(obj.tint->amount);
        for (int i = 0; i < 3; ++i) {
            tint.mul[i] = 1 - t;
            tint.add[i] = t * double((obj.tint->rgb >> (16 - 8 * i)) & 255);
        }
    }
    Paint bright;
    double b = std::clamp(obj.brightness, -1.0, 1.0);
    for (int i = 0; i < 3; ++i) {
        bright.mul[i] = 1 - std::abs(b);
        bright.add[i] = b > 0 ? 255 * b : 0;
    }
    return bright.then(tint);
}

uint32_t Paint::rgb(uint32_t c) const {
    uint32_t out = 0;
    for (int i = 0; i < 3; ++i) {
        int shift = 16 - 8 * i;
        double v = mul[i] * double((c >> shift) & 255) + add[i];
        out |= uint32_t(std::clamp(std::lround(v), 0L, 255L)) << shift;
    }
    return out;
}

bool Paint::identityColour() const {
    for (int i = 0; i < 3; ++i)
        if (mul[i] != 1 || add[i] != 0) return false;
    return true;
}

Canvas Canvas::of(rt::Bitmap& bmp) {
    return {bmp, std::all_of(bmp.pixels.begin(), bmp.pixels.end(), [](uint32_t p) { return p >> 24 == 255; })};
}

void fillRect(Canvas& dst, const rt::Matrix& m, const rt::Rect& local, uint32_t argb, const Paint& paint) {
    auto [rgb, a] = solid(argb, paint);
    if (a == 0) return;
    forEachRow(dst.bmp, m, local, [&](int py, Span s, const rt::Matrix&) { fillSpan(dst, py, s.x0, s.x1, rgb, a); });
}

void strokeRect(Canvas& dst, const rt::Matrix& m, const rt::Rect& local, uint32_t argb, const Paint& paint) {
    double lenX = std::hypot(m.a, m.b), lenY = std::hypot(m.c, m.d);
    if (lenX == 0 || lenY == 0) return;
    double ix = 1 / lenX, iy = 1 / lenY;  // one pixel, in local units
    if (2 * ix >= local.w || 2 * iy >= local.h) return fillRect(dst, m, local, argb, paint);
    auto [rgb, a] = solid(argb, paint);
    if (a == 0) return;
    rt::Rect inner = rt::Rect::of(local.x + ix, local.y + iy, local.w - 2 * ix, local.h - 2 * iy);
    forEachRow(dst.bmp, m, local, [&](int py, Span s, const rt::Matrix& inv) {
        Span in = rowSpan(inv, inner, py, dst.bmp.width);
        if (in.empty()) return fillSpan(dst, py, s.x0, s.x1, rgb, a);
        fillSpan(dst, py, s.x0, std::min(in.x0, s.x1), rgb, a);
        fillSpan(dst, py, std::max(in.x1, s.x0), s.x1, rgb, a);
    });
}

void drawMask(Canvas& dst, const rt::Matrix& m, const Mask& mask, uint32_t rgb, double alpha, const Paint& paint) {
    uint32_t scale = uint32_t(std::lround(256 * clamp01(alpha * paint.alpha)));
    if (scale == 0 || mask.width == 0 || mask.height == 0) return;
    uint32_t colour = paint.rgb(rgb);
    rt::Bitmap& bmp = dst.bmp;
    forEachRow(bmp, m, rt::Rect::of(0, 0, mask.width, mask.height), [&](int py, Span s, const rt::Matrix& inv) {
        uint32_t* row = &bmp.pixels[size_t(py) * bmp.width];
        if (inv.a == 1 && inv.b == 0 && inv.c == 0 && inv.d == 1) {  // unscaled text: straight copy
            int sy = std::clamp(int(py + 0.5 + inv.ty), 0, mask.height - 1);
            int offset = int(s.x0 + 0.5 + inv.tx) - s.x0;  // source column = x + offset
            int x0 = std::max(s.x0, mask.inkStart[sy] - offset), x1 = std::min(s.x1, mask.inkEnd[sy] - offset);
            if (x1 <= x0) return;
            const uint8_t* src = &mask.alpha[size_t(sy) * mask.width + offset];
            if (dst.opaque) return maskRunOpaque(row + x0, src + x0, x1 - x0, colour, scale);
            for (int x = x0; x < x1; ++x) overAny(row[x], colour, (src[x] * scale) >> 8);
            return;
        }
        onCanvas(dst, [&]<bool Opaque>() {
            walk(inv, py, s, mask.width, mask.height, [&](int x, int sx, int sy) {
                over<Opaque>(row[x], colour, (mask.alpha[size_t(sy) * mask.width + sx] * scale) >> 8);
            });
        });
    });
}

void drawImage(Canvas& dst, const rt::Matrix& m, const rt::Bitmap& src, const Paint& paint) {
    uint32_t scale = uint32_t(std::lround(256 * clamp01(paint.alpha)));
    if (scale == 0 || src.width == 0 || src.height == 0) return;
    bool plain = paint.identityColour();
    std::array<std::array<uint8_t, 256>, 3> lut{};
    for (int i = 0; i < 3 && !plain; ++i)
        for (int v = 0; v < 256; ++v)
            lut[i][v] = uint8_t(std::clamp(std::lround(paint.mul[i] * v + paint.add[i]), 0L, 255L));
    rt::Bitmap& bmp = dst.bmp;
    forEachRow(bmp, m, rt::Rect::of(0, 0, src.width, src.height), [&](int py, Span s, const rt::Matrix& inv) {
        uint32_t* row = &bmp.pixels[size_t(py) * bmp.width];
        onCanvas(dst, [&]<bool Opaque>() {
            walk(inv, py, s, src.width, src.height, [&](int x, int sx, int sy) {
                uint32_t p = src.pixels[size_t(sy) * src.width + sx], rgb = p & 0xFFFFFF;
                if (!plain)
                    rgb = uint32_t(lut[0][(p >> 16) & 255]) << 16 | uint32_t(lut[1][(p >> 8) & 255]) << 8 |
                          lut[2][p & 255];
                over<Opaque>(row[x], rgb, ((p >> 24) * scale) >> 8);
            });
        });
    });
}

}  // namespace veskora::render
