#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/ComponentCast.h"
#include "engine/object/Object.h"
#include "engine/object/Transform.h"

namespace Engine {

class World;
class Scene;

// A named object in a scene: tag, layer, active flag, a transform and components.
class SceneObject final : public Object {
public:
    SceneObject(World& world, std::string name);
    ~SceneObject() override;

    World& GetWorld() const { return *m_world; }
    Scene* GetScene() const { return m_scene; }
    Transform& GetTransform() { return m_transform; }
    const Transform& GetTransform() const { return m_transform; }

    const std::string& Tag() const { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    bool CompareTag(const std::string& tag) const { return m_tag == tag; }
    int Layer() const { return m_layer; }
    void SetLayer(int layer);

    bool ActiveSelf() const { return m_activeSelf; }
    bool ActiveInHierarchy() const { return m_activeInHierarchy; }
    void SetActive(bool active);
    bool IsDestroyPending() const { return m_destroyPending; }
    // Its place in its world's creation order: no two objects of a world share it, so a pointer
    // kept from an earlier frame can be told from a newer object made at the same address.
    std::uint64_t Sequence() const { return m_sequence; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        Attach(std::move(component));
        return ref;
    }
    Component& AddComponent(std::unique_ptr<Component> component) { return Attach(std::move(component)); }

    template <class T>
    T* GetComponent() const {
        for (const auto& c : m_components)
            if (auto* t = ComponentCast<T>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : m_components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) {
        if (!includeInactive && !m_activeInHierarchy) return nullptr;
        if (T* own = GetComponent<T>()) return own;
        for (Transform* child : m_transform.Children())
            if (T* found = child->Owner().GetComponentInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() {
        for (Transform* t = &m_transform; t; t = t->Parent())
            if (T* found = t->Owner().GetComponent<T>()) return found;
        return nullptr;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return m_components; }
    // Room for count components, for a builder that knows how many it adds.
    void ReserveComponents(std::size_t count) { m_components.reserve(count); }

    // Called by Transform; re-evaluates the active state after a change of parent.
    void OnParentChanged();

private:
    friend class World;
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) {
        if (!includeInactive && !m_activeInHierarchy) return;
        for (const auto& c : m_components)
            if (auto* t = ComponentCast<T>(c.get())) out.push_back(t);
        for (Transform* child : m_transform.Children()) child->Owner().CollectInChildren(out, includeInactive);
    }
    Component& Attach(std::unique_ptr<Component> component);
    void RefreshActive();

    World* m_world;
    Scene* m_scene = nullptr;
    Transform m_transform;
    std::string m_tag = "Untagged";
    int m_layer = 0;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;  // becomes true when the world wakes the object
    bool m_awake = false;              // built completely and handed to the lifecycle
    bool m_destroyPending = false;
    bool m_dead = false;  // torn down; removed from the world in the same step
    std::uint64_t m_sequence = 0;  // creation order in its world
    std::vector<std::unique_ptr<Component>> m_components;
};

}  // namespace Engine
