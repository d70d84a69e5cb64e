// The skin: defaults, loading and releasing, the editions' values and their demo
// connections, on a copy of the built-in resources in a temporary folder.
#include "engine/RequiredResources.h"
#include "engine/Resources.h"
#include "engine/render/Material.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture2D.h"
#include "engine/text/Font.h"
#include "platform/Paths.h"
#include "tests/support/testing/LogCapture.h"
#include "tests/support/testing/SourceDir.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dSkinPro.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using E = kplEGui3dSkinPro;
using engine::Color;

namespace {

// Takes channels in 0 to 255 and divides by 255, so the expected colours can be written as 8-bit
// values: C(78, 201, 255, 255) is about (0.306, 0.788, 1, 1). Nothing is clamped.
Color C(int r, int g, int b, int a) { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

// The tolerance absorbs the rounding of the division only: one 8-bit step is 1/255, about 0.0039,
// so a channel off by a single step still fails. The checks are non-fatal, so one call reports all
// the channels that differ.
void ExpectColor(const Color& actual, const Color& expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-6);
    EXPECT_NEAR(actual.g, expected.g, 1e-6);
    EXPECT_NEAR(actual.b, expected.b, 1e-6);
    EXPECT_NEAR(actual.a, expected.a, 1e-6);
}

// The pixels are left unset, since the tests ask only whether a picture was loaded. The stream is
// a temporary: it is flushed and closed at the end of its statement, so the file is complete on
// return.
void WritePng(const fs::path& file) {
    auto t = engine::Texture2D::Create(4, 4);
    const auto png = t->EncodeToPNG();
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary)
        .write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
}

// Replaces a file that exists already, which lets a test write its own edition settings over those
// made by SetUp.
void WriteText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
}

// Gives each test its own copy of the resources, which it may rename or rewrite without touching
// the source tree. The resources folder, the loaded resources and the record of missing ones are
// shared by the whole process, so they are cleared on the way in and again on the way out.
class SkinTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running side by side apart, the test's name keeps
        // the tests of one process apart.
        m_dir = fs::temp_directory_path() / ("tav_skin_" + std::to_string(::getpid()) + "_" +
                                             ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run with the same id must go first: the copy below has no
        // overwrite option and would throw on the first file it finds in place.
        fs::remove_all(m_dir);
        fs::copy(fs::path(TAV_SOURCE_DIR) / "resources", m_dir, fs::copy_options::recursive);
        // a picture of the texture set that every edition loads, and one it leaves out
        WritePng(m_dir / "dravio/current_app/logo.png");
        WritePng(m_dir / "dravio/current_app/gui_items/bar_background.png");
        // The edition named differs from the one the shipped settings name, so a read from the
        // wrong folder shows. Connections are given for Tav alone; the other editions' tests
        // thereby see what a skin does without an entry of its own. There is no lock code, which
        // the lock code test relies on.
        WriteText(m_dir / "kpl/settings/edition.json", R"({"edition": "Pendra", "demoConnections": {
            "Tav": [{"host": "demo.test", "user": "map-user", "password": "map-secret"},
                    {"host": "demo.test", "user": "classic-user", "password": "classic-secret"}]}})");
        // Must be read before the next line replaces it; TearDown puts it back.
        m_previous = platform::ResourcesDir();
        platform::SetResourcesDir(m_dir);
        // Drops what earlier tests loaded from another folder, so that this test's resources come
        // from the copy.
        engine::Resources::UnloadAll();
        engine::RequiredResources::Reset();
    }
    void TearDown() override {
        // The tests with a missing file leave a failure recorded, and it must not reach the next
        // test. The folder is deleted last, once nothing is loaded from it and the program's path
        // no longer points to it.
        engine::RequiredResources::Reset();
        engine::Resources::UnloadAll();
        platform::SetResourcesDir(m_previous);
        fs::remove_all(m_dir);
    }

    fs::path m_dir, m_previous;
};

} // namespace

// These are the values an edition starts from. One that sets no value of its own keeps them, as
// Pendra does with the login bar's 0.2 in EditionValues.
TEST_F(SkinTest, ANewSkinHasItsDefaultsAndNothingLoaded) {
    kplGui3dSkinPro skin;
    EXPECT_EQ(skin.eSkin(), E::Unknown);
    EXPECT_EQ(skin.loginStyle(), ELoginRowStyle::Normal);
    EXPECT_EQ(skin.fontPasswordChar(), u'\u25CF');
    EXPECT_FLOAT_EQ(skin.showFadeTime(), 0.15f);
    EXPECT_FLOAT_EQ(skin.tavLoginBarTransparency(), 0.2f);
    EXPECT_EQ(skin.fontName(), "Helvetica");
    ExpectColor(skin.warningColor(), C(255, 102, 0, 255));
    ExpectColor(skin.tavSelectionColor(), C(78, 201, 255, 255));
    ExpectColor(skin.itemBackgroundColor(), Color(0, 0, 0, 0.8f));
    EXPECT_EQ(skin.rgbaUvMaterial(), nullptr);
    EXPECT_EQ(skin.fontMaterial(), nullptr);
    EXPECT_EQ(skin.font(), nullptr);
    EXPECT_EQ(skin.logoTexture(), nullptr);
    EXPECT_EQ(skin.icons(), nullptr);
    EXPECT_EQ(skin.defaultAccount(), nullptr);
    skin.Init(E::Unknown); // nothing to do
    // The list is still null here, whereas Init with Unknown on a loaded skin leaves a list that
    // exists and is empty.
    EXPECT_EQ(skin.defaultAccount(), nullptr);
}

TEST_F(SkinTest, TavLoadsItsConnectionsIconsAndFont) {
    kplGui3dSkinPro skin;
    skin.Init(E::Tav);
    EXPECT_EQ(skin.eSkin(), E::Tav);
    ASSERT_TRUE(skin.defaultAccount());
    const auto& accounts = *skin.defaultAccount();
    ASSERT_EQ(accounts.size(), 2u);
    EXPECT_EQ(accounts[0]->name(), "Live Demo (Map)");
    EXPECT_EQ(accounts[1]->name(), "Live Demo (Classic)");
    // hosts, users and passwords come from the edition settings
    EXPECT_EQ(accounts[0]->host(), "demo.test");
    EXPECT_EQ(accounts[0]->user(), "map-user");
    EXPECT_EQ(accounts[0]->password(), "map-secret");
    EXPECT_EQ(accounts[1]->user(), "classic-user");
    EXPECT_FALSE(accounts[0]->isFavorite());
    EXPECT_EQ(accounts[0]->color(), "FFFFFFFF");

    EXPECT_EQ(skin.iconsNames().size(), 44u);
    EXPECT_EQ(skin.tavIconsNames().size(), 10u);
    ASSERT_TRUE(skin.icons());
    ASSERT_TRUE(skin.iconsSelected());
    ASSERT_TRUE(skin.tavIcons());
    EXPECT_EQ(skin.icons()->texture()->width(), 1024);
    // The w of a cell is its lower edge, counted from the bottom of the sheet as a share of its
    // height. The logo is in the top row of 128 pixel cells: on a sheet 512 high, w would be 1 -
    // 128 / 512 = 0.75.
    EXPECT_FLOAT_EQ(skin.icons()->Get("logo").w, 1 - 128.0f / skin.icons()->texture()->height());
    // With eight cells to a row, 9 = 8 + 1 is column 1, and 1 / 8 = 0.125.
    EXPECT_FLOAT_EQ(skin.tavIcons()->Get("star").z, 0.125f); // cell 9: second of the second row

    EXPECT_EQ(skin.fontName(), "GoogleSans-Regular");
    ASSERT_TRUE(skin.font());
    // Compares the font objects, not their names: loading the same path again gives the font
    // already loaded, so equality shows which file the skin took.
    EXPECT_EQ(skin.font(), engine::Font::Load("kpl/fonts/GoogleSans-Regular"));
    ASSERT_TRUE(skin.fontMaterial());
    ASSERT_TRUE(skin.fontStencil1Material());
    // Both materials have to carry the texture of this very font, as the glyph positions of a font
    // fit only its own texture.
    EXPECT_EQ(skin.fontMaterial()->mainTexture(), skin.font()->mainTexture());
    EXPECT_EQ(skin.fontStencil1Material()->mainTexture(), skin.font()->mainTexture());
    for (auto m : {skin.rgbaUvMaterial(), skin.maskStencil1Material(), skin.rgbaUvStencil1Material(),
                   skin.chartLineMaterial(), skin.chartInnerMaterial(), skin.chartPointMaterial()})
        EXPECT_TRUE(m);
    EXPECT_TRUE(skin.logoTexture());
    EXPECT_TRUE(skin.tavBarBackground());
    EXPECT_TRUE(skin.trashTexture());
    for (auto t :
         {skin.tavSeekerTexture(), skin.tavSeekerOnTexture(), skin.tavInfoTexture(), skin.tavCheckmarkTexture()})
        EXPECT_TRUE(t);
    EXPECT_TRUE(skin.tavAxisTexture()); // the QR framing square
    EXPECT_TRUE(skin.tavSwitchCameraTexture());
    ExpectColor(skin.tavSelectionColor(), C(78, 201, 255, 255));
    ExpectColor(skin.tavBackgroundColorA(), C(48, 48, 48, 255));
    // Tav's own value, in place of the 0.2 of a new skin.
    EXPECT_FLOAT_EQ(skin.tavLoginBarTransparency(), 0.3f);
}

// Whoever keeps the connection list must not go on showing the connections of an edition that is
// gone. The skin therefore empties the old list itself before dropping it, both on a change of
// edition and in Term.
TEST_F(SkinTest, ReloadingAndReleasingKeepTheHeldConnectionListInStep) {
    kplGui3dSkinPro skin;
    skin.Init(E::Tav);
    // The list and the material are taken before the edition changes, so the same objects can be
    // looked at after the skin has let them go.
    auto held = skin.defaultAccount();
    auto material = skin.rgbaUvMaterial();
    skin.Init(E::Tav); // already loaded: nothing happens
    // The same objects as before show that nothing was reloaded; a reload would have destroyed the
    // material, as the change to Pendra does below.
    EXPECT_EQ(skin.rgbaUvMaterial(), material);
    EXPECT_EQ(skin.defaultAccount(), held);

    // No Term is needed between two editions: Init releases what the old one held.
    skin.Init(E::Pendra);
    EXPECT_TRUE(held->empty()); // emptied in place
    EXPECT_TRUE(material->isDestroyed());
    ASSERT_TRUE(skin.defaultAccount());
    EXPECT_NE(skin.defaultAccount(), held);
    EXPECT_EQ(skin.defaultAccount()->size(), 2u);
    ExpectColor(skin.tavSelectionColor(), C(43, 179, 255, 200));
    EXPECT_FLOAT_EQ(skin.tavLoginBarTransparency(), 0.3f); // Tav's value stays: Pendra sets none

    // Taken before Term, after which the skin answers null for both.
    auto pendraList = skin.defaultAccount();
    auto sheet = skin.icons()->texture();
    skin.Term();
    EXPECT_EQ(skin.eSkin(), E::Unknown);
    EXPECT_TRUE(pendraList->empty());
    EXPECT_EQ(skin.defaultAccount(), nullptr);
    EXPECT_TRUE(sheet->isDestroyed());
    EXPECT_EQ(skin.icons(), nullptr);
    EXPECT_EQ(skin.font(), nullptr);
    EXPECT_EQ(skin.fontMaterial(), nullptr);
    EXPECT_TRUE(skin.iconsNames().empty());
    EXPECT_TRUE(skin.logoTexture()); // not in the release list
    EXPECT_TRUE(skin.tavBarBackground());

    skin.Init(E::Tav); // loads again after Term
    EXPECT_EQ(skin.eSkin(), E::Tav);
    EXPECT_EQ(skin.defaultAccount()->size(), 2u);
}

// Unknown is not the same as Term: the old edition's connections go, but the icons, materials and
// font common to the editions are loaded. Only on a new skin does it do nothing.
TEST_F(SkinTest, UnknownOnALoadedSkinLoadsTheCommonResourcesOnly) {
    kplGui3dSkinPro skin;
    skin.Init(E::Tav);
    skin.Init(E::Unknown);
    EXPECT_EQ(skin.eSkin(), E::Unknown);
    ASSERT_TRUE(skin.defaultAccount());
    EXPECT_TRUE(skin.defaultAccount()->empty());
    EXPECT_EQ(skin.iconsNames().size(), 44u);
    EXPECT_TRUE(skin.rgbaUvMaterial());
    EXPECT_TRUE(skin.font());
    EXPECT_TRUE(skin.logoTexture()); // Tav's texture set stays in its fields
}

TEST_F(SkinTest, AMissingIconSheetStopsLoadingWithOneLineNamingItAndCanBeRetried) {
    // Moved to the top of the copy, where the skin does not look for it, and kept for the retry
    // below.
    fs::rename(m_dir / "dravio/current_app/gui_items/general_icons.png", m_dir / "general_icons.png");
    kplGui3dSkinPro skin;
    {
        // The capture ends with this block, so the lines logged by the retry are not counted.
        tavtest::LogCapture log;
        skin.Init(E::Tav);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines().front(),
                  "missing resource: skin Tav: texture dravio/current_app/gui_items/general_icons: "
                  "no file dravio/current_app/gui_items/general_icons.png, .jpg or .jpeg in " +
                      m_dir.string() + " (set by the program)");
    }
    // reported as a missing resource of the program, which stops it
    EXPECT_TRUE(engine::RequiredResources::failed());
    // A failed load leaves neither materials nor a font behind, even though their own files are
    // present. The connection list exists but is empty, so code that walks it needs no special
    // case.
    EXPECT_EQ(skin.rgbaUvMaterial(), nullptr);
    EXPECT_EQ(skin.fontMaterial(), nullptr);
    EXPECT_EQ(skin.font(), nullptr);
    ASSERT_TRUE(skin.defaultAccount());
    EXPECT_TRUE(skin.defaultAccount()->empty());
    EXPECT_EQ(skin.eSkin(), E::Unknown); // not recorded: the next Init tries again

    fs::rename(m_dir / "general_icons.png", m_dir / "dravio/current_app/gui_items/general_icons.png");
    // The same skin object loads in full once the file is back, although the recorded failure has
    // not been reset.
    skin.Init(E::Tav);
    EXPECT_EQ(skin.eSkin(), E::Tav);
    EXPECT_TRUE(skin.rgbaUvMaterial());
    EXPECT_EQ(skin.defaultAccount()->size(), 2u);
}

// Helvetica is among the files although Tav shows its text in another font: it belongs to what is
// loaded whatever the edition. A missing shader is reported under its own name, not under that of
// a material using it.
TEST_F(SkinTest, AMissingFontOrMaterialStopsLoading) {
    const struct {
        const char* file;
        const char* named;
    } cases[] = {
        {"kpl/fonts/Helvetica.font", "font kpl/fonts/Helvetica: no file kpl/fonts/Helvetica.font in "},
        {"kpl/materials/kpl_chart_point.mat", "material kpl/materials/kpl_chart_point: no file "},
        {"shaders/kpl_cg_text.shader", "shader shaders/kpl_cg_text: no file shaders/kpl_cg_text.shader in "},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        fs::rename(m_dir / c.file, m_dir / "kept");
        // Without this, failed() below could be true because of the case before.
        engine::RequiredResources::Reset();
        // A shader still in the cache would be found although its file has been moved away.
        engine::Shader::ClearCache();
        kplGui3dSkinPro skin;
        {
            tavtest::LogCapture log;
            skin.Init(E::Tav);
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_NE(log.Lines().front().find(c.named), std::string::npos) << log.Lines().front();
        }
        EXPECT_TRUE(engine::RequiredResources::failed());
        EXPECT_EQ(skin.eSkin(), E::Unknown);
        EXPECT_TRUE(skin.defaultAccount()->empty());
        // Put back before the next case, so that each case lacks just one file.
        fs::rename(m_dir / "kept", m_dir / c.file);
        engine::Shader::ClearCache();
    }
}

TEST_F(SkinTest, EditionValues) {
    struct Case {
        E edition;
        ELoginRowStyle style;
        // The name the skin reports, which need not match the file: Morlanda_Quintel and Nabrisk
        // report Helvetica but load QuintelLight and NexaLight.
        const char* fontName;
        const char* fontPath; // the font actually loaded
        // The count comes from the edition, not from the settings: this fixture's settings list
        // connections for Tav only, and the other editions still have one or two.
        std::size_t connections;
        float loginBar;
        Color selection, tavSelection, sceneColor, loginRow;
    };
    const Color white = Color::white(), blue = C(43, 179, 255, 200), light = C(78, 201, 255, 255);
    const Case cases[] = {
        {E::Sorel, ELoginRowStyle::Small, "Helvetica", "kpl/fonts/Helvetica", 2, 0.5f, Color(0.95f, 0.57f, 0, 1),
         Color(0.95f, 0.57f, 0, 1), white, white},
        {E::Tav, ELoginRowStyle::Normal, "GoogleSans-Regular", "kpl/fonts/GoogleSans-Regular", 2, 0.3f, blue, light,
         white, white},
        {E::Pendra, ELoginRowStyle::Normal, "Helvetica", "kpl/fonts/Helvetica", 2, 0.2f, blue, blue, white, white},
        {E::Olvaro, ELoginRowStyle::Normal, "Helvetica", "kpl/fonts/Helvetica", 2, 0.2f, C(0, 125, 47, 255), light,
         white, white},
        {E::Morlanda, ELoginRowStyle::Small, "Helvetica", "kpl/fonts/Helvetica", 2, 0.3f, C(15, 71, 128, 255),
         C(15, 71, 128, 255), C(209, 211, 211, 255), C(99, 99, 99, 255)},
        {E::Morlanda_Quintel, ELoginRowStyle::Small, "Helvetica", "kpl/fonts/QuintelLight", 2, 0.3f,
         C(15, 71, 128, 255), C(15, 71, 128, 255), Color::black(), C(99, 99, 99, 255)},
        {E::Nabrisk, ELoginRowStyle::Normal, "Helvetica", "kpl/fonts/NexaLight", 2, 0.3f, blue, light, white, white},
        {E::V9N, ELoginRowStyle::Small, "GoogleSans-Regular", "kpl/fonts/GoogleSans-Regular", 2, 0.8f, blue, light,
         C(120, 120, 120, 255), white},
        {E::KDA700, ELoginRowStyle::Normal, "Helvetica", "kpl/fonts/Helvetica", 1, 0.2f, blue, blue, white, white},
        {E::GoLARK, ELoginRowStyle::Normal, "GoogleSans-Regular", "kpl/fonts/GoogleSans-Regular", 1, 0.3f, blue, light,
         white, white},
        {E::dunaLoft, ELoginRowStyle::Small, "PingFang_Medium", "kpl/fonts/PingFang_Medium", 2, 1.0f,
         C(248, 164, 8, 255), C(248, 164, 8, 255), white, Color::clear()},
        {E::TidalArc, ELoginRowStyle::Small, "GoogleSans-Regular", "kpl/fonts/GoogleSans-Regular", 2, 0.5f,
         C(169, 207, 219, 200), C(169, 207, 219, 255), white, white},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(ToString(c.edition));
        // Reusing one skin would let values leak from case to case: Pendra loaded after Tav keeps
        // Tav's login bar value of 0.3, where 0.2 is expected here.
        kplGui3dSkinPro skin; // a new skin for every start-up, as the GUI system makes
        skin.Init(c.edition);
        EXPECT_EQ(skin.eSkin(), c.edition);
        EXPECT_EQ(skin.loginStyle(), c.style);
        EXPECT_EQ(skin.fontName(), c.fontName);
        EXPECT_EQ(skin.font(), engine::Font::Load(c.fontPath));
        ASSERT_TRUE(skin.defaultAccount());
        EXPECT_EQ(skin.defaultAccount()->size(), c.connections);
        // Only GoLARK marks its connections as favourites.
        for (const auto& a : *skin.defaultAccount()) EXPECT_EQ(a->isFavorite(), c.edition == E::GoLARK);
        EXPECT_FLOAT_EQ(skin.tavLoginBarTransparency(), c.loginBar);
        ExpectColor(skin.selectionColor(), c.selection);
        ExpectColor(skin.tavSelectionColor(), c.tavSelection);
        ExpectColor(skin.backgroundSceneColor(), c.sceneColor);
        ExpectColor(skin.tavItemLoginRow(), c.loginRow);
        ExpectColor(skin.alertColor(), Color::red());
    }
}

TEST_F(SkinTest, EditionSpecifics) {
    {
        kplGui3dSkinPro skin;
        skin.Init(E::Sorel);
        ExpectColor(skin.tavBarColor(), skin.tavSelectionColor());
        // SetUp has put this picture in the folder, so null means that the edition does not load
        // it, not that the file is missing.
        EXPECT_EQ(skin.tavBarBackground(), nullptr); // left out by this edition
        EXPECT_TRUE(skin.logoTexture());
    }
    {
        kplGui3dSkinPro skin;
        skin.Init(E::Morlanda);
        const auto& a = *skin.defaultAccount();
        ASSERT_EQ(a.size(), 2u); // the facility logins; no personal test account
        EXPECT_EQ(a[0]->name(), "BMS");
        EXPECT_EQ(a[1]->name(), "BMS (Classic)");
        EXPECT_EQ(a[0]->colorName(), "000000FF");
        EXPECT_EQ(a[0]->color(), "FFFFFFFF");
        // A connection without an entry in the settings is still listed, under its name and with
        // an empty host.
        EXPECT_EQ(a[0]->host(), ""); // no settings for this edition here
        ExpectColor(skin.textColor(), Color::black());
    }
    {
        kplGui3dSkinPro skin;
        skin.Init(E::dunaLoft);
        const auto& a = *skin.defaultAccount();
        ASSERT_EQ(a.size(), 2u);
        EXPECT_EQ(a[1]->name(), "\xE7\x8E\xB0\xE5\x9C\xBA\xE6\xBC\x94\xE7\xA4\xBA");
        EXPECT_EQ(a[0]->color(), "00000000");
        EXPECT_EQ(a[0]->colorName(), "FFFFFFFF");
    }
    {
        kplGui3dSkinPro skin;
        skin.Init(E::V9N);
        // This edition's scene is a plain grey instead of a picture.
        EXPECT_EQ(skin.backgroundSceneTexture(), nullptr);
        ExpectColor(skin.backgroundSceneColor(), C(120, 120, 120, 255));
    }
    {
        kplGui3dSkinPro skin;
        skin.Init(E::TidalArc);
        ExpectColor(skin.tavMainBarColor(), C(3, 33, 51, 255));
        ExpectColor(skin.tavListBackgroundColor(), C(0, 67, 102, 255));
    }
    // Read from the settings file through a static call, so the editions loaded above have no
    // influence on it.
    EXPECT_EQ(kplGui3dSkinPro::EditionFromSettings(), E::Pendra);
}

// Runs without the fixture and its temporary copy, hence the clearing of loaded resources by hand
// at the start and the end.
TEST(SkinSettings, TheShippedSettingsPointEveryDemoConnectionAtTheLocalTestServer) {
    // the built-in resources as they ship (TAV_RESOURCES)
    engine::Resources::UnloadAll();
    // Goes by number over the twelve editions that follow Unknown; an edition added after them is
    // covered only once the bound is raised.
    for (int e = 1; e <= 12; ++e) {
        const auto edition = static_cast<E>(e);
        SCOPED_TRACE(ToString(edition));
        kplGui3dSkinPro skin;
        skin.Init(edition);
        ASSERT_EQ(skin.eSkin(), edition);
        ASSERT_TRUE(skin.defaultAccount());
        // Stops an edition without connections from passing because the loop below has nothing to
        // check.
        ASSERT_FALSE(skin.defaultAccount()->empty());
        for (const auto& a : *skin.defaultAccount()) {
            EXPECT_EQ(a->host(), "127.0.0.1");
            EXPECT_FALSE(a->user().empty());
        }
    }
    EXPECT_EQ(kplGui3dSkinPro::EditionFromSettings(), E::Tav);
    // the pictures the toolkit ships
    kplGui3dSkinPro skin;
    skin.Init(E::Tav);
    for (const auto& t :
         {skin.colorMapTexture(), skin.listCursorTexture(), skin.shadowCircleTexture(), skin.backgroundTexture(),
          skin.loaderTexture(), skin.borderTexture(), skin.itemBackgroundTexture(), skin.tavCircleEmptyBackground()})
        EXPECT_TRUE(t);
    ASSERT_TRUE(skin.tavIconsSelected());
    EXPECT_EQ(skin.tavIconsSelected()->texture()->width(), 1024);
    skin.Term();
    engine::Resources::UnloadAll();
}

// The code has to be a JSON string of exactly four digits. Anything else reads as no code at all,
// the same answer as when the entry is missing.
TEST_F(SkinTest, TheDefaultLockCodeIsFourDigitsOfTheEditionSettings) {
    // the settings of this fixture carry none
    EXPECT_EQ(kplGui3dSkinPro::DefaultLockCodeFromSettings(), std::nullopt);
    struct Case {
        const char* code;
        std::optional<std::string> read;
    };
    // Each entry is the raw JSON text of the value, quotes included. A string keeps the leading
    // zeros of 0042; the last entry has four digits but is a number, and is refused for that. The
    // others are too short or contain a letter.
    const Case cases[] = {
        {R"("0042")", "0042"}, {R"("123")", std::nullopt}, {R"("12a4")", std::nullopt}, {"1234", std::nullopt}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        WriteText(m_dir / "kpl/settings/edition.json",
                  std::string(R"({"edition": "Tav", "defaultLockCode": )") + c.code + "}");
        // Needed after rewriting the file, or the settings loaded for the case before could
        // answer.
        engine::Resources::UnloadAll();
        tavtest::LogCapture log;
        EXPECT_EQ(kplGui3dSkinPro::DefaultLockCodeFromSettings(), c.read);
        // A refused code may be reported but not quoted. All the refused ones begin with 12, so a
        // line containing those digits would give one away.
        for (const std::string& line : log.Lines()) EXPECT_EQ(line.find("12"), std::string::npos) << line;
    }
}

TEST(SkinSettings, TheShippedSettingsCarryTheDefaultLockCode) {
    engine::Resources::UnloadAll();
    // The digits are written out here, so a change of the shipped code has to be made in this test
    // too.
    EXPECT_EQ(kplGui3dSkinPro::DefaultLockCodeFromSettings(), std::optional<std::string>("6482"));
    engine::Resources::UnloadAll();
}

// The dimmed text (weekday letters, the date and user lines of events, the days a timer
// leaves out) reads (3:1) wherever the edition's plain text does: on the control face
// and the three row tones. Where an edition's own grey fails there (the default grey on
// the lighter rows, Sorel's and V9N's lighter rows, Olvaro's near-black) it takes the
// nearest grey that reads. The selected text reads on the selected face.
TEST_F(SkinTest, DimmedAndSelectedTextReadsWherePlainTextDoes) {
    {
        kplGui3dSkinPro plain; // no edition loaded: the skin's own grey
        EXPECT_NEAR(100.0f / 255, plain.textDisabledColor().r, 1e-4f);
        EXPECT_NEAR(100.0f / 255, plain.textDisabledColor().b, 1e-4f);
    }
    // Relies on Sorel being the first edition and TidalArc the last, with no gaps in the numbers
    // between them.
    for (int e = static_cast<int>(E::Sorel); e <= static_cast<int>(E::TidalArc); ++e) {
        const auto edition = static_cast<E>(e);
        SCOPED_TRACE(ToString(edition));
        kplGui3dSkinPro skin;
        skin.Init(edition);
        ASSERT_EQ(edition, skin.eSkin());
        const struct {
            const char* what;
            Color face;
        } faces[] = {{"the control face", skin.backgroundColor()},
                     {"row tone A", skin.tavBackgroundColorA()},
                     {"row tone B", skin.tavBackgroundColorB()},
                     {"row tone C", skin.tavBackgroundColorC()}};
        for (const auto& f : faces) {
            // The demand is relative: where the plain text itself stays under the limit, nothing
            // is asked of the dimmed text. With plain text at 2.5:1 the face is skipped; with
            // plain text at 8:1 the dimmed text must still reach 3:1.
            if (kplContrast::Ratio(skin.textColor(), f.face) < kplContrast::kText) continue;
            EXPECT_GE(kplContrast::Ratio(skin.textDisabledColor(), f.face), kplContrast::kText)
                << "dimmed text " << skin.textDisabledColor().ToString() << " on " << f.what << " "
                << f.face.ToString();
            // dimmed, still: it is not the plain text's colour
            EXPECT_NE(skin.textColor().ToString(), skin.textDisabledColor().ToString());
        }
        // Checked for every edition without a condition, unlike the dimmed text.
        EXPECT_GE(kplContrast::Ratio(skin.textSelectedColor(), skin.backgroundSelectedColor()), kplContrast::kText);
    }
}
