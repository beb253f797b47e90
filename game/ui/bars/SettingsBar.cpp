/*
 * Runs the settings drawer on top of the settings held in the player data. Clicks flip a flag in
 * that record, and the physics step copies the flags to the "disabled" icons, so the click
 * handlers never touch the icons themselves. Shortly after start the remote defaults are applied
 * once and the level manager is told to apply the sound switch.
 */
#include "game/ui/bars/SettingsBar.h"

#include "engine/reflect/Registration.h"
#include "game/core/utilities/Utilities.h"
#include "game/data/local/PlayerData.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/level/LevelManager.h"
#include "game/ui/core/ButtonClick.h"
#include "game/ui/screens/UiAnalytics.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SettingsBar)

namespace Tarnel::UI {

namespace {

// Points into the live record, so writes through it change the settings themselves; null while
// there is no player data, which callers must check.
Data::Local::SettingsData* SavedSettings() {
    auto* playerData = Data::Local::PlayerData::Instance();
    return playerData ? &playerData->m_Data.m_Settings : nullptr;
}

// Acts only on a change, since the physics step calls it again and again with the same answer.
void SetActive(Engine::SceneObject* object, bool active) {
    if (object && object->ActiveSelf() != active) object->SetActive(active);
}

}  // namespace

void SettingsBar::OnCreated() {
    if (auto* show = m_ShowFeedback.Get()) show->Initialise();
    if (auto* hide = m_HideFeedback.Get()) hide->Initialise();
}

void SettingsBar::OnEnabled() {
    Core::UI::ListenToClicks(m_subscriptions, m_DrawerButton.Get(), [this] { OnClickBtn(); });
    Core::UI::ListenToClicks(m_subscriptions, m_HapticButton.Get(), [this] { OnClickBtnHaptic(); });
    Core::UI::ListenToClicks(m_subscriptions, m_SoundButton.Get(), [this] { OnClickBtnSound(); });
}

// The call captures nothing and ApplySettings is static, so it does not depend on this bar still
// existing when the delay ends.
void SettingsBar::OnStart() { Core::Utilities::DelayedCall(kApplyDelay, [] { ApplySettings(); }); }

void SettingsBar::ApplySettings() {
    Data::Local::SettingsData* settings = SavedSettings();
    if (!settings) return;
    // m_Remote records that the defaults were taken; without it each start would overwrite the
    // player's own choices.
    if (!settings->m_Remote) {
        const auto& parameters = Data::Remote::RemoteVariables::Instance()->m_Parameters;
        settings->m_IsHapticOn = parameters.m_AndroidHapticOn;
        settings->m_IsSoundOn = parameters.m_AndroidSoundOn;
        settings->m_Remote = true;
    }
    ApplyMusicVolume();
}

void SettingsBar::ApplyMusicVolume() {
    if (Managers::LevelManager* level = Managers::LevelManager::Instance()) level->ApplySoundSwitch();
}

void SettingsBar::OnPhysicsStep() {
    const Data::Local::SettingsData* settings = SavedSettings();
    if (!settings) return;
    SetActive(m_HapticDisableIcon.Get(), !settings->m_IsHapticOn);
    SetActive(m_SoundDisableIcon.Get(), !settings->m_IsSoundOn);
}

void SettingsBar::OnClickBtn() {
    // Shown still holds the state before the tap, so an open drawer reports and plays its closing.
    if (Shown) {
        UiAnalytics::Tapped("btn_settingsoff_tapped");
        if (auto* hide = m_HideFeedback.Get()) hide->Play();
    } else {
        UiAnalytics::Tapped("btn_settingson_tapped");
        if (auto* show = m_ShowFeedback.Get()) show->Play();
    }
    Shown = !Shown;
}

void SettingsBar::OnClickBtnHaptic() {
    Data::Local::SettingsData* settings = SavedSettings();
    if (!settings) return;
    // Flipped before reporting, so the event names the new state.
    settings->m_IsHapticOn = !settings->m_IsHapticOn;
    UiAnalytics::Tapped(settings->m_IsHapticOn ? "btn_hapticon_tapped" : "btn_hapticoff_tapped");
}

void SettingsBar::OnClickBtnSound() {
    Data::Local::SettingsData* settings = SavedSettings();
    if (!settings) return;
    settings->m_IsSoundOn = !settings->m_IsSoundOn;
    ApplyMusicVolume();
    UiAnalytics::Tapped(settings->m_IsSoundOn ? "btn_soundon_tapped" : "btn_soundoff_tapped");
}

}  // namespace Tarnel::UI
