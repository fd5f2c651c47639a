#pragma once
// Plays clips from a scene object. Without an Audio system in the scene, or while the source is
// disabled or its object inactive, Play and PlayOneShot do nothing.
// One-shots belong to the source: Stop, Pause, UnPause, disabling and destroying it affect them
// too; isPlaying and time describe the main clip only.
#include <memory>

#include "engine/audio/audio.h"
#include "engine/core/behaviour.h"

namespace eng {

class AudioClip;

class AudioSource : public Behaviour {
public:
    const std::shared_ptr<AudioClip>& clip() const { return clip_; }
    // Takes effect at the next Play.
    void SetClip(std::shared_ptr<AudioClip> clip) { clip_ = std::move(clip); }
    float volume() const { return volume_; }
    // Applies at once to the main clip (the pursuer's rumble grows as it nears); one-shots keep
    // the volume they started with.
    void SetVolume(float volume);
    bool mute() const { return mute_; }
    void SetMute(bool mute);
    bool loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    bool playOnAwake() const { return playOnAwake_; }
    void SetPlayOnAwake(bool play) { playOnAwake_ = play; }
    AudioGroup group() const { return group_; }
    void SetGroup(AudioGroup group) { group_ = group; }

    // Restarts the main clip from its beginning.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    void PlayOneShot(const AudioClip& clip, float volumeScale = 1);
    bool isPlaying() const;
    float time() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    Audio* System() const;
    float EffectiveVolume(float scale = 1) const { return mute_ ? 0 : volume_ * scale; }
    void RefreshMainVolume();

    std::shared_ptr<AudioClip> clip_;
    float volume_ = 1;
    bool mute_ = false;
    bool loop_ = false;
    bool playOnAwake_ = true;
    AudioGroup group_ = AudioGroup::Effects;
    Voice voice_;
};

}  // namespace eng
