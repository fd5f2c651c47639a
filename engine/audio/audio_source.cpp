/*
 * Turns a component's settings into calls on the scene's Audio service. The main clip is tracked
 * by a voice handle, while one-shots are reached only through the owner pointer passed with each
 * sound. Enabling may start the main clip; disabling and destroying stop everything the source
 * owns.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_clip.h"
#include "engine/core/scene.h"

namespace eng {

Audio* AudioSource::System() const {
    return scene().Service<Audio>();
}

void AudioSource::SetVolume(float volume) {
    volume_ = volume;
    RefreshMainVolume();
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    RefreshMainVolume();
}

void AudioSource::RefreshMainVolume() {
    // A voice that has ended or was never started is ignored by Audio, so no check is needed here.
    if (Audio* audio = System()) audio->SetVolume(voice_, EffectiveVolume());
}

void AudioSource::Play() {
    Audio* audio = System();
    if (!audio || !clip_ || !isActiveAndEnabled()) return;
    // Otherwise the earlier run would keep sounding under the new one, with its handle lost.
    audio->Stop(voice_);
    voice_ = audio->Play(*clip_, {.volume = EffectiveVolume(), .loop = loop_, .group = group_, .owner = this});
}

void AudioSource::Stop() {
    if (Audio* audio = System()) audio->StopAll(this);
    voice_ = {};
}

void AudioSource::Pause() {
    if (Audio* audio = System()) audio->PauseAll(this);
}

void AudioSource::UnPause() {
    if (Audio* audio = System()) audio->ResumeAll(this);
}

void AudioSource::PlayOneShot(const AudioClip& clip, float volumeScale) {
    if (Audio* audio = System(); audio && isActiveAndEnabled()) {
        audio->Play(clip, {.volume = EffectiveVolume(volumeScale), .group = group_, .owner = this});
    }
}

bool AudioSource::isPlaying() const {
    const Audio* audio = System();
    return audio && audio->IsPlaying(voice_);
}

float AudioSource::time() const {
    const Audio* audio = System();
    return audio ? audio->PlaybackTime(voice_) : 0;
}

void AudioSource::OnEnable() {
    if (playOnAwake_) Play();
}

void AudioSource::OnDisable() {
    Stop();
}

void AudioSource::OnDestroy() {
    // Leaves no active slot that still carries this object's address as owner.
    Stop();
}

}  // namespace eng
