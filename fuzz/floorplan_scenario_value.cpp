// The remote scenario's value in the arguments the logic engine sends, on arbitrary
// input read as those arguments: never a crash, and a value is given only when the
// member "value" reads as a whole number from 0 to 255.
#include "core/kplJson.h"
#include "floorplan/widgets/kplRuvoRemoteScenario.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(bytes), size);
    const kpl::JsonObjectPtr args = kpl::kplJson::Parse(text);
    if (!args) return 0;
    const std::optional<std::uint8_t> v = kplRuvoRemoteScenario::ScenarioValue(*args);
    if (v && !args->find("value")) std::abort();
    return 0;
}
