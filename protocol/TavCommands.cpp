#include "protocol/TavCommands.h"

#include "core/Console.h"
#include "core/Globals.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/Crypto.h"

#include <fstream>
#include <vector>

namespace kpl::Ruvo {
namespace {

using Scope = kpl::EProtocolDataFrameScope;
using Cmd = kpl::ETavCommand;

constexpr std::uint32_t Id(Cmd c) { return static_cast<std::uint32_t>(c); }
Scope WriteScope(bool bPhysical) { return bPhysical ? Scope::Physical : Scope::Write; }

template <class F>
void Guarded(const char* operation, F&& f) {
    try {
        f();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(operation);
        kpl::Console::WriteLine(e);
    }
}

} // namespace

void TavCommands::queue(const char* operation, const std::shared_ptr<Frame>& frame, Scope scope, std::uint32_t id) {
    frame->SetFrameScope(scope);
    frame->SetParameterID(id);
    AddFrameToQueue(frame);
}

void TavCommands::queue_uchar(const char* operation, Scope scope, Cmd cmd, std::uint8_t v) {
    Guarded(operation, [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsUChar(v);
        queue(operation, f, scope, Id(cmd));
    });
}

void TavCommands::queue_uint(const char* operation, Scope scope, Cmd cmd, std::uint32_t v) {
    Guarded(operation, [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsUInt(v);
        queue(operation, f, scope, Id(cmd));
    });
}

void TavCommands::queue_text(const char* operation, Scope scope, Cmd cmd, const std::string& v) {
    Guarded(operation, [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsString(v);
        queue(operation, f, scope, Id(cmd));
    });
}

void TavCommands::QueryParametersUID() {
    Guarded("QueryParametersUID", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsBool(false);
        queue("QueryParametersUID", f, Scope::Read, Id(Cmd::CmdQueryParametersUID));
    });
}

void TavCommands::QueryParameterValue(std::uint32_t uid) {
    Guarded("QueryParameterValue", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsUInt(uid);
        queue("QueryParameterValue", f, Scope::Read, uid);
    });
}

void TavCommands::QueryParameterConfiguration(std::uint32_t uid) {
    queue_uint("QueryParameterConfiguration", Scope::Read, Cmd::CmdQueryParameterConfiguration, uid);
}
void TavCommands::QueryParameterSettings(std::uint32_t uid) {
    queue_uint("QueryParameterSettings", Scope::Read, Cmd::CmdQueryParameterSettings, uid);
}
void TavCommands::QueryParameterUIConfiguration(std::uint32_t uid) {
    queue_uint("QueryParameterUIConfiguration", Scope::Read, Cmd::CmdQueryParameterUIConfiguration, uid);
}
void TavCommands::QueryParameterCustomData(std::uint32_t uid) {
    queue_uint("QueryParameterCustomData", Scope::Read, Cmd::CmdQueryParameterCustomData, uid);
}

void TavCommands::QueryUserUI(const std::string& strUserName) {
    Guarded("QueryUserUI", [&] {
        queue_text("QueryUserUI", Scope::Read, Cmd::CmdQueryUserUI, strUserName.empty() ? commandUser() : strUserName);
    });
}

std::string TavCommands::UserUIJson(std::string_view user, std::string_view ui) {
    kpl::JsonWriter w;
    w.BeginObject().Member("key", user).Member("base64", platform::Base64Encode(ui)).EndObject();
    return w.Take();
}

std::string TavCommands::DbChangeJson(std::string_view md5, std::string_view file) {
    kpl::JsonWriter w;
    w.BeginObject().Member("md5", md5).Member("file", file).EndObject();
    return w.Take();
}

std::string TavCommands::BroadcastXml(std::string_view message, kpl::EPriorityLevel level) {
    // A "]]>" inside the text would end the CDATA section early: it is split across
    // two sections so the text arrives unchanged and cannot add markup.
    std::string body;
    body.reserve(message.size() + 16);
    std::size_t start = 0;
    while (true) {
        const auto pos = message.find("]]>", start);
        if (pos == std::string_view::npos) {
            body.append(message.substr(start));
            break;
        }
        body.append(message.substr(start, pos - start)).append("]]]]><![CDATA[>");
        start = pos + 3;
    }
    return "<message level=\"" + std::to_string(static_cast<std::int32_t>(level)) + "\"><![CDATA[" + body +
           "]]></message>";
}

void TavCommands::QuerySendUserUI(const std::string& strUserName, const std::string& strXMLUI) {
    Guarded("QuerySendUserUI", [&] {
        queue_text("QuerySendUserUI", Scope::Write, Cmd::CmdQueryUserUI, UserUIJson(strUserName, strXMLUI));
    });
}

void TavCommands::QueryDbMd5() { queue_uchar("QueryDbMd5", Scope::Read, Cmd::CmdQueryDbMd5, 0); }
void TavCommands::QueryDbMaxSize() { queue_uchar("QueryDbMaxSize", Scope::Read, Cmd::CmdQueryDbMaxSize, 0); }
void TavCommands::QueryClientLevel() { queue_uchar("QueryClientLevel", Scope::Read, Cmd::CmdQueryClientLevel, 0); }
void TavCommands::QueryFolderCreate(const std::string& s) {
    queue_text("QueryFolderCreate", Scope::Write, Cmd::CmdQueryFolderCreate, s);
}
void TavCommands::QueryFolderDelete(const std::string& s) {
    queue_text("QueryFolderDelete", Scope::Write, Cmd::CmdQueryFolderDelete, s);
}
void TavCommands::QueryFileCreate(const std::string& s) {
    queue_text("QueryFileCreate", Scope::Write, Cmd::CmdQueryFileCreate, s);
}
void TavCommands::QueryFileDelete(const std::string& s) {
    queue_text("QueryFileDelete", Scope::Write, Cmd::CmdQueryFileDelete, s);
}
void TavCommands::QueryFileMd5(const std::string& s) {
    queue_text("QueryFileMd5", Scope::Read, Cmd::CmdQueryFileMd5, s);
}

void TavCommands::QueryDbChange(const std::string& strMd5ServerFile, const std::string& strServerFile) {
    Guarded("QueryDbChange", [&] {
        queue_text("QueryDbChange", Scope::Write, Cmd::CmdQueryDbChange, DbChangeJson(strMd5ServerFile, strServerFile));
    });
}

void TavCommands::QueryServerSerial() { queue_uchar("QueryServerSerial", Scope::Read, Cmd::CmdQueryServerSerial, 0); }
void TavCommands::QueryServerLicenseID() {
    queue_uchar("QueryServerLicenseID", Scope::Read, Cmd::CmdQueryServerLicenseID, 0);
}
void TavCommands::QueryServerVersion() {
    queue_uchar("QueryServerVersion", Scope::Read, Cmd::CmdQueryServerVersion, 0);
}

void TavCommands::QueryParameterReady(std::uint32_t uid) {
    Guarded("QueryParameterReady", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsULong(uid);
        queue("QueryParameterReady", f, Scope::Read, Id(Cmd::CmdQueryParameterReady));
    });
}

void TavCommands::QueryClientsCount() { queue_uchar("QueryClientsCount", Scope::Read, Cmd::CmdQueryClientsCount, 0); }
void TavCommands::QueryServerTimeStamp() {
    queue_uchar("QueryServerTimeStamp", Scope::Read, Cmd::CmdQueryServerTimeStamp, 0);
}
void TavCommands::QueryExecuteCommandLine(const std::string& s) {
    queue_text("QueryExecuteCommandLine", Scope::Write, Cmd::CmdQueryExecuteCommandLine, s);
}

void TavCommands::QueryFileAppendData(const std::string& strDestinationFile, const std::string& strSourceFile,
                                      std::int32_t offset, std::int32_t blockSize) {
    Guarded("QueryFileAppendData", [&] {
        if (strDestinationFile.size() > 255)
            throw kplException(EError::InvalidArgument, "Destination name of " +
                                                            std::to_string(strDestinationFile.size()) +
                                                            " bytes does not fit the 255 bytes of a file block");
        if (offset < 0 || blockSize < 0) throw kplException(EError::InvalidArgument, "Negative offset or block size");
        std::ifstream in(strSourceFile, std::ios::binary);
        if (!in) throw kplException(EError::Failed, "Can not open " + strSourceFile);
        in.seekg(offset, std::ios::beg);
        std::vector<std::uint8_t> payload(1 + strDestinationFile.size() + static_cast<std::size_t>(blockSize));
        payload[0] = static_cast<std::uint8_t>(strDestinationFile.size());
        std::copy(strDestinationFile.begin(), strDestinationFile.end(), payload.begin() + 1);
        std::streamsize read = 0;
        if (in) {
            in.read(reinterpret_cast<char*>(payload.data() + 1 + strDestinationFile.size()), blockSize);
            read = in.gcount();
        }
        if (read < blockSize)
            throw kplException(EError::Failed,
                               "Request bytes " + std::to_string(blockSize) + " but read " + std::to_string(read));
        auto f = std::make_shared<Frame>();
        f->SetAsData(payload);
        queue("QueryFileAppendData", f, Scope::Write, Id(Cmd::CmdQueryFileAppendData));
    });
}

void TavCommands::QueryUploadConfiguration(const std::string&, std::int32_t) {
    throw kplException(EError::NotImplemented, "QueryUploadConfiguration");
}

void TavCommands::QueryEnableRawBusMessage() {
    queue_uchar("QueryEnableRawBusMessage", Scope::Read, Cmd::CmdRuvoRawBusMessage, 0);
}
void TavCommands::QueryUserProjectJson(const std::string& s) {
    queue_text("QueryUserProjectJson", Scope::Read, Cmd::CmdQueryUserProjectJson, s);
}
void TavCommands::QueryServerName() { queue_uchar("QueryServerName", Scope::Read, Cmd::CmdQueryServerName, 0); }

void TavCommands::SendBroadcastMessage(const std::string& strMessage, kpl::EPriorityLevel eLevel) {
    Guarded("SendBroadcastMessage", [&] {
        queue_text("SendBroadcastMessage", Scope::Write, Cmd::CmdRuvoMessage, BroadcastXml(strMessage, eLevel));
    });
}

void TavCommands::SendBroadcastData(const std::string& s) {
    queue_text("SendBroadcastData", Scope::Write, Cmd::CmdBroadcastData, s);
}
void TavCommands::SendEnableRawBusMessage(bool bEnable) {
    queue_uchar("SendEnableRawBusMessage", Scope::Write, Cmd::CmdRuvoRawBusMessage, bEnable ? 1 : 0);
}
void TavCommands::QueryEnableLogClients() {
    queue_uchar("QueryEnableLogClients", Scope::Read, Cmd::CmdRuvoLogClients, 0);
}
void TavCommands::SendEnableLogClients(bool bEnable) {
    queue_uchar("SendEnableLogClients", Scope::Write, Cmd::CmdRuvoLogClients, bEnable ? 1 : 0);
}

void TavCommands::SendParameterValueAsFrame(const IFramePtr& iFrame) {
    Guarded("SendParameterValueAsFrame", [&] { AddFrameToQueue(iFrame); });
}

void TavCommands::SendParameterValueAsByte(std::uint32_t uid, std::uint8_t val, bool bPhysical) {
    Guarded("SendParameterValueAsByte", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsUChar(val);
        queue("SendParameterValueAsByte", f, WriteScope(bPhysical), uid);
    });
}

void TavCommands::SendParameterValueAsFloat(std::uint32_t uid, float val, bool bPhysical) {
    Guarded("SendParameterValueAsFloat", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsFloat(val);
        queue("SendParameterValueAsFloat", f, WriteScope(bPhysical), uid);
    });
}

void TavCommands::SendParameterValueAsUint(std::uint32_t uid, std::uint32_t val, bool bPhysical) {
    Guarded("SendParameterValueAsUint", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsUInt(val);
        queue("SendParameterValueAsUint", f, WriteScope(bPhysical), uid);
    });
}

void TavCommands::SendParameterValueAsString(std::uint32_t uid, const std::string& val, bool bPhysical) {
    Guarded("SendParameterValueAsString", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsString(val);
        queue("SendParameterValueAsString", f, WriteScope(bPhysical), uid);
    });
}

void TavCommands::SendParameterValueAsArray(std::uint32_t uid, std::span<const std::uint8_t> val, bool bPhysical) {
    Guarded("SendParameterValueAsArray", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsData(val);
        queue("SendParameterValueAsArray", f, WriteScope(bPhysical), uid);
    });
}

void TavCommands::SendQuantumFrame(std::span<const std::uint8_t> data, bool bPhysical) {
    Guarded("SendQuantumFrame", [&] {
        auto f = std::make_shared<Frame>();
        f->SetAsData(data);
        queue("SendQuantumFrame", f, WriteScope(bPhysical), Id(Cmd::CmdQuantumFrame));
    });
}

kpl::EValue TavCommands::TavValueTypeToRuvoValueType(std::string_view t) {
    if (t == "ParameterHDScene" || t == "ParameterVRScene" || t == "ParameterAlert" || t == "ParameterByte" ||
        t == "ParameterSwitch" || t == "ParameterSwitchRelease" || t == "ParameterShutter")
        return kpl::EValue::UChar;
    if (t == "ParameterTuner" || t == "ParameterThermo" || t == "ParameterSlider") return kpl::EValue::Float;
    if (t == "ParameterColor") return kpl::EValue::UInt;
    if (t == "ParameterCamera" || t == "ParameterInfo") return kpl::EValue::CharString;
    if (t == "ParameterThermoChronoWeek") return kpl::EValue::BinaryData;
    return kpl::EValue::UnKnown;
}

} // namespace kpl::Ruvo
