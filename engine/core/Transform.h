// engine::Transform: position, rotation and scale of a game object relative to its parent, and the
// hierarchy seen from the transform (parent, children, sibling order). The game object owns its
// children; the transform only presents them. World values are derived on demand from the chain of
// parents, so there is no cache to keep in step.
#pragma once

#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Math.h"

namespace engine {

// Affine map: 3x3 linear part (columns) and a translation.
struct Affine {
    Vec3 c0{1, 0, 0}, c1{0, 1, 0}, c2{0, 0, 1}, t{0, 0, 0};
    Vec3 Point(Vec3 p) const { return c0 * p.x + c1 * p.y + c2 * p.z + t; }
    Vec3 Vector(Vec3 v) const { return c0 * v.x + c1 * v.y + c2 * v.z; }
    Affine Inverse() const;
    friend Affine operator*(const Affine& a, const Affine& b);
    static Affine TRS(Vec3 position, Quat rotation, Vec3 scale);
};

class Transform : public Component {
public:
    Transform() = default;
    Transform(const Transform& other) = default;

    // Local values, relative to the parent.
    // Virtual: a rectangle transform derives its position from anchors in its parent's rectangle.
    virtual Vec3 localPosition() const { return localPosition_; }
    virtual void set_localPosition(Vec3 position) { localPosition_ = position; }
    Vec3 localEulerAngles() const { return localEuler_; }
    void set_localEulerAngles(Vec3 degrees);
    Quat localRotation() const { return localRotation_; }
    void set_localRotation(Quat rotation);
    Vec3 localScale() const { return localScale_; }
    void set_localScale(Vec3 scale) { localScale_ = scale; }

    // World values.
    Vec3 position() const;
    void set_position(Vec3 position);
    Quat rotation() const;
    void set_rotation(Quat rotation);
    Vec3 eulerAngles() const;
    void set_eulerAngles(Vec3 degrees) { set_rotation(Quat::Euler(degrees)); }
    Vec3 lossyScale() const;

    void Translate(Vec3 delta) { set_position(position() + delta); }
    void Rotate(Vec3 degrees) { set_localRotation(localRotation_ * Quat::Euler(degrees)); }

    Affine localToWorld() const;
    Affine worldToLocal() const { return localToWorld().Inverse(); }
    Vec3 TransformPoint(Vec3 local) const { return localToWorld().Point(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().Point(world); }
    Vec3 TransformVector(Vec3 local) const { return localToWorld().Vector(local); }
    Vec3 InverseTransformVector(Vec3 world) const { return worldToLocal().Vector(world); }

    // Hierarchy.
    Transform* parent() const;
    // Moves the object under `parent` (null: to the scene root). With worldPositionStays the world
    // position, rotation and scale are kept; otherwise the local values are.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    // A descendant by name or by a path "A/B/C" of child names; inactive children count.
    Transform* Find(std::string_view path) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform* ancestor) const;

    std::string TypeName() const override { return "Transform"; }

protected:
    Vec3 localPosition_{};

private:
    Vec3 localEuler_{};
    Quat localRotation_{};
    Vec3 localScale_{1, 1, 1};
};

}  // namespace engine
