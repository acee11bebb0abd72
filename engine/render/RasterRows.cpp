// Both versions work in integers only, so they agree to the bit: a blend is
// src + (dst * (255 - a) + 127) / 255 per channel, the division done as ((v + 1 + (v >> 8)) >> 8)
// on v = dst * keep + 127, which equals it for every 8-bit dst and keep; a bilinear tap is
// (256 - fy) * (top0 * (256 - fx) + top1 * fx) + fy * (bottom0 * (256 - fx) + bottom1 * fx), shifted
// down by 16, which is the four-weight sum regrouped.
#include "engine/render/RasterRows.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#if defined(__x86_64__) || defined(__i386__)
#include <immintrin.h>
#define LATCHKEY_RASTER_X86 1
#endif

namespace engine {
namespace {

inline unsigned Div255(unsigned v) {
    v += 127;
    return (v + 1 + (v >> 8)) >> 8;
}

void NativePlain(Pixel* dst, const Pixel* texels, int count) {
    for (int i = 0; i < count; ++i) {
        const Pixel& t = texels[i];
        if (t.a == 0) continue;
        Pixel& d = dst[i];
        if (t.a == 255) {
            d = t;
            continue;
        }
        unsigned keep = 255u - t.a;
        d.r = static_cast<std::uint8_t>(t.r + Div255(d.r * keep));
        d.g = static_cast<std::uint8_t>(t.g + Div255(d.g * keep));
        d.b = static_cast<std::uint8_t>(t.b + Div255(d.b * keep));
        d.a = 255;
    }
}

void BilinearPlain(Pixel* dst, const RasterTap* taps, const Pixel* top, const Pixel* bottom, int fy,
                   int count) {
    for (int i = 0; i < count; ++i) {
        const auto& [c0, c1, fx] = taps[i];
        const Pixel &q00 = top[c0], &q10 = top[c1], &q01 = bottom[c0], &q11 = bottom[c1];
        int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
        int a = (q00.a * w00 + q10.a * w10 + q01.a * w01 + q11.a * w11) >> 16;
        if (a == 0) continue;
        int r = (q00.r * w00 + q10.r * w10 + q01.r * w01 + q11.r * w11) >> 16;
        int g = (q00.g * w00 + q10.g * w10 + q01.g * w01 + q11.g * w11) >> 16;
        int b = (q00.b * w00 + q10.b * w10 + q01.b * w01 + q11.b * w11) >> 16;
        Pixel& d = dst[i];
        if (a == 255) {  // opaque: nothing of the pixel below shows through
            d = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 255};
            continue;
        }
        unsigned keep = 255u - static_cast<unsigned>(a);
        d.r = static_cast<std::uint8_t>(std::min(255u, r + Div255(d.r * keep)));
        d.g = static_cast<std::uint8_t>(std::min(255u, g + Div255(d.g * keep)));
        d.b = static_cast<std::uint8_t>(std::min(255u, b + Div255(d.b * keep)));
        d.a = 255;
    }
}

void MixRowsPlain(std::int16_t* mixed, const Pixel* top, const Pixel* bottom, int fy, int count) {
    const int up = 256 - fy, down = fy;
    for (int i = 0; i < count; ++i, mixed += 4) {
        const Pixel &t = top[i], &b = bottom[i];
        mixed[0] = static_cast<std::int16_t>(t.r * up + b.r * down - 32768);
        mixed[1] = static_cast<std::int16_t>(t.g * up + b.g * down - 32768);
        mixed[2] = static_cast<std::int16_t>(t.b * up + b.b * down - 32768);
        mixed[3] = static_cast<std::int16_t>(t.a * up + b.a * down - 32768);
    }
}

void MixColumnsPlain(Pixel* dst, const RasterMixTap* taps, const std::int16_t* mixed, int count) {
    for (int i = 0; i < count; ++i) {
        const std::int16_t* p = mixed + 4 * taps[i].texel;
        const int left = taps[i].weights & 0xffff, right = taps[i].weights >> 16;
        auto channel = [&](int c) { return ((p[c] + 32768) * left + (p[c + 4] + 32768) * right) >> 16; };
        const int a = channel(3);
        if (a == 0) continue;
        const int r = channel(0), g = channel(1), b = channel(2);
        Pixel& d = dst[i];
        if (a == 255) {
            d = {static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b),
                 255};
            continue;
        }
        unsigned keep = 255u - static_cast<unsigned>(a);
        d.r = static_cast<std::uint8_t>(std::min(255u, r + Div255(d.r * keep)));
        d.g = static_cast<std::uint8_t>(std::min(255u, g + Div255(d.g * keep)));
        d.b = static_cast<std::uint8_t>(std::min(255u, b + Div255(d.b * keep)));
        d.a = 255;
    }
}

inline std::uint8_t ToByte(float v) {
    return static_cast<std::uint8_t>(v <= 0 ? 0 : v >= 255 ? 255 : v + 0.5f);
}

void TintedPlain(Pixel* dst, const RasterTap* taps, const Pixel* top, const Pixel* bottom, int fy, int count,
                 const RasterTint& tint) {
    for (int i = 0; i < count; ++i) {
        const auto& [c0, c1, fx] = taps[i];
        const Pixel &q00 = top[c0], &q10 = top[c1], &q01 = bottom[c0], &q11 = bottom[c1];
        int w00 = (256 - fx) * (256 - fy), w10 = fx * (256 - fy), w01 = (256 - fx) * fy, w11 = fx * fy;
        int qa = (q00.a * w00 + q10.a * w10 + q01.a * w01 + q11.a * w11) >> 16;
        if (qa == 0) continue;
        const float a = static_cast<float>(qa) * tint.a;
        if (!(a >= 0.5f)) continue;
        int qr = (q00.r * w00 + q10.r * w10 + q01.r * w01 + q11.r * w11) >> 16;
        int qg = (q00.g * w00 + q10.g * w10 + q01.g * w01 + q11.g * w11) >> 16;
        int qb = (q00.b * w00 + q10.b * w10 + q01.b * w01 + q11.b * w11) >> 16;
        const float keep = 1.0f - std::min(a, 255.0f) * (1.0f / 255.0f);
        Pixel& d = dst[i];
        d.r = ToByte(static_cast<float>(qr) * tint.r * tint.a + d.r * keep);
        d.g = ToByte(static_cast<float>(qg) * tint.g * tint.a + d.g * keep);
        d.b = ToByte(static_cast<float>(qb) * tint.b * tint.a + d.b * keep);
        d.a = 255;
    }
}

#ifdef LATCHKEY_RASTER_X86

// Four premultiplied pixels `t` over dst[0..3], in 16-bit lanes. A clear texel leaves its pixel
// as it was (keep = 255 divides back to the same value) and an opaque one replaces it (keep = 0),
// so no lane needs a branch; four clear texels are skipped outright, four opaque ones copied.
__attribute__((target("sse4.1"))) inline void Over4(Pixel* dst, __m128i t) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i c255 = _mm_set1_epi16(255), c127 = _mm_set1_epi16(127), c1 = _mm_set1_epi16(1);
    __m128i alphas = _mm_and_si128(t, alphaMask);
    if (_mm_testz_si128(alphas, alphas)) return;
    if (_mm_movemask_epi8(_mm_cmpeq_epi32(alphas, alphaMask)) == 0xffff) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), t);
        return;
    }
    __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst));
    auto half = [&](__m128i t16, __m128i d16) {
        // keep = 255 - alpha, spread over the pixel's four lanes
        __m128i a16 = _mm_shufflehi_epi16(_mm_shufflelo_epi16(t16, 0xff), 0xff);
        __m128i v = _mm_add_epi16(_mm_mullo_epi16(d16, _mm_sub_epi16(c255, a16)), c127);
        v = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(v, c1), _mm_srli_epi16(v, 8)), 8);
        return _mm_add_epi16(v, t16);
    };
    __m128i lo = half(_mm_unpacklo_epi8(t, zero), _mm_unpacklo_epi8(d, zero));
    __m128i hi = half(_mm_unpackhi_epi8(t, zero), _mm_unpackhi_epi8(d, zero));
    // t + the kept part never passes 255 (premultiplied colour <= alpha); the cast in the plain
    // loop keeps the low byte, as packing does for values up to 255.
    __m128i out = _mm_or_si128(_mm_packus_epi16(_mm_and_si128(lo, c255), _mm_and_si128(hi, c255)), alphaMask);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), out);
}

__attribute__((target("sse4.1"))) void NativeVector(Pixel* dst, const Pixel* texels, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4)
        Over4(dst + i, _mm_loadu_si128(reinterpret_cast<const __m128i*>(texels + i)));
    NativePlain(dst + i, texels + i, count - i);
}

// Two texels a step: bytes widened to 16 bits, weighted and summed (the sum stays below 65536),
// less 32768.
__attribute__((target("sse4.1"))) void MixRowsVector(std::int16_t* mixed, const Pixel* top,
                                                     const Pixel* bottom, int fy, int count) {
    const __m128i up = _mm_set1_epi16(static_cast<short>(256 - fy)),
                  down = _mm_set1_epi16(static_cast<short>(fy));
    const __m128i bias = _mm_set1_epi16(static_cast<short>(0x8000));
    int i = 0;
    for (; i + 2 <= count; i += 2) {
        __m128i t = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(top + i)));
        __m128i b = _mm_cvtepu8_epi16(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(bottom + i)));
        __m128i m = _mm_add_epi16(_mm_mullo_epi16(t, up), _mm_mullo_epi16(b, down));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(mixed + 4 * i), _mm_xor_si128(m, bias));
    }
    MixRowsPlain(mixed + 4 * i, top + i, bottom + i, fy, count - i);
}

// One pixel's channels from its two mixed texels (loaded together, then interleaved channel by
// channel) by one multiply-add with the column weights; the 32768 taken off each mixed value
// comes back as 256 * 32768 on the sum.
__attribute__((target("sse4.1"))) inline __m128i MixPixel(const RasterMixTap& tap,
                                                          const std::int16_t* mixed) {
    const __m128i pairs = _mm_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m128i back = _mm_set1_epi32(256 * 32768);
    const __m128i both = _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 4 * tap.texel));
    const __m128i sum = _mm_madd_epi16(_mm_shuffle_epi8(both, pairs), _mm_set1_epi32(tap.weights));
    return _mm_srli_epi32(_mm_add_epi32(sum, back), 16);  // r, g, b, a in 0..255
}

__attribute__((target("sse4.1"))) void MixColumnsVector(Pixel* dst, const RasterMixTap* taps,
                                                        const std::int16_t* mixed, int count) {
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m128i p01 = _mm_packus_epi32(MixPixel(taps[i], mixed), MixPixel(taps[i + 1], mixed));
        __m128i p23 = _mm_packus_epi32(MixPixel(taps[i + 2], mixed), MixPixel(taps[i + 3], mixed));
        Over4(dst + i, _mm_packus_epi16(p01, p23));
    }
    MixColumnsPlain(dst + i, taps + i, mixed, count - i);
}

inline __m128i Load4(const Pixel* p) {
    std::int32_t v;
    std::memcpy(&v, p, 4);
    return _mm_cvtsi32_si128(v);
}

// One pixel at a time, its four channels side by side: the horizontal mixes as pairs of 16-bit
// products, the vertical one in 32 bits.
__attribute__((target("sse4.1"))) void BilinearVector(Pixel* dst, const RasterTap* taps, const Pixel* top,
                                                      const Pixel* bottom, int fy, int count) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wy0 = _mm_set1_epi32(256 - fy), wy1 = _mm_set1_epi32(fy);
    const __m128i c127 = _mm_set1_epi32(127), c1 = _mm_set1_epi32(1), c255 = _mm_set1_epi32(255);
    for (int i = 0; i < count; ++i) {
        const RasterTap& tap = taps[i];
        const __m128i wx =
            _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(tap.f) << 16) | (256u - tap.f)));
        __m128i t = _mm_unpacklo_epi8(_mm_unpacklo_epi8(Load4(top + tap.c0), Load4(top + tap.c1)), zero);
        __m128i b =
            _mm_unpacklo_epi8(_mm_unpacklo_epi8(Load4(bottom + tap.c0), Load4(bottom + tap.c1)), zero);
        __m128i sum = _mm_add_epi32(_mm_mullo_epi32(_mm_madd_epi16(t, wx), wy0),
                                    _mm_mullo_epi32(_mm_madd_epi16(b, wx), wy1));
        __m128i c = _mm_srli_epi32(sum, 16);  // r, g, b, a in 0..255
        int a = _mm_extract_epi32(c, 3);
        if (a == 0) continue;
        if (a != 255) {
            __m128i d = _mm_cvtepu8_epi32(Load4(dst + i));
            __m128i v = _mm_add_epi32(_mm_mullo_epi16(d, _mm_set1_epi32(255 - a)), c127);
            v = _mm_srli_epi32(_mm_add_epi32(_mm_add_epi32(v, c1), _mm_srli_epi32(v, 8)), 8);
            c = _mm_min_epi32(_mm_add_epi32(c, v), c255);
        }
        c = _mm_insert_epi32(c, 255, 3);
        int packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(c, zero), zero));
        std::memcpy(static_cast<void*>(dst + i), &packed, 4);
    }
}

// The tinted mix, one pixel at a time: the same integer taps as above, then the float products
// lane by lane in the order the plain loop forms them, so every rounding is the same.
__attribute__((target("sse4.1"))) void TintedVector(Pixel* dst, const RasterTap* taps, const Pixel* top,
                                                    const Pixel* bottom, int fy, int count,
                                                    const RasterTint& tint) {
    const __m128i zero = _mm_setzero_si128();
    const __m128i wy0 = _mm_set1_epi32(256 - fy), wy1 = _mm_set1_epi32(fy);
    const __m128 colour = _mm_setr_ps(tint.r, tint.g, tint.b, 0), alpha = _mm_set1_ps(tint.a);
    const __m128 low = _mm_setzero_ps(), high = _mm_set1_ps(255), half = _mm_set1_ps(0.5f);
    for (int i = 0; i < count; ++i) {
        const RasterTap& tap = taps[i];
        const __m128i wx =
            _mm_set1_epi32(static_cast<int>((static_cast<unsigned>(tap.f) << 16) | (256u - tap.f)));
        __m128i t = _mm_unpacklo_epi8(_mm_unpacklo_epi8(Load4(top + tap.c0), Load4(top + tap.c1)), zero);
        __m128i b =
            _mm_unpacklo_epi8(_mm_unpacklo_epi8(Load4(bottom + tap.c0), Load4(bottom + tap.c1)), zero);
        __m128i q = _mm_srli_epi32(_mm_add_epi32(_mm_mullo_epi32(_mm_madd_epi16(t, wx), wy0),
                                                 _mm_mullo_epi32(_mm_madd_epi16(b, wx), wy1)),
                                   16);
        const int qa = _mm_extract_epi32(q, 3);
        if (qa == 0) continue;
        const float a = static_cast<float>(qa) * tint.a;
        if (!(a >= 0.5f)) continue;
        const float keep = 1.0f - std::min(a, 255.0f) * (1.0f / 255.0f);
        __m128 source = _mm_mul_ps(_mm_mul_ps(_mm_cvtepi32_ps(q), colour), alpha);
        __m128 below = _mm_cvtepi32_ps(_mm_cvtepu8_epi32(Load4(dst + i)));
        __m128 v = _mm_add_ps(source, _mm_mul_ps(below, _mm_set1_ps(keep)));
        // ToByte: 0 at or under 0, 255 at or over 255, else rounded half up.
        __m128i out = _mm_cvttps_epi32(_mm_add_ps(_mm_min_ps(_mm_max_ps(v, low), high), half));
        out = _mm_insert_epi32(out, 255, 3);
        int packed = _mm_cvtsi128_si32(_mm_packus_epi16(_mm_packus_epi32(out, zero), zero));
        std::memcpy(static_cast<void*>(dst + i), &packed, 4);
    }
}

// t16 over d16, four pixels of 16-bit lanes, as in Over4.
__attribute__((target("avx2"))) inline __m256i OverWide(__m256i t16, __m256i d16) {
    const __m256i c255 = _mm256_set1_epi16(255), c127 = _mm256_set1_epi16(127), c1 = _mm256_set1_epi16(1);
    __m256i a16 = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(t16, 0xff), 0xff);
    __m256i v = _mm256_add_epi16(_mm256_mullo_epi16(d16, _mm256_sub_epi16(c255, a16)), c127);
    v = _mm256_srli_epi16(_mm256_add_epi16(_mm256_add_epi16(v, c1), _mm256_srli_epi16(v, 8)), 8);
    return _mm256_add_epi16(v, t16);
}

// Eight premultiplied pixels `t` over dst[0..7], as Over4 does four (unpacking and packing stay
// within each 128-bit half, so the pixels keep their order).
__attribute__((target("avx2"))) inline void Over8(Pixel* dst, __m256i t) {
    const __m256i zero = _mm256_setzero_si256();
    const __m256i alphaMask = _mm256_set1_epi32(static_cast<int>(0xff000000u));
    const __m256i c255 = _mm256_set1_epi16(255);
    __m256i alphas = _mm256_and_si256(t, alphaMask);
    if (_mm256_testz_si256(alphas, alphas)) return;
    if (_mm256_movemask_epi8(_mm256_cmpeq_epi32(alphas, alphaMask)) == -1) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), t);
        return;
    }
    __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    __m256i lo = OverWide(_mm256_unpacklo_epi8(t, zero), _mm256_unpacklo_epi8(d, zero));
    __m256i hi = OverWide(_mm256_unpackhi_epi8(t, zero), _mm256_unpackhi_epi8(d, zero));
    __m256i out = _mm256_or_si256(_mm256_packus_epi16(_mm256_and_si256(lo, c255), _mm256_and_si256(hi, c255)),
                                  alphaMask);
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), out);
}

__attribute__((target("avx2"))) void NativeWide(Pixel* dst, const Pixel* texels, int count) {
    int i = 0;
    for (; i + 8 <= count; i += 8)
        Over8(dst + i, _mm256_loadu_si256(reinterpret_cast<const __m256i*>(texels + i)));
    NativeVector(dst + i, texels + i, count - i);
}

__attribute__((target("avx2"))) void MixRowsWide(std::int16_t* mixed, const Pixel* top, const Pixel* bottom,
                                                 int fy, int count) {
    const __m256i up = _mm256_set1_epi16(static_cast<short>(256 - fy)),
                  down = _mm256_set1_epi16(static_cast<short>(fy));
    const __m256i bias = _mm256_set1_epi16(static_cast<short>(0x8000));
    int i = 0;
    for (; i + 4 <= count; i += 4) {
        __m256i t = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + i)));
        __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + i)));
        __m256i m = _mm256_add_epi16(_mm256_mullo_epi16(t, up), _mm256_mullo_epi16(b, down));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(mixed + 4 * i), _mm256_xor_si256(m, bias));
    }
    MixRowsVector(mixed + 4 * i, top + i, bottom + i, fy, count - i);
}

// Two pixels a register, as MixPixel: taps i and i + 1 read side by side (their weights spread
// over each half by one permute of the two taps loaded together).
__attribute__((target("avx2"))) inline __m256i MixPair(const RasterMixTap* taps, const std::int16_t* mixed) {
    const __m256i pairs = _mm256_setr_epi8(0, 1, 8, 9, 2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15, 0, 1, 8, 9,
                                           2, 3, 10, 11, 4, 5, 12, 13, 6, 7, 14, 15);
    const __m256i spread = _mm256_setr_epi32(1, 1, 1, 1, 3, 3, 3, 3);
    const __m256i back = _mm256_set1_epi32(256 * 32768);
    const __m256i both = _mm256_inserti128_si256(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 4 * taps[0].texel))),
        _mm_loadu_si128(reinterpret_cast<const __m128i*>(mixed + 4 * taps[1].texel)), 1);
    const __m256i weights = _mm256_permutevar8x32_epi32(
        _mm256_castsi128_si256(_mm_loadu_si128(reinterpret_cast<const __m128i*>(taps))), spread);
    const __m256i sum = _mm256_madd_epi16(_mm256_shuffle_epi8(both, pairs), weights);
    return _mm256_srli_epi32(_mm256_add_epi32(sum, back), 16);
}

__attribute__((target("avx2"))) void MixColumnsWide(Pixel* dst, const RasterMixTap* taps,
                                                    const std::int16_t* mixed, int count) {
    static_assert(sizeof(RasterMixTap) == 8, "two taps load as one 16-byte vector");
    const __m256i order = _mm256_setr_epi32(0, 4, 1, 5, 2, 6, 3, 7);
    int i = 0;
    for (; i + 8 <= count; i += 8) {
        // Packing works within halves: pixels 0 2 4 6 land in the low one, 1 3 5 7 in the high.
        __m256i p0123 = _mm256_packus_epi32(MixPair(taps + i, mixed), MixPair(taps + i + 2, mixed));
        __m256i p4567 = _mm256_packus_epi32(MixPair(taps + i + 4, mixed), MixPair(taps + i + 6, mixed));
        Over8(dst + i, _mm256_permutevar8x32_epi32(_mm256_packus_epi16(p0123, p4567), order));
    }
    MixColumnsVector(dst + i, taps + i, mixed, count - i);
}

bool HasSse41() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse4.1");
}

bool HasAvx2() {
    __builtin_cpu_init();
    return __builtin_cpu_supports("avx2");
}

#endif

}  // namespace

RasterMixTap RasterRows::MixTap(const RasterTap& tap, int first) {
    // A tap clamped at the texture's edge reads one texel twice: the whole weight on the first
    // of the pair gives the same sum.
    const int f = tap.c1 == tap.c0 ? 0 : tap.f;
    return {tap.c0 - first,
            static_cast<int>((static_cast<unsigned>(f) << 16) | (256u - static_cast<unsigned>(f)))};
}

const RasterRows& RasterRows::Plain() {
    static const RasterRows rows{&NativePlain, &BilinearPlain, &TintedPlain, &MixRowsPlain, &MixColumnsPlain};
    return rows;
}

const RasterRows* RasterRows::Vector() {
#ifdef LATCHKEY_RASTER_X86
    static const RasterRows rows{&NativeVector, &BilinearVector, &TintedVector, &MixRowsVector,
                                 &MixColumnsVector};
    static const bool available = HasSse41();
    return available ? &rows : nullptr;
#else
    return nullptr;
#endif
}

const RasterRows* RasterRows::Wide() {
#ifdef LATCHKEY_RASTER_X86
    // The loops that gain from the width; the others gather texel by texel, where it does not pay.
    static const RasterRows rows{&NativeWide, &BilinearVector, &TintedVector, &MixRowsWide, &MixColumnsWide};
    static const bool available = HasSse41() && HasAvx2();
    return available ? &rows : nullptr;
#else
    return nullptr;
#endif
}

const RasterRows& RasterRows::Best() {
    static const RasterRows& best = Wide() ? *Wide() : Vector() ? *Vector() : Plain();
    return best;
}

}  // namespace engine
