// The Digest challenge reader on arbitrary "WWW-Authenticate" text: each attribute read
// either gives a value found in the text or fails with its message; a challenge that
// reads whole gives an answer header on one line.
#include "services/DigestHttpWebRequest.h"

#include "core/kplException.h"
#include "platform/EngineLog.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(bytes), size);
    for (const char* name : {"realm", "nonce", "qop", "opaque"}) {
        try {
            const std::string value = DigestHttpWebRequest::GetDigestHeaderAttribute(name, text);
            if (value.find('"') != std::string::npos) std::abort();
            if (text.find(std::string(name) + "=\"" + value + "\"") == std::string_view::npos) std::abort();
        } catch (const kpl::kplException& e) {
            if (std::string(e.what()) != std::string("Header ") + name + " not found") std::abort();
        }
    }
    DigestHttpWebRequest request("user", "password");
    request.set_clientNonceSource([] { return std::string("0a4f113b"); });
    try {
        request.ReadChallenge(text);
    } catch (const kpl::kplException&) {
        return 0;
    }
    const std::string header = request.ComputeDigestHeader("http://127.0.0.1/snap.jpg");
    if (header.rfind("Digest username=\"user\",", 0) != 0) std::abort();
    return 0;
}
