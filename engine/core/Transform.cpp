// Transform maths and the hierarchy calls it forwards to its game object.
#include "engine/core/Transform.h"

#include <cmath>

#include "engine/core/GameObject.h"

namespace engine {

// The columns are the images of the scaled axes, so Point scales first, then rotates, then moves.
// With scale (2,1,1), no rotation and position (5,0,0), the point (1,0,0) maps to (7,0,0).
Affine Affine::TRS(Vec3 position, Quat rotation, Vec3 scale) {
    Affine m;
    m.c0 = rotation * Vec3{scale.x, 0, 0};
    m.c1 = rotation * Vec3{0, scale.y, 0};
    m.c2 = rotation * Vec3{0, 0, scale.z};
    m.t = position;
    return m;
}

// Applies b first, then a. The columns of b are directions and go through Vector; only its
// translation is a point and picks up a's offset.
Affine operator*(const Affine& a, const Affine& b) {
    Affine m;
    m.c0 = a.Vector(b.c0);
    m.c1 = a.Vector(b.c1);
    m.c2 = a.Vector(b.c2);
    m.t = a.Point(b.t);
    return m;
}

Affine Affine::Inverse() const {
    // Inverse of the 3x3 part by cofactors; a degenerate (zero-scale) map inverts to zero.
    Vec3 r0 = Vec3::Cross(c1, c2), r1 = Vec3::Cross(c2, c0), r2 = Vec3::Cross(c0, c1);
    float det = Vec3::Dot(c0, r0);
    Affine m;
    // The determinant grows with the cube of a uniform scale, so scales below about 0.0001 already
    // count as degenerate, not just exact zero.
    if (std::fabs(det) < 1e-12f) {
        m.c0 = m.c1 = m.c2 = Vec3{};
        m.t = Vec3{};
        return m;
    }
    float inv = 1.0f / det;
    // Rows of the inverse are r0, r1, r2 (scaled); store them as columns.
    m.c0 = Vec3{r0.x, r1.x, r2.x} * inv;
    m.c1 = Vec3{r0.y, r1.y, r2.y} * inv;
    m.c2 = Vec3{r0.z, r1.z, r2.z} * inv;
    // Needs the three columns set above. It makes the inverse send t back to the origin.
    m.t = -m.Vector(t);
    return m;
}

namespace {
float Wrap360(float degrees) {
    // fmod keeps the sign of its input: -90 stays -90 and becomes 270 below, while 450 gives 90.
    float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360.0f : wrapped;
}
}  // namespace

// Stores the caller's angles instead of reading them back from the quaternion, since several angle
// triples describe one rotation. set_localRotation has only the quaternion and must derive them.
void Transform::set_localEulerAngles(Vec3 degrees) {
    localEuler_ = {Wrap360(degrees.x), Wrap360(degrees.y), Wrap360(degrees.z)};
    localRotation_ = Quat::Euler(degrees);
}

void Transform::set_localRotation(Quat rotation) {
    localRotation_ = rotation;
    localEuler_ = rotation.ToEuler();
}

Affine Transform::localToWorld() const {
    Affine local = Affine::TRS(localPosition(), localRotation_, localScale_);
    Transform* p = parent();
    // The parent stands on the left so that the local map applies first; the recursion ends at the
    // root.
    return p ? p->localToWorld() * local : local;
}

Vec3 Transform::position() const {
    Transform* p = parent();
    return p ? p->TransformPoint(localPosition()) : localPosition();
}

void Transform::set_position(Vec3 position) {
    Transform* p = parent();
    // Under a parent with a degenerate scale the inverse is the zero map, so the local position
    // becomes zero whatever was asked for.
    set_localPosition(p ? p->InverseTransformPoint(position) : position);
}

Quat Transform::rotation() const {
    Transform* p = parent();
    return p ? p->rotation() * localRotation_ : localRotation_;
}

void Transform::set_rotation(Quat rotation) {
    Transform* p = parent();
    // World rotation is parent * local, so the parent's inverse must be multiplied from the left;
    // quaternion products do not commute.
    set_localRotation(p ? p->rotation().Inverse() * rotation : rotation);
}

Vec3 Transform::eulerAngles() const {
    return parent() ? rotation().ToEuler() : localEuler_;
}

Vec3 Transform::lossyScale() const {
    Transform* p = parent();
    // Multiplies scales per axis and ignores rotation, so the shear of a rotated child under an
    // unevenly scaled parent shows only in localToWorld.
    return p ? Vec3::Scale(p->lossyScale(), localScale_) : localScale_;
}

Transform* Transform::parent() const {
    GameObject* parentObject = gameObject() ? gameObject()->parent() : nullptr;
    return parentObject ? parentObject->transform() : nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (!gameObject()) return;
    gameObject()->SetParent(parent ? parent->gameObject() : nullptr, worldPositionStays);
}

int Transform::childCount() const {
    return gameObject() ? static_cast<int>(gameObject()->children().size()) : 0;
}

Transform* Transform::GetChild(int index) const {
    if (!gameObject() || index < 0 || index >= childCount()) return nullptr;
    return gameObject()->children()[static_cast<size_t>(index)]->transform();
}

namespace {
// Depth-first over children matching each segment, so "A/B" finds B under any child named A.
Transform* FindPath(const GameObject& from, std::string_view path) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    for (const auto& child : from.children()) {
        if (child->name() != part) continue;
        if (slash == std::string_view::npos) return child->transform();
        // A failed branch does not end the search: the next sibling of the same name is tried.
        if (Transform* found = FindPath(*child, path.substr(slash + 1))) return found;
    }
    return nullptr;
}
}  // namespace

Transform* Transform::Find(std::string_view path) const {
    if (path.empty() || !gameObject()) return nullptr;
    return FindPath(*gameObject(), path);
}

int Transform::GetSiblingIndex() const {
    return gameObject() ? gameObject()->siblingIndex() : 0;
}
void Transform::SetSiblingIndex(int index) {
    if (gameObject()) gameObject()->SetSiblingIndex(index);
}
void Transform::SetAsLastSibling() {
    if (gameObject()) gameObject()->SetSiblingIndex(-1);
}

// The walk starts at this transform, so it counts as a child of itself; a null ancestor gives
// false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent()) {
        if (t == ancestor) return true;
    }
    return false;
}

}  // namespace engine
