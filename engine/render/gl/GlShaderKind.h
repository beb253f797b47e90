#pragma once

#include <optional>
#include <string_view>

namespace Engine {

// The shaders content can name in a material's m_Shader:
//   "Lit" (or empty): "_BaseColor" times "_BaseMap", soft light with ambient and fog;
//   "Unlit": the same without light;
//   "Ground": two colours "_Ground_Color" and "_Ground_Color_2" in a checker, whose cells the
//             "_BaseMap" tiling sizes (the road);
//   "VerticalFog": a see-through sheet of colour "Color_58E0201D", thickening with distance
//             at density "Vector1_BF525535";
//   "Skybox": the sky's vertical gradient "_TopColor" to "_BottomColor", with "_Intensity"
//             and "_Saturation" (used through the render settings, not by renderers).
enum class GlShaderKind { Lit = 0, Unlit = 1, Ground = 2, VerticalFog = 3, Skybox = 4 };

std::optional<GlShaderKind> ShaderKindFromName(std::string_view name);

}  // namespace Engine
