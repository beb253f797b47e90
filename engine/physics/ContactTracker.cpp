/*
 * Turns Bullet's contact manifolds and the listed trigger overlaps into enter, stay and exit
 * callbacks. Collect builds this step's pairs through Add, then sorts and merges them by the two
 * serials. Update walks that list beside the previous step's, which must be in the same order, and
 * Send delivers each event to both sides. The lists are swapped at the end, so this step's pairs
 * become the next one's reference. Sides hold handles and serials rather than plain pointers,
 * because colliders may be gone before their pair is looked at again.
 */
#include "engine/physics/ContactTracker.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/object/SceneObject.h"
#include "engine/physics/BulletMath.h"
#include "engine/physics/BulletScene.h"
#include "engine/platform/Log.h"

namespace Engine {

namespace {
// Bullet keeps points a little apart from the surfaces; only these count as touching.
constexpr float kTouching = 0.0f;

bool Live(const auto& side) { return BulletScene::IsLive(side.collider.Get(), side.serial); }
}  // namespace

void ContactTracker::Collect(BulletScene& scene) {
    m_current.clear();
    btDispatcher& dispatcher = *scene.World().getDispatcher();
    for (int m = 0; m < dispatcher.getNumManifolds(); ++m) {
        const btPersistentManifold& manifold = *dispatcher.getManifoldByIndexInternal(m);
        const btCollisionObject& object0 = *manifold.getBody0();
        const btCollisionObject& object1 = *manifold.getBody1();
        for (int p = 0; p < manifold.getNumContacts(); ++p) {
            const btManifoldPoint& point = manifold.getContactPoint(p);
            // A manifold can hold points whose surfaces are still apart. A distance of 0.01 is
            // skipped, while 0 and -0.01 count, so a manifold with separated points alone yields
            // no pair.
            if (point.getDistance() > kTouching) continue;
            Add(scene.ColliderAt(object0, point.m_index0), scene.ColliderAt(object1, point.m_index1), &point);
        }
    }
    // Triggers of simple shapes: overlapping, without points.
    for (const auto& [object0, object1] : scene.TriggerOverlaps())
        Add(scene.ColliderAt(*object0, -1), scene.ColliderAt(*object1, -1), nullptr);
    // One entry per pair, in serial order: the same callbacks in the same order every run.
    std::stable_sort(m_current.begin(), m_current.end());
    // Compacts the sorted list in place: out is one past the last pair kept. With keys (1,2),
    // (1,2), (1,3), the second entry's contacts join the first, the third moves to index 1, and
    // the tail from index 2 is erased.
    auto out = m_current.begin();
    for (auto it = m_current.begin(); it != m_current.end(); ++it) {
        if (out != m_current.begin() && std::prev(out)->SameKey(*it)) {
            auto& contacts = std::prev(out)->contacts;
            contacts.insert(contacts.end(), it->contacts.begin(), it->contacts.end());
        } else if (out != it) {
            *out++ = std::move(*it);
        } else {
            // Nothing has been merged yet, so the entry is already in its place; moving it onto
            // itself could lose its contacts.
            ++out;
        }
    }
    m_current.erase(out, m_current.end());
}

void ContactTracker::Add(const ColliderRecord* record0, const ColliderRecord* record1, const btManifoldPoint* point) {
    // Two parts of one body have different records, but a record paired with itself is no contact.
    if (!record0 || !record1 || record0 == record1) return;
    if (!BulletScene::IsLive(record0->collider, record0->serial) || !BulletScene::IsLive(record1->collider, record1->serial))
        return;
    // One trigger side makes the whole pair a trigger pair. Such a pair needs a rigid body on at
    // least one side; a solid pair needs a dynamic one, so kinematic against static is dropped.
    const bool trigger = record0->trigger || record1->trigger;
    // Pairs Bullet cached before a body changed kind: the same rules as its pair filter.
    if (trigger ? !record0->owner && !record1->owner
                : !(record0->owner && record0->owner->Dynamic()) && !(record1->owner && record1->owner->Dynamic()))
        return;
    // Orders the sides by serial, whichever way round Bullet holds them, so that the same two
    // colliders give the same key every step.
    const bool zeroIsA = record0->serial < record1->serial;
    const ColliderRecord& a = zeroIsA ? *record0 : *record1;
    const ColliderRecord& b = zeroIsA ? *record1 : *record0;
    // Successive points of one pair share an entry. Only the last entry is compared; a pair that
    // turns up again later gets a second entry, which Collect merges after sorting.
    if (m_current.empty() || m_current.back().a.serial != a.serial || m_current.back().b.serial != b.serial) {
        const auto side = [](const ColliderRecord& r) {
            return Side{Handle<Collider>(r.collider), Handle<RigidBody>(r.owner ? r.owner->body : nullptr), r.serial,
                        r.owner ? r.owner->stepVelocity : glm::vec3(0.0f)};
        };
        // The velocity is copied into the pair, so an exit sent a step later still uses the values
        // from the last step the two touched.
        m_current.push_back(Pair{side(a), side(b), trigger, {}});
    }
    // A trigger overlap comes without a point: the pair is listed with no contacts.
    if (!point) return;
    // Bullet's normal points from object 1 towards object 0.
    const glm::vec3 normal = ToGlm(point->m_normalWorldOnB);
    // Reports the midpoint between the two surface points. The stored normal must point towards a:
    // when object 0 is b, Bullet's normal points towards b and is negated.
    m_current.back().contacts.push_back({ToGlm((point->getPositionWorldOnA() + point->getPositionWorldOnB()) * 0.5f),
                                         zeroIsA ? normal : -normal, point->getDistance()});
}

void ContactTracker::Update(BulletScene& scene) {
    Collect(scene);
    // Walk both sorted lists: new pairs enter, lasting ones stay, vanished ones exit. A pair that
    // ended because a collider left the world gets no exit.
    std::size_t i = 0, j = 0;
    // With current (1,2), (2,5) and previous (1,2), (1,4), the walk sends stay for (1,2), exit for
    // (1,4), then enter for (2,5). The end-of-list tests come first, so neither list is read past
    // its end.
    while (i < m_current.size() || j < m_previous.size()) {
        if (j == m_previous.size() || (i < m_current.size() && m_current[i] < m_previous[j])) {
            Send(m_current[i++], Phase::Enter);
        } else if (i == m_current.size() || m_previous[j] < m_current[i]) {
            const Pair& gone = m_previous[j++];
            if (Live(gone.a) && Live(gone.b)) Send(gone, Phase::Exit);
        } else {
            // The same two colliders may have switched between trigger and solid contact since the
            // last step. The old kind is then closed with its exit before the new kind enters, so
            // the hooks of each kind stay paired.
            if (m_current[i].trigger == m_previous[j].trigger) {
                Send(m_current[i], Phase::Stay);
            } else {
                Send(m_previous[j], Phase::Exit);
                Send(m_current[i], Phase::Enter);
            }
            ++i;
            ++j;
        }
    }
    // Done after the callbacks, since they are sent from references into both lists. The older
    // list left in m_current is cleared by the next Collect.
    m_previous.swap(m_current);
}

void ContactTracker::Send(const Pair& pair, Phase phase) {
    SendTo(pair.a, pair.b, pair, true, phase);
    SendTo(pair.b, pair.a, pair, false, phase);
}

void ContactTracker::SendTo(const Side& receiver, const Side& other, const Pair& pair, bool receiverIsA, Phase phase) {
    static constexpr const char* kTriggerHooks[] = {"OnTriggerEnter", "OnTriggerStay", "OnTriggerExit"};
    static constexpr const char* kCollisionHooks[] = {"OnCollisionEnter", "OnCollisionStay", "OnCollisionExit"};
    const int hook = static_cast<int>(phase);
    const Collider* receiverCollider = receiver.collider.Get();
    // Checked for each direction separately: the callbacks sent to a may have removed either
    // collider before b's turn.
    if (!receiverCollider || !Live(receiver) || !Live(other)) return;

    Collision collision;
    if (!pair.trigger) {
        collision.collider = other.collider.Get();
        collision.rigidBody = other.body.Get();
        // Seen from the receiver: if it moves at 2 along an axis and the other at -3, the result
        // is -5 there. A side without a rigid body counts as zero.
        collision.relativeVelocity = other.velocity - receiver.velocity;
        // An exit carries no contacts, because the pair it is sent from holds the points of an
        // earlier step.
        if (phase != Phase::Exit) {
            collision.contacts = pair.contacts;
            // Contacts are stored with normals towards a, so b's copy is flipped to point towards
            // b. The pair itself stays unchanged.
            if (!receiverIsA)
                for (ContactPoint& contact : collision.contacts) contact.normal = -contact.normal;
        }
    }

    // The collider's object, then its rigid body's object when that is another one.
    SceneObject* targets[2] = {&receiverCollider->GetSceneObject(), nullptr};
    if (RigidBody* body = receiver.body.Get(); body && &body->GetSceneObject() != targets[0])
        targets[1] = &body->GetSceneObject();
    // A callback may disable or destroy either side, or a later component: only a callback can,
    // so the sides are looked at again after each one that ran.
    bool called = false;
    for (SceneObject* target : targets) {
        if (!target) continue;
        // Goes by index and reads the size anew each time, because a callback may add or remove
        // components while the loop runs.
        for (std::size_t c = 0; c < target->Components().size(); ++c) {
            if (called && (!Live(receiver) || !Live(other))) return;
            Component& component = *target->Components()[c];
            called = component.IsActiveAndEnabled();
            if (!called) continue;
            // An exception derived from std::exception is logged with the hook's name and goes no
            // further, so the remaining components and pairs still get their callbacks. The sides
            // are checked again after it too, as called is still true.
            try {
                if (pair.trigger) {
                    Collider& otherCollider = *other.collider.Get();
                    switch (phase) {
                        case Phase::Enter: component.OnTriggerEnter(otherCollider); break;
                        case Phase::Stay: component.OnTriggerStay(otherCollider); break;
                        case Phase::Exit: component.OnTriggerExit(otherCollider); break;
                    }
                } else {
                    switch (phase) {
                        case Phase::Enter: component.OnCollisionEnter(collision); break;
                        case Phase::Stay: component.OnCollisionStay(collision); break;
                        case Phase::Exit: component.OnCollisionExit(collision); break;
                    }
                }
            } catch (const std::exception& e) {
                Log::Get().Exception(e.what(), std::string("in ") + component.TypeName() + "." +
                                                   (pair.trigger ? kTriggerHooks : kCollisionHooks)[hook] + " of '" +
                                                   component.ObjectName() + "'");
            }
        }
    }
}

}  // namespace Engine
