/*
 * Pours an old save's values into a fresh document made from the template, changing the fresh one
 * in place and only reading the old. CoverXML first copies recursively, led by the template's
 * nodes, and then runs Adjustment. That order matters, as the copy would otherwise overwrite the
 * reset selection with the old one.
 */
#include "game/progress/save_merge.h"

#include <cstring>
#include <string>
#include <string_view>

namespace vs {
namespace {

// Containers whose children are created on demand: merged child by child, and children the
// template lacks are kept (an owned role or a collected reward must not be lost).
bool IsOnDemandContainer(const pugi::xml_node& node) {
    const char* name = node.name();
    return std::strcmp(name, "role") == 0 || std::strcmp(name, "rope") == 0 || std::strcmp(name, "achievement") == 0;
}

// Text and comments between the tags don't count, so a node holding only those is still a leaf.
bool HasElementChildren(const pugi::xml_node& node) {
    for (const pugi::xml_node& child : node.children()) {
        if (child.type() == pugi::node_element) return true;
    }
    return false;
}

// The position in the list is the id: 天宫养马官 at position 1 maps to role_1, and 金箍棒 in the next list
// to rope_1. Reordering a list would give players the wrong items.
constexpr const char* kOldRoleNames[] = {"隔壁的泰山", "天宫养马官", "哪吒三太子", "印度舞蛇人", "巨人破坏者", "深海章鱼哥"};
constexpr const char* kOldRopeNames[] = {"爱情的藤蔓", "金箍棒", "混天绫", "小青龙", "蛇头杖", "飞绳", "章鱼触手"};

template <std::size_t N>
void MapOldNames(const pugi::xml_node& oldList, pugi::xml_node newList, const char* prefix, const char* const (&names)[N]) {
    // Starts at 1, so the name at position 0 is not looked up and that element keeps what the
    // template and the copy gave it.
    for (std::size_t id = 1; id < N; ++id) {
        const pugi::xml_node old = oldList.child(names[id]);
        if (!old || std::strcmp(old.text().get(), "true") != 0) continue;
        const std::string element = prefix + std::to_string(id);
        // Only sets ownership and doesn't clear it, so a flag already copied as "true" stays. An
        // id the new list lacks is passed over.
        if (pugi::xml_node target = newList.child(element.c_str())) target.text().set("true");
    }
}

}  // namespace

void CopyAttribute(const pugi::xml_node& oldNode, pugi::xml_node newNode) {
    for (const pugi::xml_attribute& attribute : oldNode.attributes()) {
        if (pugi::xml_attribute target = newNode.attribute(attribute.name())) target.set_value(attribute.value());
    }
}

void CopyXMLNode(const pugi::xml_node& oldNode, pugi::xml_node newNode) {
    // A node the old save lacks leaves the template's value as the default.
    if (!oldNode) return;
    CopyAttribute(oldNode, newNode);
    // A leaf holds text only (or nothing, like an empty date): take the old text.
    if (!HasElementChildren(newNode) && !IsOnDemandContainer(newNode)) {
        newNode.text().set(oldNode.text().get());
        return;
    }
    for (pugi::xml_node child : newNode.children()) {
        if (child.type() != pugi::node_element) continue;
        CopyXMLNode(oldNode.child(child.name()), child);
    }
    if (!IsOnDemandContainer(newNode)) return;
    const std::string prefix = std::string(newNode.name()) + "_";
    for (const pugi::xml_node& oldChild : oldNode.children()) {
        // Under "role" the prefix is "role_", so an old role_99 that the template lacks is
        // appended whole, while a child named "other" is dropped. The lookup also sees nodes just
        // appended, so a repeated old element is added once.
        if (oldChild.type() == pugi::node_element && std::string_view(oldChild.name()).starts_with(prefix) &&
            !newNode.child(oldChild.name())) {
            newNode.append_copy(oldChild);
        }
    }
}

void Adjustment(const pugi::xml_document& old, pugi::xml_document& fresh) {
    pugi::xml_node root = fresh.child("root");
    root.child("current_role").text().set("0");
    root.child("current_rope").text().set("0");
    const pugi::xml_node oldRoot = old.child("root");
    // A list missing from the old save gives a null node, whose lookups find nothing, so no flag
    // changes.
    MapOldNames(oldRoot.child("role"), root.child("role"), "role_", kOldRoleNames);
    MapOldNames(oldRoot.child("rope"), root.child("rope"), "rope_", kOldRopeNames);
}

void CoverXML(const pugi::xml_document& old, pugi::xml_document& fresh) {
    CopyXMLNode(old.child("root"), fresh.child("root"));
    Adjustment(old, fresh);
}

}  // namespace vs
