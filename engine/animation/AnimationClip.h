// engine::AnimationClip: one animation (asset kind "clip", files *.anim.json): keys for the sprite,
// local position, rotation, scale and colour of the animated object and of named descendants, a
// length, looping, and events that call methods by name when playback crosses their time. Clips are
// shared through the resource cache and only sampled by animators; the one change made at run time
// is AddEvent, which every animator using the clip then sees.
//
// File format (every key optional; times in seconds, or in frames of "frameRate"):
//
//   { "frameRate": 12,                 frames per second for "frame" times (default 60)
//     "length": 0.5,                   seconds (default: the latest key or event time)
//     "loop": true,                    (default false)
//     "sprite":   [ { "frame": 0, "value": "sprite:Atlas/Door#closed" }, { "frame": 3, "value": null } ],
//     "position": [ { "time": 0, "value": [0, 0, 0] }, { "time": 0.5, "value": [0, 1] } ],
//     "rotation": [ { "time": 0, "value": [0, 0, 30] } ],         Euler angles in degrees
//     "scale":    [ { "time": 0, "value": [1, 1] } ],              z is 1 when left out
//     "color":    [ { "time": 0, "value": "#ffffff00" }, { "time": 0.5, "value": [1, 1, 1, 1] } ],
//     "tracks":   [ { "path": "Lid/Handle", "rotation": [ ... ] } ],   the same keys for a descendant
//     "events":   [ { "time": 0.5, "functionName": "OverCall", "stringParameter": "door-0.5",
//                     "floatParameter": 0.5, "intParameter": 2 } ] }
//
// Sprites hold from their key to the next (a null value shows no sprite); position, rotation, scale
// and colour are interpolated linearly and hold their first and last values outside the keys.
// Mistakes are logged as "file: /pointer: message" and only the broken key or event is dropped.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Sprite;

// A call by name at a time of a clip. The receiving method's parameter picks the argument: a string
// method gets stringParameter, an int method intParameter (a bool method intParameter != 0), a float
// method floatParameter, an object method objectReferenceParameter (set from code only: a clip file
// cannot name a scene object).
struct AnimationEvent {
    float time = 0;
    std::string functionName;
    std::string stringParameter;
    float floatParameter = 0;
    int intParameter = 0;
    Ref<Object> objectReferenceParameter;
};

template <typename T>
struct Keyframe {
    float time = 0;
    T value{};
};

// The keys of one animated object: the clip's own object (empty path) or a descendant of it.
struct ClipTrack {
    std::string path;
    std::vector<Keyframe<std::shared_ptr<Sprite>>> sprite;
    std::vector<Keyframe<Vec3>> position, rotation, scale;
    std::vector<Keyframe<Color>> color;

    bool empty() const;
    float lastKeyTime() const;
};

class AnimationClip : public Asset {
public:
    // Null (logged) when the text is not JSON or not an object; other mistakes are logged and skipped.
    static std::shared_ptr<AnimationClip> FromText(std::string_view text, std::string displayName);
    static std::shared_ptr<AnimationClip> LoadFile(const std::filesystem::path& file,
                                                   std::string displayName);

    float length() const { return length_; }
    float frameRate() const { return frameRate_; }
    bool isLooping() const { return loop_; }
    const std::vector<ClipTrack>& tracks() const { return tracks_; }
    // In time order; events with the same time keep the order they were added in.
    const std::vector<AnimationEvent>& events() const { return events_; }

    void AddEvent(AnimationEvent event);
    int errorCount() const { return errors_; }

private:
    float length_ = 0;
    float frameRate_ = 60;
    bool loop_ = false;
    std::vector<ClipTrack> tracks_;
    std::vector<AnimationEvent> events_;
    int errors_ = 0;
};

}  // namespace engine
