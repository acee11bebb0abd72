// engine::SpriteRecipe: a sprite described by drawing instructions instead of pixels: a shape with
// a solid or gradient fill, an outline, an optional drop shadow, layers of further shapes drawn
// over it (so an icon can be built from parts) and a centred caption. Atlases hold
// recipes as text and rasterise each once, when first shown, with RasterizeRecipe, so all art (localized
// button captions included) can live in the repository until real PNG art replaces it.
// Coordinates are pixels with y pointing down, as in the resulting Bitmap.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Bitmap.h"
#include "engine/core/Math.h"

namespace engine {

class FontLibrary;

enum class SpriteShape {
    Rect,
    RoundedRect,  // corners of cornerRadius
    Ellipse,      // touching all four sides of the shape box
    Circle,       // the largest circle centred in the shape box
    Capsule,      // a rounded rect whose short sides are half circles
    Triangle,     // isosceles, its apex in the middle of the side it points to
};

enum class Direction { Up, Down, Left, Right };

enum class Gradient { None, TopToBottom, LeftToRight };

struct SpriteFill {
    Color color{1, 1, 1, 1};
    Gradient gradient = Gradient::None;
    Color to{1, 1, 1, 1};  // the colour at the bottom or right end of a gradient
};

// Drawn inside the shape's edge, so an outline never grows the sprite.
struct SpriteOutline {
    float width = 0;  // pixels; 0 draws none
    Color color{0, 0, 0, 1};
};

struct SpriteCaption {
    std::string text;  // UTF-8, '\n' breaks lines; empty draws no caption
    Color color{0, 0, 0, 1};
    int sizePx = 24;
    // Text wider (or taller) than the shape box less the outline and padding is set smaller, down
    // to minSizePx, so a long translation still fits its button.
    int minSizePx = 8;
    float padding = 6;  // kept clear on the left and right
    Vec2 offset;        // from the centre of the shape box
};

// The shape is inset from the sprite's edges by as much as its shadow reaches out, so turning a
// shadow on keeps the sprite's pixel size (and with it its pivot) unchanged.
struct SpriteShadow {
    bool enabled = false;
    Vec2 offset{0, 3};
    float blur = 4;  // width of the soft edge, pixels
    Color color{0, 0, 0, 0.35f};
};

// One more shape drawn over the base shape, in its own box (pixels from the sprite's top-left),
// turned by `rotation` degrees clockwise about the box's centre. Layers are drawn in order, each
// over what is there, after the base shape's shadow and before the sprite's caption; a layer may
// carry a caption of its own, centred in its (unturned) box.
struct SpriteLayer {
    Rect box{0, 0, 16, 16};
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 0;
    Direction pointing = Direction::Up;
    float rotation = 0;
    SpriteFill fill;
    SpriteOutline outline;
    SpriteCaption caption;
};

struct SpriteRecipe {
    int width = 64;
    int height = 64;
    SpriteShape shape = SpriteShape::Rect;
    float cornerRadius = 8;              // RoundedRect; clamped to half the shorter side
    Direction pointing = Direction::Up;  // Triangle
    SpriteFill fill;
    SpriteOutline outline;
    SpriteShadow shadow;
    std::vector<SpriteLayer> layers;
    SpriteCaption caption;
};

// Anti-aliased from the shapes' exact distances, straight alpha. Captions use `fonts`, or the
// default font library when null (skipped, with the reason logged once, when that font is
// missing). Sizes outside 1..8192 give an empty image.
Bitmap RasterizeRecipe(const SpriteRecipe& recipe, FontLibrary* fonts = nullptr);

}  // namespace engine
