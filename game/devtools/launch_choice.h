#pragma once
// The role and rope chosen on the command line (--role, --rope): once the controller has put on
// the save's current ones, this puts on the chosen ones instead, for this session only; the save
// keeps its own choice.
#include <optional>

#include "engine/core/behaviour.h"

namespace vs {

class LaunchChoice : public eng::Behaviour {
public:
    std::optional<int> role;
    std::optional<int> rope;

    // The controller is made while the scene wakes, after this object, so its first frame (where
    // it takes the save's choice) is awaited here rather than in Start.
    void Update() override;
};

}  // namespace vs
