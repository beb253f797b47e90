/*
 * Steps through shop pages by sliding their shared container sideways and recolouring the dots.
 * The next and previous buttons check the range and hand the new index to ShowPage, which records
 * it, updates the dots and starts the slide. m_ActivePageIndex is the state that the stepping, the
 * dots and the page lookup share.
 */
#include "game/ui/shop/ShopCarousel.h"

#include "engine/reflect/Registration.h"
#include "engine/tween/Tween.h"
#include "game/ui/core/ButtonClick.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ShopCarousel)

namespace Tarnel::UI {

void ShopCarousel::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_NextButton.Get(), [this] { NextPage(); });
    Core::UI::ListenToClicks(m_subscriptions, m_PrevButton.Get(), [this] { PrevPage(); });
    ShowPageDots();
}

ShopCarouselPage* ShopCarousel::m_ActivePage() const {
    // Also covers an empty list, where index 0 is already out of range.
    if (m_ActivePageIndex < 0 || static_cast<std::size_t>(m_ActivePageIndex) >= m_Pages.size()) return nullptr;
    return m_Pages[static_cast<std::size_t>(m_ActivePageIndex)].Get();
}

void ShopCarousel::NextPage() {
    // Signed 64-bit arithmetic keeps an empty list from wrapping: its last index becomes -1 and no
    // step is taken. With 3 pages, index 1 moves to 2, and index 2 stays.
    if (static_cast<std::int64_t>(m_ActivePageIndex) + 1 <= static_cast<std::int64_t>(m_Pages.size()) - 1)
        ShowPage(m_ActivePageIndex + 1);
}

void ShopCarousel::PrevPage() {
    if (m_ActivePageIndex - 1 >= 0) ShowPage(m_ActivePageIndex - 1);
}

void ShopCarousel::ShowPage(std::int32_t _pageIndex) {
    // The index and dots change even when the container or grid is missing and nothing can slide.
    m_ActivePageIndex = _pageIndex;
    ShowPageDots();
    Engine::RectTransform* container = m_PageContainer.Get();
    const Engine::GridLayout* grid = m_PageGrid.Get();
    if (!container || !grid) return;
    Engine::Transform& transform = container->GetTransform();
    glm::vec3 to = transform.LocalPosition();
    // Later pages lie to the right, so the container moves left: with cells 300 wide, page 2 puts
    // it at x = -600. Its y and z stay as they are.
    to.x = -(grid->m_CellSize.x * static_cast<float>(_pageIndex));
    Engine::Tween::LocalMove(transform, to, kPageSlideSeconds).SetEase(Engine::Ease::Linear);
}

void ShopCarousel::ShowPageDots() {
    for (std::size_t i = 0; i < m_PageDots.size(); ++i)
        if (Engine::Image* dot = m_PageDots[i].Get())
            dot->m_Color = static_cast<std::int64_t>(i) == m_ActivePageIndex ? m_DotOnColor : m_DotOffColor;
}

void ShopCarousel::SetScrollRectWidth() {
    Engine::RectTransform* container = m_PageContainer.Get();
    const Engine::GridLayout* grid = m_PageGrid.Get();
    if (!container || !grid) return;
    // The grid rectangle's left and right offsets from its anchors, as the layout reads them.
    const auto* gridRect = grid->GetSceneObject().GetComponent<Engine::RectTransform>();
    // The left offset is x - width * pivot and the right one x + width * (1 - pivot); this is
    // their sum. A pivot of 0.5 cancels the width, so x = 10 gives 20.
    float offsets = 0.0f;
    if (gridRect)
        offsets = 2.0f * gridRect->m_AnchoredPosition.x + gridRect->m_SizeDelta.x * (1.0f - 2.0f * gridRect->m_Pivot.x);
    container->m_SizeDelta.x =
        (grid->m_CellSize.x + grid->m_Spacing.x) * static_cast<float>(m_Pages.size()) + offsets;
}

}  // namespace Tarnel::UI
