/*
 * Holds the fixed table that ties each sound name to its use, target level and renderer. Every row
 * stores a plain function pointer that takes no arguments and returns Channels, so the small
 * templates adapt renderers of another shape at compile time. Building the table renders nothing;
 * that happens when a caller takes a row from Catalogue() and calls its render.
 */
#include "tools/synth/catalogue.h"

#include "tools/synth/sounds/sounds.h"

namespace synth {
namespace {

// Both levels are RMS in dB, which puts music 8 dB below the effects.
constexpr double kEffectRms = -14;
constexpr double kMusicRms = -22;

// The renderer is a template argument because a plain function pointer could not carry it as
// captured state.
template <Signal (*Render)()>
Channels Mono() {
    return {Render()};
}

// Binds the variant number, so Launch<2> is a function without arguments that calls RopeLaunch(2).
template <int Variant>
Channels Launch() {
    return {RopeLaunch(Variant)};
}

// The music renderers go in unwrapped, as they already have the type that render expects.
constexpr SoundRecipe kSounds[] = {
    {"rope_launch_0", SoundUse::Effect, kEffectRms, Launch<0>},
    {"rope_launch_1", SoundUse::Effect, kEffectRms, Launch<1>},
    {"rope_launch_2", SoundUse::Effect, kEffectRms, Launch<2>},
    {"rope_connect", SoundUse::Effect, kEffectRms, Mono<RopeConnect>},
    {"coin", SoundUse::Effect, kEffectRms, Mono<Coin>},
    {"pepper", SoundUse::Effect, kEffectRms, Mono<Pepper>},
    {"bullet_warning", SoundUse::Effect, kEffectRms, Mono<BulletWarning>},
    {"bullet_fly", SoundUse::Effect, kEffectRms, Mono<BulletFly>},
    {"hit", SoundUse::Effect, kEffectRms, Mono<Hit>},
    {"fall", SoundUse::Effect, kEffectRms, Mono<Fall>},
    {"pursuer_step", SoundUse::Effect, kEffectRms, Mono<PursuerStep>},
    {"pursuer_rumble", SoundUse::EffectLoop, kEffectRms, Mono<PursuerRumble>},
    {"snail", SoundUse::Effect, kEffectRms, Mono<Snail>},
    {"sprint", SoundUse::Effect, kEffectRms, Mono<Sprint>},
    {"combo", SoundUse::Effect, kEffectRms, Mono<Combo>},
    {"revive", SoundUse::Effect, kEffectRms, Mono<Revive>},
    // A click sits a little under the other effects: it is heard on every tap of the menus.
    {"ui_click", SoundUse::Effect, kEffectRms - 2, Mono<UiClick>},
    {"reward", SoundUse::Effect, kEffectRms, Mono<Reward>},
    {"new_record", SoundUse::Effect, kEffectRms, Mono<NewRecord>},
    {"game_over", SoundUse::Effect, kEffectRms, Mono<GameOver>},
    {"animal_step", SoundUse::Effect, kEffectRms, Mono<AnimalStep>},
    {"wing_flap", SoundUse::Effect, kEffectRms, Mono<WingFlap>},
    {"bgm_menu", SoundUse::Music, kMusicRms, MenuMusic},
    {"bgm_forest", SoundUse::Music, kMusicRms, ForestMusic},
    {"bgm_cavern", SoundUse::Music, kMusicRms, CavernMusic},
    {"bgm_desert", SoundUse::Music, kMusicRms, DesertMusic},
};

}  // namespace

// The span views a table with static storage, so it stays valid for the whole run.
std::span<const SoundRecipe> Catalogue() {
    return kSounds;
}

}  // namespace synth
