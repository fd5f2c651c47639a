#include "game/devtools/session_tally.h"

#include "engine/core/game_object.h"
#include "game/flow/window_names.h"
#include "game/progress/game_save.h"
#include "game/ui/ui_manager.h"

namespace vs {

void SessionTally::LateUpdate() {
    if (const GameSave* save = GameSave::existing()) {
        tutorialDone_ = save->finishGuide();
        coins_ = save->coin();
    }
    const UIManager* windows = UIManager::existing();
    eng::GameObject* top = windows ? windows->top() : nullptr;
    if (!top) return;
    Count(*top, WindowName::MainMenuUI, lastMenu_, menuVisits_);
    Count(*top, WindowName::GameOverUI, lastResult_, results_);
}

void SessionTally::Count(eng::GameObject& top, std::string_view name, eng::Ref<eng::GameObject>& last, int& count) {
    if (top.name() != name || last.get() == &top) return;
    last = &top;
    ++count;
}

}  // namespace vs
