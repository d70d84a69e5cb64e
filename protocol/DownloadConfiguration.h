#pragma once
// The project-database download of a session: its progress and outcome
// (IDownloadConfiguration) and the state that writes the received pieces to the
// destination file (DownloadConfiguration).
//
// The exchange: the client asks for the server's digest (1010007) and then for the
// database (1010006, with the digest it has on record). The server answers on the
// monitor connection with its digest (Response 1010007, text), the size (1010006,
// ULong), the pieces (1010006, BinaryData, in file order) and an end code (1010006,
// UChar): 0 sent, 1 already in sync, 2 no resources, 3 read error, 4 shutting down.
// Any other code is a failed download.
//
// The session owns one DownloadConfiguration and renews it at every start of its
// connections; the owner sees the state only through the copies (Clone) that the
// progress reports carry.
//
// Only a complete, verified download leaves its file behind. One that fails (more bytes
// than announced, a refused size, a digest that does not match, an end code other than
// 0, a write error) removes what it wrote, and so does one still running when its
// state goes (the connection was lost or stopped, the app quits).
//
// An announced size is refused before anything is written when it is above
// kMaxAnnouncedBytes or above the free space of the destination's file system less its
// reserve (Reserve: what the settings, the key store and the log still need). A download
// that announces no size has the same bounds as it grows: the free space measured at its
// first piece and again every kSpaceCheckBytes it writes, a piece that would pass it is
// refused.
#include "core/kplException.h"
#include "protocol/IFrame.h"

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace kpl::Ruvo {
namespace tcp_client_tav {

class IDownloadConfiguration {
public:
    virtual ~IDownloadConfiguration() = default;
    // True while no download runs (also when none ever ran).
    virtual bool isEnd() const = 0;
    virtual std::uint64_t serverBytes() const = 0;
    virtual std::uint64_t receivedBytes() const = 0;
    // received / announced; 1 at a complete end.
    virtual float percentage() const = 0;
    virtual kpl::EError error() const = 0;
    // The step in progress, or the outcome's text at the end.
    virtual std::string errorInfo() const = 0;
    virtual std::string clientFile() const = 0;
    virtual std::string clientMd5File() const = 0;
    virtual std::string serverMd5File() const = 0;
    // The end code the server sent, -1 while none arrived. An outcome with error
    // NoError and end code 0 is a complete, verified file; with end code 1 nothing
    // was sent because the stored database is the server's.
    virtual int endCode() const = 0;
    virtual std::unique_ptr<IDownloadConfiguration> Clone() const = 0;
};

using IDownloadConfigurationPtr = std::shared_ptr<const IDownloadConfiguration>;

class DownloadConfiguration final : public IDownloadConfiguration {
public:
    static constexpr std::uint32_t kCodeSent = 0;
    static constexpr std::uint32_t kCodeSynced = 1;
    static constexpr std::uint32_t kCodeNoResources = 2;
    static constexpr std::uint32_t kCodeReadError = 3;
    static constexpr std::uint32_t kCodeShutdown = 4;
    // The largest size a server may announce: 512 MiB. A project is a database of the
    // building's rooms, components and pages with their pictures; the largest ones come to
    // tens of megabytes, so this leaves room for ten times that while a size read from a
    // hostile or broken server (up to 4 GiB and more) cannot fill a device's storage.
    static constexpr std::uint64_t kMaxAnnouncedBytes = std::uint64_t{512} << 20;
    // The most a download writes when the server announced no size (or a size of 0): the
    // same as an announced one may have.
    static constexpr std::uint64_t kDefaultMaxUnannouncedBytes = kMaxAnnouncedBytes;
    // How much a download without an announced size writes between two measures of the
    // free space.
    static constexpr std::uint64_t kSpaceCheckBytes = std::uint64_t{8} << 20;
    // What a download leaves free at the least: 5 % of the file system, or 64 MiB if that
    // is less.
    static constexpr std::uint64_t kMaxReserveBytes = std::uint64_t{64} << 20;
    static std::uint64_t Reserve(std::uint64_t capacity) { return std::min(capacity / 20, kMaxReserveBytes); }
    // The free and the whole bytes of a file system.
    struct Space {
        std::uint64_t available = 0;
        std::uint64_t capacity = 0;
        // What a download may write: the free bytes less the reserve.
        std::uint64_t usable() const { return available - std::min(available, Reserve(capacity)); }
    };
    // The space of the file system holding a folder; none when it cannot be told.
    using FreeSpace = std::function<std::optional<Space>(const std::string& folder)>;

    DownloadConfiguration();
    // A download still running is abandoned: its file is removed.
    ~DownloadConfiguration() override;
    DownloadConfiguration(const DownloadConfiguration&) = delete;
    DownloadConfiguration& operator=(const DownloadConfiguration&) = delete;

    // Resets every field to its idle value and closes the destination file.
    void Init();
    // Begins a download into `destination` (deleted first when it exists), with the
    // digest the client has on record. Throws a kplException when one is running.
    // More bytes than the server announced fail the download, and so do more than
    // `maxUnannouncedBytes` when it announced no size (or 0); each with one log line.
    void Begin(const std::string& destination, const std::string& clientMd5,
               std::uint64_t maxUnannouncedBytes = kDefaultMaxUnannouncedBytes);

    // Replaces how the free space is measured (tests; the file system's by default).
    void set_freeSpace(FreeSpace freeSpace) { m_freeSpace = std::move(freeSpace); }

    // Handles one monitor frame while a download runs (on the receiving thread).
    // Returns true when the frame was the download's: the caller then reports the
    // state instead of passing the frame on.
    bool update_download_configuration(const IFrame& frame);

    // Ends a running download as failed with `why` (one log line): its stream could not
    // be read, say.
    void Fail(const std::string& why);
    // The download was failed by this client while the server was still sending it (more
    // than announced, a refused size, no room, a write error): what follows is no use.
    bool refused() const { return m_refused; }

    bool isEnd() const override { return !bInProcess; }
    bool inProcess() const { return bInProcess; }
    bool interpretFrame() const { return bInterpretFrame; }
    std::uint64_t serverBytes() const override { return ulServerDbBytes; }
    std::uint64_t receivedBytes() const override { return ulReceivedBytes; }
    float percentage() const override { return fPercentage; }
    kpl::EError error() const override { return eError; }
    std::string errorInfo() const override { return strError; }
    std::string clientFile() const override { return strClientDbFile; }
    std::string clientMd5File() const override { return strClientMd5; }
    std::string serverMd5File() const override { return strServerMd5; }
    int endCode() const override { return iEndCode; }
    std::unique_ptr<IDownloadConfiguration> Clone() const override;

    // The texts of the outcomes.
    static const char* TextData() { return "Donwload Data"; }
    static const char* TextEnd() { return "Donwload End"; }
    static const char* TextLength() { return "Get Length of file to donwload"; }
    static const char* TextServerMd5() { return "Save Server MD5"; }
    static const char* TextMismatch() { return "Md5 do not match, you must download database again"; }
    static const char* TextSynced() { return "Database is synced, no need to update it"; }
    static const char* TextNoResources() { return "No resources available in the server to send configuration file"; }
    static const char* TextReadError() { return "Error reading the server configuration file"; }
    static const char* TextShutdown() { return "Can not finish download because server is shutdown"; }
    static const char* TextInProcess() { return "Download in process..."; }
    static std::string TextUnknownCode(unsigned code);
    // `detail`: why the receiver could not read the stream.
    static std::string TextDamaged(const std::string& detail);
    static std::string TextTooLong(std::uint64_t announced);
    static std::string TextTooLongUnannounced(std::uint64_t limit);
    static std::string TextTooLarge(std::uint64_t announced);
    // `usable`: the free bytes less the `reserve` kept free.
    static std::string TextNoSpace(std::uint64_t announced, std::uint64_t usable, std::uint64_t reserve = 0);
    static std::string TextNoSpaceUnannounced(std::uint64_t sent, std::uint64_t usable, std::uint64_t reserve = 0);

    // Why an announced size is refused, none when it is accepted: above
    // kMaxAnnouncedBytes, or above the usable bytes of `space` (none: not known).
    static std::optional<std::string> RefuseAnnouncedSize(std::uint64_t announced, std::optional<Space> space);

private:
    class Writer;
    class Snapshot;

    void on_end_code(std::uint8_t code);
    void on_size(std::uint64_t size);
    void on_piece(const IFrame& frame);
    void close_writer();
    std::optional<Space> free_space() const;
    // Refuses a piece of a download without an announced size that would pass the free
    // space (measured again every kSpaceCheckBytes).
    void check_unannounced_space(std::uint64_t size);
    // Closes the file and removes it: the download failed or was abandoned.
    void discard_file();

    bool bInProcess = false;
    std::uint64_t ulServerDbBytes = 0;
    std::uint64_t ulReceivedBytes = 0;
    float fPercentage = 0.0f;
    kpl::EError eError = kpl::EError::NoError;
    std::string strError;
    std::string strClientDbFile;
    std::string strClientMd5;
    std::string strServerMd5;
    bool bInterpretFrame = false;
    int iEndCode = -1;
    std::uint64_t m_maxUnannouncedBytes = kDefaultMaxUnannouncedBytes;
    FreeSpace m_freeSpace;
    // Without an announced size: the received count the free space allows (none: not
    // known), the reserve kept beside it and the count at which it was measured.
    std::optional<std::uint64_t> m_spaceLimit;
    std::uint64_t m_spaceReserve = 0;
    std::optional<std::uint64_t> m_spaceMeasuredAt;
    std::unique_ptr<Writer> m_writer; // the open destination file and its running digest
    bool m_fileWritten = false;       // this download made the destination file
    bool m_refused = false;
};

} // namespace tcp_client_tav
} // namespace kpl::Ruvo
