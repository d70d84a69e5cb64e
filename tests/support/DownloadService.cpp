/*
 * Plays a scripted database download to clients of a TestServer: one handler answers the digest
 * request, the other passes the current script to Serve, which sends a size frame, the data pieces
 * and an end code. The handlers and the DownloadService object share one State through a
 * shared_ptr, so the handlers do not depend on the object's lifetime. A request takes the script
 * pointer under the mutex and plays it unlocked, so SetScript affects later requests while a
 * running download finishes on the script it began with.
 */
#include "tests/support/DownloadService.h"

#include "platform/Crypto.h"
#include "protocol/ETavCommand.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <mutex>

namespace tavtest {

using kpl::EProtocolDataFrameScope;
using kpl::ETavCommand;
using kpl::Ruvo::Frame;

// The mutex guards the other fields. The script is replaced whole and not changed in place, which
// lets a handler go on reading it after unlocking.
struct DownloadService::State {
    std::mutex mutex;
    std::shared_ptr<const DownloadScript> script;
    std::string md5; // the announced digest, worked out once per script
    std::size_t requests = 0;
    std::string lastClientMd5;
};

namespace {

constexpr std::uint32_t kIdDownload = static_cast<std::uint32_t>(ETavCommand::CmdQueryDownloadConfiguration);
constexpr std::uint32_t kIdDbMd5 = static_cast<std::uint32_t>(ETavCommand::CmdQueryDbMd5);

std::string Md5Of(const std::vector<std::uint8_t>& data) {
    return platform::ToHexLower(platform::Md5(data.data(), data.size()));
}

Frame Answer(std::uint32_t id) {
    Frame f;
    f.SetFrameScope(EProtocolDataFrameScope::Response);
    f.SetParameterID(id);
    return f;
}

// The wire bytes of one BinaryData piece: the header of an empty piece with the
// length patched in, then the payload (one copy of the data).
std::vector<std::uint8_t> PieceBytes(const std::uint8_t* data, std::size_t n) {
    Frame empty = Answer(kIdDownload);
    empty.SetAsData(std::span<const std::uint8_t>());
    // Scope and ID are set again after the SetAs call, so the header does not depend on what that
    // call leaves in them. Serve does the same for its frames.
    empty.SetFrameScope(EProtocolDataFrameScope::Response);
    empty.SetParameterID(kIdDownload);
    auto header = empty.bufferPtr();
    std::vector<std::uint8_t> out(Frame::_S_HEADER_SIZE + n);
    std::copy(header.begin(), header.begin() + Frame::_S_HEADER_SIZE, out.begin());
    // Bytes 4 to 7 hold the payload length, lowest byte first: 65536 becomes 00 00 01 00.
    for (int i = 0; i < 4; ++i) out[4 + i] = static_cast<std::uint8_t>(n >> (8 * i));
    // The check byte is the XOR of bytes 0 to 7, so it has to be worked out after the length is
    // patched in.
    std::uint8_t chk = 0;
    for (int i = 0; i < 8; ++i) chk ^= out[i];
    out[8] = chk;
    std::copy(data, data + n, out.begin() + Frame::_S_HEADER_SIZE);
    return out;
}

// The monitor connection that answers go to for `from`: the related one, else none
// (AnswerTo then sends to every monitor).
std::optional<std::uint64_t> MonitorOf(const TestServer& server, const ConnectionInfo& from) {
    // A UID of 0 means that no monitor is related, so it must not be matched against the
    // connections.
    if (from.relatedMonitorUid == 0) return std::nullopt;
    for (const auto& c : server.Connections())
        if (c.role == Role::Monitor && c.open && c.loggedIn && c.uid == from.relatedMonitorUid) return c.id;
    return std::nullopt;
}

void Serve(TestServer& server, const ConnectionInfo& from, const DownloadScript& s) {
    const auto monitor = MonitorOf(server, from);
    auto send = [&](std::vector<std::uint8_t> bytes) {
        if (monitor) {
            server.SendRaw(*monitor, std::move(bytes));
        } else {
            // AnswerTo takes a Frame, so the wire bytes are turned back into one: the header
            // first, then the payload into the buffer the frame offers.
            Frame f;
            std::array<std::uint8_t, Frame::_S_HEADER_SIZE> header{};
            std::copy(bytes.begin(), bytes.begin() + Frame::_S_HEADER_SIZE, header.begin());
            f.SetFromHeader(header);
            auto payload = f.payloadForReceive();
            std::copy(bytes.begin() + Frame::_S_HEADER_SIZE, bytes.end(), payload.begin());
            server.AnswerTo(from, f);
        }
    };
    auto frameBytes = [](const Frame& f) {
        auto b = f.bufferPtr();
        return std::vector<std::uint8_t>(b.begin(), b.end());
    };
    if (s.sendData) {
        Frame size = Answer(kIdDownload);
        size.SetAsULong(s.announcedSize.value_or(s.data.size()));
        size.SetFrameScope(EProtocolDataFrameScope::Response);
        size.SetParameterID(kIdDownload);

        // The cut: how many wire bytes go out before the monitor is closed.
        std::optional<std::uint64_t> budget;
        // The budget counts headers as well as data. With 100000 data bytes, default pieces and a
        // cut after 70000, the first piece adds a header and 65536 bytes, the second a header and
        // 4464, on top of the size frame. A cut past the end of the data lets all pieces out.
        if (s.cutAfterBytes) {
            std::uint64_t wire = size.bufferSize();
            std::size_t offset = 0, index = 0;
            while (offset < s.data.size() && !budget) {
                std::size_t n = s.pieces.empty() ? 64 * 1024 : s.pieces[std::min(index, s.pieces.size() - 1)];
                // At least one byte is taken, so a scripted piece size of 0 still moves the offset
                // on and the loop ends.
                n = std::max<std::size_t>(1, std::min(n, s.data.size() - offset));
                if (offset + n >= *s.cutAfterBytes) budget = wire + Frame::_S_HEADER_SIZE + (*s.cutAfterBytes - offset);
                wire += Frame::_S_HEADER_SIZE + n;
                offset += n;
                ++index;
            }
            if (!budget) budget = wire;
            // The fault has to be set before the first send, because the budget includes the size
            // frame.
            server.SetFault(Fault{Fault::Kind::CloseAfterBytes, Role::Monitor, *budget});
        }
        send(frameBytes(size));
        std::uint64_t sent = 0;
        std::size_t offset = 0, index = 0;
        while (offset < s.data.size()) {
            // The split must match the one in the budget loop above, or the cut would fall at
            // another data byte.
            std::size_t n = s.pieces.empty() ? 64 * 1024 : s.pieces[std::min(index, s.pieces.size() - 1)];
            n = std::max<std::size_t>(1, std::min(n, s.data.size() - offset));
            auto piece = PieceBytes(s.data.data() + offset, n);
            // Byte 8 is the check byte, and XOR with a nonzero value is sure to change it. An
            // unset damagedPiece equals no index.
            if (s.damagedPiece == index) piece[8] ^= 0x5A;
            send(std::move(piece));
            offset += n;
            ++index;
            sent += n;
            // The piece that reaches the cut is still handed over whole; the fault's budget
            // decides where the connection ends. After a cut no end code follows.
            if (s.cutAfterBytes && sent >= *s.cutAfterBytes) break;
        }
        if (budget) {
            server.ClearFault(); // the cut connection closes once its budget went out
            return;
        }
    }
    if (!s.sendEnd) return;
    Frame end = Answer(kIdDownload);
    end.SetAsUChar(s.endCode);
    end.SetFrameScope(EProtocolDataFrameScope::Response);
    end.SetParameterID(kIdDownload);
    send(frameBytes(end));
}

} // namespace

DownloadService::DownloadService(TestServer& server, DownloadScript script) : m_state(std::make_shared<State>()) {
    // The script is set before the handlers are installed, since they dereference it without a
    // null check.
    SetScript(std::move(script));
    auto state = m_state;
    server.SetHandler(kIdDbMd5, [state](TestServer& srv, const ConnectionInfo& from, const Frame& f) {
        if (f.scope() != EProtocolDataFrameScope::Read) return false;
        std::string md5;
        {
            std::lock_guard l(state->mutex);
            md5 = state->md5;
        }
        Frame r = Answer(kIdDbMd5);
        r.SetAsString(md5);
        r.SetFrameScope(EProtocolDataFrameScope::Response);
        r.SetParameterID(kIdDbMd5);
        srv.AnswerTo(from, r);
        return true;
    });
    server.SetHandler(kIdDownload, [state](TestServer& srv, const ConnectionInfo& from, const Frame& f) {
        if (f.scope() != EProtocolDataFrameScope::Read) return false;
        std::shared_ptr<const DownloadScript> s;
        {
            std::lock_guard l(state->mutex);
            // The request is counted and its digest kept before anything is sent, so both can be
            // read while the download still runs.
            ++state->requests;
            state->lastClientMd5 = f.GetAsString();
            s = state->script;
            auto lower = [](std::string t) {
                for (auto& ch : t) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
                return t;
            };
            // The client's digest is compared with the announced one, which a script may override,
            // and not with a fresh digest of the data.
            if (s->syncedWhenCurrent && lower(state->lastClientMd5) == lower(state->md5)) {
                // The change goes into a copy, because the shared script may be in use by another
                // download. With sendData off, the size, the pieces and the cut are all skipped.
                auto synced = std::make_shared<DownloadScript>(*s);
                synced->sendData = false;
                synced->endCode = 1;
                s = synced;
            }
        }
        // Serving happens outside the lock, so a long download does not block SetScript or the
        // getters.
        Serve(srv, from, *s);
        return true;
    });
}

void DownloadService::SetScript(DownloadScript script) {
    // The digest is worked out before the script is moved away and before the lock is taken.
    // Script and digest then change under one lock, so no handler sees a mixed pair.
    std::string md5 = script.md5 ? *script.md5 : Md5Of(script.data);
    std::lock_guard l(m_state->mutex);
    m_state->script = std::make_shared<const DownloadScript>(std::move(script));
    m_state->md5 = std::move(md5);
}

std::vector<std::uint8_t> DownloadService::ReadFile(const std::string& path) {
    // Binary mode keeps the bytes free of newline translation. A file that cannot be opened gives
    // an empty vector.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t DownloadService::requests() const {
    std::lock_guard l(m_state->mutex);
    return m_state->requests;
}

std::string DownloadService::lastClientMd5() const {
    std::lock_guard l(m_state->mutex);
    return m_state->lastClientMd5;
}

} // namespace tavtest
