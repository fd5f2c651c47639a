#pragma once
// A material: the name of a shader plus named parameters the shader reads (floats, vectors,
// colours, textures, and a per-texture "ST" vector = (scale.x, scale.y, offset.x, offset.y)).
// A texture's ST is the vector named "<texture>_ST", so SetVector("_BodyTex_ST", v) and
// SetTextureScale("_BodyTex", ...) edit the same value.
//
// As an asset, Resources::Load<Material>("Rope/Rope3") reads "Rope/Rope3.json":
//   {"shader": "Rope", "floats": {"_HeadRange": 0.2}, "vectors": {"_BodyTex_ST": [4, 1, 0, 0]},
//    "colors": {"_Color": "#ffffff"}, "textures": {"_BodyTex": "Sprites/rope/body"}}
// Vectors have four numbers; colours are [r, g, b(, a)] in 0..1 or "#rrggbb[aa]"; textures are
// resource paths of images (as for sprites). Loaded materials are shared: renderers
// hand out their own copy when code asks to change one (Renderer2D::material()).
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace eng {

class Material {
public:
    explicit Material(std::string shader = "Sprite") : shader_(std::move(shader)) {}

    const std::string& shader() const { return shader_; }
    void SetShader(std::string shader) { shader_ = std::move(shader); }

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name, float fallback = 0) const;
    bool HasFloat(std::string_view name) const;

    void SetVector(std::string_view name, Vec4 value);
    Vec4 GetVector(std::string_view name, Vec4 fallback = {}) const;
    bool HasVector(std::string_view name) const;

    void SetColor(std::string_view name, Color value);
    Color GetColor(std::string_view name, Color fallback = Color::White()) const;

    void SetTexture(std::string_view name, std::shared_ptr<const Texture> texture);
    // Null when unset.
    const Texture* GetTexture(std::string_view name) const;

    // (1, 1, 0, 0) when unset.
    Vec4 GetTextureST(std::string_view texture) const;
    void SetTextureScale(std::string_view texture, Vec2 scale);
    void SetTextureOffset(std::string_view texture, Vec2 offset);

    // The conventional main texture and tint.
    const Texture* mainTexture() const { return GetTexture("_MainTex"); }
    Color color() const { return GetColor("_Color"); }

private:
    template <class T>
    struct Param {
        std::string name;
        T value;
    };
    template <class T>
    static const T* FindIn(const std::vector<Param<T>>& list, std::string_view name);
    template <class T>
    static void SetIn(std::vector<Param<T>>& list, std::string_view name, T value);
    const Vec4* FindST(std::string_view texture) const;
    Vec4& EditST(std::string_view texture);

    std::string shader_;
    std::vector<Param<float>> floats_;
    std::vector<Param<Vec4>> vectors_;
    std::vector<Param<Color>> colors_;
    std::vector<Param<std::shared_ptr<const Texture>>> textures_;
};

}  // namespace eng
