#pragma once

#include <boost/describe.hpp>

#include "engine/feedback/Feedback.h"
#include "engine/handle/Handle.h"

namespace Engine {

enum class ActivationMode { Activate, Deactivate, Toggle };
BOOST_DESCRIBE_ENUM(ActivationMode, Activate, Deactivate, Toggle)

// Switches a scene object on or off when played; reset gives it back the state it had when the
// sequence was initialised.
class SetActiveFeedback : public Feedback {
public:
    Handle<SceneObject> m_Target;
    ActivationMode m_Mode = ActivationMode::Activate;

    BOOST_DESCRIBE_CLASS(SetActiveFeedback, (Feedback), (m_Target, m_Mode), (), ())

protected:
    void OnInitialise(SceneObject& owner) override;
    void OnPlay(const glm::vec3& position, float intensity) override;
    void OnReset() override;

private:
    bool m_initialActive = true;
};

}  // namespace Engine
