// Loading: the one component of the boot scene. When it starts it asks for the scene `sceneName`
// (the main scene) to be loaded; the boot scene is then replaced by it. The scene's files are read
// ahead from the moment the boot scene is there (while the window opens).
#pragma once

#include <string>

#include "engine/core/Core.h"

namespace engine {
template <typename T>
class TypeBuilder;
}

class Loading : public engine::Behaviour {
public:
    std::string sceneName;

    static void Reflect(engine::TypeBuilder<Loading>& type);

protected:
    void Awake() override;
    void Start() override;
};
