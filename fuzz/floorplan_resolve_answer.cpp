// The cloud lookup's answer reader on arbitrary text: it never raises, and a "remoteip"
// it accepts as an address holds no blank, control character, scheme, path or user part.
#include "floorplan/client/kplRuvoClient.h"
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
    const kpl::JsonObjectPtr root = kplRuvoClient::ReadResolveAnswer(text);
    std::string candidates[] = {text, std::string()};
    if (root)
        if (const kpl::JsonValue* v = root->find("remoteip")) candidates[1] = v->TextForm().value_or(std::string());
    for (const std::string& ip : candidates) {
        if (!kplRuvoClient::IsValidRemoteAddress(ip)) continue;
        for (unsigned char c : ip)
            if (c <= 0x20 || c >= 0x7F || c == '/' || c == '@' || c == '?' || c == '#' || c == '\\') std::abort();
    }
    return 0;
}
