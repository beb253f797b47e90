#pragma once

#include <cstdint>
#include <string>

namespace Engine {
class DebugRegistry;
struct Color;
}  // namespace Engine

namespace Tarnel::Debug {

// The testers' option set: jump to a level, set the coins, reset or save the player data, and
// tune light, fog and sky live. Each setter applies its value at once; the defaults are what the
// panel shows before a tester changes anything, not applied at start.
class DebugOptions {
public:
    static DebugOptions& Current();

    std::int32_t CurrentLevel = 1;
    std::uint32_t CoinAmount = 0;
    std::string LightColor = "FFF4D6";
    float LightIntensity = 1.0f;
    std::string AmbientLight = "C8C8C8";
    bool FogActive = true;
    std::string FogColor = "27A4F2";
    float FogStart = 30.0f;
    float FogEnd = 70.0f;
    bool VeticalFogActive = true;
    std::string VerticalFogColor = "27A4F2";
    float VerticalFogDensity = 0.05f;
    float VerticalFogPosY = 0.0f;
    std::string SkyBoxColor_1 = "27A4F2";
    std::string SkyBoxColor_2 = "27A4F2";
    float SkyBoxIntensity = 1.0f;
    float SkyBoxSaturation = 1.0f;

    // Lists every option, by category, with its step or range and its setter.
    void Register(Engine::DebugRegistry& registry);

    void LoadLevel();
    void ResetPlayerData();
    void SavePlayerData();

    void SetCoinAmount(std::uint32_t coins);
    void SetLightColor(const std::string& hex);
    void SetLightIntensity(float intensity);
    void SetAmbientLight(const std::string& hex);
    void SetFogActive(bool active);
    void SetFogColor(const std::string& hex);
    void SetFogStart(float start);
    void SetFogEnd(float end);
    void SetVeticalFogActive(bool active);
    void SetVerticalFogColor(const std::string& hex);
    void SetVerticalFogDensity(float density);
    void SetVerticalFogPosY(float y);
    void SetSkyBoxColor_1(const std::string& hex);
    void SetSkyBoxColor_2(const std::string& hex);
    void SetSkyBoxIntensity(float intensity);
    void SetSkyBoxSaturation(float saturation);

    // "RRGGBB" or "RRGGBBAA", with or without a leading "#" (the registry has checked it).
    static Engine::Color ParseColor(const std::string& hex);
};

}  // namespace Tarnel::Debug
