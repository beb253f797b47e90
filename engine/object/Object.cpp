/*
 * Points a shared life token at the object until the destructor nulls it.
 */
#include "engine/object/Object.h"

namespace Engine {

Object::Object(std::string name) : m_name(std::move(name)), m_token(std::make_shared<LifeToken>()) {
    m_token->target = this;
}

Object::~Object() { m_token->target = nullptr; }

}  // namespace Engine
