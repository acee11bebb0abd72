// Opening a library by its soname and looking up its functions, with the first failure kept.
#include "engine/platform/SharedLibrary.h"

#include <dlfcn.h>

namespace engine {

SharedLibrary::SharedLibrary(const char* soname, const char* label) : label_(label) {
    handle_ = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = dlerror();
        error_ = label_ + " did not load (" + (why ? why : "unknown reason") + ")";
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    void* found = dlsym(handle_, name);
    if (!found && error_.empty()) error_ = label_ + " has no " + name;
    return found;
}

}  // namespace engine
