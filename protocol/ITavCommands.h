#pragma once
// kpl::Ruvo::ITavCommands: everything the app can ask of or tell the server. Each
// operation builds one frame and queues it on the command connection; none waits
// for an answer (answers arrive as Response frames on the monitor connection).
#include "core/EPriorityLevel.h"
#include "protocol/IFrame.h"

#include <cstdint>
#include <span>
#include <string>

namespace kpl::Ruvo {

class ITavCommands {
public:
    virtual ~ITavCommands() = default;
    virtual void AddFrameToQueue(const IFramePtr& iFrame) = 0;
    virtual void QueryParametersUID() = 0;
    virtual void QueryParameterValue(std::uint32_t uid) = 0;
    virtual void QueryParameterConfiguration(std::uint32_t uid) = 0;
    virtual void QueryParameterSettings(std::uint32_t uid) = 0;
    virtual void QueryParameterUIConfiguration(std::uint32_t uid) = 0;
    virtual void QueryUserUI(const std::string& strUserName) = 0;
    virtual void QuerySendUserUI(const std::string& strUserName, const std::string& strXMLUI) = 0;
    virtual void QueryDbMd5() = 0;
    virtual void QueryDbMaxSize() = 0;
    virtual void QueryClientLevel() = 0;
    virtual void QueryFolderCreate(const std::string& strFolder) = 0;
    virtual void QueryFolderDelete(const std::string& strFolder) = 0;
    virtual void QueryFileCreate(const std::string& strFile) = 0;
    virtual void QueryFileDelete(const std::string& strFile) = 0;
    virtual void QueryFileMd5(const std::string& strFile) = 0;
    virtual void QueryDbChange(const std::string& strMd5ServerFile, const std::string& strServerFile) = 0;
    virtual void QueryServerSerial() = 0;
    virtual void QueryServerLicenseID() = 0;
    virtual void QueryServerVersion() = 0;
    virtual void QueryParameterReady(std::uint32_t uid) = 0;
    virtual void QueryClientsCount() = 0;
    virtual void QueryServerTimeStamp() = 0;
    virtual void QueryExecuteCommandLine(const std::string& strCommand) = 0;
    virtual void QueryFileAppendData(const std::string& strDestinationFile, const std::string& strSourceFile,
                                     std::int32_t offset, std::int32_t blockSize) = 0;
    virtual void QueryDownloadConfiguration(const std::string& strFileDestination,
                                            const std::string& strMd5Configuration) = 0;
    virtual void QueryUploadConfiguration(const std::string& strFileSource, std::int32_t blockSize) = 0;
    virtual void QueryEnableRawBusMessage() = 0;
    virtual void QueryUserProjectJson(const std::string& strUserName) = 0;
    virtual void QueryServerName() = 0;
    virtual void SendBroadcastMessage(const std::string& strMessage, kpl::EPriorityLevel eLevel) = 0;
    virtual void SendBroadcastData(const std::string& strData) = 0;
    virtual void SendEnableRawBusMessage(bool bEnable) = 0;
    virtual void SendParameterValueAsFrame(const IFramePtr& iFrame) = 0;
    virtual void SendParameterValueAsByte(std::uint32_t uid, std::uint8_t val, bool bPhysical) = 0;
    virtual void SendParameterValueAsFloat(std::uint32_t uid, float val, bool bPhysical) = 0;
    virtual void SendParameterValueAsUint(std::uint32_t uid, std::uint32_t val, bool bPhysical) = 0;
    virtual void SendParameterValueAsString(std::uint32_t uid, const std::string& val, bool bPhysical) = 0;
    virtual void SendParameterValueAsArray(std::uint32_t uid, std::span<const std::uint8_t> val, bool bPhysical) = 0;
    virtual void SendQuantumFrame(std::span<const std::uint8_t> data, bool bPhysical) = 0;
};

} // namespace kpl::Ruvo
