// engine::SpriteAtlas: the sprites of one atlas file, looked up by name. "Atlas/ItemAtlas" is the
// file content/Atlas/ItemAtlas.atlas.json; scene files name one of its sprites as
// "sprite:Atlas/ItemAtlas#key" (the "sprite" asset kind). The file:
//
//   { "pixelsPerUnit": 100,
//     "pages": ["ItemAtlas.png"],
//     "defaults": { "shape": "roundedRect", "cornerRadius": 16, "fill": "#f4e3c1",
//                   "outline": { "width": 3, "color": "#5b4636" } },
//     "sprites": {
//       "key":  { "size": [96, 96], "shape": "ellipse",
//                 "fill": { "from": "#ffd95a", "to": "#e0a21a", "direction": "topToBottom" },
//                 "caption": { "text": "钥匙", "color": "#3b2a1a", "size": 28 } },
//       "door": { "page": 0, "rect": [0, 0, 128, 256], "pivot": [0.5, 0] } } }
//
// A sprite with "page" or "rect" is cut from a PNG page: "page" is an index into "pages" or one of
// its file names (default 0); "rect" is [x, y, width, height] in page pixels from the page's
// top-left (default: the whole page). Pages are PNG files beside the atlas file (no "..", no
// absolute paths). Any other sprite is drawn from a recipe, once, when first shown:
//   size [w, h]    pixels (1..4096), here or in "defaults"
//   shape          rect, roundedRect, ellipse, circle, capsule, triangle
//   cornerRadius   pixels (roundedRect)        pointing   up, down, left, right (triangle)
//   fill           a colour (solid), or {"from", "to", "direction": topToBottom | leftToRight}; an
//                  object with "to" is a gradient, top to bottom unless "direction" says otherwise
//   outline        {"width", "color"}, drawn inside the edge; width 0 draws none
//   shadow         true, false, or {"offset": [x, y], "blur", "color"}
//   caption        its text, or {"text", "color", "size", "minSize", "padding", "offset": [x, y]}
//   layers         shapes drawn over the base one, in order: [{"rect": [x, y, w, h] (pixels from
//                  the top-left), "shape", "cornerRadius", "pointing", "rotation" (degrees,
//                  clockwise), "fill", "outline", "caption"}]; a layer is a plain white rect unless
//                  it says otherwise, and a sprite's "layers" replace those of "defaults"
// Every sprite may set "pivot" [x, y] (0..1 from its bottom-left; default the centre) and
// "pixelsPerUnit" (default the file's, which defaults to 100). "defaults" gives values for any of
// these keys; a sprite's own values are laid over them, an object key by key (so an outline
// {"width": 0} keeps the default colour). Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in
// 0..1. Drawn sprites are packed onto pages of up to kPageSize pixels a side; each is sampled in
// its page's coordinates but holds pixels of its own (see RecipePage).
//
// Lengths and offsets inside a sprite lie within 16384 pixels either way. An atlas draws at most
// 2 x 4096 x 4096 pixels of sprites and loads at most 4 x 4096 x 4096 pixels of pages; a sprite
// or a page past that is refused (and logged) before it is drawn or decoded.
//
// Mistakes are logged as "file: /json/pointer: message". A bad value keeps its default; a sprite
// that cannot be made at all (no size, a missing page, a rect outside its page) is left out; the
// rest of the file loads either way.
//
// Drawn sprites are drawn the first time their texture is asked for, not when the file loads, and
// give their pixels up again when they are no longer shown; every texture is kept premultiplied
// (the form the renderer samples).
#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Bitmap.h"
#include "engine/assets/Sprite.h"

namespace engine {

class JsonValue;
class RecipePage;

class SpriteAtlas : public Asset {
public:
    static constexpr int kPageSize = 1024;

    // `logicalPath` ("Atlas/ItemAtlas") names the file in messages, gives the sprites their paths
    // ("Atlas/ItemAtlas#key") and locates the pages. Null (logged) only when the text is not JSON
    // or not an object.
    static std::shared_ptr<SpriteAtlas> FromText(std::string_view text, const std::string& logicalPath);
    // The same from the parsed text; null (logged) when it is not an object.
    static std::shared_ptr<SpriteAtlas> FromDocument(const JsonValue& document,
                                                     const std::string& logicalPath);
    // The file's atlas; its parsed text is taken from ContentPrefetch when it was read ahead.
    static std::shared_ptr<SpriteAtlas> LoadFile(const std::filesystem::path& file,
                                                 const std::string& logicalPath);

    // Null when the atlas has no sprite of that name (nothing is logged: callers decide).
    std::shared_ptr<Sprite> GetSprite(std::string_view name) const;
    int spriteCount() const { return static_cast<int>(sprites_.size()); }
    // In the order of the file.
    std::vector<std::string> names() const;
    const std::vector<std::shared_ptr<Sprite>>& sprites() const { return sprites_; }
    // The PNG pages that loaded, which the cut sprites share (drawn sprites hold their own).
    const std::vector<std::shared_ptr<const Bitmap>>& textures() const;
    // Draws every drawn sprite not drawn yet, side by side on the shared workers (a sprite is
    // otherwise drawn the first time its texture is asked for).
    void DrawAll() const;

    const std::string& fileName() const { return fileName_; }  // "Atlas/ItemAtlas.atlas.json"
    int errorCount() const { return errors_; }

private:
    SpriteAtlas() = default;
    std::vector<std::shared_ptr<Sprite>> sprites_;
    std::map<std::string, size_t, std::less<>> byName_;
    std::vector<std::shared_ptr<const Bitmap>> textures_;
    std::vector<std::shared_ptr<RecipePage>> drawnPages_;
    std::string fileName_;
    int errors_ = 0;
};

// Registers the asset kinds "atlas" (a SpriteAtlas by path) and "sprite" ("Atlas/Name#sprite":
// the atlas is loaded through the cache and its sprite returned). Called by
// RegisterEngineAssetKinds.
void RegisterSpriteAssetKinds();

}  // namespace engine
