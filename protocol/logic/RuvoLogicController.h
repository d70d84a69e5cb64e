#pragma once
// kpl::Ruvo::RuvoLogicController: the logic channel of the older floor-plan driver. Keeps,
// per parameter id, references with lists of callback holders, and routes
// acknowledgements, commands and returns to the holders by command name and holder
// kind. Main thread only.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "protocol/logic/IRuvoLogicController.h"
#include "protocol/logic/RuvoLogicParser.h"

namespace platform {
class IClock;
}

namespace kpl::Ruvo {

class IFrame;
class ITavCommands;

class RuvoLogicController final : public IRuvoLogicController {
public:
    // `tav` writes the texts (none: texts are dropped); `clock` is what message lifetimes
    // run on.
    explicit RuvoLogicController(ITavCommands* tav, const platform::IClock* clock = nullptr);
    RuvoLogicController(const RuvoLogicController&) = delete;
    RuvoLogicController& operator=(const RuvoLogicController&) = delete;

    int framesCount() const override { return m_parser.framesCount(); }
    void AddParameter(std::uint32_t paramterID) override;
    void RemoveParameter(std::uint32_t paramterID) override;
    void AddReference(std::uint32_t paramterID, std::uint32_t referenceID,
                      const IRuvoLogicCommandsCallbackPtr& callbacks) override;
    void RemoveReference(std::uint32_t paramterID, std::uint32_t referenceID) override;
    void ClearAllParameters() override;
    void ClearAllMessages() override { m_parser.ClearAllMessages(); }
    void SendMessage(std::uint32_t id, const std::string& strCmdName, const std::string& jsonArgs, bool bWantsReturn,
                     const std::string& tag, int msExpiringFrameTime) override;
    void Read() override;
    void ReadTimers(std::uint32_t paramterID) override;
    void ReadGeneral() override;

    // Reads a received frame when its parameter is registered.
    void Parse(const IFrame& iFrame);

    bool IsRegistered(std::uint32_t id) const { return m_mapParameters.count(id) != 0; }
    // The reference map of a parameter: none when unregistered or without references.
    bool HasReferences(std::uint32_t id) const;
    void set_tav(ITavCommands* tav) { m_tav = tav; }

private:
    using HolderList = std::vector<IRuvoLogicCommandsCallbackPtr>;
    using ReferenceMap = std::map<std::uint32_t, HolderList>;

    void onSendLogicMessage(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                            const std::string& strFrame);
    void onSendAckLogic(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                        const std::string& strFrame);
    void onAckLogic(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, std::uint32_t parameterID,
                    std::int32_t fid);
    void onCommandLogic(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source, const std::string& senderCommand,
                        std::uint32_t parameterID, std::int32_t mid, const std::string& strCommandType,
                        const kpl::JsonObjectPtr& jsonArgs);
    void onCommandReturnLogic(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source,
                              const std::string& senderCommand, std::uint32_t parameterID, std::int32_t mid,
                              const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);
    void onZombie(IRuvoLogicParser* sender, const IRuvoLogicFramePtr& source);

    void route(bool isReturn, const IRuvoLogicFramePtr& source, const std::string& senderCommand,
               std::uint32_t parameterID, const std::string& strCommandType, const kpl::JsonObjectPtr& jsonArgs);
    // The holders of one kind under a reference of a parameter; throws kplException
    // (Failed) when the parameter, its references or the reference are missing.
    HolderList holders_of(std::uint32_t parameterID, std::uint32_t referenceID, const char* typeName) const;
    void Write(std::uint32_t parameterID, const std::string& text);

    RuvoLogicParser m_parser;
    ITavCommands* m_tav = nullptr;
    std::map<std::uint32_t, std::optional<ReferenceMap>> m_mapParameters;
};

} // namespace kpl::Ruvo
