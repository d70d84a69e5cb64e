#pragma once
// kpl::Ruvo::TavCommands: the request builders of ITavCommands. Each request makes a
// new frame (value, then scope, then identifier) and hands it to AddFrameToQueue,
// which the owner implements (the session queues it on its command connection).
// Every request catches its own errors and logs them; only QueryUploadConfiguration
// fails to its caller. QueryDownloadConfiguration belongs to the owner's download.
#include "protocol/EValue.h"
#include "protocol/Frame.h"
#include "protocol/ITavCommands.h"

#include <string>
#include <string_view>

namespace kpl::Ruvo {

class TavCommands : public ITavCommands {
public:
    void QueryParametersUID() override;
    void QueryParameterValue(std::uint32_t uid) override;
    void QueryParameterConfiguration(std::uint32_t uid) override;
    void QueryParameterSettings(std::uint32_t uid) override;
    void QueryParameterUIConfiguration(std::uint32_t uid) override;
    void QueryUserUI(const std::string& strUserName) override;
    void QuerySendUserUI(const std::string& strUserName, const std::string& strXMLUI) override;
    void QueryDbMd5() override;
    void QueryDbMaxSize() override;
    void QueryClientLevel() override;
    void QueryFolderCreate(const std::string& strFolder) override;
    void QueryFolderDelete(const std::string& strFolder) override;
    void QueryFileCreate(const std::string& strFile) override;
    void QueryFileDelete(const std::string& strFile) override;
    void QueryFileMd5(const std::string& strFile) override;
    void QueryDbChange(const std::string& strMd5ServerFile, const std::string& strServerFile) override;
    void QueryServerSerial() override;
    void QueryServerLicenseID() override;
    void QueryServerVersion() override;
    void QueryParameterReady(std::uint32_t uid) override;
    void QueryClientsCount() override;
    void QueryServerTimeStamp() override;
    void QueryExecuteCommandLine(const std::string& strCommand) override;
    void QueryFileAppendData(const std::string& strDestinationFile, const std::string& strSourceFile,
                             std::int32_t offset, std::int32_t blockSize) override;
    // Uploading is not implemented: always throws kplException(NotImplemented).
    void QueryUploadConfiguration(const std::string& strFileSource, std::int32_t blockSize) override;
    void QueryEnableRawBusMessage() override;
    void QueryUserProjectJson(const std::string& strUserName) override;
    void QueryServerName() override;
    void SendBroadcastMessage(const std::string& strMessage, kpl::EPriorityLevel eLevel) override;
    void SendBroadcastData(const std::string& strData) override;
    void SendEnableRawBusMessage(bool bEnable) override;
    void SendParameterValueAsFrame(const IFramePtr& iFrame) override;
    void SendParameterValueAsByte(std::uint32_t uid, std::uint8_t val, bool bPhysical) override;
    void SendParameterValueAsFloat(std::uint32_t uid, float val, bool bPhysical) override;
    void SendParameterValueAsUint(std::uint32_t uid, std::uint32_t val, bool bPhysical) override;
    void SendParameterValueAsString(std::uint32_t uid, const std::string& val, bool bPhysical) override;
    void SendParameterValueAsArray(std::uint32_t uid, std::span<const std::uint8_t> val, bool bPhysical) override;
    void SendQuantumFrame(std::span<const std::uint8_t> data, bool bPhysical) override;

    // Not on the interface.
    void QueryParameterCustomData(std::uint32_t uid);
    void QueryEnableLogClients();
    void SendEnableLogClients(bool bEnable);

    // The value type that goes with a parameter kind named by the server (exact,
    // case-sensitive names); UnKnown for any other text.
    static kpl::EValue TavValueTypeToRuvoValueType(std::string_view strTavtype);

    // The texts the requests send, for the owner and for tests.
    static std::string UserUIJson(std::string_view user, std::string_view ui);
    static std::string DbChangeJson(std::string_view md5, std::string_view file);
    static std::string BroadcastXml(std::string_view message, kpl::EPriorityLevel level);

protected:
    // The user of the command connection (QueryUserUI with an empty name).
    virtual std::string commandUser() const = 0;

private:
    void queue(const char* operation, const std::shared_ptr<Frame>& frame, kpl::EProtocolDataFrameScope scope,
               std::uint32_t id);
    void queue_uchar(const char* operation, kpl::EProtocolDataFrameScope scope, kpl::ETavCommand cmd, std::uint8_t v);
    void queue_uint(const char* operation, kpl::EProtocolDataFrameScope scope, kpl::ETavCommand cmd, std::uint32_t v);
    void queue_text(const char* operation, kpl::EProtocolDataFrameScope scope, kpl::ETavCommand cmd,
                    const std::string& v);
};

} // namespace kpl::Ruvo
