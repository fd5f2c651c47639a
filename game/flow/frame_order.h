#pragma once
// The game's components in the order they run within each phase of a frame (Start, Update,
// LateUpdate): lower first, ties in creation order. Every component that does not run at the
// default place returns its entry here from ExecutionOrder(). The engine's world-to-screen
// followers (eng::WorldFollower, engine/ui/world_to_screen.h) run at 10000: after every entry
// below except the trace, because UI pinned to the world must see the cameras' final moves.
namespace vs {

enum class FrameOrder : int {
    AutoPlayer = -1000,     // the bot's taps land before anything reads input this frame
    GameManager = -100,     // run state settles before the parts read it
    Default = 0,            // the player, the rope, world elements and pickups
    PlayerBody = 50,        // limbs pose after the rope has moved the body point this frame
    CameraControl = 100,    // follows the player once it has moved
    MapCreater = 150,       // lays out and releases around the camera's new view
    Backdrop = 200,         // tiled strips, backdrop panels and sea waves fill the new view
    RoleInfo = 205,         // opponents' name tags place themselves in the camera's final view
    NameTagStack = 206,     // then those that would cover each other stack by place
    ParallaxLayer = 210,    // shifts inside panels that have already leapfrogged
    RunTrace = 100000,      // last of all, so the frame's state is final
};

constexpr int Order(FrameOrder entry) { return static_cast<int>(entry); }

}  // namespace vs
