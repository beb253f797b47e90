#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <string>

#include "engine/handle/Handle.h"
#include "engine/ui/TextLabel.h"
#include "game/obstacles/gates/Gate.h"

namespace Tarnel::RunnerGenerator {

// A labelled gate showing an operation sign and a number. Its texts are written by the content
// tools (UpdateGateElements) and stored; at run time it only does what every gate does.
class NumericGate : public Gate {
public:
    enum class Operation : std::int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3 };
    BOOST_DESCRIBE_NESTED_ENUM(Operation, Add, Subtract, Multiply, Divide)

    Engine::Handle<Engine::TextLabel> m_TypeText;
    Engine::Handle<Engine::TextLabel> m_NumericText;
    Operation m_Operation = Operation::Add;
    std::string m_GateType;
    float m_Value = 0.0f;

    // The content tools' validation step: with both labels set, writes the title and the value.
    void OnValidate();
    virtual void UpdateGateElements();
    virtual std::string GetOperation();

    BOOST_DESCRIBE_CLASS(NumericGate, (Gate), (m_TypeText, m_NumericText, m_Operation, m_GateType, m_Value), (), ())
};

}  // namespace Tarnel::RunnerGenerator
