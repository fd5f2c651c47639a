#pragma once
// Adds the world's figures to the run report: "cycles" (world cycles generated) and "objects"
// (objects alive in the scene when the run ends).
namespace eng {
class Engine;
}

namespace vs {

// The engine must outlive its report, which it owns.
void ReportWorldFigures(eng::Engine& engine);

}  // namespace vs
