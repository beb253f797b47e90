#include "engine/reflect/JsonText.h"

#include <array>
#include <charconv>
#include <optional>
#include <cstdint>
#include <stdexcept>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Engine::JsonText {

namespace {

// Thrown from the tree builder to stop it; caught before Parse returns.
struct TooDeep {};

// nlohmann's own tree builder, refusing to open a list or object beyond kMaxDepth levels. It
// builds the tree straight from the parser's events, which its callback form does at twice the
// cost; the errors are the parser's own either way.
template <class Json>
class DepthLimitedBuilder : public nlohmann::detail::json_sax_dom_parser<Json> {
public:
    explicit DepthLimitedBuilder(Json& out) : nlohmann::detail::json_sax_dom_parser<Json>(out, true) {}
    bool start_object(std::size_t elements) {
        Enter();
        return nlohmann::detail::json_sax_dom_parser<Json>::start_object(elements);
    }
    bool end_object() {
        --m_depth;
        return nlohmann::detail::json_sax_dom_parser<Json>::end_object();
    }
    bool start_array(std::size_t elements) {
        Enter();
        return nlohmann::detail::json_sax_dom_parser<Json>::start_array(elements);
    }
    bool end_array() {
        --m_depth;
        return nlohmann::detail::json_sax_dom_parser<Json>::end_array();
    }

private:
    void Enter() {
        if (m_depth >= kMaxDepth) throw TooDeep{};
        ++m_depth;
    }
    int m_depth = 0;
};

// A reader for the common case of content and records, several times quicker than the library's
// character-by-character lexer: it builds the same tree (integers unsigned when not negative,
// a later duplicate key winning) for the text it accepts. Anything it does not take on with
// certainty (a \u escape, a byte-order mark, a syntax fault, a number out of range, too deep a
// nesting) makes it give up, and the library's parser reads the text again, so that every
// error and every unusual text is exactly what that parser makes of it. Without kBuild it only
// checks the text, building nothing (out is never touched).
template <class Json, bool kBuild = true>
class JsonTextQuickReader {
public:
    explicit JsonTextQuickReader(std::string_view text) : m_at(text.data()), m_end(text.data() + text.size()) {}

    bool Read(Json& out) {
        if (!Value(out, 0)) return false;
        SkipSpace();
        return m_at == m_end;
    }

    // The text is {"<key>": [items]} and nothing else: each item's span, checked but not built.
    bool Split(std::string_view key, std::vector<std::string_view>& items) {
        static_assert(!kBuild);
        Json unused;
        SkipSpace();
        if (m_at == m_end || *m_at != '{') return false;
        ++m_at;
        SkipSpace();
        if (m_at == m_end || *m_at != '"' || PlainString() != key) return false;
        SkipSpace();
        if (m_at == m_end || *m_at++ != ':') return false;
        SkipSpace();
        if (m_at == m_end || *m_at != '[') return false;
        // The items sit two levels down, as they do when the whole text is read.
        if (!Items(']', 2, [&] {
                SkipSpace();
                const char* start = m_at;
                if (!Value(unused, 2)) return false;
                items.emplace_back(start, static_cast<std::size_t>(m_at - start));
                return true;
            }))
            return false;
        SkipSpace();
        if (m_at == m_end || *m_at++ != '}') return false;
        SkipSpace();
        return m_at == m_end;
    }

private:
    static bool Space(char c) { return c == ' ' || c == '\n' || c == '\r' || c == '\t'; }

    void SkipSpace() {
        if (m_at == m_end || !Space(*m_at)) return;  // most tokens follow each other directly
#if defined(__SSE2__)
        // Indentation of written files comes in long runs (the deepest content is indented a
        // hundred spaces): sixteen bytes at a time, stopping at the first that is not space.
        while (m_end - m_at >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(m_at));
            const __m128i space = _mm_or_si128(
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8(' ')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\n'))),
                _mm_or_si128(_mm_cmpeq_epi8(bytes, _mm_set1_epi8('\r')), _mm_cmpeq_epi8(bytes, _mm_set1_epi8('\t'))));
            const unsigned other = ~static_cast<unsigned>(_mm_movemask_epi8(space)) & 0xFFFFu;
            if (other != 0) {
                m_at += __builtin_ctz(other);
                return;
            }
            m_at += 16;
        }
#endif
        while (m_at != m_end && Space(*m_at)) ++m_at;
    }

    bool Literal(std::string_view word) {
        if (static_cast<std::size_t>(m_end - m_at) < word.size() || std::string_view(m_at, word.size()) != word) return false;
        m_at += word.size();
        return true;
    }

    bool Value(Json& out, int depth) {
        SkipSpace();
        if (m_at == m_end) return false;
        switch (*m_at) {
            case '{': return Object(out, depth + 1);
            case '[': return Array(out, depth + 1);
            case '"': {
                if constexpr (!kBuild) return PlainString() || String(m_scratch);
                // Straight into the value's own string: no temporary to move and free.
                out = Json(nlohmann::detail::value_t::string);
                auto& text = out.template get_ref<typename Json::string_t&>();
                if (const auto plain = PlainString()) return text.assign(*plain), true;
                return String(text);
            }
            case 't': Set(out, true); return Literal("true");
            case 'f': Set(out, false); return Literal("false");
            case 'n': Set(out, nullptr); return Literal("null");
            default: return Number(out);
        }
    }

    // The items of a list or an object after its opening bracket, each read by `item`, up to `close`.
    template <class Item>
    bool Items(char close, int depth, Item item) {
        if (depth > kMaxDepth) return false;
        ++m_at;
        SkipSpace();
        if (m_at != m_end && *m_at == close) return ++m_at, true;
        while (true) {
            if (!item()) return false;
            SkipSpace();
            if (m_at == m_end) return false;
            if (*m_at == close) return ++m_at, true;
            if (*m_at++ != ',') return false;
        }
    }

    template <class Value>
    static void Set(Json& out, Value value) {
        if constexpr (kBuild) out = value;
    }

    bool Object(Json& out, int depth) {
        if constexpr (!kBuild) {
            return Items('}', depth, [&] {
                SkipSpace();
                if (m_at == m_end || *m_at != '"' || !(PlainString() || String(m_scratch))) return false;
                SkipSpace();
                if (m_at == m_end || *m_at++ != ':') return false;
                return Value(out, depth);
            });
        }
        out = Json(nlohmann::detail::value_t::object);  // the list form, object(), costs as much again
        auto& members = out.template get_ref<typename Json::object_t&>();
        std::string key;
        return Items('}', depth, [&] {
            SkipSpace();
            if (m_at == m_end || *m_at != '"') return false;
            Json* slot = nullptr;
            if (const auto plain = PlainString()) {
                slot = &Slot(members, *plain);
            } else {
                if (!String(key)) return false;
                slot = &members[key];
            }
            SkipSpace();
            if (m_at == m_end || *m_at != ':') return false;
            ++m_at;
            return Value(*slot, depth);
        });
    }

    // The member's value, made null when the key is new; a repeated key gives the same slot, so
    // that the later value replaces the earlier.
    template <class Members>
    static Json& Slot(Members& members, std::string_view key) {
        if constexpr (requires { members.lower_bound(key); }) {
            auto it = members.lower_bound(key);
            if (it == members.end() || it->first != key)
                it = members.emplace_hint(it, std::piecewise_construct, std::forward_as_tuple(key), std::forward_as_tuple());
            return it->second;
        } else {
            return members[std::string(key)];
        }
    }

    // Most keys and texts are plain ASCII without escapes: taken as they stand in the text. At the
    // opening quote; past the closing one on success, unmoved otherwise.
    std::optional<std::string_view> PlainString() {
        const char* end = m_at + 1;
        while (end != m_end && kPlainCharacter[static_cast<unsigned char>(*end)]) ++end;
        if (end == m_end || *end != '"') return std::nullopt;
        const std::string_view text(m_at + 1, static_cast<std::size_t>(end - m_at - 1));
        m_at = end + 1;
        return text;
    }

    // Printable ASCII other than the quote and the backslash.
    static constexpr auto kPlainCharacter = [] {
        std::array<bool, 256> plain{};
        for (int c = 0x20; c < 0x80; ++c) plain[static_cast<std::size_t>(c)] = c != '"' && c != '\\';
        return plain;
    }();

    bool Array(Json& out, int depth) {
        if constexpr (!kBuild) return Items(']', depth, [&] { return Value(out, depth); });
        out = Json(nlohmann::detail::value_t::array);
        auto& elements = out.template get_ref<typename Json::array_t&>();
        return Items(']', depth, [&] {
            // Content's lists are short (components, vectors of steps): room for four at the first
            // item saves the growth from one to two to four.
            if (elements.empty()) elements.reserve(4);
            return Value(elements.emplace_back(), depth);
        });
    }

    // How many continuation bytes follow a lead byte, and the range the first of them must fall
    // in (RFC 3629: no overlong forms, no surrogates, nothing past U+10FFFF); 0 for no lead.
    static int Continuations(unsigned char lead, unsigned char& low, unsigned char& high) {
        low = 0x80;
        high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF) return 1;
        if (lead == 0xE0) return low = 0xA0, 2;
        if ((lead >= 0xE1 && lead <= 0xEC) || lead == 0xEE || lead == 0xEF) return 2;
        if (lead == 0xED) return high = 0x9F, 2;
        if (lead == 0xF0) return low = 0x90, 3;
        if (lead >= 0xF1 && lead <= 0xF3) return 3;
        if (lead == 0xF4) return high = 0x8F, 3;
        return 0;
    }

    bool String(std::string& out) {
        out.clear();
        ++m_at;
        while (true) {
            const char* run = m_at;
            while (m_at != m_end && static_cast<unsigned char>(*m_at) >= 0x20 && static_cast<unsigned char>(*m_at) < 0x80 &&
                   *m_at != '"' && *m_at != '\\')
                ++m_at;
            out.append(run, m_at);
            if (m_at == m_end) return false;
            const auto c = static_cast<unsigned char>(*m_at);
            if (c == '"') return ++m_at, true;
            if (c < 0x20) return false;
            if (c == '\\') {
                if (m_end - m_at < 2) return false;
                char escaped = 0;
                switch (m_at[1]) {
                    case '"': escaped = '"'; break;
                    case '\\': escaped = '\\'; break;
                    case '/': escaped = '/'; break;
                    case 'b': escaped = '\b'; break;
                    case 'f': escaped = '\f'; break;
                    case 'n': escaped = '\n'; break;
                    case 'r': escaped = '\r'; break;
                    case 't': escaped = '\t'; break;
                    default: return false;  // \u and faults: the library's parser decides
                }
                out += escaped;
                m_at += 2;
                continue;
            }
            unsigned char low = 0, high = 0;
            const int follow = Continuations(c, low, high);
            if (follow == 0 || m_end - m_at <= follow) return false;
            for (int i = 1; i <= follow; ++i) {
                const auto next = static_cast<unsigned char>(m_at[i]);
                if (next < (i == 1 ? low : 0x80) || next > (i == 1 ? high : 0xBF)) return false;
            }
            out.append(m_at, m_at + follow + 1);
            m_at += follow + 1;
        }
    }

    static bool Digit(char c) { return c >= '0' && c <= '9'; }

    bool Number(Json& out) {
        const char* start = m_at;
        const char* p = m_at;
        if (p != m_end && *p == '-') ++p;
        if (p == m_end || !Digit(*p)) return false;
        if (*p == '0') ++p;
        else while (p != m_end && Digit(*p)) ++p;
        bool integer = true, exponent = false;
        if (p != m_end && *p == '.') {
            integer = false;
            if (++p == m_end || !Digit(*p)) return false;
            while (p != m_end && Digit(*p)) ++p;
        }
        if (p != m_end && (*p == 'e' || *p == 'E')) {
            integer = false;
            exponent = true;
            if (++p != m_end && (*p == '+' || *p == '-')) ++p;
            if (p == m_end || !Digit(*p)) return false;
            while (p != m_end && Digit(*p)) ++p;
        }
        m_at = p;
        // Only checking: no number of 18 characters or fewer without an exponent is out of range.
        if constexpr (!kBuild)
            if (!exponent && p - start <= 18) return true;
        if (integer) {
            // As the library does: a whole number that fits is an integer, unsigned unless negative.
            if (*start == '-') {
                std::int64_t value = 0;
                if (auto [end, problem] = std::from_chars(start, p, value); problem == std::errc() && end == p)
                    return Set(out, value), true;
            } else {
                std::uint64_t value = 0;
                if (auto [end, problem] = std::from_chars(start, p, value); problem == std::errc() && end == p)
                    return Set(out, value), true;
            }
        }
        double value = 0;
        const auto [end, problem] = std::from_chars(start, p, value);
        // Out of range either way (1e999, or below the smallest double): the library's parser words it.
        if (problem != std::errc() || end != p) return false;
        Set(out, value);
        return true;
    }

    const char* m_at;
    const char* m_end;
    std::string m_scratch;  // texts checked but not kept
};

template <class Json>
bool ParseAs(std::string_view text, Json& out, std::string& error) {
    if (JsonTextQuickReader<Json>(text).Read(out)) return true;
    out = Json();
    try {
        DepthLimitedBuilder<Json> builder(out);
        Json::sax_parse(text, &builder);
        return true;
    } catch (const TooDeep&) {
        error = "lists and objects nested deeper than " + std::to_string(kMaxDepth) + " levels";
    } catch (const nlohmann::json::out_of_range& e) {
        // The only range error of the parser: a number such as 1e999.
        error = std::string("a number beyond the range of a double (") + e.what() + ")";
    } catch (const nlohmann::json::exception& e) {
        error = e.what();
    }
    out = Json();
    return false;
}

void ReleaseBelow(nlohmann::json& value, int depth) {
    if (depth > kMaxDepth) return;
    if (value.is_array()) {
        auto& elements = value.get_ref<nlohmann::json::array_t&>();
        for (auto& element : elements)
            if (element.is_structured()) ReleaseBelow(element, depth + 1);
        elements.clear();
    } else if (value.is_object()) {
        auto& members = value.get_ref<nlohmann::json::object_t&>();
        for (auto& [key, member] : members)
            if (member.is_structured()) ReleaseBelow(member, depth + 1);
        members.clear();
    }
}

template <class Json>
void Append(const Json& value, std::string& out, std::size_t limit) {
    // Every level writes a bracket before going deeper, so the recursion stops within limit levels.
    if (out.size() > limit) return;
    constexpr auto kReplace = nlohmann::json::error_handler_t::replace;
    switch (value.type()) {
        case nlohmann::json::value_t::array: {
            out += '[';
            bool first = true;
            for (const auto& element : value) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                Append(element, out, limit);
            }
            out += ']';
            return;
        }
        case nlohmann::json::value_t::object: {
            out += '{';
            bool first = true;
            for (const auto& [key, element] : value.items()) {
                if (out.size() > limit) return;
                if (!first) out += ',';
                first = false;
                out += Json(key.substr(0, limit + 1)).dump(-1, ' ', false, kReplace);
                out += ':';
                Append(element, out, limit);
            }
            out += '}';
            return;
        }
        case nlohmann::json::value_t::string:
            // A cut may split a character: the printer replaces the broken end instead of throwing.
            out += Json(value.template get_ref<const std::string&>().substr(0, limit + 1)).dump(-1, ' ', false, kReplace);
            return;
        default:
            out += value.dump();
    }
}

template <class Json>
std::string PreviewOf(const Json& value, std::size_t limit) {
    std::string out;
    Append(value, out, limit);
    if (out.size() > limit) {
        out.resize(limit);
        out += "...";
    }
    return out;
}

}  // namespace

bool Parse(std::string_view text, nlohmann::json& out, std::string& error) { return ParseAs(text, out, error); }
bool Parse(std::string_view text, nlohmann::ordered_json& out, std::string& error) { return ParseAs(text, out, error); }

bool SplitList(std::string_view text, std::string_view key, std::vector<std::string_view>& items) {
    items.clear();
    if (JsonTextQuickReader<nlohmann::json, false>(text).Split(key, items)) return true;
    items.clear();
    return false;
}

void Release(nlohmann::json& value) {
    ReleaseBelow(value, 0);
    value = nullptr;
}

std::string Preview(const nlohmann::json& value, std::size_t limit) { return PreviewOf(value, limit); }
std::string Preview(const nlohmann::ordered_json& value, std::size_t limit) { return PreviewOf(value, limit); }

}  // namespace Engine::JsonText
