// Recipe rasterising: every shape is a signed distance (negative inside, in pixels) evaluated at
// pixel centres; a one-pixel ramp across the edge turns distance into coverage, which gives clean
// anti-aliasing without supersampling. Colours are mixed premultiplied so translucent fills and
// gradients towards transparent never darken.
#include "engine/assets/SpriteRecipe.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/assets/FontLibrary.h"

namespace engine {
namespace {

// Builds the bitmap in an order that must hold: the base shape with its outline and shadow is
// written first, each layer and its own caption then go over it in turn, and the recipe's caption
// goes on last. InsetForShadow settles the base box before anything is drawn, and the fill, the
// distance field and the caption all work from that one box. A ShapeField is set up once per shape
// and asked for a distance at each pixel visited; Coverage makes that a weight for the Premul
// helpers, and ToPixel leads back to straight alpha.
constexpr int kMaxSide = 8192;

struct Premul {
    float r = 0, g = 0, b = 0, a = 0;
};

// Only alpha is clamped; r, g and b are scaled as given.
Premul Premultiply(Color c) {
    const float a = std::clamp(c.a, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}
Premul Mix(Premul p, Premul q, float t) {
    return {p.r + (q.r - p.r) * t, p.g + (q.g - p.g) * t, p.b + (q.b - p.b) * t, p.a + (q.a - p.a) * t};
}
Premul Scale(Premul p, float s) {
    return {p.r * s, p.g * s, p.b * s, p.a * s};
}
Premul Add(Premul p, Premul q) {
    return {p.r + q.r, p.g + q.g, p.b + q.b, p.a + q.a};
}
Premul Over(Premul top, Premul under) {
    return Add(top, Scale(under, 1.0f - top.a));
}
Pixel ToPixel(Premul p) {
    // Alpha is divided back out below, so zero alpha has to leave here with a default Pixel.
    if (p.a <= 0.0f) return {};
    return Pixel::FromColor({p.r / p.a, p.g / p.a, p.b / p.a, p.a});
}

float Coverage(float distance) {
    // The ramp runs from full at -0.5 to none at 0.5: a centre right on the edge gets 0.5, one 0.2
    // outside gets 0.3.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Box of half extents (hx, hy) with corners rounded by r, centred on the origin.
float RoundBox(Vec2 p, float hx, float hy, float r) {
    // q is measured from the centre of the corner arc. With hx 10, hy 5, r 2, the point (12, 0)
    // gives q = (4, -3) and 4 + 0 - 2 = 2 outside; the origin gives q = (-8, -3) and 0 - 3 - 2 =
    // -5, the depth below the nearest side.
    const float qx = std::fabs(p.x) - hx + r;
    const float qy = std::fabs(p.y) - hy + r;
    return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
}

// Not an exact distance, but the first-order estimate f / |grad f| is exact on the curve and
// close within the one-pixel ramp, which is all anti-aliasing needs.
float Ellipse(Vec2 p, float hx, float hy) {
    if (std::fabs(hx - hy) < 1e-3f) return Length(p.x, p.y) - hx;
    const float k0 = Length(p.x / hx, p.y / hy);
    const float k1 = Length(p.x / (hx * hx), p.y / (hy * hy));
    // At the very centre both k0 and k1 are zero and the estimate would be 0 / 0, so the depth to
    // the nearer side stands in.
    if (k1 <= 0.0f) return -std::min(hx, hy);
    return k0 * (k0 - 1.0f) / k1;
}

// Clamping t makes points beyond an end measure to that end. a and b must be different points, as
// the side's squared length is the divisor.
float SegmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float t = std::clamp(Vec2::Dot(ap, ab) / Vec2::Dot(ab, ab), 0.0f, 1.0f);
    return (ap - ab * t).Length();
}

float Cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}

float Triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
    const float d = std::min({SegmentDistance(p, a, b), SegmentDistance(p, b, c), SegmentDistance(p, c, a)});
    const float s0 = Cross(b - a, p - a), s1 = Cross(c - b, p - b), s2 = Cross(a - c, p - c);
    // Accepting all signs positive or all negative lets the corners come in either winding order.
    const bool inside = (s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0);
    return inside ? -d : d;
}

// Kept as edges rather than position and size, so InsetForShadow can move one side without
// touching the others.
struct ShapeBox {
    float x0, y0, x1, y1;
    float width() const { return x1 - x0; }
    float height() const { return y1 - y0; }
    Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
};

class ShapeField {
public:
    ShapeField(SpriteShape shape, Direction pointing, float cornerRadius, ShapeBox box, float rotationDeg = 0)
        : shape_(shape),
          pointing_(pointing),
          centre_(box.centre()),
          hx_(box.width() * 0.5f),
          hy_(box.height() * 0.5f) {
        // std::clamp needs an upper bound no lower than zero, so the box must not be inverted.
        radius_ = std::clamp(cornerRadius, 0.0f, std::min(hx_, hy_));
        // A capsule ignores cornerRadius: a 40 x 10 box gets 5, which makes each short side a half
        // circle.
        if (shape_ == SpriteShape::Capsule) radius_ = std::min(hx_, hy_);
        const float radians = rotationDeg * 3.14159265358979f / 180.0f;
        cos_ = std::cos(radians);
        sin_ = std::sin(radians);
    }

    // Half extents of the box that holds the turned shape.
    Vec2 reach() const {
        // A 20 x 10 box turned by 90 degrees has half extents (10, 5) and reaches (5, 10).
        const float c = std::fabs(cos_), s = std::fabs(sin_);
        return {hx_ * c + hy_ * s, hx_ * s + hy_ * c};
    }
    Vec2 centre() const { return centre_; }

    float operator()(Vec2 point) const {
        const Vec2 d = point - centre_;
        // Turning the point back by the shape's rotation (y points down, so positive is clockwise).
        const Vec2 p{d.x * cos_ + d.y * sin_, -d.x * sin_ + d.y * cos_};
        switch (shape_) {
            case SpriteShape::Rect:
                return RoundBox(p, hx_, hy_, 0.0f);
            case SpriteShape::RoundedRect:
            case SpriteShape::Capsule:
                return RoundBox(p, hx_, hy_, radius_);
            case SpriteShape::Ellipse:
                return Ellipse(p, hx_, hy_);
            case SpriteShape::Circle:
                return p.Length() - std::min(hx_, hy_);
            case SpriteShape::Triangle:
                return TriangleTowards(p);
        }
        // An unknown shape value reads as one pixel outside, past the ramp, so its fill and
        // outline get no coverage.
        return 1.0f;
    }

private:
    // Takes the point already turned back, so rotation adds to the direction: Up turned by 90
    // degrees points right.
    float TriangleTowards(Vec2 p) const {
        switch (pointing_) {
            case Direction::Up:
                return Triangle(p, {0, -hy_}, {hx_, hy_}, {-hx_, hy_});
            case Direction::Down:
                return Triangle(p, {0, hy_}, {-hx_, -hy_}, {hx_, -hy_});
            case Direction::Left:
                return Triangle(p, {-hx_, 0}, {hx_, -hy_}, {hx_, hy_});
            case Direction::Right:
                return Triangle(p, {hx_, 0}, {-hx_, hy_}, {-hx_, -hy_});
        }
        return 1.0f;
    }

    SpriteShape shape_;
    Direction pointing_;
    Vec2 centre_;
    float hx_, hy_, radius_ = 0;
    float cos_ = 1, sin_ = 0;
};

ShapeBox InsetForShadow(const SpriteRecipe& recipe) {
    ShapeBox box{0, 0, static_cast<float>(recipe.width), static_cast<float>(recipe.height)};
    if (!recipe.shadow.enabled) return box;
    // Half the blur lies outside the shadow's edge. For a 64 x 64 sprite with offset (0, 3) and
    // blur 4 the reach is 2, so left and right lose 2, the top nothing and the bottom 5, leaving
    // (2, 0) to (62, 59). Rounding up keeps the sides on whole pixels, where straight edges stay
    // sharp.
    const float reach = std::max(recipe.shadow.blur, 0.0f) * 0.5f;
    const Vec2 o = recipe.shadow.offset;
    box.x0 += std::ceil(std::max(reach - o.x, 0.0f));
    box.x1 -= std::ceil(std::max(reach + o.x, 0.0f));
    box.y0 += std::ceil(std::max(reach - o.y, 0.0f));
    box.y1 -= std::ceil(std::max(reach + o.y, 0.0f));
    // A shadow bigger than the sprite leaves a one-pixel shape rather than an inverted box.
    if (box.x1 - box.x0 < 1) box.x0 = box.x1 = (box.x0 + box.x1) * 0.5f, box.x1 += 1;
    if (box.y1 - box.y0 < 1) box.y0 = box.y1 = (box.y0 + box.y1) * 0.5f, box.y1 += 1;
    return box;
}

void DrawCaption(const SpriteCaption& caption, float outlineWidth, ShapeBox box, FontLibrary& fonts,
                 Bitmap& image) {
    const float inset = std::max(outlineWidth, 0.0f);
    // The outline takes room on all four sides, the padding only left and right: 100 pixels with
    // outline 2 and padding 6 leave 84.
    const float roomX = box.width() - 2.0f * (inset + std::max(caption.padding, 0.0f));
    const float roomY = box.height() - 2.0f * inset;
    const int minSize = std::max(caption.minSizePx, 1);
    int size = std::max(caption.sizePx, minSize);
    // Jump straight to the proportional size, then step down for what rounding and hinting leave.
    for (TextSize m = fonts.MeasureText(caption.text, size); size > minSize;
         m = fonts.MeasureText(caption.text, size)) {
        if (m.width <= roomX && m.height <= roomY) break;
        const float ratio =
            std::min(m.width > 0 ? roomX / m.width : 1.0f, m.height > 0 ? roomY / m.height : 1.0f);
        // Taking at least one off each round makes the loop end. Text 168 wide at size 24 with
        // room for 84 goes to 12 and is measured again; at minSize it is drawn even if it still
        // does not fit.
        size = std::max(std::min(size - 1, static_cast<int>(std::floor(size * ratio))), minSize);
    }
    const Bitmap text = fonts.RenderText(caption.text, size, caption.color, TextAlign::Center);
    const Vec2 centre = box.centre() + caption.offset;
    image.Draw(text, static_cast<int>(std::lround(centre.x - text.width() * 0.5f)),
               static_cast<int>(std::lround(centre.y - text.height() * 0.5f)));
}

Premul PremulOf(Pixel p) {
    return Premultiply(p.ToColor());
}

// The fill of a layer at a point: gradients run across the layer's own (unturned) box.
Premul LayerFill(const SpriteFill& fill, const ShapeBox& box, Vec2 p) {
    const Premul from = Premultiply(fill.color);
    if (fill.gradient == Gradient::None) return from;
    // Half a pixel is taken off so the ends fall on pixel centres: in a box from 0 to 10, centre
    // 0.5 gives 0 and 9.5 gives 9 / 9 = 1. The lower bound on the divisor covers a box one pixel
    // across.
    const float t = fill.gradient == Gradient::LeftToRight
                        ? (p.x - box.x0 - 0.5f) / std::max(box.width() - 1.0f, 1e-3f)
                        : (p.y - box.y0 - 0.5f) / std::max(box.height() - 1.0f, 1e-3f);
    return Mix(from, Premultiply(fill.to), std::clamp(t, 0.0f, 1.0f));
}

void DrawLayer(const SpriteLayer& layer, Bitmap& image) {
    // Written as a negated test so that a NaN size is turned away too.
    if (!(layer.box.width > 0) || !(layer.box.height > 0)) return;
    const ShapeBox box{layer.box.x, layer.box.y, layer.box.x + layer.box.width,
                       layer.box.y + layer.box.height};
    const ShapeField field(layer.shape, layer.pointing, layer.cornerRadius, box, layer.rotation);
    const Vec2 reach = field.reach(), centre = field.centre();
    // Clamped while still floats: a layer far off the image must not overflow an int.
    auto column = [](float v, int size) { return v > 0.0f ? static_cast<int>(std::min(v, float(size))) : 0; };
    // The extra pixel on each side leaves room for the anti-aliasing ramp. The upper bounds are
    // exclusive, so a layer wholly off the image gives an empty range.
    const int x0 = column(std::floor(centre.x - reach.x - 1), image.width());
    const int y0 = column(std::floor(centre.y - reach.y - 1), image.height());
    const int x1 = column(std::ceil(centre.x + reach.x + 1), image.width());
    const int y1 = column(std::ceil(centre.y + reach.y + 1), image.height());
    const float outline = std::max(layer.outline.width, 0.0f);
    const Premul line = Premultiply(layer.outline.color);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = field(p);
            if (d >= 0.5f) continue;
            const float outer = Coverage(d);
            // The inner coverage is that of the shape shrunk by the outline's width, and what
            // remains of the outer one belongs to the line. With width 2, d = -1 is all line and d
            // = -2 is half line, half fill.
            const float inner = outline > 0.0f ? Coverage(d + outline) : outer;
            const Premul colour =
                Add(Scale(LayerFill(layer.fill, box, p), inner), Scale(line, outer - inner));
            if (colour.a <= 0.0f) continue;
            image.Set(x, y, ToPixel(Over(colour, PremulOf(image.Get(x, y)))));
        }
    }
}

}  // namespace

Bitmap RasterizeRecipe(const SpriteRecipe& recipe, FontLibrary* fonts) {
    // Checked before anything is allocated; SpriteCache::Draw writes no file for an empty result.
    if (recipe.width < 1 || recipe.height < 1 || recipe.width > kMaxSide || recipe.height > kMaxSide)
        return {};
    Bitmap image(recipe.width, recipe.height);
    const ShapeBox box = InsetForShadow(recipe);
    const ShapeField field(recipe.shape, recipe.pointing, recipe.cornerRadius, box);

    const float outline = std::max(recipe.outline.width, 0.0f);
    const Premul line = Premultiply(recipe.outline.color);
    const SpriteShadow& shadow = recipe.shadow;
    const Premul shade = Premultiply(shadow.color);
    const float blur = std::max(shadow.blur, 0.0f);

    // The fill varies along one axis at most, so it is worked out once per row or column. Gradient
    // ends sit on the centres of the first and last pixel rows (or columns) of the shape.
    const Gradient gradient = recipe.fill.gradient;
    const bool alongX = gradient == Gradient::LeftToRight;
    // Without a gradient the entries are all the same, one per row.
    std::vector<Premul> fills(static_cast<std::size_t>(alongX ? recipe.width : recipe.height));
    const Premul from = Premultiply(recipe.fill.color), to = Premultiply(recipe.fill.to);
    for (std::size_t i = 0; i < fills.size(); ++i) {
        const float centre = static_cast<float>(i) + 0.5f;
        const float t = alongX ? (centre - box.x0 - 0.5f) / std::max(box.width() - 1.0f, 1e-3f)
                               : (centre - box.y0 - 0.5f) / std::max(box.height() - 1.0f, 1e-3f);
        fills[i] = gradient == Gradient::None ? from : Mix(from, to, std::clamp(t, 0.0f, 1.0f));
    }
    std::vector<Pixel> solid(fills.size());
    std::transform(fills.begin(), fills.end(), solid.begin(), ToPixel);

    for (int y = 0; y < recipe.height; ++y) {
        for (int x = 0; x < recipe.width; ++x) {
            const Vec2 p{x + 0.5f, y + 0.5f};
            const float d = field(p);
            const std::size_t axis = static_cast<std::size_t>(alongX ? x : y);
            // Most pixels are wholly outside or wholly inside the fill; only edges need mixing.
            if (d >= 0.5f && !shadow.enabled) continue;
            // Past this depth the fill alone covers the pixel, for example d <= -2.5 with an
            // outline of 2. Under a translucent fill the shadow shows through, so with a shadow on
            // only an opaque fill may take the short way.
            if (d + outline <= -0.5f && (!shadow.enabled || fills[axis].a >= 1.0f)) {
                image.Set(x, y, solid[axis]);
                continue;
            }
            const float outer = Coverage(d);
            const float inner = outline > 0.0f ? Coverage(d + outline) : outer;
            Premul colour = Add(Scale(fills[axis], inner), Scale(line, outer - inner));
            if (shadow.enabled) {
                // Moving the point back by the offset moves the shadow forward by it, so one field
                // serves both.
                const float sd = field(p - shadow.offset);
                // With blur 4 the ramp is 1 at sd = -2, 0.5 at the edge and 0 at sd = 2, the reach
                // InsetForShadow made room for. At sd = 1 it is 0.25, which the smoothstep lowers
                // to about 0.16.
                float s = blur > 0.0f ? std::clamp(0.5f - sd / blur, 0.0f, 1.0f) : Coverage(sd);
                s = s * s * (3.0f - 2.0f * s);  // smoothstep: a softer falloff than a linear ramp
                colour = Over(colour, Scale(shade, s));
            }
            image.Set(x, y, ToPixel(colour));
        }
    }

    for (const SpriteLayer& layer : recipe.layers) {
        DrawLayer(layer, image);
        if (layer.caption.text.empty()) continue;
        // Fetched only when some text needs it and then kept for later captions; with no library
        // the text is left out and the rest still drawn.
        if (!fonts) fonts = FontLibrary::Default();
        const ShapeBox layerBox{layer.box.x, layer.box.y, layer.box.x + layer.box.width,
                                layer.box.y + layer.box.height};
        if (fonts) DrawCaption(layer.caption, layer.outline.width, layerBox, *fonts, image);
    }
    if (!recipe.caption.text.empty()) {
        if (!fonts) fonts = FontLibrary::Default();
        // Uses the inset box, so the caption is centred on the shape rather than on the sprite
        // with its shadow.
        if (fonts) DrawCaption(recipe.caption, recipe.outline.width, box, *fonts, image);
    }
    return image;
}

}  // namespace engine
