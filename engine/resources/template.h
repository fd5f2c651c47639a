#pragma once
// A template (prefab): an object tree described in JSON, compiled once when loaded and then
// instantiated any number of times without touching the JSON text again.
//
// Format of "path.json" — an object, every key optional:
//
//   {
//     "name": "Ninja",                 object name; the root defaults to the last path segment
//     "active": true,
//     "layer": "Linkable",             a layer name (eng::Layers) or number 0..31
//     "tag": "Player",
//     "position": [0, 1.5, 0],         local; [x, y] leaves z at 0
//     "rotation": 90,                  local, degrees about z
//     "scale": [1, 1],                 local; [x, y] or [x, y, z]
//     "components": [
//       {"type": "SpriteRenderer", "sprite": "Sprites/ninja/head", "color": "#ffcc00"}
//     ],                               the other keys are the component's fields, read by the
//                                      loader registered for the type (ComponentRegistry);
//                                      so no field can be called "type"
//     "children": [ <object>, ... ]
//   }
//
// Any object of the tree (the root too) may instead nest another template:
//
//   {"template": "Other/Dust", "name": "Dust", "position": [0, -1], "rotation": 0,
//    "scale": [2, 2], "active": false}
//
// which builds Other/Dust in its place; the keys beside "template" (all optional) override the
// nested root's own values. Fields that reference objects of the same instance name them by
// slash path from the instance root ("Body/Head"; "" is the root); references inside a nested
// template are relative to the nested root.
//
// Problems are logged once, naming the template: a file that is not a JSON object builds nothing,
// nor does a tree deeper than kMaxDepth objects (nested templates count with their own depth);
// an unknown component type is skipped (the rest of the object is still built); a key of the
// wrong type keeps its default.
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/resources/component_registry.h"

namespace eng {

class Resources;

class Template {
public:
    // Values a nesting object sets on the nested template's root.
    struct Overrides {
        std::optional<std::string> name;
        std::optional<Vec3> position;
        std::optional<float> rotation;
        std::optional<Vec3> scale;
        std::optional<bool> active;
    };
    struct Component {
        std::string type;
        const ComponentRegistry::Factory* factory;
        nlohmann::json fields;
    };
    struct Node {
        std::string name = "GameObject";
        bool active = true;
        int layer = 0;
        std::string tag = "Untagged";
        Vec3 position;
        float rotation = 0;
        Vec3 scale{1, 1, 1};
        std::vector<Component> components;
        std::vector<Node> children;
        // Set when the node nests another template; then only the overrides apply.
        std::shared_ptr<const Template> nested;
        Overrides overrides;
    };

    // Compiles a parsed tree; name (the resource path) names the template in log lines. Nested
    // templates are loaded through resources, whose component registry must outlive the result.
    // Null after one log line when tree is not an object.
    static std::shared_ptr<Template> Compile(const nlohmann::json& tree, std::string name, Resources& resources);

    // Deep enough for any real object tree; building, which recurses, stays far from the stack's end.
    static constexpr int kMaxDepth = 64;

    const std::string& name() const { return name_; }
    // Objects on the longest path from the root down, through nested templates.
    int depth() const { return depth_; }
    const Node& root() const { return root_; }
    Resources& resources() const { return resources_; }

    // Counts an instance; true for the first, the only one that reports field problems.
    bool RecordInstance() const { return instances_++ == 0; }
    // The assets the first instance loaded, kept while the template lives.
    std::vector<std::shared_ptr<const void>>& keptAssets() const { return keptAssets_; }

private:
    Template(std::string name, Resources& resources) : name_(std::move(name)), resources_(resources) {}

    std::string name_;
    Resources& resources_;
    Node root_;
    int depth_ = 1;
    mutable std::size_t instances_ = 0;
    mutable std::vector<std::shared_ptr<const void>> keptAssets_;
};

}  // namespace eng
