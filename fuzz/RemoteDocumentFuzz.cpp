// The whole remote-configuration document, as a remote service or a file hands it over: it must
// give its keys or none, never crash, and every key's text must be readable as a record (or be
// refused with a message).

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/data/Records.h"
#include "engine/sdk/RemoteConfigDocument.h"
#include "fuzz/QuietLog.h"
#include "game/data/remote/Parameters.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Fuzz::QuietLog();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Engine::RemoteConfigDocument document = Engine::RemoteConfigDocument::Parse(text, "fuzz");
    for (const char* key : {"Parameters_0_1_0", "LevelOrder_0_1_0", "k"}) {
        const auto value = document.Find(key);
        if (!value) continue;
        Tarnel::Data::Remote::Parameters record;
        (void)Engine::Records::Read(*value, record);
    }
    return 0;
}
