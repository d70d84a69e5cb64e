// Feeds arbitrary texts to the tunnel's text reader (for this instance and as a
// broadcast), decodes every parameter it keeps, and hands them to the media readers.
#include <cstddef>
#include <cstdint>
#include <string>

#include "link/LogicDataTunnelProtocol.h"
#include "link/UPnPFolderItem.h"
#include "link/UPnPGraph.h"
#include "link/UPnPPlayerInfo.h"
#include "link/vnRadioModel.h"
#include "link/vnServiceModel.h"
#include "platform/EngineLog.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The initializer of a function-local static runs once, on the first input, so later inputs
    // skip the call.
    static const bool quiet = [] {
        platform::EngineLog::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    using kpl::Ruvo::LogicDataTunnelProtocol;
    // Built from pointer and length, so zero bytes inside the input stay in the text.
    const std::string text(reinterpret_cast<const char*>(data), size);
    // This value is static and outlives an input; resetting it gives each run the same start.
    LogicDataTunnelProtocol::set_lastMessage(platform::DateTime());
    for (const char* id : {"me", "TAV_Broadcast"}) {
        auto message = LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(text, id);
        if (!message) continue;
        (void)message->ToString();
        for (const auto& [key, value] : *message->parameters()) {
            // The try sits inside the loop: a value that throws loses only its own remaining
            // readers, and the next parameter is still tried.
            try {
                const std::string decoded = LogicDataTunnelProtocol::DecodeBase64(value);
                UPnPGraph graph;
                graph.Init(decoded);
                (void)UPnPFolderItem::GetFolderItems(decoded);
                (void)UPnPPlayerInfo::GetPlayerInfo(decoded, key);
                (void)vnServiceModel::GetServiceModel(decoded);
                (void)vnRadioModel::GetRadioModel(decoded);
            } catch (const std::exception&) {}
        }
    }
    // Parsed outside any try, so an exception escaping here ends the run as a crash.
    auto json = kpl::kplJson::Parse(text);
    (void)LogicDataTunnelProtocol::ToLogicDataTunnelProtocol(json, "me");
    return 0;
}
