/*
 * Builds a tree of scene objects from a compiled template. Both Instantiate functions open a
 * construction scope and call Build, which creates the root, fills it and its descendants depth
 * first, then runs the deferred links. Each nested template goes through Build again with its own
 * context, so its paths and reports belong to it and not to the template around it.
 */
#include "engine/resources/instantiate.h"

#include <optional>

#include "engine/resources/resources.h"

#include <exception>

namespace eng {

namespace {

struct WorldPose {
    Vec3 position;
    float rotation;
};

// The outer nesting wins: a template nested with overrides, itself nested with overrides.
Template::Overrides Merge(const Template::Overrides& outer, const Template::Overrides& inner) {
    // Each field is chosen on its own: if the outer sets only a position and the inner a name and
    // a position, the result has the outer position and the inner name.
    return {outer.name ? outer.name : inner.name, outer.position ? outer.position : inner.position,
            outer.rotation ? outer.rotation : inner.rotation, outer.scale ? outer.scale : inner.scale,
            outer.active ? outer.active : inner.active};
}

class InstanceBuilder {
public:
    explicit InstanceBuilder(Scene& scene) : scene_(scene) {}

    // pose, when given, places the instance root in world space instead of its local pose.
    GameObject* Build(const Template& source, Transform* parent, const Template::Overrides& overrides,
                      const WorldPose* pose) {
        const Template::Node& root = source.root();
        // A root that is itself a nested template makes no object of its own; the pose is passed
        // along, so world placement still reaches the object finally created.
        if (root.nested) return Build(*root.nested, parent, Merge(overrides, root.overrides), pose);
        GameObject& object = CreateObject(root, parent, overrides, pose);
        // Only the first instance reports problems and records assets; later ones get a quiet
        // context.
        const bool first = source.RecordInstance();
        TemplateContext context(source.resources(), object, source.name(), !first);
        // Declared at this level so that the recording also covers the deferred links, ending only
        // when Build returns.
        std::optional<Resources::Recording> keep;
        if (first) keep.emplace(source.resources(), source.keptAssets());
        Fill(object, root, context);
        // Links inside a nested instance resolve against its own root, before the outer ones.
        context.RunDeferred();
        return &object;
    }

private:
    GameObject& CreateObject(const Template::Node& node, Transform* parent, const Template::Overrides& overrides,
                             const WorldPose* pose) {
        GameObject& object = scene_.CreateObject(overrides.name.value_or(node.name), parent);
        object.SetTag(node.tag);
        object.SetLayer(node.layer);
        Transform& transform = object.transform();
        transform.SetLocalScale(overrides.scale.value_or(node.scale));
        // A world pose replaces the position and rotation of both node and overrides, while scale,
        // name and active state still come from them.
        if (pose) {
            transform.SetPosition(pose->position);
            transform.SetRotation(pose->rotation);
        } else {
            transform.SetLocalPosition(overrides.position.value_or(node.position));
            transform.SetLocalRotation(overrides.rotation.value_or(node.rotation));
        }
        // Only ever switched off here: switching on would wake components inside the scope.
        if (!overrides.active.value_or(node.active)) object.SetActive(false);
        return object;
    }

    void Fill(GameObject& object, const Template::Node& node, TemplateContext& context) {
        for (const Template::Component& component : node.components) {
            context.SetComponentType(component.type);
            // An exception costs only this component the rest of its fields: it is reported, and
            // the remaining components and children are still built.
            try {
                (*component.factory)(object, component.fields, context);
            } catch (const std::exception& error) {
                context.Report(std::string("loading the fields failed: ") + error.what());
            }
        }
        context.SetComponentType({});
        for (const Template::Node& child : node.children) {
            if (child.nested) {
                Build(*child.nested, &object.transform(), child.overrides, nullptr);
                continue;
            }
            // The node's own values apply here, since overrides belong to nested templates only.
            GameObject& childObject = CreateObject(child, &object.transform(), kNoOverrides, nullptr);
            Fill(childObject, child, context);
        }
    }

    static inline const Template::Overrides kNoOverrides{};
    Scene& scene_;
};

}  // namespace

GameObject* Instantiate(Scene& scene, const Template& source, Transform* parent, Vec3 position, float rotation) {
    // Must outlive the whole Build call, deferred links included, because components may wake once
    // it closes.
    Scene::ConstructionScope scope(scene);
    const WorldPose pose{position, rotation};
    return InstanceBuilder(scene).Build(source, parent, {}, &pose);
}

GameObject* Instantiate(Scene& scene, const Template& source, Transform* parent) {
    Scene::ConstructionScope scope(scene);
    return InstanceBuilder(scene).Build(source, parent, {}, nullptr);
}

}  // namespace eng
