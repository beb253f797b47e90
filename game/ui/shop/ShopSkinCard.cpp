/*
 * Draws one skin's card from its ownership state and turns clicks into a purchase or a choice. The
 * card keeps no state of its own: Refresh asks SkinOwnership each time, and runs on enabling, on
 * skin events and after a click that acted.
 */
#include "game/ui/shop/ShopSkinCard.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/flow/events/EventManager.h"
#include "game/flow/events/EventNames.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopSkinCard)

namespace Tarnel::UI {

using Game::Controller::SkinOwnership;

namespace {

// Without player data the balance counts as 0, so a skin with a price shows as too dear.
std::int64_t ShopCardCoins() {
    const auto* player = Data::Local::PlayerData::Instance();
    return player ? player->m_Data.m_Currencies.m_Coin.m_Value : 0;
}

}  // namespace

void ShopSkinCard::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_Button.Get(), [this] { OnClick(); });
    // A purchase or choice on another card, or a skin unlocked meanwhile, changes this card too.
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinSelected, *this,
                                   &ShopSkinCard::OnSkinsChanged);
    Managers::EventManager::Listen(m_subscriptions, Managers::EventNames::kSkinBtnIncrease, *this,
                                   &ShopSkinCard::OnSkinsChanged);
    // Sets the card at once, since the events above report only later changes.
    Refresh();
}

ShopSkinCard::CardState ShopSkinCard::State() const {
    return SkinOwnership::StateOf(static_cast<std::int32_t>(m_Skin));
}

std::string ShopSkinCard::LockedText() const {
    // A price takes precedence over the unlock distance, which is worked out only for skins that
    // coins cannot buy.
    if (m_Price > 0) return Core::Utilities::GetPrettyValue(static_cast<std::int64_t>(m_Price)) + "$";
    const auto unlocks = SkinOwnership::UnlocksToReach(static_cast<std::int32_t>(m_Skin));
    // No count means that the list gives no distance to this skin. A count of 1 or less reads as
    // next, and 3 reads as "3 UNLOCKS AWAY".
    if (!unlocks) return "LOCKED";
    return *unlocks <= 1 ? "NEXT UNLOCK" : std::to_string(*unlocks) + " UNLOCKS AWAY";
}

void ShopSkinCard::Refresh() {
    // Read once, so that the look and the text are chosen from the same state.
    const CardState state = State();
    for (const auto& [look, shown] : {std::pair{&m_LockedLook, CardState::Locked}, std::pair{&m_OwnedLook, CardState::Owned},
                                      std::pair{&m_WornLook, CardState::Worn}})
        if (Engine::SceneObject* object = look->Get()) object->SetActive(state == shown);
    // The label is touched only while locked; in the other states it keeps its last text and
    // colour.
    if (Engine::TextLabel* text = m_LockText.Get(); text && state == CardState::Locked) {
        text->SetText(LockedText());
        // A balance equal to the price is enough: at a price of 1500, 1499 coins give the too-dear
        // colour and 1500 the normal one. Skins with no price are never too dear.
        const bool tooDear = m_Price > 0 && ShopCardCoins() < m_Price;
        text->m_Color = tooDear ? m_TooDearColor : m_AffordableColor;
    }
}

void ShopSkinCard::OnClick() {
    const auto skin = static_cast<std::int32_t>(m_Skin);
    switch (State()) {
        case CardState::Worn: return;
        case CardState::Owned: SkinOwnership::Select(skin); break;
        case CardState::Locked: SkinOwnership::Buy(skin, m_Price); break;
    }
    Refresh();  // also when refused: the balance may have changed since the card was shown
}

}  // namespace Tarnel::UI
