#pragma once

#include <memory>
#include <string>

#include "engine/handle/LifeToken.h"

namespace Engine {

// Anything the engine names and can destroy: scene objects, components, data assets.
class Object {
public:
    explicit Object(std::string name = {});
    virtual ~Object();
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    const std::string& Name() const { return m_name; }
    void SetName(std::string name) { m_name = std::move(name); }

    const std::shared_ptr<LifeToken>& Token() const { return m_token; }

private:
    std::string m_name;
    std::shared_ptr<LifeToken> m_token;
};

}  // namespace Engine
