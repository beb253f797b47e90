#pragma once

#include <cstdint>

// Anything a bullet can take health from (bosses and their minions).
class IDamagable {
public:
    virtual ~IDamagable() = default;
    virtual void Damage(std::int32_t _amount) = 0;
};
