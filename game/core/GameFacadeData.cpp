// The facade and its data flowchart: the shared variables the start-up writes and caches.
#include "game/core/GameFacade.h"

// The data flowchart joins with the flowchart runtime; until then the start-up has nothing to
// write there.
void GameFacade::SetDataFlowchartTestFlag(bool) {}
void GameFacade::BindCameraStops() {}
