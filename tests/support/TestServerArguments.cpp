/*
 * Turns a command line into the settings and lists a test server is set up from. Parse walks the
 * words once and either stores a value directly or hands it to one of the static parsers, whose
 * result it appends to the matching list. Each of those parsers can also be called on its own and
 * reports failure as false plus a text in `error`. Parse stops at the first bad argument and
 * leaves what earlier arguments stored, so the object's contents count only after it returned
 * true. Password and accounts files pass through one shared permission check before they are read.
 */
#include "tests/support/TestServerArguments.h"

#include <cstdlib>

#include "core/kplJson.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "tests/support/TestServerValues.h"

#include <charconv>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <optional>

namespace tavtest {

namespace {

// from_chars stops quietly at the first character that is no digit, so the end pointer is compared
// too: "80x" is refused, not read as 80. The range is tested before the cast, as 70000 would
// otherwise wrap to 4464. Port 0 is accepted, and `port` keeps its old value on failure.
bool ParsePort(const std::string& text, std::uint16_t& port) {
    unsigned v = 0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (text.empty() || r.ec != std::errc() || r.ptr != text.data() + text.size() || v > 65535) return false;
    port = static_cast<std::uint16_t>(v);
    return true;
}

// The length limit is what makes a later std::stoul safe from throwing: six digits reach at most
// 999999 and nine still fit 32 bits. Signs, blanks and an empty text are refused, while leading
// zeros pass, so "000012" is 12.
bool Digits(const std::string& s, std::size_t maxLength) {
    return !s.empty() && s.size() <= maxLength && s.find_first_not_of("0123456789") == std::string::npos;
}

// Opens a file only its owner may read or change.
bool OpenPrivate(const std::string& path, const char* what, std::ifstream& in, std::string& error) {
    namespace fs = std::filesystem;
    // With an error_code the call reports a missing file through `ec` instead of throwing. A
    // symbolic link is followed, so the type and permissions judged are those of its target.
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        error = std::string("cannot read the ") + what + " " + path;
        return false;
    }
    // One bit for group or others is enough to refuse: mode 0640 leaves 0040 after the mask, while
    // 0600 and 0400 leave nothing and pass.
    if ((status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        error = std::string("the ") + what + " " + path + " can be read or changed by other users; chmod 600 " + path;
        return false;
    }
    in.open(path, std::ios::binary);
    if (!in) {
        error = std::string("cannot read the ") + what + " " + path;
        return false;
    }
    return true;
}

// getline removes the line feed alone, so a file with CRLF line ends would otherwise give
// passwords a trailing '\r' and logins with them would fail to match.
void DropCarriageReturn(std::string& line) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
}

// A parsed JSON value written out again (numbers in their text form).
void WriteJson(kpl::JsonWriter& w, const kpl::JsonValue& v) {
    // Recursive: arrays and objects write their brackets and call this again for what they hold.
    if (const kpl::JsonArrayPtr a = v.asArray()) {
        w.BeginArray();
        for (const kpl::JsonValue& e : *a) WriteJson(w, e);
        w.EndArray();
    } else if (const kpl::JsonObjectPtr o = v.asObject()) {
        w.BeginObject();
        // Key returns the writer, so the member's value is written directly after its name.
        for (const auto& [key, member] : *o) WriteJson(w.Key(key), member);
        w.EndObject();
    } else if (const std::string* s = v.asString()) {
        w.String(*s);
    } else if (const bool* b = v.asBool()) {
        w.Bool(*b);
    } else if (std::optional<std::string> text = v.TextForm()) {
        // Raw puts the text in unquoted. That is right here because strings were already taken by
        // an earlier branch and do not reach this one.
        w.Raw(*text);
    } else {
        w.Null();
    }
}

} // namespace

// Replaces the ServerOptions default of 0, which would pick an ephemeral port. "--port 0" brings
// that behaviour back.
TestServerArguments::TestServerArguments() { options.port = 18000; }

// Plain text that nothing ties to Parse, so an option added there has to be added here by hand.
const char* TestServerArguments::Usage() {
    return "usage: tav-test-server [--port N] [--db FILE] [--user NAME] [--password-file FILE]\n"
           "                       [--password TEXT] [--accounts FILE] [--serial TEXT] [--version TEXT]\n"
           "                       [--name TEXT] [--bind ADDRESS]\n"
           "                       [--value ID=N|ID=uint:N|ID=float:X|ID=text:T|ID=hex:HH...]... "
           "[--silent-unset-reads]\n"
           "                       [--timer TID=JSON]... [--scenario PID=JSON]...\n"
           "                       [--chart CHART=PULSE[,VIEW[,DATE]]]... [--media TUNNEL]\n"
           "                       [--checkin TUNNEL,REF=JSON]... [--parameter ID=NAME]...\n"
           "                       [--pages FOLDER] [--pages-port N]\n";
}

// The full message is set first, so each early return leaves it in place, and it is cleared on
// success. `out` may be partly filled after a failure, so use it only when the result is true.
bool TestServerArguments::ParseValue(const std::string& text, Value& out, std::string& error) {
    error = "--value needs ID=N (N from 0 to 255), ID=byte:N, ID=uint:N, ID=float:X, ID=text:T or ID=hex:HH... (binary "
            "data, two hex digits a byte), not " +
            text;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    const std::string id = text.substr(0, eq), value = text.substr(eq + 1);
    if (!Digits(id, 6)) return false;
    out.id = static_cast<std::uint32_t>(std::stoul(id));
    out.frame = kpl::Ruvo::Frame{};
    out.frame.SetParameterID(out.id);
    // Only the first colon splits: "12=text:a:b" has the type "text" and the value "a:b". Without
    // a colon the type is byte, so "12=5" equals "12=byte:5".
    const auto colon = value.find(':');
    const std::string type = colon == std::string::npos ? "byte" : value.substr(0, colon);
    const std::string rest = colon == std::string::npos ? value : value.substr(colon + 1);
    if (type == "byte") {
        // Three digits can still exceed a byte: "256" passes Digits and is refused by the
        // comparison, before the cast could turn it into 0.
        if (!Digits(rest, 3) || std::stoul(rest) > 255) return false;
        out.frame.SetAsUChar(static_cast<std::uint8_t>(std::stoul(rest)));
    } else if (type == "uint") {
        std::uint32_t u = 0;
        const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), u);
        // Ten digits can be more than 32 bits hold: 4294967295 is accepted, while 4294967296 makes
        // from_chars report out of range.
        if (!Digits(rest, 10) || r.ec != std::errc() || r.ptr != rest.data() + rest.size()) return false;
        out.frame.SetAsUInt(u);
    } else if (type == "float") {
        float f = 0;
        // from_chars also reads "inf" and "nan" as floats, which is why isfinite is asked as well.
        // A number too large for a float, such as 1e50, fails through `ec`.
        const auto r = std::from_chars(rest.data(), rest.data() + rest.size(), f);
        if (rest.empty() || r.ec != std::errc() || r.ptr != rest.data() + rest.size() || !std::isfinite(f))
            return false;
        out.frame.SetAsFloat(f);
    } else if (type == "text") {
        out.frame.SetAsString(rest);
    } else if (type == "hex") {
        std::vector<std::uint8_t> bytes;
        if (rest.empty() || !FromHex(rest, bytes)) return false;
        out.frame.SetAsData(bytes);
    } else {
        return false;
    }
    // Set once for all types, after the value is in place, so the frame can serve as the answer to
    // a read.
    out.frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    error.clear();
    return true;
}

// The numbers are gathered in one list whose order decides their meaning: "12=34,56" gives chart
// 12, pulse 34 and view 56, and leaves date as it was, 0 in a fresh Chart. An empty place, as in
// "12=34,,56", is refused by Digits.
bool TestServerArguments::ParseChart(const std::string& text, Chart& out, std::string& error) {
    error = "--chart needs CHART=PULSE[,VIEW[,DATE]] (parameter numbers), not " + text;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    std::vector<std::string> ids{text.substr(0, eq)};
    for (std::size_t at = eq + 1;;) {
        const auto comma = text.find(',', at);
        ids.push_back(text.substr(at, comma == std::string::npos ? std::string::npos : comma - at));
        if (comma == std::string::npos) break;
        at = comma + 1;
    }
    // This limit also keeps the index into `fields` below within its four entries.
    if (ids.size() > 4) return false;
    std::uint32_t* fields[] = {&out.chart, &out.pulse, &out.view, &out.date};
    for (std::size_t i = 0; i < ids.size(); ++i) {
        if (!Digits(ids[i], 6)) return false;
        *fields[i] = static_cast<std::uint32_t>(std::stoul(ids[i]));
    }
    error.clear();
    return true;
}

// The JSON has commas of its own, so the first comma must stand before the first '='. In
// "100,7={...}" the tunnel is 100 and the reference "7", which stays text and so keeps leading
// zeros.
bool TestServerArguments::ParseCheckIn(const std::string& text, CheckIn& out, std::string& error) {
    error = "--checkin needs TUNNEL,REF=JSON (the tunnel's parameter, the node's reference and an object of "
            "\"users\", \"permissions\" and \"zones\" arrays), not " +
            text;
    const auto eq = text.find('=');
    const auto comma = text.find(',');
    if (eq == std::string::npos || comma == std::string::npos || comma > eq) return false;
    const std::string tunnel = text.substr(0, comma), reference = text.substr(comma + 1, eq - comma - 1);
    if (!Digits(tunnel, 6) || !Digits(reference, 9)) return false;
    const kpl::JsonObjectPtr store = kpl::kplJson::Parse(text.substr(eq + 1));
    if (!store) return false;
    // Resets the three lists to "[]", which is what a key absent from the object leaves in its
    // field.
    out = CheckIn{};
    out.tunnel = static_cast<std::uint32_t>(std::stoul(tunnel));
    out.reference = reference;
    for (auto [key, field] :
         {std::pair{"users", &out.users}, std::pair{"permissions", &out.permissions}, std::pair{"zones", &out.zones}}) {
        const kpl::JsonValue* list = store->find(key);
        if (!list) continue;
        // A key that is present must hold an array; anything else refuses the whole argument.
        if (!list->asArray()) return false;
        kpl::JsonWriter w;
        WriteJson(w, *list);
        *field = w.Take();
    }
    error.clear();
    return true;
}

// Parsing serves as a check that the text is a JSON object. What is stored is the text as given,
// so its spacing and key order survive.
bool TestServerArguments::ParseTimer(const std::string& text, Timer& out, std::string& error) {
    error = "--timer needs TID=JSON (the timer's parameter and its text, a JSON object), not " + text;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    const std::string id = text.substr(0, eq), json = text.substr(eq + 1);
    if (!Digits(id, 6) || !kpl::kplJson::Parse(json)) return false;
    out.tid = static_cast<std::uint32_t>(std::stoul(id));
    out.json = json;
    error.clear();
    return true;
}

// The steps are kept as given, including an object that carries "playMode". `out` is written only
// after the last step was checked, so a refused argument leaves it unchanged.
bool TestServerArguments::ParseScenario(const std::string& text, Scenario& out, std::string& error) {
    error = "--scenario needs PID=JSON (the scenario's parameter and its steps, a JSON array of objects), not " + text;
    const auto eq = text.find('=');
    if (eq == std::string::npos) return false;
    const std::string id = text.substr(0, eq), json = text.substr(eq + 1);
    const kpl::JsonArrayPtr steps = kpl::kplJson::ParseAsArray(json);
    if (!Digits(id, 6) || !steps) return false;
    std::string playMode = "0";
    for (const kpl::JsonValue& step : *steps) {
        const kpl::JsonObjectPtr object = step.asObject();
        if (!object) return false;
        // The last "playMode" in the list wins, and "0" stands when no step has one. A value
        // without a text form refuses the argument.
        if (const kpl::JsonValue* mode = object->find("playMode")) {
            const std::optional<std::string> modeText = mode->TextForm();
            if (!modeText) return false;
            playMode = *modeText;
        }
    }
    out.pid = static_cast<std::uint32_t>(std::stoul(id));
    out.steps = json;
    out.playMode = playMode;
    error.clear();
    return true;
}

// Reads into a local list and replaces `accounts` only at the end, so a bad line leaves the
// caller's list untouched.
bool TestServerArguments::ReadAccountsFile(const std::string& path, std::vector<ServerAccount>& accounts,
                                           std::string& error) {
    std::ifstream in;
    if (!OpenPrivate(path, "accounts file", in, error)) return false;
    std::vector<ServerAccount> read;
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before blank and comment lines are skipped, so the number in an error matches
        // the line an editor shows.
        ++number;
        DropCarriageReturn(line);
        const auto start = line.find_first_not_of(" \t");
        if (start == std::string::npos || line[start] == '#') continue;
        const auto gap = line.find_first_of(" \t", start);
        // The password runs from the first non-blank after the name to the end of the line: "user1
        // my pass" gives "my pass", and trailing blanks belong to it. A name alone, or one
        // followed by blanks only, leaves npos and is an error.
        const auto password = gap == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", gap);
        if (password == std::string::npos) {
            error = "the accounts file " + path + ", line " + std::to_string(number) +
                    ": a user name, blanks and a password";
            return false;
        }
        read.push_back({line.substr(start, gap - start), line.substr(password)});
    }
    // An empty list would make the server fall back to its single default account, so a file
    // without accounts is refused.
    if (read.empty()) {
        error = "the accounts file " + path + " holds no account";
        return false;
    }
    accounts = std::move(read);
    return true;
}

// Blanks at either end of the line stay part of the password, and later lines are ignored. A file
// with no bytes makes getline fail and is an error.
bool TestServerArguments::ReadPasswordFile(const std::string& path, std::string& password, std::string& error) {
    std::ifstream in;
    if (!OpenPrivate(path, "password file", in, error)) return false;
    if (!std::getline(in, password)) {
        error = "cannot read the password file " + path;
        return false;
    }
    DropCarriageReturn(password);
    return true;
}

// Repeated options either collect (--value, --chart, --timer, --scenario, --checkin) or let the
// last one win. Calling it twice on one object adds to what the first call stored.
bool TestServerArguments::Parse(const std::vector<std::string>& args, std::string& error) {
    // The two flags record what was given, since `options.user` and `options.password` have
    // defaults and do not show whether an option set them.
    bool oneAccount = false;
    bool accountsFile = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Returns at once: later arguments go unread and the account check at the end is skipped,
        // so the caller should look at `help` before using the rest.
        if (arg == "--help" || arg == "-h") {
            help = true;
            return true;
        }
        // Takes no value, so it must be handled before the check below, which would refuse it as
        // the last argument.
        if (arg == "--silent-unset-reads") {
            options.silentUnsetReads = true;
            continue;
        }
        if (i + 1 >= args.size()) {
            error = arg.rfind("--", 0) == 0 ? arg + " needs a value" : "unexpected argument " + arg;
            return false;
        }
        // Moves past the value, so the loop's own step lands on the next option.
        const std::string& value = args[++i];
        if (arg == "--port") {
            if (!ParsePort(value, options.port)) {
                error = "not a port: " + value;
                return false;
            }
        } else if (arg == "--db") {
            options.databaseFile = value;
        } else if (arg == "--user") {
            options.user = value;
            oneAccount = true;
        } else if (arg == "--password") {
            options.password = value;
            oneAccount = true;
        } else if (arg == "--password-file") {
            if (!ReadPasswordFile(value, options.password, error)) return false;
            oneAccount = true;
        } else if (arg == "--accounts") {
            if (!ReadAccountsFile(value, options.accounts, error)) return false;
            accountsFile = true;
        } else if (arg == "--serial") {
            options.serial = value;
        } else if (arg == "--version") {
            options.version = value;
        } else if (arg == "--name") {
            options.name = value;
        } else if (arg == "--bind") {
            options.bindAddress = value;
        } else if (arg == "--parameter") {
            const auto eq = value.find('=');
            // Without '=' this is empty and refused below, so the substr(eq + 1) further down runs
            // only with a real position. A repeated identifier replaces the earlier name.
            const std::string digits = eq == std::string::npos ? std::string() : value.substr(0, eq);
            char* end = nullptr;
            const unsigned long id = std::strtoul(digits.c_str(), &end, 10);
            if (digits.empty() || *end || id == 0 || id >= 1000000) {
                error = "--parameter needs ID=NAME (ID from 1 to 999999), not " + value;
                return false;
            }
            options.parameterNames[static_cast<std::uint32_t>(id)] = value.substr(eq + 1);
        } else if (arg == "--value") {
            Value v;
            if (!ParseValue(value, v, error)) return false;
            values.push_back(std::move(v));
        } else if (arg == "--chart") {
            Chart c;
            if (!ParseChart(value, c, error)) return false;
            charts.push_back(c);
        } else if (arg == "--media") {
            char* end = nullptr;
            const unsigned long id = std::strtoul(value.c_str(), &end, 10);
            // Zero is refused because a `mediaTunnel` of 0 means no tunnel. A number too large for
            // strtoul comes back as its maximum and fails the upper limit.
            if (value.empty() || *end || id == 0 || id >= 1000000) {
                error = "--media needs the tunnel's parameter (1 to 999999), not " + value;
                return false;
            }
            mediaTunnel = static_cast<std::uint32_t>(id);
        } else if (arg == "--checkin") {
            CheckIn c;
            if (!ParseCheckIn(value, c, error)) return false;
            checkIns.push_back(std::move(c));
        } else if (arg == "--scenario") {
            Scenario sc;
            if (!ParseScenario(value, sc, error)) return false;
            scenarios.push_back(std::move(sc));
        } else if (arg == "--pages") {
            std::error_code ec;
            // The error_code form answers false for a path that is missing or cannot be examined,
            // rather than throwing.
            if (!std::filesystem::is_directory(value, ec)) {
                error = "--pages needs a folder, not " + value;
                return false;
            }
            pagesFolder = value;
        } else if (arg == "--pages-port") {
            if (!ParsePort(value, pagesPort)) {
                error = "not a port: " + value;
                return false;
            }
        } else if (arg == "--timer") {
            Timer t;
            if (!ParseTimer(value, t, error)) return false;
            timers.push_back(std::move(t));
        } else {
            error = "unknown option " + arg;
            return false;
        }
    }
    // Checked after the loop so the order of the options does not matter. Together they would
    // conflict, since a filled accounts list takes the place of the single user and password.
    if (oneAccount && accountsFile) {
        error = "--accounts names every account; it does not go with --user, --password or --password-file";
        return false;
    }
    return true;
}

} // namespace tavtest
