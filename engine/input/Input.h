#pragma once

#include <glm/vec2.hpp>
#include <memory>
#include <set>
#include <vector>

#include "engine/input/Finger.h"
#include "engine/input/InputEvent.h"
#include "engine/input/InputSource.h"
#include "engine/input/Key.h"
#include "engine/notify/Notification.h"

namespace Engine {

// Fingers, debug keys and the screen, as seen by the frame that is running. Poll runs at the
// start of each frame: it takes the events the sources produced since the previous frame,
// updates the fingers and keys, and then tells the listeners, in this order:
//   touch started (the screen went from untouched to touched), finger down (each new finger),
//   finger held (each touching finger, every frame, the down frame included), gesture (the
//   touching fingers, every frame in which at least one touches), finger up (each lifted finger),
//   touch ended (the last finger lifted).
// A lift ends a finger: it is not in the touching list of the frame it went up, but it can
// still be looked up by index during that frame.
class Input {
public:
    static constexpr int kDefaultScreenWidth = 1080;
    static constexpr int kDefaultScreenHeight = 1920;
    static constexpr float kDefaultDpi = 400.0f;  // a 5.5-inch portrait phone

    void Poll(double realTime);

    // Sources are asked in the order they were added. Push queues an event for the next frame,
    // after the events of the sources (the bot and the window use it).
    void AddSource(std::shared_ptr<InputSource> source);
    void RemoveSource(const InputSource& source);
    void Push(const InputEvent& event) { m_pushed.push_back(event); }

    // Fingers touching the screen, in the order they went down.
    const std::vector<Finger>& Fingers() const { return m_touching; }
    // A finger touching, or lifted this frame; null when unknown.
    const Finger* FindFinger(int index) const;
    bool AnyTouching() const { return !m_touching.empty(); }

    bool GetKeyDown(Key key) const { return m_keysDown.contains(key); }
    bool GetKey(Key key) const { return m_keysHeld.contains(key); }
    bool GetKeyUp(Key key) const { return m_keysUp.contains(key); }

    glm::ivec2 ScreenSize() const { return {m_screenWidth, m_screenHeight}; }
    int ScreenWidth() const { return m_screenWidth; }
    int ScreenHeight() const { return m_screenHeight; }
    float Dpi() const { return m_dpi; }
    void SetScreen(int width, int height, float dpi);
    // Screen pixels per reference pixel of the interface's canvas. Fingers report their movement
    // in both, so a drag measured in reference pixels covers the same share of any screen.
    float CanvasScale() const { return m_canvasScale; }
    // A scale that is not positive is refused with an error and the old one kept.
    void SetCanvasScale(float screenPixelsPerReferencePixel);

    Notification<const Finger&>& TouchStarted() { return m_touchStarted; }
    Notification<const Finger&>& TouchEnded() { return m_touchEnded; }
    Notification<const Finger&>& FingerDown() { return m_fingerDown; }
    Notification<const Finger&>& FingerHeld() { return m_fingerHeld; }
    Notification<const Finger&>& FingerUp() { return m_fingerUp; }
    Notification<const std::vector<Finger>&>& Gesture() { return m_gesture; }

private:
    void BeginFrame();
    void Apply(const InputEvent& event, double realTime);
    Finger* Find(int index);
    void Dispatch(bool wasTouched);

    std::vector<std::shared_ptr<InputSource>> m_sources;
    std::vector<InputEvent> m_pushed;
    std::vector<InputEvent> m_events;  // reused every frame
    std::vector<Finger> m_fingers;     // touching, and those lifted this frame
    std::vector<Finger> m_touching;
    // The copies Dispatch tells from, kept for their room from frame to frame.
    std::vector<Finger> m_toldFingers, m_toldTouching;
    std::set<Key> m_keysDown, m_keysHeld, m_keysUp;
    int m_screenWidth = kDefaultScreenWidth;
    int m_screenHeight = kDefaultScreenHeight;
    float m_dpi = kDefaultDpi;
    float m_canvasScale = 1.0f;

    Notification<const Finger&> m_touchStarted, m_touchEnded, m_fingerDown, m_fingerHeld, m_fingerUp;
    Notification<const std::vector<Finger>&> m_gesture;
};

}  // namespace Engine
