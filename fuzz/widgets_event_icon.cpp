// Arbitrary icon texts of the event-log row: the input read as the Base64 text the
// server sends, and the input's bytes Base64-encoded, so that the picture decoder sees
// them. Never a crash, and a picture that is read stays within the row's icon limit (its
// pixels are allocated only after the header was checked against it).
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "widgets/events/kplGui3dRowEventListProController.h"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using Row = kplGui3dRowEventListProController;

void Check(std::string_view text) {
    std::string error;
    const std::shared_ptr<engine::Texture2D> icon = Row::ReadIcon(text, &error);
    if (!icon) {
        if (error.empty()) std::abort(); // a failure always says why
        return;
    }
    if (icon->width() < 1 || icon->height() < 1 || icon->width() > Row::kMaxIconSide ||
        icon->height() > Row::kMaxIconSide)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::EngineLog::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    Check(std::string_view(reinterpret_cast<const char*>(data), size));
    Check(platform::Base64Encode(data, size));
    return 0;
}
