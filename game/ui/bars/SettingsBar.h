#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Button.h"

namespace Tarnel::UI {

// The settings drawer: its button opens and closes it, and its two switches flip the saved sound
// and haptics settings (the music volume follows the sound switch at once). A fresh install takes
// both switches from the remote defaults, once, half a second after the drawer starts. The
// switches change the record in memory; the next save writes them.
class SettingsBar : public Engine::Component {
public:
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_HideFeedback;
    Engine::Handle<Engine::SceneObject> m_HapticDisableIcon;
    ENGINE_NOTE(SettingsBar, m_HapticDisableIcon, "shown exactly while haptics are off", "")
    Engine::Handle<Engine::SceneObject> m_SoundDisableIcon;
    ENGINE_NOTE(SettingsBar, m_SoundDisableIcon, "shown exactly while sound is off", "")
    Engine::Handle<Engine::Button> m_DrawerButton;
    ENGINE_NOTE(SettingsBar, m_DrawerButton, "bound to OnClickBtn", "")
    Engine::Handle<Engine::Button> m_HapticButton;
    ENGINE_NOTE(SettingsBar, m_HapticButton, "bound to OnClickBtnHaptic", "")
    Engine::Handle<Engine::Button> m_SoundButton;
    ENGINE_NOTE(SettingsBar, m_SoundButton, "bound to OnClickBtnSound", "")
    bool Shown = false;
    ENGINE_STATE(SettingsBar, Shown, "whether the drawer is open")

    static constexpr float kApplyDelay = 0.5f;  // s after start

    void OnClickBtn();
    void OnClickBtnHaptic();
    void OnClickBtnSound();
    // Seeds the switches from the remote defaults on a fresh install, then sets the music volume.
    static void ApplySettings();

    void OnCreated() override;
    void OnEnabled() override;
    void OnStart() override;
    void OnPhysicsStep() override;

    BOOST_DESCRIBE_CLASS(SettingsBar, (Engine::Component),
                         (m_ShowFeedback, m_HideFeedback, m_HapticDisableIcon, m_SoundDisableIcon, m_DrawerButton,
                          m_HapticButton, m_SoundButton, Shown),
                         (), ())

private:
    static void ApplyMusicVolume();
};

}  // namespace Tarnel::UI
