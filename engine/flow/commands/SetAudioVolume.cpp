// Setting an audio source's volume from a block.
#include "engine/flow/commands/SetAudioVolume.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Core.h"
#include "engine/flow/FlowCodecs.h"

namespace engine {

// Sets the volume on the audio source of the target object, then lets the block go on. Continue()
// runs on every path, so a missing object or source does not hold the block. An empty target is
// passed over silently, while an object without a source logs a warning. The volume goes to the
// source as given, with no clamp here.
void SetAudioVolume::OnEnter() {
    GameObject* object = target.Get().get();
    AudioSource* source = object ? object->GetComponent<AudioSource>() : nullptr;
    if (source) {
        source->set_volume(volume.Get());
    } else if (object) {
        Debug::LogWarning(Str(Where(), ": \"", object->name(), "\" has no audio source; no volume set"));
    }
    Continue();
}

std::string SetAudioVolume::GetSummary() const {
    // A target taken from a variable passes this check even with an empty literal, because its
    // object is only known at run time.
    if (!target.referencesVariable() && !target.value) return "Error: No game object selected";
    return target.Describe() + " volume = " + volume.Describe();
}

void SetAudioVolume::Reflect(TypeBuilder<SetAudioVolume>& t) {
    t.Base<Command>().Field("target", &SetAudioVolume::target).Field("volume", &SetAudioVolume::volume);
    CommandInfo(t, "Audio", "Set Audio Volume", "Sets the volume of the audio source on an object.");
    FieldTip(t, "target", "The object whose audio source changes");
    FieldTip(t, "volume", "The new volume, 0 to 1");
}

}  // namespace engine
