// The remote records: the same text is read as each of the seven records the remote
// configuration carries; each must load or be refused with a message, never crash. (No
// write-back check: a float field given a number beyond a float's range reads as infinity,
// which JSON writes as null.)

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/data/Records.h"
#include "fuzz/QuietLog.h"
#include "game/data/remote/BossData.h"
#include "game/data/remote/ChancemeterData.h"
#include "game/data/remote/DirtyWeaponData.h"
#include "game/data/remote/IncrementalData.h"
#include "game/data/remote/LevelOrderData.h"
#include "game/data/remote/Parameters.h"
#include "game/data/remote/PopupData.h"

namespace {

template <class Record>
void ReadAs(std::string_view text) {
    Record record;
    if (!Engine::Records::Read(text, record)) return;
    (void)Engine::Records::Write(record);
    if constexpr (requires { record.Problem(); }) (void)record.Problem();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace Tarnel::Data::Remote;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    ReadAs<Parameters>(text);
    ReadAs<IncrementalData>(text);
    ReadAs<LevelOrderData>(text);
    ReadAs<DirtyWeaponData>(text);
    ReadAs<BossData>(text);
    ReadAs<ChancemeterData>(text);
    ReadAs<PopupData>(text);
    return 0;
}
