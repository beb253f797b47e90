#pragma once

namespace Engine {

class Transform;

// Told when a transform's world pose, scale or parent may have changed (by its own setters or an
// ancestor's) or its object's layer changed: a system that mirrors scene objects keeps a list of
// what to look at again instead of polling everything it mirrors.
class TransformWatcher {
public:
    TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = delete;
    TransformWatcher& operator=(const TransformWatcher&) = delete;
    virtual ~TransformWatcher() = default;
    virtual void OnTransformChanged() = 0;

private:
    friend class Transform;
    TransformWatcher* m_nextWatcher = nullptr;  // the transform's watchers form a chain
};

}  // namespace Engine
