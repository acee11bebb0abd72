// Font metrics and measuring through SDL_ttf.
#include "engine/assets/Font.h"

#include <string>

#include "engine/assets/FontImpl.h"

namespace engine {

// Answers metric questions from the shared face, which impl_->font() first sets to this font's
// size. Nothing here locks, so callers must hold the library's turn.
Font::Font(std::unique_ptr<Impl> impl, int sizePx) : impl_(std::move(impl)), sizePx_(sizePx) {}
Font::~Font() = default;

int Font::ascent() const {
    return TTF_FontAscent(impl_->font());
}
int Font::descent() const {
    // SDL_ttf gives depth below the baseline as a negative number, so -5 becomes 5.
    return -TTF_FontDescent(impl_->font());
}
int Font::height() const {
    return TTF_FontHeight(impl_->font());
}
int Font::lineHeight() const {
    return TTF_FontLineSkip(impl_->font());
}

TextSize Font::MeasureLine(std::string_view utf8) const {
    if (utf8.empty()) return {0, height()};
    const std::string text(utf8);  // the backend wants a terminated string
    int w = 0, h = 0;
    // A failed measurement counts as empty text.
    if (TTF_SizeUTF8(impl_->font(), text.c_str(), &w, &h) != 0) return {0, height()};
    return {w, h};
}

bool Font::HasGlyph(char32_t codepoint) const {
    return TTF_GlyphIsProvided32(impl_->font(), codepoint) != 0;
}

}  // namespace engine
