#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/paint/PaintableSurface.h"
#include "engine/render/Material.h"

// The muddy stretch: its rusty patches (children named "Rusty") take the water jet's paint only
// when the remote switch allows cleaning the mud, and show the clean look from the start when the
// mud is switched to clean.
class MudController : public Engine::Component {
public:
    static constexpr const char* kRustyName = "Rusty";

    std::vector<Engine::Handle<Engine::PaintableSurface>> m_RustyAreas;  // collected at start
    Engine::Handle<Engine::Material> m_OnlyCleanMaterial;

    void OnStart() override;

    BOOST_DESCRIBE_CLASS(MudController, (Engine::Component), (m_RustyAreas, m_OnlyCleanMaterial), (), ())
};
