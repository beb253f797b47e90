#pragma once

#include <cstddef>
#include <memory>
#include <type_traits>

#include "engine/handle/LifeToken.h"

namespace Engine {

class Object;

// What every handle holds, whatever it points at: the target's life token. Field readers and
// copiers work on this part, so they need no code per target type.
class HandleBase {
public:
    // The target as the object that owns the token (a component, a scene object, an asset).
    Object* Target() const { return m_token ? m_token->target : nullptr; }
    // Points at the object owning the token (null for none).
    void SetToken(std::shared_ptr<LifeToken> token) { m_token = std::move(token); }

protected:
    std::shared_ptr<LifeToken> m_token;
};

// A reference to an object or component that reads as null once the target is destroyed.
// Fields that point at other objects are always handles, never raw pointers. Using one needs
// its target type complete, and with it the Object base every target derives from.
template <class T>
class Handle : public HandleBase {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) {
        if (target) m_token = AsObject(target)->Token();
    }
    Handle(T& target) : Handle(&target) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : Handle(static_cast<T*>(other.Get())) {}

    T* Get() const {
        if (!m_token || !m_token->target) return nullptr;
        if constexpr (std::is_base_of_v<Object, T>)
            return static_cast<T*>(m_token->target);
        else
            return dynamic_cast<T*>(m_token->target);
    }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    template <class U>
    bool operator==(const Handle<U>& other) const {
        return static_cast<const void*>(AsObjectOrNull(Get())) ==
               static_cast<const void*>(Handle<U>::AsObjectOrNull(other.Get()));
    }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* other) const { return Get() == other; }

    void Reset() { m_token.reset(); }

    template <class U>
    friend class Handle;

private:
    static Object* AsObject(T* target) {
        if constexpr (std::is_base_of_v<Object, T>)
            return target;
        else
            return dynamic_cast<Object*>(target);
    }
    static const Object* AsObjectOrNull(const T* target) {
        return target ? AsObject(const_cast<T*>(target)) : nullptr;
    }
};

}  // namespace Engine
