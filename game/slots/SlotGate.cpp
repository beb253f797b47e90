#include "game/slots/SlotGate.h"

#include <algorithm>
#include <cmath>

#include "engine/data/Instantiate.h"
#include "engine/object/World.h"
#include "engine/time/Time.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/RectTransform.h"
#include "game/core/utilities/Utilities.h"
#include "game/flow/events/EventNames.h"
#include "game/slots/SlotGateController.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::SlotGate)

namespace Tarnel::RunnerGenerator {

namespace {

using Managers::EventManager;
namespace Names = Managers::EventNames;

constexpr float kPrepareDelay = 0.15f;

Engine::RectTransform* StripOf(const Engine::Handle<Engine::GridLayout>& strip) {
    return strip ? strip->GetSceneObject().GetComponent<Engine::RectTransform>() : nullptr;
}

}  // namespace

void SlotGate::OnEnabled() {
    EventManager::Listen(m_subscriptions, Names::kLevelSetupEnd, *this, &SlotGate::OnLevelSetupEnd);
}

void SlotGate::OnLevelSetupEnd(const Managers::EventParams*) {
    Engine::Handle<SlotGate> self = this;
    Core::Utilities::DelayedCall(kPrepareDelay, [self] {
        if (self) self->PrepareReel();
    });
}

int SlotGate::SelectedIndex() const {
    const auto it = std::find_if(m_UsedDatas.begin(), m_UsedDatas.end(),
                                 [](const SlotDataProperty& entry) { return entry.m_Select; });
    return it == m_UsedDatas.end() ? -1 : static_cast<int>(it - m_UsedDatas.begin());
}

void SlotGate::PrepareReel() {
    if (m_SpinSlotItemsPlaceholder) m_SlotItemCellSize = m_SpinSlotItemsPlaceholder->m_CellSize;
    // A gate of a merged arrangement has no reel of its own: it gets its outcome from the merge.
    if (!m_UsedDatas.empty()) m_ReturnedBaseData = m_UsedDatas.front().m_SlotData;
    if (const int selected = SelectedIndex(); selected >= 0)
        m_ReturnedSlotData = m_UsedDatas[static_cast<std::size_t>(selected)].m_SlotData;
    if (m_SpinContainer) m_SpinContainer->SetActive(true);
    if (m_GateContainer) m_GateContainer->SetActive(false);
    if (!m_SpinSlotItemsPlaceholder || !m_RefSlotItemUI.IsSet()) return;
    Engine::Transform& strip = m_SpinSlotItemsPlaceholder->GetTransform();
    for (std::int32_t r = 0; r < m_RepeatUIItem; ++r) {
        for (const SlotDataProperty& entry : m_UsedDatas) {
            Engine::SceneObject* card = Engine::Instantiate(GetWorld(), m_RefSlotItemUI, &strip);
            auto* item = card ? card->GetComponent<UI::SlotItem_UI>() : nullptr;
            if (!item) continue;
            if (entry.m_SlotData) {
                item->Customize(*entry.m_SlotData, *this);
                card->SetName(card->Name() + "_" + entry.m_SlotData->m_Id);
            }
            m_SlotItems.emplace_back(item);
        }
    }
    ShowCardsInWindow();
}

float SlotGate::GetItemPosY() const {
    const float h = m_SlotItemCellSize.y;
    const auto n = static_cast<float>(m_UsedDatas.size());
    return h * static_cast<float>(SelectedIndex() + 1) + (h * n * static_cast<float>(m_TurnCount) - h);
}

void SlotGate::Spin() {
    if (!m_ReturnedSlotData || m_isSpinned) return;
    StartRoutine(SpinRoutine());
}

Engine::Routine SlotGate::SpinRoutine() {
    m_isSpinned = true;
    if (m_SpinningStartFeedbacks) m_SpinningStartFeedbacks->Play();
    Engine::Handle<Engine::RectTransform> strip = StripOf(m_SpinSlotItemsPlaceholder);
    const float target = -GetItemPosY();
    const glm::vec2 start = strip ? strip->m_AnchoredPosition : glm::vec2(0.0f);
    const glm::vec2 end{start.x, target};
    float progress = 0.0f;
    while (true) {
        progress += GetWorld().GetTime().Delta() * m_SpinSpeed;
        const float t = std::clamp(progress, 0.0f, 1.0f);
        // The curve is read at the unclamped progress: it carries the strip the last part home.
        const float y = m_SpinCurve.Evaluate(progress) * (start.y + t * (end.y - start.y));
        if (strip) strip->m_AnchoredPosition = {start.x + t * (end.x - start.x), y};
        if (y <= target) break;
        co_await Engine::NextFrame{};
    }
    SpineEnd();
}

void SlotGate::SpineEnd() {
    ConvertGate(m_ReturnedSlotData.Get());
    if (m_OnSpinEnd) m_OnSpinEnd(m_ReturnedSlotData.Get());
}

void SlotGate::ConvertGate(BaseSlotData* slotData) {
    m_isSpinned = true;
    if (m_GateContainer) m_GateContainer->SetActive(true);
    if (m_SpinContainer) m_SpinContainer->SetActive(false);
    if (m_GateSlotItem && slotData) m_GateSlotItem->Customize(*slotData, *this);
    m_ReturnedSlotData = slotData;
    if (m_ConvertGateFeedbacks) m_ConvertGateFeedbacks->Play();
}

bool SlotGate::IsJackPot() const {
    const auto* machine = GetSceneObject().GetComponentInParent<Game::Controller::SlotGateController>();
    return machine && machine->m_isJackPot;
}

void SlotGate::OnInteraction(Engine::Collider& _collider) {
    Gate::OnInteraction(_collider);
    // A projectile that hits the gate comes here too; only the runner's pass applies the outcome,
    // or every shot would apply it again.
    if (!Interactable::IsValidInteraction(_collider)) return;
    BaseSlotData* outcome = m_isSpinned ? m_ReturnedSlotData.Get() : m_ReturnedBaseData.Get();
    if (outcome) outcome->ApplyData(IsJackPot());
}

void SlotGate::OnAfterFrame() {
    if (m_SpinContainer && m_SpinContainer->ActiveInHierarchy()) ShowCardsInWindow();
}

// The reel's window is one card high and the strip is much longer, so only the cards passing
// through the window show their faces (a card's children). The strip grows upward from the window's bottom: card k sits in
// the window when the strip stands k cells down.
void SlotGate::ShowCardsInWindow() {
    const Engine::RectTransform* strip = StripOf(m_SpinSlotItemsPlaceholder);
    const float h = m_SlotItemCellSize.y;
    if (!strip || h <= 0.0f) return;
    const float offset = strip->m_AnchoredPosition.y;
    for (std::size_t k = 0; k < m_SlotItems.size(); ++k) {
        if (!m_SlotItems[k]) continue;
        const bool inWindow = std::abs(offset + static_cast<float>(k) * h) < h;
        // The card's own object stays active so the grid keeps its cell; its face comes and goes.
        for (Engine::Transform* face : m_SlotItems[k]->GetTransform().Children())
            if (face->Owner().ActiveSelf() != inWindow) face->Owner().SetActive(inWindow);
    }
}

}  // namespace Tarnel::RunnerGenerator
