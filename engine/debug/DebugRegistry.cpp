/*
 * Holds the debug options in the order they were added and is the one place where their values
 * change. An assignment string goes through Parse, which finds the option and splits off the
 * value, then ValueProblem, which checks it; only then does Set store the text and call the
 * option's `apply`. Check takes the same path but stops before applying. Problems travel as
 * strings throughout, with empty meaning success.
 */
#include "engine/debug/DebugRegistry.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>

#include "engine/platform/Log.h"

namespace Engine {

namespace {

// The whole text must be consumed, so "12a" fails, as do "+5" and a number too large for long
// long.
bool ParseWhole(const std::string& text, long long& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    return error == std::errc{} && end == text.data() + text.size() && !text.empty();
}

bool ParseNumber(const std::string& text, double& out) {
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), out);
    // from_chars accepts "inf" and "nan", which are of no use as settings, so they are turned away
    // here.
    return error == std::errc{} && end == text.data() + text.size() && !text.empty() && std::isfinite(out);
}

std::string Trimmed(std::string text) {
    const auto space = [](unsigned char c) { return std::isspace(c) != 0; };
    text.erase(text.begin(), std::find_if_not(text.begin(), text.end(), space));
    // base() of the reverse iterator points just past the last character that is not a space, so
    // the erase takes only the trailing spaces.
    text.erase(std::find_if_not(text.rbegin(), text.rend(), space).base(), text.end());
    return text;
}

// Returns an empty string when the text suits the option, else a message without the option's
// path, which the callers put in front.
std::string ValueProblem(const DebugOption& option, const std::string& text) {
    switch (option.kind) {
        case DebugOptionKind::Int:
        case DebugOptionKind::UInt: {
            long long value = 0;
            if (!ParseWhole(text, value)) return "expected a whole number, got '" + text + "'";
            // Values are parsed as 64 bits and then held to 32: UInt takes 0 to 4294967295, so
            // "-1" parses but is refused here with the allowed limits in the message.
            const long long low = option.kind == DebugOptionKind::UInt ? 0 : std::numeric_limits<std::int32_t>::min();
            const long long high = option.kind == DebugOptionKind::UInt ? std::numeric_limits<std::uint32_t>::max()
                                                                        : std::numeric_limits<std::int32_t>::max();
            if (value < low || value > high)
                return "expected a whole number from " + std::to_string(low) + " to " + std::to_string(high) +
                       ", got " + text;
            // The option's own range is a second, narrower test, inclusive at both ends: with min
            // 0 and max 20, 20 passes and 21 does not.
            if (option.HasRange() && (value < option.min || value > option.max))
                return "expected a whole number from " + std::to_string(static_cast<long long>(option.min)) + " to " +
                       std::to_string(static_cast<long long>(option.max)) + ", got " + text;
            return {};
        }
        case DebugOptionKind::Float: {
            double value = 0.0;
            // min and max are not consulted for this kind.
            return ParseNumber(text, value) ? std::string() : "expected a number, got '" + text + "'";
        }
        case DebugOptionKind::Bool:
            return text == "true" || text == "false" ? std::string() : "expected true or false, got '" + text + "'";
        case DebugOptionKind::Color: {
            const std::string digits = !text.empty() && text[0] == '#' ? text.substr(1) : text;
            const bool hex = std::all_of(digits.begin(), digits.end(), [](unsigned char c) { return std::isxdigit(c); });
            // all_of is true for an empty text, so it is the length test that refuses "" and "#".
            if (hex && (digits.size() == 6 || digits.size() == 8)) return {};
            return "expected a colour as 6 or 8 hexadecimal digits (RRGGBB or RRGGBBAA), got '" + text + "'";
        }
        case DebugOptionKind::Action:
            return text.empty() ? std::string() : "is an action and takes no value, got '=" + text + "'";
    }
    return {};
}

}  // namespace

// Adding can move the stored options, so a pointer from an earlier Find must not be kept across
// it.
void DebugRegistry::Add(DebugOption option) { m_options.push_back(std::move(option)); }

std::vector<std::string> DebugRegistry::Categories() const {
    std::vector<std::string> categories;
    // Each category is listed where it first appears: options in A, B, A give A, B.
    for (const DebugOption& option : m_options)
        if (std::find(categories.begin(), categories.end(), option.category) == categories.end())
            categories.push_back(option.category);
    return categories;
}

DebugOption* DebugRegistry::Find(const std::string& path) {
    for (DebugOption& option : m_options)
        if (option.Path() == path) return &option;
    return nullptr;
}

std::string DebugRegistry::Set(DebugOption& option, const std::string& text) {
    if (std::string problem = ValueProblem(option, text); !problem.empty()) return option.Path() + ": " + problem;
    if (option.kind == DebugOptionKind::Action) {
        Log::Get().Info("Debug option '" + option.name + "' run");
    } else {
        // The value is stored before `apply` runs, so code called from there already finds the new
        // one. An action stores nothing.
        option.value = text;
        Log::Get().Info("Debug option '" + option.name + "' set to " + text);
    }
    // Comes last because the callback may do anything, even restart the game; the option is not
    // touched afterwards.
    if (option.apply) option.apply(text);
    return {};
}

DebugOption* DebugRegistry::Parse(const std::string& assignment, std::string& value, std::string& problem) {
    // Splits at the first '=', so a value may contain more of them. Without one, substr(0, npos)
    // takes the whole text as the path. " A/B = 2 " gives path "A/B" and value "2".
    const auto equals = assignment.find('=');
    const std::string path = Trimmed(assignment.substr(0, equals));
    value = equals == std::string::npos ? std::string() : Trimmed(assignment.substr(equals + 1));
    DebugOption* option = Find(path);
    if (!option) {
        std::string known;
        for (const DebugOption& each : m_options) known += (known.empty() ? "" : ", ") + each.Path();
        problem = "no debug option '" + path + "' (known: " + known + ")";
        return nullptr;
    }
    // The option is still returned along with this problem, so callers must test both the pointer
    // and `problem`.
    if (option->kind != DebugOptionKind::Action && equals == std::string::npos)
        problem = path + ": expected " + path + "=VALUE";
    return option;
}

std::string DebugRegistry::Check(const std::string& assignment) {
    std::string value, problem;
    DebugOption* option = Parse(assignment, value, problem);
    if (!option || !problem.empty()) return problem;
    // Same test and wording as Set, so an assignment passed here is accepted later while the
    // options stay the same.
    if (std::string wrong = ValueProblem(*option, value); !wrong.empty()) return option->Path() + ": " + wrong;
    return {};
}

std::string DebugRegistry::Set(const std::string& assignment) {
    std::string value, problem;
    DebugOption* option = Parse(assignment, value, problem);
    if (!option || !problem.empty()) return problem;
    return Set(*option, value);
}

void DebugRegistry::ApplyQueued() {
    // Taken first: an action may restart the game, which must not apply them a second time.
    const std::vector<std::string> queued = std::move(m_queued);
    // A moved-from vector has no promised content; clearing it makes sure a nested or later call
    // finds nothing queued.
    m_queued.clear();
    // Applied in the order given, so the last assignment to an option wins. A bad one is logged
    // and the rest still run.
    for (const std::string& assignment : queued)
        if (const std::string problem = Set(assignment); !problem.empty()) Log::Get().Error("Debug option " + problem);
}

}  // namespace Engine
