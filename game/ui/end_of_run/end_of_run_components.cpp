/*
 * Lets templates build the pause, revive, result and tip windows and the record burst. Each table
 * lists the members a template may fill, and RegisterEndOfRunWindows binds the tables to component
 * names. A member left out of its table keeps the value its class gives it.
 */
#include "game/ui/end_of_run/end_of_run_components.h"

#include "engine/resources/component_registry.h"
#include "engine/resources/field_table.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/flow/template_fields.h"
#include "game/ui/end_of_run/game_over_ui.h"
#include "game/ui/end_of_run/pause_ui.h"
#include "game/ui/end_of_run/record_burst.h"
#include "game/ui/end_of_run/result_tip_ui.h"
#include "game/ui/end_of_run/revive_ui.h"

namespace vs {
namespace {

constexpr eng::FieldTable kPauseFields{ENG_FIELD(PauseUI, musicSlider), ENG_FIELD(PauseUI, soundSlider),
                                       ENG_FIELD(PauseUI, continueButton), ENG_FIELD(PauseUI, returnMainMenuButton)};

// Member names serve as the template keys, so showButonTime has to keep this spelling in both
// places.
constexpr eng::FieldTable kReviveFields{
    ENG_FIELD(ReviveUI, progressIcon),  ENG_FIELD(ReviveUI, progressImage),     ENG_FIELD(ReviveUI, time),
    ENG_FIELD(ReviveUI, showButonTime), ENG_FIELD(ReviveUI, videoReviveButton), ENG_FIELD(ReviveUI, cancelReviveButton),
    ENG_FIELD(ReviveUI, deathIcon)};

// GameOverUI tests its texts, images and effect for null before using them, so one missing from a
// template drops that part of the display. rewardCoin is absent because SetInfo takes it from the
// run's result.
constexpr eng::FieldTable kGameOverFields{
    ENG_FIELD(GameOverUI, distanceText),
    ENG_FIELD(GameOverUI, coinText),
    ENG_FIELD(GameOverUI, bestDistanceText),
    ENG_FIELD(GameOverUI, destroyObstacleText),
    ENG_FIELD(GameOverUI, deathText),
    ENG_FIELD(GameOverUI, specialThingText),
    ENG_FIELD(GameOverUI, returnMainMenuButton),
    ENG_FIELD(GameOverUI, restartButton),
    ENG_FIELD(GameOverUI, doubleButton),
    ENG_FIELD(GameOverUI, shareButton),
    ENG_FIELD(GameOverUI, titleBG),
    ENG_FIELD(GameOverUI, titletext),
    ENG_FIELD(GameOverUI, effect),
    ENG_FIELD(GameOverUI, sound),
};

constexpr eng::FieldTable kResultTipFields{ENG_FIELD(ResultTipUI, tipTrans), ENG_FIELD(ResultTipUI, tipText)};

}  // namespace

void RegisterEndOfRunWindows(eng::ComponentRegistry& registry) {
    registry.Register<PauseUI>("PauseUI", kPauseFields);
    registry.Register<ReviveUI>("ReviveUI", kReviveFields);
    registry.Register<GameOverUI>("GameOverUI", kGameOverFields);
    registry.Register<ResultTipUI>("ResultTipUI", kResultTipFields);
    // Registered without a table, as it takes no fields from the template.
    registry.Register<RecordBurst>("RecordBurst");
}

}  // namespace vs
