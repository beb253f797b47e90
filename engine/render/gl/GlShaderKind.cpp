/*
 * Matches a shader name exactly, case included, with an empty name counting as Lit; an unknown
 * name gives nullopt, leaving the fallback to the caller.
 */
#include "engine/render/gl/GlShaderKind.h"

namespace Engine {

std::optional<GlShaderKind> ShaderKindFromName(std::string_view name) {
    if (name.empty() || name == "Lit") return GlShaderKind::Lit;
    if (name == "Unlit") return GlShaderKind::Unlit;
    if (name == "Ground") return GlShaderKind::Ground;
    if (name == "VerticalFog") return GlShaderKind::VerticalFog;
    if (name == "Skybox") return GlShaderKind::Skybox;
    return std::nullopt;
}

}  // namespace Engine
