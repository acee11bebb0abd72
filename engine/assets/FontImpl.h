// The font backend behind engine::Font, shared by Font.cpp and FontLibrary.cpp only. Nothing
// outside engine/assets includes this, so the backend's headers stay out of the public ones.
#pragma once

#include <SDL_ttf.h>

#include <memory>
#include <utility>

#include "engine/assets/Font.h"

namespace engine {

// The typeface, opened once and shared by every size: each size is set on it before use. A face
// opened once a size keeps its tables in memory once a size (about 200 KiB each for the game's
// font, and the game draws text at a few dozen sizes). Callers take turns (the library's lock).
struct SharedFace {
    TTF_Font* font = nullptr;
    int sizePx = 0;  // the size set on it now
    SharedFace(TTF_Font* f, int size) : font(f), sizePx(size) {}
    ~SharedFace() {
        if (font) TTF_CloseFont(font);
    }
    SharedFace(const SharedFace&) = delete;
    SharedFace& operator=(const SharedFace&) = delete;
    TTF_Font* At(int size) {
        if (size != sizePx && TTF_SetFontSize(font, size) == 0) sizePx = size;
        return font;
    }
};

struct Font::Impl {
    std::shared_ptr<SharedFace> face;
    int sizePx = 0;
    Impl(std::shared_ptr<SharedFace> f, int size) : face(std::move(f)), sizePx(size) {}
    TTF_Font* font() const { return face->At(sizePx); }
};

}  // namespace engine
