// Calling a method by name on a named object from a block.
#include "game/commands/CallMethodByName.h"

#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"
#include "engine/reflect/Messages.h"

void CallMethodByName::OnEnter() {
    targetObject = engine::GameObject::Find(targetObjectName);
    if (targetObject && !methodName.Get().empty()) {
        if (delay == 0) {
            CallTheMethod();
        } else {
            // The pending call holds this command weakly: a level destroyed meanwhile cancels it.
            engine::Invoke(this, "CallTheMethod", delay);
        }
    }
    Continue();
}

void CallMethodByName::CallTheMethod() {
    if (!targetObject) return;
    // Components without the method ignore the message; nobody receiving it is not an error.
    engine::SendMessage(targetObject.get(), methodName.Get(), engine::Arg(value.Get()));
}

std::string CallMethodByName::GetSummary() const {
    if (targetObjectName.empty()) return "Error: No target SceneObject specified";
    if (methodName.Get().empty()) return "Error: No named method specified";
    std::string summary = targetObjectName + " : " + methodName.Get() + " : " + value.Get();
    if (delay != 0) summary += " IsWait:" + engine::FormatShortest(delay);
    return summary;
}

void CallMethodByName::Reflect(engine::TypeBuilder<CallMethodByName>& t) {
    t.Base<engine::Command>()
        .Field("targetObject", &CallMethodByName::targetObject)
        .Field("targetObjectName", &CallMethodByName::targetObjectName)
        .Field("value", &CallMethodByName::value)
        .Field("methodName", &CallMethodByName::methodName)
        .Field("delay", &CallMethodByName::delay)
        .Method("CallTheMethod", &CallMethodByName::CallTheMethod);
    engine::CommandInfo(t, "Scripting", "CallMethodByName", "通过物体名执行该物体有的方法");
    engine::FieldTip(t, "targetObjectName", "目标游戏物体的名字");
    engine::FieldTip(t, "value", "参数");
    engine::FieldTip(t, "methodName", "Name of the method to call");
    engine::FieldTip(t, "delay", "Delay (in seconds) before the method will be called");
}
