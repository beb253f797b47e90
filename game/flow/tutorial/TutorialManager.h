#pragma once

#include <boost/describe/class.hpp>
#include <string>

#include "game/core/singleton/SingletonComponent.h"

namespace Tarnel::Managers {

// Announces tutorial steps on the event bus; the hints with that id show or hide themselves.
class TutorialManager : public Core::Utilities::SingletonComponent<TutorialManager> {
public:
    // Raise "OnTutorialShow" / "OnTutorialHide" with {"id": id}.
    void ShowTutorial(const std::string& id);
    void HideTutorial(const std::string& id);

    BOOST_DESCRIBE_CLASS(TutorialManager, (Core::Utilities::SingletonComponent<TutorialManager>), (), (), ())
};

}  // namespace Tarnel::Managers
