#include "engine/reflect/JsonPath.h"

#include <charconv>

namespace Engine {

std::string JsonPath::ToString() const {
    // Every reference read from content keeps its pointer for messages, so this runs once per
    // reference: written into room for the longest form (every key character escaped), then cut.
    std::size_t room = 0;
    for (const Token& token : m_tokens) room += 1 + (token.index == kKey ? 2 * token.key.size() : 20);
    std::string out(room, '\0');
    char* at = out.data();
    for (const Token& token : m_tokens) {
        *at++ = '/';
        if (token.index != kKey) {
            at = std::to_chars(at, at + 20, token.index).ptr;
            continue;
        }
        for (char c : token.key) {
            if (c == '~' || c == '/') {
                *at++ = '~';
                *at++ = c == '~' ? '0' : '1';
            } else {
                *at++ = c;
            }
        }
    }
    out.resize(static_cast<std::size_t>(at - out.data()));
    return out;
}

}  // namespace Engine
