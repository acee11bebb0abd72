// Playthrough scripts: parsing, steps, expectations, screenshots and restarts.
#include "app/Playthrough.h"

#include <unistd.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <thread>

#include "app/Boot.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/Audio.h"
#include "engine/audio/RecordingAudioBackend.h"
#include "engine/core/Core.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileRead.h"
#include "engine/platform/Input.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/reflect/JsonValue.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Window.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScreenPosition.h"
#include "engine/ui/Text.h"
#include "game/core/BasePanel.h"
#include "game/core/UIManager.h"
#include "plugins/DesktopSdkSettings.h"

namespace app {
namespace fs = std::filesystem;
using engine::JsonValue;
using engine::Str;
using engine::Vec2;

namespace {

// Plays a JSON script against the game and turns the result into an exit code. The script is read
// and checked first, its settings fill in what the command line left open, a data folder is
// prepared, and its steps then run one after another on a session that owns the engine and the
// optional window. Steps that take game time go through one frame method, which ticks the engine
// by a fixed 1/60 s; expectations only look at the state the last frame left. A step that cannot
// go on throws StepFailure, which ends the run with the step's number and exit code 1.
constexpr double kDelta = 1.0 / 60.0;
// Frames a drag rests at its end before the release. The dragged object's new place is written in
// the late update and the fixed physics step (0.02 s) runs on most frames but not all, so two
// frames make sure at least one physics step has seen the object at the drop point.
constexpr int kDropHoldFrames = 2;
// The most game time one step may spend (a wait, a hold, a drag): an hour is far beyond any scene
// and keeps every frame count well inside an int.
constexpr double kMaxStepSeconds = 3600;
// Must change together with kMaxStepSeconds: 3600 s * 60 frames = 216000. The wait and drag steps
// are bounded in seconds, but waitFrames and holdFrames are given in frames and need this second
// form of the same limit.
constexpr int kMaxStepFrames = 216000;  // kMaxStepSeconds at 60 frames a second
// Points are screen pixels; anything beyond this is a typo, not a place on a screen.
constexpr double kMaxCoordinate = 1e6;

// Ends the playthrough: PlaySteps catches this type alone and prints its text after the step's
// number and kind, so a message should read well after "failed:". Any other exception type passes
// through that handler.
class StepFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Any object by path from the roots, active or not ("UICanvas/Panel/Button").
engine::GameObject* FindAnyByPath(std::string_view path) {
    // Traced with "/UICanvas/Panel/Button": the leading slash goes, the next one is found at 8,
    // the root name is "UICanvas" and "Panel/Button" is left for Transform::Find. A path with no
    // slash names a root itself.
    if (!path.empty() && path.front() == '/') path.remove_prefix(1);
    size_t slash = path.find('/');
    std::string_view rootName = path.substr(0, slash);
    // Several roots may share a name. When the rest of the path is not found under one of them,
    // the search goes on with the next root instead of giving up, so the first root that holds the
    // whole path wins.
    for (const auto& root : engine::Engine::Current().scene().roots()) {
        if (root->name() != rootName) continue;
        if (slash == std::string_view::npos) return root.get();
        if (engine::Transform* found = root->transform()->Find(path.substr(slash + 1)))
            return found->gameObject();
    }
    return nullptr;
}

std::string Describe(const JsonValue& value) {
    return value.Dump();
}

// Seconds a step spends, from 0 to kMaxStepSeconds.
double CheckedSeconds(const JsonValue& value, const char* key) {
    // The type is tested first, so asNumber is reached for numbers alone. The range is written as
    // a negated "inside" test because a NaN fails both comparisons and is refused too, which
    // "below 0 or above the limit" would let through.
    if (!value.isNumber() || !(value.asNumber() >= 0 && value.asNumber() <= kMaxStepSeconds))
        throw StepFailure(
            Str("\"", key, "\" takes seconds from 0 to ", kMaxStepSeconds, ", not ", Describe(value)));
    return value.asNumber();
}

// A count of frames, from 0 to kMaxStepFrames; 3.0 counts as whole.
int CheckedFrames(const JsonValue& value, const char* key) {
    // A value with a fraction, such as 2.5, differs from its floor and is refused rather than
    // rounded. The range test below comes before the cast, so the conversion to int cannot
    // overflow.
    const bool whole =
        value.isInt() || (value.isNumber() && value.asNumber() == std::floor(value.asNumber()));
    if (!whole || !(value.asNumber() >= 0 && value.asNumber() <= kMaxStepFrames))
        throw StepFailure(
            Str("\"", key, "\" takes a whole number from 0 to ", kMaxStepFrames, ", not ", Describe(value)));
    return static_cast<int>(value.asNumber());
}

// A seed for the random generator: a whole number up to 2^53, where a JSON number still holds
// every whole number exactly.
uint64_t CheckedSeed(const JsonValue& value) {
    constexpr double kMaxSeed = 9007199254740992.0;
    // A value that is not a number becomes -1, which the range test refuses, so one message covers
    // wrong type, negative, too large and fractional seeds.
    const double seed = value.isNumber() ? value.asNumber() : -1;
    if (!(seed >= 0 && seed <= kMaxSeed) || seed != std::floor(seed))
        throw StepFailure(Str("\"seed\" takes a whole number from 0 to 2^53, not ", Describe(value)));
    return static_cast<uint64_t>(seed);
}

// A script's name names its temporary data folder, so it must be one plain folder name.
bool IsPlainName(std::string_view name) {
    // Both kinds of slash are refused on every platform, so a script is accepted or turned down
    // alike wherever it is played. The name matters because the folder built from it is deleted
    // with all its contents before and after the run.
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of("/\\") == std::string_view::npos && name.find('\0') == std::string_view::npos;
}

// One playthrough's running game and what outlives a restart. Boot has to come first, since the
// frame method uses the engine without a check. A later Boot replaces the engine but keeps the
// window, the list of screenshots and the redraw counts. Options and data folder are held as
// copies, so the caller's objects are not needed afterwards.
class Session {
public:
    Session(const Options& options, std::string dataDir) : options_(options), dataDir_(std::move(dataDir)) {}

    // Used for the first start and for each "restart" step. The same data folder is handed over
    // every time and is not emptied in between, so a restarted game meets the files the earlier
    // one left there. Clearing quit_ before the closing Frame is what lets a script restart a game
    // that has quit; otherwise that Frame would throw.
    void Boot() {
        engine_.reset();  // the old engine (and its scene) goes first
        quit_ = false;
        Options options = options_;
        options.dataDir = dataDir_;
        engine_ = MakeEngine(options);
        if (!BootGame(*engine_, options)) throw StepFailure("the game did not boot (see the log above)");
        // The window is opened at the first boot alone and reused by restarts. Its size comes from
        // the command line or, failing that, from what Screen reports, which is read here after
        // BootGame has run.
        if (options_.window && !window_) {
            std::string error;
            int w = options_.screenSize ? options_.screenSize->width : engine::Screen::width();
            int h = options_.screenSize ? options_.screenSize->height : engine::Screen::height();
            window_ = engine::Window::Open("Latchkey", w, h, &error);
            if (!window_) throw StepFailure(Str("cannot open a window (", error, ")"));
        }
        Frame();
    }

    // The single place where game time passes, one tick per call. A quit with exit code 0 does not
    // fail this frame, but the next call throws. A tap whose release makes the game quit therefore
    // passes, as the release is its last frame, while a quit halfway through a wait or drag fails
    // that step.
    void Frame() {
        if (quit_) throw StepFailure("the game has quit; only expectations may follow");
        if (window_) {
            if (window_->PollEvents().quit) throw StepFailure("the window was closed");
        }
        engine_->Tick(kDelta);
        // The game gave up (a start-up that cannot go on): no later step could see anything.
        if (engine_->quitRequested() && engine_->exitCode() != 0)
            throw StepFailure(
                Str("the game stopped with exit code ", engine_->exitCode(), " (see the log above)"));
        // The game asked to end, as it does when the player quits: the run stops here.
        if (engine_->quitRequested()) quit_ = true;
        // With a window the frame is also shown, and the pause keeps it near real time for someone
        // watching. Without one, frames run as fast as they can. The game sees the same 1/60 s
        // step either way, so the pause does not alter what happens in it.
        if (window_) {
            renderer_.Render(window_->renderer());
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
        }
        if (options_.checkRedraw) CheckRedraw();
    }

    // Draws the frame by damage alone and whole, and fails at the first pixel they disagree on.
    void CheckRedraw() {
        // Created at the first check, because it costs two more framebuffers and two more renders
        // a frame. Both renderers are then kept from frame to frame: drawing by damage builds on
        // the picture of the frame before, so a fresh renderer each time would test nothing.
        if (!redraw_) {
            redraw_ = std::make_unique<RedrawCheck>();
            redraw_->whole.SetRedrawEveryFrame(true);
        }
        RedrawCheck& check = *redraw_;
        renderer_.Render(check.damaged);
        renderer_.Render(check.whole);
        ++check.frames;
        const engine::PixelBox& damage = check.damaged.damage();
        const engine::Bitmap& a = check.damaged.framebuffer();
        const engine::Bitmap& b = check.whole.framebuffer();
        // The counts show how much the check really exercised. On a 1080 by 1920 framebuffer, a
        // damage box 1080 wide and 200 high counts as partly redrawn since 200 < 1920. A box
        // covering the full picture counts in neither group, so the two need not add up to the
        // number of frames.
        if (damage.empty()) {
            ++check.unchanged;
        } else if (damage.x1 - damage.x0 < a.width() || damage.y1 - damage.y0 < a.height()) {
            ++check.partial;
        }
        // Each factor is widened before multiplying, so the product is not computed in int.
        size_t bytes =
            static_cast<size_t>(a.width()) * static_cast<size_t>(a.height()) * sizeof(engine::Pixel);
        // The quick way out for matching frames. The sizes are compared before memcmp, which would
        // otherwise read past the end of the smaller picture. The pixel loop below only serves to
        // name the first difference, row by row from the top.
        if (a.width() == b.width() && a.height() == b.height() && std::memcmp(a.data(), b.data(), bytes) == 0)
            return;
        for (int y = 0; y < std::max(a.height(), b.height()); ++y) {
            for (int x = 0; x < std::max(a.width(), b.width()); ++x) {
                if (a.Get(x, y) == b.Get(x, y)) continue;
                throw StepFailure(Str("frame ", check.frames,
                                      ": drawing only what changed differs from a whole "
                                      "redraw at pixel (",
                                      x, ", ", y, ") from the top-left"));
            }
        }
    }

    // "All alike" holds because this is printed only after every step has passed: the first
    // differing frame would have thrown and ended the run. The text is empty when no frame was
    // checked.
    std::string RedrawSummary() const {
        if (!redraw_) return {};
        return Str(redraw_->frames, " frames drawn both ways, all alike: ", redraw_->unchanged,
                   " changed nothing, ", redraw_->partial, " were partly redrawn");
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame();
    }
    // Adding 0.5 before the cast rounds to the nearest frame, so 0.5 s gives 30 frames even if the
    // division lands a hair under 30. At least one frame is played: a wait of 0 seconds still
    // advances the game once, whereas waitFrames 0 does nothing.
    void Seconds(double seconds) { Frames(std::max(1, static_cast<int>(seconds / kDelta + 0.5))); }

    // Turns a target into screen pixels: a pair of numbers is taken as it stands, a string is
    // looked up as an active object and gives its position at this moment. The position is not
    // followed afterwards, so an object that moves during the step is left behind. The "what" text
    // goes into the messages.
    Vec2 Point(const JsonValue& target, const char* what) {
        if (target.isArray() && target.asArray().size() == 2 && target.asArray()[0].isNumber() &&
            target.asArray()[1].isNumber()) {
            const double x = target.asArray()[0].asNumber(), y = target.asArray()[1].asNumber();
            // The absolute value lets negative numbers through, which offsets such as [-40, 0]
            // need. As above, the negated form also refuses NaN.
            if (!(std::fabs(x) <= kMaxCoordinate && std::fabs(y) <= kMaxCoordinate))
                throw StepFailure(Str(what, " at ", Describe(target), ": a point lies within ",
                                      static_cast<long long>(kMaxCoordinate),
                                      " pixels of the screen's corner"));
            return {static_cast<float>(x), static_cast<float>(y)};
        }
        if (!target.isString()) throw StepFailure(Str(what, " must be an object path or a point [x, y]"));
        engine::GameObject* object = engine::GameObject::Find(target.asString());
        if (!object) throw StepFailure(Str("no active object \"", target.asString(), "\" to ", what));
        return engine::ScreenPositionOf(*object);
    }

    void Pointer(engine::PointerEvent::Kind kind, Vec2 at) {
        // A press or release is preceded by a move to the same place, both queued for the same
        // frame, so the pointer has arrived before the button changes. Nothing is processed until
        // the Frame below, which makes each call cost exactly one frame.
        engine::Input::QueuePointer({engine::PointerEvent::Kind::Move, at, 0});
        if (kind != engine::PointerEvent::Kind::Move) engine::Input::QueuePointer({kind, at, 0});
        Frame();
    }

    void Tap(const JsonValue& target) {
        // Looked up once, before the press: if the object shifts or disappears when pressed, the
        // release still lands where the press did. The tap takes two frames.
        Vec2 at = Point(target, "tap");
        Pointer(engine::PointerEvent::Kind::Down, at);
        Pointer(engine::PointerEvent::Kind::Up, at);
    }

    void Drag(const JsonValue& fields) {
        const JsonValue* from = fields.Find("from");
        const JsonValue* to = fields.Find("to");
        if (!from || !to) throw StepFailure("a drag needs \"from\" and \"to\"");
        // Both ends are resolved before the pointer goes down, so a start or target that reacts to
        // the press does not change the route, and an unknown path fails without leaving the
        // pointer pressed.
        Vec2 a = Point(*from, "drag from");
        Vec2 b = Point(*to, "drag to");
        // The offset is added to the end point only: "to" at [300, 400] with an offset of [0, -50]
        // drops at [300, 350]. The array test keeps out object paths, which Point would accept,
        // and Point then checks that it is a pair of numbers.
        if (const JsonValue* offset = fields.Find("offset")) {
            if (!offset->isArray()) throw StepFailure("\"offset\" must be pixels [dx, dy]");
            b = b + Point(*offset, "offset a drag by");
        }
        const double seconds = SecondsField(fields, "seconds", 0.5);
        const JsonValue* holdFrames = fields.Find("holdFrames");
        // A script may set 0, which removes the rest, so that the release comes on the frame right
        // after the last move.
        const int hold = holdFrames ? CheckedFrames(*holdFrames, "holdFrames") : kDropHoldFrames;
        // At least two moves, so even a drag of 0 seconds passes through the midpoint. The default
        // 0.5 s gives 30 moves, and the whole drag takes 1 press + 30 moves + 2 resting frames + 1
        // release = 34 frames. The last move has the fraction 30/30 and so reaches the end before
        // the rest starts.
        int frames = std::max(2, static_cast<int>(seconds / kDelta));
        Pointer(engine::PointerEvent::Kind::Down, a);
        for (int i = 1; i <= frames; ++i) {
            Pointer(engine::PointerEvent::Kind::Move,
                    a + (b - a) * (static_cast<float>(i) / static_cast<float>(frames)));
        }
        // A drop target learns that the dragged object arrived from the trigger contacts, which the
        // physics step finds only after the object was moved there; let go on the frame of arrival
        // and the drop is a cancel. So the pointer rests at the end first.
        Frames(hold);
        Pointer(engine::PointerEvent::Kind::Up, b);
    }

    // With "screenshot", a picture is taken "screenshotAt" seconds into the hold (default halfway),
    // for what only shows while the finger is down (a ring filling, a button held in).
    void Hold(const JsonValue& fields, int index) {
        const JsonValue* at = fields.Find("at");
        if (!at) throw StepFailure("a hold needs \"at\"");
        Vec2 point = Point(*at, "hold");
        const double seconds = SecondsField(fields, "seconds", 1.0);
        const JsonValue* shot = fields.Find("screenshot");
        if (shot && !shot->isString()) throw StepFailure("a hold's \"screenshot\" is the picture's name");
        // Clamped to the length of the hold: with "seconds" 1 and "screenshotAt" 5, the picture is
        // taken at 1 s, just before the release, and the hold does not grow longer.
        const double shotAt = std::clamp(SecondsField(fields, "screenshotAt", seconds / 2), 0.0, seconds);
        Pointer(engine::PointerEvent::Kind::Down, point);
        if (shot) {
            Seconds(shotAt);
            Screenshot(shot->asString(), index);
            // Seconds always plays at least one frame, so a remainder under half a frame is
            // skipped rather than stretched. By default a hold of 1 s plays 30 frames, takes the
            // picture and plays 30 more; with the picture at 1 s nothing remains and the release
            // follows at once.
            if (seconds - shotAt >= kDelta / 2) Seconds(seconds - shotAt);
        } else {
            Seconds(seconds);
        }
        Pointer(engine::PointerEvent::Kind::Up, point);
    }

    // The fallback is returned without a check, so callers must pass one that is in range
    // themselves.
    static double SecondsField(const JsonValue& fields, const char* key, double fallback) {
        const JsonValue* value = fields.Find(key);
        return value ? CheckedSeconds(*value, key) : fallback;
    }

    // Unlike SecondsField this sets no range, as it reads pixels and not time.
    static double Number(const JsonValue& fields, const char* key, double fallback) {
        const JsonValue* value = fields.Find(key);
        if (!value) return fallback;
        if (!value->isNumber()) throw StepFailure(Str("\"", key, "\" must be a number"));
        return value->asNumber();
    }

    // The first of these keys that is present decides the kind of check, and the rest of the
    // object only supplies its details ("equals", "within" and so on). Two checks in one object
    // would leave the second untested, so a script writes them as two steps. No frame is played
    // here, which is why expectations still work after the game has quit.
    void Expect(const JsonValue& fields, const engine::Debug::Capture& log) {
        if (const JsonValue* path = fields.Find("active")) return ExpectActive(*path, true);
        if (const JsonValue* path = fields.Find("inactive")) return ExpectActive(*path, false);
        if (const JsonValue* path = fields.Find("text")) return ExpectText(*path, fields);
        if (const JsonValue* key = fields.Find("prefs")) return ExpectPrefs(*key, fields);
        if (const JsonValue* line = fields.Find("log")) {
            if (!line->isString()) throw StepFailure("\"log\" must be a string");
            // The capture is started before the first boot and shared by the whole run, so a line
            // logged before a restart still satisfies this.
            if (!log.Contains(line->asString()))
                throw StepFailure(Str("no log line contains \"", line->asString(), "\""));
            return;
        }
        if (const JsonValue* file = fields.Find("file")) return ExpectFile(*file, fields);
        if (const JsonValue* sound = fields.Find("sound")) return ExpectSound(*sound, fields);
        if (const JsonValue* path = fields.Find("at")) return ExpectAt(*path, fields);
        if (const JsonValue* panels = fields.Find("panels")) return ExpectPanels(*panels);
        if (const JsonValue* language = fields.Find("language")) return ExpectLanguage(*language);
        if (const JsonValue* path = fields.Find("sprite")) return ExpectSprite(*path, fields);
        if (const JsonValue* quit = fields.Find("quit")) {
            if (!quit->isBool()) throw StepFailure("\"quit\" must be true or false");
            if (quit_ != quit->asBool())
                throw StepFailure(quit_ ? "the game has quit" : "the game is still running");
            return;
        }
        throw StepFailure("unknown expectation " + Describe(fields));
    }

    void ExpectActive(const JsonValue& path, bool active) {
        if (!path.isString()) throw StepFailure("an object path must be a string");
        // Searched among inactive objects too, or "inactive" could never be confirmed. An object
        // that does not exist fails both forms, so a misspelt path is not taken for a hidden
        // object.
        engine::GameObject* object = FindAnyByPath(path.asString());
        if (!object) throw StepFailure(Str("no object \"", path.asString(), "\""));
        if (object->activeInHierarchy() != active) {
            throw StepFailure(Str("expected \"", path.asString(), "\" ", active ? "active" : "inactive",
                                  ", but it is ", object->activeInHierarchy() ? "active" : "inactive"));
        }
    }

    void ExpectText(const JsonValue& path, const JsonValue& fields) {
        if (!path.isString()) throw StepFailure("an object path must be a string");
        engine::GameObject* object = FindAnyByPath(path.asString());
        // The text may sit on a child, so a script can name a button and check its label.
        auto* text = object ? object->GetComponentInChildren<engine::Text>(true) : nullptr;
        if (!text) throw StepFailure(Str("no text at \"", path.asString(), "\""));
        // "equals" is used when both keys are given. An expected value that is not a string fails
        // here as a mismatch.
        if (const JsonValue* equals = fields.Find("equals")) {
            if (!equals->isString() || text->text != equals->asString())
                throw StepFailure(Str("text of \"", path.asString(), "\" is \"", text->text, "\", not ",
                                      Describe(*equals)));
        } else if (const JsonValue* contains = fields.Find("contains")) {
            if (!contains->isString() || text->text.find(contains->asString()) == std::string::npos)
                throw StepFailure(Str("text of \"", path.asString(), "\" is \"", text->text, "\", without ",
                                      Describe(*contains)));
        } else {
            throw StepFailure("a text expectation needs \"equals\" or \"contains\"");
        }
    }

    void ExpectPrefs(const JsonValue& key, const JsonValue& fields) {
        if (!key.isString()) throw StepFailure("a prefs key must be a string");
        const JsonValue* equals = fields.Find("equals");
        if (!equals) throw StepFailure("a prefs expectation needs \"equals\"");
        const std::string& k = key.asString();
        // Asked first so that a key that was never set is reported as such and not compared
        // through whatever the getters give for it.
        if (!engine::Prefs::HasKey(k)) throw StepFailure(Str("prefs has no key \"", k, "\""));
        bool ok = false;
        std::string seen;
        // The type of the expected value picks the getter: "abc" reads a string, 3 an int, 3.5 a
        // float. Any other type, such as true or null, matches no branch and leaves ok false, so
        // the expectation fails.
        if (equals->isString()) {
            seen = engine::Prefs::GetString(k);
            ok = seen == equals->asString();
        } else if (equals->isInt()) {
            seen = std::to_string(engine::Prefs::GetInt(k));
            ok = engine::Prefs::GetInt(k) == equals->asInt();
        } else if (equals->isNumber()) {
            seen = Str(engine::Prefs::GetFloat(k));
            // Compared with a tolerance because a fraction such as 0.1 is rounded when stored, and
            // differently at different precisions. A stored 0.80005 would pass for 0.8; 0.801
            // would not.
            ok = std::fabs(engine::Prefs::GetFloat(k) - equals->asNumber()) < 1e-4;
        }
        if (!ok) throw StepFailure(Str("prefs \"", k, "\" is ", seen, ", not ", Describe(*equals)));
    }

    void ExpectFile(const JsonValue& file, const JsonValue& fields) {
        if (!file.isString()) throw StepFailure("\"file\" must be a file name in the data folder");
        std::string name = file.asString();
        // Refuses two dots in a row anywhere, even inside a name like "a..b", which keeps the test
        // simple at the price of a few odd names.
        if (name.find("..") != std::string::npos)
            throw StepFailure("\"file\" must stay inside the data folder");
        // Without relative_path a leading slash would make the name absolute, and joining an
        // absolute path replaces the folder on the left. With it, "/save.json" means the file of
        // that name in the data folder.
        fs::path path = fs::path(dataDir_) / fs::path(name).relative_path();
        std::string text, error;
        // The file is read from disk at this moment, so the expectation sees what the game has
        // written out and not what it still holds in memory.
        if (!engine::ReadWholeFile(path, &text, &error))
            throw StepFailure(Str("no file ", path.string(), " (", error, ")"));
        JsonValue document;
        if (!JsonValue::Parse(text, &document, &error)) throw StepFailure(Str(path.string(), ": ", error));
        const JsonValue* pointer = fields.Find("pointer");
        const JsonValue* equals = fields.Find("equals");
        if (!pointer || !pointer->isString() || !equals)
            throw StepFailure("a file expectation needs \"pointer\" and \"equals\"");
        const JsonValue* at = Resolve(document, pointer->asString());
        if (!at) throw StepFailure(Str(path.filename().string(), " has nothing at ", pointer->asString()));
        // The second test compares by numeric value, so 1 in the script agrees with 1.0 in the
        // file whichever way the two were written.
        if (!(*at == *equals) &&
            !(at->isNumber() && equals->isNumber() && at->asNumber() == equals->asNumber()))
            throw StepFailure(Str(path.filename().string(), " ", pointer->asString(), " is ", Describe(*at),
                                  ", not ", Describe(*equals)));
    }

    // Follows a JSON Pointer and returns null when it leads nowhere. The result points into the
    // given document, which must outlive it. An empty pointer skips the loop and yields the whole
    // document.
    static const JsonValue* Resolve(const JsonValue& document, std::string_view pointer) {
        const JsonValue* at = &document;
        while (!pointer.empty() && at) {
            if (pointer.front() != '/') return nullptr;
            pointer.remove_prefix(1);
            size_t next = pointer.find('/');
            std::string_view raw = pointer.substr(0, next);
            // The slash stays at the front of what remains, as each round expects to find one.
            // "/days/0/name" gives the token "days" and leaves "/0/name"; after the last token
            // nothing is left and the loop ends.
            pointer = next == std::string_view::npos ? std::string_view() : pointer.substr(next);
            std::string token;  // "~1" stands for "/" and "~0" for "~"
            for (size_t i = 0; i < raw.size(); ++i) {
                // Decoded in one pass from left to right, so that "~01" becomes "~1". Replacing
                // "~1" and "~0" one after the other over the whole token could turn it into "/"
                // instead.
                if (raw[i] == '~' && i + 1 < raw.size() && (raw[i + 1] == '0' || raw[i + 1] == '1')) {
                    token += raw[++i] == '1' ? '/' : '~';
                } else {
                    token += raw[i];
                }
            }
            if (at->isArray()) {
                size_t index = 0;
                auto [ptr, ec] = std::from_chars(token.data(), token.data() + token.size(), index);
                // The whole token has to be a number: "2x" stops early, while "-1" and an empty
                // token do not parse at all. An index equal to the size is already past the end.
                if (ec != std::errc() || ptr != token.data() + token.size() || index >= at->asArray().size())
                    return nullptr;
                at = &at->asArray()[index];
            } else {
                at = at->Find(token);
            }
        }
        return at;
    }

    // The panel stack, bottom first, by panel object name: ["AD_Panel", "Top_Panel"].
    void ExpectPanels(const JsonValue& panels) {
        if (!panels.isArray()) throw StepFailure("\"panels\" must be a list of panel names, bottom first");
        std::vector<std::string> wanted;
        for (const JsonValue& name : panels.asArray()) {
            if (!name.isString()) throw StepFailure("\"panels\" must be a list of panel names, bottom first");
            wanted.push_back(name.asString());
        }
        std::vector<std::string> seen;
        // The entire stack is compared, so an extra panel, one too few or a different order fails.
        // An empty entry is kept under a placeholder rather than skipped, so it shows up in the
        // message and in the count.
        for (const auto& panel : UIManager::Instance().panelStack()) {
            seen.push_back(panel ? panel->gameObject()->name() : std::string("(destroyed)"));
        }
        if (seen != wanted) {
            auto list = [](const std::vector<std::string>& names) {
                std::string out = "[";
                for (size_t i = 0; i < names.size(); ++i) out += (i ? ", " : "") + names[i];
                return out + "]";
            };
            throw StepFailure(Str("the panel stack is ", list(seen), ", not ", list(wanted)));
        }
    }

    // The sprite an image (or a world sprite) shows, by its name in its atlas.
    void ExpectSprite(const JsonValue& path, const JsonValue& fields) {
        if (!path.isString()) throw StepFailure("an object path must be a string");
        engine::GameObject* object = FindAnyByPath(path.asString());
        if (!object) throw StepFailure(Str("no object \"", path.asString(), "\""));
        const JsonValue* equals = fields.Find("equals");
        if (!equals || !equals->isString())
            throw StepFailure("a sprite expectation needs \"equals\": a sprite name");
        std::shared_ptr<engine::Sprite> sprite;
        // Only the named object itself is examined, not its children as for text. If it carries
        // both components the image decides. An object that shows no sprite reads as "(none)",
        // which a script may expect by that name.
        if (auto* image = object->GetComponent<engine::Image>()) {
            sprite = image->activeSprite();
        } else if (auto* renderer = object->GetComponent<engine::SpriteRenderer>()) {
            sprite = renderer->sprite();
        } else {
            throw StepFailure(Str("\"", path.asString(), "\" has no image or sprite renderer"));
        }
        std::string seen = sprite ? sprite->name() : std::string("(none)");
        if (seen != equals->asString())
            throw StepFailure(
                Str("\"", path.asString(), "\" shows the sprite ", seen, ", not ", equals->asString()));
    }

    // The device language the game sees, by its code ("zh-CN", "en").
    void ExpectLanguage(const JsonValue& code) {
        std::optional<engine::SystemLanguage> wanted;
        // A value that is not a string and an unknown code both leave the result empty and share
        // one message. The comparison below is between parsed languages, not between the spellings
        // of their codes.
        if (code.isString()) wanted = engine::ParseLanguageCode(code.asString());
        if (!wanted) throw StepFailure("\"language\" must be a language code such as \"en\" or \"zh-CN\"");
        engine::SystemLanguage seen = engine::Application::systemLanguage();
        if (seen != *wanted)
            throw StepFailure(
                Str("the language is ", engine::LanguageName(seen), ", not ", engine::LanguageName(*wanted)));
    }

    // An object's place on screen, within "within" pixels (default 4) of "screen": [x, y].
    void ExpectAt(const JsonValue& path, const JsonValue& fields) {
        if (!path.isString()) throw StepFailure("an object path must be a string");
        engine::GameObject* object = FindAnyByPath(path.asString());
        if (!object) throw StepFailure(Str("no object \"", path.asString(), "\""));
        const JsonValue* screen = fields.Find("screen");
        if (!screen) throw StepFailure("a place expectation needs \"screen\": [x, y]");
        // Point also accepts an object path, so "screen" may name another active object and the
        // check then compares the places of the two.
        Vec2 wanted = Point(*screen, "expect at");
        Vec2 seen = engine::ScreenPositionOf(*object);
        double within = Number(fields, "within", 4);
        // A distance exactly at the limit passes. Wanted (100, 200) and seen (103, 204) are 5 px
        // apart: too far for the default of 4, accepted with "within" 5.
        if (Vec2::Distance(wanted, seen) > within) {
            throw StepFailure(Str("\"", path.asString(), "\" is at (", seen.x, ", ", seen.y, "), not within ",
                                  within, " px of (", wanted.x, ", ", wanted.y, ")"));
        }
    }

    // A clip played since the session (re)started, by name; with "volume", at that volume.
    void ExpectSound(const JsonValue& sound, const JsonValue& fields) {
        if (!sound.isString()) throw StepFailure("\"sound\" must be a clip name");
        engine::RecordingAudioBackend* recording = engine::Audio::recording();
        if (!recording) throw StepFailure("sounds are only recorded in headless runs");
        auto plays = recording->PlaysOf(sound.asString());
        if (plays.empty()) {
            throw StepFailure(
                Str("no sound \"", sound.asString(), "\" was played; played: ",
                    recording->Summary().empty() ? std::string("nothing") : recording->Summary()));
        }
        if (const JsonValue* volume = fields.Find("volume")) {
            if (!volume->isNumber()) throw StepFailure("\"volume\" must be a number");
            // When the clip was played several times, only the latest play counts for the volume.
            // The emptiness test above is what makes back() valid here.
            float last = plays.back().volume;
            if (std::fabs(last - volume->asNumber()) > 1e-3)
                throw StepFailure(Str("sound \"", sound.asString(), "\" played at volume ", last, ", not ",
                                      volume->asNumber()));
        }
    }

    void Screenshot(const std::string& name, int index) {
        // A script with screenshots can be run without a folder for them: the step says so and
        // passes.
        if (options_.screenshotDir.empty()) {
            std::printf("  (screenshot \"%s\" skipped: no --screenshot-dir)\n", name.c_str());
            return;
        }
        std::string error;
        engine::Bitmap pixels;
        // Taking a picture draws the current state and plays no frame, so adding a screenshot step
        // does not shift the timing of the steps after it.
        if (window_) {
            // What the player sees: the window itself, letterboxing and all.
            renderer_.Render(window_->renderer());
            if (!window_->Capture(&pixels)) throw StepFailure("cannot read the window's pixels");
        } else {
            renderer_.Render(offscreen_);
            offscreen_.ReadPixels(&pixels);
        }
        std::error_code ec;
        fs::create_directories(options_.screenshotDir, ec);
        if (ec)
            throw StepFailure(
                Str("cannot create the screenshot folder ", options_.screenshotDir, ": ", ec.message()));
        char prefix[16];
        // The step's number comes first, so files sort in script order and the same name can be
        // used twice. Step 7 named "menu" becomes "07-menu.png"; from step 100 on the number
        // simply grows wider. Sixteen characters are enough for any int, the dash and the
        // terminator.
        std::snprintf(prefix, sizeof prefix, "%02d-", index);
        fs::path file = fs::path(options_.screenshotDir) / (prefix + name + ".png");
        if (!pixels.SavePng(file.string(), &error))
            throw StepFailure(Str("cannot write ", file.string(), ": ", error));
        screenshots_.push_back(file.string());
    }

    const std::vector<std::string>& screenshots() const { return screenshots_; }

private:
    Options options_;
    std::string dataDir_;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::Window> window_;
    engine::SceneRenderer renderer_;
    engine::SoftwareRenderer offscreen_;
    std::vector<std::string> screenshots_;
    // Set when the game asked to end with exit code 0, cleared by Boot. While it is set, Frame
    // refuses to run.
    bool quit_ = false;
    // "damaged" redraws only what changed and "whole" redraws everything; each frame the two
    // pictures must match. The counts run on across restarts and end up in the summary.
    struct RedrawCheck {
        engine::SoftwareRenderer damaged, whole;
        int frames = 0, unchanged = 0, partial = 0;
    };
    std::unique_ptr<RedrawCheck> redraw_;
};

// Used while a failure is being reported, so it must cope with the very steps that were refused
// for their shape: anything but an object with a key gives "?".
std::string StepKind(const JsonValue& step) {
    return step.isObject() && !step.asObject().empty() ? step.asObject().front().first : std::string("?");
}

}  // namespace

static int PlaySteps(const Options& sessionOptions, const std::string& dataDir, const std::string& name,
                     const JsonValue& steps);

// Creates `folder` (and the folders above it) unless it is there; false, said on stderr, when it
// cannot be made or something else is in its place.
static bool MakeFolder(const std::string& folder, const char* what) {
    std::error_code ec;
    fs::create_directories(folder, ec);
    // Creating the folders may raise no error although the path is not a folder, so that is tested
    // separately. The error is then set by hand, to give the message below a reason to print.
    if (!ec && !fs::is_directory(folder, ec)) ec = std::make_error_code(std::errc::not_a_directory);
    if (!ec) return true;
    std::fprintf(stderr, "latchkey: cannot create the %s %s: %s\n", what, folder.c_str(),
                 ec.message().c_str());
    return false;
}

// Returns 0 when every step passed and 1 otherwise. The script's own settings are checked before
// any folder is created, so a mistake in them leaves nothing behind on disk.
int RunPlaythrough(const Options& options) {
    std::string text, error;
    if (!engine::ReadWholeFile(options.playScript, &text, &error)) {
        std::fprintf(stderr, "%s: cannot be read (%s)\n", options.playScript.c_str(), error.c_str());
        return 1;
    }
    JsonValue script;
    if (!JsonValue::Parse(text, &script, &error)) {
        std::fprintf(stderr, "%s: %s\n", options.playScript.c_str(), error.c_str());
        return 1;
    }
    const JsonValue* steps = script.Find("steps");
    if (!steps || !steps->isArray()) {
        std::fprintf(stderr, "%s: /steps: expected an array of steps\n", options.playScript.c_str());
        return 1;
    }
    // The file name without folder and extension is the default: "scripts/day3.json" is called
    // "day3". A "name" in the script replaces it if it is a string. The check follows, so it
    // covers both sources.
    std::string name = fs::path(options.playScript).stem().string();
    if (const JsonValue* n = script.Find("name"); n && n->isString()) name = n->asString();
    if (!IsPlainName(name)) {
        std::fprintf(stderr, "%s: /name: \"%s\" must be a plain name (no \"/\", \"\\\", \".\" or \"..\")\n",
                     options.playScript.c_str(), name.c_str());
        return 1;
    }

    // The options are copied so that the script can fill the gaps. For scene, ads, channel and
    // language a value given on the command line wins, and the script's value is then not even
    // examined.
    Options sessionOptions = options;
    if (const JsonValue* scene = script.Find("scene"); scene && scene->isString() && options.scene.empty())
        sessionOptions.scene = scene->asString();
    if (const JsonValue* ads = script.Find("ads"); ads && options.ads.empty()) {
        // An unknown ad setting stops the run here instead of being passed on to the game's
        // start-up.
        if (!ads->isString() || !plugins::ParseAdFill(ads->asString())) {
            std::fprintf(stderr, "%s: /ads: expected fill, nofill, slow or fail-first, got %s\n",
                         options.playScript.c_str(), ads->Dump().c_str());
            return 1;
        }
        sessionOptions.ads = ads->asString();
    }
    if (const JsonValue* channel = script.Find("channel");
        channel && channel->isString() && options.channel.empty())
        sessionOptions.channel = channel->asString();
    if (const JsonValue* lang = script.Find("lang"); lang && !options.language) {
        std::optional<engine::SystemLanguage> language;
        if (lang->isString()) language = engine::ParseLanguageCode(lang->asString());
        if (!language) {
            std::fprintf(stderr, "%s: /lang: expected a language code such as \"en\" or \"zh-CN\", got %s\n",
                         options.playScript.c_str(), lang->Dump().c_str());
            return 1;
        }
        sessionOptions.language = language;
    }
    std::string dataDir = options.dataDir;
    bool ownDataDir = dataDir.empty();
    std::error_code ec;
    if (ownDataDir) {
        // Self-contained: a fresh data folder for this run, removed afterwards.
        const fs::path temporary = fs::temp_directory_path(ec);
        if (ec) {
            std::fprintf(stderr, "latchkey: no temporary folder for the playthrough's data (%s)\n",
                         ec.message().c_str());
            return 1;
        }
        // The process id keeps two runs of the same script apart when they play side by side. Ids
        // are reused over time, so a folder left under this name is removed first and the run
        // starts from an empty one.
        dataDir = (temporary / Str("latchkey-play-", name, "-", ::getpid())).string();
        fs::remove_all(dataDir, ec);
    }
    if (!MakeFolder(dataDir, "data folder")) return 1;
    // The screenshot folder is made before the game starts, so a bad path is reported at once and
    // not at the first picture, perhaps minutes into the script.
    if (!options.screenshotDir.empty() && !MakeFolder(options.screenshotDir, "screenshot folder")) return 1;
    // A fresh folder may start from saved progress the script brings along, so a session can
    // begin on a later day without replaying the earlier ones.
    const JsonValue* saved = script.Find("saved");
    if (saved && !ownDataDir) {
        // A folder of the player's own is never written over: said, since a script that counts
        // on the progress it brings (a later day unlocked) then fails on a locked day.
        std::fprintf(stderr,
                     "%s: the script's saved progress (/saved) is left out: --data-dir %s is used as it "
                     "is (play without --data-dir to start from the script's progress)\n",
                     options.playScript.c_str(), dataDir.c_str());
    }
    if (saved && ownDataDir) {
        if (!saved->isObject()) {
            std::fprintf(stderr, "%s: /saved: expected an object of file names and their contents\n",
                         options.playScript.c_str());
            return 1;
        }
        for (const auto& [file, content] : saved->asObject()) {
            // Dropping the root and normalising gathers any climb at the front, where one look at
            // the first part finds it: "a/../b.json" becomes "b.json" and is accepted,
            // "a/../../b.json" becomes "../b.json" and is refused.
            const fs::path relative = fs::path(file).relative_path().lexically_normal();
            if (relative.empty() || *relative.begin() == "..") {
                std::fprintf(stderr, "%s: /saved: \"%s\" must stay inside the data folder\n",
                             options.playScript.c_str(), file.c_str());
                return 1;
            }
            const fs::path target = fs::path(dataDir) / relative;
            std::ofstream out(target, std::ios::binary);
            out << content.Dump();
            // One test for opening, writing and flushing, since a stream that failed to open stays
            // failed. Folders inside the data folder are not created here, so a name like
            // "sub/save.json" ends in this message.
            if (!out.flush()) {
                std::fprintf(stderr, "%s: /saved: cannot write %s\n", options.playScript.c_str(),
                             target.string().c_str());
                if (ownDataDir) fs::remove_all(dataDir, ec);
                return 1;
            }
        }
    }
    // The session lives inside this call, so the engine is torn down before the folder is removed
    // below, and files written during teardown go with it.
    int exitCode = PlaySteps(sessionOptions, dataDir, name, *steps);
    std::error_code ignored;
    // Failing to clean up does not change the result of the playthrough, hence the separate error
    // code that nobody reads.
    if (ownDataDir) fs::remove_all(dataDir, ignored);
    return exitCode;
}

static int PlaySteps(const Options& sessionOptions, const std::string& dataDir, const std::string& name,
                     const JsonValue& steps) {
    // Declared before the session, so it is already capturing during the first boot and, as locals
    // are destroyed in reverse order, is still there while the engine is torn down.
    engine::Debug::Capture log;
    Session session(sessionOptions, dataDir);
    const auto& list = steps.asArray();
    size_t index = 0;
    try {
        session.Boot();
        for (index = 0; index < list.size(); ++index) {
            const JsonValue& step = list[index];
            // Exactly one key, because the key is the kind of step and its value the argument.
            // With two keys, one of them would be silently ignored.
            if (!step.isObject() || step.asObject().size() != 1)
                throw StepFailure(
                    "a step is an object with one key (tap, drag, hold, back, wait, waitFrames, seed, "
                    "expect, screenshot, restart)");
            const auto& [kind, value] = step.asObject().front();
            if (kind == "tap") {
                session.Tap(value);
            } else if (kind == "drag") {
                session.Drag(value);
            } else if (kind == "hold") {
                session.Hold(value, static_cast<int>(index + 1));
            } else if (kind == "back") {
                // Queued input is only seen by a tick, so the frame has to follow in the same
                // step.
                engine::Input::QueueBack();
                session.Frame();
            } else if (kind == "wait") {
                session.Seconds(CheckedSeconds(value, "wait"));
            } else if (kind == "waitFrames") {
                session.Frames(CheckedFrames(value, "waitFrames"));
            } else if (kind == "seed") {
                // Moves made against one draw of the random generator (dodging what a mini-game
                // throws at random places) start it afresh, wherever the script is played from.
                engine::Random::InitState(CheckedSeed(value));
            } else if (kind == "expect") {
                session.Expect(value, log);
            } else if (kind == "screenshot") {
                if (!value.isString()) throw StepFailure("\"screenshot\" takes a name");
                session.Screenshot(value.asString(), static_cast<int>(index + 1));
            } else if (kind == "restart") {
                session.Boot();
            } else {
                throw StepFailure("unknown step \"" + kind + "\"");
            }
        }
    } catch (const StepFailure& failure) {
        // Steps are counted from 1, as in the screenshot file names, so step 7 here and a picture
        // starting with "07-" belong to the same entry of the script. The first failure ends the
        // run and the remaining steps are not tried.
        std::fprintf(stderr, "playthrough %s: step %zu (%s) failed: %s\n", name.c_str(), index + 1,
                     index < list.size() ? StepKind(list[index]).c_str() : "boot", failure.what());
        return 1;
    }
    std::printf("playthrough %s: %zu steps passed\n", name.c_str(), list.size());
    for (const auto& shot : session.screenshots()) std::printf("  screenshot %s\n", shot.c_str());
    if (sessionOptions.checkRedraw) std::printf("  redraw check: %s\n", session.RedrawSummary().c_str());
    return 0;
}

}  // namespace app
