#include "engine/object/SceneObject.h"

#include "engine/object/World.h"

namespace Engine {

SceneObject::SceneObject(World& world, std::string name)
    : Object(std::move(name)), m_world(&world), m_transform(*this) {}

SceneObject::~SceneObject() {
    // Components die first so that their handles read null before the object's do.
    m_components.clear();
}

void SceneObject::SetLayer(int layer) {
    const int clamped = layer < 0 ? 0 : (layer > 31 ? 31 : layer);
    if (clamped == m_layer) return;
    m_layer = clamped;
    m_transform.NotifyWatchers();  // the physics files colliders by layer
}

void SceneObject::SetActive(bool active) {
    if (m_activeSelf == active) return;
    m_activeSelf = active;
    RefreshActive();
}

void SceneObject::OnParentChanged() {
    if (Transform* parent = m_transform.Parent()) m_scene = parent->Owner().m_scene;
    RefreshActive();
}

void SceneObject::RefreshActive() {
    const Transform* parent = m_transform.Parent();
    const bool parentActive = parent ? parent->Owner().m_activeInHierarchy : true;
    const bool nowActive = m_awake && !m_dead && m_activeSelf && parentActive;
    if (nowActive == m_activeInHierarchy) return;
    m_activeInHierarchy = nowActive;
    if (nowActive)
        m_world->OnBecameActive(*this);
    else
        m_world->OnBecameInactive(*this);
    // Children follow; a hook above may have changed our state again, which RefreshActive on
    // the children reads afresh.
    const auto children = m_transform.Children();
    for (Transform* child : children) child->Owner().RefreshActive();
}

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->m_owner = this;
    component->Kind();
    Component& ref = *component;
    m_components.push_back(std::move(component));
    m_world->OnComponentAdded(ref);
    return ref;
}

}  // namespace Engine
