#pragma once

#include <boost/describe/class.hpp>

#include "engine/feedback/FeedbackSequence.h"
#include "engine/handle/Handle.h"
#include "engine/object/Component.h"
#include "engine/render/Renderer.h"
#include "engine/ui/TextLabel.h"

// A multiplier wall of the solo run: two labels (front and back) and two panels that take the
// wall's colour; its feedback plays when the enemy in front of it falls.
class WallScript : public Engine::Component {
public:
    Engine::Handle<Engine::TextLabel> m_TextWall1;
    Engine::Handle<Engine::TextLabel> m_TextWall2;
    Engine::Handle<Engine::Renderer> m_RendererWall1;
    Engine::Handle<Engine::Renderer> m_RendererWall2;
    Engine::Handle<Engine::FeedbackSequence> m_CollisionFeedback;

    BOOST_DESCRIBE_CLASS(WallScript, (Engine::Component),
                         (m_TextWall1, m_TextWall2, m_RendererWall1, m_RendererWall2, m_CollisionFeedback), (), ())
};
