// What a server sends when a session opens, as the client handles it: the login answer
// read by a real connection over a socket pair (and, on a monitor connection, the frames after
// it), and the system answers (serial, digest, name, version, licence, time stamp, client
// level, reload, parameter-ready notices) and cloud-lookup answers as the connection
// controller handles them, with the file names made from a serial. Nothing may crash or
// hang; a file name is made only from a safe serial and stays in its folder.
//
// Byte 0 picks the form. Odd: a connection (command when byte 1 is odd, else monitor)
// logs in to a peer that answers with the rest of the input and stops sending; the
// frames a monitor then reads go to a connection controller. Even: the rest is a script
// for a connection controller, lines "<op><payload>": 's' serial, 'd' digest, 'w' digest
// with scope Write, 'n' name, 'v' version, 'l' licence, 't' time stamp, 'c' client level
// (first byte), 'r' reload, 'p' parameter-ready notice, 'C' a cloud-lookup answer body.
#include "core/storage/LocalUI.h"
#include "core/storage/Setting.h"
#include "fuzz/FuzzDatabase.h"
#include "link/TavClientController.h"
#include "platform/EngineLog.h"
#include "platform/Paths.h"
#include "protocol/ETavCommand.h"
#include "protocol/Frame.h"
#include "protocol/ProjectDatabaseFiles.h"
#include "protocol/TcpClient.h"
#include "protocol/TcpClientTavConnector.h"

#include <cerrno>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using kpl::ETavCommand;
using kpl::Ruvo::Frame;
using kpl::Ruvo::IFramePtr;
using kpl::Ruvo::TcpClient;
using Scope = kpl::EProtocolDataFrameScope;
using tavfuzz::FuzzDatabase;

fs::path g_dir;
std::unique_ptr<SQLite::Database> g_settings;

void Check(bool ok) {
    if (!ok) std::abort();
}

IFramePtr Answer(ETavCommand id, Scope scope, std::string_view text) {
    auto f = std::make_shared<Frame>();
    f->SetAsString(text);
    f->SetFrameScope(scope);
    f->SetParameterID(id);
    return f;
}

// A file name is made only from a safe serial, and stays in the user data folder. (Checked
// when the serial changed: the names are made from it alone.)
void CheckFileNames(const std::string& serial) {
    static std::optional<std::string> checked;
    if (checked == serial) return;
    checked = serial;
    const bool safe = platform::IsSafeFileNameComponent(serial);
    for (const auto& path :
         {kpl::Ruvo::ProjectDatabaseFiles::TempFile(serial), kpl::Ruvo::ProjectDatabaseFiles::DatabaseFile(serial),
          kpl::Ruvo::ProjectDatabaseFiles::StampFile(serial)}) {
        Check(path.has_value() == safe);
        if (path) Check(path->parent_path() == platform::UserDataDir());
    }
    using LocalUI = kpl::Storage::Data::LocalUI;
    Check(LocalUI::SelectServer(serial) == safe);
    if (safe) Check(fs::path(LocalUI::pathDb()).parent_path() == platform::UserDataDir());
    LocalUI::set_pathDb({});
}

// A controller that is not started names its files relative to the current folder: the
// work folder while one runs.
class InWorkDir {
public:
    InWorkDir() : m_back(fs::current_path()) { fs::current_path(g_dir); }
    ~InWorkDir() { fs::current_path(m_back); }
    InWorkDir(const InWorkDir&) = delete;
    InWorkDir& operator=(const InWorkDir&) = delete;

private:
    fs::path m_back;
};

std::unique_ptr<kpl::Stage::TavClientController> NewController() {
    auto controller = std::make_unique<kpl::Stage::TavClientController>();
    controller->Init(nullptr);
    // No address race: the addresses come from the input, and nothing but loopback is
    // ever a target.
    controller->set_autoResolveIp(false);
    return controller;
}

// One controller for every input, stopped after each (a stop resets what a login set):
// making one per input would start and join its threads every time.
kpl::Stage::TavClientController& Controller() {
    static kpl::Stage::TavClientController& controller = *NewController().release();
    return controller;
}

void Script(std::string_view script) {
    InWorkDir here;
    auto* controller = &Controller();
    int steps = 0;
    while (!script.empty() && steps++ < 32) {
        const auto end = script.find('\n');
        const std::string_view line = script.substr(0, end);
        script = end == std::string_view::npos ? std::string_view() : script.substr(end + 1);
        if (line.empty()) continue;
        const std::string payload(line.substr(1));
        switch (line[0]) {
        case 's': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryServerSerial, Scope::Response, payload)); break;
        case 'd': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryDbMd5, Scope::Response, payload)); break;
        case 'w': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryDbMd5, Scope::Write, payload)); break;
        case 'n': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryServerName, Scope::Response, payload)); break;
        case 'v': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryServerVersion, Scope::Response, payload)); break;
        case 'l':
            controller->ReceiveFrame(Answer(ETavCommand::CmdQueryServerLicenseID, Scope::Response, payload));
            break;
        case 't':
            controller->ReceiveFrame(Answer(ETavCommand::CmdQueryServerTimeStamp, Scope::Response, payload));
            break;
        case 'c': {
            auto f = std::make_shared<Frame>();
            f->SetAsUChar(payload.empty() ? 0 : static_cast<std::uint8_t>(payload[0]));
            f->SetFrameScope(Scope::Response);
            f->SetParameterID(ETavCommand::CmdQueryClientLevel);
            controller->ReceiveFrame(f);
            break;
        }
        case 'r': controller->ReceiveFrame(Answer(ETavCommand::CmdSystemReload, Scope::Write, payload)); break;
        case 'p': controller->ReceiveFrame(Answer(ETavCommand::CmdQueryParameterReady, Scope::Write, payload)); break;
        case 'C': {
            const auto answer = kpl::Ruvo::TcpClientTavConnector::ParseCloudAnswer(payload);
            (void)answer.ToString();
            controller->onCloudTavInfo(answer);
            break;
        }
        default: break;
        }
        CheckFileNames(controller->serverSerial());
    }
    controller->Stop();
}

// Sends `bytes` on a blocking socket until all are gone or the other end is closed.
void SendAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t n = ::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// One login over a socket pair answered with `answer`, then the peer stops sending.
// Returns the frames a monitor connection read after an accepted answer.
std::vector<IFramePtr> Login(bool command, std::string_view answer) {
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) {
        std::perror("socketpair");
        std::abort();
    }
    const int peer = ends[1];
    // The answer is in the connection's receive buffer before it logs in; the login frame
    // it writes waits in the peer's, unread (the peer's end stays open until the end, so
    // that the write finds a reader). An answer larger than the buffer is written on by a
    // thread of its own while the connection reads.
    std::string_view rest = answer;
    ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) | O_NONBLOCK);
    while (!rest.empty()) {
        const ssize_t n = ::send(peer, rest.data(), rest.size(), MSG_NOSIGNAL);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        rest.remove_prefix(static_cast<std::size_t>(n));
    }
    std::thread writer;
    if (rest.empty()) {
        ::shutdown(peer, SHUT_WR);
    } else {
        ::fcntl(peer, F_SETFL, ::fcntl(peer, F_GETFL) & ~O_NONBLOCK);
        writer = std::thread([peer, rest] {
            SendAll(peer, rest);
            ::shutdown(peer, SHUT_WR);
        });
    }

    TcpClient client(command ? TcpClient::EType::Command : TcpClient::EType::Monitor);
    std::mutex mutex;
    std::condition_variable cv;
    bool done = false;
    std::vector<IFramePtr> frames;
    auto finish = [&] {
        std::lock_guard l(mutex);
        done = true;
        cv.notify_all();
    };
    client.onCompletedCallback() += [&](kpl::Ruvo::ITcpClient&, const TcpClient::Info& info) {
        const auto* state = std::get_if<TcpClient::EState>(&info);
        // An opened command connection has nothing more to read; a monitor reads on.
        if (!state || *state != TcpClient::EState::Opened || command) finish();
    };
    client.onErrorCallback() += [&](kpl::Ruvo::ITcpClient&, const TcpClient::Info&) { finish(); };
    client.onFrameCallback() += [&](kpl::Ruvo::ITcpClient&, const IFramePtr& frame) {
        std::lock_guard l(mutex);
        if (frames.size() < 256) frames.push_back(frame);
    };
    client.StartOnConnected(ends[0], "anna", "pw");
    {
        // Every login ends with a result or an error once the peer stopped sending: a
        // connection that never reports is a hang, and libFuzzer's own limit reports it.
        std::unique_lock l(mutex);
        cv.wait(l, [&] { return done; });
    }
    // Closing the connection's end also ends a writer that still had bytes to send.
    client.Stop();
    if (writer.joinable()) writer.join();
    ::close(peer);
    std::lock_guard l(mutex);
    return frames;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    if (!std::getenv("TAV_FUZZ_VERBOSE")) platform::EngineLog::SetQuiet(true);
    g_dir = FuzzDatabase::WorkDir("fuzz_link_session");
    platform::SetUserDataDir(g_dir);
    FuzzDatabase::ShareOpenFiles();
    kpl::Storage::Data::Setting::set_pathDb((g_dir / "setting.ruvo").string());
    kpl::Storage::Data::Setting::Create();
    // Held open, so that a reading that opens the file for itself (the login lists) shares
    // its schema; the stored digests and lookup answers are read on a connection the
    // reading thread keeps.
    g_settings = std::make_unique<SQLite::Database>((g_dir / "setting.ruvo").string(), SQLite::OPEN_READONLY);
    // No cloud endpoint: every lookup fails at once with an error answer, nothing leaves.
    kpl::Ruvo::TcpClientTavConnector::set_cloudEndpoint({});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view input(reinterpret_cast<const char*>(data), size);
    if (input.size() < 2) return 0;
    const bool connection = (static_cast<unsigned char>(input[0]) & 1) != 0;
    const bool command = (static_cast<unsigned char>(input[1]) & 1) != 0;
    if (!connection) {
        Script(input.substr(1));
        return 0;
    }
    const auto frames = Login(command, input.substr(2));
    if (!frames.empty()) {
        InWorkDir here;
        auto& controller = Controller();
        for (const auto& frame : frames) {
            controller.ReceiveFrame(frame);
            CheckFileNames(controller.serverSerial());
        }
        controller.Stop();
    }
    return 0;
}
