#pragma once

#include <string>
#include <vector>

#include "game/data/remote/BossEntry.h"

namespace Tarnel::Game {

class FinishControllerV2;

// What keeps a level's boss finish from being fought, in words a designer can act on; the game
// logs it when a level meets it, the content validator reports it for every level.
class FinishCheck {
public:
    // One line per boss entry whose finish type has no boss in the finish's roster.
    static std::vector<std::string> RosterProblems(const FinishControllerV2& finish,
                                                   const std::vector<Data::Remote::BossEntry>& entries);
    // Why a level whose manager names `finishTemplate` has no boss finish: the name is empty, or
    // no such template is shipped (`exists` false), or it holds no FinishControllerV2.
    static std::string MissingFinish(const std::string& finishTemplate, bool exists);
};

}  // namespace Tarnel::Game
