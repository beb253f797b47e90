#include "engine/reflect/JsonPath.h"

namespace Engine {

std::string JsonPath::ToString() const {
    std::string out;
    for (const Token& token : m_tokens) {
        out += '/';
        if (token.index != kKey) {
            out += std::to_string(token.index);
            continue;
        }
        for (char c : token.key) {
            if (c == '~')
                out += "~0";
            else if (c == '/')
                out += "~1";
            else
                out += c;
        }
    }
    return out;
}

}  // namespace Engine
