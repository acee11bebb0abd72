// The engine's list of running routines: who owns each, what it waits for, and the two resume
// passes of the frame. Entries are only appended during a pass and removed after it, so a routine
// that starts or stops routines while it runs never disturbs the walk.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {

class Behaviour;

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineId Start(Behaviour* owner, Routine routine);
    void Stop(RoutineId id);
    void StopAll(const Behaviour* owner);
    size_t RunningCount() const;

    // Step 6 of the frame: NextFrame waits begun in an earlier frame, and Seconds waits whose time
    // has come. Step 10: EndOfFrame waits begun before this pass.
    void ResumeTimed(long long frame, double time);
    void ResumeEndOfFrame();

    unsigned long long CurrentPass() const { return pass_; }
    // The engine time the earliest waiting routine resumes at: -infinity when one waits for the
    // next frame or the end of a frame, +infinity when none waits.
    double NextWakeUp() const;

private:
    struct Entry {
        RoutineId id = 0;
        Ref<Behaviour> owner;
        Routine::Handle root;
        detail::RoutineShared shared;
        bool stopRequested = false;
        bool running = false;
    };

    void Resume(Entry& entry);
    void Finish(Entry& entry);  // logs an escaped exception and destroys the frame
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    RoutineId nextId_ = 1;
    unsigned long long pass_ = 1;
    int walking_ = 0;
};

}  // namespace engine
