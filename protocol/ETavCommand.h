#pragma once
#include <cstdint>
#include <string>

namespace kpl {

// Parameter identifiers of the server's system commands.
enum class ETavCommand : std::uint32_t {
    CmdQueryParametersUID = 1010001,
    CmdQueryParameterConfiguration = 1010002,
    CmdSystemReload = 1010003,
    CmdQueryParameterUIConfiguration = 1010004,
    CmdQueryUserUI = 1010005,
    CmdQueryDownloadConfiguration = 1010006,
    CmdQueryDbMd5 = 1010007,
    CmdQueryDbMaxSize = 1010008,
    CmdQueryClientLevel = 1010009,
    CmdQueryFolderDelete = 1010010,
    CmdQueryFolderCreate = 1010011,
    CmdQueryFileDelete = 1010012,
    CmdQueryFileCreate = 1010013,
    CmdQueryFileAppendData = 1010014,
    CmdQueryFileMd5 = 1010015,
    CmdQueryDbChange = 1010016,
    CmdQueryServerSerial = 1010017,
    CmdQueryParameterReady = 1010018,
    CmdQueryClientsCount = 1010019,
    CmdNewClientConnected = 1010020,
    CmdQueryServerTimeStamp = 1010021,
    CmdRuvoMessage = 1010022,
    CmdQueryParameterSettings = 1010023,
    CmdQueryExecuteCommandLine = 1010024,
    CmdBroadcastData = 1010025,
    CmdQueryFileSize = 1010026,
    CmdQueryFileData = 1010027,
    CmdQueryServerVersion = 1010028,
    CmdQueryParameterCustomData = 1010029,
    CmdRuvoRawBusMessage = 1010030,
    CmdRuntimeChange = 1010031,
    CmdQueryServerLicenseID = 1010032,
    CmdQuantumFrame = 1010033,
    CmdQueryUserProjectJson = 1010034,
    CmdRuvoLogClients = 1010035,
    CmdQueryServerName = 1010036,
};

std::string ToString(ETavCommand e);

} // namespace kpl
