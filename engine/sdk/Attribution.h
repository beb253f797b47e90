#pragma once

#include <string>

namespace Engine {

// The attribution service: events identified by a token the service issued.
class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void TrackEvent(const std::string& token) = 0;
};

}  // namespace Engine
