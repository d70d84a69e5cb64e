// tav-test-server: a local server peer for trying the app.
//
//   tav-test-server [--port N] [--db FILE] [--user NAME] [--password TEXT]
//                   [--serial TEXT] [--version TEXT] [--name TEXT] [--bind ADDRESS]
//
// Listens on 127.0.0.1 unless --bind names another address; port 18000 by default
// (0 picks a free port). With --db the file is also served as the project-database
// download (in 64 KiB pieces, end code 0). Runs until interrupted (Ctrl-C) or terminated.
#include "tests/support/DownloadService.h"
#include "tests/support/TestServer.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>

namespace {

void Usage() {
    std::cerr << "usage: tav-test-server [--port N] [--db FILE] [--user NAME] [--password TEXT]\n"
                 "                       [--serial TEXT] [--version TEXT] [--name TEXT] [--bind ADDRESS]\n";
}

bool ParsePort(const std::string& text, std::uint16_t& port) {
    if (text.empty() || text.size() > 5 || text.find_first_not_of("0123456789") != std::string::npos) return false;
    const unsigned long v = std::stoul(text);
    if (v > 65535) return false;
    port = static_cast<std::uint16_t>(v);
    return true;
}

} // namespace

int main(int argc, char** argv) {
    tavtest::ServerOptions o;
    o.port = 18000;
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
        } else if (arg == "--db") o.databaseFile = value;
        else if (arg == "--user") o.user = value;
        else if (arg == "--password") o.password = value;
        else if (arg == "--serial") o.serial = value;
        else if (arg == "--version") o.version = value;
        else if (arg == "--name") o.name = value;
        else if (arg == "--bind") o.bindAddress = value;
        else {
            Usage();
            return 2;
        }
    }

    // Block the stop signals before the server's thread starts, then wait for one.
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    tavtest::TestServer server(o);
    std::string error;
    if (!server.Start(&error)) {
        std::cerr << "tav-test-server: cannot listen on " << o.bindAddress << ":" << o.port << ": " << error << "\n";
        return 1;
    }
    std::unique_ptr<tavtest::DownloadService> download;
    if (!o.databaseFile.empty()) {
        tavtest::DownloadScript script;
        script.data = tavtest::DownloadService::ReadFile(o.databaseFile);
        download = std::make_unique<tavtest::DownloadService>(server, std::move(script));
    }
    std::cout << "tav-test-server listening on " << o.bindAddress << ":" << server.port() << " (serial "
              << o.serial << ", version " << o.version << ", user " << o.user << ")" << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    std::cout << "tav-test-server stopped" << std::endl;
    return 0;
}
