#pragma once

#include <memory>
#include <string>

namespace Engine {

class Object;

// Shared between an object and every handle to it; the object clears it when it dies,
// which is how a handle learns that its target is gone.
struct LifeToken {
    Object* target = nullptr;
};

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
