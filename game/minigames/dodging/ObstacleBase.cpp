// The obstacles' shared travel and contact.
#include "game/minigames/dodging/ObstacleBase.h"

#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/reflect/TypeBuilder.h"
#include "game/minigames/dodging/AvoidObstaclesComponet.h"

// Moves an obstacle a little each frame and ends its run when it meets the player. Start records
// whatever the subclass's Kind reports, so a value set for mObType beforehand is overwritten.
void ObstacleBase::Start() {
    mObType = Kind();
}

void ObstacleBase::Update() {
    // ShootDiretion is not normalised, so its length scales the pace; {0, -1, 0} at Speed 1.5
    // falls 0.03 units in a 0.02 second frame.
    if (IsCanMove) transform()->Translate(ShootDiretion * (engine::Time::deltaTime() * Speed));
}

void ObstacleBase::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::GameObject* hit = other.gameObject();
    if (!hit || !hit->CompareTag("Player")) return;
    // Without a launcher nothing is reported, but the obstacle still hides.
    if (AvoidObstaclesComponet* launcher = avoidObstaclesComponet.get()) launcher->OnPlayerTouched();
    gameObject()->SetActive(false);
}

void ObstacleBase::Reflect(engine::TypeBuilder<ObstacleBase>& t) {
    t.Base<engine::Behaviour>()
        .Field("Speed", &ObstacleBase::Speed)
        .Field("shootPointXMax", &ObstacleBase::shootPointXMax)
        .Field("shootPointXMin", &ObstacleBase::shootPointXMin)
        .Field("ShootDiretion", &ObstacleBase::ShootDiretion)
        .Field("IsCanMove", &ObstacleBase::IsCanMove)
        .Field("mObType", &ObstacleBase::mObType)
        .Field("AvoidObstaclesComponet", &ObstacleBase::avoidObstaclesComponet);
}
