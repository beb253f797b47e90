#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <functional>
#include <glm/vec2.hpp>
#include <vector>

#include "engine/animation/AnimationCurve.h"
#include "engine/data/TemplateRef.h"
#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/ui/GridLayout.h"
#include "game/flow/events/EventManager.h"
#include "game/obstacles/gates/Gate.h"
#include "game/slots/BaseSlotData.h"
#include "game/slots/SlotItem_UI.h"

namespace Tarnel::RunnerGenerator {

// One gate of a slot machine: a reel of outcome cards that spins and always lands on the entry
// the designer selected, then shows that outcome as its face; passing it applies the outcome.
class SlotGate : public Gate {
public:
    // One entry of the reel.
    struct SlotDataProperty {
        Engine::Handle<BaseSlotData> m_SlotData;
        bool m_Select = false;  ///< the entry the reel stops on
        BOOST_DESCRIBE_CLASS(SlotDataProperty, (), (m_SlotData, m_Select), (), ())
    };

    std::function<void(BaseSlotData*)> m_OnSpinEnd;  // told the outcome once the reel has stopped
    std::int32_t m_GateIndex = 0;      ///< position in its machine; picks the weapon picture on weapon cards
    float m_SpinSpeed = 1.0f;          ///< reel progress per second
    Engine::AnimationCurve m_SpinCurve;  ///< shapes the reel's travel; must reach 1 by the end of the progress
    std::int32_t m_RepeatUIItem = 10;  ///< times the entries repeat on the reel
    std::int32_t m_TurnCount = 4;      ///< full reel turns before landing
    std::vector<SlotDataProperty> m_UsedDatas;
    Engine::Handle<Engine::SceneObject> m_SpinContainer;  ///< the reel, before and during the spin
    Engine::Handle<Engine::GridLayout> m_SpinSlotItemsPlaceholder;  ///< the strip holding the cards
    Engine::Handle<Engine::SceneObject> m_GateContainer;  ///< the finished face, after the spin
    Engine::Handle<UI::SlotItem_UI> m_GateSlotItem;
    Engine::TemplateRef m_RefSlotItemUI;  ///< card template for the reel
    Engine::Handle<Engine::FeedbackSequence> m_SpinningStartFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_ConvertGateFeedbacks;
    bool m_isSpinned = false;
    Engine::Handle<BaseSlotData> m_ReturnedBaseData;  ///< applied when passed before any spin
    Engine::Handle<BaseSlotData> m_ReturnedSlotData;  ///< the spin's outcome
    glm::vec2 m_SlotItemCellSize{0.0f};
    std::vector<Engine::Handle<UI::SlotItem_UI>> m_SlotItems;

    void OnEnabled() override;
    void OnAfterFrame() override;
    void OnInteraction(Engine::Collider& _collider) override;

    void Spin();
    void SpineEnd();
    void ConvertGate(BaseSlotData* slotData);
    bool IsJackPot() const;
    // How far the strip travels to land on the selected entry after m_TurnCount turns.
    float GetItemPosY() const;
    // The reel set-up the level's set-up asks for: the outcomes, then the cards.
    void PrepareReel();

    BOOST_DESCRIBE_CLASS(SlotGate, (Gate),
                         (m_GateIndex, m_SpinSpeed, m_SpinCurve, m_RepeatUIItem, m_TurnCount, m_UsedDatas,
                          m_SpinContainer, m_SpinSlotItemsPlaceholder, m_GateContainer, m_GateSlotItem, m_RefSlotItemUI,
                          m_SpinningStartFeedbacks, m_ConvertGateFeedbacks, m_isSpinned, m_ReturnedBaseData,
                          m_ReturnedSlotData, m_SlotItemCellSize),
                         (), ())

private:
    void OnLevelSetupEnd(const Managers::EventParams*);
    int SelectedIndex() const;
    Engine::Routine SpinRoutine();
    void ShowCardsInWindow();
};

}  // namespace Tarnel::RunnerGenerator
