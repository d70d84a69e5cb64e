/*
 * Gathers a server account from a settings file and the command line into the object's public
 * fields. ApplyArguments picks the file, ReadFile vets it and hands its bytes to ReadText, and the
 * options are then laid over the result. Values are stored as they are parsed, so a call that
 * returns false may leave some fields already changed. CheckComplete only looks at the fields, so
 * it belongs after the sources have been applied.
 */
#include "extras/TavMainAccount.h"

#include "platform/Files.h"
#include "platform/LogText.h"

#include <charconv>
#include <filesystem>

namespace {

// The carriage return in the set lets files with CRLF line ends read like LF ones. The result is a
// view into s, so it lives no longer than the text behind it.
std::string_view Trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r");
    return s.substr(first, last - first + 1);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

} // namespace

// Five characters are enough for 65535 and cannot overflow value, so the range check sees the true
// number: "70000" fails there, while "000080" already fails by its length. port is written only on
// success.
bool TavMainAccount::ParsePort(std::string_view text, std::uint16_t& port) {
    unsigned value = 0;
    if (text.empty() || text.size() > 5) return false;
    const auto [p, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end pointer must reach the end of the text, or "80x" would pass as 80. Signs and leading
    // spaces fail too, as from_chars takes neither for an unsigned number.
    if (ec != std::errc() || p != text.data() + text.size() || value == 0 || value > 65535) return false;
    port = static_cast<std::uint16_t>(value);
    return true;
}

bool TavMainAccount::ReadText(std::string_view text, std::string* error) {
    int number = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        // A last line without a newline has to empty text explicitly: npos + 1 wraps to 0, and the
        // same line would be read again without end.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        const std::string_view line = Trim(raw);
        if (line.empty() || line.front() == '#') continue;
        // Only the first '=' splits the line, so "password = a=b # c" gives the password "a=b #
        // c". A '#' starts a comment only at the front of a line.
        const auto eq = line.find('=');
        if (eq == std::string_view::npos) {
            SetError(error, "line " + std::to_string(number) + ": expected key = value");
            return false;
        }
        const std::string_view key = Trim(line.substr(0, eq));
        const std::string_view value = Trim(line.substr(eq + 1));
        if ((key == "host" || key == "user") && value.find('\0') != std::string_view::npos) {
            // Cut at the NUL it would name another host or user than the file says.
            SetError(error, "line " + std::to_string(number) + ": the " + std::string(key) + " holds a NUL character");
            return false;
        }
        if (key == "host") {
            host = value;
        } else if (key == "port") {
            if (!ParsePort(value, port)) {
                SetError(error, "line " + std::to_string(number) + ": the port is no number from 1 to 65535");
                return false;
            }
        } else if (key == "user") {
            user = value;
        } else if (key == "password") {
            // An empty value still fills the optional, so a line "password =" counts as a given
            // password in CheckComplete.
            password = value;
        } else {
            SetError(error, "line " + std::to_string(number) + ": unknown key '" + platform::BoundLogText(key) + "'");
            return false;
        }
    }
    return true;
}

bool TavMainAccount::ReadFile(const std::string& path, std::string* error) {
    const std::string shown = platform::BoundLogText(path);
    // Only a regular file: a folder opens like an empty file (an account without values),
    // and a FIFO or a device would keep the reader waiting for ever.
    std::error_code ec;
    // status follows symbolic links, so the type and permissions checked below are those of the
    // target.
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) {
        SetError(error, "cannot read the account file " + shown + ": " + ec.message());
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        SetError(error, "the account file " + shown + " is no regular file");
        return false;
    }
    // The file holds a password: one that other users may read (or change, and so
    // send the password elsewhere) is not used.
    using std::filesystem::perms;
    const perms others = perms::group_all | perms::others_all;
    // Any group or other bit is enough to refuse: mode 0640 leaves 0040 under the mask, 0600
    // leaves nothing.
    if ((status.permissions() & others) != perms::none) {
        SetError(error, "the account file " + shown +
                            " can be read or changed by other users; make it readable by you only: chmod 600 " + shown);
        return false;
    }
    // Opened without blocking and checked again on the open file (it may have been
    // replaced since the check above).
    std::string why;
    const auto bytes = platform::ReadAllBytes(path, &why, kMaxFileBytes);
    if (!bytes) {
        SetError(error, "cannot read the account file " + shown + " (" + platform::BoundLogText(why) + ")");
        return false;
    }
    // Kept apart from error so that the file's name can be put before the line's message.
    std::string reason;
    if (!ReadText(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &reason)) {
        SetError(error, shown + ": " + reason);
        return false;
    }
    return true;
}

bool TavMainAccount::ApplyArguments(const std::vector<std::string>& args, const std::string& defaultFile,
                                    std::string* error) {
    // The file first, so that the options given beside it win.
    std::string file;
    // This pass changes no field, so a password option or a missing file name is refused before
    // anything is read. With several --account options the last one counts.
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--password" || args[i].rfind("--password=", 0) == 0) {
            SetError(error, "the password is read from the account file only (password = ... in --account FILE)");
            return false;
        }
        if (args[i] != "--account") continue;
        if (i + 1 >= args.size()) {
            SetError(error, "--account needs a file");
            return false;
        }
        file = args[i + 1];
    }
    if (!file.empty()) {
        if (!ReadFile(file, error)) return false;
    } else if (!defaultFile.empty()) {
        std::error_code ec;
        // exists with an error code returns false instead of throwing; without a default file the
        // fields keep their present values.
        if (std::filesystem::exists(defaultFile, ec) && !ReadFile(defaultFile, error)) return false;
    }
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a != "--host" && a != "--port" && a != "--user") continue;
        if (i + 1 >= args.size()) {
            SetError(error, a + " needs a value");
            return false;
        }
        // Stepping past the value keeps it from being read as an option itself. Arguments not
        // known here are passed over without an error.
        const std::string& value = args[++i];
        if (a == "--host")
            host = value;
        else if (a == "--user")
            user = value;
        else if (!ParsePort(value, port)) {
            SetError(error, "--port needs a number from 1 to 65535, not '" + value + "'");
            return false;
        }
    }
    return true;
}

bool TavMainAccount::CheckComplete(const std::string& defaultFile, std::string* error) const {
    if (host.empty()) {
        SetError(error, "no server host is set; give --host NAME, or a line host = NAME in the account file");
        return false;
    }
    if (!password) {
        std::string where = "name it with --account FILE";
        if (!defaultFile.empty()) where += " or keep it as " + defaultFile;
        SetError(error, "no password is given; put a line password = ... in an account file readable by you only "
                        "(chmod 600) and " +
                            where);
        return false;
    }
    return true;
}
