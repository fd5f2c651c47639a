/*
 * Reads a save's values and mends the document from the template along the way. LeafReader finds a
 * leaf by its path; one it cannot accept is overwritten in the document with the template's text,
 * so the value returned and the value saved next agree. A leaf it cannot repair clears ok_, which
 * nothing here sets again, so ok() covers all reads made so far. RepairListEntries does the same
 * for the list entries the template names.
 */
#include "game/progress/save_reader.h"

#include <cstdio>
#include <string_view>

#include "engine/core/log.h"

namespace vs {
namespace {

constexpr std::size_t kLoggedBytes = 64;

// A bad value as one log line can show it: control bytes as \xNN, and no longer than kLoggedBytes.
std::string Printable(std::string_view text) {
    std::string shown;
    for (const char c : text.substr(0, kLoggedBytes)) {
        // Where char is signed, the bytes of Chinese text are negative and would be escaped as
        // control bytes without this cast.
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte != 0x7F) {
            shown += c;
            continue;
        }
        // Room for the backslash, the x, two hex digits and the closing null: a newline becomes
        // \x0A.
        char escaped[5];
        std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
        shown += escaped;
    }
    if (text.size() > kLoggedBytes) shown += "...";
    return shown;
}

void LogBadValue(const std::string& what, const std::string& bad, const std::string& good) {
    eng::Log::Warning("save: \"" + what + "\" may not hold \"" + Printable(bad) + "\"; using the template's \"" +
                      good + "\"");
}

}  // namespace

// Takes one path part per turn. For "setting/bgm_volume" the slash is at 7, so the first turn
// handles "setting" and start moves to 8; the second finds no slash, handles "bgm_volume" and
// stops.
pugi::xml_node EnsureElement(pugi::xml_node root, const std::string& path) {
    pugi::xml_node node = root;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t slash = path.find('/', start);
        const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        pugi::xml_node next = node.child(part.c_str());
        node = next ? next : node.append_child(part.c_str());
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    return node;
}

std::string LeafReader::Text(const std::string& path) {
    const pugi::xml_node node = root_.first_element_by_path(path.c_str());
    // An element that is present but empty counts as found and reads as an empty text; only a
    // missing one goes to Repair.
    return node ? node.text().get() : Repair(path);
}

std::string LeafReader::Repair(const std::string& path) {
    const pugi::xml_node source = defaults_.first_element_by_path(path.c_str());
    if (!repairUnreadable_ || !source) {
        ok_ = false;
        return {};
    }
    EnsureElement(root_, path).text().set(source.text().get());
    eng::Log::Warning("save: \"" + path + "\" was unreadable; using the template's value");
    return source.text().get();
}

// Unlike Repair, this ignores repairUnreadable_ and leaves ok_ alone: a refused value never fails
// the read.
std::string LeafReader::Replace(const std::string& path, const std::string& bad) {
    const std::string good = defaults_.first_element_by_path(path.c_str()).text().get();
    EnsureElement(root_, path).text().set(good.c_str());
    LogBadValue(path, bad, good);
    return good;
}

namespace {

// The numbers the entries of the lists keep.
struct ListNumber {
    const char* list;
    const char* attribute;
    // Chooses the parser: ToInt when set, ToFloat otherwise.
    bool whole;
};
constexpr ListNumber kListNumbers[] = {
    {"map", "best_distance", false},
    {"map", "play_number", true},
    {"everyday_mission", "id", true},
};

// A text that does not parse is refused just like a negative number.
bool NeverNegative(const ListNumber& number, const char* text) {
    if (number.whole) {
        const auto value = SaveText::ToInt(text);
        return value && kNeverNegative(*value);
    }
    const auto value = SaveText::ToFloat(text);
    return value && kNeverNegative(*value);
}

}  // namespace

void RepairListEntries(pugi::xml_node root, const pugi::xml_document& defaults) {
    const pugi::xml_node templateRoot = defaults.child("root");
    for (const ListNumber& number : kListNumbers) {
        // The template's entries drive the loop, so an entry found only in the save is left as it
        // is.
        for (const pugi::xml_node entry : templateRoot.child(number.list).children()) {
            const pugi::xml_attribute good = entry.attribute(number.attribute);
            if (!good) continue;
            const std::string path = std::string(number.list) + "/" + entry.name();
            pugi::xml_node saved = EnsureElement(root, path);
            pugi::xml_attribute value = saved.attribute(number.attribute);
            if (value && NeverNegative(number, value.value())) continue;
            // An absent attribute must be created first, since set_value on a null one stores
            // nothing.
            if (!value) value = saved.append_attribute(number.attribute);
            LogBadValue(path + "@" + number.attribute, value.value(), good.value());
            value.set_value(good.value());
        }
    }
    for (const char* list : {"role", "rope"}) {
        for (const pugi::xml_node entry : templateRoot.child(list).children()) {
            // Only entries the template owns are enforced; for the others the save may say either.
            if (!SaveText::ToFlag(entry.text().get())) continue;
            const std::string path = std::string(list) + "/" + entry.name();
            pugi::xml_node saved = EnsureElement(root, path);
            // An entry EnsureElement has just made holds no "true", so it falls through and takes
            // the template's flag.
            if (SaveText::ToFlag(saved.text().get())) continue;
            LogBadValue(path, saved.text().get(), entry.text().get());
            saved.text().set(entry.text().get());
        }
    }
}

}  // namespace vs
