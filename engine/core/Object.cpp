// Instance ids and liveness records.
#include "engine/core/Object.h"

#include <atomic>

namespace engine {
namespace {
// Hands each new Object, copies included, the next id counting from 1, and clears the shared
// liveness record on destruction so remaining Refs read null.
std::atomic<int> gNextInstanceId{1};
}

Object::Object() : Object(std::string()) {}

Object::Object(std::string name)
    : instanceId_(gNextInstanceId++),
      name_(std::move(name)),
      liveness_(std::make_shared<detail::Liveness>()) {}

Object::Object(const Object& other) : Object(other.name_) {}

Object::~Object() {
    liveness_->alive = false;
}

}  // namespace engine
