/*
 * Shows the weapon on offer and hands it over after a rewarded ad. One number from the popup
 * manager, read again at the grant, indexes both the weapon list and the model list. On enabling,
 * the listed models are switched off, the offered one comes back in the worn skin, and its level
 * is looked up by id in the remote weapon data. Keep only requests the ad; Grant adds the weapon
 * to the runner and closes the popup.
 */
#include "game/ui/popups/ExtraWeaponPopupScript.h"

#include <string>

#include "engine/reflect/Registration.h"
#include "engine/render/Renderer.h"
#include "game/data/remote/RemoteVariables.h"
#include "game/flow/level/LevelManager.h"
#include "game/flow/popup/PopupManager.h"
#include "game/runner/Runner.h"
#include "game/ui/core/RewardedAd.h"
#include "game/weapons/WeaponController2.h"
#include "game/weapons/skins/SkinOwnership.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::ExtraWeaponPopupScript)

namespace Tarnel::UI {

namespace {

// The model's own renderer, or the first child's when its own has no material.
Engine::Renderer* ModelRenderer(Engine::SceneObject& model) {
    auto* own = model.GetComponent<Engine::Renderer>();
    if (own && own->SharedMaterial()) return own;
    return model.GetComponentInChildren<Engine::Renderer>();
}

}  // namespace

void ExtraWeaponPopupScript::OnEnabled() {
    BasePopupScript::OnEnabled();
    const std::int32_t offered = PopupIntegerData();
    for (const auto& model : m_WeaponRendererList)
        if (model) model->SetActive(false);
    // 99 (nothing scheduled) or a number past the lists shows no model instead of reading past them.
    if (offered < 0) return;
    const auto index = static_cast<std::size_t>(offered);
    ShowModel(index);
    // Model and data are checked apart, so an empty data slot still leaves the model visible and
    // the level label untouched.
    if (index >= m_WeaponDatas.size() || !m_WeaponDatas[index]) return;
    const auto* remote = Data::Remote::RemoteVariables::Instance();
    Engine::TextLabel* level = m_WeaponLevel.Get();
    if (!remote || !level) return;
    for (const auto& entry : remote->m_DirtyWeaponData.m_Datas)
        if (entry.m_Id == m_WeaponDatas[index]->m_RemoteId) {
            level->SetText(std::to_string(entry.m_Level));
            return;
        }
}

void ExtraWeaponPopupScript::ShowModel(std::size_t index) {
    if (index >= m_WeaponRendererList.size() || !m_WeaponRendererList[index]) return;
    Engine::SceneObject& model = *m_WeaponRendererList[index];
    model.SetActive(true);
    Engine::Material* skin = Game::Controller::SkinOwnership::WornSkinMaterial();
    if (Engine::Renderer* renderer = ModelRenderer(model); renderer && skin) renderer->SetSharedMaterial(skin);
}

void ExtraWeaponPopupScript::Keep() {
    Engine::Handle<ExtraWeaponPopupScript> self(this);
    // The ad answers later, so the callback holds a handle and grants only if the popup still
    // exists.
    Core::UI::RewardedAd::Request("extraweapon_popup", std::nullopt, [self] {
        if (self) self->Grant();
    });
}

void ExtraWeaponPopupScript::Grant() {
    const std::int32_t offered = PopupIntegerData();
    // The "nothing scheduled" number needs its own test: in a list of 100 weapons or more, 99
    // would pass the range check.
    if (offered != Managers::PopupManager::kNoPopupData && offered >= 0 &&
        static_cast<std::size_t>(offered) < m_WeaponDatas.size()) {
        RunnerGenerator::Runner* runner = Managers::LevelManager::LevelRunner();
        if (runner && runner->m_WeaponController2)
            runner->m_WeaponController2->WeaponAdd(m_WeaponDatas[static_cast<std::size_t>(offered)].Get());
    }
    // Reached on every path, so the popup also closes when the number is out of range or there is
    // no runner.
    Hide();
}

}  // namespace Tarnel::UI
