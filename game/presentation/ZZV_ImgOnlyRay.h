// ZZV_ImgOnlyRay: an invisible rectangle that still takes touches (a tap area larger than its
// picture, a blocker over part of a panel): its mesh is always empty.
#pragma once

#include "engine/ui/Image.h"

class ZZV_ImgOnlyRay : public engine::Image {
public:
    static void Reflect(engine::TypeBuilder<ZZV_ImgOnlyRay>& type);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override { vh.Clear(); }
};
