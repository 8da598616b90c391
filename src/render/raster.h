#pragma once
#include <cstdint>
#include <vector>

#include "runtime/bitmap.h"
#include "runtime/display.h"
#include "runtime/geom.h"

namespace veskora::render {

// Colour effect of an object and its ancestors: c' = mul·c + add per RGB channel, then alpha.
struct Paint {
    double alpha = 1;
    double mul[3] = {1, 1, 1};
    double add[3] = {0, 0, 0};

    // `inner` applied first, then this.
    Paint then(const Paint& inner) const;
    // The object's own effect: its tint, then its brightness; alpha clamped to [0, 1].
    static Paint of(const rt::DisplayObject& obj);
    uint32_t rgb(uint32_t rgb) const;  // RGB in, RGB out
    bool identityColour() const;
};

// 8-bit coverage mask (rendered text).
struct Mask {
    int width = 0, height = 0;
    std::vector<uint8_t> alpha;
    std::vector<int> inkStart, inkEnd;  // per row: the columns [start, end) that have coverage
};

// A bitmap being drawn on. Over an opaque one, which drawing keeps opaque, blends skip the
// destination's alpha.
struct Canvas {
    rt::Bitmap& bmp;
    bool opaque;
    static Canvas of(rt::Bitmap& bmp);  // opaque when every pixel is
};

// Fills `local` (in the space `m` maps to pixels) with ARGB `argb` under `paint`.
void fillRect(Canvas& dst, const rt::Matrix& m, const rt::Rect& local, uint32_t argb, const Paint& paint);
// A one-pixel outline on the inside of `local`.
void strokeRect(Canvas& dst, const rt::Matrix& m, const rt::Rect& local, uint32_t argb, const Paint& paint);
// A coverage mask in one RGB colour, its top-left at the origin of `m`.
void drawMask(Canvas& dst, const rt::Matrix& m, const Mask& mask, uint32_t rgb, double alpha, const Paint& paint);
// ARGB pixels, top-left at the origin of `m`, nearest sampling.
void drawImage(Canvas& dst, const rt::Matrix& m, const rt::Bitmap& src, const Paint& paint);

}  // namespace veskora::render
