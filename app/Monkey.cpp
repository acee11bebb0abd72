// The monkey's session: boots the game, enters the days of the level table in a shuffled round,
// and throws random input at whatever is live. The game is started again every few days (and
// whenever it quits), so start-up and teardown over saved progress are played as often as the days.
//
// Every choice comes from the monkey's own generator, seeded by --seed, and the game runs on fixed
// 1/60 s frames, so a seed replays the same session; only where the wall clock ends it differs.
#include "app/Monkey.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/Boot.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ScreenPosition.h"
#include "game/core/GameFacade.h"
#include "game/levels/LevelSystem.h"

namespace app {
namespace fs = std::filesystem;
using engine::GameObject;
using engine::PointerEvent;
using engine::Vec2;
using Clock = std::chrono::steady_clock;

namespace {

constexpr double kDelta = 1.0 / 60.0;
constexpr int kDaysPerBoot = 8;                    // days entered before the game is started again
constexpr int kBootFrames = 240;                   // frames a start-up may take before the facade is up
constexpr int kDrawEvery = 30;                     // frames between two frames drawn offscreen
constexpr double kAliveEvery = 0.5;                // wall-clock seconds between two "alive" lines
constexpr int kMinActions = 10, kMaxActions = 60;  // actions per day entered

// What a player can point at: an enabled collider in the world, or an interface graphic that takes
// the pointer where no canvas group (a hidden panel) turns the pointer away; on the screen either way.
bool TakesPointer(const GameObject& object) {
    bool takes = false;
    if (auto* collider = object.GetComponent<engine::Collider2D>(); collider && collider->enabled()) {
        takes = true;
    } else if (auto* graphic = object.GetComponent<engine::Graphic>();
               graphic && graphic->enabled() && graphic->raycastTarget) {
        takes = engine::CanvasGroup::AllowsRaycasts(&object);
    }
    if (!takes) return false;
    const Vec2 at = engine::ScreenPositionOf(object);
    return at.x >= 0 && at.y >= 0 && at.x <= static_cast<float>(engine::Screen::width()) &&
           at.y <= static_cast<float>(engine::Screen::height());
}

void CollectLive(const GameObject& object, std::vector<const GameObject*>& out) {
    if (!object.activeInHierarchy()) return;
    if (TakesPointer(object)) out.push_back(&object);
    for (const auto& child : object.children()) CollectLive(*child, out);
}

std::string PathOf(const GameObject& object) {
    std::string path = object.name();
    for (const GameObject* up = object.parent(); up; up = up->parent()) path = up->name() + "/" + path;
    return path;
}

class Monkey {
public:
    Monkey(const Options& options, std::string dataDir)
        : options_(options), dataDir_(std::move(dataDir)), random_(options.seed) {}

    int Run(double seconds) {
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        const Clock::time_point started = Clock::now();
        lastAlive_ = started;
        if (!Boot()) return 1;
        std::printf("monkey: seed %llu, %zu days from the level table:",
                    static_cast<unsigned long long>(options_.seed), days_.size());
        for (const auto& day : days_) std::printf(" %s", day.c_str());
        std::printf("\n");
        std::fflush(stdout);
        while (Clock::now() < end && (!options_.frames || frames_ < *options_.frames)) {
            if (failed_) return 1;
            if (quit_) {
                Say("the game quit; starting it again");
                quit_ = false;
                if (!Boot()) return 1;
                actionsLeft_ = 0;
            }
            if (actionsLeft_ <= 0 && !EnterNextDay()) return 1;
            Act();
            --actionsLeft_;
            ++actions_;
        }
        if (failed_) return 1;
        engine_.reset();  // teardown is part of the run: what it leaks is reported at exit
        const double played = std::chrono::duration<double>(Clock::now() - started).count();
        std::printf("monkey: done: %lld frames, %lld actions, %d days entered, %d starts, %.0f s\n", frames_,
                    actions_, daysEntered_, boots_, played);
        return 0;
    }

private:
    bool Boot() {
        engine_.reset();  // the old game (and its scene) goes first
        quit_ = false;
        Options options = options_;
        options.dataDir = dataDir_;
        engine_ = MakeEngine(options);
        engine_->random().Seed(random_.NextU32());
        ++boots_;
        daysThisBoot_ = 0;
        if (!BootGame(*engine_, options)) return Fail("the game did not boot (see the log above)");
        for (int i = 0; i < kBootFrames; ++i) {
            Frame();
            if (failed_) return false;
            GameFacade* facade = GameFacade::InstanceIfAny();
            if (facade && facade->startedUp() && facade->levelSystem()) break;
        }
        GameFacade* facade = GameFacade::InstanceIfAny();
        if (!facade || !facade->startedUp() || !facade->levelSystem())
            return Fail("the game did not start up (see the log above)");
        days_.clear();
        for (const auto& level : facade->levelSystem()->Levels()) {
            if (level) days_.push_back(level->Name);
        }
        if (days_.empty()) return Fail("the level table has no days");
        Say("started the game");
        return true;
    }

    // The next day of the round (a new shuffled round once all were entered), entered as its
    // level-select button would, with every day open so later days are reached at all.
    bool EnterNextDay() {
        if (daysThisBoot_ >= kDaysPerBoot && !Boot()) return false;
        if (round_.empty()) {
            round_ = days_;
            for (size_t i = round_.size(); i > 1; --i)
                std::swap(round_[i - 1], round_[static_cast<size_t>(random_.Range(0, static_cast<int>(i)))]);
        }
        std::string day = round_.back();
        round_.pop_back();
        GameFacade* facade = GameFacade::InstanceIfAny();
        if (!facade || !facade->levelSystem()) return Boot() && EnterNextDay();
        for (const auto& level : facade->levelSystem()->Levels()) {
            if (level) level->UnLock = true;
        }
        std::shared_ptr<Level> level = facade->levelSystem()->FindLevelbyName(day);
        if (!level) {
            Say("no day \"" + day + "\" in the level table any more");
            return true;
        }
        if (auto* recording = engine::Audio::recording()) recording->Clear();  // a day's sounds, not a run's
        Say("entering " + day);
        facade->LoadLevel(level);
        Frame();
        ++daysEntered_;
        ++daysThisBoot_;
        actionsLeft_ = random_.Range(kMinActions, kMaxActions + 1);
        return !failed_;
    }

    void Act() {
        std::vector<const GameObject*> live;
        for (const auto& root : engine::Engine::Current().scene().roots()) CollectLive(*root, live);
        auto pick = [&](std::string* what) -> Vec2 {
            // Mostly something live; now and then anywhere, where nothing may answer.
            if (!live.empty() && random_.Value() < 0.8f) {
                const GameObject& object =
                    *live[static_cast<size_t>(random_.Range(0, static_cast<int>(live.size())))];
                Vec2 at = engine::ScreenPositionOf(object);
                *what = PathOf(object) + " " + Describe(at);
                return at;
            }
            Vec2 at{random_.Range(0.0f, static_cast<float>(engine::Screen::width())),
                    random_.Range(0.0f, static_cast<float>(engine::Screen::height()))};
            *what = Describe(at);
            return at;
        };
        std::string a, b;
        const int kind = random_.Range(0, 100);
        if (kind < 40) {
            Vec2 at = pick(&a);
            Say("tap " + a);
            Tap(at);
        } else if (kind < 46) {
            Vec2 at = pick(&a);
            Say("double tap " + a);
            Tap(at);
            Frames(random_.Range(1, 6));
            Tap(at);
        } else if (kind < 68) {
            Vec2 from = pick(&a), to = pick(&b);
            const float seconds = random_.Range(0.03f, 1.0f);
            const int rest = random_.Range(0, 5);
            Say("drag " + a + " to " + b + " in " + std::to_string(seconds) + " s, resting " +
                std::to_string(rest) + " frames");
            Drag(from, to, seconds, rest);
        } else if (kind < 76) {
            Vec2 at = pick(&a);
            const float seconds = random_.Range(0.1f, 2.5f);
            Say("hold " + a + " for " + std::to_string(seconds) + " s");
            Pointer(PointerEvent::Kind::Down, at);
            Seconds(seconds);
            Pointer(PointerEvent::Kind::Up, at);
        } else if (kind < 81) {
            Say("back");
            engine::Input::QueueBack();
            Frame();
        } else {
            const float seconds = random_.Range(0.02f, 3.0f);
            Say("wait " + std::to_string(seconds) + " s");
            Seconds(seconds);
        }
    }

    void Tap(Vec2 at) {
        Pointer(PointerEvent::Kind::Down, at);
        Pointer(PointerEvent::Kind::Up, at);
    }

    void Drag(Vec2 from, Vec2 to, float seconds, int rest) {
        const int steps = std::max(2, static_cast<int>(seconds / kDelta));
        Pointer(PointerEvent::Kind::Down, from);
        for (int i = 1; i <= steps; ++i)
            Pointer(PointerEvent::Kind::Move,
                    from + (to - from) * (static_cast<float>(i) / static_cast<float>(steps)));
        Frames(rest);
        Pointer(PointerEvent::Kind::Up, to);
    }

    void Pointer(PointerEvent::Kind kind, Vec2 at) {
        engine::Input::QueuePointer({PointerEvent::Kind::Move, at, 0});
        if (kind != PointerEvent::Kind::Move) engine::Input::QueuePointer({kind, at, 0});
        Frame();
    }

    void Seconds(double seconds) { Frames(std::max(1, static_cast<int>(seconds / kDelta + 0.5))); }
    void Frames(int count) {
        for (int i = 0; i < count && !failed_ && !quit_; ++i) Frame();
    }

    void Frame() {
        if (failed_ || quit_) return;
        engine_->Tick(kDelta);
        ++frames_;
        if (frames_ % kDrawEvery == 0) renderer_.Render(offscreen_);
        if (Clock::now() - lastAlive_ >= std::chrono::duration<double>(kAliveEvery)) Say("alive");
        if (!engine_->quitRequested()) return;
        if (engine_->exitCode() != 0) {
            Fail("the game stopped with exit code " + std::to_string(engine_->exitCode()) +
                 " (see the log above)");
            return;
        }
        // The player's way out (the back key's quit dialog): the rest of this day's input goes
        // nowhere, and the run starts the game again, as the player would.
        quit_ = true;
    }

    static std::string Describe(Vec2 at) {
        char text[48];
        std::snprintf(text, sizeof text, "(%.0f, %.0f)", at.x, at.y);
        return text;
    }

    void Say(const std::string& what) {
        std::printf("monkey: %lld: %s\n", frames_, what.c_str());
        std::fflush(stdout);
        lastAlive_ = Clock::now();
    }

    bool Fail(const std::string& why) {
        std::fprintf(stderr, "monkey: frame %lld: %s\n", frames_, why.c_str());
        failed_ = true;
        return false;
    }

    Options options_;
    std::string dataDir_;
    engine::RandomGenerator random_;
    std::unique_ptr<engine::Engine> engine_;
    engine::SceneRenderer renderer_;
    engine::SoftwareRenderer offscreen_;
    std::vector<std::string> days_, round_;
    Clock::time_point lastAlive_;
    long long frames_ = 0, actions_ = 0;
    int actionsLeft_ = 0, daysEntered_ = 0, daysThisBoot_ = 0, boots_ = 0;
    bool failed_ = false;
    bool quit_ = false;  // the game asked to end; it is started again before the next action
};

}  // namespace

int RunMonkey(const Options& options) {
    std::string dataDir = options.dataDir;
    const bool ownDataDir = dataDir.empty();
    std::error_code error;
    if (ownDataDir) {
        dataDir =
            (fs::temp_directory_path(error) / ("latchkey-monkey-" + std::to_string(::getpid()))).string();
        fs::remove_all(dataDir, error);
    }
    fs::create_directories(dataDir, error);
    if (error) {
        std::fprintf(stderr, "monkey: cannot make the data folder %s: %s\n", dataDir.c_str(),
                     error.message().c_str());
        return 1;
    }
    int exitCode = Monkey(options, dataDir).Run(*options.monkeySeconds);
    if (ownDataDir) fs::remove_all(dataDir, error);
    return exitCode;
}

}  // namespace app
