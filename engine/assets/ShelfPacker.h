// engine::ShelfPacker: places rectangles on pages of a fixed size in rows ("shelves"). Atlases
// pack the sprites they draw at load with it, so many sprites share one texture and a renderer
// can draw them in one batch. Simple and fast rather than tight: rectangles fed tallest first
// waste little, which is what the atlas loader does.
#pragma once

#include <vector>

namespace engine {

struct PackedPlace {
    int page = 0;
    int x = 0;
    int y = 0;
};

class ShelfPacker {
public:
    struct PageSize {
        int width = 0;
        int height = 0;
    };

    // `padding` pixels are kept clear between neighbours so filtering never bleeds one sprite
    // into the next.
    ShelfPacker(int pageWidth, int pageHeight, int padding = 2);

    // A place for a width x height rectangle (both at least 1). A rectangle larger than a page
    // gets a page of its own, exactly its size.
    PackedPlace Add(int width, int height);

    int pageCount() const { return static_cast<int>(pages_.size()); }
    // The part of each page in use, from its top-left: the size a texture of that page needs.
    PageSize usedSize(int page) const;

private:
    struct Shelf {
        int y = 0;
        int height = 0;
        int cursor = 0;  // x of the next free spot
    };
    struct Page {
        int width = 0;
        int height = 0;
        std::vector<Shelf> shelves;
        PageSize used;
    };

    PackedPlace Place(int pageIndex, Shelf& shelf, int width, int height);

    int pageWidth_;
    int pageHeight_;
    int padding_;
    std::vector<Page> pages_;
};

}  // namespace engine
