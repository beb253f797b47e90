// The save file reader: any bytes in data.json must load as a record or be refused with a
// message, and a record that loads must write out and read back the same.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/data/Records.h"
#include "fuzz/QuietLog.h"
#include "game/data/local/GameData.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    Tarnel::Data::Local::GameData record;
    if (!Engine::Records::Read(text, record)) return 0;
    const std::string written = Engine::Records::Write(record);
    Tarnel::Data::Local::GameData again;
    if (!Engine::Records::Read(written, again) || Engine::Records::Write(again) != written) std::abort();
    return 0;
}
