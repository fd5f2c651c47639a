/*
 * Plays one looping music track and overlapping effects through two audio sources, and scales both
 * by the player's volumes. Awake makes sure the sources exist, then Start takes the volumes from
 * the save, if there is one, and subscribes to the video events that mute and unmute them. Both
 * PlayBGM forms end in StartBGM, while effects go out as one-shots scaled when they start.
 * currentBGM links the two music paths: it remembers the track's own volume so that a later volume
 * change can be combined with it.
 */
#include "game/progress/sound_manager.h"

#include <algorithm>

#include "ZTSDKPackage/Scripts/SDKFramework/Binding/SDKBinding.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "game/progress/game_save.h"

namespace vs {

SoundManager* SoundManager::existing() { return eng::Scene::ActivePart<SoundManager>(); }

void SoundManager::Awake() {
    scene().Claim<SoundManager>(*this);
    if (!bgmSource) bgmSource = &MakeSource("BGM", true);
    if (!soundSource) soundSource = &MakeSource("Sound", false);
    // Runs for a source the scene assigned as well as for one made above.
    bgmSource->SetGroup(eng::AudioGroup::Music);
}

eng::AudioSource& SoundManager::MakeSource(const char* name, bool loop) {
    eng::GameObject& object = scene().CreateObject(name, &transform());
    eng::AudioSource& source = object.AddComponent<eng::AudioSource>();
    source.SetPlayOnAwake(false);
    source.SetLoop(loop);
    return source;
}

void SoundManager::Start() {
    if (const GameSave* save = GameSave::existing()) {
        SetBgmVolume(save->bgmVolume());
        SetSoundVolume(save->soundVolume());
    }
    if (zt::SDKBinding* services = zt::SDKBinding::existing()) {
        // The listener captures this, so its subscription is held in a member and has the
        // manager's lifetime.
        videoEvents_ = services->onVideoEvent.Listen([this](VideoEventType type, bool isSuccess) { AdsEvent(type, isSuccess); });
    }
}

void SoundManager::SetBgmVolume(float value) {
    bgmVolume_ = std::clamp(value, 0.0f, 1.0f);
    // The track's own volume and the setting multiply: a track at 0.5 under a setting of 0.8 plays
    // at 0.4. A bare clip counts as 1.
    if (eng::AudioSource* source = bgmSource.get()) source->SetVolume(CurrentItemVolume() * bgmVolume_);
    onBgmVolumeChanged.Raise(bgmVolume_);
}

void SoundManager::SetSoundVolume(float value) {
    soundVolume_ = std::clamp(value, 0.0f, 1.0f);
    onSoundVolumeChanged.Raise(soundVolume_);
}

void SoundManager::PlayBGM(const SoundItem& item) {
    // Recorded before playback so that SetBgmVolume keeps scaling by this track's volume.
    currentBGM = item;
    StartBGM(item.clip, item.volume);
}

void SoundManager::PlayBGM(std::shared_ptr<eng::AudioClip> clip) {
    // Without the reset, the next SetBgmVolume would scale this bare clip by the previous item's
    // volume.
    currentBGM.reset();
    StartBGM(std::move(clip), 1);
}

void SoundManager::StartBGM(std::shared_ptr<eng::AudioClip> clip, float itemVolume) {
    eng::AudioSource* source = bgmSource.get();
    if (!source) return;
    source->SetClip(std::move(clip));
    source->SetVolume(bgmVolume_ * itemVolume);
    source->Play();
}

void SoundManager::PlaySound(const SoundItem& item) {
    eng::AudioSource* source = soundSource.get();
    if (source && item.clip) source->PlayOneShot(*item.clip, item.volume * soundVolume_);
}

void SoundManager::PlaySound(std::span<const SoundItem> items) {
    if (items.empty()) return;
    eng::Random* random = scene().Service<eng::Random>();
    // The pick indexes items directly, so Range has to exclude its upper bound. Without a
    // generator the first item plays.
    const int pick = random ? random->Range(0, static_cast<int>(items.size())) : 0;
    PlaySound(items[static_cast<std::size_t>(pick)]);
}

void SoundManager::PlaySound(const eng::AudioClip& clip) {
    if (eng::AudioSource* source = soundSource.get()) source->PlayOneShot(clip, soundVolume_);
}

void SoundManager::PlayButtonSound() {
    PlaySound(uiSoundConfig.button);
}

void SoundManager::SetMute(bool mute) {
    // Muting leaves bgmVolume_ and soundVolume_ alone, so a volume set meanwhile still holds after
    // unmuting.
    for (eng::AudioSource* source : {bgmSource.get(), soundSource.get()}) {
        if (source) source->SetMute(mute);
    }
}

void SoundManager::AdsEvent(VideoEventType type, bool isSuccess) {
    if (!isSuccess) return;
    if (type == VideoEventType::OnVideoPlay) SetMute(true);
    if (type == VideoEventType::OnVideoClose) SetMute(false);
}

void PlayButtonSound() {
    if (SoundManager* sound = SoundManager::existing()) sound->PlayButtonSound();
}

}  // namespace vs
