// Scene → draw batches.
#include "engine/render/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/RecipePage.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Core.h"
#include "engine/core/EnabledSet.h"
#include "engine/platform/Camera.h"
#include "engine/platform/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

DrawEffect EffectOf(const Material* material) {
    return material && material->HasEffect("grey") ? DrawEffect::Grey : DrawEffect::None;
}

size_t BytesOf(const Bitmap& image) {
    return static_cast<size_t>(image.width()) * static_cast<size_t>(image.height()) * sizeof(Pixel);
}

// Whether the vertices lie wholly beyond one edge of the screen, where they cover no pixel centre:
// drawing them would change nothing.
bool OffScreen(const std::vector<RenderVertex>& vertices) {
    const float width = static_cast<float>(Screen::width()), height = static_cast<float>(Screen::height());
    bool left = true, right = true, below = true, above = true;
    for (const RenderVertex& v : vertices) {
        if (!std::isfinite(v.position.x) || !std::isfinite(v.position.y)) return false;
        left = left && v.position.x <= 0;
        right = right && v.position.x >= width;
        below = below && v.position.y <= 0;
        above = above && v.position.y >= height;
    }
    return !vertices.empty() && (left || right || below || above);
}

Vec2 ToScreen(const Camera* camera, Vec3 world) {
    if (!camera) return {world.x, world.y};
    Vec3 screen = camera->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

}  // namespace

SceneRenderer::SceneRenderer() = default;
SceneRenderer::~SceneRenderer() = default;

void SceneRenderer::Render(Renderer& renderer) {
    Camera* camera = Camera::main();
    Color clear = camera ? camera->backgroundColor() : Color{0, 0, 0, 1};
    ++frame_;
    renderer.BeginFrame(Screen::width(), Screen::height(), clear);
    if (camera) DrawWorld(camera);
    DrawCanvases();
    DrawQueued(renderer);
    renderer.EndFrame();
    ForgetUndrawnTexts();
    // Sprites off the screen give their pixels up (the renderer still holds what it compares
    // the next frame with).
    RecipePage::ReleaseUnshown();
}

void SceneRenderer::DrawWorld(Camera* camera) {
    // Kept from frame to frame with their paths, so a frame makes no lists.
    std::vector<WorldItem>& items = worldItems_;
    size_t count = 0;
    for (SpriteRenderer* sprite : EnabledSet<SpriteRenderer>::Current().items()) {
        if (!sprite->sprite()) continue;
        if (count == items.size()) items.emplace_back();
        WorldItem& item = items[count++];
        item.sprite = sprite;
        item.z = sprite->transform()->position().z;
        item.place.clear();
        for (const GameObject* o = sprite->gameObject(); o; o = o->parent())
            item.place.push_back(o->siblingIndex());
        std::reverse(item.place.begin(), item.place.end());
    }
    // The unused tail keeps its lists for later frames; only the first `count` are sorted and drawn.
    const auto end = items.begin() + static_cast<ptrdiff_t>(count);
    std::sort(items.begin(), end, [](const WorldItem& a, const WorldItem& b) {
        if (a.sprite->sortingLayer() != b.sprite->sortingLayer())
            return a.sprite->sortingLayer() < b.sprite->sortingLayer();
        if (a.sprite->sortingOrder() != b.sprite->sortingOrder())
            return a.sprite->sortingOrder() < b.sprite->sortingOrder();
        if (a.z != b.z) return a.z > b.z;  // farther first
        return a.place < b.place;
    });
    for (auto it = items.begin(); it != end; ++it) {
        const WorldItem& item = *it;
        const Sprite& sprite = *item.sprite->sprite();
        auto corners = item.sprite->worldCorners();  // bottom-left, bottom-right, top-right, top-left
        Vec4 uv = sprite.outerUV();
        Color color = item.sprite->color();
        if (const Material* material = item.sprite->material().get()) color = color * material->color();
        batch_.vertices = {{ToScreen(camera, corners[0]), color, {uv.x, uv.y}},
                           {ToScreen(camera, corners[1]), color, {uv.z, uv.y}},
                           {ToScreen(camera, corners[2]), color, {uv.z, uv.w}},
                           {ToScreen(camera, corners[3]), color, {uv.x, uv.w}}};
        // A room's other screens: not asked for, so their pictures need not be drawn or kept.
        if (OffScreen(batch_.vertices)) continue;
        batch_.texture = nullptr;
        batch_.effect = EffectOf(item.sprite->material().get());
        batch_.indices = {0, 1, 2, 2, 3, 0};
        Queue(item.sprite->sprite());
    }
}

void SceneRenderer::DrawCanvases() {
    for (Canvas* canvas : Canvas::DrawOrder()) {
        canvas->UpdateRootLayout();
        const Camera* camera = canvas->eventCamera();
        canvas->GraphicsInDrawOrder(graphics_);
        for (Graphic* graphic : graphics_) DrawGraphic(*graphic, camera);
    }
}

void SceneRenderer::DrawGraphic(Graphic& graphic, const Camera* camera) {
    float alpha = CanvasGroup::EffectiveAlpha(graphic.gameObject());
    if (alpha <= 0) return;
    if (auto* text = dynamic_cast<Text*>(&graphic)) {
        DrawText(*text, camera, alpha);
        return;
    }
    const VertexHelper& mesh = graphic.mesh();
    if (mesh.indices().empty()) return;
    Color tint = graphic.material ? graphic.material->color() : Color{1, 1, 1, 1};
    tint.a *= alpha;
    Affine toWorld = graphic.transform()->localToWorld();
    batch_.vertices.clear();
    for (const UIVertex& v : mesh.vertices()) {
        batch_.vertices.push_back({ToScreen(camera, toWorld.Point(v.position)), v.color * tint, v.uv0});
    }
    if (OffScreen(batch_.vertices)) return;
    std::shared_ptr<const Sprite> sprite = graphic.mainSprite();
    batch_.texture = sprite ? nullptr : graphic.mainTexture();
    batch_.effect = EffectOf(graphic.material.get());
    batch_.indices = mesh.indices();
    Queue(std::move(sprite));
}

void SceneRenderer::Queue(std::shared_ptr<const Sprite> sprite) {
    if (queuedCount_ == queued_.size()) queued_.emplace_back();
    Queued& queued = queued_[queuedCount_++];
    queued.batch = batch_;  // into the lists it already has: a frame makes none
    queued.sprite = std::move(sprite);
    batch_.texture = nullptr;
}

void SceneRenderer::DrawQueued(Renderer& renderer) {
    frameSprites_.clear();
    for (size_t i = 0; i < queuedCount_; ++i) {
        if (queued_[i].sprite) frameSprites_.push_back(queued_[i].sprite.get());
    }
    Sprite::DrawTogether(frameSprites_);
    for (size_t i = 0; i < queuedCount_; ++i) {
        Queued& queued = queued_[i];
        if (queued.sprite) queued.batch.texture = queued.sprite->texture();
        renderer.Draw(queued.batch);
        // Held no longer than the frame: a sprite off the screen may give its pixels up.
        queued.batch.texture = nullptr;
        queued.sprite = nullptr;
    }
    queuedCount_ = 0;
}

std::shared_ptr<const Bitmap> SceneRenderer::RenderedText(const std::string& text, int sizePx, Color color,
                                                          int align) {
    Pixel c = Pixel::FromColor(color);
    std::string key =
        Str(sizePx, "|", align, "|", int(c.r), ",", int(c.g), ",", int(c.b), ",", int(c.a), "|", text);
    if (auto it = texts_.find(key); it != texts_.end()) {
        textAges_.splice(textAges_.begin(), textAges_, it->second.age);
        it->second.drawnIn = frame_;
        return it->second.bitmap;
    }
    FontLibrary* fonts = FontLibrary::Default();
    if (!fonts) return nullptr;
    auto bitmap =
        std::make_shared<Bitmap>(fonts->RenderText(text, sizePx, color, static_cast<TextAlign>(align)));
    // Stored the way the renderer samples it, so it keeps no copy of its own.
    bitmap->Premultiply();
    textAges_.push_front(key);
    texts_[key] = {bitmap, textAges_.begin(), frame_};
    textBytes_ += BytesOf(*bitmap);
    return bitmap;
}

void SceneRenderer::ForgetUndrawnTexts() {
    // Most recently drawn first: the strings of the last two frames, then the others.
    size_t undrawn = 0;
    for (const std::string& key : textAges_) {
        const TextEntry& entry = texts_[key];
        if (entry.drawnIn + 1 < frame_) undrawn += BytesOf(*entry.bitmap);
    }
    while (undrawn > textBudget_ && !textAges_.empty()) {
        auto oldest = texts_.find(textAges_.back());
        if (oldest->second.drawnIn + 1 >= frame_) break;  // drawn lately, as is all before it
        const size_t bytes = BytesOf(*oldest->second.bitmap);
        undrawn -= bytes;
        textBytes_ -= bytes;
        texts_.erase(oldest);
        textAges_.pop_back();
    }
}

void SceneRenderer::DrawText(Text& text, const Camera* camera, float alpha) {
    RectTransform* rect = text.rectTransform();
    if (!rect || text.text.empty() || text.fontSize <= 0) return;
    // Render at the size the text has on screen, so it is sharp at any canvas scale.
    Affine toWorld = rect->localToWorld();
    Vec2 unitY = ToScreen(camera, toWorld.Point({0, 1, 0})) - ToScreen(camera, toWorld.Point({0, 0, 0}));
    float pixelsPerUnit = std::max(unitY.Length(), 1e-4f);
    int sizePx = std::clamp(static_cast<int>(std::lround(text.fontSize * pixelsPerUnit)), 1, 1024);
    int column = static_cast<int>(text.alignment) % 3;  // 0 left, 1 centre, 2 right
    int row = static_cast<int>(text.alignment) / 3;     // 0 upper, 1 middle, 2 lower
    Color color = text.color;
    if (text.material) color = color * text.material->color();
    auto bitmap = RenderedText(text.text, sizePx, {color.r, color.g, color.b, 1}, column);
    if (!bitmap || bitmap->width() == 0) return;

    // The text's box in the rectangle's local units, placed by the alignment.
    Rect r = rect->rect();
    float w = static_cast<float>(bitmap->width()) / pixelsPerUnit;
    float h = static_cast<float>(bitmap->height()) / pixelsPerUnit;
    float x = column == 0 ? r.x : column == 1 ? r.x + (r.width - w) * 0.5f : r.xMax() - w;
    float y = row == 0 ? r.yMax() - h : row == 1 ? r.y + (r.height - h) * 0.5f : r.y;
    Color tint{1, 1, 1, color.a * alpha};
    batch_.texture = bitmap;
    batch_.effect = EffectOf(text.material.get());
    batch_.vertices = {{ToScreen(camera, toWorld.Point({x, y, 0})), tint, {0, 0}},
                       {ToScreen(camera, toWorld.Point({x + w, y, 0})), tint, {1, 0}},
                       {ToScreen(camera, toWorld.Point({x + w, y + h, 0})), tint, {1, 1}},
                       {ToScreen(camera, toWorld.Point({x, y + h, 0})), tint, {0, 1}}};
    batch_.indices = {0, 1, 2, 2, 3, 0};
    Queue(nullptr);
}

}  // namespace engine
