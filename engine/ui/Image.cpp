/*
 * Clamps the fill share on reading as well as writing, because direct writes to the field bypass
 * the setter.
 */
#include "engine/ui/Image.h"

#include <algorithm>

#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Engine::Image)

namespace Engine {

float Image::FillAmount() const { return std::clamp(m_FillAmount, 0.0f, 1.0f); }

void Image::SetFillAmount(float amount) { m_FillAmount = std::clamp(amount, 0.0f, 1.0f); }

}  // namespace Engine
