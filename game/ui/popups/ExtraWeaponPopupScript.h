#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/popups/BasePopupScript.h"
#include "game/weapons/WeaponData.h"

namespace Tarnel::UI {

// Offers one more weapon for the coming level for a rewarded ad; the popup manager's number for
// the level is the index of the weapon (and of its model) offered.
class ExtraWeaponPopupScript : public BasePopupScript {
public:
    std::vector<Engine::Handle<Game::WeaponData>> m_WeaponDatas;
    std::vector<Engine::Handle<Engine::SceneObject>> m_WeaponRendererList;  // one model per weapon, same order
    Engine::Handle<Engine::TextLabel> m_WeaponLevel;

    void OnEnabled() override;
    void Keep() override;

    BOOST_DESCRIBE_CLASS(ExtraWeaponPopupScript, (BasePopupScript), (m_WeaponDatas, m_WeaponRendererList, m_WeaponLevel),
                         (), ())

private:
    void ShowModel(std::size_t index);
    void Grant();
};

}  // namespace Tarnel::UI
