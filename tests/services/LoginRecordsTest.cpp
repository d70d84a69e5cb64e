// Login records and stored accounts, and the custom app data file.
#include "engine/render/Texture2D.h"
#include "services/LoginDataModel.h"
#include "services/customAppSettings.h"
#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

using engine::Color32;

namespace {

namespace fs = std::filesystem;

// Checks the login record in both directions against the stored account, and the reader of the
// custom app data file. Record supplies one fixed login with an optional picture;
// ConvertTo_kplAccount writes it out as texts and bytes, and FromAccount builds a record from
// those again, with defaults for what it cannot read. The second half writes JSON texts to a
// temporary file and reads them through customAppSettings, whose FromJson takes the same text
// directly. The captured log shows which faults are reported and that no password appears there.
LoginDataModel Record(LoginDataModel::Texture image = nullptr) {
    return LoginDataModel("Home", "10.0.0.2", "s3cret", "ann", Color32(18, 52, 86, 255), Color32(255, 255, 255, 128),
                          std::move(image), true, true, false, true);
}

} // namespace

TEST(LoginRecords, ConvertToAStoredAccount) {
    const kpl::kplAccount account = Record().ConvertTo_kplAccount();
    EXPECT_EQ(account.name(), "Home");
    EXPECT_EQ(account.host(), "10.0.0.2");
    EXPECT_EQ(account.user(), "ann");
    EXPECT_EQ(account.password(), "s3cret");
    // Colours are stored as eight hexadecimal digits, alpha last: 18, 52, 86, 255 become 12 34 56
    // FF. The text colour goes into colorName in the same form, with alpha 128 as 80.
    EXPECT_EQ(account.color(), "123456FF");
    EXPECT_EQ(account.colorName(), "FFFFFF80");
    // No picture means no value at all, which is different from a picture of zero bytes.
    EXPECT_EQ(account.image(), std::nullopt);
    EXPECT_TRUE(account.isFavorite());
    // These two flags are stored as the words "true" and "false", while favourite and automatic
    // address lookup are real truth values.
    EXPECT_EQ(account.notification(), "true");
    EXPECT_EQ(account.isEditable(), "false");
    EXPECT_EQ(account.autoResolveIP(), true);
    EXPECT_EQ(account.serial(), "");
    EXPECT_EQ(account.license(), "");

    // the picture goes as PNG bytes and comes back as the same pixels
    auto picture = engine::Texture2D::Create(2, 1);
    picture->SetPixel(0, 0, engine::Color(1, 0, 0, 1));
    picture->SetPixel(1, 0, engine::Color(0, 0, 1, 0.5f));
    const kpl::kplAccount withPicture = Record(picture).ConvertTo_kplAccount();
    ASSERT_TRUE(withPicture.image());
    const LoginDataModel back = LoginDataModel::FromAccount(withPicture);
    ASSERT_TRUE(back.image());
    // PNG loses nothing, so the pixels can be compared exactly, including the half-transparent
    // one.
    EXPECT_EQ(back.image()->GetPixels32(), picture->GetPixels32());
    EXPECT_EQ(back.imageColor(), Color32(18, 52, 86, 255));
    EXPECT_EQ(back.textColor(), Color32(255, 255, 255, 128));
    EXPECT_EQ(back.password(), "s3cret");
    EXPECT_EQ(back.username(), "ann");
}

TEST(LoginRecords, RecordOfAStoredAccount) {
    struct Case {
        const char* text;
        bool on;
    };
    // Only the word "false", in upper or lower case, switches a flag off. Everything else leaves
    // it on: the empty text, "no", and even " FALSE", because the leading space is not trimmed.
    const Case flags[] = {{"false", false}, {"False", false}, {" FALSE", true}, {"FALSE", false},
                          {"true", true},   {"", true},       {"no", true}};
    for (const auto& c : flags) {
        kpl::kplAccount account;
        account.set_notification(c.text);
        account.set_isEditable(c.text);
        const LoginDataModel r = LoginDataModel::FromAccount(account);
        EXPECT_EQ(r.notificationEnabled(), c.on) << c.text;
        EXPECT_EQ(r.isEditable(), c.on) << c.text;
    }

    kpl::kplAccount account;
    account.set_name("Office");
    EXPECT_FALSE(LoginDataModel::FromAccount(account).autoResolveIP()); // unset
    // The second argument stands in only when the account holds no value of its own. Below, a
    // stored true wins over the default of false.
    EXPECT_TRUE(LoginDataModel::FromAccount(account, true).autoResolveIP());
    account.set_autoResolveIP(true);
    EXPECT_TRUE(LoginDataModel::FromAccount(account).autoResolveIP());
    EXPECT_EQ(LoginDataModel::FromAccount(account).image(), nullptr);

    // a colour text that is no colour, and bytes that are no picture: the defaults, logged
    tavtest::LogCapture log;
    account.set_color("not a colour");
    // A valid colour next to the broken one shows that each field falls back by itself: the text
    // colour is still read as 0, 255, 0, 255.
    account.set_colorName("00FF00FF");
    account.set_image(kpl::kplIAccount::Bytes{1, 2, 3});
    const LoginDataModel r = LoginDataModel::FromAccount(account);
    EXPECT_EQ(r.imageColor(), Color32(255, 255, 255, 255));
    EXPECT_EQ(r.textColor(), Color32(0, 255, 0, 255));
    EXPECT_EQ(r.image(), nullptr);
    // One conversion has been made since the capture began, so the line may appear once only. It
    // names the account by its name, which tells the reader which entry to correct.
    EXPECT_EQ(log.Count("the picture colour of the account \"Office\" is no colour"), 1u);
}

// Gives each test a folder of its own, which is removed together with the file afterwards.
class CustomAppData : public ::testing::Test {
protected:
    void SetUp() override {
        std::random_device rd;
        dir = fs::temp_directory_path() / ("tav-custom-" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir);
    }
    void TearDown() override {
        std::error_code ec;
        // The form with an error code raises no exception when the folder cannot be removed.
        fs::remove_all(dir, ec);
    }
    // Each call replaces the previous file, since the name stays the same. The stream is a
    // temporary and closes before the path is returned, so the reader finds the complete text.
    fs::path Write(const std::string& text) {
        const fs::path file = dir / "autologin.json";
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }
    fs::path dir;
};

TEST_F(CustomAppData, SectionsAndKeys) {
    tavtest::LogCapture log;
    // The input mixes texts, numbers and a truth value on purpose, since the settings come back as
    // text whatever their JSON type: 18000 as "18000", 0 as "0" and true as "True" with a capital
    // letter.
    const customAppSettings full = customAppSettings::ReadFile(Write(R"({
        "autologin": {"name": "Villa", "ip": "192.168.1.5", "port": 18000, "user": "admin", "password": "pw-9"},
        "settings": {"forcescreenalwayson": "1", "logoutwheninbackground": 0, "useeffect": "1",
                     "powerconsumption": "2", "displaysize": "3", "arabic": "0", "autoresolveip": true,
                     "displayOrientation": "LandscapeLeft", "language": "it", "DisplayOrientation": "Portrait"}})"));
    EXPECT_EQ(full.name(), "Villa");
    EXPECT_EQ(full.ip(), "192.168.1.5");
    EXPECT_EQ(full.port(), "18000");
    EXPECT_EQ(full.user(), "admin");
    EXPECT_EQ(full.password(), "pw-9");
    EXPECT_EQ(full.forceScreenAlwayson(), "1");
    EXPECT_EQ(full.logoutWhenInBackground(), "0");
    EXPECT_EQ(full.useEffect(), "1");
    EXPECT_EQ(full.powerConsumption(), "2");
    EXPECT_EQ(full.displaySize(), "3");
    EXPECT_EQ(full.arabic(), "0");
    EXPECT_EQ(full.useAutoResolveIP(), "True");
    EXPECT_EQ(full.displayOrientation(), "LandscapeLeft"); // keys are matched exactly
    EXPECT_EQ(full.language(), "it");

    // the five connection values only together; the settings each by itself
    const customAppSettings partial = customAppSettings::FromJson(R"({
        "autologin": {"name": "Villa", "ip": "192.168.1.5", "port": "18000", "user": "admin"},
        "settings": {"language": "zh", "arabic": null, "useeffect": {"on": 1}}})");
    // The password is missing, so the four connection values that are there must come back empty
    // as well. A null or an object as a setting also counts as empty, without affecting "language"
    // beside it. Taking addresses works because the accessors return references into the record.
    for (const std::string* field : {&partial.name(), &partial.ip(), &partial.port(), &partial.user(),
                                     &partial.password(), &partial.arabic(), &partial.useEffect()})
        EXPECT_EQ(*field, "");
    EXPECT_EQ(partial.language(), "zh");
    // A password that is present but null is treated like a missing one, so the name is dropped
    // too.
    EXPECT_EQ(customAppSettings::FromJson(R"({"autologin": {"name": "a", "ip": "b", "port": "1", "user": "c",)"
                                          R"( "password": null}})")
                  .name(),
              "");
    // Incomplete sections are a normal case and leave no line in the log.
    EXPECT_TRUE(log.Lines().empty());
}

TEST_F(CustomAppData, MissingOrBrokenFilesGiveNothing) {
    tavtest::LogCapture log;
    // Looks at fields of both sections, so that neither a connection value nor a setting can slip
    // through from a broken file.
    const auto empty = [](const customAppSettings& s) {
        return s.name().empty() && s.password().empty() && s.language().empty() && s.displayOrientation().empty();
    };
    EXPECT_TRUE(empty(customAppSettings::ReadFile(dir / "absent.json")));
    EXPECT_TRUE(log.Lines().empty()); // a build without the file is the usual case

    // Four ways to fail: a text that breaks off, an array where an object is expected, an empty
    // file, and a file one byte over the size limit. Each must yield empty settings and one log
    // line; the absent file above adds none, hence the count of 4.
    EXPECT_TRUE(empty(customAppSettings::ReadFile(Write(R"({"autologin": {"password": "pw-9", )"))));
    EXPECT_TRUE(empty(customAppSettings::ReadFile(Write(R"(["settings"])"))));
    EXPECT_TRUE(empty(customAppSettings::ReadFile(Write(""))));
    EXPECT_TRUE(empty(customAppSettings::ReadFile(Write(std::string(customAppSettings::kMaxFileBytes + 1, ' ')))));
    EXPECT_EQ(log.Count("customAppSettings: the custom app data file"), 4u);
    // Sections of the wrong type are passed over like missing ones, even when the JSON itself is
    // valid.
    EXPECT_TRUE(empty(customAppSettings::FromJson(R"({"autologin": "x", "settings": ["language"]})")));
    // The text that breaks off contained this password, so a message that quoted its input would
    // be caught here.
    for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("pw-9"), std::string::npos) << line;
}
