#pragma once

#include <boost/describe/class.hpp>
#include <memory>
#include <string>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLabel.h"
#include "game/obstacles/gates/Gate.h"
#include "game/slots/BaseSlotData.h"

namespace Tarnel::RunnerGenerator {

// A gate carrying an outcome record: passing it applies the record to the runner's weapon
// statistics. Shooting a damage or fire-rate gate raises its value, so a negative gate shot
// enough turns positive. All reading and changing goes to the gate's own copy of the record.
class IncrementalGate : public Gate {
public:
    Engine::Handle<Engine::TextLabel> m_TitleText;
    Engine::Handle<Engine::TextLabel> m_ValueText;
    Engine::Handle<Engine::Renderer> m_Renderer;
    float m_IncreaseValueMultiplier_Damage = 1.0f;    // per shot, per point of current damage
    float m_IncreaseValueMultiplier_FireRate = 0.1f;  // per shot, per point of current damage
    Engine::Handle<BaseSlotData> m_SlotData;
    Engine::Handle<Engine::Material> m_PositiveMaterial;
    Engine::Handle<Engine::Material> m_NegativeMaterial;
    Engine::Handle<Engine::Material> m_NotrMaterial;  // the shown value is in [0, 1)
    Engine::Handle<Engine::FeedbackSequence> m_IncreaseValueFeedbacks;
    std::unique_ptr<BaseSlotData> m_SlotDataClone;  // made at start; never stored
    bool m_isInteracted = false;

    void OnStart() override;
    void OnFrame() override;
    // The content tools' validation step: with both labels set, copies the record and shows it.
    void OnValidate();
    void OnInteraction(Engine::Collider& _collider) override;

    virtual void UpdateGateElements();
    // The sign of the shown value; sets the frame material to match.
    virtual std::string GetOperation();
    // One projectile hit.
    virtual void IncreaseValue();

    BOOST_DESCRIBE_CLASS(IncrementalGate, (Gate),
                         (m_TitleText, m_ValueText, m_Renderer, m_IncreaseValueMultiplier_Damage,
                          m_IncreaseValueMultiplier_FireRate, m_SlotData, m_PositiveMaterial, m_NegativeMaterial,
                          m_NotrMaterial, m_IncreaseValueFeedbacks, m_isInteracted),
                         (), ())

private:
    void CopySlotData();
    void SetFrameMaterial(const Engine::Handle<Engine::Material>& material);
    float ShownValue() const { return m_SlotDataClone->m_Value * m_SlotDataClone->m_OffsetMultiplier; }
    const std::string& ShownNumber();

    std::string m_shownNumber;  // ShownValue as the label writes it, kept while the value stays
    float m_shownFor = 0.0f;
    bool m_shownValid = false;
};

}  // namespace Tarnel::RunnerGenerator
