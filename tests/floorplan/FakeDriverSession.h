/*
 * Plays the server's side without a network. A test pushes events into State::queue, the driver
 * takes them out through DequeueEvent() in the same order, and the requests it makes in response
 * land in State::commands. The state is held by a shared_ptr from both sides, so the test can read
 * it after the session has moved into the driver. The helpers at the end build the frame and
 * download events to queue.
 */
#pragma once
// A server session for the floor-plan driver's tests: the events a test queues are
// what the driver pumps, and every request the driver makes is recorded.
#include "floorplan/client/IDriverTavSession.h"
#include "protocol/Frame.h"
#include "protocol/TavEvent.h"
#include "tests/support/RecordingTavCommands.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace floorplan_test {

// Adds typed lists of value queries and downloads to the recording base. Each override also calls
// the base, so these requests pass through the general recording as well.
class Commands final : public tavtest::RecordingTavCommands {
public:
    struct Download {
        std::string file;
        std::string md5;
    };
    std::vector<std::uint32_t> valueQueries;
    std::vector<Download> downloads;

    void QueryParameterValue(std::uint32_t uid) override {
        valueQueries.push_back(uid);
        RecordingTavCommands::QueryParameterValue(uid);
    }
    void QueryDownloadConfiguration(const std::string& file, const std::string& md5) override {
        downloads.push_back({file, md5});
        RecordingTavCommands::QueryDownloadConfiguration(file, md5);
    }
    // The names of the requests, in order.
    std::vector<std::string> Names() const {
        // Reads the base's `sent` list, so a test that clears `sent` restarts this list but not
        // `valueQueries` or `downloads`.
        std::vector<std::string> out;
        for (const auto& s : sent) out.push_back(s.operation);
        return out;
    }
};

class FakeDriverSession final : public kpl::Ruvo::IDriverTavSession {
public:
    struct Started {
        std::string host;
        std::uint16_t port = 0;
        std::string user;
        std::string password;
    };
    // Shared with the test, which keeps it after the driver took the session.
    struct State {
        Commands commands;
        std::deque<kpl::Ruvo::ITavEventPtr> queue;
        std::vector<Started> starts;
        int stops = 0, pauses = 0, resumes = 0;
        // Both connections start Closed and nothing in the fake opens them: a test that needs a
        // ready session sets the two states itself.
        kpl::Ruvo::tcp_client::EState command = kpl::Ruvo::tcp_client::EState::Closed;
        kpl::Ruvo::tcp_client::EState monitor = kpl::Ruvo::tcp_client::EState::Closed;
        std::string remoteAddress = "127.0.0.1";
        std::uint16_t remotePort = 18000;
    };

    explicit FakeDriverSession(std::shared_ptr<State> state) : m_state(std::move(state)) {}

    kpl::Ruvo::ITavCommands& commands() override { return m_state->commands; }
    void Start(const std::string& host, std::uint16_t port, const std::string& user, const std::string& password,
               kpl::Ruvo::AddressFamily) override {
        // The address family is not recorded, and the connection states stay as they are.
        m_state->starts.push_back({host, port, user, password});
    }
    void Stop() override { ++m_state->stops; }
    // Pausing only counts; the queue still accepts and hands out events.
    void Pause() override { ++m_state->pauses; }
    void Resume() override { ++m_state->resumes; }
    kpl::Ruvo::ITavEventPtr DequeueEvent() override {
        // A null pointer tells the driver that the queue is empty.
        if (m_state->queue.empty()) return nullptr;
        auto e = m_state->queue.front();
        m_state->queue.pop_front();
        return e;
    }
    void DeleteAllEvents() override { m_state->queue.clear(); }
    bool isReady() const override {
        // One open connection is not enough; command and monitor must both be Opened.
        return m_state->command == kpl::Ruvo::tcp_client::EState::Opened &&
               m_state->monitor == kpl::Ruvo::tcp_client::EState::Opened;
    }
    kpl::Ruvo::tcp_client::EState commandState() const override { return m_state->command; }
    kpl::Ruvo::tcp_client::EState monitorState() const override { return m_state->monitor; }
    // The command getters answer from the latest Start(), and with an empty string or 0 before the
    // first one, as back() on an empty vector would be undefined.
    std::string commandHost() const override { return m_state->starts.empty() ? "" : m_state->starts.back().host; }
    std::uint16_t commandPort() const override { return m_state->starts.empty() ? 0 : m_state->starts.back().port; }
    std::string commandUser() const override { return m_state->starts.empty() ? "" : m_state->starts.back().user; }
    std::string commandPassword() const override {
        return m_state->starts.empty() ? "" : m_state->starts.back().password;
    }
    std::string commandRemoteAddress() const override { return m_state->remoteAddress; }
    std::uint16_t commandRemotePort() const override { return m_state->remotePort; }

private:
    std::shared_ptr<State> m_state;
};

// A text frame of `id` with `scope`.
inline kpl::Ruvo::IFramePtr TextFrame(std::uint32_t id, const std::string& text,
                                      kpl::EProtocolDataFrameScope scope = kpl::EProtocolDataFrameScope::Response) {
    // The scope defaults to Response, the one the driver treats as the answer to a query; notices
    // need Write passed explicitly.
    auto f = std::make_shared<kpl::Ruvo::Frame>();
    f->SetFrameScope(scope);
    f->SetTypeValue(kpl::EValue::CharString);
    f->SetParameterID(id);
    f->SetAsString(text);
    return f;
}

inline kpl::Ruvo::ITavEventPtr FrameEvent(kpl::Ruvo::IFramePtr f) {
    return std::make_shared<kpl::Ruvo::TavEventFrame>(std::move(f));
}

// The end (or progress) of a download as the session reports it.
class DownloadOutcome final : public kpl::Ruvo::tcp_client_tav::IDownloadConfiguration {
public:
    // The defaults describe a finished download without an error, so a test sets only what
    // differs.
    bool end = true;
    kpl::EError err = kpl::EError::NoError;
    std::string info;
    std::string file;
    std::string md5;
    float percent = 1;
    int code = 0;

    bool isEnd() const override { return end; }
    std::uint64_t serverBytes() const override { return 0; }
    std::uint64_t receivedBytes() const override { return 0; }
    float percentage() const override { return percent; }
    kpl::EError error() const override { return err; }
    std::string errorInfo() const override { return info; }
    std::string clientFile() const override { return file; }
    // Both digests come from the same field, so an outcome can't show a mismatch by itself; a
    // failed check is expressed through `err`.
    std::string clientMd5File() const override { return md5; }
    std::string serverMd5File() const override { return md5; }
    int endCode() const override { return code; }
    // All members are plain values, so the copy is independent of the original.
    std::unique_ptr<IDownloadConfiguration> Clone() const override { return std::make_unique<DownloadOutcome>(*this); }
};

inline kpl::Ruvo::ITavEventPtr DownloadEvent(const DownloadOutcome& d) {
    return std::make_shared<kpl::Ruvo::TavEventDownloadConfiguration>(d);
}

} // namespace floorplan_test
