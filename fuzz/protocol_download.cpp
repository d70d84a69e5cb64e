// Fuzzes the project-database download with arbitrary server frames: the input is cut
// into frames and each one handed to the download state as the receiving thread
// would; a finished download starts the next. A verified outcome must name exactly
// the file on disk, progress must stay a number, and the event text of every state
// must build. Nothing may crash, hang or read outside a buffer.
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "platform/Files.h"
#include "platform/Paths.h"
#include "protocol/DownloadConfiguration.h"
#include "protocol/FrameReader.h"
#include "protocol/TavEvent.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void CheckOutcome(const kpl::Ruvo::tcp_client_tav::DownloadConfiguration& d) {
    Check(!std::isnan(d.percentage()));
    (void)kpl::Ruvo::TavEventDownloadConfiguration(d).ToString();
    if (!d.isEnd()) return;
    if (d.error() == kpl::EError::NoError && d.endCode() == 0) {
        const auto bytes = platform::ReadAllBytes(d.clientFile());
        Check(bytes.has_value());
        Check(platform::ToHexLower(platform::Md5(bytes->data(), bytes->size())) == d.clientMd5File());
        Check(d.clientMd5File() == d.serverMd5File());
    }
    if (d.endCode() > 4) Check(d.error() == kpl::EError::Failed);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        platform::EngineLog::SetQuiet(true);
        return true;
    }();
    (void)quiet;
    const std::string dest = (platform::UserDataDir() / "fuzz-download.tmp").string();
    kpl::Ruvo::tcp_client_tav::DownloadConfiguration d;
    d.Begin(dest, "");
    kpl::Ruvo::FrameReader reader(1u << 20);
    const std::uint8_t* p = data;
    const std::uint8_t* end = data + size;
    while (p < end) {
        const auto r = reader.Read(p, end);
        if (r == kpl::Ruvo::FrameReader::EResult::Error) break;
        if (r != kpl::Ruvo::FrameReader::EResult::Frame) continue;
        auto frame = reader.TakeFrame();
        if (d.update_download_configuration(*frame)) CheckOutcome(d);
        if (d.isEnd()) d.Begin(dest, "");
    }
    d.Init();
    platform::DeleteFile(dest);
    return 0;
}
