#include "game/obstacles/gates/IncrementalGate.h"

#include <cstring>

#include "engine/reflect/Registration.h"
#include "game/obstacles/NumberText.h"
#include "game/runner/interactables/LevelRunner.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::IncrementalGate)

namespace Tarnel::RunnerGenerator {

void IncrementalGate::CopySlotData() { m_SlotDataClone = m_SlotData ? m_SlotData->Clone() : nullptr; }

void IncrementalGate::OnStart() { CopySlotData(); }

void IncrementalGate::OnFrame() {
    Gate::OnFrame();
    UpdateGateElements();
}

void IncrementalGate::OnValidate() {
    if (!m_TitleText || !m_ValueText) return;
    CopySlotData();
    UpdateGateElements();
}

void IncrementalGate::UpdateGateElements() {
    if (!m_SlotDataClone) return;
    const std::string sign = GetOperation();
    // Shown every frame, changed only when the gate is shot: a label is written when it would
    // read differently, not rebuilt and copied each frame.
    const std::string& title = m_SlotDataClone->m_Title;
    if (m_TitleText && m_TitleText->Text() != title) m_TitleText->SetText(title);
    if (!m_ValueText) return;
    const std::string& number = ShownNumber();
    const std::string& shown = m_ValueText->Text();
    if (shown.size() != sign.size() + number.size() || shown.compare(0, sign.size(), sign) != 0 ||
        shown.compare(sign.size(), number.size(), number) != 0)
        m_ValueText->SetText(sign + number);
}

// The value changes only when the gate is shot, but is shown every frame: format it again only
// then (to the bit: -0 reads "-0.0").
const std::string& IncrementalGate::ShownNumber() {
    const float shown = ShownValue();
    if (!m_shownValid || std::memcmp(&shown, &m_shownFor, sizeof shown) != 0) {
        m_shownNumber = FixedNumber(shown, 1);
        m_shownFor = shown;
        m_shownValid = true;
    }
    return m_shownNumber;
}

std::string IncrementalGate::GetOperation() {
    // The neutral look is decided on the unformatted value: 0.96 reads "1.0" but stays neutral.
    const float shown = ShownValue();
    if (shown >= 0.0f && shown < 1.0f) {
        SetFrameMaterial(m_NotrMaterial);
        return "";
    }
    using Operation = BaseSlotData::Operation;
    switch (m_SlotDataClone->m_Operation) {
        case Operation::Subtract: SetFrameMaterial(m_NegativeMaterial); return "-";
        case Operation::Multiply: SetFrameMaterial(m_PositiveMaterial); return "x";
        case Operation::Divide: SetFrameMaterial(m_NegativeMaterial); return "%";
        case Operation::Equal: SetFrameMaterial(m_PositiveMaterial); return "";
        default: SetFrameMaterial(m_PositiveMaterial); return "+";
    }
}

void IncrementalGate::SetFrameMaterial(const Engine::Handle<Engine::Material>& material) {
    if (!m_Renderer) return;
    // Asked every frame, it changes only when the gate's sign does.
    Engine::Material* wanted = material.Get();
    if (!m_Renderer->SharedMaterials().empty() && m_Renderer->SharedMaterial() == wanted) return;
    m_Renderer->SetSharedMaterial(wanted);
}

void IncrementalGate::OnInteraction(Engine::Collider& _collider) {
    // Of a pair, once the first related gate has applied its record this one is spent.
    if (!m_RelatedGates.empty() && m_RelatedGates.front()) {
        auto* first = m_RelatedGates.front()->GetSceneObject().GetComponent<IncrementalGate>();
        if (first && first->m_isInteracted) return;
    }
    Gate::OnInteraction(_collider);
    // Only the runner passing applies the record, and only once: a projectile's hit raises the
    // value (IncreaseValue) instead, or every shot would apply the gate again and the statistic
    // and the gate would feed each other without bound.
    if (!m_SlotDataClone || m_isInteracted || !Interactable::IsValidInteraction(_collider)) return;
    m_SlotDataClone->ApplyData(false);
    m_isInteracted = true;
}

void IncrementalGate::IncreaseValue() {
    if (!m_SlotDataClone) return;
    m_BulletInteracted = true;
    const std::string& id = m_SlotDataClone->m_Id;
    const bool damageGate = id == "sd_damage";
    if (damageGate || id == "sd_firerate") {
        const auto* stats = LevelShootData();
        const float multiplier = damageGate ? m_IncreaseValueMultiplier_Damage : m_IncreaseValueMultiplier_FireRate;
        // Both kinds grow with the current damage: the stronger the shots, the faster a gate grows.
        const float gain = stats ? stats->m_Damage * multiplier : 0.0f;
        using Operation = BaseSlotData::Operation;
        if (m_SlotDataClone->m_Operation == Operation::Add) {
            m_SlotDataClone->m_Value += gain;
        } else if (m_SlotDataClone->m_Operation == Operation::Subtract) {
            m_SlotDataClone->m_Value -= gain;
            if (m_SlotDataClone->m_Value < 0.0f) {
                m_SlotDataClone->m_Operation = Operation::Add;
                m_SlotDataClone->m_Value = 0.0f;
            }
        }
    }
    if (m_IncreaseValueFeedbacks) m_IncreaseValueFeedbacks->Play();
}

}  // namespace Tarnel::RunnerGenerator
