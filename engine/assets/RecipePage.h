// engine::RecipePage: one atlas page of drawn sprites. Where each sprite goes is settled when the
// atlas loads (its size is in its recipe), and the sprites are sampled in the page's coordinates,
// but each holds pixels of its own: its rectangle and a clear border (the packer's gap), placed on
// the page (Bitmap::PlaceIn), premultiplied, the form the renderer samples. A sprite is drawn the
// first time something asks for its pixels, so an atlas costs the time and memory of the sprites
// that are shown, not of all it holds. Each sprite has a lock of its own: sprites of one page (or
// of many) are drawn side by side, and only a second caller for the same sprite waits.
//
// Sprites that are no longer shown give their pixels up: once a frame is drawn, ReleaseUnshown()
// lets go of those not asked for in that frame or the one before (the most recently shown kept
// while they fit a small allowance). A sprite asked for again is drawn again, read back from the
// sprite cache where that is on, into the same place, so what is drawn never changes. A page whose
// sprites have all gone holds no pixels at all.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/assets/SpriteRecipe.h"

namespace engine {

class RecipePage {
public:
    RecipePage(int width, int height);
    ~RecipePage();
    RecipePage(const RecipePage&) = delete;
    RecipePage& operator=(const RecipePage&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }

    // A sprite drawn from `recipe` with its top-left corner at (x, y); returns its slot.
    int Add(SpriteRecipe recipe, int x, int y);
    int slotCount() const { return static_cast<int>(slots_.size()); }

    // The slot's pixels, drawn first when it has none; counts as the slot being shown this frame.
    // Null for a slot the page does not have. Safe to call from any thread.
    std::shared_ptr<const Bitmap> Pixels(int slot);
    // Whether the slot holds its pixels now.
    bool IsDrawn(int slot) const;
    // Every slot without its pixels, side by side on the shared workers.
    void DrawAll();

    struct SlotRef {
        RecipePage* page;
        int slot;
    };
    // Those of the slots, of any pages, that hold no pixels now, drawn side by side on the shared
    // workers (a frame's new sprites); each counts as shown. Pixels() afterwards finds them drawn.
    static void DrawTogether(const std::vector<SlotRef>& slots);
    // The bytes of pixels the page's sprites hold now.
    std::size_t residentBytes() const;

    // Once a frame, after it is drawn: the sprites of every page not asked for in this frame or the
    // one before give up their pixels, but for the most recently shown of them that fit in
    // keptBytes() together.
    static void ReleaseUnshown();
    // The allowance for sprites off the screen (a sprite that comes back soon costs nothing).
    static std::size_t keptBytes();
    static void SetKeptBytes(std::size_t bytes);
    // The bytes of pixels the sprites of every page hold now.
    static std::size_t AllResidentBytes();

private:
    struct Slot {
        SpriteRecipe recipe;  // kept: a sprite given up is drawn again from it
        int x = 0, y = 0;
        mutable std::mutex mutex;              // guards pixels
        std::shared_ptr<const Bitmap> pixels;  // null while not drawn
        std::atomic<bool> drawn{false};
        std::atomic<std::uint64_t> shownAt{0};  // the frame it was last asked for in
    };
    // The slot's pixels drawn (or read back from the sprite cache) in its place.
    std::shared_ptr<const Bitmap> Placed(const Slot& slot) const;
    // With the slot's lock held.
    static void Release(Slot& slot);
    // Draws each slot that has no pixels yet, on the shared workers.
    static void Draw(const std::vector<std::pair<const RecipePage*, Slot*>>& pending);

    int width_, height_;
    std::vector<std::unique_ptr<Slot>> slots_;  // fixed once the atlas has loaded
};

}  // namespace engine
