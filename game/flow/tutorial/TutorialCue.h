#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <string>

#include "engine/object/Component.h"
#include "engine/reflect/FieldNote.h"
#include "game/flow/events/EventParams.h"

namespace Tarnel::Managers {

// One tutorial step of the first levels: on m_ShowOn it asks the tutorial manager to show the
// hints of m_Id, on m_HideOn to hide them, while the level number is at most m_LastLevel. With
// m_AfterCamera the hints wait for the camera to arrive: a hint about the runner shown over the
// camera's flight to it points at nothing.
class TutorialCue : public Engine::Component {
public:
    std::string m_Id;
    std::string m_ShowOn;
    std::string m_HideOn;
    std::int32_t m_LastLevel = 1;
    ENGINE_NOTE(TutorialCue, m_LastLevel, "the last level number on which the hint still shows", "")
    bool m_AfterCamera = false;
    ENGINE_NOTE(TutorialCue, m_AfterCamera, "the hint waits until no camera blend is under way", "")

    void OnEnabled() override;

    BOOST_DESCRIBE_CLASS(TutorialCue, (Engine::Component), (m_Id, m_ShowOn, m_HideOn, m_LastLevel, m_AfterCamera), (), ())

private:
    void OnShowOn(const EventParams*);
    void OnHideOn(const EventParams*);
    Engine::Routine ShowAfterTheCamera();

    Engine::RoutineId m_pendingShow = 0;
};

}  // namespace Tarnel::Managers
