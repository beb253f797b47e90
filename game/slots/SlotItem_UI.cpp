/*
 * Fills one slot card from an outcome and the gate it belongs to. Customize writes the title and
 * the signed value, colours the value by its operation, and then either shows the outcome's own
 * sprite or passes a bonus on to CustomizeBonus. A bonus is told by picture alone, so both labels
 * are switched off; a weapon bonus finds its picture through the level runner's weapon controller.
 * Each label and the icon may be absent, and only its own part is then skipped.
 */
#include "game/slots/SlotItem_UI.h"

#include "engine/reflect/Registration.h"
#include "game/flow/level/LevelManager.h"
#include "game/obstacles/NumberText.h"
#include "game/runner/Runner.h"
#include "game/slots/BaseSlotData.h"
#include "game/slots/SlotData_Weapon.h"
#include "game/slots/SlotGate.h"
#include "game/weapons/WeaponController.h"
#include "game/weapons/WeaponData.h"

ENGINE_REGISTER_COMPONENT(Tarnel::UI::SlotItem_UI)

namespace Tarnel::UI {

namespace {

using Operation = BaseSlotData::Operation;

const char* Prefix(Operation operation) {
    switch (operation) {
        case Operation::Add: return "+";
        case Operation::Subtract: return "-";
        case Operation::Multiply: return "X";
        case Operation::Divide: return "/";
        default: return "";
    }
}

constexpr float kJackpotIconScale = 3.0f;

}  // namespace

void SlotItem_UI::Customize(const BaseSlotData& slotData, const RunnerGenerator::SlotGate& gate) {
    if (m_TitleText) m_TitleText->SetText(slotData.m_Title);
    if (m_ValueText) {
        // The number is the value times its offset multiplier: an Add of 5 with multiplier 2 puts
        // "+" before the formatted 10.
        m_ValueText->SetText(Prefix(slotData.m_Operation) +
                             RunnerGenerator::DefaultNumber(slotData.m_Value * slotData.m_OffsetMultiplier));
        const Operation op = slotData.m_Operation;
        // The operation alone decides the colour, not the size of the effect: multiplying by 0.5
        // still counts as positive.
        m_ValueText->m_Color = op == Operation::Subtract || op == Operation::Divide ? m_NegativeColor
                               : op == Operation::Equal                           ? m_EqualColor
                                                                                  : m_PositiveColor;
    }
    if (slotData.m_Type == BaseSlotData::Type::Bonus)
        CustomizeBonus(slotData, gate);
    else if (m_Icon)
        m_Icon->m_Sprite = slotData.m_Sprite;
}

void SlotItem_UI::CustomizeBonus(const BaseSlotData& slotData, const RunnerGenerator::SlotGate& gate) {
    if (m_TitleText) m_TitleText->SetEnabled(false);
    if (m_ValueText) m_ValueText->SetEnabled(false);
    if (!m_Icon) return;
    if (slotData.m_Id == "sd_b_money") {
        m_Icon->m_Sprite = slotData.m_Sprite;
        return;
    }
    if (slotData.m_Id != "sd_b_weapon") return;
    const auto* weaponBonus = dynamic_cast<const SlotData_Weapon*>(&slotData);
    const auto* runner = Managers::LevelManager::LevelRunner();
    const Game::WeaponController* controller = runner ? runner->m_WeaponController.Get() : nullptr;
    // A missing runner or controller, or data of another type, ends in null here, and the icon
    // then keeps the sprite it had.
    const Game::WeaponData* weapon =
        controller && weaponBonus ? controller->FindUpperWeaponData(weaponBonus->m_UpperWeaponLevel) : nullptr;
    if (!weapon) return;
    if (gate.IsJackPot()) {
        m_Icon->m_Sprite = weapon->m_FullSprite;
        // The scale is set, not multiplied, so customizing the same card again leaves it at 3.
        if (Engine::Transform* parent = m_Icon->GetTransform().Parent())
            parent->SetLocalScale(glm::vec3(kJackpotIconScale));
        return;
    }
    // The sign is tested on the original index because a negative one turns huge as size_t. With
    // three sprites, 0 to 2 pick one; -1 or 3 leave the icon alone.
    const auto index = static_cast<std::size_t>(gate.m_GateIndex);
    if (gate.m_GateIndex >= 0 && index < weapon->m_Sprites.size()) m_Icon->m_Sprite = weapon->m_Sprites[index];
}

}  // namespace Tarnel::UI
