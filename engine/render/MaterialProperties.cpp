/*
 * Stores named shader inputs in four lists, one per kind, so the same name may exist once in each.
 * The public accessors are thin calls to shared templates that search a list, fall back to a
 * neutral value, or replace and append. Texture tiling and offset have no list of their own: they
 * are packed into one entry among the vectors.
 */
#include "engine/render/MaterialProperties.h"

#include <algorithm>

namespace Engine {

namespace {

// A linear scan returning the first match or null. The pointer leads into the vector, so it does
// not survive an append.
template <class Entries>
auto* Find(Entries& entries, std::string_view name) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.m_Name == name; });
    return it == entries.end() ? nullptr : &*it;
}

// The fallback's type is also the return type, so callers pass one of exactly the value they want
// back.
template <class Entry, class Value>
Value Get(const std::vector<Entry>& entries, std::string_view name, Value fallback) {
    const auto* entry = Find(entries, name);
    return entry ? entry->m_Value : fallback;
}

// Replaces in place or appends, so setting a name twice leaves one entry at its first position.
template <class Entry, class Value>
void Set(std::vector<Entry>& entries, std::string_view name, Value&& value) {
    if (auto* existing = Find(entries, name))
        existing->m_Value = std::forward<Value>(value);
    else
        entries.push_back(Entry{std::string(name), std::forward<Value>(value)});
}

template <class Entry>
void OverlayEntries(std::vector<Entry>& entries, const std::vector<Entry>& overrides) {
    for (const Entry& entry : overrides) Set(entries, entry.m_Name, entry.m_Value);
}

// "_BaseMap" gives "_BaseMap_ST".
std::string ScaleOffsetName(std::string_view texture) { return std::string(texture) + "_ST"; }

}  // namespace

bool MaterialProperties::HasColor(std::string_view name) const { return Find(m_Colors, name) != nullptr; }
// An unset colour and a stored black look alike here; HasColor tells them apart.
Color MaterialProperties::GetColor(std::string_view name) const { return Get(m_Colors, name, Color::Black()); }
void MaterialProperties::SetColor(std::string_view name, const Color& value) { Set(m_Colors, name, value); }

bool MaterialProperties::HasFloat(std::string_view name) const { return Find(m_Floats, name) != nullptr; }
float MaterialProperties::GetFloat(std::string_view name) const { return Get(m_Floats, name, 0.0f); }
void MaterialProperties::SetFloat(std::string_view name, float value) { Set(m_Floats, name, value); }

bool MaterialProperties::HasVector(std::string_view name) const { return Find(m_Vectors, name) != nullptr; }
glm::vec4 MaterialProperties::GetVector(std::string_view name) const { return Get(m_Vectors, name, glm::vec4(0.0f)); }
void MaterialProperties::SetVector(std::string_view name, const glm::vec4& value) { Set(m_Vectors, name, value); }

bool MaterialProperties::HasTexture(std::string_view name) const { return Find(m_Textures, name) != nullptr; }
std::string MaterialProperties::GetTexture(std::string_view name) const {
    return Get(m_Textures, name, std::string());
}
void MaterialProperties::SetTexture(std::string_view name, std::string texture) {
    Set(m_Textures, name, std::move(texture));
}

glm::vec4 MaterialProperties::ScaleOffset(std::string_view texture) const {
    // The fallback means tiling 1 and offset 0, which leaves the texture unscaled and unshifted.
    return Get(m_Vectors, ScaleOffsetName(texture), glm::vec4(1.0f, 1.0f, 0.0f, 0.0f));
}
glm::vec2 MaterialProperties::GetTextureTiling(std::string_view texture) const {
    const glm::vec4 st = ScaleOffset(texture);
    return {st.x, st.y};
}
void MaterialProperties::SetTextureTiling(std::string_view texture, const glm::vec2& tiling) {
    // Tiling and offset share one vector, so the other half is read first and written back: tiling
    // (2, 2) over (1, 1, 0.5, 0) stores (2, 2, 0.5, 0).
    const glm::vec4 st = ScaleOffset(texture);
    SetVector(ScaleOffsetName(texture), {tiling.x, tiling.y, st.z, st.w});
}
glm::vec2 MaterialProperties::GetTextureOffset(std::string_view texture) const {
    const glm::vec4 st = ScaleOffset(texture);
    return {st.z, st.w};
}
void MaterialProperties::SetTextureOffset(std::string_view texture, const glm::vec2& offset) {
    const glm::vec4 st = ScaleOffset(texture);
    SetVector(ScaleOffsetName(texture), {st.x, st.y, offset.x, offset.y});
}

// Tiling or offset alone makes this false, as they count among the vectors.
bool MaterialProperties::IsEmpty() const {
    return m_Colors.empty() && m_Floats.empty() && m_Vectors.empty() && m_Textures.empty();
}

void MaterialProperties::Clear() {
    m_Colors.clear();
    m_Floats.clear();
    m_Vectors.clear();
    m_Textures.clear();
}

void MaterialProperties::Overlay(const MaterialProperties& overrides) {
    OverlayEntries(m_Colors, overrides.m_Colors);
    OverlayEntries(m_Floats, overrides.m_Floats);
    // Vectors are replaced whole, so a block that sets only a texture's tiling also brings its own
    // offset: (2, 2, 0, 0) over (1, 1, 0.5, 0) resets the offset to 0.
    OverlayEntries(m_Vectors, overrides.m_Vectors);
    OverlayEntries(m_Textures, overrides.m_Textures);
}

}  // namespace Engine
