#pragma once

#include <string>

#include "engine/sdk/ParameterSet.h"

namespace Tarnel::UI {

// The interface's reports to the publisher's analytics: a named event with the level number
// (saved level index + 1), with no parameters or with a set of them.
class UiAnalytics {
public:
    static void Tapped(const std::string& eventName);
    static void Report(const std::string& eventName, const Engine::ParameterSet& parameters);
};

}  // namespace Tarnel::UI
