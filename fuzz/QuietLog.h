#pragma once

#include "engine/platform/Log.h"

namespace Fuzz {

// The readers log every refusal; printing millions of them would be most of a run's time.
inline void QuietLog() { Engine::Log::Get().SetPrinting(false); }

}  // namespace Fuzz
