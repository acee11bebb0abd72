// ItemPosData: one position of the picture carousel's ring: its horizontal offset, its scale and
// its drawing order (higher is drawn later, on top). RD_ItemData: a position id, for sorting.
#pragma once

namespace engine {
template <typename T>
class TypeBuilder;
}

struct ItemPosData {
    float X = 0;
    float ScaleTimes = 1;
    int Order = 0;

    static void Reflect(engine::TypeBuilder<ItemPosData>& type);
};

struct RD_ItemData {
    int PosId = 0;

    static void Reflect(engine::TypeBuilder<RD_ItemData>& type);
};
