// CallMethodByName: the level-script command through which a day's flowchart reaches game code.
// At enter it finds the active scene object named `targetObjectName` and delivers the message
// `methodName` with the text `value` to every component of it, now or `delay` seconds later; the
// block goes on at once either way. Level flowcharts end with it ("UICanvas" / GameFacade's
// ShowJieSuan_PanelInfo / "win-<picture>-null") and store items with it (StoreItem "<id>").
#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/flow/Command.h"
#include "engine/flow/VariableData.h"

class CallMethodByName : public engine::Command {
public:
    engine::Ref<engine::GameObject> targetObject;  // found again at every enter
    std::string targetObjectName;
    engine::StringData value;
    engine::StringData methodName;
    float delay = 0;  // seconds

    void OnEnter() override;
    std::string GetSummary() const override;
    engine::Color GetButtonColor() const override { return engine::Rgba8(235, 191, 217, 255); }

    // Delivers the message to the object found at the last enter; the delayed call comes here by
    // name. Nothing happens when that object has been destroyed since.
    virtual void CallTheMethod();

    static void Reflect(engine::TypeBuilder<CallMethodByName>& type);
};
