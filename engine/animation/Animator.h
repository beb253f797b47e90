#pragma once

#include <boost/describe.hpp>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/object/Component.h"

namespace Engine {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };
BOOST_DESCRIBE_ENUM(AnimatorParameterType, Float, Int, Bool, Trigger)

// A parameter of an animator set-up, declared in content with its starting value (in the
// field of its type; a trigger's "set" state is m_Bool).
struct AnimatorParameter {
    std::string m_Name;
    AnimatorParameterType m_Type = AnimatorParameterType::Float;
    float m_Float = 0.0f;
    int m_Int = 0;
    bool m_Bool = false;
};
BOOST_DESCRIBE_STRUCT(AnimatorParameter, (), (m_Name, m_Type, m_Float, m_Int, m_Bool))

// Drives an object's animations from named parameters the game sets. The parameters are
// declared by the animator's set-up; using an undeclared name, or one of another type, is a
// content mistake: it logs a warning naming the object and changes nothing. A trigger stays
// set until the animation state machine consumes it or the game resets it.
class Animator : public Component {
public:
    std::vector<AnimatorParameter> m_Parameters;
    float m_Speed = 1.0f;  // playback rate of every animation

    void AddParameter(std::string name, AnimatorParameterType type);

    // Whether the set-up declares the parameter with this type; asks quietly.
    bool HasParameter(std::string_view name, AnimatorParameterType type) const;

    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);
    bool IsTriggerSet(std::string_view name) const;
    // True once for each SetTrigger: how the state machine takes a trigger.
    bool ConsumeTrigger(std::string_view name);
    // Whether any trigger is set: most frames none is, and a reader of many triggers can stop here.
    bool AnyTriggerSet() const;

    // The parameter of this name and type, as the setters find it (warning when there is none),
    // for a reader that asks every frame: `place` keeps where it was found, and a parameter still
    // there under that name is taken without a search. m_Parameters stays open to edits, so the
    // kept place is checked at every use; a place that no longer fits is searched for again.
    AnimatorParameter* Lookup(std::string_view name, AnimatorParameterType type, std::size_t& place) {
        return const_cast<AnimatorParameter*>(std::as_const(*this).Lookup(name, type, place));
    }
    const AnimatorParameter* Lookup(std::string_view name, AnimatorParameterType type, std::size_t& place) const {
        if (place < m_Parameters.size()) {
            const AnimatorParameter& kept = m_Parameters[place];
            if (kept.m_Type == type && kept.m_Name == name) return &kept;
        }
        return Relocate(name, type, place);
    }

    BOOST_DESCRIBE_CLASS(Animator, (), (m_Parameters, m_Speed), (), ())

private:
    const AnimatorParameter* Relocate(std::string_view name, AnimatorParameterType type, std::size_t& place) const;
    AnimatorParameter* Find(std::string_view name, AnimatorParameterType type);
    const AnimatorParameter* Find(std::string_view name, AnimatorParameterType type) const;
};

}  // namespace Engine
