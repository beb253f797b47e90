#pragma once

#include <string>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/feedback/SetActiveFeedback.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectTransform.h"
#include "game/flow/events/EventManager.h"
#include "support/TestWorld.h"

namespace Testing {

// A screen laid out as the interface scene lays one out: the screen component and its show
// sequence (switching the panel on) on the screen's object, then its root panel with a canvas,
// a scaler and the hide sequence (switching itself off). Everything is in place before the
// screen's creation hook runs; `prepare` may add more first (a camera, a slider).
template <class Screen, class Prepare>
Screen& BuildScreen(TestWorld& world, const std::string& name, Prepare&& prepare) {
    Engine::SceneObject& object = world.Create(name);
    object.SetActive(false);
    Screen& screen = object.AddComponent<Screen>();
    auto& show = object.AddComponent<Engine::FeedbackSequence>();
    Engine::SceneObject& panel = world.Create("Panel", &object.GetTransform());
    panel.AddComponent<Engine::RectTransform>();
    panel.AddComponent<Engine::Canvas>();
    panel.AddComponent<Engine::CanvasScaler>();
    auto& hide = panel.AddComponent<Engine::FeedbackSequence>();
    show.AddFeedback<Engine::SetActiveFeedback>().m_Target = &panel;
    auto& off = hide.AddFeedback<Engine::SetActiveFeedback>();
    off.m_Target = &panel;
    off.m_Mode = Engine::ActivationMode::Deactivate;
    screen.m_ShowFeedback = &show;
    screen.m_HideFeedback = &hide;
    prepare(screen);
    object.SetActive(true);
    return screen;
}

template <class Screen>
Screen& BuildScreen(TestWorld& world, const std::string& name) {
    return BuildScreen<Screen>(world, name, [](Screen&) {});
}

inline Engine::SceneObject& PanelOf(Engine::Component& screen) { return screen.GetTransform().Child(0)->Owner(); }

// The event bus the screens listen on.
inline void AddEventManager(TestWorld& world) { world.Create("EventManager").AddComponent<Tarnel::Managers::EventManager>(); }

}  // namespace Testing
