/*
 * Turns raw events into the finger and key state of one frame, then tells the listeners. Poll
 * drives it all: BeginFrame clears what belonged to the last frame, the events of the sources and
 * then the pushed ones go through Apply in order, and Dispatch raises the notifications. m_fingers
 * is the working state, and m_touching is rebuilt from it on each Poll. Listeners are told only
 * after all events of the frame are applied, so they see its final state.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <string>

#include "engine/platform/Log.h"

namespace Engine {

void Input::AddSource(std::shared_ptr<InputSource> source) {
    // Poll calls through each pointer without a check, so a null source must not get in.
    if (source) m_sources.push_back(std::move(source));
}

void Input::RemoveSource(const InputSource& source) {
    std::erase_if(m_sources, [&](const auto& s) { return s.get() == &source; });
}

void Input::SetScreen(int width, int height, float dpi) {
    if (width <= 0 || height <= 0) {
        Log::Get().Error("[Input] screen size " + std::to_string(width) + "x" + std::to_string(height) +
                         " is not positive; keeping " + std::to_string(m_screenWidth) + "x" +
                         std::to_string(m_screenHeight));
        return;
    }
    m_screenWidth = width;
    m_screenHeight = height;
    // A dpi of 0 is what some devices report; it is kept, and readers must cope with it.
    m_dpi = dpi < 0.0f ? 0.0f : dpi;
}

void Input::SetCanvasScale(float screenPixelsPerReferencePixel) {
    // Written as a negation so that NaN is refused too; Poll divides by this scale.
    if (!(screenPixelsPerReferencePixel > 0.0f)) {
        Log::Get().Error("[Input] canvas scale " + std::to_string(screenPixelsPerReferencePixel) +
                         " is not positive; keeping " + std::to_string(m_canvasScale));
        return;
    }
    m_canvasScale = screenPixelsPerReferencePixel;
}

const Finger* Input::FindFinger(int index) const {
    // An index lifted and touched again within one frame has two entries: the touch wins.
    const Finger* lifted = nullptr;
    for (const Finger& finger : m_fingers) {
        if (finger.index != index) continue;
        if (finger.touching) return &finger;
        lifted = &finger;
    }
    return lifted;
}

Finger* Input::Find(int index) {
    return const_cast<Finger*>(static_cast<const Input*>(this)->FindFinger(index));
}

void Input::BeginFrame() {
    // Lifted fingers stayed for one frame so that they could be looked up and reported. Only they
    // carry `up`, so the survivors need no reset of it.
    std::erase_if(m_fingers, [](const Finger& f) { return !f.touching; });
    for (Finger& finger : m_fingers) {
        finger.down = false;
        finger.screenDelta = glm::vec2(0.0f);
    }
    m_keysDown.clear();
    m_keysUp.clear();
}

void Input::Apply(const InputEvent& event, double realTime) {
    switch (event.kind) {
        case InputEvent::Kind::FingerDown: {
            Finger* finger = Find(event.finger);
            if (finger && finger->touching) {
                // A second down without an up (a lost window event): the finger just moved.
                finger->screenDelta += event.position - finger->screenPosition;
                finger->screenPosition = event.position;
                return;
            }
            // An index lifted earlier in this frame also gets a new entry, so both its lift and
            // its new touch are reported.
            Finger fresh;
            fresh.index = event.finger;
            fresh.screenPosition = fresh.startScreenPosition = event.position;
            fresh.downTime = realTime;
            fresh.down = fresh.touching = true;
            m_fingers.push_back(fresh);
            return;
        }
        case InputEvent::Kind::FingerMove: {
            Finger* finger = Find(event.finger);
            if (!finger || !finger->touching) return;  // a hovering mouse moves no finger
            // Movement adds up over the frame: moves from x 100 to 110 to 125 give a delta of 25.
            // The old position is needed here, so it is overwritten afterwards.
            finger->screenDelta += event.position - finger->screenPosition;
            finger->screenPosition = event.position;
            return;
        }
        case InputEvent::Kind::FingerUp: {
            Finger* finger = Find(event.finger);
            if (!finger || !finger->touching) return;
            finger->touching = false;
            finger->up = true;
            return;
        }
        case InputEvent::Kind::KeyDown:
            // Only a key that was not held yet counts as pressed, so a repeated key-down event
            // changes nothing. A key pressed and released within one frame is in both the down and
            // up sets, but not held.
            if (m_keysHeld.insert(event.key).second) m_keysDown.insert(event.key);
            return;
        case InputEvent::Kind::KeyUp:
            if (m_keysHeld.erase(event.key) > 0) m_keysUp.insert(event.key);
            return;
    }
}

void Input::Poll(double realTime) {
    // Read before m_touching is rebuilt, while it still describes the previous frame.
    const bool wasTouched = !m_touching.empty();
    BeginFrame();
    m_events.clear();
    for (const auto& source : m_sources) source->Collect(realTime, m_events);
    m_events.insert(m_events.end(), m_pushed.begin(), m_pushed.end());
    // Emptied before Dispatch, so an event pushed by a listener waits for the next Poll.
    m_pushed.clear();
    for (const InputEvent& event : m_events) Apply(event, realTime);
    for (Finger& finger : m_fingers) finger.delta = finger.screenDelta / m_canvasScale;

    m_touching.clear();
    for (const Finger& finger : m_fingers)
        if (finger.touching) m_touching.push_back(finger);
    Dispatch(wasTouched);
}

void Input::Dispatch(bool wasTouched) {
    // Listeners may push events or subscribe others; they never see the lists change under them.
    m_toldFingers = m_fingers;
    m_toldTouching = m_touching;
    const std::vector<Finger>& fingers = m_toldFingers;
    const std::vector<Finger>& touching = m_toldTouching;
    const auto isDown = [](const Finger& f) { return f.down; };
    const bool anyDown = std::any_of(fingers.begin(), fingers.end(), isDown);

    // If one finger lifts and another lands in the same frame, the screen counts as touched
    // throughout: neither a touch start nor a touch end is raised.
    if (!wasTouched && anyDown) m_touchStarted.Raise(*std::find_if(fingers.begin(), fingers.end(), isDown));
    for (const Finger& finger : fingers)
        if (finger.down) m_fingerDown.Raise(finger);
    for (const Finger& finger : touching) m_fingerHeld.Raise(finger);
    if (!touching.empty()) m_gesture.Raise(touching);
    for (const Finger& finger : fingers)
        if (finger.up) m_fingerUp.Raise(finger);
    // anyDown covers a tap that began and ended within this frame, when the screen was untouched
    // before and is untouched again.
    if (touching.empty() && (wasTouched || anyDown)) {
        const auto last = std::find_if(fingers.rbegin(), fingers.rend(), [](const Finger& f) { return f.up; });
        if (last != fingers.rend()) m_touchEnded.Raise(*last);
    }
}

}  // namespace Engine
