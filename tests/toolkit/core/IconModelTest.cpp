// Icon records: a new record, the two Init forms, and the standard icons built from the
// skin (the loaded Tav skin, and a skin whose two icon atlases have different grids, so
// that a rectangle taken from the wrong atlas shows).
#include "toolkit/core/IconModel.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dSkinPro.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

using engine::Color32;
using engine::Vector3;

namespace {

const Color32 kWhite{255, 255, 255, 255};
const Color32 kRed{255, 0, 0, 255};

// The label is printed with each failed component. EXPECT is used rather than ASSERT, so one call
// reports x, y and z even when the first is wrong.
void ExpectVector(const Vector3& actual, const Vector3& expected, const std::string& what) {
    EXPECT_FLOAT_EQ(actual.x, expected.x) << what;
    EXPECT_FLOAT_EQ(actual.y, expected.y) << what;
    EXPECT_FLOAT_EQ(actual.z, expected.z) << what;
}

// The rectangle of a cell as a record holds it.
Vector3 CellSize(const kplGui3dAtlas& atlas, const std::string& name) {
    // An atlas answers with four numbers in one vector: x and y are the cell's size, z and w its
    // offset. The record keeps them as two vectors with a third component of 0.
    const auto c = atlas.Get(name);
    return {c.x, c.y, 0};
}
Vector3 CellOffset(const kplGui3dAtlas& atlas, const std::string& name) {
    const auto c = atlas.Get(name);
    return {c.z, c.w, 0};
}

// A skin whose normal atlas is a 4 x 2 grid of 64-pixel cells and whose selected atlas a
// 2 x 4 grid, the names in other cells; "about" is missing from both.
class TwoGridSkin final : public kplGui3dSkinPro {
public:
    // Both sheets hold eight cells of 64 pixels, but a cell is a quarter of the width and half the
    // height of the normal sheet, and half the width and a quarter of the height of the selected
    // one. A rectangle from one atlas can therefore never pass for a rectangle of the other.
    TwoGridSkin() {
        m_normal = std::make_shared<kplGui3dAtlas>(engine::Texture2D::Create(256, 128), engine::Vector2(64, 64));
        m_selected = std::make_shared<kplGui3dAtlas>(engine::Texture2D::Create(128, 256), engine::Vector2(64, 64));
        const char* names[] = {"save", "back_to", "switch_on", "switch_off"};
        for (int i = 0; i < 4; ++i) {
            // The normal atlas counts up and the selected one down, so no name has the same number
            // in both: "save" is 1 and 6, "back_to" 2 and 5, "switch_on" 3 and 4, "switch_off" 4
            // and 3.
            m_normal->RegisterName(names[i], i + 1);
            m_selected->RegisterName(names[i], 6 - i);
        }
    }
    // These overrides are what the icon builders reach through the base class pointer. Init is not
    // called on this skin, so the tests that use it keep to icons cut from the two atlases.
    std::shared_ptr<kplGui3dAtlas> icons() const override { return m_normal; }
    std::shared_ptr<kplGui3dAtlas> iconsSelected() const override { return m_selected; }

private:
    std::shared_ptr<kplGui3dAtlas> m_normal, m_selected;
};

// The icon builders take no arguments and read the skin from the static System fields. That state
// is shared by all tests in the process, so it is reset before and after each one.
class IconModelTest : public ::testing::Test {
protected:
    void SetUp() override {
        kpl::Stage::Gui::System::ResetFields();
        // An empty reader replaces whatever an earlier test may have installed.
        IconModel::InstallFeaturesReader({});
    }
    void TearDown() override { kpl::Stage::Gui::System::ResetFields(); }
    // Has to run before an icon is built, because the builders look up the skin at the time of the
    // call. The field shares ownership of the skin with the test's own pointer.
    static void UseSkin(std::shared_ptr<kplGui3dSkinPro> skin) { kpl::Stage::Gui::System::fields().m_skin = skin; }
};

} // namespace

TEST_F(IconModelTest, ANewRecordAndBothInitFormsKeepTheSheetFields) {
    IconModel m;
    EXPECT_EQ(m.editMode(), EEditMode::Normal);
    EXPECT_EQ(m.repeattime(), -1);
    ExpectVector(m.IconTextureSize(), {1, 1, 1}, "size");
    ExpectVector(m.IconSelectedTextureSize(), {1, 1, 1}, "selected size");
    ExpectVector(m.IconTextureOffset(), {}, "offset");
    ExpectVector(m.position(), {}, "position");
    EXPECT_EQ(m.IconTextureColor(), Color32(0, 0, 0, 0));
    EXPECT_EQ(m.IconSelectedTextureColor(), Color32(0, 0, 0, 0));
    EXPECT_FALSE(m.Icon());
    EXPECT_FALSE(m.IconSelected());
    EXPECT_TRUE(m.text().empty() && m.srcID().empty());
    EXPECT_FALSE(m.isSwitch() || m.switchValue());

    // a record cut from a sheet, then given other looks
    m.set_srcID("sheet");
    // These sheet fields are set before either Init, so that the checks at the end can show that
    // both forms leave them alone.
    m.set_size({64, 64, 0});
    m.set_position({-128, -64, 0});
    m.set_mapSize({256, 128, 0});
    // Two separate textures of the same size: the checks compare pointers, so a swap of the two
    // looks would be noticed.
    const auto a = engine::Texture2D::Create(2, 2);
    const auto b = engine::Texture2D::Create(2, 2);
    // The arguments run texture, size, offset and tint for the normal look, then the same four for
    // the selected look, then label, switch flag, switch value, repeat time and mode. Neighbouring
    // vectors all differ, so that an exchanged size and offset would show.
    m.Init(a, {0.5f, 0.25f, 0}, {0.1f, 0.2f, 0}, kRed, b, {0.3f, 0.4f, 0}, {0.5f, 0.6f, 0}, kWhite, "Key", true, true,
           0.3f, EEditMode::Timer);
    EXPECT_EQ(m.Icon(), a);
    EXPECT_EQ(m.IconSelected(), b);
    ExpectVector(m.IconSelectedTextureOffset(), {0.5f, 0.6f, 0}, "selected offset");
    EXPECT_EQ(m.IconTextureColor(), kRed);
    EXPECT_EQ(m.text(), "Key");
    EXPECT_TRUE(m.isSwitch() && m.switchValue());
    EXPECT_FLOAT_EQ(m.repeattime(), 0.3f);
    EXPECT_EQ(m.editMode(), EEditMode::Timer);
    // The short form stops after the two looks and the mode. Passing a null selected texture has
    // to clear the one set by the long form, not keep it.
    m.Init(b, {1, 1, 0}, {}, kWhite, nullptr, {1, 1, 1}, {}, kRed, EEditMode::Info);
    EXPECT_EQ(m.Icon(), b);
    EXPECT_FALSE(m.IconSelected());
    EXPECT_EQ(m.editMode(), EEditMode::Info);
    EXPECT_EQ(m.text(), "Key"); // the short form leaves the label, switch and repeat time
    EXPECT_TRUE(m.isSwitch());
    EXPECT_FLOAT_EQ(m.repeattime(), 0.3f);
    EXPECT_EQ(m.srcID(), "sheet");
    ExpectVector(m.position(), {-128, -64, 0}, "position kept");
    ExpectVector(m.mapSize(), {256, 128, 0}, "map size kept");
}

// Runs each listed builder against the loaded skin and compares both textures and both tints. The
// expected values are read from the same skin, so the table states which skin entry an icon uses
// and not what the entry looks like.
TEST_F(IconModelTest, EveryStandardIconShowsItsSkinTextures) {
    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(kplEGui3dSkinPro::Tav);
    // Everything below is read from this skin, so the test ends here if Init did not take it over.
    ASSERT_EQ(skin->eSkin(), kplEGui3dSkinPro::Tav);
    UseSkin(skin);
    const kplGui3dSkinPro& s = *skin;
    // Colours are brought to bytes first, the form a record holds, so that tints can be compared
    // exactly.
    const Color32 def(s.tavDefaultIconColor());
    const auto icons = s.icons()->texture();
    const auto selected = s.iconsSelected()->texture();
    const Color32 rec(s.tavRecordingModeColor());
    struct Case {
        const char* name;
        std::function<IconModel()> make;
        // The selected texture may be null, as for the timer, which still carries a tint for that
        // look.
        IconModel::Texture normal, selected;
        Color32 normalTint, selectedTint;
    } cases[] = {
        {"TimerIcon", IconModel::TimerIcon, s.tavTimerTexture(), nullptr, def, Color32(s.tavRedDravio())},
        {"AddIcon", IconModel::AddIcon, icons, selected, def, kWhite},
        {"SaveIcon", IconModel::SaveIcon, icons, selected, def, kWhite},
        {"DeleteIcon", IconModel::DeleteIcon, s.trashTexture(), s.trashTexture(), kRed, kRed},
        {"ZoneIcon", IconModel::ZoneIcon, s.accessZoneTexture(), s.accessZoneTexture(), def, def},
        {"NotificationDefaultIcon", IconModel::NotificationDefaultIcon, s.notificationDefaultTexture(),
         s.notificationDefaultTexture(), def, kWhite},
        {"CalendarIcon", IconModel::CalendarIcon, s.calendarTexture(), s.calendarTexture(), def, def},
        {"UserIcon", IconModel::UserIcon, s.tavProfileTexture(), s.tavProfileTexture(), def, def},
        {"RightArrowIcon", IconModel::RightArrowIcon, icons, icons, def, def},
        {"InfoIcon", IconModel::InfoIcon, icons, icons, def, kWhite},
        {"RepeatIcon", IconModel::RepeatIcon, icons, icons, def, kWhite},
        {"SunsetIcon", IconModel::SunsetIcon, icons, icons, def, kWhite},
        {"SunriseIcon", IconModel::SunriseIcon, icons, icons, def, kWhite},
        {"PlayerIcon", IconModel::PlayerIcon, icons, icons, def, kWhite},
        {"SwitchOnIcon", IconModel::SwitchOnIcon, icons, selected, def, kWhite},
        {"SwitchOffIcon", IconModel::SwitchOffIcon, icons, selected, def, kWhite},
        {"SelectedIcon", IconModel::SelectedIcon, s.radiusSelectedTexture(), s.radiusSelectedTexture(), def, kWhite},
        {"DeselectedIcon", IconModel::DeselectedIcon, s.radiusTexture(), s.radiusTexture(), def, kWhite},
        {"ServerIcon", IconModel::ServerIcon, s.tavServerTexture(), s.tavServerTexture(), def, kWhite},
        {"FileIcon", IconModel::FileIcon, s.tavFileTexture(), s.tavFileTexture(), def, kWhite},
        {"Folder", IconModel::Folder, s.tavFolderTexture(), s.tavFolderTexture(), def, kWhite},
        {"Service", IconModel::Service, s.tavCloudTexture(), s.tavCloudTexture(), def, kWhite},
        // the record mark: the chosen radio button's dot in a ring, in the recording colour
        {"Rec", IconModel::Rec, s.radiusSelectedTexture(), s.radiusSelectedTexture(), rec, rec},
        {"LogicOn", IconModel::LogicOn, s.radiusSelectedTexture(), s.radiusSelectedTexture(), kWhite, kWhite},
        {"LogicOff", IconModel::LogicOff, s.radiusTexture(), s.radiusTexture(), kWhite, kWhite},
        {"SunsetPlus", IconModel::SunsetPlus, s.tavSunsetPlusTexture(), s.tavSunsetPlusTexture(), kWhite, kWhite},
        {"SunsetMinus", IconModel::SunsetMinus, s.tavSunsetMinusTexture(), s.tavSunsetMinusTexture(), kWhite, kWhite},
        {"SunrisePlus", IconModel::SunrisePlus, s.tavSunrisePlusTexture(), s.tavSunrisePlusTexture(), kWhite, kWhite},
        {"SunriseMinus", IconModel::SunriseMinus, s.tavSunriseMinusTexture(), s.tavSunriseMinusTexture(), kWhite,
         kWhite},
        {"Camera", IconModel::Camera, s.tavCameraTexture(), s.tavCameraTexture(), kWhite, kWhite},
        {"CloseButton", IconModel::CloseButton, s.tavCloseButtonTexture(), s.tavCloseButtonTexture(), kWhite, kWhite},
        {"QuitIcon", IconModel::QuitIcon, icons, selected, def, def},
    };
    for (const auto& c : cases) {
        const IconModel m = c.make();
        // The expected texture comes from the skin too, so one that failed to load would be null
        // on both sides and the comparison below would pass. This check rules that out.
        ASSERT_TRUE(m.Icon()) << c.name << ": its texture is not in the resources";
        EXPECT_EQ(m.Icon(), c.normal) << c.name;
        EXPECT_EQ(m.IconSelected(), c.selected) << c.name;
        EXPECT_EQ(m.IconTextureColor(), c.normalTint) << c.name;
        EXPECT_EQ(m.IconSelectedTextureColor(), c.selectedTint) << c.name;
        EXPECT_EQ(m.editMode(), std::string(c.name) == "TimerIcon" ? EEditMode::Timer : EEditMode::Normal) << c.name;
        EXPECT_EQ(m.repeattime(), -1) << c.name;
        // An unknown cell gives a rectangle of zero size, so a width above 0 shows that the atlas
        // knows the name.
        EXPECT_GT(m.IconTextureSize().x, 0) << c.name; // a known cell or the whole texture
    }
    // whole textures show all of it, the timer and the zone with a third component of 1
    ExpectVector(IconModel::DeleteIcon().IconTextureSize(), {1, 1, 0}, "whole texture");
    // The third component depends on the builder: the delete icon has 0 where these two have 1. An
    // exact comparison of sizes has to allow for that.
    ExpectVector(IconModel::TimerIcon().IconTextureSize(), {1, 1, 1}, "timer");
    ExpectVector(IconModel::ZoneIcon().IconSelectedTextureSize(), {1, 1, 1}, "zone");
    skin->Term();
}

// The record button of the favourites' and recorded scenarios' lists reads as "record": across
// its middle the picture shows a ring round a dot (three opaque runs, the dot in the middle),
// not a plain disc or a filled tile that says nothing.
TEST_F(IconModelTest, TheRecordIconIsADotInsideARing) {
    auto skin = std::make_shared<kplGui3dSkinPro>();
    skin->Init(kplEGui3dSkinPro::Tav);
    UseSkin(skin);
    // The builder gives both looks the same picture, but each has its own rectangle and tint, so
    // both are scanned.
    for (const bool selected : {false, true}) {
        SCOPED_TRACE(selected ? "selected look" : "normal look");
        const IconModel rec = IconModel::Rec();
        const IconModel::Texture& texture = selected ? rec.IconSelected() : rec.Icon();
        ASSERT_TRUE(texture);
        const Vector3 size = selected ? rec.IconSelectedTextureSize() : rec.IconTextureSize();
        const Vector3 offset = selected ? rec.IconSelectedTextureOffset() : rec.IconTextureOffset();
        const int w = texture->width(), h = texture->height();
        // Offset and size are fractions of the texture, turned here into pixel columns. For a
        // whole texture 64 pixels wide, offset 0 and size 1 give columns 0 up to but not including
        // 64.
        const int left = static_cast<int>(offset.x * w), right = static_cast<int>((offset.x + size.x) * w);
        // The row halfway down the rectangle: with offset 0, size 1 and a height of 64 this is row
        // 32.
        const int middle = static_cast<int>((offset.y + size.y / 2) * h);
        std::vector<std::pair<int, int>> runs; // opaque stretches [from, to)
        for (int x = left; x < right; ++x) {
            // Smoothed edges are partly transparent, so a pixel counts as opaque only above half
            // alpha.
            const bool opaque = texture->GetPixel(x, middle).a > 0.5f;
            // A run's second number is one past its last pixel. If it equals x the run goes on,
            // otherwise a new one starts. Opaque pixels at 3, 4, 5 and 9 give [3, 6) and [9, 10).
            if (opaque && (runs.empty() || runs.back().second != x)) runs.push_back({x, x});
            if (opaque) runs.back().second = x + 1;
        }
        // ASSERT is needed because runs[1] is read next. A plain disc or a filled tile would give
        // a single run.
        ASSERT_EQ(3u, runs.size()) << "ring, dot, ring";
        const float centre = (left + right) / 2.0f, dot = (runs[1].first + runs[1].second) / 2.0f;
        // The tolerance is a twentieth of the rectangle's width, 3.2 pixels for a width of 64,
        // which leaves room for rounding to whole pixels.
        EXPECT_NEAR(centre, dot, 0.05f * (right - left)) << "the dot sits in the ring's middle";
        EXPECT_EQ(Color32(skin->tavRecordingModeColor()),
                  selected ? rec.IconSelectedTextureColor() : rec.IconTextureColor());
    }
    skin->Term();
}

TEST_F(IconModelTest, CellsComeFromTheAtlasEachLookNames) {
    auto skin = std::make_shared<TwoGridSkin>();
    UseSkin(skin);
    const kplGui3dAtlas& normal = *skin->icons();
    const kplGui3dAtlas& selected = *skin->iconsSelected();
    // A precondition of the test: if both atlases put the cell at the same x, the checks below
    // could not tell which one a rectangle came from.
    ASSERT_NE(CellOffset(normal, "save").x, CellOffset(selected, "save").x);

    // the selected look of a switch is the selected atlas's own cell
    const IconModel on = IconModel::SwitchOnIcon();
    EXPECT_EQ(on.Icon(), normal.texture());
    ExpectVector(on.IconTextureOffset(), CellOffset(normal, "switch_on"), "switch on");
    EXPECT_EQ(on.IconSelected(), selected.texture());
    // Texture, size and offset must all come from the selected atlas here. With the normal atlas's
    // rectangle the size would already be wrong, as the two grids have different proportions.
    ExpectVector(on.IconSelectedTextureSize(), CellSize(selected, "switch_on"), "switch on selected");
    ExpectVector(on.IconSelectedTextureOffset(), CellOffset(selected, "switch_on"), "switch on selected");

    // save and quit cut the selected sheet with the rectangle of the normal atlas
    for (const auto& [name, make] :
         {std::pair<std::string, IconModel (*)()>{"save", IconModel::SaveIcon}, {"back_to", IconModel::QuitIcon}}) {
        // The quit icon is looked up under the name "back_to", so each pair carries the cell name
        // next to its builder.
        const IconModel m = make();
        EXPECT_EQ(m.IconSelected(), selected.texture()) << name;
        ExpectVector(m.IconSelectedTextureSize(), CellSize(normal, name), name);
        ExpectVector(m.IconSelectedTextureOffset(), CellOffset(normal, name), name);
    }

    // a cell the atlas does not know shows nothing, on both looks
    const IconModel info = IconModel::InfoIcon();
    // The atlas texture is still set for the missing "about" cell. Only the rectangle is empty, so
    // a texture that is present does not prove that the cell exists.
    EXPECT_EQ(info.Icon(), normal.texture());
    ExpectVector(info.IconTextureSize(), {}, "unknown cell");
    ExpectVector(info.IconSelectedTextureOffset(), {}, "unknown cell");
}

TEST_F(IconModelTest, EachReadIsANewRecordAndNoSkinGivesPlainOnes) {
    UseSkin(std::make_shared<TwoGridSkin>());
    IconModel first = IconModel::SaveIcon();
    // Taken before the first record is changed, so that a state shared between the two would show
    // up in it.
    const IconModel second = IconModel::SaveIcon();
    first.set_IconTextureColor(kRed);
    first.set_IconTextureSize({9, 9, 9});
    EXPECT_NE(second.IconTextureColor(), kRed);
    // A fresh read as well: it would turn red if the builder handed out one stored record instead
    // of making a new one.
    EXPECT_NE(IconModel::SaveIcon().IconTextureColor(), kRed);
    ExpectVector(IconModel::SaveIcon().IconTextureSize(), second.IconTextureSize(), "a later read");

    // Without a skin the builder must not reach for an atlas. It returns a record as it is when
    // new, with no texture and a clear tint, and the list of option icons is empty.
    kpl::Stage::Gui::System::fields().m_skin = nullptr;
    const IconModel plain = IconModel::SaveIcon();
    EXPECT_FALSE(plain.Icon());
    EXPECT_EQ(plain.IconTextureColor(), Color32(0, 0, 0, 0));
    EXPECT_TRUE(IconModel::OptionIcons().empty());
}
