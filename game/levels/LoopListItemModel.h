// LoopListItemModel: one entry of a LoopList, an icon and its text. The empty model (no icon, no
// text) stands for an id outside the list.
#pragma once

#include <memory>
#include <string>

namespace engine {
class Sprite;
}  // namespace engine

struct LoopListItemModel {
    std::shared_ptr<engine::Sprite> Icon;
    std::string Describe;

    bool empty() const { return !Icon && Describe.empty(); }
};
