// Asset origin bookkeeping.
#include "engine/assets/Asset.h"

namespace engine {

void Asset::SetOrigin(std::string kind, std::string path) {
    kind_ = std::move(kind);
    path_ = std::move(path);
    // A sprite's path names its atlas and itself ("Atlas/Items#key"); its name is the part after '#'.
    size_t cut = path_.find('#');
    if (cut == std::string::npos) cut = path_.find_last_of('/');
    name_ = cut == std::string::npos ? path_ : path_.substr(cut + 1);
}

}  // namespace engine
