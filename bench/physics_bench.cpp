// Cost of one fixed step of 2D trigger contacts: trigger boxes drifting and bouncing about a play
// area the size of a portrait phone screen in world units, each step moving every box and then
// running the contact step (snapshot, sort and sweep, exact overlaps, entry and exit delivery).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"
#include "engine/physics2d/TriggerHandler2D.h"

namespace {

using namespace engine;

// Measures trigger contacts among randomly placed, rotated boxes. Both benchmarks go through
// RunContactSteps, which builds the scene untimed, then in the timed loop moves the boxes and runs
// one contact step. They differ only in whether the boxes carry a Counter to receive the events.
// The area is centred on the origin, so these half extents make it 10.8 by 19.2 units.
constexpr float kHalfWidth = 5.4f, kHalfHeight = 9.6f, kStep = 0.02f;

class Counter : public Behaviour, public TriggerHandler2D {
public:
    void OnTriggerEnter2D(Collider2D&) override { ++events; }
    void OnTriggerExit2D(Collider2D&) override { ++events; }
    long long events = 0;
};

// Borrows the transform from its game object, so an entry is good only while that object lives;
// velocity is in units per second.
struct Drifter {
    Transform* transform;
    Vec2 velocity;
};

void RunContactSteps(benchmark::State& state, bool withHandlers) {
    Debug::SetPrintLevel(LogLevel::Error);
    Engine engine;
    RandomGenerator& random = engine.random();
    std::vector<Drifter> drifters;
    for (int i = 0; i < state.range(0); ++i) {
        GameObject* object = GameObject::Create("Box" + std::to_string(i));
        object->transform()->set_position(
            {random.Range(-kHalfWidth, kHalfWidth), random.Range(-kHalfHeight, kHalfHeight)});
        object->transform()->set_localEulerAngles({0, 0, random.Range(0.0f, 90.0f)});
        auto* box = object->AddComponent<BoxCollider2D>();
        box->set_size({0.4f, 0.4f});
        box->set_isTrigger(true);
        if (withHandlers) object->AddComponent<Counter>();
        drifters.push_back({object->transform(), {random.Range(-3.0f, 3.0f), random.Range(-3.0f, 3.0f)}});
    }
    PhysicsWorld2D& world = PhysicsWorld2D::Of(engine);

    size_t contacts = 0;
    long long steps = 0;
    for (auto _ : state) {
        for (Drifter& drifter : drifters) {
            // The boxes have no parent, so the local position equals the world position set at the
            // start.
            Vec3 p = drifter.transform->localPosition() + Vec3(drifter.velocity * kStep);
            // A box past the edge is still stored there, at most about 0.06 units out (speed 3
            // times 0.02 s); the reversed velocity brings it back next step.
            if (p.x < -kHalfWidth || p.x > kHalfWidth) drifter.velocity.x = -drifter.velocity.x;
            if (p.y < -kHalfHeight || p.y > kHalfHeight) drifter.velocity.y = -drifter.velocity.y;
            drifter.transform->set_localPosition(p);
        }
        // Called directly instead of through a full engine tick, which keeps other frame work out
        // of the figure.
        world.StepContacts();
        contacts += world.contactCount();
        ++steps;
    }
    state.counters["contacts/step"] =
        benchmark::Counter(static_cast<double>(contacts) / static_cast<double>(steps));
}

void BM_TriggerContactStep(benchmark::State& state) {
    RunContactSteps(state, false);
}
void BM_TriggerContactStepWithHandlers(benchmark::State& state) {
    RunContactSteps(state, true);
}

BENCHMARK(BM_TriggerContactStep)->Arg(300)->Arg(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_TriggerContactStepWithHandlers)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
