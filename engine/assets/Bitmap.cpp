// RGBA8 buffer operations; PNG and JPEG files through SDL2_image (loaded on first use).
#include "engine/assets/Bitmap.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string_view>

#if defined(__unix__) || defined(__APPLE__)
#include <sys/mman.h>
#endif

#include "engine/assets/ImageLibrary.h"
#include "engine/core/Debug.h"
#include "engine/platform/FileRead.h"

namespace engine {
namespace {

// Loads, builds, blends and saves images as rows of four-byte pixels. Loading reads the whole
// file, checks the size its header declares against the limits, and only then decodes and converts
// to the one layout used here. The drawing operations clip to both bitmaps and work on that layout
// directly, while saving lends the same memory to an image writer without copying it. Functions
// that can fail return an empty result or false and fill the error string when the caller passes
// one.
static_assert(sizeof(Pixel) == 4, "pixels are copied to and from RGBA32 surfaces byte for byte");

// Rounds half up (cheaper than lround in the rasteriser's per-pixel path); NaN reads as 0.
std::uint8_t ToByte(float channel) {
    // Written as a negated test because each comparison with NaN is false. Both range checks must
    // come before the cast, since converting an out-of-range float to an integer is undefined.
    if (!(channel > 0.0f)) return 0;
    if (channel >= 1.0f) return 255;
    return static_cast<std::uint8_t>(channel * 255.0f + 0.5f);
}

// "Source over" for straight alpha, in integers: the weights are scaled by 255 so that a fully
// opaque source copies exactly and a transparent destination takes the source colour unchanged.
Pixel Over(Pixel dst, Pixel src, int srcAlpha) {
    // The caller passes the source alpha separately, already scaled by any opacity, so src.a is
    // not read here. These two exits also leave srcAlpha at 1 or more below, which keeps total
    // above zero for the divisions.
    if (srcAlpha <= 0) return dst;
    if (srcAlpha >= 255) return {src.r, src.g, src.b, 255};
    // For example, red 200 at alpha 128 over black at alpha 128 gives sw = 32640, dw = 16256 and
    // total = 48896. Red becomes (6528000 + 24448) / 48896 = 134, and alpha (48896 + 127) / 255 =
    // 192.
    const int sw = srcAlpha * 255;
    const int dw = dst.a * (255 - srcAlpha);
    const int total = sw + dw;
    auto mix = [&](int s, int d) { return static_cast<std::uint8_t>((s * sw + d * dw + total / 2) / total); };
    return {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b),
            static_cast<std::uint8_t>((total + 127) / 255)};
}

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The caller must have checked that at + count lies within bytes, and count may be at most 4. The
// cast to unsigned keeps bytes from 0x80 up from being sign-extended over the higher bits. The
// bytes 01 2C read as 300.
std::uint32_t BigEndian(std::string_view bytes, size_t at, size_t count) {
    std::uint32_t value = 0;
    for (size_t i = 0; i < count; ++i) value = value << 8 | static_cast<std::uint8_t>(bytes[at + i]);
    return value;
}

// The size a PNG (its IHDR chunk, which must come first) or a JPEG (its first start-of-frame
// segment) declares; none for anything else, or a header cut short.
std::optional<ImageSize> DeclaredSize(std::string_view bytes) {
    constexpr std::string_view kPng = "\x89PNG\r\n\x1a\n";
    if (bytes.starts_with(kPng)) {
        // The 24 bytes are the 8-byte signature, the chunk's length and type at 8 and 12, then
        // width at 16 and height at 20.
        if (bytes.size() < 24 || bytes.substr(12, 4) != "IHDR") return std::nullopt;
        return ImageSize{BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    if (!bytes.starts_with("\xFF\xD8")) return std::nullopt;
    size_t at = 2;
    // Each step needs four bytes, two for the marker and two for the segment length.
    while (at + 4 <= bytes.size()) {
        if (static_cast<std::uint8_t>(bytes[at]) != 0xFF) return std::nullopt;
        const std::uint8_t marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // A marker may be preceded by extra 0xFF bytes. Moving one byte on lets the second 0xFF
        // start the next attempt.
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length follows
            at += 2;
            continue;
        }
        if (marker == 0xD9 || marker == 0xDA) return std::nullopt;  // the image data before any frame
        const size_t length = BigEndian(bytes, at + 2, 2);
        // Start of frame: every 0xC0..0xCF except the tables 0xC4 (Huffman), 0xC8 and 0xCC.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // A frame segment holds the marker (2 bytes), length (2), sample precision (1), height
            // (2) and width (2), so nine bytes are needed. Height is stored before width, hence
            // the swapped offsets below.
            if (length < 7 || at + 9 > bytes.size()) return std::nullopt;
            return ImageSize{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        if (length < 2) return std::nullopt;
        // The length counts its own two bytes but not the marker. A segment at 2 with length 16
        // therefore ends at 20, where the next marker is expected.
        at += 2 + length;
    }
    return std::nullopt;
}

}  // namespace

Pixel Pixel::FromColor(Color c) {
    return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)};
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(std::max(width, 0)), height_(std::max(height, 0)) {
    // Widened before multiplying, so that large sides do not overflow int.
    const std::size_t count = static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_);
    if (fill == Pixel{}) {
        pixels_.resize(count);  // clear already, nothing written
    } else {
        pixels_.assign(count, fill);
    }
    // A bitmap with one zero side is stored as 0x0, so 5x0 does not keep its width of 5.
    if (pixels_.empty()) width_ = height_ = 0;
}

// Below this the ordinary heap is cheaper than a mapping of its own.
constexpr std::size_t kMappedBytes = 256 * 1024;

// Memory is zero-filled on both paths, as anonymous mappings and calloc both start out zero.
// Failure throws, so the result is never null.
void* Bitmap::AllocateClear(std::size_t bytes) {
#if defined(__unix__) || defined(__APPLE__)
    if (bytes >= kMappedBytes) {
        void* p = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (p == MAP_FAILED) throw std::bad_alloc();
        return p;
    }
#endif
    // calloc may return null for zero bytes, which would look like a failure, so at least one byte
    // is requested.
    void* p = std::calloc(bytes ? bytes : 1, 1);
    if (!p) throw std::bad_alloc();
    return p;
}

// Takes the same byte count that was given to AllocateClear: the size alone decides whether the
// block goes to munmap or free, and the wrong one would corrupt the heap or fail.
void Bitmap::FreeClear(void* p, std::size_t bytes) {
    if (!p) return;
#if defined(__unix__) || defined(__APPLE__)
    if (bytes >= kMappedBytes) {
        munmap(p, bytes);
        return;
    }
#endif
    std::free(p);
}

// Only records the placement; no pixels are moved or resized.
void Bitmap::PlaceIn(int textureWidth, int textureHeight, int left, int top) {
    placed_ = true;
    textureWidth_ = textureWidth;
    textureHeight_ = textureHeight;
    left_ = left;
    top_ = top;
}

void Bitmap::Fill(Pixel p) {
    std::fill(pixels_.begin(), pixels_.end(), p);
}

void Bitmap::Premultiply() {
    // Multiplying twice would darken translucent pixels, so the flag turns repeated calls into
    // no-ops.
    if (premultiplied_) return;
    for (Pixel& p : pixels_) p = Premultiplied(p);
    premultiplied_ = true;
}

Bitmap Bitmap::SubImage(int x, int y, int w, int h) const {
    Bitmap out(w, h);
    // The copied pixels keep their form, so the flag has to go with them. The placement set by
    // PlaceIn is not carried over.
    out.premultiplied_ = premultiplied_;
    // The part of the rectangle that hangs over an edge stays clear. Taking x = -2, w = 5 from a
    // bitmap 10 wide gives x0 = 0 and x1 = 3, so three pixels land in columns 2 to 4 of the
    // result.
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + out.width_, width_), y1 = std::min(y + out.height_, height_);
    for (int sy = y0; sy < y1; ++sy) {
        std::copy(&pixels_[Index(x0, sy)], &pixels_[Index(x0, sy)] + (x1 - x0),
                  &out.pixels_[out.Index(x0 - x, sy - y)]);
    }
    return out;
}

void Bitmap::Draw(const Bitmap& source, int x, int y, float opacity) {
    // Opacity becomes an integer from 0 to 255, so 0.5 gives 128. A source alpha of 200 is then
    // scaled to (200 * 128 + 127) / 255 = 100.
    const int scale = static_cast<int>(std::lround(std::clamp(opacity, 0.0f, 1.0f) * 255.0f));
    if (scale == 0) return;
    const int x0 = std::max(x, 0), y0 = std::max(y, 0);
    const int x1 = std::min(x + source.width_, width_), y1 = std::min(y + source.height_, height_);
    for (int dy = y0; dy < y1; ++dy) {
        const Pixel* src = &source.pixels_[source.Index(x0 - x, dy - y)];
        Pixel* dst = &pixels_[Index(x0, dy)];
        for (int dx = x0; dx < x1; ++dx, ++src, ++dst) {
            const int alpha = scale == 255 ? src->a : (src->a * scale + 127) / 255;
            *dst = Over(*dst, *src, alpha);
        }
    }
}

// Accepts JPEG as well as PNG, going by the file's content and not its extension. maxPixels is the
// caller's budget: a 100x50 image needs at least 5000.
std::optional<Bitmap> Bitmap::LoadPng(const std::string& path, std::string* error, std::int64_t maxPixels) {
    std::string bytes, reason;
    if (!ReadWholeFile(path, &bytes, &reason)) {
        if (error) *error = "cannot read image " + path + ": " + reason;
        return std::nullopt;
    }
    // Reading the header first lets oversized images be refused before the decoder allocates
    // memory for them, and before the image library is needed.
    const std::optional<ImageSize> size = DeclaredSize(bytes);
    if (!size) {
        if (error) *error = "cannot read image " + path + ": not a PNG or JPEG file";
        return std::nullopt;
    }
    constexpr std::uint32_t kMax = kMaxFileSide;
    if (size->width < 1 || size->height < 1 || size->width > kMax || size->height > kMax) {
        if (error)
            *error = Str("image ", path, " declares ", size->width, "x", size->height,
                         " pixels; an image has 1 to ", kMaxFileSide, " a side");
        return std::nullopt;
    }
    // The product is taken in 64 bits; in 32 bits, 65536 x 65536 would wrap to 0 and pass.
    if (std::int64_t{size->width} * size->height > maxPixels) {
        if (error)
            *error = Str("image ", path, " declares ", size->width, "x", size->height,
                         " pixels, more than the ", std::max<std::int64_t>(maxPixels, 0), " left for it");
        return std::nullopt;
    }
    std::string missing;
    const ImageLibrary* images = ImageLibrary::Load(&missing);
    if (!images) {
        if (error) *error = "cannot read image " + path + ": " + missing;
        return std::nullopt;
    }
    // The stream reads directly from bytes, which must stay alive until decoding returns. The 1
    // hands the stream to the loader, which closes it on failure too.
    SDL_Surface* loaded =
        images->Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), /*freesrc=*/1);
    if (!loaded) {
        if (error) *error = "cannot read image " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    // Paletted and colour-keyed files become real alpha here, so every caller sees one layout.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    // The conversion made a separate surface, so the decoded one is released here whether or not
    // that succeeded.
    SDL_FreeSurface(loaded);
    if (!rgba) {
        if (error) *error = "cannot convert image " + path + ": " + SDL_GetError();
        return std::nullopt;
    }
    Bitmap image(rgba->w, rgba->h);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch can be larger than its width in bytes; a single
    // block copy would then skew the image.
    for (int row = 0; row < image.height_; ++row) {
        std::memcpy(&image.pixels_[image.Index(0, row)],
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch,
                    static_cast<std::size_t>(image.width_) * sizeof(Pixel));
    }
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return image;
}

namespace {

// Hands the pixels to an SDL_image writer as a borrowed surface.
template <typename Writer>
bool SaveWith(const Bitmap& image, const std::string& path, std::string* error, Writer write) {
    if (image.empty()) {
        if (error) *error = "cannot save an empty image to " + path;
        return false;
    }
    // SDL only reads through the pointer here; the surface borrows the pixels for the call.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(
        const_cast<Pixel*>(image.data()), image.width(), image.height(), 32,
        image.width() * static_cast<int>(sizeof(Pixel)), SDL_PIXELFORMAT_RGBA32);
    if (!surface) {
        if (error) *error = "cannot save image " + path + ": " + SDL_GetError();
        return false;
    }
    // The writers return 0 on success. The error text is fetched before the surface is freed, and
    // freeing it leaves the bitmap's pixels alone because the surface does not own them.
    const bool ok = write(surface, path.c_str()) == 0;
    if (!ok && error) *error = "cannot save image " + path + ": " + SDL_GetError();
    SDL_FreeSurface(surface);
    return ok;
}

}  // namespace

bool Bitmap::SavePng(const std::string& path, std::string* error) const {
    // A failed library load passes its reason out through the same error string.
    const ImageLibrary* images = ImageLibrary::Load(error);
    if (!images) return false;
    return SaveWith(*this, path, error, [images](SDL_Surface* surface, const char* file) {
        return images->SavePNG(surface, file);
    });
}

bool Bitmap::SaveJpg(const std::string& path, int quality, std::string* error) const {
    const ImageLibrary* images = ImageLibrary::Load(error);
    if (!images) return false;
    // Quality outside 1 to 100 is pulled to the nearest end, so 0 saves as 1. JPEG has no alpha
    // channel, so transparency does not survive this format.
    const int clamped = std::clamp(quality, 1, 100);
    return SaveWith(*this, path, error, [images, clamped](SDL_Surface* surface, const char* file) {
        return images->SaveJPG(surface, file, clamped);
    });
}

}  // namespace engine
