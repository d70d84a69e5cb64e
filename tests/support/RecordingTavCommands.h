/*
 * Replaces the session and its logic channel with recorders at two levels. RecordingTavCommands
 * and RecordingRuvoLogic implement the interfaces directly and turn calls into list entries, so no
 * frame is ever built. FrameRecordingTavCommands keeps the request builders of TavCommands and
 * overrides the queue they feed, so the frames themselves can be examined. The lists grow in call
 * order, are not cleared here and have no lock, so use them from one thread at a time.
 */
#pragma once
// tavtest::RecordingTavCommands: a server session that only records what the app asks
// of it, one entry per frame it would queue. tavtest::RecordingRuvoLogic: a logic
// channel that records the messages sent on it. tavtest::FrameRecordingTavCommands:
// the session's own request builders, keeping the frames they would queue (to look at
// what a frame dump shows).
#include "protocol/ITavCommands.h"
#include "protocol/TavCommands.h"
#include "protocol/logic/IRuvoLogic.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tavtest {

class RecordingTavCommands : public kpl::Ruvo::ITavCommands {
public:
    // The operation tells which value field counts; the others keep their defaults.
    // SendParameterValueAsFloat(7, 1.5f, true) gives operation "Float", uid 7, floatValue 1.5 and
    // physical true, with byteValue and uintValue at 0.
    struct Sent {
        // operation and uid must stay the first two fields in this order, because entries are made
        // by position, as in Sent{"Byte", uid}.
        std::string operation; // "Byte", "Float", "Uint", "String", "Array", or the request's name
        std::uint32_t uid = 0;
        std::uint8_t byteValue = 0;
        float floatValue = 0;
        std::uint32_t uintValue = 0;
        std::string text;
        std::vector<std::uint8_t> bytes;
        bool physical = false;
    };
    std::vector<Sent> sent;

    // The frame is not kept; FrameRecordingTavCommands is the class for looking into frames.
    void AddFrameToQueue(const kpl::Ruvo::IFramePtr&) override { Other("AddFrameToQueue"); }
    void QueryParametersUID() override { Other("QueryParametersUID"); }
    // Requests that go through Other drop their arguments. An entry proves that the query was
    // made, not for which parameter: its uid stays 0 whatever was passed.
    void QueryParameterValue(std::uint32_t) override { Other("QueryParameterValue"); }
    void QueryParameterConfiguration(std::uint32_t) override { Other("QueryParameterConfiguration"); }
    void QueryParameterSettings(std::uint32_t) override { Other("QueryParameterSettings"); }
    void QueryParameterUIConfiguration(std::uint32_t) override { Other("QueryParameterUIConfiguration"); }
    void QueryUserUI(const std::string&) override { Other("QueryUserUI"); }
    void QuerySendUserUI(const std::string&, const std::string&) override { Other("QuerySendUserUI"); }
    void QueryDbMd5() override { Other("QueryDbMd5"); }
    void QueryDbMaxSize() override { Other("QueryDbMaxSize"); }
    void QueryClientLevel() override { Other("QueryClientLevel"); }
    void QueryFolderCreate(const std::string&) override { Other("QueryFolderCreate"); }
    void QueryFolderDelete(const std::string&) override { Other("QueryFolderDelete"); }
    void QueryFileCreate(const std::string&) override { Other("QueryFileCreate"); }
    void QueryFileDelete(const std::string&) override { Other("QueryFileDelete"); }
    void QueryFileMd5(const std::string&) override { Other("QueryFileMd5"); }
    void QueryDbChange(const std::string&, const std::string&) override { Other("QueryDbChange"); }
    void QueryServerSerial() override { Other("QueryServerSerial"); }
    void QueryServerLicenseID() override { Other("QueryServerLicenseID"); }
    void QueryServerVersion() override { Other("QueryServerVersion"); }
    void QueryParameterReady(std::uint32_t) override { Other("QueryParameterReady"); }
    void QueryClientsCount() override { Other("QueryClientsCount"); }
    void QueryServerTimeStamp() override { Other("QueryServerTimeStamp"); }
    void QueryExecuteCommandLine(const std::string&) override { Other("QueryExecuteCommandLine"); }
    void QueryFileAppendData(const std::string&, const std::string&, std::int32_t, std::int32_t) override {
        Other("QueryFileAppendData");
    }
    void QueryDownloadConfiguration(const std::string&, const std::string&) override {
        Other("QueryDownloadConfiguration");
    }
    void QueryUploadConfiguration(const std::string&, std::int32_t) override { Other("QueryUploadConfiguration"); }
    void QueryEnableRawBusMessage() override { Other("QueryEnableRawBusMessage"); }
    void QueryUserProjectJson(const std::string&) override { Other("QueryUserProjectJson"); }
    void QueryServerName() override { Other("QueryServerName"); }
    void SendBroadcastMessage(const std::string&, kpl::EPriorityLevel) override { Other("SendBroadcastMessage"); }
    void SendBroadcastData(const std::string&) override { Other("SendBroadcastData"); }
    void SendEnableRawBusMessage(bool) override { Other("SendEnableRawBusMessage"); }
    void SendParameterValueAsFrame(const kpl::Ruvo::IFramePtr&) override { Other("SendParameterValueAsFrame"); }
    // The five typed senders keep uid, value and the physical flag, so a test can check exactly
    // what was written and with which type.
    void SendParameterValueAsByte(std::uint32_t uid, std::uint8_t val, bool bPhysical) override {
        Sent s{"Byte", uid};
        s.byteValue = val;
        s.physical = bPhysical;
        sent.push_back(std::move(s));
    }
    void SendParameterValueAsFloat(std::uint32_t uid, float val, bool bPhysical) override {
        Sent s{"Float", uid};
        s.floatValue = val;
        s.physical = bPhysical;
        sent.push_back(std::move(s));
    }
    void SendParameterValueAsUint(std::uint32_t uid, std::uint32_t val, bool bPhysical) override {
        Sent s{"Uint", uid};
        s.uintValue = val;
        s.physical = bPhysical;
        sent.push_back(std::move(s));
    }
    void SendParameterValueAsString(std::uint32_t uid, const std::string& val, bool bPhysical) override {
        Sent s{"String", uid};
        s.text = val;
        s.physical = bPhysical;
        sent.push_back(std::move(s));
    }
    void SendParameterValueAsArray(std::uint32_t uid, std::span<const std::uint8_t> val, bool bPhysical) override {
        Sent s{"Array", uid};
        // Copied, because a span only views the caller's memory, which may be gone when the test
        // reads the entry.
        s.bytes.assign(val.begin(), val.end());
        s.physical = bPhysical;
        sent.push_back(std::move(s));
    }
    void SendQuantumFrame(std::span<const std::uint8_t>, bool) override { Other("SendQuantumFrame"); }

private:
    // Sets the operation alone and leaves the rest at the defaults. Tests compare this name as
    // text, so it has to match the method's.
    void Other(const char* name) { sent.push_back(Sent{name}); }
};

class RecordingRuvoLogic : public kpl::Ruvo::IRuvoLogic {
public:
    // SendMessage fills this by position, so the field order must match the order of its
    // parameters.
    struct Message {
        std::uint32_t id = 0;
        std::string command;
        std::string args;
        bool wantsReturn = false;
        std::string tag;
        int lifetime = 0;
    };
    std::vector<Message> messages;

    // Stays 0 whatever is sent, as messages are recorded and do not wait for an answer; count
    // messages instead.
    int framesCount() const override { return 0; }
    void AddReference(std::uint32_t) override {}
    void RemoveReference(std::uint32_t) override {}
    void ClearAllParameters() override {}
    // Does not empty the recorded messages, so a test still sees what was sent before a clear.
    void ClearAllMessages() override {}
    kpl::Ruvo::IRuvoLogicFramePtr SendMessage(std::uint32_t id, const std::string& strCmdName,
                                              const std::string& jsonArgs, bool bWantsReturn, const std::string& tag,
                                              int msExpiringFrameTime) override {
        // The arguments are kept word for word, neither parsed nor checked.
        messages.push_back({id, strCmdName, jsonArgs, bWantsReturn, tag, msExpiringFrameTime});
        // No frame exists to hand back, so a caller that uses the result has to allow for null.
        return nullptr;
    }
    // Both slots can be assigned and read back, but nothing here calls them: an acknowledgement or
    // a command reaches the code under test only when the test invokes the callback itself.
    kpl::Ruvo::RuvoLogicParser::PtrOnAckMessageCallback& onAckCallback() override { return m_ack; }
    kpl::Ruvo::RuvoLogicParser::PtrOnCommandCallback& onCommandCallback() override { return m_command; }

private:
    kpl::Ruvo::RuvoLogicParser::PtrOnAckMessageCallback m_ack;
    kpl::Ruvo::RuvoLogicParser::PtrOnCommandCallback m_command;
};

class FrameRecordingTavCommands : public kpl::Ruvo::TavCommands {
public:
    std::vector<kpl::Ruvo::IFramePtr> frames;
    // Takes the place of the base's queue: a frame handed to it stops here and is not passed on.
    // The pointer is stored, not a copy of the frame, so a later change to the same frame would
    // show.
    void AddFrameToQueue(const kpl::Ruvo::IFramePtr& iFrame) override { frames.push_back(iFrame); }
    // Does nothing, so a download request leaves no entry in frames.
    void QueryDownloadConfiguration(const std::string&, const std::string&) override {}

protected:
    // A fixed name, so whatever the base builds from it is the same in every run.
    std::string commandUser() const override { return "user"; }
};

} // namespace tavtest
