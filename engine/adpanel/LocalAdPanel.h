#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/TextLabel.h"

namespace Engine {

class LocalAdNetwork;
class World;

// Draws the local ad network's ads in a window, with the engine's interface on top of
// everything: a full-screen advertisement with its kind, a countdown and a close button while
// an interstitial or a rewarded video plays (it takes every tap meanwhile; the close button ends
// the ad early), and a banner strip along the bottom while the banner shows.
class LocalAdPanel : public Component {
  public:
    // Above every canvas the game's content places.
    static constexpr int kSortingOrder = 30000;

    // Builds the panel as a root object of its own, belonging to no scene, so that no scene
    // unload takes it; the network must outlive it.
    static LocalAdPanel& Create(World& world, LocalAdNetwork& network);

    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(LocalAdPanel, (Component), (), (), ())

  private:
    LocalAdNetwork* m_network = nullptr;
    Handle<SceneObject> m_fullScreen;
    Handle<SceneObject> m_banner;
    Handle<TextLabel> m_kind;
    Handle<TextLabel> m_countdown;
};

}  // namespace Engine
