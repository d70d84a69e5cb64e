#pragma once
// kpl::Ruvo::RuvoLogicParser: keeps the channel's pending messages and reads every
// received logic text: the server repeating one of our texts (echo), an acknowledgement,
// the return of a pending message, or a new command from the logic engine. Returns and
// commands are acknowledged at once. Pending messages whose lifetime has passed are
// dropped and reported as zombies when the next text is read.
//
// It never touches the link: texts to write and results go out through its callbacks.
// Main thread only; no locks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/kplJson.h"
#include "platform/Delegate.h"
#include "protocol/logic/IRuvoLogicParser.h"
#include "protocol/logic/RuvoLogicFrame.h"

namespace platform {
class IClock;
}

namespace kpl::Ruvo {

class IFrame;

class RuvoLogicParser final : public IRuvoLogicParser {
public:
    // (sender, message concerned, parameter to write to, text to write)
    using PtrOnSendMessageCallback = kpl::Delegate<void(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                                        std::uint32_t parameterID, const std::string& strFrame)>;
    using PtrOnSendAckMessageCallback = PtrOnSendMessageCallback;
    // (sender, acknowledged message, parameter, fid of the acknowledgement)
    using PtrOnAckMessageCallback = kpl::Delegate<void(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                                       std::uint32_t parameterID, std::int32_t fid)>;
    // (sender, message, received "src", parameter, mid, command, arguments or none)
    using PtrOnCommandCallback =
        kpl::Delegate<void(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, const std::string& cmdSender,
                           std::uint32_t parameterID, std::int32_t mid, const std::string& strCommandType,
                           const kpl::JsonObjectPtr& jsonArgs)>;
    // (sender, expired message)
    using PtrOnZombieCallback = kpl::Delegate<void(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source)>;

    static constexpr int DefaultExpiringFrameTime = 25000;

    // `clock` (none: the default clock) is what message lifetimes are measured on; it
    // must outlive the parser and the messages it hands out.
    explicit RuvoLogicParser(const platform::IClock* clock = nullptr);

    const std::string& version() const override { return m_strVersion; }
    int framesCount() const override { return static_cast<int>(m_queue.size()); }
    int msExpiringFrameTime() const override { return m_msExpiringFrameTime; }
    void set_msExpiringFrameTime(int value) override { m_msExpiringFrameTime = value; }
    void ClearAllMessages() override { m_queue.clear(); }
    IRuvoLogicFramePtr BuildMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                                    bool bWantsReturn, const std::string& tag, int msExpiringTime) override;
    IRuvoLogicFramePtr BuildMessageReturn(std::uint32_t id, std::int32_t mid, const std::string& strCmdName,
                                          const std::string& jsonArgs, const std::string& tag,
                                          int msExpiringTime) override;

    // Reads one received frame: a CharString value of any scope but Read; any other value
    // type is logged as "Invalid frame format".
    void Parse(const IFrame& iFrame);
    // Reads one received text of that parameter.
    void Parse(std::uint32_t parameterID, const std::string& strFrame);
    // Splits a message text into its parts without touching any queue. The outputs start
    // as mid 0, sender and command empty, arguments none; a failure is logged and leaves
    // them as far as they were filled.
    static void Parse(const std::string& strFrame, std::string& strCmdSender, std::int32_t& mid,
                      std::string& strCommand, kpl::JsonObjectPtr& jsonArgs);

    PtrOnSendMessageCallback& onSendMessageCallback() { return m_onSendMessageCallback; }
    PtrOnSendAckMessageCallback& onSendAckMessageCallback() { return m_onSendAckMessageCallback; }
    PtrOnAckMessageCallback& onAckMessageCallback() { return m_onAckMessageCallback; }
    PtrOnCommandCallback& onCommandReturnCallback() { return m_onCommandReturnCallback; }
    PtrOnCommandCallback& onCommandCallback() { return m_onCommandCallback; }
    PtrOnZombieCallback& onZombieCallback() { return m_onZombieCallback; }

    // The pending messages in sending order (for inspection).
    const std::vector<std::shared_ptr<RuvoLogicFrame>>& queue() const { return m_queue; }

    // The JSON text of an arguments object, as a carrier record keeps it.
    static std::string ArgsText(const kpl::JsonObjectPtr& args);
    // A JSON value's text form read as a 32-bit integer (blanks around it and a sign
    // allowed); false when it is none.
    static bool TryGetInt32(const kpl::JsonValue& value, std::int32_t& out);
    static bool TryGetUInt32(const kpl::JsonValue& value, std::uint32_t& out);

private:
    using FramePtr = std::shared_ptr<RuvoLogicFrame>;
    using ZombieList = std::vector<FramePtr>;

    template <class Make>
    IRuvoLogicFramePtr send(std::uint32_t id, Make make);
    void parse_text(std::uint32_t parameterID, const std::string& strFrame, ZombieList& zombies);
    template <class Pred>
    FramePtr Walk(ZombieList& zombies, Pred pred);
    void report_zombies(ZombieList& zombies);
    void Remove(const FramePtr& frame);

    std::string m_strVersion = "1.2.5";
    int m_msExpiringFrameTime = DefaultExpiringFrameTime;
    std::vector<FramePtr> m_queue;
    PtrOnSendMessageCallback m_onSendMessageCallback;
    PtrOnSendAckMessageCallback m_onSendAckMessageCallback;
    PtrOnAckMessageCallback m_onAckMessageCallback;
    PtrOnCommandCallback m_onCommandReturnCallback;
    PtrOnCommandCallback m_onCommandCallback;
    PtrOnZombieCallback m_onZombieCallback;
    const platform::IClock* m_clock = nullptr;
};

} // namespace kpl::Ruvo
