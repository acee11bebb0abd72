// The facade and its data flowchart: the shared variables the start-up writes and caches.
#include "engine/flow/Flowchart.h"
#include "game/core/GameFacade.h"

void GameFacade::SetDataFlowchartTestFlag(bool isTest) {
    if (!DataFlowchart) {
        engine::Debug::LogError("GameFacade: no data flowchart is set on the facade");
        return;
    }
    DataFlowchart->SetBooleanVariable("IsTest", isTest);
}

void GameFacade::BindCameraStops() {
    if (!DataFlowchart) return;
    rMove = DataFlowchart->Handle<engine::Vec3>("CamareRMove");
    r2Move = DataFlowchart->Handle<engine::Vec3>("CamareR2Move");
    lMove = DataFlowchart->Handle<engine::Vec3>("CamareLMove");
}
