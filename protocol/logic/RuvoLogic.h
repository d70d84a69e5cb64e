#pragma once
// kpl::Ruvo::RuvoLogic: the logic channel of the connection controller. Keeps the set of
// registered parameter ids, writes the parser's texts on the server client and hands
// every acknowledgement and every received command or return to its two callbacks.
// Main thread only.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

#include "protocol/logic/IRuvoLogic.h"
#include "protocol/logic/RuvoLogicParser.h"

namespace platform {
class IClock;
}

namespace kpl::Ruvo {

class IFrame;
class ITavCommands;

class RuvoLogic final : public IRuvoLogic {
public:
    static constexpr std::string_view CmdTimerGet = "timer_get";
    static constexpr std::string_view CmdTimerSet = "timer_set";
    static constexpr std::string_view CmdTimerGetAll = "timer_getall";
    static constexpr std::string_view CmdNavigatorChange = "navigator_change";
    static constexpr std::string_view CmdRemoteScenarioSet = "remotescenario_set";
    static constexpr std::string_view CmdRemoteScenarioGet = "remotescenario_get";
    static constexpr std::string_view CmdRemoteScenarioValueGet = "remotescenario_value_get";
    static constexpr std::string_view CmdRemoteScenarioValueSet = "remotescenario_value_set";

    // `tav` writes the texts (none: texts are dropped); it must outlive the channel or be
    // replaced with set_tav(nullptr) first. `clock` is what message lifetimes run on.
    explicit RuvoLogic(ITavCommands* tav, const platform::IClock* clock = nullptr);
    RuvoLogic(const RuvoLogic&) = delete;
    RuvoLogic& operator=(const RuvoLogic&) = delete;

    int framesCount() const override;
    void AddReference(std::uint32_t reference) override;
    void RemoveReference(std::uint32_t reference) override;
    void ClearAllParameters() override;
    void ClearAllMessages() override;
    IRuvoLogicFramePtr SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs,
                                   bool bWantsReturn, const std::string& tag, int msExpiringFrameTime) override;
    RuvoLogicParser::PtrOnAckMessageCallback& onAckCallback() override { return m_onAckCallback; }
    RuvoLogicParser::PtrOnCommandCallback& onCommandCallback() override { return m_onCommandCallback; }

    // Reads a received frame when its parameter is registered.
    void Parse(const IFrame& iFrame);

    bool IsRegistered(std::uint32_t id) const { return m_mapParameters.count(id) != 0; }
    void set_tav(ITavCommands* tav) { m_tav = tav; }

private:
    void onLogicSendMessageCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                    std::uint32_t parameterID, const std::string& strFrame);
    void onLogicSendAckCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                                const std::string& strFrame);
    void onLogicAckCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                            std::int32_t fid);
    void onLogicCommandCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                                const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);
    void onLogicCommandReturnCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                                      const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                                      const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);
    void onLogicZombieCallback(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source);
    void Write(std::uint32_t parameterID, const std::string& text);

    RuvoLogicParser m_parser;
    std::set<std::uint32_t> m_mapParameters; // the registered parameter ids
    ITavCommands* m_tav = nullptr;
    RuvoLogicParser::PtrOnAckMessageCallback m_onAckCallback;
    RuvoLogicParser::PtrOnCommandCallback m_onCommandCallback;
};

} // namespace kpl::Ruvo
