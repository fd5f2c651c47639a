#pragma once
// Music and effects: one music track at a time on bgmSource, any number of overlapping one-shots on
// soundSource, both at the volumes kept in the save. Everything is muted while a rewarded video
// plays. Without a sound device the engine runs silent and so does this.
#include <memory>
#include <optional>
#include <span>

#include "engine/core/behaviour.h"
#include "engine/core/event.h"
#include "engine/core/object.h"
#include "game/progress/sound_item.h"
#include "game/progress/video_event_type.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

namespace vs {

class SoundManager : public eng::Behaviour {
public:
    // The sound manager of the active scene, if it has one; never creates it.
    static SoundManager* existing();

    UISoundConfig uiSoundConfig;
    // Made on creation (as children "BGM" and "Sound") unless the scene assigned them.
    eng::Ref<eng::AudioSource> bgmSource;
    eng::Ref<eng::AudioSource> soundSource;
    std::optional<SoundItem> currentBGM;
    eng::Event<float> onBgmVolumeChanged;
    eng::Event<float> onSoundVolumeChanged;

    float bgmVolume() const { return bgmVolume_; }
    // Applies at once to the track playing, without restarting it.
    void SetBgmVolume(float value);
    float soundVolume() const { return soundVolume_; }
    // Effects pick it up when they are played.
    void SetSoundVolume(float value);

    // Replaces the music and plays it from the start.
    void PlayBGM(const SoundItem& item);
    void PlayBGM(std::shared_ptr<eng::AudioClip> clip);
    // One-shots overlap whatever already sounds.
    void PlaySound(const SoundItem& item);
    // One of the items, picked with the game's shared generator.
    void PlaySound(std::span<const SoundItem> items);
    void PlaySound(const eng::AudioClip& clip);
    void PlayButtonSound();
    void SetMute(bool mute);
    // The ad layer's rewarded-video events: a video that plays mutes everything until it closes.
    void AdsEvent(VideoEventType type, bool isSuccess);

    void Awake() override;
    void Start() override;

private:
    eng::AudioSource& MakeSource(const char* name, bool loop);
    void StartBGM(std::shared_ptr<eng::AudioClip> clip, float itemVolume);
    float CurrentItemVolume() const { return currentBGM ? currentBGM->volume : 1; }

    float bgmVolume_ = 1;
    float soundVolume_ = 1;
    eng::Subscription videoEvents_;
};

// The button sound of the scene's sound manager; nothing without one.
void PlayButtonSound();

}  // namespace vs
