// engine::ImageLibrary: SDL_image, loaded when the first image file is read or written rather than
// when the program starts. It brings the TIFF, WebP and JPEG codecs and their compressors along
// (a dozen libraries), and the home screen reads no image file: a start should not pay for loading
// and relocating them before its first frame. Internal to engine/assets (it includes SDL_image's
// header for its types).
#pragma once

#include <SDL_image.h>

#include <string>

namespace engine {

struct ImageLibrary {
    SDL_Surface* (*Load_RW)(SDL_RWops* source, int freeSource) = nullptr;
    int (*SavePNG)(SDL_Surface* surface, const char* file) = nullptr;
    int (*SaveJPG)(SDL_Surface* surface, const char* file, int quality) = nullptr;

    // The library, loaded on the first call (from any thread); null, with the reason in `error`,
    // when it is not installed or lacks a function.
    static const ImageLibrary* Load(std::string* error);
};

}  // namespace engine
