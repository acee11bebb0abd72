// engine::SceneRenderer: draws the current scene through a Renderer. First the world: sprite
// renderers of active objects under the main camera, by sorting layer, sorting order, then
// farther (greater z) first; then the canvases in their draw order, each graphic in hierarchy
// order with its colour, its material's colour and effects, and the alpha of its canvas groups.
// Texts are laid out with the game's font and drawn from a cache of rendered strings: those the
// last two frames drew, and the most recently drawn others within a small budget. A frame's batches
// are gathered first and drawn at its end, so the atlas sprites it shows that hold no pixels yet
// are drawn together on the shared workers (Sprite::DrawTogether) before any is sampled. After each
// frame atlas sprites off the screen give their pixels up too (RecipePage::ReleaseUnshown).
#pragma once

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Graphic;
class Sprite;
class SpriteRenderer;
class Text;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Draws one frame of the current engine's scene at the screen's size.
    void Render(Renderer& renderer);

    // Bytes of rendered text kept beyond the strings the last two frames drew (the least recently
    // drawn go first past it).
    void SetTextBudget(size_t bytes) { textBudget_ = bytes; }
    // Bytes of rendered text held now.
    size_t textBytes() const { return textBytes_; }

private:
    void DrawWorld(Camera* camera);
    void DrawCanvases();
    void DrawGraphic(Graphic& graphic, const Camera* camera);
    void DrawText(Text& text, const Camera* camera, float alpha);
    std::shared_ptr<const Bitmap> RenderedText(const std::string& text, int sizePx, Color color, int align);
    // After a frame: the strings past the budget that neither it nor the one before drew go.
    void ForgetUndrawnTexts();
    // batch_, kept for the end of the frame; a sprite's batch takes the sprite's texture then.
    void Queue(std::shared_ptr<const Sprite> sprite);
    // Draws the frame's new sprites together, then every batch in the order queued.
    void DrawQueued(Renderer& renderer);

    struct TextEntry {
        std::shared_ptr<const Bitmap> bitmap;
        std::list<std::string>::iterator age;
        std::uint64_t drawnIn = 0;  // the frame
    };
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> textAges_;  // most recent first
    size_t textBytes_ = 0;
    size_t textBudget_ = 1u << 20;
    std::uint64_t frame_ = 0;
    DrawBatch batch_;
    struct WorldItem {
        SpriteRenderer* sprite = nullptr;
        float z = 0;
        std::vector<int> place;  // scene order, for ties
    };
    std::vector<WorldItem> worldItems_;
    std::vector<Graphic*> graphics_;
    struct Queued {
        DrawBatch batch;
        std::shared_ptr<const Sprite> sprite;  // null: the batch has its texture
    };
    std::vector<Queued> queued_;  // the first queuedCount_ are this frame's; kept for their lists
    size_t queuedCount_ = 0;
    std::vector<const Sprite*> frameSprites_;
};

}  // namespace engine
