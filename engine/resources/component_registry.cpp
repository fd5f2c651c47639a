/*
 * Finds component factories by name, words template problems and runs the links that field loaders
 * postponed. Links run in the order they were deferred, each under the component type that
 * deferred it, so a late report still names the right component.
 */
#include "engine/resources/component_registry.h"

#include "engine/core/log.h"

namespace eng {

Transform* TemplateContext::Resolve(std::string_view path) const {
    if (path.empty() || path == ".") return &root_.transform();
    return root_.transform().Find(path);
}

void TemplateContext::RunDeferred() {
    // A link may defer another one; indices survive the vector growing.
    for (std::size_t i = 0; i < deferred_.size(); ++i) {
        // Moved out before it runs: a link that defers another can make the vector reallocate,
        // which would destroy the function while it is executing.
        DeferredLink link = std::move(deferred_[i]);
        componentType_ = link.componentType;
        link.run();
    }
    deferred_.clear();
    componentType_ = {};
}

void LogTemplateProblem(std::string_view templateName, std::string_view componentType, std::string_view problem) {
    std::string line = "Template '" + std::string(templateName) + "'";
    if (!componentType.empty()) line += ", " + std::string(componentType);
    line += ": ";
    line += problem;
    Log::Warning(line);
}

void TemplateContext::Report(std::string_view problem) const {
    if (!quiet_) LogTemplateProblem(templateName_, componentType_, problem);
}

const ComponentRegistry::Factory* ComponentRegistry::Find(std::string_view name) const {
    auto it = entries_.find(name);
    return it == entries_.end() ? nullptr : &it->second;
}

Behaviour* ComponentRegistry::Create(std::string_view name, GameObject& object, const nlohmann::json& fields,
                                     TemplateContext& context) const {
    const Factory* factory = Find(name);
    // An unknown name adds nothing to the object, so the caller can carry on after the null.
    if (!factory) {
        context.Report("unknown component type '" + std::string(name) + "'");
        return nullptr;
    }
    return (*factory)(object, fields, context);
}

}  // namespace eng
