#pragma once

#include <boost/describe/class.hpp>

#include "game/flow/events/EventParams.h"
#include "game/ui/core/Tutorial.h"

namespace Tarnel::UI {

// A hint that shows and hides itself when the tutorial manager announces its id.
class TutorialObject : public Core::UI::Tutorial {
public:
    void Setup() override;

    // Only an "id" that is a string equal to m_Id counts; anything else is someone else's hint.
    void Show(const Managers::EventParams* _params);
    void Hide(const Managers::EventParams* _params);

    using Core::UI::Tutorial::Hide;
    using Core::UI::Tutorial::Show;

    BOOST_DESCRIBE_CLASS(TutorialObject, (Core::UI::Tutorial), (), (), ())

private:
    bool IsMine(const Managers::EventParams* _params) const;
};

}  // namespace Tarnel::UI
