#pragma once

#include <string>

namespace Engine {

// The publisher's remote configuration: a string value per key, fetched from outside the game.
// A key the service does not know, or a service that cannot be reached, answers the default.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) = 0;
};

}  // namespace Engine
