// Reading clip files, and keeping a clip's events in time order.
#include "engine/animation/AnimationClip.h"

#include <algorithm>

#include "engine/animation/AnimationFiles.h"
#include "engine/assets/ContentFile.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Debug.h"
#include "engine/reflect/FieldCodec.h"

namespace engine {
namespace {

using namespace animation_files;

// Relies on the keys being sorted by time, which ReadKeys sees to before a track is used: the last
// key is then the latest. An empty list gives 0, which cannot win against other key times, since
// ReadTime refuses negative ones.
template <typename T>
float LastTime(const std::vector<Keyframe<T>>& keys) {
    return keys.empty() ? 0.0f : keys.back().time;
}

// The sort must be stable. Two keys at the same time keep their file order, and sampling takes the
// last key at or before the time, so with two keys at 0.5 the one written later in the file is in
// force from 0.5 on.
template <typename T>
void SortKeys(std::vector<Keyframe<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.time < b.time; });
}

class ClipReader {
public:
    explicit ClipReader(std::string displayName) { context_.file = std::move(displayName); }
    ReadContext& context() { return context_; }

    // What the file holds, once Read has run.
    float length = 0;
    // Stays in force when the file gives no rate or a rate that is not above 0. ReadTime divides
    // by it.
    float frameRate = 60;
    bool loop = false;
    std::vector<ClipTrack> tracks;
    std::vector<AnimationEvent> events;

    // Reads "time" (seconds) or "frame" (frames of the clip's frame rate) of a key or an event.
    bool ReadTime(const JsonValue& item, float frameRate, float* out) {
        const JsonValue* time = item.Find("time");
        const JsonValue* frame = item.Find("frame");
        if (time && frame) {
            context_.Error("give either \"time\" or \"frame\", not both");
            return false;
        }
        if (!time && !frame) {
            context_.Error("needs \"time\" (seconds) or \"frame\"");
            return false;
        }
        // Messages from here on point at the member that was actually given. A frame is turned
        // into seconds by dividing by the rate: frame 3 at 12 frames per second is 0.25 s.
        ReadContext::Scope scope(context_, time ? "time" : "frame");
        double value;
        if (!ReadNumber(time ? *time : *frame, &value, context_)) return false;
        if (value < 0) {
            context_.Error("a time cannot be negative");
            return false;
        }
        *out = static_cast<float>(time ? value : value / frameRate);
        return true;
    }

    // Appends the well-formed keys of `list` to `out`, then sorts them. `readValue` turns the JSON
    // value into a T, so one loop serves sprites, vectors and colours. A key that fails is left
    // out and the loop goes on with the next one.
    template <typename T, typename ReadValue>
    void ReadKeys(const JsonValue& list, float frameRate, std::vector<Keyframe<T>>& out,
                  ReadValue readValue) {
        if (!ExpectArray(list, context_)) return;
        const auto& items = list.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = items[i];
            if (!ExpectObject(item, context_)) continue;
            // Unknown members are only logged; the key itself is still read.
            CheckKeys(item, {"time", "frame", "value"}, "a key", context_);
            Keyframe<T> key;
            if (!ReadTime(item, frameRate, &key.time)) continue;
            const JsonValue* value = item.Find("value");
            if (!value) {
                context_.Error("a key needs \"value\"");
                continue;
            }
            ReadContext::Scope valueScope(context_, "value");
            if (readValue(*value, &key.value)) out.push_back(std::move(key));
        }
        SortKeys(out);
    }

    // JSON null is a valid value here and yields an empty pointer, so the key is kept and hides
    // the sprite from its time on. A false return is what drops a key.
    bool ReadSprite(const JsonValue& value, std::shared_ptr<Sprite>* out) {
        if (value.isNull()) {
            out->reset();
            return true;
        }
        if (!value.isString()) {
            context_.Error(std::string("expected a sprite string such as \"sprite:Atlas/Name#key\", got ") +
                           value.typeName());
            return false;
        }
        std::shared_ptr<Asset> asset = ResolveAssetString(value.asString(), context_);
        if (!asset) return false;
        *out = std::dynamic_pointer_cast<Sprite>(asset);
        // The cast yields null for an asset of another kind. Returning false then keeps the
        // mistake from passing for a deliberate null key.
        if (!*out) context_.Error("asset \"" + value.asString() + "\" is not a sprite");
        return *out != nullptr;
    }

    // Reads into a local first, so `out` is untouched on failure. `defaultZ` stands in for a z
    // that was left out: a scale of [2, 2] becomes (2, 2, 1), while a position of [0, 1] becomes
    // (0, 1, 0).
    bool ReadVec3(const JsonValue& value, Vec3* out, float defaultZ) {
        Vec3 read{};
        if (!Codec<Vec3>::Read(value, read, context_)) return false;
        // The codec's result cannot tell a missing z from a z of 0, so the JSON itself is
        // examined: an array of two numbers, or an object without "z".
        const bool noZ =
            (value.isArray() && value.asArray().size() == 2) || (value.isObject() && !value.Find("z"));
        if (noZ) read.z = defaultZ;
        *out = read;
        return true;
    }

    // The keys a track may hold; true when `key` was one of them.
    bool ReadTrackKey(ClipTrack& track, const std::string& key, const JsonValue& value, float frameRate) {
        // Shared by the clip's top level and the entries of "tracks". The result only says whether
        // the key name is known; mistakes inside its list are logged by ReadKeys and still count
        // as true.
        if (key == "sprite") {
            ReadKeys(value, frameRate, track.sprite,
                     [this](const JsonValue& v, auto* out) { return ReadSprite(v, out); });
        } else if (key == "position" || key == "rotation") {
            auto& keys = key == "position" ? track.position : track.rotation;
            ReadKeys(value, frameRate, keys,
                     [this](const JsonValue& v, Vec3* out) { return ReadVec3(v, out, 0); });
        } else if (key == "scale") {
            ReadKeys(value, frameRate, track.scale,
                     [this](const JsonValue& v, Vec3* out) { return ReadVec3(v, out, 1); });
        } else if (key == "color") {
            // Starting from opaque white means that a channel ReadColor leaves untouched stays at
            // 1.
            ReadKeys(value, frameRate, track.color, [this](const JsonValue& v, Color* out) {
                *out = Color{1, 1, 1, 1};
                return codec_detail::ReadColor(v, out, context_);
            });
        } else {
            return false;
        }
        return true;
    }

    // An entry is dropped only when it is not an object or has no usable path. Bad keys or unknown
    // members inside it are logged, and the rest of the track is kept.
    void ReadTracks(const JsonValue& list, float frameRate, std::vector<ClipTrack>& out) {
        if (!ExpectArray(list, context_)) return;
        const auto& items = list.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = items[i];
            if (!ExpectObject(item, context_)) continue;
            ClipTrack track;
            const JsonValue* path = item.Find("path");
            if (!path) {
                context_.Error(
                    "a track needs \"path\": the names from the animated object down to the child");
                continue;
            }
            {
                ReadContext::Scope pathScope(context_, "path");
                if (!ReadString(*path, &track.path, context_)) continue;
            }
            for (const auto& [key, value] : item.asObject()) {
                // Already read above, and ReadTrackKey would report it as unknown.
                if (key == "path") continue;
                ReadContext::Scope keyScope(context_, key);
                if (!ReadTrackKey(track, key, value, frameRate)) {
                    context_.Error("unknown key \"" + key +
                                   "\" (a track has path, sprite, position, rotation, scale, color)");
                }
            }
            out.push_back(std::move(track));
        }
    }

    // Collects events together with their place in the file. Whether an event fits the clip's
    // length can only be judged once all keys and events are read, so Read does that later and
    // needs the pointer for its message.
    void ReadEvents(const JsonValue& list, float frameRate,
                    std::vector<std::pair<AnimationEvent, std::string>>& out) {
        if (!ExpectArray(list, context_)) return;
        const auto& items = list.asArray();
        for (size_t i = 0; i < items.size(); ++i) {
            ReadContext::Scope scope(context_, i);
            const JsonValue& item = items[i];
            if (!ExpectObject(item, context_)) continue;
            CheckKeys(item,
                      {"time", "frame", "functionName", "stringParameter", "floatParameter", "intParameter"},
                      "an event", context_);
            AnimationEvent event;
            // Failures are gathered in `ok` instead of skipping at once, so several mistakes in
            // one event are all logged in a single load.
            bool ok = ReadTime(item, frameRate, &event.time);
            const JsonValue* name = item.Find("functionName");
            if (!name) {
                context_.Error("an event needs \"functionName\": the method it calls");
                ok = false;
            } else {
                ReadContext::Scope nameScope(context_, "functionName");
                if (ReadString(*name, &event.functionName, context_) && event.functionName.empty()) {
                    context_.Error("the method name is empty");
                }
                // ReadString leaves the name empty when it fails, so this one test covers both a
                // wrong type and an empty string.
                ok = ok && !event.functionName.empty();
            }
            if (const JsonValue* v = item.Find("stringParameter")) {
                ReadContext::Scope s(context_, "stringParameter");
                // The read stands to the left of && so that it runs, and logs its mistake, even
                // when `ok` is already false.
                ok = ReadString(*v, &event.stringParameter, context_) && ok;
            }
            if (const JsonValue* v = item.Find("floatParameter")) {
                ReadContext::Scope s(context_, "floatParameter");
                double number;
                ok = ReadNumber(*v, &number, context_) && ok;
                event.floatParameter = static_cast<float>(number);
            }
            if (const JsonValue* v = item.Find("intParameter")) {
                ReadContext::Scope s(context_, "intParameter");
                ok = ReadInteger(*v, &event.intParameter, context_) && ok;
            }
            // The scopes of the single members have closed by now, so the stored pointer is that
            // of the event as a whole.
            if (ok) out.emplace_back(std::move(event), context_.pointer);
        }
    }

    void Read(const JsonValue& document) {
        // Read ahead of the other members because "frame" times are converted while their lists
        // are read, and "frameRate" may come after those lists in the document.
        if (const JsonValue* value = document.Find("frameRate")) {
            ReadContext::Scope scope(context_, "frameRate");
            double rate;
            if (ReadNumber(*value, &rate, context_)) {
                if (rate > 0)
                    frameRate = static_cast<float>(rate);
                else
                    context_.Error("the frame rate must be above 0");
            }
        }
        // Gathers the keys written at the top level of the clip; its path stays empty, which
        // stands for the animated object itself.
        ClipTrack root;
        std::vector<std::pair<AnimationEvent, std::string>> found;  // with their pointers, for messages
        bool hasLength = false;
        for (const auto& [key, value] : document.asObject()) {
            ReadContext::Scope scope(context_, key);
            if (key == "frameRate") continue;
            if (key == "length") {
                double seconds;
                if (!ReadNumber(value, &seconds, context_)) continue;
                if (seconds < 0) {
                    context_.Error("the length cannot be negative");
                    continue;
                }
                length = static_cast<float>(seconds);
                hasLength = true;
            } else if (key == "loop") {
                ReadBool(value, &loop, context_);
            } else if (key == "tracks") {
                ReadTracks(value, frameRate, tracks);
            } else if (key == "events") {
                ReadEvents(value, frameRate, found);
            } else if (!ReadTrackKey(root, key, value, frameRate)) {
                context_.Error(
                    "unknown key \"" + key +
                    "\" (a clip has frameRate, length, loop, sprite, position, rotation, scale, color, "
                    "tracks, events)");
            }
        }
        // Goes in front, so it is applied before the tracks listed in the file. A clip with no
        // top-level keys gets no such track.
        if (!root.empty()) tracks.insert(tracks.begin(), std::move(root));

        // Without a given length the clip ends at its latest key or event: keys up to 0.5 and an
        // event at 0.75 give 0.75. A clip with neither keeps 0.
        if (!hasLength) {
            for (const auto& track : tracks) length = std::max(length, track.lastKeyTime());
            for (const auto& [event, pointer] : found) length = std::max(length, event.time);
        }
        // Drops events past the end; one exactly at the length is kept. This can only happen with
        // a given length, since a derived one covers each event. Keys past the end are kept.
        for (auto& [event, pointer] : found) {
            if (event.time > length) {
                context_.pointer = pointer;
                context_.Error(Str("the event \"", event.functionName, "\" at ", event.time,
                                   " s lies beyond the clip's length of ", length,
                                   " s and would never fire"));
                continue;
            }
            events.push_back(std::move(event));
        }
        // The loop above set the pointer by hand and not through a Scope, so nothing else would
        // restore it.
        context_.pointer.clear();
    }

private:
    ReadContext context_;
};

}  // namespace

// The path does not count: a track that names a descendant but holds no keys is empty too.
bool ClipTrack::empty() const {
    return sprite.empty() && position.empty() && rotation.empty() && scale.empty() && color.empty();
}

float ClipTrack::lastKeyTime() const {
    return std::max(
        {LastTime(sprite), LastTime(position), LastTime(rotation), LastTime(scale), LastTime(color)});
}

// Any order of events in the text is fine, because they all go through AddEvent. Mistakes inside
// the object still give a clip, so a caller that wants to know about them checks errorCount().
std::shared_ptr<AnimationClip> AnimationClip::FromText(std::string_view text, std::string displayName) {
    JsonValue document;
    if (!ParseContentJson(text, displayName, &document)) return nullptr;
    if (!document.isObject()) {
        Debug::LogError(Str(displayName, ": /: a clip is a JSON object, got ", document.typeName()));
        return nullptr;
    }
    // The name is moved only here, after the early returns that still print it.
    ClipReader reader(std::move(displayName));
    reader.Read(document);
    auto clip = std::make_shared<AnimationClip>();
    clip->length_ = reader.length;
    clip->frameRate_ = reader.frameRate;
    clip->loop_ = reader.loop;
    clip->tracks_ = std::move(reader.tracks);
    for (auto& event : reader.events) clip->AddEvent(std::move(event));
    clip->errors_ = reader.context().errors;
    return clip;
}

std::shared_ptr<AnimationClip> AnimationClip::LoadFile(const std::filesystem::path& file,
                                                       std::string displayName) {
    std::string text;
    if (!ReadContentFile(file, displayName, &text)) return nullptr;
    return FromText(text, std::move(displayName));
}

// Inserts behind events of the same time, which keeps both the time order and the order of adding:
// with 0.1, 0.5, 0.5 present, a new 0.5 goes to the end. The clip's length is left as it is.
void AnimationClip::AddEvent(AnimationEvent event) {
    auto after = std::upper_bound(events_.begin(), events_.end(), event.time,
                                  [](float time, const AnimationEvent& e) { return time < e.time; });
    events_.insert(after, std::move(event));
}

}  // namespace engine
