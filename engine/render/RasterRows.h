// engine::RasterRows: the innermost loops of the software renderer, one row of pixels at a time:
// texels blended one per pixel (sprites and text at their own size), bilinear taps blended
// (stretched pictures), the same in two passes (rows mixed first, for pictures stretched wider) and
// the same tinted. Each comes as plain C++ and, where the processor has SSE4.1 or AVX2 (checked at
// run time, so the program still runs on any x86-64 machine), as vector code that gives the same
// bytes. Texels are premultiplied; the framebuffer is opaque (alpha 255 everywhere).
#pragma once

#include <cstdint>

#include "engine/assets/Bitmap.h"

namespace engine {

struct RasterTap {
    int c0, c1, f;  // the two texels (columns or rows) and the weight of the second, 0..255
};

// A column of the two-pass mix: the first of the two mixed texels it reads (the second follows
// it) and their weights as (second << 16) | first. MixTap(tap) makes one from a bilinear tap.
struct RasterMixTap {
    int texel, weights;
};

// A tint (straight colour and alpha, 0..1) for the tinted rows.
struct RasterTint {
    float r, g, b, a;
};

struct RasterRows {
    // dst[i] = texels[i] over dst[i], for i in [0, count).
    void (*native)(Pixel* dst, const Pixel* texels, int count);
    // dst[i] = the bilinear mix of top[taps[i].c0 / c1] and bottom[...] (row weight fy) over dst[i].
    void (*bilinear)(Pixel* dst, const RasterTap* taps, const Pixel* top, const Pixel* bottom, int fy,
                     int count);
    // The same mix, times the tint, over dst[i]: the tinted texel's colour is q * tint * alpha
    // and what shows of the pixel below 1 - q.a * alpha / 255, rounded once at the end.
    void (*tinted)(Pixel* dst, const RasterTap* taps, const Pixel* top, const Pixel* bottom, int fy,
                   int count, const RasterTint& tint);

    // The bilinear mix in two passes, which gives the bilinear row's bytes: first the two texel
    // rows mixed by the row weight, each channel of texel i as (256 - fy) * top + fy * bottom
    // (0..65280, stored less 32768 as a signed 16-bit value) in mixed[4i .. 4i + 3]; then each
    // pixel from two mixed texels, counted from the start of `mixed`, over dst. The texel after
    // the last mixed one must be readable (its weight is 0 where a tap has none). A picture
    // stretched wider than its texels is mixed once a texel instead of once a pixel.
    void (*mixRows)(std::int16_t* mixed, const Pixel* top, const Pixel* bottom, int fy, int count);
    void (*mixColumns)(Pixel* dst, const RasterMixTap* taps, const std::int16_t* mixed, int count);

    // The mix column of a bilinear tap whose columns lie `first` texels into the mixed row.
    static RasterMixTap MixTap(const RasterTap& tap, int first = 0);

    static const RasterRows& Plain();
    // Null where the processor lacks SSE4.1.
    static const RasterRows* Vector();
    // Wider still: null where the processor lacks AVX2.
    static const RasterRows* Wide();
    // The widest rows the processor runs, else the plain ones.
    static const RasterRows& Best();
};

}  // namespace engine
