// engine::Font: one typeface at one pixel size: metrics, measuring and glyph coverage. Fonts are
// made and owned by a FontLibrary, whose one open face every size shares (set to the font's size
// for each call), and which also renders and caches text; the font backend stays inside the
// source files.
#pragma once

#include <memory>
#include <string_view>

namespace engine {

struct TextSize {
    int width = 0;
    int height = 0;
    friend constexpr bool operator==(TextSize, TextSize) = default;
};

class Font {
public:
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    int sizePx() const { return sizePx_; }
    int ascent() const;      // pixels above the baseline
    int descent() const;     // pixels below the baseline (a positive number)
    int height() const;      // of one line's box
    int lineHeight() const;  // baseline to baseline

    // The box of one line of UTF-8 text (no line breaks; a break draws as an unknown glyph).
    TextSize MeasureLine(std::string_view utf8) const;
    bool HasGlyph(char32_t codepoint) const;

private:
    friend class FontLibrary;
    struct Impl;
    Font(std::unique_ptr<Impl> impl, int sizePx);
    std::unique_ptr<Impl> impl_;
    int sizePx_;
};

}  // namespace engine
