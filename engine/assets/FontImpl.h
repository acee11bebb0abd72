// The font backend behind engine::Font, shared by Font.cpp and FontLibrary.cpp only. Nothing
// outside engine/assets includes this, so the backend's headers stay out of the public ones.
#pragma once

#include <SDL_ttf.h>

#include "engine/assets/Font.h"

namespace engine {

struct Font::Impl {
    TTF_Font* font = nullptr;
    explicit Impl(TTF_Font* f) : font(f) {}
    ~Impl() {
        if (font) TTF_CloseFont(font);
    }
    Impl(const Impl&) = delete;
    Impl& operator=(const Impl&) = delete;
};

}  // namespace engine
