// The settings file: any bytes must give settings or be refused with the file and the key.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>

#include "app/game/GameSettings.h"
#include "fuzz/QuietLog.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        (void)MudRunner::ParseGameSettings(text, "settings.json", "/base");
    } catch (const std::invalid_argument&) {
        // The refusal the game reports with exit code 2.
    }
    return 0;
}
