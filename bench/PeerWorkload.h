// The shooter-style workload the peer benchmarks share (bench/peer_workload_bench.cpp headless,
// bench/peer_scene.cpp drawn, bench/peer/main.lua on the Lua engine): 15 falling objects (32×32)
// and 10 bullets (8×4) as trigger boxes on a 1280×720 field, one frame being one fixed step of
// 1/60 s. Each step the workload tests every falling object against every bullet (boxes that share
// area), then moves every object and wraps it round once it has left the field entirely; the
// engine runs its own contact step over the same trigger boxes in the same frame. Positions are
// kept in double precision, so the count does not drift with float rounding and comes out the same
// on every machine and in both engines: 239 overlaps after 1,000 frames, 2,100 after 10,000. The
// engine's contact total is a little higher, as its contacts include boxes that only touch and its
// transforms hold floats.
//
//   falling i:  x = 40 + 80i,       y = (37i) mod 720,  vy = 60 + 12i   (i = 0..14)
//   bullet i:   x = (131i) mod 1280, y = 60 + 64i,      vx = 300 + 25i  (i = 0..9)
// (x, y) is an object's lower-left corner, in world units of one pixel.
#pragma once

#include <functional>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/physics2d/PhysicsWorld2D.h"

namespace bench {

class PeerWorkload : public engine::Behaviour {
public:
    static constexpr double kWidth = 1280, kHeight = 720, kStep = 1.0 / 60.0;

    struct Mover {
        engine::Transform* transform;
        double x, y, vx, vy, w, h;
    };
    std::vector<Mover> falling, bullets;
    long long overlaps = 0, contacts = 0;
    // Called with each object once it is placed (at start and after every move): a drawn scene
    // puts its picture there.
    std::function<void(const Mover&)> placed;

    // The 25 objects under a new "Workload" object of the current engine, which steps at 1/60 s.
    static PeerWorkload* Create(std::function<void(const Mover&)> placed = {}) {
        engine::Engine::Current().SetFixedDelta(kStep);
        auto* workload = engine::GameObject::Create("Workload")->AddComponent<PeerWorkload>();
        workload->placed = std::move(placed);
        for (int i = 0; i < 15; ++i)
            workload->Add(workload->falling, "Falling", 40 + 80 * i, (37 * i) % 720, 0, 60 + 12 * i, 32, 32);
        for (int i = 0; i < 10; ++i)
            workload->Add(workload->bullets, "Bullet", (131 * i) % 1280, 60 + 64 * i, 300 + 25 * i, 0, 8, 4);
        return workload;
    }

protected:
    // Runs right after the step's contacts.
    void FixedUpdate() override {
        contacts +=
            static_cast<long long>(engine::PhysicsWorld2D::Of(engine::Engine::Current()).contactCount());
        for (const Mover& a : falling)
            for (const Mover& b : bullets)
                overlaps += a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
        Move(falling);
        Move(bullets);
    }

private:
    void Add(std::vector<Mover>& list, const char* name, double x, double y, double vx, double vy, float w,
             float h) {
        engine::GameObject* object = engine::GameObject::Create(name);
        auto* box = object->AddComponent<engine::BoxCollider2D>();
        box->set_size({w, h});
        box->set_offset({w / 2, h / 2});
        box->set_isTrigger(true);
        list.push_back({object->transform(), x, y, vx, vy, w, h});
        Place(list.back());
    }
    void Move(std::vector<Mover>& list) {
        for (Mover& m : list) {
            m.x += m.vx * kStep;
            m.y += m.vy * kStep;
            if (m.x >= kWidth + m.w) m.x -= kWidth + m.w;
            if (m.y >= kHeight + m.h) m.y -= kHeight + m.h;
            Place(m);
        }
    }
    void Place(const Mover& m) {
        m.transform->set_position({static_cast<float>(m.x), static_cast<float>(m.y), 0});
        if (placed) placed(m);
    }
};

}  // namespace bench
