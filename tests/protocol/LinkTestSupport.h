#pragma once
// Helpers of the session and download tests: a temporary user data folder, frames
// as the server sends them, and waiting for a session's events.
#include "platform/Paths.h"
#include "protocol/Frame.h"
#include "protocol/TavEvent.h"
#include "protocol/TcpClientTav.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

namespace link_test {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class TempDataDir : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-link-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
        platform::SetUserDataDir(dir);
    }
    void TearDown() override {
        platform::SetUserDataDir({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    std::string Path(const std::string& name) const { return (dir / name).string(); }
    fs::path dir;
};

inline Bytes ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteBytes(const fs::path& p, const Bytes& b) {
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

// Bytes of a predictable pattern, different for every seed.
inline Bytes Pattern(std::size_t n, std::uint32_t seed = 1) {
    Bytes b(n);
    std::uint32_t x = seed * 2654435761u + 1;
    for (auto& v : b) {
        x = x * 1103515245u + 12345u;
        v = static_cast<std::uint8_t>(x >> 16);
    }
    return b;
}

// Frames as the server sends them during a download.
inline kpl::Ruvo::Frame ServerFrame(std::uint32_t id,
                                    kpl::EProtocolDataFrameScope scope = kpl::EProtocolDataFrameScope::Response) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(scope);
    f.SetParameterID(id);
    return f;
}
constexpr std::uint32_t kIdDownload = 1010006;
constexpr std::uint32_t kIdDbMd5 = 1010007;

inline kpl::Ruvo::Frame SizeFrame(std::uint64_t n) {
    auto f = ServerFrame(kIdDownload);
    f.SetAsULong(n);
    return f;
}
inline kpl::Ruvo::Frame PieceFrame(const Bytes& b) {
    auto f = ServerFrame(kIdDownload);
    f.SetAsData(b);
    return f;
}
inline kpl::Ruvo::Frame EndFrame(std::uint8_t code) {
    auto f = ServerFrame(kIdDownload);
    f.SetAsUChar(code);
    return f;
}
inline kpl::Ruvo::Frame Md5Frame(const std::string& md5) {
    auto f = ServerFrame(kIdDbMd5);
    f.SetAsString(md5);
    return f;
}

// Waits (at most `timeout` of real time) until `condition` holds, checking often.
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds timeout = std::chrono::seconds(30)) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

// Collects a session's events as the main thread would take them.
class EventLog {
public:
    explicit EventLog(kpl::Ruvo::TcpClientTav& s) : m_session(s) {}
    void Drain() {
        while (auto e = m_session.DequeueEvent()) events.push_back(e);
    }
    // Drains until an event from index `from` on matches; true when one did within
    // the timeout.
    bool WaitFor(const std::function<bool(const kpl::Ruvo::ITavEvent&)>& match,
                 std::chrono::milliseconds timeout = std::chrono::seconds(30), std::size_t from = 0) {
        std::size_t seen = from;
        return Eventually(
            [&] {
                Drain();
                for (; seen < events.size(); ++seen)
                    if (match(*events[seen])) return true;
                return false;
            },
            timeout);
    }
    std::size_t Count(kpl::Ruvo::tav_event::EType t) const {
        std::size_t n = 0;
        for (auto& e : events) n += e->eType() == t;
        return n;
    }
    std::vector<kpl::Ruvo::ITavEventPtr> events;

private:
    kpl::Ruvo::TcpClientTav& m_session;
};

} // namespace link_test
