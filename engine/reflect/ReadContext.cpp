// Content-error reporting for readers.
#include "engine/reflect/ReadContext.h"

#include "engine/core/Debug.h"
#include "engine/reflect/JsonValue.h"

namespace engine {

// Composes content errors with their place and counts them, while Scope objects keep that place
// current: each extends the JSON pointer on construction and restores it on destruction, so they
// must end in reverse order.
void ReadContext::Error(std::string_view message) {
    ++errors;
    std::string text = Str(file, ": ", pointer.empty() ? std::string("/") : pointer, ": ", where,
                           where.empty() ? "" : ": ", message);
    if (messages) {
        messages->push_back(std::move(text));
    } else {
        Debug::LogError(text);
    }
}

ReadContext::Scope::Scope(ReadContext& c, std::string_view key) : context(c), length(c.pointer.size()) {
    c.pointer = JsonPointerChild(c.pointer, key);
}

ReadContext::Scope::Scope(ReadContext& c, size_t index) : context(c), length(c.pointer.size()) {
    c.pointer = JsonPointerChild(c.pointer, index);
}

ReadContext::Scope::~Scope() {
    // Cuts back to the parent: "/items/2" with a saved length of 6 becomes "/items" again.
    context.pointer.resize(length);
}

}  // namespace engine
