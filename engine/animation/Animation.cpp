// Registration of the animation module's component and asset kinds.
#include "engine/animation/Animation.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

// Hooks the animation module into the engine's registries: the component under the name scenes
// use, and one file loader for each asset kind.
void RegisterAnimationTypes() {
    TypeRegistry::Register<Animator>("Animator");
}

void RegisterAnimationAssetKinds() {
    namespace fs = std::filesystem;
    // The loader puts the extension back on the path to name the asset, so Anims/Tap is loaded as
    // Anims/Tap.anim.json.
    Resources::RegisterLoader(
        {"clip", {".anim.json"}, [](std::string_view path, const fs::path& file) -> std::shared_ptr<Asset> {
             return AnimationClip::LoadFile(file, std::string(path) + ".anim.json");
         }});
    Resources::RegisterLoader({"controller",
                               {".controller.json"},
                               [](std::string_view path, const fs::path& file) -> std::shared_ptr<Asset> {
                                   return AnimatorController::LoadFile(
                                       file, std::string(path) + ".controller.json");
                               }});
}

}  // namespace engine
