// engine::Bitmap: an RGBA8 pixel buffer, rows top-down, with straight alpha unless it says it is
// premultiplied. Atlas pages are loaded into it, drawing recipes and text are rasterised into it,
// and the renderer uploads it or writes it out as a PNG (or a JPEG); the file codec stays inside
// the source file. Atlas pages are premultiplied once when they are made, which is the form the
// renderer samples, so it never needs a copy of its own.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    friend constexpr bool operator==(Pixel, Pixel) = default;
    // Rounds each channel, clamped to 0..1 first so over-bright maths never wraps.
    static Pixel FromColor(Color c);
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
};

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});  // negative sizes are treated as 0

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    // Row-major, width() pixels per row, no padding; byte order R, G, B, A.
    const Pixel* data() const { return pixels_.data(); }
    Pixel* data() { return pixels_.data(); }

    bool Contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }
    // Outside the image Get reads transparent black and Set does nothing, so callers may clip lazily.
    Pixel Get(int x, int y) const { return Contains(x, y) ? pixels_[Index(x, y)] : Pixel{}; }
    void Set(int x, int y, Pixel p) {
        if (Contains(x, y)) pixels_[Index(x, y)] = p;
    }
    void Fill(Pixel p);

    // Colours multiplied by their alpha, rounded (c * a + 127) / 255. Premultiply converts once;
    // calling it again does nothing. Drawing, scaling and the file writers expect straight alpha.
    bool premultiplied() const { return premultiplied_; }
    void Premultiply();
    // Says the pixels are premultiplied already (a clear image, or one filled that way).
    void MarkPremultiplied() { premultiplied_ = true; }
    static Pixel Premultiplied(Pixel p) {
        const unsigned a = p.a;
        return {static_cast<std::uint8_t>((p.r * a + 127) / 255),
                static_cast<std::uint8_t>((p.g * a + 127) / 255),
                static_cast<std::uint8_t>((p.b * a + 127) / 255), p.a};
    }

    // Where this image lies in the texture its users address. A drawn sprite keeps only its own
    // pixels and a clear border round them, yet is sampled in its atlas page's coordinates: the
    // texture is textureWidth() x textureHeight(), this image is the part of it whose top-left
    // texel is (left(), top()), and nothing reads the texture beyond it. Get, Set and the rest
    // still count from this image's own top-left. By default an image is a texture of its own.
    void PlaceIn(int textureWidth, int textureHeight, int left, int top);
    int textureWidth() const { return placed_ ? textureWidth_ : width_; }
    int textureHeight() const { return placed_ ? textureHeight_ : height_; }
    int left() const { return left_; }
    int top() const { return top_; }

    // A copy of the w x h rectangle at (x, y); the parts of it outside this image come out
    // transparent, so the result always has the size asked for.
    Bitmap SubImage(int x, int y, int w, int h) const;
    // Composites `source` over this image with its top-left corner at (x, y) ("source over",
    // straight alpha), its alpha scaled by `opacity`. Pixels falling outside are clipped.
    void Draw(const Bitmap& source, int x, int y, float opacity = 1.0f);

    // The widest and tallest image a file may hold. Its header's size is checked before the
    // pixels are decoded, so a file that declares a huge image costs nothing.
    static constexpr int kMaxFileSide = 8192;

    // Null (with the reason in `error`) when the file is missing, not a PNG or JPEG image, larger
    // than kMaxFileSide a side or `maxPixels` in all, or cannot be decoded.
    static std::optional<Bitmap> LoadPng(const std::string& path, std::string* error,
                                         std::int64_t maxPixels = std::int64_t{kMaxFileSide} * kMaxFileSide);
    bool SavePng(const std::string& path, std::string* error = nullptr) const;
    // JPEG at `quality` 1..100, replacing any file at the path; alpha is dropped.
    bool SaveJpg(const std::string& path, int quality, std::string* error = nullptr) const;

    friend bool operator==(const Bitmap&, const Bitmap&) = default;

    // Pixel storage whose fresh memory reads as clear without being written: a large image is
    // mapped straight from the system, so the parts of a page nothing is drawn into cost no
    // memory, and it goes back to the system the moment the image is freed.
    template <typename T>
    struct ClearAllocator {
        using value_type = T;
        ClearAllocator() = default;
        template <typename U>
        ClearAllocator(const ClearAllocator<U>&) {}
        T* allocate(std::size_t n) { return static_cast<T*>(AllocateClear(n * sizeof(T))); }
        void deallocate(T* p, std::size_t n) { FreeClear(p, n * sizeof(T)); }
        // Value-initialising a pixel writes nothing: the memory is clear already.
        template <typename U>
        void construct(U*) {}
        template <typename U, typename... Args>
        void construct(U* p, Args&&... args) {
            ::new (static_cast<void*>(p)) U(std::forward<Args>(args)...);
        }
        template <typename U>
        friend bool operator==(const ClearAllocator&, const ClearAllocator<U>&) {
            return true;
        }
    };

private:
    static void* AllocateClear(std::size_t bytes);
    static void FreeClear(void* p, std::size_t bytes);

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel, ClearAllocator<Pixel>> pixels_;
    bool premultiplied_ = false;
    bool placed_ = false;
    int textureWidth_ = 0, textureHeight_ = 0, left_ = 0, top_ = 0;
};

}  // namespace engine
