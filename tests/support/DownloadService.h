#pragma once
// tavtest::DownloadService: the project-database download of the test server. It
// answers the digest request (1010007) with the served database's digest and the
// download request (1010006) with the size, the database in pieces and an end code,
// on the monitor connection that belongs with the asking command connection.
//
// Scripted faults: a different announced digest or size, any end code (also unknown
// ones), an end code without data, and a cut: the monitor connection is closed once
// a given number of database bytes went out (the cut may fall inside a piece), and a
// piece whose check byte is wrong.
#include "tests/support/TestServer.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace tavtest {

struct DownloadScript {
    std::vector<std::uint8_t> data;  // the database served
    std::vector<std::size_t> pieces; // piece sizes in order; the last one repeats (empty: 64 KiB)
    std::uint8_t endCode = 0;
    bool sendData = true;                       // false: only the end code is sent
    bool sendEnd = true;                        // false: the end code never comes
    std::optional<std::string> md5;             // the announced digest (default: the data's)
    std::optional<std::uint64_t> announcedSize; // the announced size (default: the data's)
    std::optional<std::uint64_t> cutAfterBytes; // close the monitor after this many database bytes
    std::optional<std::size_t> damagedPiece;    // this piece (from 0) goes out with a wrong check byte
    // As a server does: a request whose digest is already the served one's (any letter
    // case) is answered with end code 1 ("Database is synced") and no data.
    bool syncedWhenCurrent = false;
};

class DownloadService {
public:
    // Installs the handlers on `server` (before or after it started).
    explicit DownloadService(TestServer& server, DownloadScript script = {});
    void SetScript(DownloadScript script);
    // Reads a database file to serve.
    static std::vector<std::uint8_t> ReadFile(const std::string& path);

    std::size_t requests() const;      // download requests answered so far
    std::string lastClientMd5() const; // the digest the last request carried

private:
    struct State;
    std::shared_ptr<State> m_state;
};

} // namespace tavtest
