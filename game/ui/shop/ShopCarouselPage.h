/*
 * Gives a carousel page a handle to the rectangle on its own scene object, looked up once when the
 * page is created.
 */
#pragma once

#include <boost/describe/class.hpp>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/RectTransform.h"

namespace Tarnel::UI {

// One page of a shop carousel.
class ShopCarouselPage : public Engine::Component {
public:
    // OnCreated overwrites whatever this held before, so it is not a field to fill in by hand.
    Engine::Handle<Engine::RectTransform> m_Rect;
    ENGINE_STATE(ShopCarouselPage, m_Rect, "the page's own rectangle, taken at creation")

    void OnCreated() override { m_Rect = GetSceneObject().GetComponent<Engine::RectTransform>(); }

    BOOST_DESCRIBE_CLASS(ShopCarouselPage, (Engine::Component), (m_Rect), (), ())
};

}  // namespace Tarnel::UI
