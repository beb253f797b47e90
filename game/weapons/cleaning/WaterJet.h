#pragma once

#include <boost/describe/class.hpp>
#include <cstdint>
#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "game/flow/events/EventParams.h"
#include "game/incremental/IncrementalValue.h"

namespace Tarnel::RunnerGenerator {
class Runner;
}

namespace Tarnel::Game {

// The runner's water jet: shown in the mud, its look following the jet level (the "Level"
// upgrade), its clean sound playing while the level plays.
class WaterJet : public Engine::Component {
public:
    struct Level {
        std::int32_t m_Trigger = 1;  // the jet level from which this look applies
        Engine::Handle<Engine::SceneObject> m_Skin;
        BOOST_DESCRIBE_CLASS(Level, (), (m_Trigger, m_Skin), (), ())
    };

    glm::vec2 m_ScaleMinMax{0.5f, 1.0f};  // smallest and largest size factor of beam and dirty weapons
    std::vector<Level> m_Levels;           // ascending m_Trigger
    Engine::Handle<Engine::FeedbackSequence> m_SizeUpgradeFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_HideFeedbacks;
    Engine::Handle<Engine::FeedbackSequence> m_SetLevelFeedbacks;
    Engine::Handle<Engine::SceneObject> m_CleanSound;
    std::optional<std::size_t> m_CurrentLevel;  // index into m_Levels of the look in use

    // The jet level: the runner's "Level" upgrade.
    std::int32_t JetLevel() const;
    void Show();
    void Hide();
    void SetLevel(std::size_t level);

    void OnEnabled() override;
    void OnFrame() override;

    BOOST_DESCRIBE_CLASS(WaterJet, (Engine::Component),
                         (m_ScaleMinMax, m_Levels, m_SizeUpgradeFeedbacks, m_ShowFeedbacks, m_HideFeedbacks,
                          m_SetLevelFeedbacks, m_CleanSound),
                         (), ())

private:
    void OnMudEnter(const Managers::EventParams*) { Show(); }
    void OnMudExit(const Managers::EventParams*) { Hide(); }
    void OnPlayStart(const Managers::EventParams*);
    void OnPlayEnd(const Managers::EventParams*);
    void SetCleanSound(bool active);

};

}  // namespace Tarnel::Game
