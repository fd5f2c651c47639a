#pragma once
// A component's template fields, each listed once: the entry names the member, and the member's
// name is its JSON key unless the entry gives another.
//     constexpr eng::FieldTable kRopeFields{ENG_FIELD(Rope, launchSpeed), ENG_FIELD(Rope, effect)};
//     registry.Register<Rope>("Rope", kRopeFields);
// and eng::Field<&AIControl::ropeTemplate>{"rope"} reads a member under another key.
// A member is read by the FieldReader of its type, under the rules of json_fields.h: an absent key
// keeps the member's default, a wrong shape keeps it too and is reported naming the key and the
// template. An entry may also be another table (the fields of a base class) or a loader function
// (a field that needs logic); entries are read in the order listed. A table is a named constexpr
// variable, built by the compiler (clang 14 crashes on one built inside a call), and one that lists
// a key twice does not compile.
#include <array>
#include <cstddef>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/resources/json_fields.h"

namespace eng {

// How a member of type T reads: a static Read(fields, key, member, context). Specialise it for a
// type of your own; a member of a type without one does not compile.
template <class T>
struct FieldReader;

// The reader of a type that a Read* function of json_fields.h handles.
template <auto ReadValue>
struct ReadsWith {
    template <class T>
    static void Read(const nlohmann::json& fields, std::string_view key, T& out, TemplateContext& context) {
        ReadValue(fields, key, out, context);
    }
};

template <>
struct FieldReader<bool> : ReadsWith<ReadBool> {};
template <>
struct FieldReader<int> : ReadsWith<ReadInt> {};
template <>
struct FieldReader<float> : ReadsWith<ReadFloat> {};
template <>
struct FieldReader<std::string> : ReadsWith<ReadString> {};
template <>
struct FieldReader<Vec2> : ReadsWith<ReadVec2> {};
template <>
struct FieldReader<Vec3> : ReadsWith<ReadVec3> {};
template <>
struct FieldReader<Color> : ReadsWith<ReadColor> {};

namespace field_detail {

// What a path names as a T: the object's transform, the object, or its T component (or null).
template <class T>
T* Target(Transform& object) {
    if constexpr (std::is_same_v<T, Transform>) {
        return &object;
    } else if constexpr (std::is_same_v<T, GameObject>) {
        return &object.gameObject();
    } else {
        return object.gameObject().GetComponent<T>();
    }
}

}  // namespace field_detail

// The path of an object of the same instance, linked once the instance exists.
template <class T>
struct FieldReader<Ref<T>> {
    static void Read(const nlohmann::json& fields, std::string_view key, Ref<T>& out, TemplateContext& context) {
        DeferObjectLink(fields, key, context, [&out](Transform& object) {
            T* target = field_detail::Target<T>(object);
            if (target) out = target;
            return target != nullptr;
        });
    }
};

// A list of paths; an entry that is not a path, or names nothing that fits, is reported and left
// out.
template <class T>
struct FieldReader<std::vector<Ref<T>>> {
    static void Read(const nlohmann::json& fields, std::string_view key, std::vector<Ref<T>>& out,
                     TemplateContext& context) {
        const nlohmann::json* list = FindField(fields, key);
        if (!list) return;
        if (!list->is_array()) {
            ReportBadField(context, key, "a list of object paths");
            return;
        }
        out.clear();
        out.reserve(list->size());
        for (const nlohmann::json& path : *list) {
            if (!path.is_string()) {
                ReportBadField(context, key, "a list of object paths");
                continue;
            }
            DeferPathLink(path.get<std::string>(), key, context, [&out](Transform& object) {
                T* target = field_detail::Target<T>(object);
                if (target) out.emplace_back(target);
                return target != nullptr;
            });
        }
    }
};

// Exactly one path per slot; a missing or bad entry leaves its slot empty.
template <class T, std::size_t N>
struct FieldReader<std::array<Ref<T>, N>> {
    static void Read(const nlohmann::json& fields, std::string_view key, std::array<Ref<T>, N>& out,
                     TemplateContext& context) {
        const nlohmann::json* list = FindField(fields, key);
        if (!list) return;
        if (!list->is_array() || list->size() != N) {
            ReportBadField(context, key, "a list of " + std::to_string(N) + " object paths");
            return;
        }
        for (std::size_t i = 0; i < N; ++i) {
            FieldReader<Ref<T>>::Read(nlohmann::json{{key, (*list)[i]}}, key, out[i], context);
        }
    }
};

// An entry for the member, read by its type's FieldReader. ENG_FIELD names it by the member.
template <auto Member>
requires std::is_member_object_pointer_v<decltype(Member)>
struct Field {
    std::string_view key;

    template <class C>
    void operator()(C& object, const nlohmann::json& fields, TemplateContext& context) const {
        auto& member = object.*Member;
        FieldReader<std::remove_reference_t<decltype(member)>>::Read(fields, key, member, context);
    }
};

#define ENG_FIELD(Class, member)   \
    ::eng::Field<&Class::member> { \
#member                    \
    }

// An entry for an enum member, or an enum setter, read by the names of a constexpr table of
// {name, value} pairs (see ReadEnum).
template <auto Member, const auto& Names>
struct EnumField {
    std::string_view key;

    template <class C>
    void operator()(C& object, const nlohmann::json& fields, TemplateContext& context) const {
        if constexpr (std::is_member_function_pointer_v<decltype(Member)>) {
            std::remove_cvref_t<decltype(Names[0].second)> value{};
            if (ReadEnum(fields, key, value, Names, context)) (object.*Member)(value);
        } else {
            ReadEnum(fields, key, object.*Member, Names, context);
        }
    }
};

namespace field_detail {

template <class Entry>
concept Keyed = requires(const Entry& entry) {
    std::string_view(entry.key);
};
template <class Entry>
concept Table = requires {
    Entry::kKeyCount;
};

template <class Entry>
consteval std::size_t KeyCount() {
    if constexpr (Keyed<Entry>) {
        return 1;
    } else if constexpr (Table<Entry>) {
        return Entry::kKeyCount;
    } else {
        return 0;
    }
}

template <class Entry>
constexpr void CollectKeys(const Entry& entry, std::string_view*& next) {
    if constexpr (Keyed<Entry>) {
        *next++ = entry.key;
    } else if constexpr (Table<Entry>) {
        entry.CollectKeys(next);
    }
}

// Not constexpr: a table that reaches it is not a constant, and the compiler names it.
inline void KeyListedTwice() {}

}  // namespace field_detail

template <class... Entries>
class FieldTable {
public:
    static constexpr std::size_t kKeyCount = (field_detail::KeyCount<Entries>() + ... + 0);

    consteval explicit FieldTable(Entries... entries) : entries_(entries...) {
        std::array<std::string_view, kKeyCount> keys{};
        std::string_view* next = keys.data();
        CollectKeys(next);
        for (std::size_t i = 0; i < kKeyCount; ++i) {
            for (std::size_t j = i + 1; j < kKeyCount; ++j) {
                if (keys[i] == keys[j]) field_detail::KeyListedTwice();
            }
        }
    }

    // A component loader (ComponentRegistry::Loader) for C or any class derived from it.
    template <class C>
    void operator()(C& object, const nlohmann::json& fields, TemplateContext& context) const {
        std::apply([&](const Entries&... entry) { (entry(object, fields, context), ...); }, entries_);
    }

    constexpr void CollectKeys(std::string_view*& next) const {
        std::apply([&next](const Entries&... entry) { (field_detail::CollectKeys(entry, next), ...); }, entries_);
    }

private:
    std::tuple<Entries...> entries_;
};

}  // namespace eng
