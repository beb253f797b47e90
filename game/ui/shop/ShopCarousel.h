#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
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
    std::vector<Engine::Handle<Engine::Image>> m_PageDots;  // one a page: the shown page's dot lights up
    Engine::Color m_DotOnColor{1.0f, 0.92f, 0.3f, 1.0f};
    Engine::Color m_DotOffColor{1.0f, 1.0f, 1.0f, 0.3f};

    ShopCarouselPage* m_ActivePage() const;

    void NextPage();
    void PrevPage();
    void ShowPage(std::int32_t _pageIndex);
    void SetScrollRectWidth();
    // Lights the dot of the shown page and dims the others.
    void ShowPageDots();

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(ShopCarousel, (Engine::Component),
                         (m_PageContainer, m_PageGrid, m_Pages, m_ActivePageIndex, m_NextButton, m_PrevButton, m_PageDots,
                          m_DotOnColor, m_DotOffColor),
                         (), ())
};

}  // namespace Tarnel::UI
