// Loading: the one component of the boot scene. When it starts it asks for the scene `sceneName`
// (the main scene) to be loaded; the boot scene is then replaced by it. From the moment the boot
// scene is there (while the window opens) the scene's files are read ahead and the cipher its
// start deciphers the texts with is set up.
#pragma once

#include <future>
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

private:
    std::future<void> cipherReady_;
};
