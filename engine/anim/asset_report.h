#pragma once
// Log lines about one animation asset: "AnimationClip 'Anim/Ninja/Walk', track 2: <problem>".
// Usable as the reporter of json_fields.h's ReadField.
#include <string>
#include <string_view>

namespace eng {

class AssetReport {
public:
    AssetReport(std::string_view type, std::string_view name);
    // The same asset, with a part of it named in every line.
    AssetReport Within(std::string_view part) const;
    void Report(std::string_view problem) const;

private:
    explicit AssetReport(std::string prefix) : prefix_(std::move(prefix)) {}
    std::string prefix_;
};

}  // namespace eng
