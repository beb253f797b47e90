#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "game/core/singleton/SingletonComponent.h"
#include "game/ui/core/ScreenSetup.h"

namespace Tarnel::Core::UI {

// The base of every full-screen panel: one instance per screen type, reachable as T::Instance().
// It only keeps whether it is shown and plays the designers' show and hide sequences, which do
// all the visible work (activating the root panel, fades, slides). The first child of the
// screen's object is its root panel; it stays off until a show sequence switches it on.
template <class T>
class Screen : public Utilities::SingletonComponent<T> {
public:
    enum class State : std::int32_t { Shown = 0, Hidden = 1 };
    BOOST_DESCRIBE_NESTED_ENUM(State, Shown, Hidden)

    State m_State = State::Hidden;
    Engine::Handle<Engine::Camera> m_UICamera;
    Engine::Handle<Engine::Canvas> m_Canvas;
    Engine::Handle<Engine::FeedbackSequence> m_ShowFeedback;
    Engine::Handle<Engine::FeedbackSequence> m_HideFeedback;
    Engine::Handle<Engine::CanvasScaler> m_CanvasScaler;

    bool IsShown() const { return m_State == State::Shown; }

    // A second show while shown plays nothing.
    virtual void Show() {
        if (m_State == State::Shown) return;
        m_State = State::Shown;
        if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Play();
    }
    // Every hide plays the hide sequence, also when already hidden.
    virtual void Hide() {
        m_State = State::Hidden;
        if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Play();
    }

    void OnCreated() override {
        if (Engine::FeedbackSequence* feedback = m_ShowFeedback.Get()) feedback->Initialise();
        if (Engine::FeedbackSequence* feedback = m_HideFeedback.Get()) feedback->Initialise();
        this->SetInstance();
        ScreenSetup::Prepare(*this, m_UICamera, m_Canvas, m_CanvasScaler);
    }
    // Every screen begins in its hidden look.
    void OnStart() override {
        if (m_State == State::Hidden) Hide();
    }

    BOOST_DESCRIBE_CLASS(Screen, (Engine::Component),
                         (m_State, m_UICamera, m_Canvas, m_ShowFeedback, m_HideFeedback, m_CanvasScaler), (), ())
};

}  // namespace Tarnel::Core::UI
