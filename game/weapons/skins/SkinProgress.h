#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Engine {
class Material;
}

namespace Tarnel::Game::Controller {

// The player's way through the remote skin list: the saved skin index is the skin reached, the
// next skin is the entry after it.
class SkinProgress {
public:
    // Whether the saved index has reached the list's last entry (or there is no list to go on in).
    static bool HasLastSkin();
    // The skin id after the reached one; none once the last skin is reached.
    static std::optional<std::int32_t> NextSkinId();
    // The skin controller's material for the next skin; null once the last skin is reached.
    static Engine::Material* NextSkinMaterial();
    // Its picture; empty once the last skin is reached.
    static std::string NextSkinIcon();
    // Advances to the next skin (SkinUnlock); at the last skin it does nothing.
    static void IncreaseSkin();
};

}  // namespace Tarnel::Game::Controller
