#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <vector>

#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/FieldNote.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "game/ui/core/CoreButton.h"

namespace Tarnel::UI {

// The upgrade button of one incremental property: it shows the next level's price and value and
// the level reached, buys that level for coins, or offers it for a rewarded ad when the player
// cannot pay. At the top of its table, or with a table that has no levels, it shows its maximum
// look and refuses to buy.
class PropertyBtn : public Engine::Component {
public:
    Engine::Handle<Core::UI::CoreButton> m_Btn;  // clicks OnClick
    std::vector<Engine::Handle<Engine::Image>> m_Icons;  // designer-set; nothing reads them
    Engine::Handle<Engine::SceneObject> m_ValidState;    // the player can pay the next level
    Engine::Handle<Engine::SceneObject> m_InValidState;  // part of the set of looks; never chosen
    Engine::Handle<Engine::SceneObject> m_FreeState;     // the player cannot pay: a rewarded ad grants it
    Engine::Handle<Engine::SceneObject> m_MaxState;      // nothing left to buy
    std::vector<Engine::Handle<Engine::TextLabel>> m_CostTexts;
    std::vector<Engine::Handle<Engine::TextLabel>> m_PropertyNameTexts;
    std::vector<Engine::Handle<Engine::TextLabel>> m_ValueTexts;
    std::vector<Engine::Handle<Engine::TextLabel>> m_LevelTexts;
    Engine::Handle<Engine::TextLabel> m_FreeIncrementText;  // how many levels an ad grants
    std::string m_PropertyId;
    ENGINE_NOTE(PropertyBtn, m_PropertyId, "the incremental property: Damage, FireRate, Level or Income", "")
    bool m_AutoUpdate = false;
    ENGINE_NOTE(PropertyBtn, m_AutoUpdate, "refresh every frame; otherwise at start and after each click", "")
    bool m_PrettyValue = false;
    ENGINE_NOTE(PropertyBtn, m_PrettyValue, "the price in the short form (1.5K)", "")

    void OnEnabled() override;
    void OnStart() override;
    void OnFrame() override;

    // A bought level when the player can pay; otherwise the rewarded offer.
    virtual void OnClick();
    // Asks the incremental manager for the level (bought, or free after an ad) and reports it.
    virtual void IncrementValue(bool _isRewarded);
    // Shows the look, price, value and level the property and the balance call for.
    virtual void UpdateState();
    // Activates _stateObj among the four looks and deactivates the others.
    virtual void SetStates(Engine::SceneObject* _stateObj);
    virtual void UpdateCostTexts(const std::string& _text);
    virtual void UpdatePropertyNameTexts(const std::string& _text);
    virtual void UpdateValueTexts(const std::string& _text);
    // Also writes the free offer's "+" and the levels an ad grants.
    virtual void UpdateLevelTexts(const std::string& _text);

    BOOST_DESCRIBE_CLASS(PropertyBtn, (Engine::Component),
                         (m_Btn, m_Icons, m_ValidState, m_InValidState, m_FreeState, m_MaxState, m_CostTexts,
                          m_PropertyNameTexts, m_ValueTexts, m_LevelTexts, m_FreeIncrementText, m_PropertyId,
                          m_AutoUpdate, m_PrettyValue),
                         (), ())

private:
    void ShowMaximum();
};

}  // namespace Tarnel::UI
