/*
 * Connects the testers' panel to the running game. Register lists each option with a callback that
 * turns the panel's text into a number, flag or colour and hands it to a setter or action of this
 * object. A setter stores the value in its field and then writes it to the live target: the
 * level's light or fog object, the render settings, the sky material or the player record. Targets
 * are looked up anew on each call, so a change of level leaves no stale pointer here.
 */
#include "game/debug/DebugOptions.h"

#include <charconv>
#include <cstdlib>

#include "engine/debug/DebugRegistry.h"
#include "engine/loop/Runtime.h"
#include "engine/math/Color.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/level/LevelManager.h"
#include "game/flow/performance/PerformanceManager.h"

namespace Tarnel::Debug {

namespace {

constexpr const char* kVerticalFogDensity = "Vector1_BF525535";
constexpr const char* kSkyIntensity = "_Intensity";
constexpr const char* kSkySaturation = "_Saturation";

Managers::LevelManager* Level() { return Managers::LevelManager::Instance(); }

// Null while no level manager exists or its light handle is empty, so callers test the result.
Engine::Light* MainLight() {
    Managers::LevelManager* level = Level();
    return level ? level->m_Light_1.Get() : nullptr;
}

Engine::SceneObject* VerticalFog() {
    Managers::LevelManager* level = Level();
    return level ? level->m_VerticalFog.Get() : nullptr;
}

// Each link can be absent: the level, its fog object, the object's renderer or the renderer's
// material. A null at any of them comes out as null, and the setters then skip the material.
Engine::Material* VerticalFogMaterial() {
    Engine::SceneObject* fog = VerticalFog();
    Engine::Renderer* renderer = fog ? fog->GetComponent<Engine::Renderer>() : nullptr;
    return renderer ? renderer->Material() : nullptr;
}

Engine::RenderSettings& Render() { return Engine::Runtime::Get().GetRenderSettings(); }

// Read from the render settings, not from the level manager, so the sky options work without a
// level as long as a skybox is set.
Engine::Material* Sky() { return Render().m_Skybox.Get(); }

// strtof reads the number at the start of the text and gives 0 when there is none.
float ToFloat(const std::string& text) { return std::strtof(text.c_str(), nullptr); }

long long ToWhole(const std::string& text) {
    long long value = 0;
    // On failure from_chars leaves value as it was, so text without a leading number, or with one
    // too large for long long, gives 0. Reading stops at the first character that does not fit:
    // "12.5" gives 12.
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

DebugOptions& DebugOptions::Current() {
    // Created on the first call and kept until the program ends, which suits the callbacks of
    // Register, since they hold a pointer to the object.
    static DebugOptions current;
    return current;
}

Engine::Color DebugOptions::ParseColor(const std::string& hex) {
    const std::string digits = !hex.empty() && hex[0] == '#' ? hex.substr(1) : hex;
    // Reads the i-th pair of hex digits as 0 to 1; a pair that is not fully there gives 1.
    // "#27A4F2" becomes 39/255, 164/255 and 242/255, about 0.15, 0.64 and 0.95, and the absent
    // fourth pair makes the colour opaque.
    const auto channel = [&digits](std::size_t i) {
        if (i * 2 + 2 > digits.size()) return 1.0f;
        return static_cast<float>(std::strtoul(digits.substr(i * 2, 2).c_str(), nullptr, 16)) / 255.0f;
    };
    return {channel(0), channel(1), channel(2), channel(3)};
}

// The callbacks capture this, so the object must live as long as the registry may call them. The
// values listed are those the fields hold at the time of this call.
void DebugOptions::Register(Engine::DebugRegistry& registry) {
    using Kind = Engine::DebugOptionKind;
    // Takes the range last so that it can be left out, then passes it on in the registry's order,
    // with minimum and maximum ahead of the step.
    const auto add = [&registry](const char* category, const char* name, Kind kind, std::string value, double step,
                                 auto apply, double min = 0.0, double max = 0.0) {
        registry.Add({category, name, kind, std::move(value), min, max, step, apply});
    };
    // to_string writes six decimals, so a density of 0.05 is listed as "0.050000".
    const auto text = [](float value) { return std::to_string(value); };
    const char* game = "Game Settings";
    // Only stores the number; the jump itself waits for the "Load Level" action.
    add(game, "Current Level", Kind::Int, std::to_string(CurrentLevel), 1.0,
        [this](const std::string& v) { CurrentLevel = static_cast<std::int32_t>(ToWhole(v)); }, 1.0, 1000.0);
    // The text is read as long long first, which holds the whole unsigned 32-bit range before the
    // cast.
    add(game, "Coin Amount", Kind::UInt, std::to_string(CoinAmount), 10000.0,
        [this](const std::string& v) { SetCoinAmount(static_cast<std::uint32_t>(ToWhole(v))); });
    add(game, "Load Level", Kind::Action, "", 0.0, [this](const std::string&) { LoadLevel(); });
    add(game, "Reset Player Data", Kind::Action, "", 0.0, [this](const std::string&) { ResetPlayerData(); });
    add(game, "Save Player Data", Kind::Action, "", 0.0, [this](const std::string&) { SavePlayerData(); });
    const char* light = "Light Settings";
    add(light, "Light Color", Kind::Color, LightColor, 0.0, [this](const std::string& v) { SetLightColor(v); });
    add(light, "Light Intensity", Kind::Float, text(LightIntensity), 0.1,
        [this](const std::string& v) { SetLightIntensity(ToFloat(v)); });
    add(light, "Ambient Light Color", Kind::Color, AmbientLight, 0.0,
        [this](const std::string& v) { SetAmbientLight(v); });
    const char* fog = "Fog Settings";
    // Only the exact text "true" switches the fog on; any other text switches it off.
    add(fog, "Fog Active", Kind::Bool, "true", 0.0, [this](const std::string& v) { SetFogActive(v == "true"); });
    add(fog, "Fog Color", Kind::Color, FogColor, 0.0, [this](const std::string& v) { SetFogColor(v); });
    add(fog, "Fog Start", Kind::Float, text(FogStart), 5.0, [this](const std::string& v) { SetFogStart(ToFloat(v)); });
    add(fog, "Fog End", Kind::Float, text(FogEnd), 5.0, [this](const std::string& v) { SetFogEnd(ToFloat(v)); });
    const char* vertical = "Vertical Fog Settings";
    add(vertical, "Vertical Fog Active", Kind::Bool, "true", 0.0,
        [this](const std::string& v) { SetVeticalFogActive(v == "true"); });
    add(vertical, "Vertical Fog Color", Kind::Color, VerticalFogColor, 0.0,
        [this](const std::string& v) { SetVerticalFogColor(v); });
    add(vertical, "Vertical Fog Density", Kind::Float, text(VerticalFogDensity), 0.005,
        [this](const std::string& v) { SetVerticalFogDensity(ToFloat(v)); });
    add(vertical, "Vertical Fog Position", Kind::Float, text(VerticalFogPosY), 0.1,
        [this](const std::string& v) { SetVerticalFogPosY(ToFloat(v)); });
    const char* sky = "SkyBox Settings";
    add(sky, "Skybox Color 1", Kind::Color, SkyBoxColor_1, 0.0, [this](const std::string& v) { SetSkyBoxColor_1(v); });
    add(sky, "Skybox Color 2", Kind::Color, SkyBoxColor_2, 0.0, [this](const std::string& v) { SetSkyBoxColor_2(v); });
    add(sky, "Skybox Intensity", Kind::Float, text(SkyBoxIntensity), 0.05,
        [this](const std::string& v) { SetSkyBoxIntensity(ToFloat(v)); });
    add(sky, "Skybox Saturation", Kind::Float, text(SkyBoxSaturation), 0.05,
        [this](const std::string& v) { SetSkyBoxSaturation(ToFloat(v)); });
}

// Uses the number last stored by the "Current Level" option, or 1 if it was not changed.
void DebugOptions::LoadLevel() { Managers::PerformanceManager::LoadLevel(CurrentLevel); }

void DebugOptions::ResetPlayerData() {
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->ResetData();
}

void DebugOptions::SavePlayerData() {
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->SaveData();
}

void DebugOptions::SetCoinAmount(std::uint32_t coins) {
    // Kept even when there is no player record to write to.
    CoinAmount = coins;
    // Straight into the balance: a tester's coins are no transaction to report.
    if (auto* playerData = Data::Local::PlayerData::Instance()) playerData->m_Data.m_Currencies.m_Coin.m_Value = coins;
}

// The text is stored as entered and parsed only for the light; without a light only the field
// changes.
void DebugOptions::SetLightColor(const std::string& hex) {
    LightColor = hex;
    if (Engine::Light* main = MainLight()) main->m_Color = ParseColor(hex);
}

void DebugOptions::SetLightIntensity(float intensity) {
    LightIntensity = intensity;
    if (Engine::Light* main = MainLight()) main->m_Intensity = intensity;
}

void DebugOptions::SetAmbientLight(const std::string& hex) {
    AmbientLight = hex;
    // The render settings come as a reference, so unlike the light they need no null test.
    Render().m_AmbientLight = ParseColor(hex);
}

void DebugOptions::SetFogActive(bool active) {
    FogActive = active;
    Render().m_Fog = active;
}

void DebugOptions::SetFogColor(const std::string& hex) {
    FogColor = hex;
    Render().m_FogColor = ParseColor(hex);
}

void DebugOptions::SetFogStart(float start) {
    FogStart = start;
    Render().m_FogStartDistance = start;
}

void DebugOptions::SetFogEnd(float end) {
    FogEnd = end;
    Render().m_FogEndDistance = end;
}

void DebugOptions::SetVeticalFogActive(bool active) {
    VeticalFogActive = active;
    // Switches the whole fog object, while the colour and density setters change only its
    // material.
    if (Engine::SceneObject* fog = VerticalFog()) fog->SetActive(active);
}

void DebugOptions::SetVerticalFogColor(const std::string& hex) {
    VerticalFogColor = hex;
    // The property name is the level manager's own constant, so both address the same shader
    // property.
    if (Engine::Material* material = VerticalFogMaterial())
        material->SetColor(Managers::LevelManager::kVerticalFogColor, ParseColor(hex));
}

void DebugOptions::SetVerticalFogDensity(float density) {
    VerticalFogDensity = density;
    if (Engine::Material* material = VerticalFogMaterial()) material->SetFloat(kVerticalFogDensity, density);
}

void DebugOptions::SetVerticalFogPosY(float y) {
    VerticalFogPosY = y;
    if (Engine::SceneObject* fog = VerticalFog()) {
        Engine::Transform& transform = fog->GetTransform();
        // The position is read, changed in y and written back whole, so the fog keeps its x and z.
        glm::vec3 position = transform.Position();
        position.y = y;
        transform.SetPosition(position);
    }
}

void DebugOptions::SetSkyBoxColor_1(const std::string& hex) {
    SkyBoxColor_1 = hex;
    // Colour 1 goes to the sky's top and colour 2, in the next setter, to its bottom.
    if (Engine::Material* sky = Sky()) sky->SetColor(Managers::LevelManager::kSkyTopColor, ParseColor(hex));
}

void DebugOptions::SetSkyBoxColor_2(const std::string& hex) {
    SkyBoxColor_2 = hex;
    if (Engine::Material* sky = Sky()) sky->SetColor(Managers::LevelManager::kSkyBottomColor, ParseColor(hex));
}

void DebugOptions::SetSkyBoxIntensity(float intensity) {
    SkyBoxIntensity = intensity;
    // Changes the skybox material itself, so the value stays on that material until something sets
    // it again.
    if (Engine::Material* sky = Sky()) sky->SetFloat(kSkyIntensity, intensity);
}

void DebugOptions::SetSkyBoxSaturation(float saturation) {
    SkyBoxSaturation = saturation;
    if (Engine::Material* sky = Sky()) sky->SetFloat(kSkySaturation, saturation);
}

}  // namespace Tarnel::Debug
