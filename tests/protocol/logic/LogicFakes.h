/*
 * Lets the logic tests act as the server: every frame written lands in a public vector in call
 * order, and free functions build the texts that come back. A test hands the recorder to the code
 * under test, looks at the frames written, then feeds in a TextFrame that carries an EngineAck or
 * EngineMessage text.
 */
#pragma once
// A server client that keeps the frames it is asked to send, and received-frame helpers.
#include <memory>
#include <string>
#include <vector>

#include "protocol/Frame.h"
#include "protocol/TavCommands.h"

namespace logic_test {

class RecordingTav final : public kpl::Ruvo::TavCommands {
public:
    void AddFrameToQueue(const kpl::Ruvo::IFramePtr& iFrame) override { frames.push_back(iFrame); }
    void QueryDownloadConfiguration(const std::string&, const std::string&) override {}

    // The texts written, in order, with their parameter ids.
    std::vector<std::pair<std::uint32_t, std::string>> Texts() const {
        std::vector<std::pair<std::uint32_t, std::string>> out;
        for (const auto& f : frames) out.emplace_back(f->parameterID(), f->GetAsString());
        return out;
    }

    std::vector<kpl::Ruvo::IFramePtr> frames;

protected:
    std::string commandUser() const override { return "alice"; }
};

inline kpl::Ruvo::Frame TextFrame(std::uint32_t id, const std::string& text,
                                  kpl::EProtocolDataFrameScope scope = kpl::EProtocolDataFrameScope::Response) {
    kpl::Ruvo::Frame f;
    f.SetAsString(text);
    f.SetFrameScope(scope);
    f.SetParameterID(id);
    return f;
}

inline std::string EngineAck(std::int32_t fid) { return R"({"src":"TAV_Logic","fid":")" + std::to_string(fid) + "\"}"; }

// args is pasted in as raw JSON, so it may be an object, an array or a quoted string. An empty
// string leaves the key out: {"src":"TAV_Logic","fid":"1","msg":{"mid":"2","cmd":"c"}}.
inline std::string EngineMessage(std::int32_t fid, std::int32_t mid, const std::string& cmd, const std::string& args) {
    return R"({"src":"TAV_Logic","fid":")" + std::to_string(fid) + R"(","msg":{"mid":")" + std::to_string(mid) +
           R"(","cmd":")" + cmd + "\"" + (args.empty() ? "" : ",\"args\":" + args) + "}}";
}

} // namespace logic_test
