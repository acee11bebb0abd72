// The flowchart runtime in the type registry. Bases come before the classes that derive from them.
#include "engine/flow/FlowTypes.h"

#include "engine/flow/Block.h"
#include "engine/flow/Clickable2D.h"
#include "engine/flow/Command.h"
#include "engine/flow/Draggable2D.h"
#include "engine/flow/EventHandler.h"
#include "engine/flow/Flowchart.h"
#include "engine/flow/MusicManager.h"
#include "engine/flow/commands/CallBlock.h"
#include "engine/flow/commands/Conditions.h"
#include "engine/flow/commands/PlaySound.h"
#include "engine/flow/commands/SetActive.h"
#include "engine/flow/commands/SetAudioVolume.h"
#include "engine/flow/commands/Stop.h"
#include "engine/flow/commands/TweenCommand.h"
#include "engine/flow/commands/VariableCommands.h"
#include "engine/flow/commands/Wait.h"
#include "engine/flow/handlers/ButtonClicked.h"
#include "engine/flow/handlers/DragCompleted.h"
#include "engine/flow/handlers/DragHandlers.h"
#include "engine/flow/handlers/ObjectClicked.h"
#include "engine/reflect/TypeBuilder.h"

namespace engine {

void RegisterFlowTypes() {
    TypeRegistry::RegisterEnum<CallMode>(
        "CallMode", {{"Stop", 0}, {"Continue", 1}, {"WaitUntilFinished", 2}, {"StopThenCall", 3}});
    TypeRegistry::RegisterEnum<CompareOperator>(
        "CompareOperator", {{"==", 0}, {"!=", 1}, {"<", 2}, {">", 3}, {"<=", 4}, {">=", 5}});
    TypeRegistry::RegisterEnum<SetOperator>(
        "SetOperator", {{"=", 0}, {"toggle", 1}, {"+=", 2}, {"-=", 3}, {"*=", 4}, {"/=", 5}});
    TypeRegistry::RegisterEnum<TweenCommand::DurationEnum>("DurationEnum", {{"TIME", 0}, {"SPEED", 1}});

    TypeRegistry::Register<Flowchart>("Flowchart");
    TypeRegistry::Register<Block>("Block");
    TypeRegistry::Register<Command>("Command");
    TypeRegistry::Register<EventHandler>("EventHandler");
    TypeRegistry::Register<MusicManager>("MusicManager");
    TypeRegistry::Register<Clickable2D>("Clickable2D");
    TypeRegistry::Register<Draggable2D>("Draggable2D");

    TypeRegistry::Register<ButtonClicked>("ButtonClicked");
    TypeRegistry::Register<ObjectClicked>("ObjectClicked");
    TypeRegistry::Register<DragStarted>("DragStarted");
    TypeRegistry::Register<DragEntered>("DragEntered");
    TypeRegistry::Register<DragExited>("DragExited");
    TypeRegistry::Register<DragCompleted>("DragCompleted");
    TypeRegistry::Register<DragCancelled>("DragCancelled");

    TypeRegistry::Register<CallBlock>("Call");
    TypeRegistry::Register<Wait>("Wait");
    TypeRegistry::Register<Condition>("Condition");
    TypeRegistry::Register<If>("If");
    TypeRegistry::Register<ElseIf>("ElseIf");
    TypeRegistry::Register<Else>("Else");
    TypeRegistry::Register<End>("End");
    TypeRegistry::Register<SetVariable>("SetVariable");
    TypeRegistry::Register<SaveVariable>("SaveVariable");
    TypeRegistry::Register<LoadVariable>("LoadVariable");
    TypeRegistry::Register<SetActive>("SetActive");
    TypeRegistry::Register<SetAudioVolume>("SetAudioVolume");
    TypeRegistry::Register<PlaySound>("PlaySound");
    TypeRegistry::Register<Stop>("Stop");
    TypeRegistry::Register<TweenCommand>("TweenCommand");
    TypeRegistry::Register<MoveTo>("MoveTo");
    TypeRegistry::Register<ScaleTo>("ScaleTo");
}

}  // namespace engine
