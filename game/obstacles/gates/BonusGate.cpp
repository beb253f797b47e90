/*
 * Puts a closed phase in front of the incremental gate: until the bonus opens, IncreaseValue wears
 * down the cover and the base value stays untouched.
 */
#include "game/obstacles/gates/BonusGate.h"

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::BonusGate)

namespace Tarnel::RunnerGenerator {

void BonusGate::OnCreated() {
    m_BonusHealth = m_MaxBonusHealth;
    if (m_QuestionContainer) m_QuestionContainer->SetActive(true);
    if (m_TextObject) m_TextObject->SetActive(false);
    // The dissolve is this gate's own: the renderer's instance copy keeps other gates untouched.
    if (m_FillImage) m_TempMaterial = m_FillImage->Material();
}

void BonusGate::IncreaseValue() {
    if (m_isBonusOpen)
        IncrementalGate::IncreaseValue();
    else
        HitClosedBonus();
}

void BonusGate::HitClosedBonus() {
    if (m_BonusHealth > 0) {
        m_BonusHealth -= 1;
        // The dissolve grows as health falls: with a maximum of 4, the first hit leaves 3 and sets
        // 1 - 0.6 * 0.75 = 0.55, and the last sets 1.0.
        if (m_TempMaterial)
            m_TempMaterial->SetFloat("_DissolveAmount", 1.0f - 0.6f * (static_cast<float>(m_BonusHealth) /
                                                                       static_cast<float>(m_MaxBonusHealth)));
        return;
    }
    if (m_QuestionContainer) m_QuestionContainer->SetActive(false);
    if (m_TextObject) m_TextObject->SetActive(true);
    // From here on IncreaseValue goes to the base gate.
    m_isBonusOpen = true;
}

}  // namespace Tarnel::RunnerGenerator
