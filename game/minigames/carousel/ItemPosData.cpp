// Registration of the carousel's position records.
#include "game/minigames/carousel/ItemPosData.h"

#include "engine/reflect/TypeBuilder.h"

// Exposes the fields of both records by name to the reflection system; each string must stay
// paired with the member beside it.
void ItemPosData::Reflect(engine::TypeBuilder<ItemPosData>& t) {
    t.Field("X", &ItemPosData::X)
        .Field("ScaleTimes", &ItemPosData::ScaleTimes)
        .Field("Order", &ItemPosData::Order);
}

void RD_ItemData::Reflect(engine::TypeBuilder<RD_ItemData>& t) {
    t.Field("PosId", &RD_ItemData::PosId);
}
