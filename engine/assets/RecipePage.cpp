// Drawing an atlas page's sprites on demand, and letting go of those no longer shown.
#include "engine/assets/RecipePage.h"

#include <algorithm>

#include "engine/assets/FontLibrary.h"
#include "engine/assets/SpriteCache.h"
#include "engine/core/WorkerPool.h"

namespace engine {
namespace {

// Clear texels kept round a sprite: bilinear taps at its edges read one texel beyond it, which on
// the page is the packer's gap (two texels), so the sprite samples as it would from the page.
constexpr int kBorder = 1;
// Off-screen sprites kept for a quick return: a panel's buttons between two of its pages, a
// sprite an animation shows every few frames.
constexpr std::size_t kDefaultKeptBytes = 2 * 1024 * 1024;

// A plain rectangle of one colour: every pixel it draws is that colour.
bool OneColour(const SpriteRecipe& r) {
    return r.shape == SpriteShape::Rect && r.fill.gradient == Gradient::None && !(r.outline.width > 0) &&
           !r.shadow.enabled && r.caption.text.empty() && r.layers.empty();
}

bool HasCaption(const SpriteRecipe& recipe) {
    return !recipe.caption.text.empty() ||
           std::any_of(recipe.layers.begin(), recipe.layers.end(),
                       [](const SpriteLayer& l) { return !l.caption.text.empty(); });
}

std::size_t BytesOf(const Bitmap& image) {
    return static_cast<std::size_t>(image.width()) * static_cast<std::size_t>(image.height()) * sizeof(Pixel);
}

// Every page alive, for ReleaseUnshown. Its lock is taken before a sprite's, never after.
struct Registry {
    std::mutex mutex;
    std::vector<RecipePage*> pages;
};

// Never destroyed: pages held by other statics go at exit, after a static registry would have.
Registry& Pages() {
    static Registry* registry = new Registry;
    return *registry;
}

std::atomic<std::uint64_t> currentFrame{1};
std::atomic<std::size_t> keptBytesAllowed{kDefaultKeptBytes};

}  // namespace

RecipePage::RecipePage(int width, int height) : width_(std::max(width, 1)), height_(std::max(height, 1)) {
    Registry& registry = Pages();
    std::lock_guard lock(registry.mutex);
    registry.pages.push_back(this);
}

RecipePage::~RecipePage() {
    Registry& registry = Pages();
    std::lock_guard lock(registry.mutex);
    std::erase(registry.pages, this);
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

std::shared_ptr<const Bitmap> RecipePage::Placed(const Slot& slot) const {
    if (slot.x == 0 && slot.y == 0 && slot.recipe.width == width_ && slot.recipe.height == height_ &&
        OneColour(slot.recipe)) {
        // One colour filling its page (a room's darkness): every tap clamps into the page and reads
        // that colour, so one texel samples exactly as the whole page would, for a few bytes
        // instead of megabytes.
        SpriteRecipe texel = slot.recipe;
        texel.width = texel.height = 1;
        Bitmap image(1, 1, Bitmap::Premultiplied(RasterizeRecipe(texel).Get(0, 0)));
        image.MarkPremultiplied();
        image.PlaceIn(width_, height_, 0, 0);
        return std::make_shared<const Bitmap>(std::move(image));
    }
    const int x0 = std::max(0, slot.x - kBorder), y0 = std::max(0, slot.y - kBorder);
    const int x1 = std::min(width_, slot.x + slot.recipe.width + kBorder),
              y1 = std::min(height_, slot.y + slot.recipe.height + kBorder);
    Bitmap image(x1 - x0, y1 - y0);
    SpriteCache::DrawInto(slot.recipe, image, slot.x - x0, slot.y - y0);
    image.MarkPremultiplied();
    image.PlaceIn(width_, height_, x0, y0);
    return std::make_shared<const Bitmap>(std::move(image));
}

std::shared_ptr<const Bitmap> RecipePage::Pixels(int index) {
    if (index < 0 || index >= slotCount()) return nullptr;
    Slot& slot = *slots_[static_cast<size_t>(index)];
    slot.shownAt.store(currentFrame.load(std::memory_order_relaxed), std::memory_order_relaxed);
    std::lock_guard lock(slot.mutex);
    if (!slot.pixels) {
        slot.pixels = Placed(slot);
        slot.drawn.store(true, std::memory_order_release);
    }
    return slot.pixels;
}

void RecipePage::Draw(const std::vector<std::pair<const RecipePage*, Slot*>>& pending) {
    if (pending.empty()) return;
    // The font library is opened (and a missing font logged) on this thread, not on a worker.
    if (std::any_of(pending.begin(), pending.end(),
                    [](const auto& p) { return HasCaption(p.second->recipe); }))
        FontLibrary::Default();
    const std::uint64_t now = currentFrame.load(std::memory_order_relaxed);
    WorkerPool::Shared().Run(static_cast<int>(pending.size()), [&](int i) {
        const auto& [page, slot] = pending[static_cast<size_t>(i)];
        slot->shownAt.store(now, std::memory_order_relaxed);
        std::lock_guard lock(slot->mutex);
        if (slot->pixels) return;  // listed twice, or asked for meanwhile
        slot->pixels = page->Placed(*slot);
        slot->drawn.store(true, std::memory_order_release);
    });
}

void RecipePage::DrawAll() {
    std::vector<std::pair<const RecipePage*, Slot*>> pending;
    for (auto& slot : slots_) {
        if (!slot->drawn.load(std::memory_order_acquire)) pending.emplace_back(this, slot.get());
    }
    Draw(pending);
}

void RecipePage::DrawTogether(const std::vector<SlotRef>& slots) {
    std::vector<std::pair<const RecipePage*, Slot*>> pending;
    for (const SlotRef& ref : slots) {
        if (ref.page && ref.slot >= 0 && ref.slot < ref.page->slotCount() && !ref.page->IsDrawn(ref.slot))
            pending.emplace_back(ref.page, ref.page->slots_[static_cast<size_t>(ref.slot)].get());
    }
    Draw(pending);
}

std::size_t RecipePage::residentBytes() const {
    std::size_t bytes = 0;
    for (const auto& slot : slots_) {
        std::lock_guard lock(slot->mutex);
        if (slot->pixels) bytes += BytesOf(*slot->pixels);
    }
    return bytes;
}

void RecipePage::Release(Slot& slot) {
    slot.drawn.store(false, std::memory_order_release);
    slot.pixels.reset();
}

void RecipePage::ReleaseUnshown() {
    const std::uint64_t now = currentFrame.load(std::memory_order_relaxed);
    struct Unshown {
        Slot* slot;
        std::uint64_t shownAt;
        std::size_t bytes;
    };
    Registry& registry = Pages();
    std::lock_guard registryLock(registry.mutex);
    static std::vector<Unshown> unshown;  // kept between frames: a frame makes no list
    unshown.clear();
    for (RecipePage* page : registry.pages) {
        for (auto& slot : page->slots_) {
            std::lock_guard lock(slot->mutex);
            const std::uint64_t shown = slot->shownAt.load(std::memory_order_relaxed);
            if (slot->pixels && shown + 1 < now)
                unshown.push_back({slot.get(), shown, BytesOf(*slot->pixels)});
        }
    }
    // The most recently shown stay while they fit; on a tie the page's order decides, so every run
    // lets the same sprites go.
    std::stable_sort(unshown.begin(), unshown.end(),
                     [](const Unshown& a, const Unshown& b) { return a.shownAt > b.shownAt; });
    const std::size_t allowed = keptBytesAllowed.load(std::memory_order_relaxed);
    std::size_t kept = 0;
    for (const Unshown& u : unshown) {
        if (kept + u.bytes <= allowed) {
            kept += u.bytes;
            continue;
        }
        std::lock_guard lock(u.slot->mutex);
        // Asked for again meanwhile (from another thread): it stays.
        if (u.slot->shownAt.load(std::memory_order_relaxed) + 1 < now) Release(*u.slot);
    }
    currentFrame.fetch_add(1, std::memory_order_relaxed);
}

std::size_t RecipePage::keptBytes() {
    return keptBytesAllowed.load(std::memory_order_relaxed);
}

void RecipePage::SetKeptBytes(std::size_t bytes) {
    keptBytesAllowed.store(bytes, std::memory_order_relaxed);
}

std::size_t RecipePage::AllResidentBytes() {
    Registry& registry = Pages();
    std::lock_guard lock(registry.mutex);
    std::size_t bytes = 0;
    for (const RecipePage* page : registry.pages) bytes += page->residentBytes();
    return bytes;
}

}  // namespace engine
