/*
 * Keeps named, typed parameters in one list and reads and writes them by name. The getters and
 * setters go through Find, which wants both name and type to match and logs a warning otherwise; a
 * setter then changes nothing and a getter returns zero or false. Lookup, in the header, tries a
 * remembered index first and falls back on Relocate.
 */
#include "engine/animation/Animator.h"

#include <algorithm>
#include <boost/describe/enum_to_string.hpp>
#include <utility>

#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

namespace Engine {

// Growing the list can move its entries, so a pointer from Find or Lookup must not be kept across
// this call; callers keep an index instead.
void Animator::AddParameter(std::string name, AnimatorParameterType type) {
    m_Parameters.push_back({std::move(name), type});
}

const AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) const {
    // Matches by name alone, so that a parameter of the wrong type gets a different warning from
    // one that is missing.
    const auto it = std::find_if(m_Parameters.begin(), m_Parameters.end(),
                                 [&](const AnimatorParameter& p) { return p.m_Name == name; });
    if (it != m_Parameters.end() && it->m_Type == type) return &*it;
    const char* typeName = boost::describe::enum_to_string(type, "?");
    if (it == m_Parameters.end()) {
        Log::Get().Warning("animator on '" + ObjectName() + "' has no " + typeName + " parameter '" +
                           std::string(name) + "'");
        return nullptr;
    }
    Log::Get().Warning("animator on '" + ObjectName() + "': parameter '" + std::string(name) + "' is of type " +
                       boost::describe::enum_to_string(it->m_Type, "?") + ", not " + typeName);
    return nullptr;
}

AnimatorParameter* Animator::Find(std::string_view name, AnimatorParameterType type) {
    // The as_const picks the const overload; without it this method would call itself endlessly.
    return const_cast<AnimatorParameter*>(std::as_const(*this).Find(name, type));
}

const AnimatorParameter* Animator::Relocate(std::string_view name, AnimatorParameterType type,
                                           std::size_t& place) const {
    const AnimatorParameter* found = Find(name, type);
    // A failed search leaves the place as it was, so the next Lookup searches, and warns, again.
    if (found) place = static_cast<std::size_t>(found - m_Parameters.data());
    return found;
}

bool Animator::HasParameter(std::string_view name, AnimatorParameterType type) const {
    return std::any_of(m_Parameters.begin(), m_Parameters.end(),
                       [&](const AnimatorParameter& p) { return p.m_Name == name && p.m_Type == type; });
}

void Animator::SetFloat(std::string_view name, float value) {
    if (auto* p = Find(name, AnimatorParameterType::Float)) p->m_Float = value;
}
float Animator::GetFloat(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Float);
    return p ? p->m_Float : 0.0f;
}

void Animator::SetInteger(std::string_view name, int value) {
    if (auto* p = Find(name, AnimatorParameterType::Int)) p->m_Int = value;
}
int Animator::GetInteger(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Int);
    return p ? p->m_Int : 0;
}

void Animator::SetBool(std::string_view name, bool value) {
    if (auto* p = Find(name, AnimatorParameterType::Bool)) p->m_Bool = value;
}
bool Animator::GetBool(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Bool);
    return p && p->m_Bool;
}

// The trigger is a flag, not a count: two calls before a ConsumeTrigger give one true, then false.
void Animator::SetTrigger(std::string_view name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->m_Bool = true;
}
void Animator::ResetTrigger(std::string_view name) {
    if (auto* p = Find(name, AnimatorParameterType::Trigger)) p->m_Bool = false;
}
bool Animator::IsTriggerSet(std::string_view name) const {
    const auto* p = Find(name, AnimatorParameterType::Trigger);
    return p && p->m_Bool;
}
bool Animator::AnyTriggerSet() const {
    return std::any_of(m_Parameters.begin(), m_Parameters.end(),
                       [](const AnimatorParameter& p) { return p.m_Type == AnimatorParameterType::Trigger && p.m_Bool; });
}
bool Animator::ConsumeTrigger(std::string_view name) {
    auto* p = Find(name, AnimatorParameterType::Trigger);
    if (!p || !p->m_Bool) return false;
    p->m_Bool = false;
    return true;
}

}  // namespace Engine

ENGINE_REGISTER_COMPONENT(Engine::Animator)
