// engine::FontLibrary: one font family found through fontconfig, its face opened once and set to
// each pixel size on demand, with text rendering into Images and a bounded cache of rendered text. Sprite
// captions and the renderer's text both come from here. Text is UTF-8; Chinese, Japanese, Korean and Latin
// mix freely in one string because the default family covers all of them.
// A library may be used from several threads: its calls take turns.
#pragma once

#include <cstddef>
#include <future>
#include <memory>
#include <string>
#include <string_view>

#include "engine/assets/Bitmap.h"
#include "engine/assets/Font.h"
#include "engine/core/Math.h"

namespace engine {

enum class TextAlign { Left, Center, Right };

class FontLibrary {
public:
    static constexpr std::string_view kDefaultFamily = "WenQuanYi Micro Hei";
    static constexpr std::string_view kDefaultFamilyPackage = "fonts-wqy-microhei";

    // Null (with the reason in `error`) when fontconfig knows no such family or the file will not
    // open. The message names the Debian package that provides the game's font.
    static std::unique_ptr<FontLibrary> Open(std::string_view family, std::string* error);
    // The default family, opened on first use and shared by the whole program. Null when the font
    // is not installed; the reason is logged once.
    static FontLibrary* Default();
    // Starts opening the default family on another thread (asking fontconfig takes a good part
    // of start-up), so that the first Default() call finds it open or waits only for the rest.
    // Keep the future until the program ends: it waits for the opening to finish.
    static std::future<void> OpenDefaultInBackground();
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    const std::string& family() const { return family_; }
    const std::string& path() const { return path_; }  // the font file fontconfig chose

    // The family at `sizePx` pixels per em, made once and kept. Null for sizes outside 1..1024.
    // Every size shares the library's one open face: use a font under the library's turns.
    Font* Get(int sizePx);

    // Lines are split at '\n'; the box is as wide as the widest line and as tall as one line plus
    // one line spacing for each further line.
    // Empty text is zero wide and one line high.
    TextSize MeasureText(std::string_view utf8, int sizePx);
    // Anti-aliased text in `colour` on transparent, exactly MeasureText's size (so zero-wide
    // text gives an empty image), lines aligned within the box. Colour stays `colour` everywhere, only
    // alpha carries the glyph shapes, so the image filters and scales without dark fringes.
    Bitmap RenderText(std::string_view utf8, int sizePx, Color colour, TextAlign align = TextAlign::Left);

    // Rendered text is cached as coverage by (text, size, alignment); colour is applied on the way
    // out, so recolouring a label costs no new rasterising. Least recently used entries go first.
    void SetCacheBudget(std::size_t bytes);
    std::size_t cacheBytes() const;
    void ClearCache();

private:
    struct Impl;
    FontLibrary(std::string family, std::string path, int faceIndex);
    std::unique_ptr<Impl> impl_;
    std::string family_;
    std::string path_;
};

}  // namespace engine
