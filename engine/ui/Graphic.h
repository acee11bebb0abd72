// engine::Graphic: the base of everything drawn on a canvas (images, texts, custom meshes). It has
// a colour, an optional material, and says whether it takes the pointer (raycastTarget). Its mesh
// is built by the virtual OnPopulateMesh and then rewritten by any MeshModifier components on the
// same object; it is rebuilt when marked dirty or when its rectangle or colour changed. Hit tests
// check the rectangle, then the virtual IsRaycastLocationValid, which custom shapes override.
#pragma once

#include <memory>

#include "engine/assets/Material.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Component.h"
#include "engine/ui/VertexHelper.h"

namespace engine {

class Camera;
class Canvas;
class RectTransform;
template <typename T>
class TypeBuilder;

class Graphic : public Behaviour {
public:
    Color color{1, 1, 1, 1};
    std::shared_ptr<Material> material;
    bool raycastTarget = true;

    RectTransform* rectTransform() const;
    Canvas* canvas() const;  // the nearest enabled canvas above (or on) this object

    void SetVerticesDirty() { dirty_ = true; }
    void SetAllDirty() { dirty_ = true; }
    // The mesh in local space, rebuilt first if needed.
    const VertexHelper& mesh();
    // The texture the mesh samples (null: plain colour).
    virtual std::shared_ptr<const Bitmap> mainTexture() const { return nullptr; }
    // The sprite mainTexture() comes from, where it is one: the renderer asks for it to draw a
    // frame's new sprites together before the frame samples them.
    virtual std::shared_ptr<const Sprite> mainSprite() const { return nullptr; }
    // What else the mesh is built from (an image's sprite): when it changes, the mesh is rebuilt
    // as for a new rectangle or colour, so a sprite assigned by code shows its own pixels.
    virtual const void* meshSource() const { return nullptr; }

    // Whether the screen point hits this graphic: inside the rectangle and accepted by
    // IsRaycastLocationValid. The camera is the canvas's event camera (null: screen pixels).
    bool Raycast(Vec2 screenPoint, Camera* eventCamera);
    virtual bool IsRaycastLocationValid(Vec2 screenPoint, Camera* eventCamera);

    static void Reflect(TypeBuilder<Graphic>& type);

protected:
    // Builds the mesh: by default a quad over the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);

private:
    VertexHelper mesh_;
    bool dirty_ = true;
    Rect builtRect_{};
    Color builtColor_{};
    const void* builtSource_ = nullptr;
};

// Screen ↔ UI geometry through a canvas camera (null: screen pixels are world units).
struct RectTransformUtility {
    // The point of the rectangle's plane under the screen point, in its local coordinates.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec2* localPoint);
    static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vec2 screenPoint,
                                                   const Camera* camera, Vec3* worldPoint);
    static bool RectangleContainsScreenPoint(const RectTransform* rect, Vec2 screenPoint,
                                             const Camera* camera);
    static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
};

}  // namespace engine
