// SetActives: switches a list of scene objects, and every active object with a tag, on or off in
// one step. The listed objects are switched first, in order, then the tag is looked up, so an
// object the list just switched off is no longer found by it. An empty or unknown tag finds
// nothing. The block goes on at once.
#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class SetActives : public engine::Command {
public:
    std::vector<engine::Ref<engine::GameObject>> targetObjects;
    std::string targetTag;
    engine::BooleanData activeState;

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override;

    // One object's switch (a subclass may do more per object).
    virtual void SetActive(engine::GameObject* go);

    static void Reflect(engine::TypeBuilder<SetActives>& type);
};
