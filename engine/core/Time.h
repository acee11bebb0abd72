// engine::Time: the clock of the current engine. The front end drives it (a fixed delta in headless
// runs, the measured one in a window); the first frame has time 0 and each later frame adds the
// delta of the one before. FixedUpdate runs on a fixed 0.02 s step.
#pragma once

namespace engine {

struct Clock {
    double time = 0;  // engine time at the start of the current frame
    double delta = 1.0 / 60.0;
    double fixedDelta = 0.02;
    double fixedTime = 0;  // time of the next fixed step
    long long frameCount = 0;
    bool inFixedStep = false;
};

class Time {
public:
    static float deltaTime();  // inside FixedUpdate: the fixed delta
    static float time();
    static double timeAsDouble();
    static float fixedDeltaTime();
    static long long frameCount();
};

}  // namespace engine
