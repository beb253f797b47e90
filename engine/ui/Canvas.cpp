#include "engine/ui/Canvas.h"

#include "engine/input/Input.h"
#include "engine/object/SceneObject.h"
#include "engine/object/World.h"
#include "engine/reflect/Registration.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

ENGINE_REGISTER_COMPONENT(Engine::Canvas)

namespace Engine {

namespace {

// Each rectangle is placed inside its parent's, whose size the walk brings down rather than
// working it out again up the chain for every child.
void LayOut(SceneObject& object, const RectTransform* parent, glm::vec2 parentSize) {
    RectTransform* rect = object.GetComponent<RectTransform>();
    const glm::vec2 size = rect ? rect->LayOutIn(parent, parentSize) : glm::vec2(0.0f);
    if (auto* grid = object.GetComponent<GridLayout>(); rect && grid && grid->IsActiveAndEnabled()) grid->Arrange(size);
    for (Transform* child : object.GetTransform().Children()) LayOut(child->Owner(), rect, size);
}

}  // namespace

bool Canvas::IsRoot() const {
    Transform* parent = GetTransform().Parent();
    return !parent || !parent->Owner().GetComponentInParent<Canvas>();
}

RectTransform* Canvas::Rect() const { return GetSceneObject().GetComponent<RectTransform>(); }

float Canvas::ScaleFactor() const {
    if (!IsScreenSpace()) return 1.0f;
    const auto* scaler = GetSceneObject().GetComponent<CanvasScaler>();
    if (!scaler || !scaler->Enabled()) return 1.0f;
    const Input& input = GetWorld().GetInput();
    return scaler->ScaleFor(glm::vec2(input.ScreenSize()));
}

void Canvas::PlaceOnScreen() {
    RectTransform* rect = Rect();
    if (!rect || !IsScreenSpace() || !IsRoot()) return;
    const glm::vec2 screen(GetWorld().GetInput().ScreenSize());
    const float scale = ScaleFactor();
    rect->m_SizeDelta = screen / scale;
    rect->m_Pivot = glm::vec2(0.5f);
    Transform& transform = GetTransform();
    transform.SetPosition({screen.x * 0.5f, screen.y * 0.5f, 0.0f});
    transform.SetRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    transform.SetLocalScale({scale, scale, 1.0f});
}

void Canvas::UpdateLayout() {
    PlaceOnScreen();
    const Transform* above = GetTransform().Parent();
    const RectTransform* parent = above ? above->Owner().GetComponent<RectTransform>() : nullptr;
    LayOut(GetSceneObject(), parent, parent ? parent->Size() : glm::vec2(0.0f));
}

}  // namespace Engine
