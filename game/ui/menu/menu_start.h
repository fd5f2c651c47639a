#pragma once
// What every start button of the main menu does: the HUD replaces the menu, then the run starts
// (in that order, so that the tutorial's window opens over the HUD and the match start finds it).
namespace vs {

void StartRunFromMenu();

}  // namespace vs
