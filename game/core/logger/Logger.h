#pragma once

#include <boost/describe/class.hpp>
#include <string>
#include <string_view>

#include "engine/handle/Handle.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/platform/Log.h"
#include "engine/ui/TextLabel.h"

namespace Tarnel::Core {

// The studio's tagged log: every line goes to the engine log as "[tag] message", and, when a
// logger is in the scene, to its optional on-screen copy. The logger also copies the engine's
// exception reports to that label, so crashes on a device can be read off the screen.
class Logger : public Engine::Component {
public:
    Engine::Handle<Engine::TextLabel> logText;  // optional on-screen copy of the log; never trimmed
    bool enableTextColor = false;  // wrap warnings and errors in colour tags on the label
    Engine::Color warningColor{1, 1, 1, 1};
    Engine::Color errorColor{1, 1, 1, 1};

    static void Log(std::string_view tag, std::string_view message);
    static void LogWarning(std::string_view tag, std::string_view message);
    static void LogError(std::string_view tag, std::string_view message);

    // The logger in the scene, found (and initialised) on first use; null when there is none.
    static Logger* Instance();

    void OnCreated() override;
    void OnDestroyed() override;

    // "<color=#RRGGBBAA>line</color>", the colour as the engine's 8-bit channels.
    static std::string Colored(const Engine::Color& color, std::string_view line);

    BOOST_DESCRIBE_CLASS(Logger, (Engine::Component), (logText, enableTextColor, warningColor, errorColor), (), ())

private:
    enum class Kind { Plain, Warning, Error };
    static std::string Line(std::string_view tag, std::string_view message);
    void Init();
    void Append(Kind kind, std::string_view line);
    void EngineLogCallback(const std::string& condition, const std::string& stackTrace, Engine::LogLevel type);

    static inline Engine::Handle<Logger> instance;
    Engine::Log::ListenerId m_logListener = 0;
};

}  // namespace Tarnel::Core
