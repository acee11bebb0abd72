// Shelf packing: each page is a stack of shelves; a rectangle goes on the shelf it fits with the
// least height to spare, or opens a new shelf below the last one, or a new page.
#include "engine/assets/ShelfPacker.h"

#include <algorithm>

namespace engine {

// Places rectangles one at a time and does not move them afterwards. Add picks or opens a shelf,
// and Place advances that shelf's cursor and grows the page's used size. Sizes and padding are
// clamped here, so later sums work with sane values.
ShelfPacker::ShelfPacker(int pageWidth, int pageHeight, int padding)
    : pageWidth_(std::max(pageWidth, 1)),
      pageHeight_(std::max(pageHeight, 1)),
      padding_(std::max(padding, 0)) {}

ShelfPacker::PageSize ShelfPacker::usedSize(int page) const {
    if (page < 0 || page >= pageCount()) return {};
    return pages_[static_cast<size_t>(page)].used;
}

PackedPlace ShelfPacker::Place(int pageIndex, Shelf& shelf, int width, int height) {
    Page& page = pages_[static_cast<size_t>(pageIndex)];
    PackedPlace place{pageIndex, shelf.cursor, shelf.y};
    shelf.cursor += width + padding_;
    page.used.width = std::max(page.used.width, place.x + width);
    page.used.height = std::max(page.used.height, place.y + height);
    return place;
}

PackedPlace ShelfPacker::Add(int width, int height) {
    width = std::max(width, 1);
    height = std::max(height, 1);
    if (width > pageWidth_ || height > pageHeight_) {
        // The single shelf fills this page, so later rectangles find no room on it: the cursor
        // ends past the width, and a new shelf would start below the bottom.
        pages_.push_back({width, height, {{0, height, 0}}, {}});
        return Place(pageCount() - 1, pages_.back().shelves.back(), width, height);
    }
    for (int p = 0; p < pageCount(); ++p) {
        Page& page = pages_[static_cast<size_t>(p)];
        Shelf* best = nullptr;
        for (Shelf& shelf : page.shelves) {
            // Padding is not part of the fit, so a rectangle may touch the right edge: at cursor
            // 102, a width of 26 still fits a page 128 wide.
            if (shelf.height < height || shelf.cursor + width > page.width) continue;
            if (!best || shelf.height < best->height) best = &shelf;
        }
        if (best) return Place(p, *best, width, height);
        const int top =
            page.shelves.empty() ? 0 : page.shelves.back().y + page.shelves.back().height + padding_;
        if (top + height <= page.height) {
            page.shelves.push_back({top, height, 0});
            return Place(p, page.shelves.back(), width, height);
        }
    }
    pages_.push_back({pageWidth_, pageHeight_, {{0, height, 0}}, {}});
    return Place(pageCount() - 1, pages_.back().shelves.back(), width, height);
}

}  // namespace engine
