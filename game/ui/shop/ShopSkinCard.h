#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/TextLabel.h"
#include "game/data/WeaponSkin.h"
#include "game/flow/events/EventParams.h"
#include "game/ui/core/CoreButton.h"
#include "game/weapons/skins/SkinOwnership.h"

namespace Tarnel::UI {

// A weapon skin's card in the shop. It shows one of three looks: locked (a lock with the price,
// or how many unlocks away the skin is when it comes only along the skin list), owned (it can be
// chosen) or worn (marked). A click buys a locked skin the coins cover, or wears an owned one.
class ShopSkinCard : public Engine::Component {
public:
    Data::WeaponSkin m_Skin = Data::WeaponSkin::Default;
    std::int32_t m_Price = 0;
    ENGINE_NOTE(ShopSkinCard, m_Price, "coins that buy the skin; 0: it comes only along the remote skin list", "coins")
    Engine::Handle<Core::UI::CoreButton> m_Button;
    Engine::Handle<Engine::SceneObject> m_LockedLook;
    Engine::Handle<Engine::SceneObject> m_OwnedLook;
    Engine::Handle<Engine::SceneObject> m_WornLook;
    Engine::Handle<Engine::TextLabel> m_LockText;  // the price or the unlock condition
    Engine::Color m_AffordableColor{1.0f, 1.0f, 1.0f, 1.0f};
    Engine::Color m_TooDearColor{1.0f, 0.35f, 0.3f, 1.0f};
    ENGINE_NOTE(ShopSkinCard, m_TooDearColor, "the price's colour while the banked coins do not cover it", "")

    using CardState = Game::Controller::SkinOwnership::CardState;

    CardState State() const;
    // What the locked look says: the price ("1.5K$"), "NEXT UNLOCK", "3 UNLOCKS AWAY" or "LOCKED".
    std::string LockedText() const;
    // Shows the look, text and colour the skin's state and the balance call for.
    void Refresh();
    void OnClick();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ShopSkinCard, (Engine::Component),
                         (m_Skin, m_Price, m_Button, m_LockedLook, m_OwnedLook, m_WornLook, m_LockText,
                          m_AffordableColor, m_TooDearColor),
                         (), ())

private:
    void OnSkinsChanged(const Managers::EventParams*) { Refresh(); }
};

}  // namespace Tarnel::UI
