#include "engine/reflect/JsonText.h"

#include <stdexcept>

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

template <class Json>
bool ParseAs(std::string_view text, Json& out, std::string& error) {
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

std::string Preview(const nlohmann::json& value, std::size_t limit) { return PreviewOf(value, limit); }
std::string Preview(const nlohmann::ordered_json& value, std::size_t limit) { return PreviewOf(value, limit); }

}  // namespace Engine::JsonText
