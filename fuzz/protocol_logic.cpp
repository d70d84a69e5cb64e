// Feeds arbitrary texts to the logic channel parser, with pending messages queued and
// some of them expired, to the static message splitter, and as frames to the older
// client's logic controller, whose routing reads the arguments.
#include <cstddef>
#include <cstdint>
#include <string>

#include <memory>

#include "core/kplJson.h"
#include "platform/Clock.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "protocol/logic/RuvoLogicController.h"
#include "protocol/logic/RuvoLogicGeneralCallback.h"
#include "protocol/logic/RuvoLogicParser.h"
#include "protocol/logic/RuvoLogicTimersCallback.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::EngineLog::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    if (size == 0) return 0;

    platform::FakeClock clock;
    kpl::Ruvo::RuvoLogicParser parser(&clock);
    std::size_t handled = 0;
    parser.onSendAckMessageCallback() += [&](kpl::Ruvo::IRuvoLogicParser*, const kpl::Ruvo::IRuvoLogicFramePtr& f,
                                             std::uint32_t, const std::string& text) {
        // every acknowledgement we write must read back as JSON
        if (!f || !kpl::kplJson::Parse(text)) __builtin_trap();
        ++handled;
    };
    parser.onCommandCallback() +=
        [&](kpl::Ruvo::IRuvoLogicParser*, const kpl::Ruvo::IRuvoLogicFramePtr& f, const std::string&, std::uint32_t,
            std::int32_t, const std::string&, const kpl::JsonObjectPtr&) {
            if (!f || !kpl::kplJson::Parse(f->rawCommand())) __builtin_trap();
        };

    // the first byte picks which pending messages exist and how old they are
    std::uint8_t mode = data[0];
    std::string text(reinterpret_cast<const char*>(data + 1), size - 1);
    auto a = parser.BuildMessage(7, "timer_get", R"({"pid":"1"})", true, "read", 0);
    auto b = parser.BuildMessage(7, "timer_set", "{}", false, "", (mode & 1) ? 100 : 0);
    clock.AdvanceMs((mode >> 1) * 200);
    if (mode & 0x80 && a) text = a->rawCommand();

    parser.Parse(7, text);
    parser.Parse(7, text);
    if (parser.framesCount() > 2) __builtin_trap(); // received texts are never queued

    std::string sender, command;
    std::int32_t mid = 0;
    kpl::JsonObjectPtr args;
    kpl::Ruvo::RuvoLogicParser::Parse(text, sender, mid, command, args);
    (void)b;

    // the controller, no server client: texts are dropped
    kpl::Ruvo::RuvoLogicController controller(nullptr, &clock);
    controller.AddReference(7, 1, std::make_shared<kpl::Ruvo::RuvoLogicTimersCallback>());
    controller.AddReference(7, 7, std::make_shared<kpl::Ruvo::RuvoLogicGeneralCallback>());
    controller.SendMessage(7, "timer_set", R"({"pid":"1"})", false, "", 0);
    kpl::Ruvo::Frame frame;
    frame.SetAsString(text);
    frame.SetFrameScope((mode & 2) ? kpl::EProtocolDataFrameScope::Write : kpl::EProtocolDataFrameScope::Response);
    frame.SetParameterID(7);
    controller.Parse(frame);
    return 0;
}
