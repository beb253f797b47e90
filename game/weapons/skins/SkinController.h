#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/render/Material.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/data/WeaponSkin.h"

namespace Tarnel::Game::Controller {

// The weapon skin materials of the scene, indexed by skin.
class SkinController : public Core::Utilities::SingletonComponent<SkinController> {
public:
    struct Skin {
        Data::WeaponSkin m_Skin = Data::WeaponSkin::Default;
        Engine::Handle<Engine::Material> m_Mat;  // none: weapons keep their own materials
        std::string m_Icon;                      // the skin's picture in the interface
        BOOST_DESCRIBE_CLASS(Skin, (), (m_Skin, m_Mat, m_Icon), (), ())
    };

    std::vector<Skin> m_Skins;

    // The index is clamped into the table: past the end gives the last entry, below 0 the first.
    Engine::Material* GetSkinMaterial(std::int32_t index) const;
    // The same for the skin's picture; empty without a table.
    std::string GetSkinIcon(std::int32_t index) const;

    BOOST_DESCRIBE_CLASS(SkinController, (Core::Utilities::SingletonComponent<SkinController>), (m_Skins), (), ())

private:
    const Skin* Clamped(std::int32_t index) const;
};

}  // namespace Tarnel::Game::Controller
