/*
 * Writes tagged lines to the engine log and mirrors them into a text label when a Logger exists in
 * the world. The static calls log first and then append through the shared instance, which is set
 * on creation or looked up on demand. Exceptions reach the label by a subscription to the engine
 * log; that listener ignores other levels, so lines logged here are not shown twice.
 */
#include "game/core/logger/Logger.h"

#include <cstdio>
#include <memory>

#include "engine/loop/Runtime.h"
#include "engine/object/SceneObject.h"
#include "engine/reflect/Registration.h"

ENGINE_REGISTER_COMPONENT(Tarnel::Core::Logger)

namespace Tarnel::Core {

std::string Logger::Line(std::string_view tag, std::string_view message) {
    std::string line;
    // The 3 covers the brackets and the space: "UI" and "Ready" make the 10 characters of "[UI]
    // Ready".
    line.reserve(tag.size() + message.size() + 3);
    line.append("[").append(tag).append("] ").append(message);
    return line;
}

std::string Logger::Colored(const Engine::Color& color, std::string_view line) {
    // Eight hex digits and the terminator; opaque red gives FF0000FF.
    char hex[9];
    std::snprintf(hex, sizeof hex, "%02X%02X%02X%02X", Engine::Color::ToByte(color.r), Engine::Color::ToByte(color.g),
                  Engine::Color::ToByte(color.b), Engine::Color::ToByte(color.a));
    std::string out = "<color=#";
    out.append(hex).append(">").append(line).append("</color>");
    return out;
}

void Logger::Log(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Engine::Log::Get().Info(line);
    if (Logger* logger = Instance()) logger->Append(Kind::Plain, line);
}

void Logger::LogWarning(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Engine::Log::Get().Warning(line);
    if (Logger* logger = Instance()) logger->Append(Kind::Warning, line);
}

void Logger::LogError(std::string_view tag, std::string_view message) {
    const std::string line = Line(tag, message);
    Engine::Log::Get().Error(line);
    if (Logger* logger = Instance()) logger->Append(Kind::Error, line);
}

Logger* Logger::Instance() {
    // Without a runtime there is no world to search, so logging then goes to the engine log alone.
    // The handle empties when its logger is gone, which starts a new search.
    if (!instance && Engine::Runtime::Exists()) {
        if (Logger* found = Engine::Runtime::Get().GetWorld().FindFirst<Logger>()) {
            instance = found;
            // The logger may be found before its OnCreated has run, so it is subscribed here; the
            // later Init call then does nothing.
            found->Init();
        }
    }
    return instance.Get();
}

void Logger::OnCreated() {
    // A second logger only warns: the first stays in use and the newcomer is not subscribed.
    if (instance && instance.Get() != this) {
        Engine::Log::Get().Warning("[Logger] There is more than one Logger in the scene.");
        return;
    }
    instance = this;
    Init();
}

void Logger::Init() {
    // Zero means not subscribed. Init can be reached from both Instance and OnCreated, and a
    // second subscription would show each exception twice.
    if (m_logListener != 0) return;
    // The world may end without destroy hooks (at teardown), so the hook checks that its logger
    // still exists and drops itself once it does not.
    auto id = std::make_shared<Engine::Log::ListenerId>();
    *id = Engine::Log::Get().Subscribe([self = Engine::Handle<Logger>(this), id](
                                           const std::string& condition, const std::string& stackTrace,
                                           Engine::LogLevel type) {
        // The id is shared through a pointer because Subscribe returns it only after this callback
        // has been built.
        if (self)
            self->EngineLogCallback(condition, stackTrace, type);
        else
            Engine::Log::Get().Unsubscribe(*id);
    });
    m_logListener = *id;
}

void Logger::OnDestroyed() {
    if (m_logListener != 0) Engine::Log::Get().Unsubscribe(m_logListener);
    m_logListener = 0;
}

void Logger::EngineLogCallback(const std::string& condition, const std::string& stackTrace,
                               Engine::LogLevel type) {
    if (type != Engine::LogLevel::Exception) return;
    // Only a trailing line break is dropped: our traces do not always end with one.
    std::string_view trace = stackTrace;
    if (!trace.empty() && trace.back() == '\n') trace.remove_suffix(1);
    std::string line = condition;
    line.append("\n").append(trace);
    Append(Kind::Error, line);
}

void Logger::Append(Kind kind, std::string_view line) {
    Engine::TextLabel* label = logText.Get();
    // Without a label the line is dropped here.
    if (!label) return;
    std::string text(line);
    if (enableTextColor && kind == Kind::Warning) text = Colored(warningColor, line);
    if (enableTextColor && kind == Kind::Error) text = Colored(errorColor, line);
    label->SetText(label->Text() + "\n" + text);
}

}  // namespace Tarnel::Core
