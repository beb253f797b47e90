#pragma once

#include "game/runner/interactables/Interactable.h"

namespace Tarnel::RunnerGenerator {

// A pick-up: plays its feedback and optionally hides itself; the kinds add their effect after that.
class Collectible : public Interactable {
public:
    BOOST_DESCRIBE_CLASS(Collectible, (Interactable), (), (), ())
};

}  // namespace Tarnel::RunnerGenerator
