// Font lookup through fontconfig, per-size fonts and rendered text through SDL_ttf, and the
// least-recently-used text cache.
#include "engine/assets/FontLibrary.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cctype>
#include <list>
#include <map>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "engine/assets/FontImpl.h"
#include "engine/core/Debug.h"

namespace engine {
namespace {

// Finds a font file through fontconfig, opens it once, and turns text into tinted images. Open
// picks the file and builds the library, and Get hands out one Font per size, with the sizes
// sharing a single face. RenderText first looks for cached coverage; on a miss it measures the
// text, rasterises it line by line and stores the result, and in both cases it applies the colour
// last. The face, the fonts and the cache live in Impl behind one mutex.
constexpr int kMaxSizePx = 1024;
constexpr std::size_t kDefaultCacheBudget = 1u << 20;

// fontconfig compares family names without case and blanks; so do we when checking its answer.
std::string FoldFamily(std::string_view name) {
    // "WenQuanYi Micro Hei" folds to "wenquanyimicrohei". The unsigned char cast matters because
    // std::tolower is undefined for negative values, which UTF-8 bytes can be where char is
    // signed.
    std::string out;
    for (char c : name) {
        if (c != ' ') out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

struct FontFile {
    std::string path;
    int index = 0;
};

// fontconfig always answers with its best substitute, so the answer only counts when the requested
// family is among the names of the font it chose. A private configuration keeps no global state.
bool FindFontFile(std::string_view family, FontFile* out, std::string* error) {
    const std::string wanted(family);
    FcConfig* config = FcInitLoadConfigAndFonts();
    if (!config) {
        *error = "fontconfig could not load its configuration";
        return false;
    }
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(wanted.c_str()));
    // Both substitutions must run before FcFontMatch: they apply the configuration's rules and
    // fill in the properties the pattern leaves unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult result = FcResultNoMatch;
    FcPattern* match = FcFontMatch(config, pattern, &result);
    bool found = false;
    if (match) {
        FcChar8* name = nullptr;
        // A font can carry several family names, for instance one per language, so each is tried
        // until one matches or the index runs past the last.
        for (int i = 0; !found && FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
            found = FoldFamily(reinterpret_cast<const char*>(name)) == FoldFamily(family);
        }
        FcChar8* file = nullptr;
        if (found && FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            // The string belongs to the match pattern, so it is copied before the pattern is
            // destroyed below.
            out->path = reinterpret_cast<const char*>(file);
            if (FcPatternGetInteger(match, FC_INDEX, 0, &out->index) != FcResultMatch) out->index = 0;
        } else {
            found = false;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    FcConfigDestroy(config);
    if (!found) {
        *error = Str("font family \"", family, "\" was not found through fontconfig; the game's text font \"",
                     FontLibrary::kDefaultFamily, "\" comes with the Debian package ",
                     FontLibrary::kDefaultFamilyPackage, " (apt-get install ",
                     FontLibrary::kDefaultFamilyPackage, ")");
    }
    return found;
}

// Yields at least one line, even for empty text, and a trailing break adds an empty last line:
// "a\r\nb\n" gives "a", "b" and "". The views point into the caller's text and must not outlive
// it.
std::vector<std::string_view> SplitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    while (true) {
        const auto end = text.find('\n');
        std::string_view line = text.substr(0, end);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.push_back(line);
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return lines;
}

// Glyph shapes without colour: one alpha byte per pixel, row by row, width * height in all. One
// cached copy therefore serves every colour.
struct Coverage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

struct CacheKey {
    std::string text;
    int sizePx = 0;
    TextAlign align = TextAlign::Left;
    friend bool operator==(const CacheKey&, const CacheKey&) = default;
};

struct CacheKeyHash {
    std::size_t operator()(const CacheKey& key) const {
        std::size_t h = std::hash<std::string>()(key.text);
        // Multiplying by 4 leaves room for the three alignments, so size and alignment never
        // collide before hashing: 16 centred gives 65, 16 right gives 66, 17 left gives 68.
        h ^= std::hash<int>()(key.sizePx * 4 + static_cast<int>(key.align)) + 0x9e3779b97f4a7c15ull +
             (h << 6) + (h >> 2);
        return h;
    }
};

}  // namespace

// The mutex is recursive because RenderText calls Get and MeasureText while already holding it,
// and each of them locks again.
struct FontLibrary::Impl {
    // Atlas recipes draw their captions on several threads at once; the font backend and the
    // cache take one caller at a time.
    std::recursive_mutex mutex;
    int faceIndex = 0;
    std::shared_ptr<SharedFace> face;  // opened with the first size asked for
    std::map<int, std::unique_ptr<Font>> fonts;

    struct Entry {
        CacheKey key;
        Coverage coverage;
        std::size_t bytes = 0;
    };
    // The list owns the entries and index points into it. Both must change together, and bytes
    // must stay the sum of the entries' own bytes.
    std::list<Entry> recent;  // most recently used first
    std::unordered_map<CacheKey, std::list<Entry>::iterator, CacheKeyHash> index;
    std::size_t bytes = 0;
    std::size_t budget = kDefaultCacheBudget;

    void Trim() {
        while (bytes > budget && !recent.empty()) {
            // The size and the key are read from the last entry, so it is popped only after both
            // have been used.
            bytes -= recent.back().bytes;
            index.erase(recent.back().key);
            recent.pop_back();
        }
    }
};

std::unique_ptr<FontLibrary> FontLibrary::Open(std::string_view family, std::string* error) {
    std::string reason;
    FontFile file;
    if (!FindFontFile(family, &file, &reason)) {
        if (error) *error = reason;
        return nullptr;
    }
    std::unique_ptr<FontLibrary> library(new FontLibrary(std::string(family), file.path, file.index));
    // Opening one size now turns an unreadable file into an error here rather than blank text later.
    if (!library->Get(16)) {
        if (error)
            *error = Str("cannot open font file ", file.path, " for \"", family, "\": ", TTF_GetError());
        return nullptr;
    }
    return library;
}

FontLibrary* FontLibrary::Default() {
    // Initialising a function static is thread-safe, so a second caller waits for the first to
    // finish. A null result is kept as well, so a failed lookup is not tried again.
    static const std::unique_ptr<FontLibrary> library = [] {
        std::string error;
        auto opened = Open(kDefaultFamily, &error);
        if (!opened) Debug::LogError(error);
        return opened;
    }();
    return library.get();
}

std::future<void> FontLibrary::OpenDefaultInBackground() {
    // The async policy forces a real thread; the default policy could put off the work until
    // someone waits on the future.
    return std::async(std::launch::async, [] { Default(); });
}

FontLibrary::FontLibrary(std::string family, std::string path, int faceIndex)
    : impl_(std::make_unique<Impl>()), family_(std::move(family)), path_(std::move(path)) {
    impl_->faceIndex = faceIndex;
    TTF_Init();  // counted: every library holds one reference
}

FontLibrary::~FontLibrary() {
    // Members are destroyed after the destructor body, so without this reset the face would be
    // closed after TTF_Quit.
    impl_.reset();  // fonts close before the backend goes
    TTF_Quit();
}

Font* FontLibrary::Get(int sizePx) {
    std::lock_guard lock(impl_->mutex);
    if (sizePx < 1 || sizePx > kMaxSizePx) return nullptr;
    // operator[] adds an empty slot for a new size, which is why the failure path below erases it
    // again. The Font sits behind a unique_ptr, so the returned pointer stays valid until the
    // library is destroyed.
    auto& slot = impl_->fonts[sizePx];
    if (!slot) {
        if (!impl_->face) {
            TTF_Font* font = TTF_OpenFontIndex(path_.c_str(), sizePx, impl_->faceIndex);
            if (!font) {
                impl_->fonts.erase(sizePx);
                return nullptr;
            }
            impl_->face = std::make_shared<SharedFace>(font, sizePx);
        }
        slot.reset(new Font(std::make_unique<Font::Impl>(impl_->face, sizePx), sizePx));
    }
    return slot.get();
}

TextSize FontLibrary::MeasureText(std::string_view utf8, int sizePx) {
    std::lock_guard lock(impl_->mutex);
    Font* font = Get(sizePx);
    if (!font) return {};
    const auto lines = SplitLines(utf8);
    TextSize size;
    for (auto line : lines) size.width = std::max(size.width, font->MeasureLine(line).width);
    // The last line counts its full height and the earlier ones their spacing: three lines with
    // spacing 20 and height 18 give 2 * 20 + 18 = 58. SplitLines never returns an empty list, so
    // the subtraction cannot wrap.
    size.height = static_cast<int>(lines.size() - 1) * font->lineHeight() + font->height();
    return size;
}

Bitmap FontLibrary::RenderText(std::string_view utf8, int sizePx, Color colour, TextAlign align) {
    std::lock_guard lock(impl_->mutex);
    Font* font = Get(sizePx);
    if (!font) return {};
    CacheKey key{std::string(utf8), sizePx, align};
    const Coverage* coverage = nullptr;
    if (auto hit = impl_->index.find(key); hit != impl_->index.end()) {
        // Splicing moves the node to the front without invalidating iterators, so index needs no
        // update.
        impl_->recent.splice(impl_->recent.begin(), impl_->recent, hit->second);
        coverage = &hit->second->coverage;
    }

    Coverage fresh;
    if (!coverage) {
        const TextSize box = MeasureText(utf8, sizePx);
        fresh.width = box.width;
        fresh.height = box.height;
        fresh.alpha.assign(static_cast<std::size_t>(box.width) * static_cast<std::size_t>(box.height), 0);
        const auto lines = SplitLines(utf8);
        const SDL_Color white{255, 255, 255, 255};
        for (std::size_t i = 0; i < lines.size(); ++i) {
            // An empty line draws nothing but still takes up its row, because top is worked out
            // from i.
            if (lines[i].empty()) continue;
            const std::string line(lines[i]);
            SDL_Surface* rendered = TTF_RenderUTF8_Blended(font->impl_->font(), line.c_str(), white);
            // A line that fails to render stays blank while the others are still drawn.
            if (!rendered) continue;
            SDL_LockSurface(rendered);
            const int top = static_cast<int>(i) * font->lineHeight();
            int left = 0;
            // If a surface is wider than the measured box, left goes negative: (100 - 104) / 2 =
            // -2. The bounds check in the inner loop then drops the columns that fall outside.
            if (align == TextAlign::Center) left = (box.width - rendered->w) / 2;
            if (align == TextAlign::Right) left = box.width - rendered->w;
            const SDL_PixelFormat* format = rendered->format;
            for (int y = 0; y < rendered->h && top + y < box.height; ++y) {
                // pitch counts bytes and may include padding, so the row offset is added before
                // the cast to 32-bit pixels.
                const auto* row = reinterpret_cast<const Uint32*>(
                    static_cast<const Uint8*>(rendered->pixels) + y * rendered->pitch);
                for (int x = 0; x < rendered->w; ++x) {
                    if (left + x < 0 || left + x >= box.width) continue;
                    const auto a = static_cast<std::uint8_t>((row[x] & format->Amask) >> format->Ashift);
                    auto& cell =
                        fresh.alpha[static_cast<std::size_t>(top + y) * static_cast<std::size_t>(box.width) +
                                    static_cast<std::size_t>(left + x)];
                    cell = std::max(cell, a);  // lines whose boxes overlap keep both glyphs whole
                }
            }
            SDL_UnlockSurface(rendered);
            SDL_FreeSurface(rendered);
        }
        // Taken before fresh and key are moved away below.
        const std::size_t bytes = fresh.alpha.size() + key.text.size() + sizeof(Impl::Entry);
        // A result bigger than the whole budget is drawn from the local copy, since storing it
        // would push out everything else and then itself.
        if (bytes <= impl_->budget) {
            // key is copied here because the next line moves it into the index.
            impl_->recent.push_front({key, std::move(fresh), bytes});
            impl_->index.emplace(std::move(key), impl_->recent.begin());
            impl_->bytes += bytes;
            impl_->Trim();
            // Trim evicts from the back and the new entry fits the budget alone, so the front
            // entry is still there.
            coverage = &impl_->recent.front().coverage;
        } else {
            coverage = &fresh;
        }
    }

    const Pixel ink = Pixel::FromColor(colour);
    Bitmap image(coverage->width, coverage->height, Pixel{ink.r, ink.g, ink.b, 0});
    Pixel* out = image.data();
    for (std::size_t i = 0; i < coverage->alpha.size(); ++i) {
        // Coverage scales the ink's own alpha with rounding: 128 at ink alpha 128 gives (16384 +
        // 127) / 255 = 64. The flat index works because coverage and image share the same size and
        // unpadded row order.
        out[i].a = static_cast<std::uint8_t>((coverage->alpha[i] * ink.a + 127) / 255);
    }
    return image;
}

void FontLibrary::SetCacheBudget(std::size_t bytes) {
    std::lock_guard lock(impl_->mutex);
    impl_->budget = bytes;
    // Trimming at once makes a lower budget take effect now rather than at the next new text.
    impl_->Trim();
}

std::size_t FontLibrary::cacheBytes() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->bytes;
}

void FontLibrary::ClearCache() {
    std::lock_guard lock(impl_->mutex);
    // Only rendered text goes; the face and the fonts stay, so pointers from Get remain valid.
    impl_->recent.clear();
    impl_->index.clear();
    impl_->bytes = 0;
}

}  // namespace engine
