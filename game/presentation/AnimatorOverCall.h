// AnimatorOverCall: the receiver that AnimatorOverCallMgr attaches to an animated object. The
// "OverCall" events planted at the end of every clip call it; it passes the end on to the
// registry under its animator's key, and takes the registry's entry with it when destroyed.
#pragma once

#include <string>

#include "engine/core/Component.h"

namespace engine {
template <typename T>
class TypeBuilder;
}  // namespace engine

class AnimatorOverCall : public engine::Behaviour {
public:
    std::string instanceID;

    void SetInstanceID(const std::string& id) { instanceID = id; }
    void OverCall();

    static void Reflect(engine::TypeBuilder<AnimatorOverCall>& type);

protected:
    void OnDestroy() override;
};
