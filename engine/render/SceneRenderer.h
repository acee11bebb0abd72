// engine::SceneRenderer: draws the current scene through a Renderer. First the world: sprite
// renderers of active objects under the main camera, by sorting layer, sorting order, then
// farther (greater z) first; then the canvases in their draw order, each graphic in hierarchy
// order with its colour, its material's colour and effects, and the alpha of its canvas groups.
// Texts are laid out with the game's font and drawn from a bounded cache of rendered strings.
#pragma once

#include <list>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Renderer.h"

namespace engine {

class Camera;
class Graphic;
class SpriteRenderer;
class Text;

class SceneRenderer {
public:
    SceneRenderer();
    ~SceneRenderer();

    // Draws one frame of the current engine's scene at the screen's size.
    void Render(Renderer& renderer);

    // Bytes of rendered text kept (least recently drawn strings go first past the budget).
    void SetTextBudget(size_t bytes) { textBudget_ = bytes; }

private:
    void DrawWorld(Renderer& renderer, Camera* camera);
    void DrawCanvases(Renderer& renderer);
    void DrawGraphic(Renderer& renderer, Graphic& graphic, const Camera* camera);
    void DrawText(Renderer& renderer, Text& text, const Camera* camera, float alpha);
    std::shared_ptr<const Bitmap> RenderedText(const std::string& text, int sizePx, Color color, int align);

    struct TextEntry {
        std::shared_ptr<const Bitmap> bitmap;
        std::list<std::string>::iterator age;
    };
    std::unordered_map<std::string, TextEntry> texts_;
    std::list<std::string> textAges_;  // most recent first
    size_t textBytes_ = 0;
    size_t textBudget_ = 16u << 20;
    DrawBatch batch_;
    struct WorldItem {
        SpriteRenderer* sprite = nullptr;
        float z = 0;
        std::vector<int> place;  // scene order, for ties
    };
    std::vector<WorldItem> worldItems_;
    std::vector<Graphic*> graphics_;
};

}  // namespace engine
