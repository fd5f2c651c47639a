#pragma once
// Maps component names used in JSON templates to C++ types and their field loaders.
// Each engine module registers its components (RegisterRenderComponents and so on); the game
// registers its own at start-up.
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/game_object.h"

namespace eng {

class Resources;

// What a field loader may use while a template is being instantiated.
class TemplateContext {
public:
    TemplateContext(Resources& resources, GameObject& root) : resources_(resources), root_(root) {}
    Resources& resources() const { return resources_; }
    GameObject& root() const { return root_; }
    // An object of the same template instance by slash path from its root ("" or "." is the root).
    Transform* Resolve(std::string_view path) const;
    // Runs after the whole tree exists, before any component is woken: for fields that point at
    // other objects or components of the instance.
    void Defer(std::function<void()> link) { deferred_.push_back(std::move(link)); }
    void RunDeferred();

private:
    Resources& resources_;
    GameObject& root_;
    std::vector<std::function<void()>> deferred_;
};

class ComponentRegistry {
public:
    template <class T>
    using Loader = std::function<void(T&, const nlohmann::json& fields, TemplateContext&)>;

    template <class T>
    void Register(std::string name, Loader<T> load = {}) {
        entries_[std::move(name)] = [load = std::move(load)](GameObject& object, const nlohmann::json& fields,
                                                             TemplateContext& context) -> Behaviour* {
            T& component = object.AddComponent<T>();
            if (load) load(component, fields, context);
            return &component;
        };
    }
    bool Has(std::string_view name) const { return entries_.find(std::string(name)) != entries_.end(); }
    // Adds the named component to the object and loads its fields; null (and a log line) if the
    // name is unknown.
    Behaviour* Create(std::string_view name, GameObject& object, const nlohmann::json& fields,
                      TemplateContext& context) const;

private:
    using Factory = std::function<Behaviour*(GameObject&, const nlohmann::json&, TemplateContext&)>;
    std::unordered_map<std::string, Factory> entries_;
};

}  // namespace eng
