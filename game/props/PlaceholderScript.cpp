/*
 * Places one copy of the template on creation, or logs a warning and places nothing when no
 * template is set.
 */
#include "game/props/PlaceholderScript.h"

#include "engine/data/Instantiate.h"
#include "engine/platform/Log.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::PlaceholderScript)

namespace Tarnel::Game {

void PlaceholderScript::OnCreated() {
    if (!m_InstantiatePrefab.IsSet()) {
        Engine::Log::Get().Warning("placeholder '" + ObjectName() + "' has no template to place");
        return;
    }
    Engine::SceneObject* copy = Engine::Instantiate(GetWorld(), m_InstantiatePrefab, m_Transform ? &m_Transform->GetTransform() : nullptr);
    // The copy already has its parent here, so the position counts from m_Transform.
    if (copy) copy->GetTransform().SetLocalPosition(m_VectorPosition);
}

}  // namespace Tarnel::Game
