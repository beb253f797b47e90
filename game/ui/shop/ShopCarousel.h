#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/shop/ShopCarouselPage.h"

namespace Tarnel::UI {

// Pages side by side in a container that slides one page width per step.
class ShopCarousel : public Engine::Component {
public:
    static constexpr float kPageSlideSeconds = 0.2f;

    Engine::Handle<Engine::RectTransform> m_PageContainer;
    Engine::Handle<Engine::GridLayout> m_PageGrid;  // its cell width is the page width
    std::vector<Engine::Handle<ShopCarouselPage>> m_Pages;
    std::int32_t m_ActivePageIndex = 0;
    ENGINE_STATE(ShopCarousel, m_ActivePageIndex, "the page shown")
    Engine::Handle<Engine::Button> m_NextButton;  // clicks NextPage
    Engine::Handle<Engine::Button> m_PrevButton;  // clicks PrevPage

    ShopCarouselPage* m_ActivePage() const;

    void NextPage();
    void PrevPage();
    void ShowPage(std::int32_t _pageIndex);
    void SetScrollRectWidth();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ShopCarousel, (Engine::Component),
                         (m_PageContainer, m_PageGrid, m_Pages, m_ActivePageIndex, m_NextButton, m_PrevButton), (), ())
};

}  // namespace Tarnel::UI
