#pragma once

#include <cstdint>
#include <cstring>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <string>
#include <vector>

#include "engine/object/TransformWatcher.h"

namespace Engine {

class SceneObject;

// Position, rotation and scale of a scene object relative to its parent, and the hierarchy.
// Euler angles are in degrees, applied as in the content files: Z, then X, then Y.
class Transform {
public:
    explicit Transform(SceneObject& owner) : m_owner(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return *m_owner; }

    const glm::vec3& LocalPosition() const { return m_localPosition; }
    const glm::quat& LocalRotation() const { return m_localRotation; }
    const glm::vec3& LocalScale() const { return m_localScale; }
    glm::vec3 LocalEulerAngles() const;
    void SetLocalPosition(const glm::vec3& p) { Assign(m_localPosition, p); }
    void SetLocalRotation(const glm::quat& r) { Assign(m_localRotation, glm::normalize(r)); }
    void SetLocalEulerAngles(const glm::vec3& degrees);
    void SetLocalScale(const glm::vec3& s) { Assign(m_localScale, s); }

    glm::vec3 Position() const { return Cached().position; }
    glm::quat Rotation() const { return Cached().rotation; }
    glm::vec3 EulerAngles() const;
    glm::vec3 LossyScale() const { return Cached().scale; }
    void SetPosition(const glm::vec3& worldPosition);
    void SetRotation(const glm::quat& worldRotation);
    void SetEulerAngles(const glm::vec3& degrees);
    void Translate(const glm::vec3& worldOffset) { SetPosition(Position() + worldOffset); }

    glm::vec3 Forward() const { return Rotation() * glm::vec3(0, 0, 1); }
    glm::vec3 Right() const { return Rotation() * glm::vec3(1, 0, 0); }
    glm::vec3 Up() const { return Rotation() * glm::vec3(0, 1, 0); }
    void LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp = {0, 1, 0});

    glm::mat4 LocalToWorld() const { return CachedMatrix(); }
    glm::mat4 WorldToLocal() const { return CachedInverse(); }
    glm::vec3 TransformPoint(const glm::vec3& local) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 TransformDirection(const glm::vec3& local) const { return Rotation() * local; }
    glm::vec3 InverseTransformDirection(const glm::vec3& world) const;

    Transform* Parent() const { return m_parent; }
    const std::vector<Transform*>& Children() const { return m_children; }
    std::size_t ChildCount() const { return m_children.size(); }
    Transform* Child(std::size_t index) const { return m_children.at(index); }
    // Keeps the world pose when worldPositionStays, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    bool IsChildOf(const Transform& ancestor) const;
    Transform* Find(const std::string& childName) const;
    std::size_t SiblingIndex() const;

    static glm::quat FromEuler(const glm::vec3& degrees);
    static glm::vec3 ToEuler(const glm::quat& rotation);

    // Changes whenever the world pose, scale or parent of this transform may have changed, by its
    // own setters or an ancestor's: a reader that kept the last one knows whether to look again.
    std::uint64_t WorldStamp() const { return Cached().stamp; }
    // Counts SetParent calls in the whole program: a reader that kept the last count knows
    // whether any hierarchy changed since.
    static std::uint64_t ParentChanges() { return s_parentChanges; }

    // A watcher hears of every change that marks this transform stale. A transform is marked
    // only while its world values are fresh, so a watcher must read them (WorldStamp will do)
    // before it can hear of the next change. It stays until Unwatch; the transform must outlive it.
    void Watch(TransformWatcher& watcher);
    void Unwatch(TransformWatcher& watcher);
    // Tells the watchers of something about the object the world values do not show (its layer).
    void NotifyWatchers() const;

private:
    // The world pose, kept until this transform or an ancestor changes. A stale transform has
    // only stale descendants, so marking stops at the first one already marked.
    struct WorldPose {
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 scale{1.0f};
        std::uint64_t stamp = 0;
    };
    // The world matrix, worked out only when asked for (by a child, a point to place, a
    // renderer): most of what moves each step is read for its pose alone. Marked with the pose.
    struct WorldMatrix {
        glm::mat4 matrix{1.0f};
        // Its inverse, worked out the first time a child or a caller asks for it.
        glm::mat4 inverse{1.0f};
        bool stale = true;
        bool hasInverse = false;
    };
    const WorldPose& Cached() const {
        if (m_stale) Recompute();
        return m_world;
    }
    const glm::mat4& CachedMatrix() const {
        if (m_matrix.stale) RecomputeMatrix();
        return m_matrix.matrix;
    }
    void Recompute() const;
    void RecomputeMatrix() const;
    const glm::mat4& CachedInverse() const;
    // A matrix worked out while the pose was stale (for a point to place) must go too, and with
    // it the children's, which it may have served: marking goes on until both are stale.
    bool FullyStale() const { return m_stale && m_matrix.stale; }
    void MarkStale();
    void MarkChildrenStale();
    // Layouts and followers set the same values frame after frame: only a change (to the bit)
    // marks the subtree stale.
    template <class Value>
    void Assign(Value& field, const Value& value) {
        if (std::memcmp(&field, &value, sizeof(Value)) == 0) return;
        field = value;
        if (!FullyStale()) MarkStale();
    }

    SceneObject* m_owner;
    Transform* m_parent = nullptr;
    std::vector<Transform*> m_children;
    glm::vec3 m_localPosition{0.0f};
    glm::quat m_localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 m_localScale{1.0f};
    mutable WorldPose m_world;
    mutable WorldMatrix m_matrix;
    mutable bool m_stale = true;
    TransformWatcher* m_watchers = nullptr;
    static inline std::uint64_t s_parentChanges = 0;
};

}  // namespace Engine
