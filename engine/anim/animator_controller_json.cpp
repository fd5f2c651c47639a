// Reading controller files (format in animator_controller.h).
#include <algorithm>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "engine/anim/animator_controller.h"
#include "engine/anim/asset_report.h"
#include "engine/resources/json_fields.h"

namespace eng {
using nlohmann::json;

namespace {
// Reserved as a source in transitions, so ReadStates refuses it as the name of a state.
constexpr std::string_view kAnyStateName = "AnyState";
constexpr std::pair<std::string_view, AnimParameterType> kParameterTypes[] = {{"trigger", AnimParameterType::Trigger},
                                                                              {"bool", AnimParameterType::Bool}};

// The entries of document[key] when it is an array; reports any other shape.
const json& ArrayField(const json& document, std::string_view key, const AssetReport& report) {
    // Static because the function returns a reference, which must outlive the call.
    static const json kEmpty = json::array();
    const json* value = FindField(document, key);
    // A missing key is not an error: it reads as an empty list and nothing is logged.
    if (!value) return kEmpty;
    if (value->is_array()) return *value;
    ReportBadField(report, key, "an array");
    return kEmpty;
}

}  // namespace

// Fills a controller list by list. Order matters: names are resolved to indices against what has
// been read so far, so parameters and states must come before transitions, and states before the
// default state. An entry that cannot be used is left out and the rest are still read, so indices
// count accepted entries, not positions in the file. Both constructor arguments are held by
// reference and must outlive the reader.
class ControllerReader {
public:
    ControllerReader(AnimatorController& controller, const AssetReport& report) : c_(controller), report_(report) {}

    void ReadParameters(const json& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            // Reports use the position in the file, which can differ from the index in the
            // controller once an entry has been left out.
            const AssetReport report = report_.Within("parameter " + std::to_string(i));
            AnimParameter parameter;
            if (!ReadField(list[i], "name", parameter.name, report, "a name") || parameter.name.empty()) {
                report.Report("has no name; left out");
                continue;
            }
            const json* type = FindField(list[i], "type");
            const auto* entry =
                std::find_if(std::begin(kParameterTypes), std::end(kParameterTypes), [type](const auto& e) {
                    // A missing type, or one that is not a string, matches no entry and ends up in
                    // the report below; get_ref must not be reached for a value that is not a
                    // string.
                    return type && type->is_string() && e.first == type->get_ref<const std::string&>();
                });
            if (entry == std::end(kParameterTypes)) {
                report.Report("type should be \"trigger\" or \"bool\"; left out");
                continue;
            }
            parameter.type = entry->second;
            ReadField(list[i], "default", parameter.defaultValue, report, "true or false");
            c_.parameters_.push_back(std::move(parameter));
        }
    }

    void ReadStates(const json& list, const AnimatorController::ClipLoader& loadClip) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const AssetReport report = report_.Within("state " + std::to_string(i));
            AnimState state;
            // FindState sees the states accepted so far, so of two states with the same name the
            // first one stays and the later one is dropped.
            if (!ReadField(list[i], "name", state.name, report, "a name") || state.name.empty() ||
                state.name == kAnyStateName || c_.FindState(state.name) >= 0) {
                report.Report("needs a unique name other than \"AnyState\"; left out");
                continue;
            }
            ReadField(list[i], "speed", state.speed, report, "a number");
            std::string clipPath;
            // A loader that returns null leaves the state in place with clip -1, so transitions
            // naming it still resolve and it lasts one second.
            if (ReadField(list[i], "clip", clipPath, report, "a resource path"))
                state.clip = ClipIndex(loadClip(clipPath));
            c_.states_.push_back(std::move(state));
        }
    }

    void ReadTransitions(const json& list) {
        for (std::size_t i = 0; i < list.size(); ++i) {
            const AssetReport report = report_.Within("transition " + std::to_string(i));
            if (std::optional<AnimTransition> transition = ReadTransition(list[i], report)) {
                c_.transitions_.push_back(std::move(*transition));
            }
        }
    }

    void ReadDefaultState(const json& document) {
        std::string name;
        // Without a usable name defaultState_ keeps its initial 0, the first accepted state.
        if (!ReadField(document, "defaultState", name, report_, "a state name")) return;
        const int state = c_.FindState(name);
        if (state < 0) {
            // front() relies on FromJson having returned already when there are no states.
            report_.Report("default state '" + name + "' does not exist; using '" + c_.states_.front().name + "'");
            return;
        }
        c_.defaultState_ = state;
    }

private:
    // Clips are compared by pointer, not by content: two states share an index only if the loader
    // returns the same object for both. With two clips stored, a repeat of the first gives 0 and a
    // new one is appended as 2. Null is never stored, so users of clips() may dereference each
    // entry.
    int ClipIndex(std::shared_ptr<const AnimationClip> clip) {
        if (!clip) return -1;
        const auto it = std::find(c_.clips_.begin(), c_.clips_.end(), clip);
        if (it != c_.clips_.end()) return static_cast<int>(it - c_.clips_.begin());
        c_.clips_.push_back(std::move(clip));
        return static_cast<int>(c_.clips_.size()) - 1;
    }

    // The parameter of that name and type, else -1 after a report.
    int Parameter(const std::string& name, AnimParameterType type, const AssetReport& report) const {
        const int index = c_.FindParameter(name);
        if (index < 0 || c_.parameters_[static_cast<std::size_t>(index)].type != type) {
            report.Report(std::string(type == AnimParameterType::Trigger ? "trigger" : "bool") + " '" + name +
                          "' is not a parameter of that type");
            return -1;
        }
        return index;
    }

    std::optional<AnimTransition> ReadTransition(const json& entry, const AssetReport& report) const {
        AnimTransition t;
        std::string from, to, trigger;
        ReadField(entry, "from", from, report, "a state name or \"AnyState\"");
        ReadField(entry, "to", to, report, "a state name");
        // FindState's "not found" and kAnyState are both -1, so the index alone cannot tell a
        // misspelt source from "AnyState"; the check below compares the name as well.
        t.from = from == kAnyStateName ? AnimatorController::kAnyState : c_.FindState(from);
        t.to = c_.FindState(to);
        if ((t.from < 0 && from != kAnyStateName) || t.to < 0) {
            report.Report("goes from '" + from + "' to '" + to + "', which are not both states; left out");
            return std::nullopt;
        }
        if (ReadField(entry, "trigger", trigger, report, "a trigger name")) {
            t.trigger = Parameter(trigger, AnimParameterType::Trigger, report);
            // Drops the whole transition, because without its trigger condition it would fire more
            // readily than the file asks.
            if (t.trigger < 0) return std::nullopt;
        }
        if (const json* bools = FindField(entry, "bools")) {
            if (!bools->is_object()) {
                ReportBadField(report, "bools", "an object of names and true/false");
                return std::nullopt;
            }
            // One unusable condition discards the transition for the same reason: the remaining
            // ones would be too weak.
            for (const auto& [parameterName, wanted] : bools->items()) {
                const int parameter = Parameter(parameterName, AnimParameterType::Bool, report);
                bool value = false;
                if (parameter < 0 || !ConvertJson(wanted, value)) return std::nullopt;
                t.bools.push_back({parameter, value});
            }
        }
        float exitTime = 0;
        // Set only when the field was read, so an exitTime of 0 still counts as a condition,
        // though one that holds as soon as the state is entered.
        if (ReadField(entry, "exitTime", exitTime, report, "a normalised time")) t.exitTime = exitTime;
        ReadField(entry, "duration", t.duration, report, "a number of seconds");
        // An empty "bools" object counts as no condition too.
        if (t.trigger < 0 && t.bools.empty() && !t.exitTime) {
            report.Report("has no trigger, bools or exitTime, so it would fire at once; left out");
            return std::nullopt;
        }
        return t;
    }

    AnimatorController& c_;
    const AssetReport& report_;
};

// Reads in the order the name lookups need. A document that is not an object, or that yields no
// state, gives null; other problems only cost the entry or list concerned.
std::shared_ptr<AnimatorController> AnimatorController::FromJson(const json& document, std::string name,
                                                                 const ClipLoader& loadClip) {
    // Copies the name into its prefix, so it has to be built before the name is moved into the
    // controller.
    const AssetReport report("AnimatorController", name);
    if (!document.is_object()) {
        report.Report("not a JSON object");
        return nullptr;
    }
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::move(name);
    ControllerReader reader(*controller, report);
    reader.ReadParameters(ArrayField(document, "parameters", report));
    reader.ReadStates(ArrayField(document, "states", report), loadClip);
    // Every controller returned has at least one state, which keeps defaultState_ a valid index
    // and lets Animator enter it without checking.
    if (controller->states_.empty()) {
        report.Report("has no states");
        return nullptr;
    }
    reader.ReadDefaultState(document);
    reader.ReadTransitions(ArrayField(document, "transitions", report));
    return controller;
}

}  // namespace eng
