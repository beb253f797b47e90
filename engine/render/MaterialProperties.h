#pragma once

#include <boost/describe.hpp>
#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

struct MaterialColor {
    std::string m_Name;
    Color m_Value;
};
BOOST_DESCRIBE_STRUCT(MaterialColor, (), (m_Name, m_Value))

struct MaterialFloat {
    std::string m_Name;
    float m_Value = 0.0f;
};
BOOST_DESCRIBE_STRUCT(MaterialFloat, (), (m_Name, m_Value))

struct MaterialVector {
    std::string m_Name;
    glm::vec4 m_Value{0.0f};
};
BOOST_DESCRIBE_STRUCT(MaterialVector, (), (m_Name, m_Value))

// A texture slot names the texture file it shows; its tiling and offset live in the vector
// "<slot>_ST" (x, y tiling; z, w offset), which is what the shaders read.
struct MaterialTexture {
    std::string m_Name;
    std::string m_Value;
};
BOOST_DESCRIBE_STRUCT(MaterialTexture, (), (m_Name, m_Value))

// Named shader inputs: colours, floats, vectors and textures. Materials hold them, and so do
// property blocks, which override a renderer's materials without copying them.
// A property that was never set reads as its type's neutral value (black, 0, tiling 1).
class MaterialProperties {
public:
    std::vector<MaterialColor> m_Colors;
    std::vector<MaterialFloat> m_Floats;
    std::vector<MaterialVector> m_Vectors;
    std::vector<MaterialTexture> m_Textures;

    bool HasColor(std::string_view name) const;
    Color GetColor(std::string_view name) const;
    void SetColor(std::string_view name, const Color& value);

    bool HasFloat(std::string_view name) const;
    float GetFloat(std::string_view name) const;
    void SetFloat(std::string_view name, float value);

    bool HasVector(std::string_view name) const;
    glm::vec4 GetVector(std::string_view name) const;
    void SetVector(std::string_view name, const glm::vec4& value);

    bool HasTexture(std::string_view name) const;
    std::string GetTexture(std::string_view name) const;
    void SetTexture(std::string_view name, std::string texture);
    glm::vec2 GetTextureTiling(std::string_view texture) const;
    void SetTextureTiling(std::string_view texture, const glm::vec2& tiling);
    glm::vec2 GetTextureOffset(std::string_view texture) const;
    void SetTextureOffset(std::string_view texture, const glm::vec2& offset);

    bool IsEmpty() const;
    void Clear();
    // Sets every property of `overrides` here, keeping the ones it does not name.
    void Overlay(const MaterialProperties& overrides);

    BOOST_DESCRIBE_CLASS(MaterialProperties, (), (m_Colors, m_Floats, m_Vectors, m_Textures), (), ())

private:
    glm::vec4 ScaleOffset(std::string_view texture) const;
};

}  // namespace Engine
