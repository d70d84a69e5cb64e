#include "tests/support/DownloadService.h"

#include "link/protocol/ETavCommand.h"
#include "platform/Crypto.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <mutex>

namespace tavtest {

using kpl::EProtocolDataFrameScope;
using kpl::ETavCommand;
using kpl::Ruvo::Frame;

struct DownloadService::State {
    std::mutex mutex;
    DownloadScript script;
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

void Serve(TestServer& server, const ConnectionInfo& from, const DownloadScript& s) {
    if (s.sendData) {
        Frame size = Answer(kIdDownload);
        size.SetAsULong(s.announcedSize.value_or(s.data.size()));
        size.SetFrameScope(EProtocolDataFrameScope::Response);
        size.SetParameterID(kIdDownload);

        std::vector<Frame> frames;
        frames.push_back(size);
        std::uint64_t wire = size.bufferSize(); // bytes on the wire before the cut
        std::optional<std::uint64_t> budget;
        std::size_t offset = 0, index = 0;
        while (offset < s.data.size()) {
            std::size_t n = s.pieces.empty() ? 64 * 1024 : s.pieces[std::min(index, s.pieces.size() - 1)];
            n = std::max<std::size_t>(1, std::min(n, s.data.size() - offset));
            if (s.cutAfterBytes && !budget && offset + n >= *s.cutAfterBytes) {
                budget = wire + Frame::_S_HEADER_SIZE + (*s.cutAfterBytes - offset);
            }
            Frame piece = Answer(kIdDownload);
            piece.SetAsData(std::span<const std::uint8_t>(s.data.data() + offset, n));
            piece.SetFrameScope(EProtocolDataFrameScope::Response);
            piece.SetParameterID(kIdDownload);
            wire += piece.bufferSize();
            frames.push_back(std::move(piece));
            offset += n;
            ++index;
            if (budget) break;
        }
        if (s.cutAfterBytes && !budget) budget = wire;
        if (budget) server.SetFault(Fault{Fault::Kind::CloseAfterBytes, Role::Monitor, *budget});
        for (const Frame& f : frames) server.AnswerTo(from, f);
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
    server.AnswerTo(from, end);
}

} // namespace

DownloadService::DownloadService(TestServer& server, DownloadScript script) : m_state(std::make_shared<State>()) {
    m_state->script = std::move(script);
    auto state = m_state;
    server.SetHandler(kIdDbMd5, [state](TestServer& srv, const ConnectionInfo& from, const Frame& f) {
        if (f.scope() != EProtocolDataFrameScope::Read) return false;
        std::string md5;
        {
            std::lock_guard l(state->mutex);
            md5 = state->script.md5.value_or(Md5Of(state->script.data));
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
        DownloadScript s;
        {
            std::lock_guard l(state->mutex);
            ++state->requests;
            state->lastClientMd5 = f.GetAsString();
            s = state->script;
        }
        Serve(srv, from, s);
        return true;
    });
}

void DownloadService::SetScript(DownloadScript script) {
    std::lock_guard l(m_state->mutex);
    m_state->script = std::move(script);
}

std::vector<std::uint8_t> DownloadService::ReadFile(const std::string& path) {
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
