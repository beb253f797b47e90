#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/meter/ChanceMeter.h"
#include "game/ui/popups/SkinUnlockedPanelScript.h"

namespace Engine {
class World;
}

namespace Tarnel::UI {

// The level-end panel that opens after the fight: the chest bar fills towards the next bonus
// level while the multiplier meter runs; the meter's first reported reward closes the panel and
// completes the level, or, on a bonus level with a skin left to unlock, opens the skin-unlocked
// panel, which completes it.
class SkinPanelController : public Engine::Component {
public:
    Engine::Handle<ChanceMeter> m_ChanceMeter;
    Engine::Handle<Engine::Image> m_FilledImage;
    ENGINE_NOTE(SkinPanelController, m_FilledImage, "the chest bar, a filled image (fill 0..1)", "")
    Engine::Handle<Engine::TextLabel> m_PercentText;
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;
    ENGINE_NOTE(SkinPanelController, m_ShowFeedback, "the panel's show sequence, reset when the panel closes", "")
    float lerpDuration = 1.0f;
    ENGINE_NOTE(SkinPanelController, lerpDuration, "how long the chest bar takes to fill", "s")
    Engine::Handle<SkinUnlockedPanelScript> m_SkinUnlockedPanel;
    ENGINE_NOTE(SkinPanelController, m_SkinUnlockedPanel,
                "opens on a bonus level with a skin left, where the paint stage would start; unset: the level completes", "")
    float m_TempChestValue = 0.0f;
    ENGINE_STATE(SkinPanelController, m_TempChestValue, "the fill the next chest animation starts from")

    // Where a finish hands over: opens the world's level-end panel while the level is played.
    // A world without the panel (a level played without the interface) completes the level.
    static void Open(Engine::World& world);

    // The chest's fill after level index `levelIndex` with a bonus level every `paintLevel` levels.
    static float ChestTarget(std::int32_t levelIndex, std::int32_t paintLevel);
    static bool IsBonusLevel(std::int32_t levelIndex, std::int32_t paintLevel, bool paintingOpen);
    // Whether a skin after `skinIndex` is left in a list of `skinCount` skins.
    static bool HasSkinToUnlock(std::int32_t skinIndex, std::size_t skinCount);

    // Starts the meter with the level's coins times the income as the plain reward; the panel and the meter must
    // be active (a parent's when-enabled hook runs before its children are).
    void StartMeter();
    // Starts the chest bar's animation.
    void CheckFillImage();
    // Completes the level, except on a bonus level with a skin left: the paint stage that would
    // unlock it is not in the game, so the skin-unlocked panel opens at once in its place.
    void CheckBonusLevel();

    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;

    BOOST_DESCRIBE_CLASS(SkinPanelController, (Engine::Component),
                         (m_ChanceMeter, m_FilledImage, m_PercentText, m_ShowFeedback, m_SkinUnlockedPanel, lerpDuration,
                          m_TempChestValue),
                         (), ())

private:
    Engine::Routine FillChest(float target);
    void OnMeterReported(std::int64_t reward);
    void ShowFill(float fill, const std::string& percent);
};

}  // namespace Tarnel::UI
