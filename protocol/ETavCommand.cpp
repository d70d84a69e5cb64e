#include "protocol/ETavCommand.h"

namespace kpl {

std::string ToString(ETavCommand e) {
    switch (e) {
    case ETavCommand::CmdQueryParametersUID: return "CmdQueryParametersUID";
    case ETavCommand::CmdQueryParameterConfiguration: return "CmdQueryParameterConfiguration";
    case ETavCommand::CmdSystemReload: return "CmdSystemReload";
    case ETavCommand::CmdQueryParameterUIConfiguration: return "CmdQueryParameterUIConfiguration";
    case ETavCommand::CmdQueryUserUI: return "CmdQueryUserUI";
    case ETavCommand::CmdQueryDownloadConfiguration: return "CmdQueryDownloadConfiguration";
    case ETavCommand::CmdQueryDbMd5: return "CmdQueryDbMd5";
    case ETavCommand::CmdQueryDbMaxSize: return "CmdQueryDbMaxSize";
    case ETavCommand::CmdQueryClientLevel: return "CmdQueryClientLevel";
    case ETavCommand::CmdQueryFolderDelete: return "CmdQueryFolderDelete";
    case ETavCommand::CmdQueryFolderCreate: return "CmdQueryFolderCreate";
    case ETavCommand::CmdQueryFileDelete: return "CmdQueryFileDelete";
    case ETavCommand::CmdQueryFileCreate: return "CmdQueryFileCreate";
    case ETavCommand::CmdQueryFileAppendData: return "CmdQueryFileAppendData";
    case ETavCommand::CmdQueryFileMd5: return "CmdQueryFileMd5";
    case ETavCommand::CmdQueryDbChange: return "CmdQueryDbChange";
    case ETavCommand::CmdQueryServerSerial: return "CmdQueryServerSerial";
    case ETavCommand::CmdQueryParameterReady: return "CmdQueryParameterReady";
    case ETavCommand::CmdQueryClientsCount: return "CmdQueryClientsCount";
    case ETavCommand::CmdNewClientConnected: return "CmdNewClientConnected";
    case ETavCommand::CmdQueryServerTimeStamp: return "CmdQueryServerTimeStamp";
    case ETavCommand::CmdRuvoMessage: return "CmdRuvoMessage";
    case ETavCommand::CmdQueryParameterSettings: return "CmdQueryParameterSettings";
    case ETavCommand::CmdQueryExecuteCommandLine: return "CmdQueryExecuteCommandLine";
    case ETavCommand::CmdBroadcastData: return "CmdBroadcastData";
    case ETavCommand::CmdQueryFileSize: return "CmdQueryFileSize";
    case ETavCommand::CmdQueryFileData: return "CmdQueryFileData";
    case ETavCommand::CmdQueryServerVersion: return "CmdQueryServerVersion";
    case ETavCommand::CmdQueryParameterCustomData: return "CmdQueryParameterCustomData";
    case ETavCommand::CmdRuvoRawBusMessage: return "CmdRuvoRawBusMessage";
    case ETavCommand::CmdRuntimeChange: return "CmdRuntimeChange";
    case ETavCommand::CmdQueryServerLicenseID: return "CmdQueryServerLicenseID";
    case ETavCommand::CmdQuantumFrame: return "CmdQuantumFrame";
    case ETavCommand::CmdQueryUserProjectJson: return "CmdQueryUserProjectJson";
    case ETavCommand::CmdRuvoLogClients: return "CmdRuvoLogClients";
    case ETavCommand::CmdQueryServerName: return "CmdQueryServerName";
    }
    return std::to_string(static_cast<std::uint32_t>(e));
}

} // namespace kpl
