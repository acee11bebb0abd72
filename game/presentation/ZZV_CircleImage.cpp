// The fan: vertex 0 is the centre, vertices 1..n+1 the outline from angle 0 round to a full turn
// (the last on top of the first), triangles (i, 0, i + 1). Texture coordinates map the rectangle
// onto the sprite's own part of its atlas page.
#include "game/presentation/ZZV_CircleImage.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

#include "engine/reflect/TypeBuilder.h"
#include "engine/ui/RectTransform.h"

namespace {

std::uint8_t To8(float channel) {
    // Adding 0.5 before the cast rounds to the nearest step instead of down; the clamp keeps the
    // result within 0..255.
    return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

}  // namespace

void ZZV_CircleImage::Reflect(engine::TypeBuilder<ZZV_CircleImage>& type) {
    type.Base<engine::Image>()
        .Field("segements", &ZZV_CircleImage::segements)
        .Field("showPercent", &ZZV_CircleImage::showPercent)
        .Field("GRAY_COLOR", &ZZV_CircleImage::GRAY_COLOR);
}

void ZZV_CircleImage::SetPercent(float percent) {
    percent = std::clamp(percent, 0.0f, 1.0f);
    // Compared after clamping, so asking for 1.5 when 1 is already shown rebuilds nothing.
    if (percent == showPercent) return;
    showPercent = percent;
    SetVerticesDirty();
}

engine::Color ZZV_CircleImage::GetOriginColor() const {
    const float p = std::clamp(showPercent, 0.0f, 1.0f);
    // Works in whole 8-bit steps: the grey plus the rounded share p of what is missing to white.
    // With grey 60/255 and p 0.2 that is 60 + 39 = 99, returned as 99/255. Alpha is 1 whatever
    // GRAY_COLOR holds.
    auto channel = [p](float gray) {
        const std::uint8_t g = To8(gray);
        const std::uint8_t k = To8((1.0f - gray) * p);
        return static_cast<float>(static_cast<std::uint8_t>(g + k)) / 255.0f;
    };
    return {channel(GRAY_COLOR.r), channel(GRAY_COLOR.g), channel(GRAY_COLOR.b), 1};
}

engine::UIVertex ZZV_CircleImage::GetUIVertex(engine::Color col, engine::Vec3 pos, engine::Vec2 uvPos,
                                              engine::Vec2 uvCenter, engine::Vec2 uvScale) {
    // uvPos is an offset from the disc's centre in local units; uvScale turns it into atlas units
    // and uvCenter moves it to the middle of the sprite's part.
    return {pos, col, {uvPos.x * uvScale.x + uvCenter.x, uvPos.y * uvScale.y + uvCenter.y}};
}

void ZZV_CircleImage::OnPopulateMesh(engine::VertexHelper& vh) {
    vh.Clear();
    // Emptied before the early returns below, so a disc that draws nothing also keeps no old
    // outline that could still take touches.
    _vertexList.clear();
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    const engine::Rect r = rect->rect();
    const float w = r.width, h = r.height;
    const int n = segements;
    // Written as !(w > 0) so that a NaN size is turned away too.
    if (!(w > 0) || !(h > 0) || n <= 0) return;
    const float percent = std::clamp(showPercent, 0.0f, 1.0f);
    // Rounded down to whole segments: 0.456 of 100 segments lights 45.
    const int lit = static_cast<int>(percent * static_cast<float>(n));

    const auto& shown = activeSprite();
    const engine::Vec4 uv = shown ? shown->outerUV() : engine::Vec4{0, 0, 0, 0};
    const engine::Vec2 uvCenter{uv.x + (uv.z - uv.x) * 0.5f, uv.y + (uv.w - uv.y) * 0.5f};
    const engine::Vec2 uvScale{(uv.z - uv.x) / w, (uv.w - uv.y) / h};
    const engine::Vec2 pivot = rect->pivot();
    // Local coordinates have their origin at the pivot: a 100 by 60 rectangle with pivot (0, 0)
    // has its centre at (50, 30).
    const engine::Vec3 c{w * (0.5f - pivot.x), h * (0.5f - pivot.y), 0};

    vh.AddVert(GetUIVertex(GetOriginColor(), c, {0, 0}, uvCenter, uvScale));
    const float radius = w * 0.5f;
    const float step = 2 * std::numbers::pi_v<float> / static_cast<float>(n);
    float angle = 0;
    _vertexList.reserve(static_cast<size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const engine::Vec3 d{radius * std::cos(angle), radius * std::sin(angle), 0};
        // An arc of lit segments has lit + 1 end points: for 45 segments, vertices 0 to 45 take
        // the image colour. The closing vertex is separate from the first because below full
        // percent it is grey while the first is coloured.
        const engine::Color col = i < lit + 1 ? color : GRAY_COLOR;
        const engine::Vec3 position{c.x + d.x, c.y + d.y, 0};
        vh.AddVert(GetUIVertex(col, position, {d.x, d.y}, uvCenter, uvScale));
        _vertexList.push_back(position);
        angle += step;
    }
    for (int i = 1; i <= n; ++i) vh.AddTriangle(i, 0, i + 1);
}

bool ZZV_CircleImage::IsYInRang(engine::Vec2 p, engine::Vec3 vert1, engine::Vec3 vert2) {
    return (p.y > vert1.y && p.y < vert2.y) || (p.y > vert2.y && p.y < vert1.y);
}

float ZZV_CircleImage::GetX(engine::Vec3 vert1, engine::Vec3 vert2, float y) {
    // Only asked for edges that span y, so they are never level.
    return vert1.x + (y - vert1.y) * (vert2.x - vert1.x) / (vert2.y - vert1.y);
}

// Counts the edges crossed by a ray going right from p. From the middle of the disc it meets one
// edge, from the left of the disc two, from the right none. The modulo joins the last point to the
// first, and an empty outline gives 0, which IsValid takes as outside.
int ZZV_CircleImage::GetCrossPointNum(engine::Vec2 p, const std::vector<engine::Vec3>& vertexList) {
    int count = 0;
    const size_t n = vertexList.size();
    for (size_t i = 0; i < n; ++i) {
        const engine::Vec3 a = vertexList[i], b = vertexList[(i + 1) % n];
        if (IsYInRang(p, a, b) && p.x < GetX(a, b, p.y)) ++count;
    }
    return count;
}

bool ZZV_CircleImage::IsValid(engine::Vec2 localPoint) const {
    return GetCrossPointNum(localPoint, _vertexList) % 2 == 1;
}

bool ZZV_CircleImage::IsRaycastLocationValid(engine::Vec2 screenPoint, engine::Camera* eventCamera) {
    mesh();  // the outline of the current rectangle
    // Measured from the pivot like the points in _vertexList, so the two can be compared directly.
    engine::Vec2 local;
    if (!engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), screenPoint,
                                                                          eventCamera, &local))
        return false;
    return IsValid(local);
}
