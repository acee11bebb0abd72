// ZZV_CircleImage: an image drawn as a disc, a fan of `segements` triangles round the centre of
// its rectangle (radius half the width, so a wide rectangle still gives a circle). It doubles as
// a progress ring: the outline from angle 0 counter-clockwise up to showPercent of the turn takes
// the image colour, the rest GRAY_COLOR, and the centre blends from grey at 0 to white at 1. It
// takes touches inside the circle only (an odd number of outline crossings to the right of the
// point). A rectangle of no width, or no segments, draws nothing and takes no touch.
#pragma once

#include <vector>

#include "engine/ui/Image.h"

class ZZV_CircleImage : public engine::Image {
public:
    int segements = 100;
    float showPercent = 1;
    engine::Color GRAY_COLOR{60.0f / 255, 60.0f / 255, 60.0f / 255, 1};

    // Sets showPercent (clamped to 0..1) and rebuilds the mesh only when it changed.
    void SetPercent(float percent);
    // The outline of the last built mesh, in local coordinates.
    const std::vector<engine::Vec3>& vertexList() const { return _vertexList; }

    // The centre's colour: a share showPercent of the way from GRAY_COLOR to white.
    engine::Color GetOriginColor() const;
    bool IsValid(engine::Vec2 localPoint) const;
    static int GetCrossPointNum(engine::Vec2 localPoint, const std::vector<engine::Vec3>& vertexList);
    static bool IsYInRang(engine::Vec2 localPoint, engine::Vec3 vert1, engine::Vec3 vert2);
    static float GetX(engine::Vec3 vert1, engine::Vec3 vert2, float y);

    bool IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Camera* eventCamera) override;

    static void Reflect(engine::TypeBuilder<ZZV_CircleImage>& type);

protected:
    void OnPopulateMesh(engine::VertexHelper& vh) override;

private:
    static engine::UIVertex GetUIVertex(engine::Color col, engine::Vec3 pos, engine::Vec2 uvPos,
                                        engine::Vec2 uvCenter, engine::Vec2 uvScale);

    std::vector<engine::Vec3> _vertexList;
};
