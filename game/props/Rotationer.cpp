/*
 * Sets the world rotation afresh each frame, undoing any turn inherited from the parent.
 */
#include "game/props/Rotationer.h"

#include "engine/object/Transform.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Game::Rotationer)

namespace Tarnel::Game {

void Rotationer::OnFrame() { GetTransform().SetEulerAngles(m_WorldRot); }

}  // namespace Tarnel::Game
