#pragma once

#include <string>
#include <vector>

#include "engine/debug/DebugOption.h"

namespace Engine {

// The debug options of a run, by category in the order they were added. The panel draws them
// and a tester's command line sets them ("Category/Name=value", or "Category/Name" for an
// action). Values are checked against their kind and range before anything is applied.
class DebugRegistry {
public:
    void Add(DebugOption option);
    const std::vector<DebugOption>& Options() const { return m_options; }
    std::vector<std::string> Categories() const;
    DebugOption* Find(const std::string& path);

    // Checks, then applies and stores `text` (logging the option and its new value): an empty
    // answer, or what is wrong.
    std::string Set(DebugOption& option, const std::string& text);
    // "Category/Name=value" or "Category/Name" (an action).
    std::string Set(const std::string& assignment);
    // What is wrong with an assignment, without applying it; empty when it would be accepted.
    std::string Check(const std::string& assignment);

    // Assignments given at start, applied once by ApplyQueued (when the game is ready for them).
    void Queue(std::vector<std::string> assignments) { m_queued = std::move(assignments); }
    void ApplyQueued();

    // The panel may open: the game turns this on when its debug console is wanted.
    bool PanelAllowed() const { return m_panelAllowed; }
    void AllowPanel(bool allowed) { m_panelAllowed = allowed; }

private:
    // The option an assignment names and the value text; null with `problem` set when unknown.
    DebugOption* Parse(const std::string& assignment, std::string& value, std::string& problem);

    std::vector<DebugOption> m_options;
    std::vector<std::string> m_queued;
    bool m_panelAllowed = false;
};

}  // namespace Engine
