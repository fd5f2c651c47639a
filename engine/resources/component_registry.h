#pragma once
// Maps component names used in JSON templates to C++ types and their field loaders.
// Each engine module registers its components (RegisterRenderComponents and so on); the game
// registers its own at start-up, before it loads templates. Field loaders read their fields with
// the helpers of json_fields.h, or are field tables (field_table.h).
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/string_hash.h"

namespace eng {

class Resources;

// The one format of template problems: "Template 'Role/Ninja', SpriteRenderer: <problem>".
void LogTemplateProblem(std::string_view templateName, std::string_view componentType, std::string_view problem);

// What a field loader may use while a template is being instantiated.
class TemplateContext {
public:
    // templateName (kept as a view: it must outlive the context) names the template in log lines;
    // a quiet context logs nothing (later instances of a template would repeat the problems its
    // first instance already reported).
    TemplateContext(Resources& resources, GameObject& root, std::string_view templateName = {}, bool quiet = false)
        : resources_(resources), root_(root), templateName_(templateName), quiet_(quiet) {}
    Resources& resources() const { return resources_; }
    GameObject& root() const { return root_; }
    std::string_view templateName() const { return templateName_; }
    // An object of the same template instance by slash path from its root ("" or "." is the root).
    Transform* Resolve(std::string_view path) const;
    // Runs after the whole tree exists, before any component is woken: for fields that point at
    // other objects or components of the instance. Reports from it name the component being
    // loaded when it was deferred.
    void Defer(std::function<void()> link) { deferred_.push_back({componentType_, std::move(link)}); }
    void RunDeferred();

    // The component whose fields are being loaded, for log lines.
    void SetComponentType(std::string_view type) { componentType_ = type; }
    // One log line naming the template and the component being loaded, unless quiet.
    void Report(std::string_view problem) const;

private:
    Resources& resources_;
    GameObject& root_;
    std::string_view templateName_;
    std::string_view componentType_;
    bool quiet_;
    struct DeferredLink {
        std::string_view componentType;
        std::function<void()> run;
    };
    std::vector<DeferredLink> deferred_;
};

class ComponentRegistry {
public:
    template <class T>
    using Loader = std::function<void(T&, const nlohmann::json& fields, TemplateContext&)>;
    // Adds the component to the object and loads its fields.
    using Factory = std::function<Behaviour*(GameObject&, const nlohmann::json&, TemplateContext&)>;

    template <class T>
    void Register(std::string name, Loader<T> load = {}) {
        entries_[std::move(name)] = [load = std::move(load)](GameObject& object, const nlohmann::json& fields,
                                                             TemplateContext& context) -> Behaviour* {
            T& component = object.AddComponent<T>();
            if (load) load(component, fields, context);
            return &component;
        };
    }
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    // The factory of that name, or null. It stays valid while the registry lives, even when the
    // name is registered again.
    const Factory* Find(std::string_view name) const;
    // Adds the named component to the object and loads its fields; null (and a log line) if the
    // name is unknown.
    Behaviour* Create(std::string_view name, GameObject& object, const nlohmann::json& fields,
                      TemplateContext& context) const;

private:
    StringMap<Factory> entries_;
};

}  // namespace eng
