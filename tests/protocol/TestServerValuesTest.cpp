// The test server answers the reads of the project it serves as a real server does:
// every component's parameter with its value (set, written, or a plausible one for the
// component's kind), and only when asked, a parameter without a value goes unanswered.
// Also the hex form that carries a chronothermostat's week programme.
#include "tests/support/TestServerValues.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestServerArguments.h"

#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"
#include "protocol/FrameReader.h"
#include "protocol/Login.h"
#include "tests/support/testing/TempFolder.h"

#include <SQLiteCpp/SQLiteCpp.h>
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <bit>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using kpl::EValue;
using kpl::Ruvo::Frame;

// A project of one component of each kind that holds a value of its own, and some that hold none.
constexpr const char* kProject = R"({"Application":{},"Users":[],"Components":[
 {"UId":"1","type":"switch","name":"Lamp"},
 {"UId":"2","type":"shutter","name":"Blind"},
 {"UId":"3","type":"slider","name":"Dimmer","min":"0","max":"100"},
 {"UId":"4","type":"thermostat","name":"Set-point","min":"16","max":"30"},
 {"UId":"5","type":"timed-thermostat","name":"Programme","min":"18","max":"30"},
 {"UId":"6","type":"info","name":"Temperature","textFormat":{"format":[{"decimals":"1","digits":"0","div":"1","suffix":"°C"}]}},
 {"UId":"7","type":"info","name":"Power"},
 {"UId":"8","type":"datepicker","name":"Away until"},
 {"UId":"9","type":"combo","name":"Mode","values":[{"description":"Off"},{"description":"On"}]},
 {"UId":"10","type":"rgb-light","name":"Sofa"},
 {"UId":"11","type":"time_interval","name":"Delay"},
 {"UId":"12","type":"favorites","name":"Favourites"},
 {"UId":"13","type":"tuner","name":"Heating","min":"5","max":"30"},
 {"UId":"14","type":"slider","name":"Fan","min":"10","max":"30"},
 {"UId":"15","type":"slider","name":"Level"},
 {"UId":"20","type":"goto","name":"Upstairs"},
 {"UId":"21","type":"weektimer","name":"Kitchen week"},
 {"UId":"22","type":"label","name":"Stairs"}]})";

// A logged-in monitor and command connection to the server, in blocking sockets.
class Client {
public:
    explicit Client(std::uint16_t port) {
        for (auto [fd, role] : {std::pair{&m_monitor, kpl::ERuvoSystemParameters::Monitor},
                                std::pair{&m_command, kpl::ERuvoSystemParameters::Command}}) {
            *fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(port);
            ::inet_pton(AF_INET, "127.0.0.1", &a.sin_addr);
            // A bound on every receive, so a missing answer fails the test instead of hanging it.
            timeval bound{10, 0};
            ::setsockopt(*fd, SOL_SOCKET, SO_RCVTIMEO, &bound, sizeof bound);
            if (::connect(*fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) return;
            SendOn(*fd, *kpl::Ruvo::Login::BuildLoginFrame(role, "user", "password"));
            const std::shared_ptr<Frame> answer = NextOn(*fd, m_reader[*fd == m_monitor ? 0 : 1]);
            if (!answer) return;
        }
        m_ok = true;
    }
    ~Client() {
        for (int fd : {m_monitor, m_command})
            if (fd >= 0) ::close(fd);
    }
    bool ok() const { return m_ok; }
    void Read(std::uint32_t id) {
        Frame f;
        f.SetAsUChar(0);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Read);
        f.SetParameterID(id);
        SendOn(m_command, f);
    }
    void Write(const Frame& value) { SendOn(m_command, value); }
    // The next frame on the monitor connection (none when it does not come).
    std::shared_ptr<Frame> Next() { return NextOn(m_monitor, m_reader[0]); }

private:
    static void SendOn(int fd, const Frame& f) {
        const auto bytes = f.bufferPtr();
        ASSERT_EQ(::send(fd, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
    }
    std::shared_ptr<Frame> NextOn(int fd, kpl::Ruvo::FrameReader& reader) {
        auto& pending = m_pending[fd];
        while (true) {
            const std::uint8_t* p = pending.data();
            const std::uint8_t* end = p + pending.size();
            const auto r = reader.Read(p, end);
            pending.erase(pending.begin(), pending.begin() + (p - pending.data()));
            if (r == kpl::Ruvo::FrameReader::EResult::Frame) return reader.TakeFrame();
            if (r == kpl::Ruvo::FrameReader::EResult::Error) return nullptr;
            std::uint8_t buffer[4096];
            const ssize_t n = ::recv(fd, buffer, sizeof buffer, 0);
            if (n <= 0) return nullptr;
            pending.insert(pending.end(), buffer, buffer + n);
        }
    }
    int m_monitor = -1, m_command = -1;
    kpl::Ruvo::FrameReader m_reader[2];
    std::map<int, std::vector<std::uint8_t>> m_pending;
    bool m_ok = false;
};

class TestServerValuesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = tavtest::NewTempFolder("tav-server-values-");
        database = (folder / "project.ruvo").string();
        SQLite::Database db(database, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE tav_project(type TEXT, info TEXT, data BLOB)");
        SQLite::Statement insert(db, "INSERT INTO tav_project(type, info, data) VALUES('objects', ?, NULL)");
        insert.bind(1, kProject);
        insert.exec();
    }
    std::unique_ptr<tavtest::TestServer> Serve(bool silent = false, std::string version = "3.2.0") {
        tavtest::ServerOptions o;
        o.databaseFile = database;
        o.silentUnsetReads = silent;
        o.version = std::move(version);
        auto server = std::make_unique<tavtest::TestServer>(o);
        std::string error;
        EXPECT_TRUE(server->Start(&error)) << error;
        return server;
    }
    static std::vector<float> SetPoints(const Frame& f) {
        const kpl::Value boxed = f.GetAsObject();
        const auto* bytes = std::get_if<kpl::Bytes>(&boxed);
        std::vector<float> out;
        if (!bytes || bytes->size() != 673) return out;
        for (std::size_t i = 0; i < 168; ++i) {
            std::uint32_t raw = 0;
            for (int b = 0; b < 4; ++b) raw |= static_cast<std::uint32_t>((*bytes)[1 + 4 * i + b]) << (8 * b);
            out.push_back(std::bit_cast<float>(raw));
        }
        return out;
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
    std::string database;
};

} // namespace

TEST_F(TestServerValuesTest, EveryParameterOfTheProjectIsAnsweredWithAPlausibleValueForItsKind) {
    const auto server = Serve();
    Client client(server->port());
    ASSERT_TRUE(client.ok());
    struct Case {
        std::uint32_t id;
        EValue type;
        std::string shown; // the value as its text, or for the programme its mode
    };
    const std::vector<Case> cases = {
        {1, EValue::UChar, "0"},                        // off
        {2, EValue::UChar, "2"},                        // a blind standing still
        {3, EValue::Float, "0.500000"},                 // half its range (a fraction of it)
        {14, EValue::Float, "0.500000"},                // half of 10 to 30 too, not 20
        {15, EValue::Float, "0.500000"},                // and half without a range
        {4, EValue::Float, "21.000000"},                // a room temperature
        {5, EValue::BinaryData, "1"},                   // a programme, running
        {6, EValue::CharString, "21.5"},                // a measured temperature
        {7, EValue::CharString, "0"},                   // a reading without a unit
        {8, EValue::CharString, "01/10/2030 08:00:00"}, // a date in the form the app reads
        {9, EValue::UChar, "0"},                        // the first entry
        {10, EValue::UInt, "41215"},                    // orange
        {11, EValue::CharString, R"({"years":"0","months":"0","days":"0","hours":"0","minutes":"15","seconds":"0"})"},
        {12, EValue::CharString, "[]"}, // no favourites yet
        {13, EValue::Float, "21.000000"},
        // No value of their own: a link and a label are answered all the same, with a byte 0.
        {20, EValue::UChar, "0"},
        {22, EValue::UChar, "0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        client.Read(c.id);
        const std::shared_ptr<Frame> answer = client.Next();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->parameterID(), c.id);
        EXPECT_EQ(answer->scope(), kpl::EProtocolDataFrameScope::Response);
        ASSERT_EQ(answer->typeValue(), c.type);
        switch (c.type) {
        case EValue::UChar: EXPECT_EQ(std::to_string(answer->GetAsUChar()), c.shown); break;
        case EValue::UInt: EXPECT_EQ(std::to_string(answer->GetAsUInt()), c.shown); break;
        case EValue::Float: EXPECT_EQ(std::to_string(answer->GetAsFloat()), c.shown); break;
        case EValue::CharString: EXPECT_EQ(answer->GetAsString(), c.shown); break;
        default: {
            const kpl::Value boxed = answer->GetAsObject();
            const auto* bytes = std::get_if<kpl::Bytes>(&boxed);
            ASSERT_TRUE(bytes);
            ASSERT_EQ(bytes->size(), 673u);
            EXPECT_EQ(std::to_string((*bytes)[0]), c.shown);
            // Comfort on a Monday morning and evening, the lower set-point at night, and
            // every hour within the programme's own bounds (18 to 30).
            const std::vector<float> week = SetPoints(*answer);
            EXPECT_EQ(week[7], 21.0f);
            EXPECT_EQ(week[19], 21.0f);
            EXPECT_EQ(week[3], 18.0f);
            EXPECT_EQ(week[5 * 24 + 12], 21.0f); // Saturday noon
            for (float t : week) EXPECT_TRUE(t >= 18.0f && t <= 30.0f) << t;
        }
        }
    }
    // A week timer (its parameter speaks the logic engine's messages) and a parameter the
    // project does not hold stay unanswered: the next answer is the lamp's.
    client.Read(21);
    client.Read(999);
    client.Read(1);
    const std::shared_ptr<Frame> next = client.Next();
    ASSERT_TRUE(next);
    EXPECT_EQ(next->parameterID(), 1u);
}

// The twelve scene-wide colour presets, numbered as the app numbers them for the server's
// version, are answered with twelve opaque colours of their own; the number after them is
// no parameter of the project and stays unanswered.
TEST_F(TestServerValuesTest, TheScenesColourPresetsAreAnsweredWithOpaqueColours) {
    for (const auto& [version, base] :
         {std::pair{"3.2.0", 900000u}, std::pair{"4.0", 900000u}, std::pair{"3.1.4", 10000u}, std::pair{"", 10000u}}) {
        SCOPED_TRACE(version);
        const auto server = Serve(false, version);
        Client client(server->port());
        ASSERT_TRUE(client.ok());
        std::set<std::uint32_t> colours;
        for (std::uint32_t i = 1; i <= 12; ++i) {
            client.Read(base + i);
            const std::shared_ptr<Frame> answer = client.Next();
            ASSERT_TRUE(answer);
            EXPECT_EQ(answer->parameterID(), base + i);
            EXPECT_EQ(answer->scope(), kpl::EProtocolDataFrameScope::Response);
            ASSERT_EQ(answer->typeValue(), EValue::UInt);
            EXPECT_EQ(answer->GetAsUInt() >> 24, 0xFFu) << "opaque";
            colours.insert(answer->GetAsUInt());
        }
        EXPECT_EQ(colours.size(), 12u);
        client.Read(base + 13);
        client.Read(1);
        const std::shared_ptr<Frame> next = client.Next();
        ASSERT_TRUE(next);
        EXPECT_EQ(next->parameterID(), 1u);
    }
}

TEST_F(TestServerValuesTest, AGivenOrWrittenValueWinsOverThePlausibleOne) {
    const auto server = Serve();
    server->SetParameterValue(1, [] {
        Frame f;
        f.SetAsUChar(1);
        return f;
    }());
    Client client(server->port());
    ASSERT_TRUE(client.ok());
    client.Read(1);
    auto answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->GetAsUChar(), 1);
    Frame write;
    write.SetAsFloat(0.25f);
    write.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    write.SetParameterID(3);
    client.Write(write);
    answer = client.Next(); // the write's echo
    ASSERT_TRUE(answer);
    client.Read(3);
    answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->parameterID(), 3u);
    EXPECT_EQ(answer->GetAsFloat(), 0.25f);
}

TEST_F(TestServerValuesTest, ASilentServerAnswersOnlyTheValuesItWasGiven) {
    const auto server = Serve(/*silent=*/true);
    server->SetParameterValue(9, [] {
        Frame f;
        f.SetAsUChar(1);
        return f;
    }());
    Client client(server->port());
    ASSERT_TRUE(client.ok());
    // The switch, the programme and the temperature have no value given: the first
    // answer is the combo's, read last.
    for (std::uint32_t id : {1u, 5u, 6u, 9u}) client.Read(id);
    const std::shared_ptr<Frame> answer = client.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->parameterID(), 9u);
    EXPECT_EQ(answer->GetAsUChar(), 1);
}

TEST(TestServerValues, AWeekProgrammeRoundTripsThroughTheHexValueForm) {
    tavtest::WeekSetPoints week = tavtest::ComfortWeek(22.5f, 16.0f);
    week[167] = 19.25f; // Sunday's last hour, to see the order kept
    const std::vector<std::uint8_t> bytes = tavtest::WeekProgrammeBytes(1, week);
    ASSERT_EQ(bytes.size(), 673u);
    // 22.5 is 0x41B40000: least significant byte first, Monday 06:00 at bytes 25 to 28.
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 1 + 6 * 4, bytes.begin() + 1 + 7 * 4),
              (std::vector<std::uint8_t>{0x00, 0x00, 0xB4, 0x41}));

    tavtest::TestServerArguments::Value v;
    std::string error;
    ASSERT_TRUE(tavtest::TestServerArguments::ParseValue("220=hex:" + tavtest::ToHex(bytes), v, error)) << error;
    EXPECT_EQ(v.frame.parameterID(), 220u);
    EXPECT_EQ(v.frame.scope(), kpl::EProtocolDataFrameScope::Response);
    ASSERT_EQ(v.frame.typeValue(), EValue::BinaryData);
    const kpl::Value boxed = v.frame.GetAsObject();
    const auto* read = std::get_if<kpl::Bytes>(&boxed);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);

    // Lower-case digits read too; an odd length, a stray character or nothing are refused.
    ASSERT_TRUE(tavtest::TestServerArguments::ParseValue("220=hex:0aFf", v, error)) << error;
    EXPECT_EQ(std::get<kpl::Bytes>(v.frame.GetAsObject()), (kpl::Bytes{0x0A, 0xFF}));
    for (const char* bad : {"220=hex:ABC", "220=hex:GG", "220=hex:", "220=hex:0x12", "220=hex:+1"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(tavtest::TestServerArguments::ParseValue(bad, v, error));
        EXPECT_NE(error.find("ID=hex:"), std::string::npos);
    }
}

TEST(TestServerValues, TheSilentOptionOfTheCommandLine) {
    tavtest::TestServerArguments a;
    std::string error;
    ASSERT_TRUE(a.Parse({"--port", "0"}, error)) << error;
    EXPECT_FALSE(a.options.silentUnsetReads);
    ASSERT_TRUE(a.Parse({"--silent-unset-reads", "--port", "0"}, error)) << error;
    EXPECT_TRUE(a.options.silentUnsetReads);
}
