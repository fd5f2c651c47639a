/*
 * Registers a callback that reads the scene when it is called, not now; without a MapCreater it
 * reports zero cycles.
 */
#include "app/world_figures.h"

#include <nlohmann/json.hpp>

#include "engine/core/scene.h"
#include "engine/runtime/engine.h"
#include "game/world/map/map_creater.h"

namespace vs {

void ReportWorldFigures(eng::Engine& engine) {
    engine.report().AddContributor([&engine](nlohmann::json& report) {
        const MapCreater* map = engine.scene().FindObjectOfType<MapCreater>(true);
        report["cycles"] = map ? map->cyclesCreated() : 0;
        report["objects"] = engine.scene().objectCount();
    });
}

}  // namespace vs
