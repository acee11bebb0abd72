// engine::Object: the base of everything that lives in a scene (game objects and components).
// It carries an instance id, a name and the liveness record that engine::Ref handles share, so a
// handle can tell at once that its target was destroyed even while the memory is still held.
#pragma once

#include <memory>
#include <string>

namespace engine {

namespace detail {
// Shared between an object and every Ref to it; cleared when the object is destroyed.
struct Liveness {
    bool alive = true;
};
}  // namespace detail

class Object {
public:
    Object();
    explicit Object(std::string name);
    // A copy is a new object: its own id and liveness, the same name.
    Object(const Object& other);
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    int GetInstanceID() const { return instanceId_; }
    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }

    // True from the moment Destroy was called on this object (or an owner of it).
    bool IsDestroyed() const { return !liveness_->alive; }

    // Destroys a game object (with its children) or a component. See Scene.h for the rules.
    static void Destroy(Object* object);

    const std::shared_ptr<detail::Liveness>& liveness() const { return liveness_; }

protected:
    // Called by the owner when it destroys this object: marks it dead for every Ref.
    void MarkDestroyed() { liveness_->alive = false; }
    friend class GameObject;

private:
    int instanceId_;
    std::string name_;
    std::shared_ptr<detail::Liveness> liveness_;
};

}  // namespace engine
