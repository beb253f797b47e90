#pragma once

#include <string>

namespace Tarnel::UI {

// The interface's reports to the publisher's analytics: a named event with the level number
// (saved level index + 1) and no parameters.
class UiAnalytics {
public:
    static void Tapped(const std::string& eventName);
};

}  // namespace Tarnel::UI
