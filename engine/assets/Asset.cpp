// Asset origin bookkeeping.
#include "engine/assets/Asset.h"

namespace engine {

void Asset::SetOrigin(std::string kind, std::string path) {
    kind_ = std::move(kind);
    path_ = std::move(path);
    size_t slash = path_.find_last_of('/');
    name_ = slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

}  // namespace engine
