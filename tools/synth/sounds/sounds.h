#pragma once
// The game's sounds, each rendered from scratch (deterministic: same samples every run).
// Effects are mono; music loops are stereo and seamless.
#include "tools/synth/dsp/signal.h"

namespace synth {

Signal RopeLaunch(int variant);  // 0..2: whooshes of the rope leaving the hand
Signal RopeConnect();            // the rope's tip biting: a taut pluck
Signal Coin();
Signal Pepper();  // a sizzling power-up
Signal Sprint();
Signal Combo();
Signal Revive();
Signal Reward();
Signal NewRecord();  // the result's fanfare for a new best distance
Signal UiClick();

Signal BulletWarning();  // rising alarm before a bullet comes
Signal BulletFly();
Signal Hit();
Signal Fall();
Signal GameOver();

Signal PursuerStep();    // the chasing dinosaur's footfall
Signal PursuerRumble();  // its seamless low rumble loop
Signal Snail();
Signal AnimalStep();
Signal WingFlap();

Channels MenuMusic();
Channels ForestMusic();
Channels CavernMusic();
Channels DesertMusic();

}  // namespace synth
