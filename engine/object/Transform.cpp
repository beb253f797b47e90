/*
 * Keeps a scene object's local position, rotation and scale, and works out its world values on
 * demand. Setters write local fields through Assign, which marks the transform and its descendants
 * stale and tells watchers, but recomputes nothing. Reads of world values go through Cached,
 * CachedMatrix or CachedInverse, which refresh the parent first, so a stale chain is renewed from
 * the top down. World setters convert their argument into the parent's space and store the result
 * as a local value. SetParent rewires the hierarchy and, if asked, restores the old world pose
 * under the new parent.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cstring>
#include <glm/gtx/matrix_decompose.hpp>

#include "engine/object/SceneObject.h"

namespace Engine {

namespace {

// Four floats worked on at once (the compiler's vector extension: SSE on x86-64, NEON on ARM).
using Lanes = float __attribute__((vector_size(16)));

Lanes LoadLanes(const glm::vec4& column) {
    Lanes lanes;
    // Copied as bytes because a vec4 need not have the 16-byte alignment that Lanes has.
    std::memcpy(&lanes, &column, sizeof lanes);
    return lanes;
}

// glm's product of 4x4 matrices, column by column in the same order of operations (so to the
// same bits), four lanes at a time instead of sixty-four scalar steps: a chain of transforms
// multiplies one of these per link.
glm::mat4 Product(const glm::mat4& a, const glm::mat4& b) {
    const Lanes a0 = LoadLanes(a[0]), a1 = LoadLanes(a[1]), a2 = LoadLanes(a[2]), a3 = LoadLanes(a[3]);
    glm::mat4 result;
    for (int column = 0; column < 4; ++column) {
        const glm::vec4& bc = b[column];
        // Each result column is a's columns weighted by one column of b: for (1, 2, 3, 1) it is a0
        // + 2 * a1 + 3 * a2 + a3.
        const Lanes lanes = a0 * bc.x + a1 * bc.y + a2 * bc.z + a3 * bc.w;
        std::memcpy(&result[column], &lanes, sizeof lanes);
    }
    return result;
}

}  // namespace

glm::quat Transform::FromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
    const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
    const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
    return qy * qx * qz;
}

glm::vec3 Transform::ToEuler(const glm::quat& q) {
    // Inverse of FromEuler (Y * X * Z): read the rotation matrix.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // For Y * X * Z this matrix element is -sin(x). The clamp keeps a value rounded just past 1
    // from turning asin into NaN.
    const float sx = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::abs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = 90 or -90 degrees, Y and Z turn about the same axis and cannot be told apart. Z
        // becomes 0 and Y takes the whole turn, read from column 0, which is then (cos y, 0, -sin
        // y).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
    // Brings negative angles into the positive range: -90 is returned as 270.
    for (int i = 0; i < 3; ++i)
        if (deg[i] < 0.0f) deg[i] += 360.0f;
    return deg;
}

glm::vec3 Transform::LocalEulerAngles() const { return ToEuler(m_localRotation); }
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    Assign(m_localRotation, FromEuler(degrees));
}

void Transform::MarkStale() {
    // Watchers hear of the step from fresh to stale, so three setters in a row with no read
    // between them give one notice.
    if (!m_stale) {
        m_stale = true;
        NotifyWatchers();
    }
    m_matrix.stale = true;
    if (!m_children.empty()) MarkChildrenStale();
}

void Transform::MarkChildrenStale() {
    for (Transform* child : m_children)
        if (!child->FullyStale()) child->MarkStale();
}

void Transform::Watch(TransformWatcher& watcher) {
    watcher.m_nextWatcher = m_watchers;
    m_watchers = &watcher;
}

void Transform::Unwatch(TransformWatcher& watcher) {
    // Walks the links rather than the watchers, so the first in the chain is removed like the
    // others. A watcher that is not in the chain changes nothing.
    for (TransformWatcher** link = &m_watchers; *link; link = &(*link)->m_nextWatcher)
        if (*link == &watcher) {
            *link = watcher.m_nextWatcher;
            watcher.m_nextWatcher = nullptr;
            return;
        }
}

void Transform::NotifyWatchers() const {
    for (TransformWatcher* watcher = m_watchers; watcher; watcher = watcher->m_nextWatcher) watcher->OnTransformChanged();
}

void Transform::Recompute() const {
    if (m_parent) {
        const WorldPose& parent = m_parent->Cached();
        // The parent's matrix applies its scale and rotation to the offset: local (1, 0, 0) under
        // an unrotated parent at (5, 0, 0) with scale 2 lands at (7, 0, 0).
        m_world.position = glm::vec3(m_parent->CachedMatrix() * glm::vec4(m_localPosition, 1.0f));
        m_world.rotation = glm::normalize(parent.rotation * m_localRotation);
        // Multiplied axis by axis, so the shear of a rotated child under an uneven parent scale
        // shows in the matrix but not here.
        m_world.scale = parent.scale * m_localScale;
    } else {
        m_world.position = m_localPosition;
        m_world.rotation = m_localRotation;
        m_world.scale = m_localScale;
    }
    ++m_world.stamp;
    m_stale = false;
}

void Transform::RecomputeMatrix() const {
    // Translation * rotation * scale, written out: the rotation's columns scaled, the position as
    // the last column (what the two products give, without their multiplications by 0 and 1).
    glm::mat4 local = glm::mat4_cast(m_localRotation);
    local[0] *= m_localScale.x;
    local[1] *= m_localScale.y;
    local[2] *= m_localScale.z;
    local[3] = glm::vec4(m_localPosition, 1.0f);
    m_matrix.matrix = m_parent ? Product(m_parent->CachedMatrix(), local) : local;
    m_matrix.stale = false;
    m_matrix.hasInverse = false;
}

glm::vec3 Transform::EulerAngles() const { return ToEuler(Rotation()); }

const glm::mat4& Transform::CachedInverse() const {
    // Must come before the test of hasInverse: refreshing a stale matrix clears that flag, and
    // testing first could return the inverse of the old matrix.
    const glm::mat4& matrix = CachedMatrix();
    if (!m_matrix.hasInverse) {
        m_matrix.inverse = glm::inverse(matrix);
        m_matrix.hasInverse = true;
    }
    return m_matrix.inverse;
}

void Transform::SetPosition(const glm::vec3& worldPosition) {
    Assign(m_localPosition,
           m_parent ? glm::vec3(m_parent->CachedInverse() * glm::vec4(worldPosition, 1.0f)) : worldPosition);
}

void Transform::SetRotation(const glm::quat& worldRotation) {
    Assign(m_localRotation,
           glm::normalize(m_parent ? glm::inverse(m_parent->Rotation()) * worldRotation : worldRotation));
}

void Transform::SetEulerAngles(const glm::vec3& degrees) { SetRotation(FromEuler(degrees)); }

void Transform::LookAt(const glm::vec3& worldTarget, const glm::vec3& worldUp) {
    const glm::vec3 dir = worldTarget - Position();
    // A target at the transform's own position gives no direction to normalize, so the rotation
    // stays as it is.
    if (glm::length(dir) < 1e-6f) return;
    SetRotation(glm::quatLookAtLH(glm::normalize(dir), worldUp));
}

glm::vec3 Transform::TransformPoint(const glm::vec3& local) const {
    return glm::vec3(LocalToWorld() * glm::vec4(local, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(CachedInverse() * glm::vec4(world, 1.0f));
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& world) const {
    return glm::inverse(Rotation()) * world;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse
    // a transform as its own parent.
    for (const Transform* t = this; t; t = t->m_parent)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(const std::string& childName) const {
    for (Transform* child : m_children)
        if (child->Owner().Name() == childName) return child;
    return nullptr;
}

std::size_t Transform::SiblingIndex() const {
    if (!m_parent) return 0;
    const auto& siblings = m_parent->m_children;
    return static_cast<std::size_t>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == m_parent) return;
    if (parent && parent->IsChildOf(*this)) return;  // would make a cycle
    // Read before the link changes, since afterwards they would be worked out under the new
    // parent. Reading also makes the pose fresh, so MarkStale below reaches the watchers even if
    // nothing had read it since the last change.
    const glm::vec3 worldPos = Position();
    const glm::quat worldRot = Rotation();
    const glm::vec3 worldScale = LossyScale();
    if (m_parent) {
        auto& siblings = m_parent->m_children;
        siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    }
    m_parent = parent;
    if (m_parent) m_parent->m_children.push_back(this);
    ++s_parentChanges;
    MarkStale();
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        const glm::vec3 parentScale = m_parent ? m_parent->LossyScale() : glm::vec3(1.0f);
        // Divides out the parent's scale: 6 in the world under a parent scale of 2 is stored as 3.
        // An axis with parent scale 0 cannot be divided out and gets 0.
        SetLocalScale(glm::vec3(parentScale.x != 0 ? worldScale.x / parentScale.x : 0.0f,
                                parentScale.y != 0 ? worldScale.y / parentScale.y : 0.0f,
                                parentScale.z != 0 ? worldScale.z / parentScale.z : 0.0f));
    }
    // Comes last so that the active state is judged with the new parent and the final pose in
    // place.
    m_owner->OnParentChanged();
}

}  // namespace Engine
