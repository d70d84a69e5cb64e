#pragma once
// The command line of tools/tav-test-server, read into the server's options: the
// accounts (one from --user with --password or --password-file, or several from an
// --accounts file), the project database and the values reads are answered with
// (--silent-unset-reads: the parameters without one go unanswered).
//
// Files that hold passwords must be readable and writable by their owner only; one that
// group or others can reach is refused (with the chmod 600 hint), so no password needs a
// command line.
#include "protocol/Frame.h"
#include "tests/support/TestServer.h"

#include <cstdint>
#include <string>
#include <vector>

namespace tavtest {

class TestServerArguments {
public:
    struct Value {
        std::uint32_t id = 0;
        kpl::Ruvo::Frame frame; // the answer to reads: a Response of the parameter
    };

    // A week timer the server's logic engine holds: its parameter and its JSON text
    // ("tid", "name", "enable", "pid", "events").
    struct Timer {
        std::uint32_t tid = 0;
        std::string json;
    };

    // A recorded scenario the server's logic engine holds: its parameter, its steps (a
    // JSON array text of {"pid","value","ms_duration"} objects) and its play mode.
    struct Scenario {
        std::uint32_t pid = 0;
        std::string steps;
        std::string playMode = "0";
    };

    // A chart node the server answers (ChartResponder): its parameter, its pulse's and, where
    // given, its view and date selectors'.
    struct Chart {
        std::uint32_t chart = 0, pulse = 0, view = 0, date = 0;
    };

    // The check-in plug-in's store for one CheckIn node (TunnelResponder): the tunnel's
    // parameter, the node's reference and the JSON arrays of its users, permissions and
    // zones.
    struct CheckIn {
        std::uint32_t tunnel = 0;
        std::string reference;
        std::string users = "[]", permissions = "[]", zones = "[]";
    };

    ServerOptions options;
    std::vector<Value> values;
    std::vector<Timer> timers;
    std::vector<Scenario> scenarios;
    std::vector<Chart> charts;
    // The logic data tunnel's parameter on which the media plug-in answers (0: none).
    std::uint32_t mediaTunnel = 0;
    std::vector<CheckIn> checkIns;
    // The folder whose files are served over HTTP on the server's address (--pages; empty:
    // none) and the port they are served on (--pages-port, 18002 by default).
    std::string pagesFolder;
    std::uint16_t pagesPort = 18002;
    bool help = false;

    // The tool's defaults: port 18000.
    TestServerArguments();

    // Reads the arguments (without the program's name); false with the reason.
    bool Parse(const std::vector<std::string>& args, std::string& error);

    // "ID=N" (a byte, 0 to 255), "ID=byte:N", "ID=uint:N" (an unsigned 32-bit number, a
    // colour light's value), "ID=float:X", "ID=text:T" or "ID=hex:HH..." (binary data, two
    // hex digits a byte, at least one byte: a chronothermostat's week programme); the
    // identifier is a device parameter's (below 1000000).
    static bool ParseValue(const std::string& text, Value& out, std::string& error);
    // "TID=JSON": the timer's parameter (below 1000000) and its text, a JSON object.
    static bool ParseTimer(const std::string& text, Timer& out, std::string& error);
    // "PID=JSON": the scenario's parameter (below 1000000) and its list as the engine's
    // "remotescenario_get" return carries it in "scenario": a JSON array of step objects
    // ({"pid","value","ms_duration"}) where an object with "playMode" gives the play mode.
    static bool ParseScenario(const std::string& text, Scenario& out, std::string& error);
    // CHART=PULSE[,VIEW[,DATE]]
    static bool ParseChart(const std::string& text, Chart& out, std::string& error);
    // "TUNNEL,REF=JSON": the tunnel's parameter, the node's reference (digits) and an
    // object with the arrays "users", "permissions" and "zones" (each may be left out).
    static bool ParseCheckIn(const std::string& text, CheckIn& out, std::string& error);
    // One account a line: the user name, blanks, the password to the end of the line;
    // empty lines and lines starting with '#' are skipped.
    static bool ReadAccountsFile(const std::string& path, std::vector<ServerAccount>& accounts, std::string& error);
    // The first line of the file.
    static bool ReadPasswordFile(const std::string& path, std::string& password, std::string& error);

    static const char* Usage();
};

} // namespace tavtest
