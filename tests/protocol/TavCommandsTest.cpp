#include "protocol/TavCommands.h"

#include "core/kplException.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace {

using kpl::EProtocolDataFrameScope;
using kpl::EValue;
using kpl::Ruvo::IFramePtr;
using Bytes = std::vector<std::uint8_t>;

// Collects the frames the requests queue.
class FrameSink final : public kpl::Ruvo::TavCommands {
public:
    std::vector<IFramePtr> frames;
    void AddFrameToQueue(const IFramePtr& f) override { frames.push_back(f); }
    void QueryDownloadConfiguration(const std::string&, const std::string&) override {}
    std::string commandUser() const override { return "operator"; }

    Bytes Last() const {
        auto b = frames.back()->bufferPtr();
        return {b.begin(), b.end()};
    }
};

struct RequestCase {
    const char* name;
    std::function<void(FrameSink&)> call;
    EProtocolDataFrameScope scope;
    std::uint32_t id;
    EValue type;
    std::string text; // GetAsString of the value
};

TEST(TavCommands, EachRequestQueuesOneFrame) {
    using S = EProtocolDataFrameScope;
    const std::vector<RequestCase> cases = {
        {"QueryParametersUID", [](FrameSink& s) { s.QueryParametersUID(); }, S::Read, 1010001, EValue::Bool, "False"},
        {"QueryParameterValue", [](FrameSink& s) { s.QueryParameterValue(1234); }, S::Read, 1234, EValue::UInt, "1234"},
        {"QueryParameterConfiguration", [](FrameSink& s) { s.QueryParameterConfiguration(9); }, S::Read, 1010002,
         EValue::UInt, "9"},
        {"QueryParameterSettings", [](FrameSink& s) { s.QueryParameterSettings(9); }, S::Read, 1010023, EValue::UInt,
         "9"},
        {"QueryParameterUIConfiguration", [](FrameSink& s) { s.QueryParameterUIConfiguration(9); }, S::Read, 1010004,
         EValue::UInt, "9"},
        {"QueryParameterCustomData", [](FrameSink& s) { s.QueryParameterCustomData(9); }, S::Read, 1010029,
         EValue::UInt, "9"},
        {"QueryUserUI", [](FrameSink& s) { s.QueryUserUI("anna"); }, S::Read, 1010005, EValue::CharString, "anna"},
        {"QueryUserUI empty", [](FrameSink& s) { s.QueryUserUI(""); }, S::Read, 1010005, EValue::CharString,
         "operator"},
        {"QuerySendUserUI", [](FrameSink& s) { s.QuerySendUserUI("a\"b", "<ui/>"); }, S::Write, 1010005,
         EValue::CharString, R"({"key":"a\"b","base64":"PHVpLz4="})"},
        {"QueryDbMd5", [](FrameSink& s) { s.QueryDbMd5(); }, S::Read, 1010007, EValue::UChar, "0"},
        {"QueryDbMaxSize", [](FrameSink& s) { s.QueryDbMaxSize(); }, S::Read, 1010008, EValue::UChar, "0"},
        {"QueryClientLevel", [](FrameSink& s) { s.QueryClientLevel(); }, S::Read, 1010009, EValue::UChar, "0"},
        {"QueryFolderCreate", [](FrameSink& s) { s.QueryFolderCreate("d"); }, S::Write, 1010011, EValue::CharString,
         "d"},
        {"QueryFolderDelete", [](FrameSink& s) { s.QueryFolderDelete("d"); }, S::Write, 1010010, EValue::CharString,
         "d"},
        {"QueryFileCreate", [](FrameSink& s) { s.QueryFileCreate("f"); }, S::Write, 1010013, EValue::CharString, "f"},
        {"QueryFileDelete", [](FrameSink& s) { s.QueryFileDelete("f"); }, S::Write, 1010012, EValue::CharString, "f"},
        {"QueryFileMd5", [](FrameSink& s) { s.QueryFileMd5("f"); }, S::Read, 1010015, EValue::CharString, "f"},
        {"QueryDbChange", [](FrameSink& s) { s.QueryDbChange("abc", "p\\q.db"); }, S::Write, 1010016,
         EValue::CharString, R"({"md5":"abc","file":"p\\q.db"})"},
        {"QueryServerSerial", [](FrameSink& s) { s.QueryServerSerial(); }, S::Read, 1010017, EValue::UChar, "0"},
        {"QueryServerLicenseID", [](FrameSink& s) { s.QueryServerLicenseID(); }, S::Read, 1010032, EValue::UChar, "0"},
        {"QueryServerVersion", [](FrameSink& s) { s.QueryServerVersion(); }, S::Read, 1010028, EValue::UChar, "0"},
        {"QueryParameterReady", [](FrameSink& s) { s.QueryParameterReady(55); }, S::Read, 1010018, EValue::ULong, "55"},
        {"QueryClientsCount", [](FrameSink& s) { s.QueryClientsCount(); }, S::Read, 1010019, EValue::UChar, "0"},
        {"QueryServerTimeStamp", [](FrameSink& s) { s.QueryServerTimeStamp(); }, S::Read, 1010021, EValue::UChar, "0"},
        {"QueryExecuteCommandLine", [](FrameSink& s) { s.QueryExecuteCommandLine("x"); }, S::Write, 1010024,
         EValue::CharString, "x"},
        {"QueryEnableRawBusMessage", [](FrameSink& s) { s.QueryEnableRawBusMessage(); }, S::Read, 1010030,
         EValue::UChar, "0"},
        {"QueryUserProjectJson", [](FrameSink& s) { s.QueryUserProjectJson("u"); }, S::Read, 1010034,
         EValue::CharString, "u"},
        {"QueryServerName", [](FrameSink& s) { s.QueryServerName(); }, S::Read, 1010036, EValue::UChar, "0"},
        {"SendBroadcastMessage", [](FrameSink& s) { s.SendBroadcastMessage("Hi", kpl::EPriorityLevel::Level_Info); },
         S::Write, 1010022, EValue::CharString, "<message level=\"-1\"><![CDATA[Hi]]></message>"},
        {"SendBroadcastData", [](FrameSink& s) { s.SendBroadcastData("d"); }, S::Write, 1010025, EValue::CharString,
         "d"},
        {"SendEnableRawBusMessage", [](FrameSink& s) { s.SendEnableRawBusMessage(true); }, S::Write, 1010030,
         EValue::UChar, "1"},
        {"QueryEnableLogClients", [](FrameSink& s) { s.QueryEnableLogClients(); }, S::Read, 1010035, EValue::UChar,
         "0"},
        {"SendEnableLogClients", [](FrameSink& s) { s.SendEnableLogClients(false); }, S::Write, 1010035, EValue::UChar,
         "0"},
        {"SendParameterValueAsFloat", [](FrameSink& s) { s.SendParameterValueAsFloat(5, 21.5f, false); }, S::Write, 5,
         EValue::Float, "21.5"},
        {"SendParameterValueAsUint", [](FrameSink& s) { s.SendParameterValueAsUint(5, 0xFF00FF, true); }, S::Physical,
         5, EValue::UInt, "16711935"},
        {"SendParameterValueAsString", [](FrameSink& s) { s.SendParameterValueAsString(5, "on", false); }, S::Write, 5,
         EValue::CharString, "on"},
        {"SendParameterValueAsArray",
         [](FrameSink& s) {
             s.SendParameterValueAsArray(5, Bytes{1, 2}, false);
         },
         S::Write, 5, EValue::BinaryData, "0x01 0x02 "},
        {"SendQuantumFrame", [](FrameSink& s) { s.SendQuantumFrame(Bytes{7}, true); }, S::Physical, 1010033,
         EValue::BinaryData, "0x07 "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FrameSink sink;
        c.call(sink);
        ASSERT_EQ(sink.frames.size(), 1u);
        const auto& f = *sink.frames[0];
        EXPECT_EQ(f.scope(), c.scope);
        EXPECT_EQ(f.parameterID(), c.id);
        EXPECT_EQ(f.typeValue(), c.type);
        EXPECT_EQ(f.GetAsString(), c.text);
        EXPECT_TRUE(f.hasValidChk());
    }
}

TEST(TavCommands, ValueRequestsGiveTheDocumentedBytes) {
    FrameSink sink;
    sink.QueryParameterValue(1234);
    EXPECT_EQ(sink.Last(), (Bytes{0x70, 0x20, 0x4D, 0x00, 0xD2, 0x04, 0x00, 0x00, 0xCB}));
    sink.SendParameterValueAsByte(4711, 1, true);
    EXPECT_EQ(sink.Last(), (Bytes{0x33, 0x70, 0x26, 0x01, 0x01, 0x00, 0x00, 0x00, 0x65}));
    sink.SendParameterValueAsByte(4711, 1, false);
    EXPECT_EQ(sink.Last(), (Bytes{0x31, 0x70, 0x26, 0x01, 0x01, 0x00, 0x00, 0x00, 0x67}));
    auto same = sink.frames.back();
    sink.SendParameterValueAsFrame(same);
    EXPECT_EQ(sink.frames.back(), same) << "queued as it is";
}

TEST(TavCommands, BroadcastTextCannotEndItsSection) {
    EXPECT_EQ(kpl::Ruvo::TavCommands::BroadcastXml("a]]><x/>b", kpl::EPriorityLevel::Level_Alert),
              "<message level=\"-3\"><![CDATA[a]]]]><![CDATA[><x/>b]]></message>");
}

class FileAppend : public ::testing::Test {
protected:
    void SetUp() override {
        dir = std::filesystem::temp_directory_path() /
              ("tav_append_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(dir);
        source = (dir / "block.bin").string();
        std::ofstream(source, std::ios::binary) << "0123456789";
    }
    void TearDown() override { std::filesystem::remove_all(dir); }
    std::filesystem::path dir;
    std::string source;
};

TEST_F(FileAppend, SendsNameLengthNameAndBlock) {
    FrameSink sink;
    sink.QueryFileAppendData("a/b", source, 2, 4);
    ASSERT_EQ(sink.frames.size(), 1u);
    auto f = sink.frames[0];
    EXPECT_EQ(f->parameterID(), 1010014u);
    EXPECT_EQ(f->scope(), EProtocolDataFrameScope::Write);
    EXPECT_EQ(f->GetAsObject(), kpl::Value(kpl::Bytes{3, 'a', '/', 'b', '2', '3', '4', '5'}));
}

TEST_F(FileAppend, RefusesShortReadsLongNamesAndMissingFiles) {
    tavtest::LogCapture log;
    FrameSink sink;
    sink.QueryFileAppendData("abc", source, 8, 4);
    EXPECT_TRUE(log.Contains("Request bytes 4 but read 2"));
    sink.QueryFileAppendData(std::string(256, 'n'), source, 0, 4);
    sink.QueryFileAppendData("abc", (dir / "missing.bin").string(), 0, 4);
    sink.QueryFileAppendData("abc", source, 20, 1);
    EXPECT_TRUE(sink.frames.empty());
    EXPECT_EQ(log.Count("QueryFileAppendData"), 4u);
}

TEST(TavCommands, UploadIsNotImplemented) {
    FrameSink sink;
    try {
        sink.QueryUploadConfiguration("x", 10);
        FAIL() << "no exception";
    } catch (const kpl::kplException& e) {
        EXPECT_EQ(e.errorNumber(), kpl::EError::NotImplemented);
        EXPECT_STREQ(e.what(), "QueryUploadConfiguration");
    }
}

TEST(TavCommands, ValueTypeOfServerParameterKinds) {
    const std::vector<std::pair<const char*, EValue>> cases = {
        {"ParameterHDScene", EValue::UChar},   {"ParameterVRScene", EValue::UChar},
        {"ParameterAlert", EValue::UChar},     {"ParameterByte", EValue::UChar},
        {"ParameterSwitch", EValue::UChar},    {"ParameterSwitchRelease", EValue::UChar},
        {"ParameterShutter", EValue::UChar},   {"ParameterTuner", EValue::Float},
        {"ParameterThermo", EValue::Float},    {"ParameterSlider", EValue::Float},
        {"ParameterColor", EValue::UInt},      {"ParameterCamera", EValue::CharString},
        {"ParameterInfo", EValue::CharString}, {"ParameterThermoChronoWeek", EValue::BinaryData},
        {"parameterswitch", EValue::UnKnown},  {"", EValue::UnKnown},
    };
    for (const auto& [name, type] : cases)
        EXPECT_EQ(kpl::Ruvo::TavCommands::TavValueTypeToRuvoValueType(name), type) << name;
}

} // namespace
