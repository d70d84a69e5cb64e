// tav-test-server: a local server peer for trying the app.
//
//   tav-test-server [--port N] [--db FILE] [--user NAME] [--password-file FILE]
//                   [--password TEXT] [--accounts FILE] [--serial TEXT] [--version TEXT]
//                   [--name TEXT] [--bind ADDRESS]
//                   [--value ID=N|ID=uint:N|ID=float:X|ID=text:T|ID=hex:HH...]... [--silent-unset-reads]
//                   [--timer TID=JSON]... [--scenario PID=JSON]...
//                   [--chart CHART=PULSE[,VIEW[,DATE]]]... [--media TUNNEL] [--checkin TUNNEL,REF=JSON]...
//                   [--parameter ID=NAME]... [--pages FOLDER] [--pages-port N]
//
// Listens on 127.0.0.1 unless --bind names another address; port 18000 by default
// (0 picks a free port). With --db the file is also served as the project-database
// download (in 64 KiB pieces, end code 0). Each --value gives device parameter ID a
// value that reads of it are answered with: a byte (ID=N or ID=byte:N, as a switch
// takes), an unsigned 32-bit number (ID=uint:N, as a colour light takes), a float
// (ID=float:X), a text (ID=text:T) or binary data (ID=hex:HH..., two hex digits a byte,
// as a chronothermostat's 673-byte week programme travels); those reads are printed.
// Every other parameter of the --db project is answered as a server holding its
// current value would: with a plausible value for its component's kind (an off switch,
// a half level, 21 degrees, a comfort week programme, a date, a text; see
// tests/support/TestServerValues.h), and so are the server's twelve scene-wide colour
// presets (an opaque colour each); --silent-unset-reads leaves those reads unanswered
// (the app's rows then keep their waiting look). One
// account logs in: --user with the first line of --password-file, a file only its owner
// may read (--password shows it in a process list); or several, one "user password" line
// each, from --accounts FILE (owner-only too). A --db file that is missing or empty stops
// it at once (exit code 1). Each --timer gives the logic engine a week timer (its JSON
// text, as "timer_set" carries it): the logic texts written to TID are answered as the
// engine does (see LogicResponder), so "timer_getall" gets the timer back and a
// "timer_set" from the app replaces it. Each --scenario gives it a recorded scenario's
// steps (the "scenario" array of its "remotescenario_get" return, a {"playMode"} object
// included): the app's list shows them, and its "remotescenario_set" replaces them.
// Each --chart answers a write of 1 to the chart's pulse with a day of readings as the
// chart's value (ChartResponder) and prints the writes to the pulse and its view and
// date selectors. With --media the logic data tunnel's parameter
// TUNNEL is served by the media plug-in of TunnelResponder (a fixed graph of two players
// and a server with a small folder tree). Each --checkin plays the check-in plug-in of one
// CheckIn node behind the tunnel parameter TUNNEL (TunnelResponder): "get_users",
// "get_permissions" and "get_zones" get the given lists; the writes are taken without an
// answer and not printed (their values hold names and codes). Each --parameter names a
// parameter in the server's parameter list (1010001) and in its configuration answer
// (1010002), as the protocol monitor asks for them after a reload notice. --pages serves
// the files of FOLDER over HTTP on the same address and port --pages-port (18002 by
// default), for the project's web pages (a missing file answers 404). Runs until
// interrupted (Ctrl-C) or terminated.
#include "tests/support/ChartResponder.h"
#include "tests/support/DownloadService.h"
#include "tests/support/LogicResponder.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"
#include "tests/support/TunnelResponder.h"

#include <httplib.h>

#include <csignal>
#include <filesystem>
#include <iostream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

int main(int argc, char** argv) {
    tavtest::TestServerArguments arguments;
    std::string error;
    if (!arguments.Parse(std::vector<std::string>(argv + 1, argv + argc), error)) {
        std::cerr << "tav-test-server: " << error << "\n" << tavtest::TestServerArguments::Usage();
        return 2;
    }
    if (arguments.help) {
        std::cerr << tavtest::TestServerArguments::Usage();
        return 0;
    }
    const tavtest::ServerOptions& o = arguments.options;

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
    for (const auto& value : arguments.values) {
        const std::uint32_t id = value.id;
        server.SetParameterValue(id, value.frame);
        // Print the reads of the parameter; the built-in handling answers them.
        server.SetHandler(id, [id](tavtest::TestServer&, const tavtest::ConnectionInfo&, const kpl::Ruvo::Frame& f) {
            if (f.scope() == kpl::EProtocolDataFrameScope::Read)
                std::cout << "tav-test-server: read of " << id << " answered with its value" << std::endl;
            return false;
        });
    }
    tavtest::LogicResponder logic(server);
    for (const auto& timer : arguments.timers) {
        logic.SetTimer(timer.tid, timer.json);
        logic.Serve(timer.tid);
    }
    for (const auto& scenario : arguments.scenarios) {
        logic.SetScenario(scenario.pid, scenario.steps, scenario.playMode);
        logic.Serve(scenario.pid);
    }
    tavtest::ChartResponder charts(server);
    for (const auto& chart : arguments.charts)
        charts.Serve(chart.chart, chart.pulse, tavtest::ChartResponder::DayDocument(), chart.view, chart.date);
    tavtest::TunnelResponder tunnel(server);
    std::set<std::uint32_t> tunnels;
    if (arguments.mediaTunnel) {
        tunnel.PlayMedia(true);
        tunnels.insert(arguments.mediaTunnel);
        tunnel.Serve(arguments.mediaTunnel);
    }
    for (const auto& checkIn : arguments.checkIns) {
        tunnel.SetCheckIn(checkIn.reference, checkIn.users, checkIn.permissions, checkIn.zones);
        if (tunnels.insert(checkIn.tunnel).second) tunnel.Serve(checkIn.tunnel);
    }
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
    // The project's web pages, from their folder.
    httplib::Server pages;
    std::thread pagesThread;
    if (!arguments.pagesFolder.empty()) {
        if (!pages.set_mount_point("/", arguments.pagesFolder) ||
            !pages.bind_to_port(o.bindAddress, arguments.pagesPort)) {
            std::cerr << "tav-test-server: cannot serve the pages of " << arguments.pagesFolder << " on "
                      << o.bindAddress << ":" << arguments.pagesPort << "\n";
            server.Stop();
            return 1;
        }
        pagesThread = std::thread([&pages] { pages.listen_after_bind(); });
    }
    std::string users = o.accounts.empty() ? "user " + o.user : "users ";
    for (std::size_t i = 0; i < o.accounts.size(); ++i) users += (i ? ", " : "") + o.accounts[i].user;
    std::cout << "tav-test-server listening on " << o.bindAddress << ":" << server.port() << " (serial " << o.serial
              << ", version " << o.version << ", " << users << ")" << std::endl;
    if (pagesThread.joinable())
        std::cout << "tav-test-server: the pages of " << arguments.pagesFolder << " on http://" << o.bindAddress << ":"
                  << arguments.pagesPort << "/" << std::endl;
    int received = 0;
    sigwait(&signals, &received);
    server.Stop();
    if (pagesThread.joinable()) {
        pages.stop();
        pagesThread.join();
    }
    std::cout << "tav-test-server stopped" << std::endl;
    return 0;
}
