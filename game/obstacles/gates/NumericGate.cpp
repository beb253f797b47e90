/*
 * Builds a gate's label text from its type name, operation sign and number, called here from the
 * validation step alone.
 */
#include "game/obstacles/gates/NumericGate.h"

#include "engine/reflect/Registration.h"
#include "game/obstacles/NumberText.h"

ENGINE_REGISTER_COMPONENT(Tarnel::RunnerGenerator::NumericGate)

namespace Tarnel::RunnerGenerator {

void NumericGate::OnValidate() {
    if (m_TypeText && m_NumericText) UpdateGateElements();
}

// Uses both labels without testing them, so a caller must check them first, as OnValidate does.
void NumericGate::UpdateGateElements() {
    m_TypeText->SetText(m_GateType);
    m_NumericText->SetText(GetOperation() + DefaultNumber(m_Value));
}

std::string NumericGate::GetOperation() {
    switch (m_Operation) {
        case Operation::Subtract: return "-";
        case Operation::Multiply: return "x";
        case Operation::Divide: return "%";
        default: return "+";
    }
}

}  // namespace Tarnel::RunnerGenerator
