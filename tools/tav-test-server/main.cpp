// tav-test-server: a local server peer for trying the app.
//
//   tav-test-server [--port N] [--db FILE] [--user NAME] [--password-file FILE]
//                   [--password TEXT] [--serial TEXT] [--version TEXT] [--name TEXT]
//                   [--bind ADDRESS] [--value ID=N]...
//
// Listens on 127.0.0.1 unless --bind names another address; port 18000 by default
// (0 picks a free port). With --db the file is also served as the project-database
// download (in 64 KiB pieces, end code 0). Each --value gives device parameter ID a
// one-byte value (as a switch takes) that reads of it are answered with; those reads
// are printed. --password-file reads the password from the first line of a file that
// only its owner may read (--password shows it in a process list). A --db file that is
// missing or empty stops it at once (exit code 1). Runs until interrupted (Ctrl-C) or
// terminated.
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace {

void Usage() {
    std::cerr << "usage: tav-test-server [--port N] [--db FILE] [--user NAME] [--password-file FILE]\n"
                 "                       [--password TEXT] [--serial TEXT] [--version TEXT] [--name TEXT]\n"
                 "                       [--bind ADDRESS] [--value ID=N]...\n";
}

bool ParsePort(const std::string& text, std::uint16_t& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long v = std::stoul(text);
    if (v > 65535) return false;
    port = static_cast<std::uint16_t>(v);
    return true;
}

// "ID=N": a device parameter identifier (below 1000000) and a value from 0 to 255.
bool ParseValue(const std::string& text, std::uint32_t& id, std::uint8_t& value) {
    const auto eq = text.find('=');
    if (eq == std::string::npos || eq == 0 || eq > 6 || eq + 1 >= text.size() || text.size() - eq - 1 > 3) return false;
    const std::string a = text.substr(0, eq), b = text.substr(eq + 1);
    if (a.find_first_not_of("0123456789") != std::string::npos ||
        b.find_first_not_of("0123456789") != std::string::npos)
        return false;
    const unsigned long v = std::stoul(b);
    if (v > 255) return false;
    id = static_cast<std::uint32_t>(std::stoul(a));
    value = static_cast<std::uint8_t>(v);
    return true;
}

// The first line of a file that only its owner may read or change.
bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::file_status status = fs::status(path, ec);
    if (ec || !fs::is_regular_file(status)) {
        error = "cannot read the password file " + path;
        return false;
    }
    if ((status.permissions() & (fs::perms::group_all | fs::perms::others_all)) != fs::perms::none) {
        error = "the password file " + path + " can be read or changed by other users; chmod 600 " + path;
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in || !std::getline(in, password)) {
        error = "cannot read the password file " + path;
        return false;
    }
    if (!password.empty() && password.back() == '\r') password.pop_back();
    return true;
}

} // namespace

int main(int argc, char** argv) {
    tavtest::ServerOptions o;
    o.port = 18000;
    std::vector<std::pair<std::uint32_t, std::uint8_t>> values;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help" || arg == "-h") {
            Usage();
            return 0;
        }
        if (i + 1 >= argc) {
            Usage();
            return 2;
        }
        const std::string value = argv[++i];
        if (arg == "--port") {
            if (!ParsePort(value, o.port)) {
                std::cerr << "tav-test-server: not a port: " << value << "\n";
                return 2;
            }
        } else if (arg == "--db")
            o.databaseFile = value;
        else if (arg == "--user")
            o.user = value;
        else if (arg == "--password")
            o.password = value;
        else if (arg == "--password-file") {
            std::string error;
            if (!ReadPasswordFile(value, o.password, error)) {
                std::cerr << "tav-test-server: " << error << "\n";
                return 2;
            }
        } else if (arg == "--serial")
            o.serial = value;
        else if (arg == "--version")
            o.version = value;
        else if (arg == "--name")
            o.name = value;
        else if (arg == "--bind")
            o.bindAddress = value;
        else if (arg == "--value") {
            std::uint32_t id = 0;
            std::uint8_t v = 0;
            if (!ParseValue(value, id, v)) {
                std::cerr << "tav-test-server: --value needs ID=N (N from 0 to 255), not " << value << "\n";
                return 2;
            }
            values.emplace_back(id, v);
        } else {
            Usage();
            return 2;
        }
    }

    // The project database it serves: read before anything listens, so a wrong path
    // stops here instead of serving an empty download.
    std::vector<std::uint8_t> database;
    if (!o.databaseFile.empty()) {
        std::error_code ec;
        if (!std::filesystem::is_regular_file(o.databaseFile, ec)) {
            std::cerr << "tav-test-server: no project database at " << o.databaseFile << "\n";
            return 1;
        }
        database = tavtest::DownloadService::ReadFile(o.databaseFile);
        if (database.empty()) {
            std::cerr << "tav-test-server: the project database " << o.databaseFile << " is empty or unreadable\n";
            return 1;
        }
    }

    // Block the stop signals before the server's thread starts, then wait for one.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    tavtest::TestServer server(o);
    for (const auto& entry : values) {
        const std::uint32_t id = entry.first;
        const std::uint8_t v = entry.second;
        kpl::Ruvo::Frame frame;
        frame.SetParameterID(id);
        frame.SetAsUChar(v);
        frame.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        server.SetParameterValue(id, frame);
        // Print the reads of the parameter; the built-in handling answers them.
        server.SetHandler(id, [id](tavtest::TestServer&, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
            if (f.scope() == kpl::EProtocolDataFrameScope::Read)
                std::cout << "tav-test-server: read of " << id << " answered with its value" << std::endl;
            return false;
        });
    }
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "tav-test-server: cannot listen on " << o.bindAddress << ":" << o.port << ": " << error << "\n";
        return 1;
    }
    std::unique_ptr<tavtest::DownloadService> download;
    if (!o.databaseFile.empty()) {
        tavtest::DownloadScript script;
        script.data = std::move(database);
        download = std::make_unique<tavtest::DownloadService>(server, std::move(script));
    }
    std::cout << "tav-test-server listening on " << o.bindAddress << ":" << server.port() << " (serial " << o.serial
              << ", version " << o.version << ", user " << o.user << ")" << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    std::cout << "tav-test-server stopped" << std::endl;
    return 0;
}
