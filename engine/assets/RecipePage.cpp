// Drawing an atlas page's sprites on demand.
#include "engine/assets/RecipePage.h"

#include <algorithm>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/SpriteCache.h"
#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

bool HasCaption(const SpriteRecipe& recipe) {
    return !recipe.caption.text.empty() ||
           std::any_of(recipe.layers.begin(), recipe.layers.end(),
                       [](const SpriteLayer& l) { return !l.caption.text.empty(); });
}

}  // namespace

RecipePage::RecipePage(int width, int height)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), bitmap_(std::make_shared<Bitmap>()) {
    texture_ = bitmap_;
}

int RecipePage::Add(SpriteRecipe recipe, int x, int y) {
    auto slot = std::make_unique<Slot>();
    slot->recipe = std::move(recipe);
    slot->x = x;
    slot->y = y;
    slots_.push_back(std::move(slot));
    return slotCount() - 1;
}

bool RecipePage::IsDrawn(int slot) const {
    return slot >= 0 && slot < slotCount() &&
           slots_[static_cast<size_t>(slot)]->drawn.load(std::memory_order_acquire);
}

void RecipePage::Allocate() {
    if (bitmap_->empty()) {
        *bitmap_ = Bitmap(width_, height_);
        bitmap_->MarkPremultiplied();  // all clear so far
    }
}

void RecipePage::Place(Slot& slot, const Bitmap& drawn) {
    const int w = std::min(drawn.width(), width_ - slot.x);
    for (int row = 0; row < drawn.height() && slot.y + row < height_; ++row) {
        const Pixel* from = drawn.data() + static_cast<size_t>(row) * static_cast<size_t>(drawn.width());
        Pixel* to = bitmap_->data() + static_cast<size_t>(slot.y + row) * static_cast<size_t>(width_) +
                    static_cast<size_t>(slot.x);
        std::transform(from, from + w, to, &Bitmap::Premultiplied);
    }
    // The recipe is not needed again; its captions and layers may hold some text.
    slot.recipe = SpriteRecipe();
    slot.drawn.store(true, std::memory_order_release);
}

void RecipePage::Draw(int index) {
    if (index < 0 || index >= slotCount() || IsDrawn(index)) return;
    Slot& slot = *slots_[static_cast<size_t>(index)];
    std::lock_guard lock(mutex_);
    if (slot.drawn.load(std::memory_order_relaxed)) return;
    const Bitmap drawn = SpriteCache::Draw(slot.recipe);
    Allocate();
    Place(slot, drawn);
}

void RecipePage::DrawAll() {
    std::lock_guard lock(mutex_);
    std::vector<Slot*> pending;
    for (auto& slot : slots_) {
        if (!slot->drawn.load(std::memory_order_relaxed)) pending.push_back(slot.get());
    }
    if (pending.empty()) return;
    // The font library is opened (and a missing font logged) on this thread, not on a worker.
    if (std::any_of(pending.begin(), pending.end(), [](const Slot* s) { return HasCaption(s->recipe); }))
        FontLibrary::Default();
    Allocate();
    WorkerPool::Shared().Run(static_cast<int>(pending.size()), [&](int i) {
        Slot& slot = *pending[static_cast<size_t>(i)];
        Place(slot, SpriteCache::Draw(slot.recipe));
    });
}

}  // namespace engine
