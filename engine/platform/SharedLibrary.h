// engine::SharedLibrary: a library opened by its soname when it is first needed (rather than
// linked, so start-up does not pay for it) and its functions looked up by name. The first thing
// that goes wrong (the library missing, then a function it lacks) is kept as the error.
#pragma once

#include <string>

namespace engine {

class SharedLibrary {
public:
    // Opens `soname` for the rest of the run; `label` names it in the error ("SDL_mixer").
    SharedLibrary(const char* soname, const char* label);

    // Sets `out` to the function `name`, or to null (and the error, if there is none yet).
    template <typename Function>
    void Find(const char* name, Function* out) {
        *out = reinterpret_cast<Function>(Symbol(name));
    }

    // Empty when the library opened and had every function asked for.
    const std::string& error() const { return error_; }

private:
    void* Symbol(const char* name);

    void* handle_ = nullptr;  // never closed: the library's threads and exit handlers live in it
    std::string label_;
    std::string error_;
};

}  // namespace engine
