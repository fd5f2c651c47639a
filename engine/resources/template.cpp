/*
 * Compiles a JSON tree into the node tree of a Template. CompileNode handles one object: a plain
 * one has its fields, components and children read, with recursion through ReadChildren, while one
 * with a "template" key loads another template through Resources and keeps only overrides for it.
 * Most problems are logged and cost just the field, component or child concerned. Going beyond
 * kMaxDepth discards the whole template, and so does a root that cannot be built.
 */
#include "engine/resources/template.h"

#include <algorithm>

#include "engine/core/layers.h"
#include "engine/resources/json_fields.h"
#include "engine/resources/resources.h"

namespace eng {
using nlohmann::json;

namespace {

// Used only to report unknown keys. A new field must be added here as well as read in CompileNode,
// or it is reported as ignored.
constexpr std::string_view kNodeKeys[] = {"name",     "active", "layer",      "tag",     "position",
                                          "rotation", "scale",  "components", "children"};
// An object that nests a template takes no layer, tag, components or children of its own; these
// are reported as unknown.
constexpr std::string_view kNestingKeys[] = {"template", "name", "position", "rotation", "scale", "active"};

// "Role/Ninja" gives "Ninja"; a path without a slash is returned whole.
std::string_view LastSegment(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// Turns the JSON tree into nodes, reporting each problem once (at load, not per instance).
class Compiler {
public:
    // name_ is only a view, so the string behind it must outlive the compiler.
    Compiler(std::string_view templateName, Resources& resources) : name_(templateName), resources_(resources) {}

    void Report(std::string_view problem) const { LogTemplateProblem(name_, {}, problem); }

    // False when the object cannot be built at all (its nested template did not load, or the tree
    // is too deep). level is the object's depth, 1 for the root.
    bool CompileNode(const json& source, Template::Node& node, int level) const {
        // Checked before anything is read, which also bounds the recursion through ReadChildren.
        if (level > Template::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        deepest_ = std::max(deepest_, level);
        // The key's presence alone decides the kind of object; a "template" that is not a usable
        // path fails in CompileNesting and is not treated as a plain object.
        if (FindField(source, "template")) return CompileNesting(source, node, level);
        ReportUnknownKeys(source, kNodeKeys);
        ReadField(source, "name", node.name, *this, "a string");
        ReadField(source, "active", node.active, *this, "true or false");
        ReadField(source, "tag", node.tag, *this, "a string");
        ReadField(source, "position", node.position, *this, "[x, y] or [x, y, z]");
        ReadField(source, "rotation", node.rotation, *this, "a number");
        ReadField(source, "scale", node.scale, *this, "[x, y] or [x, y, z]");
        ReadLayer(source, node.layer);
        ReadComponents(source, node.components);
        ReadChildren(source, node.children, level);
        return true;
    }

    // The depth of the deepest object, or nullopt when the tree went beyond kMaxDepth.
    std::optional<int> depth() const { return tooDeep_ ? std::nullopt : std::optional<int>(deepest_); }

private:
    bool CompileNesting(const json& source, Template::Node& node, int level) const {
        ReportUnknownKeys(source, kNestingKeys);
        std::string path;
        if (!ReadField(source, "template", path, *this, "a template path")) return false;
        // Can run a whole Compile of the other template, with its own Compiler and depth count. A
        // template that contains itself gets null here, because Resources detects the cycle.
        node.nested = resources_.Load<Template>(path);  // a missing one has logged already
        if (!node.nested) return false;
        // The nested root takes the place of this node, so one level is shared: a template of
        // depth 2 nested at level 3 reaches level 4.
        const int nestedDeepest = level - 1 + node.nested->depth();
        if (nestedDeepest > Template::kMaxDepth) {
            tooDeep_ = true;
            return false;
        }
        // Counts the nested levels too, so depth() stays right when this template is itself nested
        // in another.
        deepest_ = std::max(deepest_, nestedDeepest);
        Template::Overrides& overrides = node.overrides;
        ReadOptional(source, "name", overrides.name, std::string(), "a string");
        ReadOptional(source, "position", overrides.position, Vec3{}, "[x, y] or [x, y, z]");
        ReadOptional(source, "rotation", overrides.rotation, 0.0f, "a number");
        ReadOptional(source, "scale", overrides.scale, Vec3{1, 1, 1}, "[x, y] or [x, y, z]");
        ReadOptional(source, "active", overrides.active, true, "true or false");
        return true;
    }

    template <class T>
    void ReadOptional(const json& source, std::string_view key, std::optional<T>& out, T value,
                      std::string_view expected) const {
        // The optional stays empty unless the key was read, which keeps "not given" apart from a
        // given default: "rotation": 0 is stored as an override of 0.
        if (ReadField(source, key, value, *this, expected)) out = std::move(value);
    }

    template <std::size_t N>
    void ReportUnknownKeys(const json& source, const std::string_view (&known)[N]) const {
        for (const auto& [key, value] : source.items()) {
            if (std::find(std::begin(known), std::end(known), key) == std::end(known)) {
                Report("unknown key '" + key + "' ignored");
            }
        }
    }

    void ReadLayer(const json& source, int& layer) const {
        const json* value = FindField(source, "layer");
        if (!value) return;
        // -1 lies outside 0..31, so if no number is obtained the value ends in the report below
        // and layer is left alone.
        int number = -1;
        if (value->is_string())
            number = Layers::NameToLayer(value->get_ref<const std::string&>());
        else
            ConvertJson(*value, number);
        if (number >= 0 && number < 32)
            layer = number;
        else
            Report("layer " + value->dump() + " is neither a defined layer name nor 0..31; kept Default");
    }

    void ReadComponents(const json& source, std::vector<Template::Component>& components) const {
        const json* list = FindField(source, "components");
        if (!list) return;
        if (!list->is_array()) return ReportBadField(*this, "components", "an array");
        for (const json& entry : *list) {
            const json* type = FindField(entry, "type");
            if (!type || !type->is_string()) {
                Report("a component without a \"type\" string is skipped");
                continue;
            }
            const std::string& name = type->get_ref<const std::string&>();
            // Resolved once at compile time. The pointer leads into the registry owned by
            // resources_, so the Resources object must outlive the compiled template.
            const ComponentRegistry::Factory* factory = resources_.components().Find(name);
            if (!factory) {
                Report("unknown component type '" + name + "' skipped");
                continue;
            }
            components.push_back({name, factory, entry});
        }
    }

    void ReadChildren(const json& source, std::vector<Template::Node>& children, int level) const {
        const json* list = FindField(source, "children");
        if (!list) return;
        if (!list->is_array()) return ReportBadField(*this, "children", "an array");
        for (const json& entry : *list) {
            if (!entry.is_object()) {
                Report("a child that is not an object is skipped");
                continue;
            }
            Template::Node child;
            // Added only once complete, so a child whose nested template failed to load vanishes
            // with its whole subtree while its siblings are still compiled.
            if (CompileNode(entry, child, level + 1)) children.push_back(std::move(child));
            // Compile will discard everything, so the remaining siblings are not worth reading.
            // Each enclosing ReadChildren stops here in turn.
            if (tooDeep_) return;
        }
    }

    std::string_view name_;
    Resources& resources_;
    mutable int deepest_ = 0;
    mutable bool tooDeep_ = false;
};

}  // namespace

std::shared_ptr<Template> Template::Compile(const json& tree, std::string name, Resources& resources) {
    if (!tree.is_object()) {
        LogTemplateProblem(name, {}, "is not a JSON object; nothing is built");
        return nullptr;
    }
    // name is moved from here, so the lines below use compiled->name_, which also backs the
    // compiler's view.
    std::shared_ptr<Template> compiled(new Template(std::move(name), resources));
    // Set before compiling, so a "name" in the JSON can replace it.
    compiled->root_.name = LastSegment(compiled->name_);
    const Compiler compiler(compiled->name_, resources);
    const bool built = compiler.CompileNode(tree, compiled->root_, 1);
    const std::optional<int> depth = compiler.depth();
    // Tested apart from built, and before it: when a descendant is too deep, ReadChildren just
    // stops and CompileNode still returns true for the root.
    if (!depth) {
        LogTemplateProblem(compiled->name_, {},
                           "objects are nested more than " + std::to_string(kMaxDepth) + " deep; nothing is built");
        return nullptr;
    }
    // Only a root that nests another template gets here, when its path could not be read or that
    // template did not load.
    if (!built) return nullptr;
    // A root with one childless child gives 2.
    compiled->depth_ = *depth;
    return compiled;
}

}  // namespace eng
