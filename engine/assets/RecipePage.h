// engine::RecipePage: one packed texture of an atlas's drawn sprites. Where each sprite goes is
// settled when the atlas loads (its size is in its recipe), but its pixels are drawn only the first
// time something asks for the sprite's texture, so an atlas costs the time and memory of the
// sprites that are shown, not of all it holds. The page's pixels are allocated with its first
// sprite and stored premultiplied, the form the renderer samples.
//
// A sprite's pixels never change once drawn and sprites never share a pixel (the packer leaves a
// gap between them), so drawing one while others of the page are already on screen changes
// nothing anyone has seen.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/SpriteRecipe.h"

namespace engine {

class RecipePage {
public:
    RecipePage(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    // The page's bitmap: empty (0 x 0) until its first sprite is drawn, then width() x height().
    const std::shared_ptr<const Bitmap>& texture() const { return texture_; }

    // A sprite drawn from `recipe` with its top-left corner at (x, y); returns its slot.
    int Add(SpriteRecipe recipe, int x, int y);
    int slotCount() const { return static_cast<int>(slots_.size()); }

    // Draws the slot's sprite unless it is drawn already; safe to call from any thread.
    void Draw(int slot);
    bool IsDrawn(int slot) const;
    // Every slot not drawn yet, side by side on the shared workers.
    void DrawAll();

private:
    struct Slot {
        SpriteRecipe recipe;
        int x = 0, y = 0;
        std::atomic<bool> drawn{false};
    };
    // With the lock held: gives the page its pixels on first use.
    void Allocate();
    void Place(Slot& slot, const Bitmap& drawn);

    int width_, height_;
    std::shared_ptr<Bitmap> bitmap_;
    std::shared_ptr<const Bitmap> texture_;  // the same bitmap, as the sprites see it
    std::vector<std::unique_ptr<Slot>> slots_;
    std::mutex mutex_;
};

}  // namespace engine
