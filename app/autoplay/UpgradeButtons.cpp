/*
 * Picks one upgrade button out of the world by price. Cheapest narrows the PropertyBtn components
 * to those that are shown, interactable and priced, turns each label into a number through
 * ReadPrice, and keeps the lowest that ScreenButtons finds on top. Nothing is kept between calls,
 * so each call reads the labels afresh.
 */
#include "app/autoplay/UpgradeButtons.h"

#include <cctype>
#include <cmath>
#include <cstdlib>

#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/ui/RectTransform.h"
#include "game/incremental/PropertyBtn.h"

namespace MudRunner::Autoplay {

std::optional<ScreenButtons::Button> UpgradeButtons::Cheapest(const Engine::World& world, ScreenButtons& screen) {
    std::optional<ScreenButtons::Button> cheapest;
    // Means nothing until cheapest holds a button, so the price test below looks at cheapest
    // first.
    std::int64_t lowest = 0;
    // The world keeps its search by type: the level's thousand objects are not walked each frame.
    for (const auto* upgrade : world.FindAll<Tarnel::UI::PropertyBtn>()) {
        const Engine::SceneObject* object = &upgrade->GetSceneObject();
        if (object->GetComponent<Tarnel::UI::PropertyBtn>() != upgrade) continue;  // an object's first only
        if (!upgrade->m_ValidState || !upgrade->m_ValidState->ActiveSelf()) continue;
        if (!upgrade->m_Btn || !upgrade->m_Btn->IsInteractable() || upgrade->m_CostTexts.empty() ||
            !upgrade->m_CostTexts.front())
            continue;
        const auto price = ReadPrice(upgrade->m_CostTexts.front()->Text());
        const auto* rect = object->GetComponent<Engine::RectTransform>();
        if (!price || !rect) continue;
        const ScreenButtons::Button button{object->Name(), rect->LaidOutScreenRect(), object};
        // Only a cheaper one is worth the hit test.
        if (button.rect.Size().x <= 0.0f || (cheapest && *price >= lowest) || !screen.OnTop(button))
            continue;
        // On equal prices the button found first stays.
        cheapest = button;
        lowest = *price;
    }
    return cheapest;
}

// strtod reads the leading number and leaves end on the character after it: "1.5K" gives 1.5, then
// K scales it to 1500.
std::optional<std::int64_t> UpgradeButtons::ReadPrice(const std::string& text) {
    const char* begin = text.c_str();
    char* end = nullptr;
    const double number = std::strtod(begin, &end);
    if (end == begin) return std::nullopt;
    double scale = 1.0;
    // A plain "50" leaves end on the terminating null, which falls to the default scale of 1.
    switch (std::toupper(static_cast<unsigned char>(*end))) {
        case 'K': scale = 1e3; break;
        case 'M': scale = 1e6; break;
        case 'B': scale = 1e9; break;
        default: break;
    }
    return static_cast<std::int64_t>(std::llround(number * scale));
}

}  // namespace MudRunner::Autoplay
