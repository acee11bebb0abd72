// The sprite cache's keys and file format:
//   "LKSPRITE", then little-endian u32 version, u32 width, u32 height, u64 key, u64 checksum,
//   then width x height RGBA pixels as RasterizeRecipe drew them (straight alpha). The checksum
//   is FNV-1a over the pixels taken as 64-bit words in the machine's byte order (the few bytes
//   left, one by one).
#include "engine/assets/SpriteCache.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <system_error>

#include "engine/assets/FontLibrary.h"

namespace engine {
namespace fs = std::filesystem;
namespace {

constexpr char kMagic[8] = {'L', 'K', 'S', 'P', 'R', 'I', 'T', 'E'};
constexpr std::size_t kHeader = 8 + 4 * 3 + 8 * 2;

std::mutex& FolderMutex() {
    static std::mutex m;
    return m;
}
fs::path& Folder() {
    static fs::path folder;
    return folder;
}

// FNV-1a, 64 bits: keys and checksums only need to tell files apart, not resist an attacker
// (a bad file can only make a sprite look wrong, and the checksum catches damage).
struct Hash {
    std::uint64_t value = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < size; ++i) value = (value ^ p[i]) * 1099511628211ull;
    }
    template <typename T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
    void Text(const std::string& s) {
        Value(s.size());
        Bytes(s.data(), s.size());
    }
    void Colour(const Color& c) { Value(c.r), Value(c.g), Value(c.b), Value(c.a); }
    void Fill(const SpriteFill& f) { Colour(f.color), Value(f.gradient), Colour(f.to); }
    void Outline(const SpriteOutline& o) { Value(o.width), Colour(o.color); }
    void Caption(const SpriteCaption& c) {
        Text(c.text), Colour(c.color), Value(c.sizePx), Value(c.minSizePx), Value(c.padding);
        Value(c.offset.x), Value(c.offset.y);
    }
};

bool HasCaption(const SpriteRecipe& recipe) {
    if (!recipe.caption.text.empty()) return true;
    for (const SpriteLayer& layer : recipe.layers) {
        if (!layer.caption.text.empty()) return true;
    }
    return false;
}

std::uint64_t KeyOf(const SpriteRecipe& r) {
    Hash h;
    h.Value(SpriteCache::kRasterVersion);
    h.Value(r.width), h.Value(r.height), h.Value(r.shape), h.Value(r.cornerRadius), h.Value(r.pointing);
    h.Fill(r.fill);
    h.Outline(r.outline);
    h.Value(r.shadow.enabled), h.Value(r.shadow.offset.x), h.Value(r.shadow.offset.y), h.Value(r.shadow.blur);
    h.Colour(r.shadow.color);
    h.Value(r.layers.size());
    for (const SpriteLayer& l : r.layers) {
        h.Value(l.box.x), h.Value(l.box.y), h.Value(l.box.width), h.Value(l.box.height);
        h.Value(l.shape), h.Value(l.cornerRadius), h.Value(l.pointing), h.Value(l.rotation);
        h.Fill(l.fill);
        h.Outline(l.outline);
        h.Caption(l.caption);
    }
    h.Caption(r.caption);
    if (HasCaption(r)) {
        // Captions look like the font file they were drawn with.
        const FontLibrary* fonts = FontLibrary::Default();
        h.Text(fonts ? fonts->path() : std::string());
        std::error_code ec;
        if (fonts) h.Value(static_cast<std::uint64_t>(fs::file_size(fonts->path(), ec)));
    }
    return h.value;
}

// The same mixing eight bytes at a time, fed in pieces (a file's rows): a sprite read back when it
// is shown again is checked within its frame (a byte at a time took 8 ms for a 640 x 840 card).
// Every step is a bijection of the running value, so a file that differs in one word never passes.
struct WordHash {
    Hash hash;
    unsigned char pending[8] = {};
    std::size_t held = 0;
    void Mix(const unsigned char* word) {
        std::uint64_t w;
        std::memcpy(&w, word, sizeof w);
        hash.value = (hash.value ^ w) * 1099511628211ull;
    }
    void Feed(const void* data, std::size_t size) {
        const auto* p = static_cast<const unsigned char*>(data);
        while (held > 0 && held < 8 && size > 0) {
            pending[held++] = *p++;
            --size;
        }
        if (held == 8) {
            Mix(pending);
            held = 0;
        }
        for (; size >= 8; p += 8, size -= 8) Mix(p);
        std::memcpy(pending + held, p, size);
        held += size;
    }
    std::uint64_t Finish() {
        hash.Bytes(pending, held);  // the few bytes past the last whole word
        return hash.value;
    }
};

std::uint64_t Checksum(const Bitmap& image) {
    WordHash h;
    h.Feed(image.data(), static_cast<std::size_t>(image.width()) * image.height() * sizeof(Pixel));
    return h.Finish();
}

void Put32(std::string& out, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
void Put64(std::string& out, std::uint64_t v) {
    for (int i = 0; i < 8; ++i) out += static_cast<char>((v >> (8 * i)) & 0xff);
}
std::uint64_t Get(const char* p, int bytes) {
    std::uint64_t v = 0;
    for (int i = 0; i < bytes; ++i)
        v |= static_cast<std::uint64_t>(static_cast<unsigned char>(p[i])) << (8 * i);
    return v;
}

// Reads the file's pixels into `out`, a row every `stride` pixels; false when the file is not a good
// one for this key and size (`out` may then hold some of its rows).
bool ReadFile(const fs::path& file, std::uint64_t key, int width, int height, Pixel* out,
              std::size_t stride) {
    const std::size_t pixels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    std::error_code ec;
    const auto size = fs::file_size(file, ec);
    if (ec || size != kHeader + pixels * sizeof(Pixel)) return false;
    std::ifstream in(file, std::ios::binary);
    char header[kHeader];
    if (!in.read(header, kHeader) || std::memcmp(header, kMagic, sizeof kMagic) != 0) return false;
    if (Get(header + 8, 4) != static_cast<std::uint64_t>(SpriteCache::kRasterVersion) ||
        Get(header + 12, 4) != static_cast<std::uint64_t>(width) ||
        Get(header + 16, 4) != static_cast<std::uint64_t>(height) || Get(header + 20, 8) != key)
        return false;
    WordHash checksum;
    const std::size_t rowBytes = static_cast<std::size_t>(width) * sizeof(Pixel);
    for (int row = 0; row < height; ++row) {
        char* to = reinterpret_cast<char*>(out + static_cast<std::size_t>(row) * stride);
        if (!in.read(to, static_cast<std::streamsize>(rowBytes))) return false;
        checksum.Feed(to, rowBytes);
    }
    return checksum.Finish() == Get(header + 28, 8);
}

// To a name of this process's own and renamed over the file: two games starting together never
// write into one temporary file, and a kill leaves at most a stray temporary (never a torn file
// under the real name). Nothing is flushed to the disk first: a file torn by a power cut fails its
// checksum and is drawn again.
void WriteFile(const fs::path& file, std::uint64_t key, const Bitmap& image) {
    static std::atomic<unsigned> counter{0};
    std::string bytes(kMagic, sizeof kMagic);
    Put32(bytes, SpriteCache::kRasterVersion);
    Put32(bytes, static_cast<std::uint32_t>(image.width()));
    Put32(bytes, static_cast<std::uint32_t>(image.height()));
    Put64(bytes, key);
    Put64(bytes, Checksum(image));
    bytes.append(reinterpret_cast<const char*>(image.data()),
                 static_cast<std::size_t>(image.width()) * image.height() * sizeof(Pixel));
    std::error_code ec;
    fs::create_directories(file.parent_path(), ec);
    const fs::path temporary =
        file.string() + "." + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        if (!out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush()) {
            out.close();
            fs::remove(temporary, ec);
            return;
        }
    }
    fs::rename(temporary, file, ec);
    if (ec) fs::remove(temporary, ec);
}

fs::path FileIn(const fs::path& folder, std::uint64_t key) {
    char name[32];
    std::snprintf(name, sizeof name, "%016llx.sprite", static_cast<unsigned long long>(key));
    return folder / name;
}

}  // namespace

void SpriteCache::SetFolder(fs::path folder) {
    std::lock_guard lock(FolderMutex());
    Folder() = std::move(folder);
}

fs::path SpriteCache::folder() {
    std::lock_guard lock(FolderMutex());
    return Folder();
}

fs::path SpriteCache::DefaultFolder() {
    // The XDG base-directory rules want an absolute $XDG_CACHE_HOME; a relative one is ignored.
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg && fs::path(xdg).is_absolute()) return fs::path(xdg) / "latchkey" / "sprites";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".cache" / "latchkey" / "sprites";
    return {};
}

fs::path SpriteCache::FileFor(const SpriteRecipe& recipe) {
    const fs::path dir = folder();
    return dir.empty() ? fs::path() : FileIn(dir, KeyOf(recipe));
}

Bitmap SpriteCache::Draw(const SpriteRecipe& recipe) {
    const fs::path dir = folder();
    if (dir.empty()) return RasterizeRecipe(recipe);
    const std::uint64_t key = KeyOf(recipe);
    const fs::path file = FileIn(dir, key);
    Bitmap cached(recipe.width, recipe.height);
    if (ReadFile(file, key, recipe.width, recipe.height, cached.data(),
                 static_cast<std::size_t>(cached.width())))
        return cached;
    Bitmap drawn = RasterizeRecipe(recipe);
    if (!drawn.empty()) WriteFile(file, key, drawn);
    return drawn;
}

void SpriteCache::DrawInto(const SpriteRecipe& recipe, Bitmap& target, int x, int y) {
    const int w = std::min(recipe.width, target.width() - x),
              h = std::min(recipe.height, target.height() - y);
    if (x < 0 || y < 0 || w <= 0 || h <= 0) return;
    auto premultiply = [&](int rows) {
        for (int row = 0; row < rows; ++row) {
            Pixel* p = target.data() +
                       static_cast<std::size_t>(y + row) * static_cast<std::size_t>(target.width()) +
                       static_cast<std::size_t>(x);
            std::transform(p, p + w, p, &Bitmap::Premultiplied);
        }
    };
    const fs::path dir = folder();
    if (!dir.empty() && w == recipe.width && h == recipe.height) {
        const std::uint64_t key = KeyOf(recipe);
        Pixel* first = target.data() +
                       static_cast<std::size_t>(y) * static_cast<std::size_t>(target.width()) +
                       static_cast<std::size_t>(x);
        if (ReadFile(FileIn(dir, key), key, w, h, first, static_cast<std::size_t>(target.width()))) {
            premultiply(h);
            return;
        }
    }
    const Bitmap drawn = Draw(recipe);
    for (int row = 0; row < h; ++row) {
        const Pixel* from =
            drawn.data() + static_cast<std::size_t>(row) * static_cast<std::size_t>(drawn.width());
        std::copy(from, from + std::min(w, drawn.width()),
                  target.data() +
                      static_cast<std::size_t>(y + row) * static_cast<std::size_t>(target.width()) +
                      static_cast<std::size_t>(x));
    }
    premultiply(std::min(h, drawn.height()));
}

}  // namespace engine
