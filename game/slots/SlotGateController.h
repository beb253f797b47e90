#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/routine/Routine.h"
#include "engine/spline/SplineExtrusion.h"
#include "game/slots/BaseSlotData.h"
#include "game/slots/SlotGatesTemplate.h"

namespace Tarnel::Game::Controller {

// A slot machine: three reels spun by its spin button. Once all three have stopped, equal
// outcomes merge: two equal give a two-gate arrangement with the merged gate, three equal the
// jackpot's single gate, whose outcome is then applied as a jackpot.
class SlotGateController : public Engine::Component {
public:
    // The arrangements by their index in m_GateTemplates.
    static constexpr int kJackpotTemplate = 0;
    static constexpr int kLeftMergedTemplate = 1;
    static constexpr int kRightMergedTemplate = 2;
    static constexpr int kThreeGatesTemplate = 3;

    Engine::Handle<Engine::SceneObject> m_Effectors;  ///< hidden from the start; shown with the road on a money jackpot
    Engine::Handle<Engine::SplineExtrusion> m_BonusRoadShapeExtrusion;  ///< grows over its spline on a money jackpot
    std::vector<Engine::Handle<SlotGatesTemplate>> m_GateTemplates;
    Engine::Handle<Engine::FeedbackSequence> m_SpinFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_ChangeTemplateFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_JackpotFeedbacks;
    bool m_isActive = false;
    bool m_isJackPot = false;
    std::int32_t m_SpinEndCount = 0;
    Engine::Handle<SlotGatesTemplate> m_CurrentTemplate;
    std::vector<Engine::Handle<BaseSlotData>> m_ReturnedSlotDatas;

    void OnEnabled() override;
    void OnStart() override { Active(); }

    void Setup() { Active(); }
    void Active();
    void DeActive() { m_isActive = false; }
    void SetTemplate(int templateIndex);
    void Spin();
    void OnSpinEnd(BaseSlotData* slotData);
    void JackPot();

    static bool IsEqualSlotDatas(const BaseSlotData* a, const BaseSlotData* b);
    // The outcome of gates landing equal: a copy of the first one's, its value combined.
    static std::unique_ptr<BaseSlotData> MergeDatas(const std::vector<RunnerGenerator::SlotGate*>& gates);
    void CheckMerge(const std::vector<RunnerGenerator::SlotGate*>& gates);

    BOOST_DESCRIBE_CLASS(SlotGateController, (Engine::Component),
                         (m_Effectors, m_BonusRoadShapeExtrusion, m_GateTemplates, m_SpinFeedbacks,
                          m_ChangeTemplateFeedbacks, m_JackpotFeedbacks, m_isActive, m_isJackPot, m_SpinEndCount,
                          m_CurrentTemplate),
                         (), ())

private:
    std::vector<RunnerGenerator::SlotGate*> CurrentGates() const;
    // Shows the arrangement at `templateIndex`, and 0.1 s later gives its gates these outcomes.
    void Arrange(int templateIndex, std::vector<BaseSlotData*> outcomes);
    BaseSlotData* Keep(std::unique_ptr<BaseSlotData> merged);
    Engine::Routine GrowBonusRoad();

    std::vector<std::unique_ptr<BaseSlotData>> m_mergedDatas;  // the merged outcomes the gates show
};

}  // namespace Tarnel::Game::Controller
