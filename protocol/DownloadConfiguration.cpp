#include "protocol/DownloadConfiguration.h"

#include "core/BoundedLog.h"
#include "core/Console.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/StringCompare.h"
#include "protocol/ETavCommand.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace kpl::Ruvo::tcp_client_tav {

namespace {

constexpr std::uint32_t kIdDownload = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryDownloadConfiguration);
constexpr std::uint32_t kIdDbMd5 = static_cast<std::uint32_t>(kpl::ETavCommand::CmdQueryDbMd5);
constexpr std::uint32_t IFrameHeaderSize = 9;

} // namespace

// The destination file, kept open for the length of the download, and the digest of
// every byte written to it.
class DownloadConfiguration::Writer {
public:
    Writer(const std::string& path, bool truncate) {
        // Readable by its owner only: the project describes the building.
        // Without blocking: a FIFO in the file's place is refused, never waited on.
        const int fd =
            ::open(path.c_str(),
                   O_WRONLY | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK | (truncate ? O_TRUNC : O_APPEND), 0600);
        if (fd < 0) return;
        struct stat st {};
        if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return;
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if ((st.st_mode & (S_IRWXG | S_IRWXO)) != 0) ::fchmod(fd, S_IRUSR | S_IWUSR);
        m_file = ::fdopen(fd, truncate ? "wb" : "ab");
        if (!m_file) {
            ::close(fd);
            return;
        }
        std::setvbuf(m_file, nullptr, _IOFBF, 1 << 20);
    }
    ~Writer() {
        if (m_file) std::fclose(m_file);
    }
    bool ok() const { return m_file != nullptr; }
    bool Write(const std::uint8_t* data, std::size_t size) {
        if (!m_file) return false;
        if (size != 0 && std::fwrite(data, 1, size, m_file) != size) return false;
        m_md5.Update(data, size);
        return true;
    }
    // Closes the file after flushing it to the disk; false when the last bytes could not
    // be written.
    // Hands what is buffered to the file system, so that its free space counts it.
    bool Flush() { return m_file && std::fflush(m_file) == 0; }
    bool Close() {
        if (!m_file) return false;
        bool ok = std::fflush(m_file) == 0 && ::fsync(::fileno(m_file)) == 0;
        ok = std::fclose(m_file) == 0 && ok;
        m_file = nullptr;
        return ok;
    }
    std::string Digest() { return platform::ToHexLower(m_md5.Final()); }

private:
    std::FILE* m_file = nullptr;
    platform::Md5Stream m_md5;
};

// The copy carried by a progress report: the fields as they were, nothing more.
class DownloadConfiguration::Snapshot final : public IDownloadConfiguration {
public:
    bool isEnd() const override { return !bInProcess; }
    std::uint64_t serverBytes() const override { return ulServerDbBytes; }
    std::uint64_t receivedBytes() const override { return ulReceivedBytes; }
    float percentage() const override { return fPercentage; }
    kpl::EError error() const override { return eError; }
    std::string errorInfo() const override { return strError; }
    std::string clientFile() const override { return strClientDbFile; }
    std::string clientMd5File() const override { return strClientMd5; }
    std::string serverMd5File() const override { return strServerMd5; }
    int endCode() const override { return iEndCode; }
    std::unique_ptr<IDownloadConfiguration> Clone() const override { return std::make_unique<Snapshot>(*this); }

    bool bInProcess = false;
    std::uint64_t ulServerDbBytes = 0;
    std::uint64_t ulReceivedBytes = 0;
    float fPercentage = 0.0f;
    kpl::EError eError = kpl::EError::NoError;
    std::string strError;
    std::string strClientDbFile;
    std::string strClientMd5;
    std::string strServerMd5;
    int iEndCode = -1;
};

DownloadConfiguration::DownloadConfiguration() { Init(); }

DownloadConfiguration::~DownloadConfiguration() {
    try {
        if (bInProcess) discard_file();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("~DownloadConfiguration");
        kpl::Console::WriteLine(e);
    }
}

void DownloadConfiguration::Init() {
    close_writer();
    bInProcess = false;
    ulServerDbBytes = 0;
    ulReceivedBytes = 0;
    fPercentage = 0.0f;
    eError = kpl::EError::NoError;
    strError.clear();
    strClientDbFile.clear();
    strClientMd5.clear();
    strServerMd5.clear();
    bInterpretFrame = false;
    iEndCode = -1;
    m_fileWritten = false;
    m_refused = false;
    m_spaceLimit.reset();
    m_spaceReserve = 0;
    m_spaceMeasuredAt.reset();
}

std::string DownloadConfiguration::TextUnknownCode(unsigned code) {
    return "Unknown download end code " + std::to_string(code);
}

std::string DownloadConfiguration::TextDamaged(const std::string& detail) {
    return "A frame of the download arrived damaged (" + detail + ")";
}

namespace {
// A server that fails every download (too long, no room, cut) is asked again each time the
// session comes back: its line is said a few times, then once a minute with a count.
void LogFailure(const std::string& why) {
    kpl::BoundedLog::Shared().WriteRepeated("a failed download", "Download failed: " + why);
}
} // namespace

void DownloadConfiguration::Fail(const std::string& why) {
    if (!bInProcess) return;
    LogFailure(why);
    discard_file();
    bInProcess = false;
    eError = kpl::EError::Failed;
    strError = why;
}

std::string DownloadConfiguration::TextTooLong(std::uint64_t announced) {
    return "The server sent more than the announced " + std::to_string(announced) + " bytes";
}

std::string DownloadConfiguration::TextTooLongUnannounced(std::uint64_t limit) {
    return "The server sent more than " + std::to_string(limit) + " bytes without announcing a size";
}

std::string DownloadConfiguration::TextTooLarge(std::uint64_t announced) {
    return "The server announced " + std::to_string(announced) + " bytes, more than the " +
           std::to_string(kMaxAnnouncedBytes) + " bytes a project may have";
}

namespace {

std::string FreeText(std::uint64_t usable, std::uint64_t reserve) {
    std::string text = "the " + std::to_string(usable) + " bytes free in the data folder";
    if (reserve != 0) text += " (beside the " + std::to_string(reserve) + " bytes it keeps free)";
    return text;
}

} // namespace

std::string DownloadConfiguration::TextNoSpace(std::uint64_t announced, std::uint64_t usable, std::uint64_t reserve) {
    return "The server announced " + std::to_string(announced) + " bytes, more than " + FreeText(usable, reserve);
}

std::string DownloadConfiguration::TextNoSpaceUnannounced(std::uint64_t sent, std::uint64_t usable,
                                                          std::uint64_t reserve) {
    return "The server sent " + std::to_string(sent) + " bytes without announcing a size, more than " +
           FreeText(usable, reserve);
}

std::optional<std::string> DownloadConfiguration::RefuseAnnouncedSize(std::uint64_t announced,
                                                                      std::optional<Space> space) {
    if (announced > kMaxAnnouncedBytes) return TextTooLarge(announced);
    if (space && announced > space->usable()) return TextNoSpace(announced, space->usable(), Reserve(space->capacity));
    return std::nullopt;
}

void DownloadConfiguration::Begin(const std::string& destination, const std::string& clientMd5,
                                  std::uint64_t maxUnannouncedBytes) {
    if (bInProcess) throw kplException(kpl::EError::Failed, TextInProcess());
    std::string why;
    if (platform::FileExists(destination) && !platform::DeleteFile(destination, &why))
        throw kplException(kpl::EError::Failed, "Can not delete " + destination + ": " + why);
    Init();
    m_maxUnannouncedBytes = maxUnannouncedBytes;
    bInProcess = true;
    strClientDbFile = destination;
    strClientMd5 = platform::ToLowerInvariant(clientMd5);
}

void DownloadConfiguration::close_writer() { m_writer.reset(); }

void DownloadConfiguration::discard_file() {
    close_writer();
    if (!m_fileWritten) return; // only the file this download made
    m_fileWritten = false;
    std::error_code ec;
    std::filesystem::remove(strClientDbFile, ec);
    if (ec) kpl::Console::WriteLine("Can not remove " + strClientDbFile + ": " + ec.message());
}

std::unique_ptr<IDownloadConfiguration> DownloadConfiguration::Clone() const {
    auto s = std::make_unique<Snapshot>();
    s->bInProcess = bInProcess;
    s->ulServerDbBytes = ulServerDbBytes;
    s->ulReceivedBytes = ulReceivedBytes;
    s->fPercentage = fPercentage;
    s->eError = eError;
    s->strError = strError;
    s->strClientDbFile = strClientDbFile;
    s->strClientMd5 = strClientMd5;
    s->strServerMd5 = strServerMd5;
    s->iEndCode = iEndCode;
    return s;
}

bool DownloadConfiguration::update_download_configuration(const IFrame& frame) {
    bInterpretFrame = true;
    bInProcess = true;
    const std::uint32_t id = frame.parameterID();
    try {
        if (id == kIdDownload) {
            strError = TextData();
            switch (frame.typeValue()) {
            case kpl::EValue::UChar: on_end_code(frame.GetAsUChar()); break;
            case kpl::EValue::ULong: on_size(frame.GetAsULong()); break;
            case kpl::EValue::BinaryData: on_piece(frame); break;
            default: break;
            }
        } else if (id == kIdDbMd5) {
            if (frame.scope() == kpl::EProtocolDataFrameScope::Response) {
                strError = TextServerMd5();
                strServerMd5 = platform::ToLowerInvariant(frame.GetAsString());
            }
        } else {
            bInterpretFrame = false;
        }
    } catch (const kplException& e) {
        discard_file();
        eError = e.errorNumber();
        strError = e.what();
        bInProcess = false;
        m_refused = !(id == kIdDownload && frame.typeValue() == kpl::EValue::UChar);
    } catch (const std::exception& e) {
        discard_file();
        bInProcess = false;
        m_refused = !(id == kIdDownload && frame.typeValue() == kpl::EValue::UChar);
        eError = kpl::EError::Failed;
        strError = kpl::Console::ExceptionText(e);
        kpl::Console::WriteLine("update_download_configuration");
        kpl::Console::WriteLine(strError);
    }
    return bInterpretFrame;
}

void DownloadConfiguration::on_end_code(std::uint8_t code) {
    strError = TextEnd();
    bInProcess = false;
    iEndCode = code;
    switch (code) {
    case kCodeSent: {
        fPercentage = 1.0f;
        std::string digest;
        bool closed = false;
        if (m_writer) {
            closed = m_writer->Close();
            digest = m_writer->Digest();
            close_writer();
        } else {
            // Nothing was announced or written: the file is empty.
            Writer create(strClientDbFile, true);
            m_fileWritten = create.ok();
            closed = create.Close();
            digest = create.Digest();
        }
        if (!closed) throw kplException(kpl::EError::StdError, "Can not write db in " + strClientDbFile);
        if (digest.empty()) throw kplException(kpl::EError::Failed, "Computing Md5");
        if (digest == strServerMd5) {
            strClientMd5 = digest;
            strServerMd5 = digest;
        } else {
            discard_file();
            eError = kpl::EError::Failed;
            strError = TextMismatch();
        }
        break;
    }
    case kCodeSynced:
        // Nothing to take: whatever came before the code is no database.
        discard_file();
        eError = kpl::EError::NoError;
        strError = TextSynced();
        break;
    case kCodeNoResources:
        discard_file();
        eError = kpl::EError::Failed;
        strError = TextNoResources();
        break;
    case kCodeReadError:
        discard_file();
        eError = kpl::EError::Failed;
        strError = TextReadError();
        break;
    case kCodeShutdown:
        discard_file();
        eError = kpl::EError::Failed;
        strError = TextShutdown();
        break;
    default:
        // An end code this client does not know can not vouch for the file.
        discard_file();
        eError = kpl::EError::Failed;
        strError = TextUnknownCode(code);
        break;
    }
}

void DownloadConfiguration::on_size(std::uint64_t size) {
    strError = TextLength();
    close_writer();
    ulServerDbBytes = size;
    // Refused before a byte is written: no project is that large, or it would not fit.
    if (const auto why = RefuseAnnouncedSize(size, free_space())) {
        LogFailure(*why);
        throw kplException(kpl::EError::Failed, *why);
    }
    auto w = std::make_unique<Writer>(strClientDbFile, true);
    if (!w->ok()) throw kplException(kpl::EError::Failed, "Can not write db in " + strClientDbFile);
    m_writer = std::move(w);
    m_fileWritten = true;
    ulReceivedBytes = 0;
    fPercentage = 0.0f;
}

std::optional<DownloadConfiguration::Space> DownloadConfiguration::free_space() const {
    std::filesystem::path folder = std::filesystem::path(strClientDbFile).parent_path();
    if (folder.empty()) folder = ".";
    if (m_freeSpace) return m_freeSpace(folder.string());
    std::error_code ec;
    const auto space = std::filesystem::space(folder, ec);
    if (ec) return std::nullopt;
    return Space{space.available, space.capacity};
}

void DownloadConfiguration::check_unannounced_space(std::uint64_t size) {
    if (!m_spaceMeasuredAt || ulReceivedBytes - *m_spaceMeasuredAt >= kSpaceCheckBytes) {
        // What was written so far is on the file system when the free space is read.
        if (m_writer && !m_writer->Flush())
            throw kplException(kpl::EError::StdError, "Can not write db in " + strClientDbFile);
        const auto space = free_space();
        m_spaceMeasuredAt = ulReceivedBytes;
        if (space) {
            m_spaceLimit = ulReceivedBytes + space->usable();
            m_spaceReserve = Reserve(space->capacity);
        } else {
            m_spaceLimit.reset();
        }
    }
    if (m_spaceLimit && size > *m_spaceLimit - std::min(*m_spaceLimit, ulReceivedBytes)) {
        const std::string why = TextNoSpaceUnannounced(ulReceivedBytes + size, *m_spaceLimit, m_spaceReserve);
        LogFailure(why);
        throw kplException(kpl::EError::Failed, why);
    }
}

void DownloadConfiguration::on_piece(const IFrame& frame) {
    // The payload after the header; an empty piece (a bare 9-byte header) adds nothing,
    // although its data index and size read as those of a small frame.
    const auto bytes = frame.bufferPtr();
    const std::uint32_t index = IFrameHeaderSize;
    const std::uint32_t size = frame.bufferSize() > IFrameHeaderSize ? frame.bufferSize() - IFrameHeaderSize : 0;
    // Never more than announced, and never without bound when nothing was: a server
    // cannot fill the disk. The piece that would pass the bound is not written.
    const std::uint64_t bound = ulServerDbBytes != 0 ? ulServerDbBytes : m_maxUnannouncedBytes;
    if (size > bound - std::min(bound, ulReceivedBytes)) {
        const std::string why =
            ulServerDbBytes != 0 ? TextTooLong(ulServerDbBytes) : TextTooLongUnannounced(m_maxUnannouncedBytes);
        LogFailure(why);
        throw kplException(kpl::EError::Failed, why);
    }
    if (ulServerDbBytes == 0) check_unannounced_space(size);
    ulReceivedBytes += size;
    if (!m_writer) {
        // A piece before the size: append to what is there.
        auto w = std::make_unique<Writer>(strClientDbFile, false);
        if (!w->ok()) throw kplException(kpl::EError::StdError, "Can not write db in " + strClientDbFile);
        m_writer = std::move(w);
        m_fileWritten = true;
    }
    if (static_cast<std::uint64_t>(index) + size > bytes.size() || !m_writer->Write(bytes.data() + index, size))
        throw kplException(kpl::EError::StdError, "Can not write db in " + strClientDbFile);
    // With no size announced the fraction is unknown; it stays 0 until the end.
    fPercentage = ulServerDbBytes == 0
                      ? 0.0f
                      : static_cast<float>(static_cast<double>(ulReceivedBytes) / static_cast<double>(ulServerDbBytes));
}

} // namespace kpl::Ruvo::tcp_client_tav
