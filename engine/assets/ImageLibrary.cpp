// Loading SDL_image by its soname and looking up the functions the bitmap code calls.
#include "engine/assets/ImageLibrary.h"

#include <dlfcn.h>

namespace engine {
namespace {

struct Loaded {
    ImageLibrary library;
    std::string error;  // empty when it loaded
};

template <typename Function>
void Find(void* handle, const char* name, Function* out, std::string* error) {
    *out = reinterpret_cast<Function>(dlsym(handle, name));
    if (!*out && error->empty()) *error = std::string("SDL_image has no ") + name;
}

Loaded LoadNow() {
    Loaded out;
    // Kept for the rest of the run, as a linked library would be.
    void* handle = dlopen("libSDL2_image-2.0.so.0", RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* why = dlerror();
        out.error = std::string("SDL_image did not load (") + (why ? why : "unknown reason") + ")";
        return out;
    }
    Find(handle, "IMG_Load_RW", &out.library.Load_RW, &out.error);
    Find(handle, "IMG_SavePNG", &out.library.SavePNG, &out.error);
    Find(handle, "IMG_SaveJPG", &out.library.SaveJPG, &out.error);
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
