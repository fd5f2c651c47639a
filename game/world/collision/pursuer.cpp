/*
 * The pursuer advances by the run's speed, copies the player's height and sets its rumble from the
 * remaining gap. Awake ties the sound to the run's start and pause events, while Update moves
 * first and then sets the volume from the new position.
 */
#include "game/world/collision/pursuer.h"

#include <algorithm>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "game/flow/game_manager.h"
#include "game/flow/game_parameter.h"
#include "game/flow/physx.h"
#include "game/progress/sound_manager.h"

namespace vs {

float Pursuer::ChaseVolume(float gap) {
    // An initial distance of 10 gives 12, so a gap of 3 yields 0.75. The distance must be above 2
    // to keep the divisor positive; a negative gap gives full volume.
    const float silentFrom = GameParameter::pursuerInitialDistance * 1.5f - 3;
    return 1 - std::clamp(gap / silentFrom, 0.0f, 1.0f);
}

void Pursuer::Awake() {
    audioSource_ = gameObject().GetComponent<eng::AudioSource>();
    if (audioSource_ && sound.clip) audioSource_->SetClip(sound.clip);
    GameManager* gm = GameManager::existing();
    if (!gm) return;
    start_ = gm->onStart.Listen([this] {
        if (audioSource_ && audioSource_->isActiveAndEnabled()) {
            // Starts silent until Update has a gap to work with.
            audioSource_->SetVolume(0);
            audioSource_->Play();
        }
    });
    pause_ = gm->onPause.Listen([this](bool paused) {
        if (!audioSource_) return;
        if (paused) {
            audioSource_->Pause();
        } else {
            audioSource_->UnPause();
        }
    });
}

void Pursuer::Update() {
    if (!WorldRuns()) return;
    const GameManager* gm = GameManager::existing();
    // Alone, the chase ends with the player's death or capture; in a match it runs on.
    if (!gm->isAIMode() && (gm->isTouchPursuer() || gm->isDead())) return;
    const eng::Transform* player = gm->playerTrans().get();
    if (!player) return;
    eng::Vec3 p = transform().position();
    p.x += gm->pursuerSpeed() * GameParameter::pursuerSpeed * Physx::Time * 2;
    p.y = player->position().y;
    transform().SetPosition(p);
    if (audioSource_) {
        const SoundManager* sounds = SoundManager::existing();
        const float settings = sounds ? sounds->soundVolume() : 1;
        audioSource_->SetVolume(ChaseVolume(player->position().x - p.x) * sound.volume * settings);
    }
}

}  // namespace vs
