// Loading SDL_image by its soname and looking up the functions the bitmap code calls.
#include "engine/assets/ImageLibrary.h"

#include "engine/platform/SharedLibrary.h"

namespace engine {
namespace {

struct Loaded {
    ImageLibrary library;
    std::string error;  // empty when it loaded
};

Loaded LoadNow() {
    Loaded out;
    // Kept for the rest of the run, as a linked library would be.
    SharedLibrary library("libSDL2_image-2.0.so.0", "SDL_image");
    library.Find("IMG_Load_RW", &out.library.Load_RW);
    library.Find("IMG_SavePNG", &out.library.SavePNG);
    library.Find("IMG_SaveJPG", &out.library.SaveJPG);
    out.error = library.error();
    return out;
}

}  // namespace

const ImageLibrary* ImageLibrary::Load(std::string* error) {
    static const Loaded loaded = LoadNow();
    if (loaded.error.empty()) return &loaded.library;
    if (error) *error = loaded.error;
    return nullptr;
}

}  // namespace engine
