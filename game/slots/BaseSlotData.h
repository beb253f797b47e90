#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/data/DataAsset.h"

// One outcome a slot machine or an incremental gate can give the run: an operation with an
// operand on a weapon statistic, or a bonus. Records are shared assets; a caller that changes
// the value works on its own copy.
class BaseSlotData : public Engine::DataAsset {
public:
    enum class Type : std::int32_t { Standart = 0, Bonus = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(Type, Standart, Bonus)
    enum class Operation : std::int32_t { Add = 0, Subtract = 1, Multiply = 2, Divide = 3, Equal = 4 };
    BOOST_DESCRIBE_NESTED_ENUM(Operation, Add, Subtract, Multiply, Divide, Equal)

    std::string m_Id;
    Type m_Type = Type::Standart;
    std::string m_Title;
    std::string m_Sprite;
    Operation m_Operation = Operation::Add;
    float m_Value = 0.0f;
    // Cards and gates show m_Value times this; the operand applied is m_Value itself.
    float m_OffsetMultiplier = 1.0f;

    using Engine::DataAsset::DataAsset;

    virtual void ApplyData(bool isJackPot);
    // A run-time copy of the record's own kind (a damage record copies as a damage record), its
    // fields copied, named "<name>(Clone)"; null, with the problem logged, for an unregistered kind.
    std::unique_ptr<BaseSlotData> Clone() const;

protected:
    // Add and Subtract go through the statistic's bounded operations; Multiply, Divide and Equal
    // write the field directly. An operation outside the enumeration does nothing.
    template <class Increase, class Decrease>
    void ApplyOperation(float& field, Increase increase, Decrease decrease) const {
        switch (m_Operation) {
            case Operation::Add: increase(m_Value); break;
            case Operation::Subtract: decrease(m_Value); break;
            case Operation::Multiply: field *= m_Value; break;
            case Operation::Divide: field /= m_Value; break;
            case Operation::Equal: field = m_Value; break;
        }
    }

    BOOST_DESCRIBE_CLASS(BaseSlotData, (Engine::DataAsset),
                         (m_Id, m_Type, m_Title, m_Sprite, m_Operation, m_Value, m_OffsetMultiplier), (), ())
};
