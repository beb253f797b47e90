#pragma once

#include <cstdint>
#include <optional>

namespace Engine {
class Material;
}

namespace Tarnel::Game::Controller {

// Which weapon skins the player has and which one the weapons wear. A skin is owned once the
// saved skin index has reached it in the remote skin list, or once it was bought in the shop; the
// weapons wear the skin chosen in the shop while it is owned, otherwise the one reached.
class SkinOwnership {
public:
    enum class CardState { Locked, Owned, Worn };

    static bool IsOwned(std::int32_t _skin);
    // The skin id the weapons wear; none when nothing is chosen and the saved index is outside the list.
    static std::optional<std::int32_t> WornSkinId();
    // The skin controller's material for it; null without one (or without a worn skin).
    static Engine::Material* WornSkinMaterial();
    static CardState StateOf(std::int32_t _skin);
    // How many unlocks along the remote skin list are still needed to reach the skin (0 when
    // reached); none when the list does not hold it.
    static std::optional<std::int32_t> UnlocksToReach(std::int32_t _skin);

    // Wears an owned skin: saved, and "SkinSelected" raised. Refused (false) for a skin not owned.
    static bool Select(std::int32_t _skin);
    // Buys a locked skin for _price coins and wears it. Refused (false, nothing changed) when the
    // skin is owned already, the price is not above 0 or the banked coins do not cover it.
    static bool Buy(std::int32_t _skin, std::int64_t _price);
};

}  // namespace Tarnel::Game::Controller
