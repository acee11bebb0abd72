// Reading atlas files: pages, defaults, sprites cut from pages or drawn from recipes, and the
// packing of drawn sprites into shared textures. Values are checked with the same readers as
// scene-file fields, so a colour or a vector means the same thing in both.
#include "engine/assets/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <optional>

#include "engine/assets/ContentFile.h"
#include "engine/assets/ContentPrefetch.h"
#include "engine/assets/RecipePage.h"
#include "engine/assets/Resources.h"
#include "engine/assets/ShelfPacker.h"
#include "engine/assets/SpriteRecipe.h"
#include "engine/core/Debug.h"
#include "engine/reflect/FieldCodec.h"
#include "engine/reflect/JsonValue.h"
#include "engine/reflect/ReadContext.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Turns an atlas document into Sprite objects that share pages. AtlasReader reads the file-wide
// values first, because each sprite starts from a copy of the defaults and a cut sprite looks up
// pages that are already loaded. Sprites are gathered as Entry records, Pack gives the drawn ones
// a page and a slot, and FromDocument builds the final objects. Mistakes in values are collected
// in the ReadContext while reading goes on, so one bad sprite does not cost the others. The pixel
// budgets are counted per reader, so they limit one atlas, not all of them together.
constexpr int kMaxSide = 4096;
constexpr int kPadding = 2;
// Lengths and offsets inside a sprite (layer boxes, radii, shadows, caption places): a few sprite
// sides either way is all any drawing can use.
constexpr float kMaxLength = 4.0f * kMaxSide;
// What one atlas may hold, checked before anything is drawn or decoded: about four times the
// largest shipped atlas in drawn sprites (two full-size ones), and as much again in PNG pages.
constexpr std::int64_t kMaxDrawnPixels = std::int64_t{2} * kMaxSide * kMaxSide;
// 4 x 4096 x 4096 = 67,108,864 pixels. The 64-bit first factor makes the whole product 64-bit.
constexpr std::int64_t kMaxPagePixels = std::int64_t{4} * kMaxSide * kMaxSide;

// Pairs a spelling used in atlas files with its enum value. A new enum value needs a row in its
// table before a file can name it, and ReadName lists the rows in its error messages.
template <typename E>
struct Named {
    const char* name;
    E value;
};

constexpr Named<SpriteShape> kShapes[] = {
    {"rect", SpriteShape::Rect},       {"roundedRect", SpriteShape::RoundedRect},
    {"ellipse", SpriteShape::Ellipse}, {"circle", SpriteShape::Circle},
    {"capsule", SpriteShape::Capsule}, {"triangle", SpriteShape::Triangle},
};
constexpr Named<Direction> kDirections[] = {
    {"up", Direction::Up}, {"down", Direction::Down}, {"left", Direction::Left}, {"right", Direction::Right}};
// Gradient::None has no row, so no direction turns a gradient off; a file does that by giving the
// fill as a plain colour.
constexpr Named<Gradient> kGradients[] = {{"topToBottom", Gradient::TopToBottom},
                                          {"leftToRight", Gradient::LeftToRight}};

// What a sprite is made from once the defaults and its own keys are read.
struct SpriteSettings {
    SpriteRecipe recipe;
    // Set once a valid size has been read, from the defaults or from the sprite itself. ReadSprite
    // leaves out a drawn sprite without it.
    bool hasSize = false;
    Vec2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;
};

struct Page {
    std::string file;                      // as written in "pages"
    std::shared_ptr<const Bitmap> bitmap;  // null when it did not load
};

// One sprite of the file, between reading and building.
struct Entry {
    std::string name;
    Vec2 pivot;
    float pixelsPerUnit = 100;
    std::shared_ptr<const Bitmap> page;  // cut from this page ...
    Rect rect;
    std::optional<SpriteRecipe> recipe;  // ... or drawn from this, into a page of drawn sprites
    // Set by Pack together with the slot. FromDocument tells a drawn sprite from a cut one by
    // whether this is null.
    std::shared_ptr<RecipePage> drawnPage;
    int slot = -1;
};

struct AtlasContents {
    std::vector<Entry> entries;
    std::vector<std::shared_ptr<const Bitmap>> textures;
    std::vector<std::shared_ptr<RecipePage>> drawnPages;
};

class AtlasReader {
public:
    explicit AtlasReader(const std::string& logicalPath) {
        context_.file = logicalPath + ".atlas.json";
        // "Atlas/Items" gives the folder "Atlas"; a path without a slash leaves it empty, and page
        // names are then taken from the content root.
        size_t slash = logicalPath.find_last_of('/');
        folder_ = slash == std::string::npos ? std::string() : logicalPath.substr(0, slash);
    }

    ReadContext& context() { return context_; }

    AtlasContents Read(const JsonValue& document) {
        for (const auto& [key, value] : document.asObject()) {
            if (key != "pixelsPerUnit" && key != "pages" && key != "defaults" && key != "sprites") {
                ReadContext::Scope scope(context_, key);
                context_.Error("unknown key \"" + key +
                               "\" (an atlas has pixelsPerUnit, pages, defaults, sprites)");
            }
        }
        // Filled in order of growing precedence: the file's own pixelsPerUnit, then the defaults,
        // which may replace it. ReadSprite copies the result and lays the sprite's keys over it.
        SpriteSettings base;
        if (const JsonValue* ppu = document.Find("pixelsPerUnit")) {
            ReadContext::Scope scope(context_, "pixelsPerUnit");
            ReadPixelsPerUnit(*ppu, &base.pixelsPerUnit);
        }
        if (const JsonValue* pages = document.Find("pages")) {
            ReadContext::Scope scope(context_, "pages");
            ReadPages(*pages);
        }
        if (const JsonValue* defaults = document.Find("defaults")) {
            ReadContext::Scope scope(context_, "defaults");
            if (defaults->isObject()) {
                for (const auto& [key, value] : defaults->asObject()) {
                    ReadContext::Scope keyScope(context_, key);
                    // The two readers split the keys between them, and an error is raised only
                    // when neither knows the key.
                    if (!ReadCommonKey(key, value, base) && !ReadRecipeKey(key, value, base)) {
                        context_.Error(
                            "unknown key \"" + key + "\"" +
                            (key == "page" || key == "rect" ? " (page and rect belong to one sprite)" : ""));
                    }
                }
            } else {
                context_.Error(std::string("expected an object, got ") + defaults->typeName());
            }
        }
        AtlasContents out;
        const JsonValue* sprites = document.Find("sprites");
        if (!sprites) {
            context_.Error("an atlas needs \"sprites\": an object of sprites by name");
        } else if (!sprites->isObject()) {
            ReadContext::Scope scope(context_, "sprites");
            context_.Error(std::string("expected an object of sprites by name, got ") + sprites->typeName());
        } else {
            ReadContext::Scope scope(context_, "sprites");
            for (const auto& [name, value] : sprites->asObject()) {
                ReadContext::Scope spriteScope(context_, name);
                ReadSprite(name, value, base, out.entries);
            }
        }
        // Pages that failed to load are skipped, so an index into this list may differ from the
        // page's index in the file.
        for (const Page& page : pages_) {
            if (page.bitmap) out.textures.push_back(page.bitmap);
        }
        // Has to come after the last sprite is read, because packing sorts all the drawn sprites
        // by height.
        Pack(out);
        return out;
    }

private:
    bool ReadPixelsPerUnit(const JsonValue& v, float* out) {
        double value;
        if (!codec_detail::ReadFloat(v, &value, context_)) return false;
        // Written as a negated comparison so that NaN is refused too. The output is untouched on
        // failure, which leaves the inherited scale in force.
        if (!(value > 0)) {
            context_.Error("pixels per unit must be above 0, got " + Str(value));
            return false;
        }
        *out = static_cast<float>(value);
        return true;
    }

    bool ReadNumber(const JsonValue& v, float* out) {
        double value;
        if (!codec_detail::ReadFloat(v, &value, context_)) return false;
        // The limit is 4 x 4096 = 16384 either way. NaN fails the comparison and is refused with
        // the rest.
        if (!(std::fabs(value) <= kMaxLength)) {
            context_.Error(Str("expected a number from ", -kMaxLength, " to ", kMaxLength, ", got ", value));
            return false;
        }
        *out = static_cast<float>(value);
        return true;
    }

    bool ReadWhole(const JsonValue& v, int* out, int min, int max) {
        // Read as 64 bits and checked against the range first, so the narrowing to int below
        // cannot lose anything.
        int64_t value;
        if (!codec_detail::ReadInt(v, &value, context_)) return false;
        if (value < min || value > max) {
            context_.Error(Str("expected ", min, " to ", max, ", got ", value));
            return false;
        }
        *out = static_cast<int>(value);
        return true;
    }

    // An offset in pixels (a shadow's, a caption's); out of range, it keeps its value.
    bool ReadOffset(const JsonValue& v, Vec2* out) {
        // Reads into a copy, so a pair with one bad number leaves the caller's offset whole.
        Vec2 value = *out;
        if (!Codec<Vec2>::Read(v, value, context_)) return false;
        if (!(std::fabs(value.x) <= kMaxLength && std::fabs(value.y) <= kMaxLength)) {
            context_.Error(
                Str("expected an offset within ", kMaxLength, " pixels, got [", value.x, ", ", value.y, "]"));
            return false;
        }
        *out = value;
        return true;
    }

    // A fixed number of whole numbers: "size" and "rect".
    bool ReadWholes(const JsonValue& v, int* out, size_t count, int min, int max, const char* what) {
        if (!v.isArray() || v.asArray().size() != count) {
            context_.Error(Str("expected ", what, ", got ",
                               v.isArray() ? Str(v.asArray().size(), " values") : v.typeName()));
            return false;
        }
        bool ok = true;
        for (size_t i = 0; i < count; ++i) {
            ReadContext::Scope scope(context_, i);
            // The read stands before "&& ok" so that every element is checked and reported, even
            // after an earlier one failed. After a failure the output may be partly filled, and
            // callers must not use it.
            ok = ReadWhole(v.asArray()[i], &out[i], min, max) && ok;
        }
        return ok;
    }

    template <typename E, size_t N>
    bool ReadName(const JsonValue& v, const Named<E> (&names)[N], const char* what, E* out) {
        std::string known;
        for (const auto& entry : names) {
            if (v.isString() && v.asString() == entry.name) {
                *out = entry.value;
                return true;
            }
            // Builds the list of accepted names on the way through the table, so a failed match
            // can show it: "up, down, left, right" for a direction.
            known += known.empty() ? entry.name : std::string(", ") + entry.name;
        }
        if (v.isString()) {
            context_.Error(Str("unknown ", what, " \"", v.asString(), "\" (", known, ")"));
        } else {
            context_.Error(Str("expected the name of a ", what, " (", known, "), got ", v.typeName()));
        }
        return false;
    }

    bool ExpectObject(const JsonValue& v, const char* forms) {
        if (v.isObject()) return true;
        context_.Error(Str("expected ", forms, ", got ", v.typeName()));
        return false;
    }

    void UnknownKey(const std::string& key, const char* known) {
        ReadContext::Scope scope(context_, key);
        context_.Error(Str("unknown key \"", key, "\" (", known, ")"));
    }

    // Keys every sprite may have; false when `key` is not one of them.
    bool ReadCommonKey(std::string_view key, const JsonValue& v, SpriteSettings& settings) {
        if (key == "pivot") {
            Codec<Vec2>::Read(v, settings.pivot, context_);
        } else if (key == "pixelsPerUnit") {
            ReadPixelsPerUnit(v, &settings.pixelsPerUnit);
        } else {
            return false;
        }
        // True means the key is known, not that its value was good. A bad value has been reported
        // by its reader, and the caller must not add an unknown-key error.
        return true;
    }

    // Keys of drawn sprites; false when `key` is not one of them.
    bool ReadRecipeKey(std::string_view key, const JsonValue& v, SpriteSettings& settings) {
        SpriteRecipe& r = settings.recipe;
        if (key == "size") {
            int size[2];
            // Read into a local array first, so width and height change together or not at all.
            if (ReadWholes(v, size, 2, 1, kMaxSide, "[width, height]")) {
                r.width = size[0];
                r.height = size[1];
                settings.hasSize = true;
            }
        } else if (key == "shape") {
            ReadName(v, kShapes, "shape", &r.shape);
        } else if (key == "cornerRadius") {
            ReadNumber(v, &r.cornerRadius);
        } else if (key == "pointing") {
            ReadName(v, kDirections, "direction", &r.pointing);
        } else if (key == "fill") {
            ReadFill(v, r.fill);
        } else if (key == "outline") {
            // The outline is read over the one already in the recipe, so a sprite giving just
            // {"width": 3} keeps the default colour. Fill, shadow and caption are laid over their
            // defaults in the same way.
            ReadOutline(v, r.outline);
        } else if (key == "shadow") {
            ReadShadow(v, r.shadow);
        } else if (key == "caption") {
            ReadCaption(v, r.caption);
        } else if (key == "layers") {
            ReadLayers(v, r.layers);
        } else {
            return false;
        }
        return true;
    }

    // A sprite's layers replace those of the defaults as a whole; a layer that cannot be read is
    // left out, the others are drawn.
    void ReadLayers(const JsonValue& v, std::vector<SpriteLayer>& layers) {
        if (!v.isArray()) {
            context_.Error(std::string("expected an array of layers, got ") + v.typeName());
            return;
        }
        // Cleared after the type check, so a value that is not an array leaves the default layers
        // alone, while an empty array removes them.
        layers.clear();
        const auto& items = v.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            SpriteLayer layer;
            if (ReadLayer(items[i], layer)) layers.push_back(std::move(layer));
        }
    }

    bool ReadLayer(const JsonValue& v, SpriteLayer& layer) {
        if (!ExpectObject(v, "a layer {\"rect\": [x, y, width, height], \"shape\", \"fill\", ...}"))
            return false;
        if (!v.Find("rect")) {
            context_.Error("a layer needs \"rect\": [x, y, width, height] in pixels from the top-left");
            return false;
        }
        // Follows the rect alone: a layer without a usable box is dropped, while a bad shape,
        // colour or number is reported and the layer keeps its earlier value for it.
        bool ok = true;
        for (const auto& [key, value] : v.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "rect") {
                ok = ReadLayerBox(value, layer.box) && ok;
            } else if (key == "shape") {
                ReadName(value, kShapes, "shape", &layer.shape);
            } else if (key == "cornerRadius") {
                ReadNumber(value, &layer.cornerRadius);
            } else if (key == "pointing") {
                ReadName(value, kDirections, "direction", &layer.pointing);
            } else if (key == "rotation") {
                ReadNumber(value, &layer.rotation);
            } else if (key == "fill") {
                ReadFill(value, layer.fill);
            } else if (key == "outline") {
                ReadOutline(value, layer.outline);
            } else if (key == "caption") {
                ReadCaption(value, layer.caption);
            } else {
                context_.Error(
                    "unknown key \"" + key +
                    "\" (a layer has rect, shape, cornerRadius, pointing, rotation, fill, outline, "
                    "caption)");
            }
        }
        return ok;
    }

    // Unlike a cut sprite's rect, the box may have fractions and may start at a negative position,
    // so a layer can reach over the sprite's edge. Its width and height must be above 0.
    bool ReadLayerBox(const JsonValue& v, Rect& box) {
        if (!v.isArray() || v.asArray().size() != 4) {
            context_.Error(Str("expected [x, y, width, height], got ",
                               v.isArray() ? Str(v.asArray().size(), " values") : v.typeName()));
            return false;
        }
        float n[4];
        for (size_t i = 0; i < 4; ++i) {
            ReadContext::Scope scope(context_, i);
            // Stops at the first bad number, because the size test below would otherwise read an
            // element that was not set.
            if (!ReadNumber(v.asArray()[i], &n[i])) return false;
        }
        if (!(n[2] > 0) || !(n[3] > 0)) {
            context_.Error(Str("a layer's width and height must be above 0, got ", n[2], " x ", n[3]));
            return false;
        }
        box = {n[0], n[1], n[2], n[3]};
        return true;
    }

    // A colour is a solid fill. An object is laid over the fill so far; giving it "to" makes a
    // gradient (top to bottom unless it says otherwise).
    void ReadFill(const JsonValue& v, SpriteFill& fill) {
        if (!v.isObject()) {
            // The gradient is switched off only when the colour could be read; a bad colour leaves
            // the whole fill as it was.
            if (codec_detail::ReadColor(v, &fill.color, context_)) fill.gradient = Gradient::None;
            return;
        }
        // Worked out in a local and stored after the loop, because "to" and "direction" may come
        // in either order and the result must be the same.
        Gradient gradient = fill.gradient;
        bool hasDirection = false;
        for (const auto& [key, value] : v.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "from" || key == "color") {
                codec_detail::ReadColor(value, &fill.color, context_);
            } else if (key == "to") {
                codec_detail::ReadColor(value, &fill.to, context_);
                // A "to" laid over a solid fill gives a top-to-bottom gradient; laid over defaults
                // that already run left to right, it keeps that direction. A "direction" read
                // later still replaces the value chosen here.
                if (!hasDirection && gradient == Gradient::None) gradient = Gradient::TopToBottom;
            } else if (key == "direction") {
                hasDirection = ReadName(value, kGradients, "gradient direction", &gradient) || hasDirection;
            } else {
                context_.Error("unknown key \"" + key + "\" (a fill has from, to, direction, or color)");
            }
        }
        fill.gradient = gradient;
    }

    void ReadOutline(const JsonValue& v, SpriteOutline& outline) {
        if (!ExpectObject(v, "an outline {\"width\", \"color\"}")) return;
        for (const auto& [key, value] : v.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "width") {
                // Read into a local so that a negative width is refused without touching the
                // inherited one. Zero is accepted.
                float width = 0;
                if (!ReadNumber(value, &width)) continue;
                if (width < 0) {
                    context_.Error("an outline width cannot be negative");
                } else {
                    outline.width = width;
                }
            } else if (key == "color") {
                codec_detail::ReadColor(value, &outline.color, context_);
            } else {
                context_.Error("unknown key \"" + key + "\" (an outline has width, color)");
            }
        }
    }

    void ReadShadow(const JsonValue& v, SpriteShadow& shadow) {
        if (v.isBool()) {
            // A plain true or false flips the switch alone; offset, blur and colour stay as the
            // defaults set them, so true brings back a default shadow with its own look.
            shadow.enabled = v.asBool();
            return;
        }
        if (!ExpectObject(v, "true, false or a shadow {\"offset\", \"blur\", \"color\"}")) return;
        // Any object turns the shadow on, even an empty one or one whose values are all refused.
        shadow.enabled = true;
        for (const auto& [key, value] : v.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "offset") {
                ReadOffset(value, &shadow.offset);
            } else if (key == "blur") {
                ReadNumber(value, &shadow.blur);
            } else if (key == "color") {
                codec_detail::ReadColor(value, &shadow.color, context_);
            } else {
                context_.Error("unknown key \"" + key + "\" (a shadow has offset, blur, color)");
            }
        }
    }

    void ReadCaption(const JsonValue& v, SpriteCaption& caption) {
        if (v.isString()) {
            // A plain string replaces the text alone, so captions can take their colour and size
            // from the defaults and differ only in wording.
            caption.text = v.asString();
            return;
        }
        if (!ExpectObject(v, "the caption's text or a caption {\"text\", \"color\", \"size\", ...}")) return;
        for (const auto& [key, value] : v.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "text") {
                Codec<std::string>::Read(value, caption.text, context_);
            } else if (key == "color") {
                codec_detail::ReadColor(value, &caption.color, context_);
            } else if (key == "size") {
                ReadWhole(value, &caption.sizePx, 1, 1024);
            } else if (key == "minSize") {
                ReadWhole(value, &caption.minSizePx, 1, 1024);
            } else if (key == "padding") {
                ReadNumber(value, &caption.padding);
            } else if (key == "offset") {
                ReadOffset(value, &caption.offset);
            } else {
                context_.Error("unknown key \"" + key +
                               "\" (a caption has text, color, size, minSize, padding, offset)");
            }
        }
    }

    void ReadPages(const JsonValue& v) {
        if (!v.isArray()) {
            context_.Error(std::string("expected an array of PNG file names, got ") + v.typeName());
            return;
        }
        const auto& items = v.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            // Added before any check, so a page that fails still takes up its index: if the second
            // of three does not load, index 2 still means the third. Its null bitmap marks the
            // failure for ReadPage.
            Page& page = pages_.emplace_back();
            if (!items[i].isString()) {
                context_.Error(std::string("expected a PNG file name, got ") + items[i].typeName());
                continue;
            }
            page.file = items[i].asString();
            // Asks PathProblem first so that the refusal is reported at this entry of the file;
            // FindFile alone would log it without that place.
            if (const char* problem = Resources::PathProblem(page.file)) {
                context_.Error("page \"" + page.file + "\" refused: " + problem);
                continue;
            }
            // Page names are relative to the atlas file's folder: for the atlas "Atlas/Items", the
            // page "items.png" becomes "Atlas/items.png".
            const std::string logical = folder_.empty() ? page.file : folder_ + "/" + page.file;
            fs::path file;
            // The name in the file already carries its extension, so the one empty extension makes
            // FindFile look for it exactly as written.
            if (!Resources::FindFile(logical, {""}, &file)) {
                context_.Error("page file \"" + logical + "\" not found");
                continue;
            }
            std::string error;
            // Passes on what is left of the budget: after one 4096x4096 page of 16,777,216 pixels,
            // 50,331,648 of the 67,108,864 remain for the pages that follow.
            std::optional<Bitmap> bitmap =
                Bitmap::LoadPng(file.string(), &error, kMaxPagePixels - pagePixels_);
            if (!bitmap) {
                context_.Error("page \"" + logical + "\" is not a readable PNG: " + error);
                continue;
            }
            // Counted while the bitmap is still here, since it is moved away below. Pages that
            // failed do not use up the budget.
            pagePixels_ += std::int64_t{bitmap->width()} * bitmap->height();
            // Done before the bitmap becomes shared and const, after which it can no longer be
            // changed through this pointer.
            bitmap->Premultiply();
            page.bitmap = std::make_shared<const Bitmap>(std::move(*bitmap));
        }
    }

    // The page a cut sprite names; null (logged) when there is none or it did not load.
    const Page* ReadPage(const JsonValue* v) {
        // Opened only when the sprite has a "page" key, so an error about a missing page is
        // reported at the sprite and not at a key that is not there.
        std::optional<ReadContext::Scope> scope;
        if (v) scope.emplace(context_, "page");
        // With a rect and no "page" key, the sprite is cut from the first page listed.
        int index = 0;
        if (v && v->isString()) {
            // When two pages have the same file name, the first one is taken.
            auto it = std::find_if(pages_.begin(), pages_.end(),
                                   [&](const Page& p) { return p.file == v->asString(); });
            if (it == pages_.end()) {
                context_.Error("no page \"" + v->asString() + "\" in \"pages\"");
                return nullptr;
            }
            index = static_cast<int>(it - pages_.begin());
        } else if (v) {
            int64_t value;
            if (!codec_detail::ReadInt(*v, &value, context_)) return nullptr;
            // Checked on the 64-bit value before the cast, so a huge number cannot wrap round to a
            // valid index.
            if (value < 0 || value >= static_cast<int64_t>(pages_.size())) {
                context_.Error(Str("there is no page ", value, ": \"pages\" lists ", pages_.size()));
                return nullptr;
            }
            index = static_cast<int>(value);
        } else if (pages_.empty()) {
            context_.Error("a sprite with \"rect\" is cut from a page, and \"pages\" lists none");
            return nullptr;
        }
        const Page& page = pages_[static_cast<size_t>(index)];
        if (!page.bitmap) {
            context_.Error(Str("page ", index, " (\"", page.file, "\") did not load"));
            return nullptr;
        }
        // Points into pages_, which stays valid because Read loads all pages before the first
        // sprite and adds none afterwards.
        return &page;
    }

    void ReadSprite(const std::string& name, const JsonValue& v, const SpriteSettings& base,
                    std::vector<Entry>& entries) {
        if (!v.isObject()) {
            context_.Error(std::string("expected a sprite object, got ") + v.typeName());
            return;
        }
        if (name.empty()) {
            context_.Error("a sprite needs a name");
            return;
        }
        // Looks at accepted sprites only: if the first definition of a name was refused, a second
        // one is taken.
        if (std::any_of(entries.begin(), entries.end(), [&](const Entry& e) { return e.name == name; })) {
            context_.Error("sprite \"" + name + "\" is defined twice; the first one is kept");
            return;
        }
        const JsonValue* pageKey = v.Find("page");
        const JsonValue* rectKey = v.Find("rect");
        // Either key makes the sprite a cut one; "page" alone takes the whole page.
        const bool cut = pageKey || rectKey;
        SpriteSettings settings = base;
        // Tells a bad size, already reported by its reader, from a missing one, so that a sprite
        // gets one error about its size and not two.
        bool sizeGiven = false;
        for (const auto& [key, value] : v.asObject()) {
            // Both are read after the loop, since the rect can only be checked once its page is
            // known.
            if (key == "page" || key == "rect") continue;
            ReadContext::Scope scope(context_, key);
            if (ReadCommonKey(key, value, settings)) continue;
            if (cut) {
                context_.Error("\"" + key +
                               "\" does not apply to a sprite cut from a page (it takes page, rect, "
                               "pivot, pixelsPerUnit)");
                continue;
            }
            if (key == "size") {
                sizeGiven = true;
                settings.hasSize = false;  // a bad size must not fall back to the default one
            }
            if (!ReadRecipeKey(key, value, settings)) context_.Error("unknown key \"" + key + "\"");
        }

        // Values go in by position, in the order Entry declares its fields, so a field added in
        // the middle of the struct must be added here too. The slot stays -1 until Pack sets it.
        Entry entry{name, settings.pivot, settings.pixelsPerUnit, nullptr, {}, {}, nullptr, -1};
        if (cut) {
            const Page* page = ReadPage(pageKey);
            if (!page) return;
            const int pageW = page->bitmap->width(), pageH = page->bitmap->height();
            int rect[4] = {0, 0, pageW, pageH};
            if (rectKey) {
                ReadContext::Scope scope(context_, "rect");
                // The limits of 16384 either way are wider than needed, but they keep the sums
                // below far from int overflow; the exact bounds check follows.
                if (!ReadWholes(*rectKey, rect, 4, -kMaxSide * 4, kMaxSide * 4, "[x, y, width, height]"))
                    return;
                // On a page 128 wide, x 100 with width 50 ends at 150 and is refused, while width
                // 28 ends exactly at the edge and passes.
                if (rect[2] <= 0 || rect[3] <= 0 || rect[0] < 0 || rect[1] < 0 || rect[0] + rect[2] > pageW ||
                    rect[1] + rect[3] > pageH) {
                    context_.Error(Str("rect [", rect[0], ", ", rect[1], ", ", rect[2], ", ", rect[3],
                                       "] lies outside its page \"", page->file, "\" (", pageW, "x", pageH,
                                       ")"));
                    return;
                }
            }
            // Shares the page's bitmap instead of copying the pixels, so sprites cut from one page
            // all point to the same texture.
            entry.page = page->bitmap;
            entry.rect = {static_cast<float>(rect[0]), static_cast<float>(rect[1]),
                          static_cast<float>(rect[2]), static_cast<float>(rect[3])};
        } else {
            if (!settings.hasSize) {
                if (!sizeGiven)
                    context_.Error("a drawn sprite needs \"size\": [width, height], here or in \"defaults\"");
                return;
            }
            const std::int64_t pixels = std::int64_t{settings.recipe.width} * settings.recipe.height;
            // Two 4096x4096 sprites use up the 33,554,432 pixels exactly. A refused sprite is not
            // counted, so a smaller one after it may still fit.
            if (pixels > kMaxDrawnPixels - drawnPixels_) {
                context_.Error(Str("a ", settings.recipe.width, "x", settings.recipe.height,
                                   " sprite takes the atlas past the ", kMaxDrawnPixels,
                                   " pixels its drawn sprites may have; it is left out"));
                return;
            }
            drawnPixels_ += pixels;
            entry.recipe = settings.recipe;
        }
        entries.push_back(std::move(entry));
    }

    // Drawn sprites go tallest first, which keeps the shelves full. Only their places are settled
    // here: each is drawn into its page the first time it is shown.
    void Pack(AtlasContents& out) {
        // Holds indexes, not entries: the sort works on these, and out.entries keeps the order of
        // the file, which the finished atlas follows.
        std::vector<size_t> drawn;
        for (size_t i = 0; i < out.entries.size(); ++i) {
            if (out.entries[i].recipe) drawn.push_back(i);
        }
        if (drawn.empty()) return;
        // Stable, so sprites of equal height keep their file order and the same file is laid out
        // the same way each time.
        std::stable_sort(drawn.begin(), drawn.end(), [&](size_t a, size_t b) {
            return out.entries[a].recipe->height > out.entries[b].recipe->height;
        });
        ShelfPacker packer(SpriteAtlas::kPageSize, SpriteAtlas::kPageSize, kPadding);
        // Indexed like out.entries, so the places of cut sprites stay unused.
        std::vector<PackedPlace> places(out.entries.size());
        for (size_t i : drawn) {
            const SpriteRecipe& recipe = *out.entries[i].recipe;
            places[i] = packer.Add(recipe.width, recipe.height);
        }
        std::vector<std::shared_ptr<RecipePage>> pages;
        // Pages are made after the last rectangle is placed, because only then is usedSize final.
        // If 100x50 goes to (0, 0), the cursor moves to 102; a 60x40 sprite then fits beside it at
        // (102, 0), and the page needs just 162x50.
        for (int p = 0; p < packer.pageCount(); ++p)
            pages.push_back(
                std::make_shared<RecipePage>(packer.usedSize(p).width, packer.usedSize(p).height));
        for (size_t i : drawn) {
            Entry& e = out.entries[i];
            const PackedPlace& place = places[i];
            // Taken from the recipe before it is moved into the page below; these are the page
            // coordinates the sprite is sampled at.
            e.rect = {static_cast<float>(place.x), static_cast<float>(place.y),
                      static_cast<float>(e.recipe->width), static_cast<float>(e.recipe->height)};
            e.drawnPage = pages[static_cast<size_t>(place.page)];
            e.slot = e.drawnPage->Add(std::move(*e.recipe), place.x, place.y);
            // An optional whose value was moved out still counts as set, so it is emptied here to
            // leave the entry marked as drawn by its page.
            e.recipe.reset();
        }
        out.drawnPages = std::move(pages);
    }

    std::string folder_;  // of the atlas file, for its pages
    ReadContext context_;
    std::vector<Page> pages_;
    // These two totals grow only for accepted pages and sprites, so the remainder handed out or
    // compared against does not fall below zero for drawn sprites.
    std::int64_t pagePixels_ = 0;   // of the pages loaded so far
    std::int64_t drawnPixels_ = 0;  // of the recipes taken so far
};

}  // namespace

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromText(std::string_view text, const std::string& logicalPath) {
    JsonValue document;
    if (!ParseContentJson(text, logicalPath + ".atlas.json", &document)) return nullptr;
    return FromDocument(document, logicalPath);
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::FromDocument(const JsonValue& document,
                                                       const std::string& logicalPath) {
    const std::string fileName = logicalPath + ".atlas.json";
    if (!CheckContentObject(document, fileName, "an atlas")) return nullptr;
    AtlasReader reader(logicalPath);
    AtlasContents contents = reader.Read(document);
    std::shared_ptr<SpriteAtlas> atlas(new SpriteAtlas());
    atlas->fileName_ = fileName;
    // An atlas with errors is still returned, holding the sprites that could be read. The caller
    // finds the problems in this list; null is kept for a document that is no atlas object at all.
    atlas->errors_ = reader.context().errors;
    atlas->textures_ = std::move(contents.textures);
    atlas->drawnPages_ = std::move(contents.drawnPages);
    for (Entry& e : contents.entries) {
        auto sprite = e.drawnPage
                          ? std::make_shared<Sprite>(e.drawnPage, e.slot, e.rect, e.pivot, e.pixelsPerUnit)
                          : std::make_shared<Sprite>(e.page, e.rect, e.pivot, e.pixelsPerUnit);
        // The same "path#name" form the sprite loader takes. Resources relies on it:
        // UnloadUnusedAssets looks a sprite up in the cache by "sprite:" and this path.
        sprite->SetOrigin("sprite", logicalPath + "#" + e.name);
        // Stores the sprite's position, so it has to run before the push_back that changes the
        // size. ReadSprite keeps names unique, so no name is left pointing at another sprite.
        atlas->byName_.emplace(e.name, atlas->sprites_.size());
        atlas->sprites_.push_back(std::move(sprite));
    }
    return atlas;
}

std::shared_ptr<SpriteAtlas> SpriteAtlas::LoadFile(const fs::path& file, const std::string& logicalPath) {
    // When a parsed document is already waiting for this file, reading and parsing are skipped;
    // otherwise the text is read here and takes the longer way through FromText to the same
    // FromDocument.
    if (JsonValue document; ContentPrefetch::Take(file, &document))
        return FromDocument(document, logicalPath);
    std::string text;
    if (!ReadContentFile(file, logicalPath + ".atlas.json", &text)) return nullptr;
    return FromText(text, logicalPath);
}

const std::vector<std::shared_ptr<const Bitmap>>& SpriteAtlas::textures() const {
    return textures_;
}

void SpriteAtlas::DrawAll() const {
    for (const auto& page : drawnPages_) page->DrawAll();
}

std::shared_ptr<Sprite> SpriteAtlas::GetSprite(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : sprites_[it->second];
}

std::vector<std::string> SpriteAtlas::names() const {
    std::vector<std::string> out;
    out.reserve(sprites_.size());
    for (const auto& sprite : sprites_) out.push_back(sprite->name());
    return out;
}

void RegisterSpriteAssetKinds() {
    Resources::RegisterLoader(
        {"atlas", {".atlas.json"}, [](std::string_view path, const fs::path& file) -> std::shared_ptr<Asset> {
             return SpriteAtlas::LoadFile(file, std::string(path));
         }});
    // Registered without extensions, because the path names a file and a sprite in it; the
    // callback finds the atlas file itself.
    Resources::RegisterLoader(
        {"sprite", {}, [](std::string_view path, const fs::path&) -> std::shared_ptr<Asset> {
             const size_t hash = path.find('#');
             // Both parts must be there: "#key" has no atlas path, "Atlas/Items#" has no name, and
             // each is refused. The first '#' splits, so a sprite name may hold another one.
             if (hash == std::string_view::npos || hash == 0 || hash + 1 == path.size()) {
                 Debug::LogError(Str("sprite \"", path, "\": expected \"<atlas path>#<sprite name>\""));
                 return nullptr;
             }
             const std::string atlasPath(path.substr(0, hash));
             const std::string_view name = path.substr(hash + 1);
             fs::path file;
             // Looked up before Load, which returns null without a message when a file is simply
             // missing; this way the log names the sprite that was asked for.
             if (!Resources::FindFile(atlasPath, {".atlas.json"}, &file)) {
                 Debug::LogError(Str("sprite \"", path, "\": no atlas file \"", atlasPath, ".atlas.json\""));
                 return nullptr;
             }
             // Goes through the cache, so asking for many sprites of one atlas reads and packs it
             // once while it stays cached.
             auto atlas = std::dynamic_pointer_cast<SpriteAtlas>(Resources::Load("atlas", atlasPath));
             if (!atlas) return nullptr;  // the atlas logged why
             std::shared_ptr<Sprite> sprite = atlas->GetSprite(name);
             if (!sprite) Debug::LogError(Str(atlas->fileName(), ": sprite \"", name, "\" not found"));
             // This is the atlas's own object, not a copy. Load then caches it under its sprite
             // key as well, which is the second holder UnloadUnusedAssets allows for.
             return sprite;
         }});
}

}  // namespace engine
