#pragma once
// Reading the values of a save document against the template's. A value that parses but lies
// outside its range costs that value, never the file: it takes the template's value, which is
// written into the document (the next write puts it on disk) and logged in one line naming it.
#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "game/progress/save_text.h"

namespace vs {

// The element at a slash path under root, made with every missing element on the way (a path is
// not an element name: "setting/bgm_volume" is two elements).
pugi::xml_node EnsureElement(pugi::xml_node root, const std::string& path);

// What a value may be, besides parsing.
inline constexpr auto kNeverNegative = [](auto value) { return value >= 0; };
inline constexpr auto kVolume = [](float value) { return value >= 0 && value <= 1; };

// Reads the leaves under a save's root.
class LeafReader {
public:
    // A leaf that is missing or does not parse fails the read, unless repairUnreadable: then it
    // takes the template's value too.
    LeafReader(pugi::xml_node root, const pugi::xml_document& defaults, bool repairUnreadable)
        : root_(root), defaults_(defaults.child("root")), repairUnreadable_(repairUnreadable) {}
    bool ok() const { return ok_; }

    std::string Text(const std::string& path);
    // A text the rule refuses takes the template's, as a number out of its range does.
    template <class Rule>
    std::string Text(const std::string& path, Rule accepts) {
        std::string text = Text(path);
        return accepts(text) ? text : Replace(path, text);
    }
    bool Flag(const std::string& path) { return SaveText::ToFlag(Text(path)); }
    template <class Range>
    int Int(const std::string& path, Range inRange) {
        return Read(path, SaveText::ToInt, inRange);
    }
    template <class Range>
    std::int64_t Count(const std::string& path, Range inRange) {
        return Read(path, SaveText::ToCount, inRange);
    }
    template <class Range>
    float Float(const std::string& path, Range inRange) {
        return Read(path, SaveText::ToFloat, inRange);
    }

private:
    template <class Parser, class Range>
    auto Read(const std::string& path, Parser parse, Range inRange) -> typename decltype(parse(""))::value_type {
        const pugi::xml_node node = root_.first_element_by_path(path.c_str());
        if (const auto value = node ? parse(node.text().get()) : std::nullopt) {
            if (inRange(*value)) return *value;
            return parse(Replace(path, node.text().get())).value_or(0);
        }
        return parse(Repair(path)).value_or(0);
    }
    // The template's text for an unreadable leaf, written into the document; "" and a failed
    // read when not repairing or when the template lacks it too.
    std::string Repair(const std::string& path);
    // The template's text for a leaf out of its range, written into the document.
    std::string Replace(const std::string& path, const std::string& bad);

    pugi::xml_node root_;
    pugi::xml_node defaults_;
    bool repairUnreadable_;
    bool ok_ = true;
};

// The entries the template lists in the save's lists: their numbers (a map's best distance and
// play count, a daily mission's id) parse and are never negative, and an entry the template owns
// (the default role and rope) stays owned. Anything else takes the template's value.
void RepairListEntries(pugi::xml_node root, const pugi::xml_document& defaults);

}  // namespace vs
