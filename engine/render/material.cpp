/*
 * Stores shader parameters in one list per value type and looks them up by a linear search on the
 * name. The typed setters and getters are thin wrappers around SetIn and FindIn, so a name occurs
 * at most once in a list, and the same name may exist under several types. Texture scale and
 * offset have no storage of their own: they are the halves of a vector in the vectors list,
 * reached through FindST for reading and EditST for writing.
 */
#include "engine/render/material.h"

namespace eng {

namespace {
constexpr std::string_view kSTSuffix = "_ST";
constexpr Vec4 kIdentityST{1, 1, 0, 0};

// Compares without building the joined name. "_BodyTex" (8) plus "_ST" (3) needs a name of 11
// characters, and with the length fixed the prefix and suffix tests together mean equality.
bool IsSTOf(std::string_view vectorName, std::string_view texture) {
    return vectorName.size() == texture.size() + kSTSuffix.size() && vectorName.starts_with(texture) &&
           vectorName.ends_with(kSTSuffix);
}
}  // namespace

// The pointer leads into the vector, so it holds only until that list next grows.
template <class T>
const T* Material::FindIn(const std::vector<Param<T>>& list, std::string_view name) {
    for (const auto& p : list) {
        if (p.name == name) return &p.value;
    }
    return nullptr;
}

template <class T>
void Material::SetIn(std::vector<Param<T>>& list, std::string_view name, T value) {
    for (auto& p : list) {
        if (p.name == name) {
            p.value = std::move(value);
            return;
        }
    }
    list.push_back({std::string(name), std::move(value)});
}

void Material::SetFloat(std::string_view name, float value) {
    SetIn(floats_, name, value);
}
float Material::GetFloat(std::string_view name, float fallback) const {
    const float* v = FindIn(floats_, name);
    return v ? *v : fallback;
}
bool Material::HasFloat(std::string_view name) const {
    return FindIn(floats_, name) != nullptr;
}

void Material::SetVector(std::string_view name, Vec4 value) {
    SetIn(vectors_, name, value);
}
Vec4 Material::GetVector(std::string_view name, Vec4 fallback) const {
    const Vec4* v = FindIn(vectors_, name);
    return v ? *v : fallback;
}
bool Material::HasVector(std::string_view name) const {
    return FindIn(vectors_, name) != nullptr;
}

void Material::SetColor(std::string_view name, Color value) {
    SetIn(colors_, name, value);
}
Color Material::GetColor(std::string_view name, Color fallback) const {
    const Color* v = FindIn(colors_, name);
    return v ? *v : fallback;
}

void Material::SetTexture(std::string_view name, std::shared_ptr<const Texture> texture) {
    SetIn(textures_, name, std::move(texture));
}
const Texture* Material::GetTexture(std::string_view name) const {
    // A texture stored as null reads the same as one that was never set.
    const auto* v = FindIn(textures_, name);
    return v ? v->get() : nullptr;
}

const Vec4* Material::FindST(std::string_view texture) const {
    for (const auto& p : vectors_) {
        if (IsSTOf(p.name, texture)) return &p.value;
    }
    return nullptr;
}

Vec4& Material::EditST(std::string_view texture) {
    for (auto& p : vectors_) {
        if (IsSTOf(p.name, texture)) return p.value;
    }
    // Starts from the identity so that setting only one half leaves the other neutral: a first
    // SetTextureScale of (4, 1) stores (4, 1, 0, 0). From then on HasVector also reports the name.
    vectors_.push_back({std::string(texture) + std::string(kSTSuffix), kIdentityST});
    return vectors_.back().value;
}

Vec4 Material::GetTextureST(std::string_view texture) const {
    const Vec4* st = FindST(texture);
    return st ? *st : kIdentityST;
}

void Material::SetTextureScale(std::string_view texture, Vec2 scale) {
    Vec4& st = EditST(texture);
    st.x = scale.x;
    st.y = scale.y;
}

void Material::SetTextureOffset(std::string_view texture, Vec2 offset) {
    Vec4& st = EditST(texture);
    st.z = offset.x;
    st.w = offset.y;
}

}  // namespace eng
