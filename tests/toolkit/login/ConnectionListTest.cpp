// The classic connection list, its rows and its shared editor, driven through scripted
// input on the fake clock where a user's gesture matters.
#include "tests/toolkit/login/LoginFormsTestSupport.h"

#include "engine/Handle.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "engine/video/FakeDeviceCamera.h"
#include "toolkit/classic/kplIGui3dColorController.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGestureCallbacks.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dListController.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;

namespace {

using Gesture = kplGestureCallbacks::EGesture;

// Hands the gesture straight to the bar's callback with a null first argument, so no pointer
// travel and no recogniser take part. The call only begins the slide; a test has to run Frames()
// before it reads a settled position. The recognised path is covered by the test that uses Drag.
void Swipe(kplIGui3dLogin2ItemController* row, Gesture g) { row->slideItem()->item()->onGestureCallback()(nullptr, g); }

std::string Name(const kplIGui3dLogin2ItemController* row) { return row ? row->properties()->name : "<none>"; }

} // namespace

TEST(ConnectionRecordTest, CopyIsSeparateButSharesThePictureAndDefaultsAreNeutral) {
    const kplLogin2ItemProperties empty;
    EXPECT_EQ("", empty.name);
    EXPECT_EQ(Color(1, 1, 1, 1), empty.color);
    EXPECT_EQ(Color(1, 1, 1, 1), empty.nameColor);
    EXPECT_EQ(nullptr, empty.texture);
    EXPECT_FALSE(empty.favorite);

    // Each field gets a value that differs from its default, so a copy that dropped one of them
    // would show up as a default in the comparisons below.
    kplLogin2ItemProperties source;
    source.name = "Home";
    source.host = "10.0.0.2";
    source.user = "anna";
    source.password = "pw";
    source.color = Color(0.5f, 0, 0, 1);
    source.nameColor = Color(0, 0, 1, 1);
    source.favorite = true;
    source.texture = engine::Texture2D::Create(2, 2);
    kplLogin2ItemProperties copy(source);
    EXPECT_EQ(source.name, copy.name);
    EXPECT_EQ(source.host, copy.host);
    EXPECT_EQ(source.user, copy.user);
    EXPECT_EQ(source.password, copy.password);
    EXPECT_EQ(source.color, copy.color);
    EXPECT_EQ(source.nameColor, copy.nameColor);
    EXPECT_TRUE(copy.favorite);
    // Renaming the copy and then reading the source shows that the strings are held separately.
    // The texture is compared by address, because the two records are meant to point at the same
    // picture and not at equal ones.
    copy.name = "Office";
    EXPECT_EQ("Home", source.name);
    EXPECT_EQ(source.texture.get(), copy.texture.get());
}

// ---- the row

TEST_F(LoginFormsTest, TapOnAClosedBarLogsInOnceWithItsColoursBackAndADragDoesNot) {
    auto& list = MakeList();
    auto record = Record("Home");
    record->color = Color(0, 0.5f, 0, 1);
    kplIGui3dLogin2ItemController* row = list.AddLogin(record);
    int logins = 0;
    Color atLogin;
    // The colour is sampled inside the handler because the order is what matters: after Click has
    // returned, the bar would have its colour back whether the login came before or after the
    // restore.
    row->onLoginCallback() += [&](kplIGui3dLogin2ItemController* r) {
        ++logins;
        atLogin = r->slideItem()->item()->mesh()->color();
    };
    Click(*row->slideItem()->item());
    EXPECT_EQ(1, logins);
    EXPECT_EQ(record->color, atLogin) << "the up event restored the bar's colour before the login";

    // a press dragged to the left: no login, and the recogniser's swipe opens the bar
    Drag(*row->slideItem()->item(), -200);
    // The drag covers 50 pixels in each of four frames and then releases. The count staying at 1
    // means that this release was not taken as a tap, although the press began on the same spot as
    // the click above.
    EXPECT_EQ(1, logins);
    EXPECT_TRUE(row->isInEditMode());
}

TEST_F(LoginFormsTest, BarSlidesOpenAQuarterAndBackAndTapsOnAMovingBarOnlyClose) {
    auto& list = MakeList();
    kplIGui3dLogin2ItemController* row = list.AddLogin(Record("Home"));
    int logins = 0, starts = 0;
    row->onLoginCallback() += [&](kplIGui3dLogin2ItemController*) { ++logins; };
    row->onStartEditMode() += [&](kplIGui3dLogin2ItemController*) { ++starts; };

    Swipe(row, Gesture::Left);
    // Two frames catch the bar in mid slide, strictly between 0 and -0.25. The checks here count
    // on a slide that takes longer than 2 frames and is finished within 12, so a change to its
    // duration has to keep both.
    Frames(2);
    const float partWay = BarX(row);
    EXPECT_LT(partWay, 0);
    EXPECT_GT(partWay, -0.25f);
    Swipe(row, Gesture::Left); // restarts from where the bar is
    // The start event is raised per left swipe and not per opened bar: the second swipe reports
    // again although the bar is already on its way.
    EXPECT_EQ(2, starts);
    // No frame has run since the second swipe, so the bar may still be exactly where it was. What
    // must not happen is a jump back towards 0 before the new slide begins.
    EXPECT_LE(BarX(row), partWay);
    Frames(12);
    EXPECT_FLOAT_EQ(-0.25f, BarX(row)) << "one edit-button width, a quarter of the row";
    EXPECT_TRUE(row->isInEditMode());

    // a tap on the open bar closes it; another tap while it is closing raises no login either
    Click(*row->slideItem()->item());
    // Edit mode ends when the closing slide has finished and not when the tap starts it. The
    // second tap therefore meets a bar that still counts as open, which is why it raises no login.
    EXPECT_TRUE(row->isInEditMode()) << "still closing";
    Click(*row->slideItem()->item());
    Frames(12);
    EXPECT_EQ(0, logins);
    EXPECT_FLOAT_EQ(0, BarX(row));
    EXPECT_FALSE(row->isInEditMode());

    Swipe(row, Gesture::Left);
    Frames(12);
    Swipe(row, Gesture::Right);
    Frames(12);
    EXPECT_FLOAT_EQ(0, BarX(row));
    EXPECT_EQ(3, starts) << "closing raises no start";
}

TEST_F(LoginFormsTest, StarTogglesTheFavouriteTellsTheListOnceAndLogsNothingIn) {
    auto& list = MakeList();
    auto record = Record("Home");
    // Set before AddLogin, so the row has to take the star's state from the record it is given and
    // not from a later toggle.
    record->favorite = true;
    kplIGui3dLogin2ItemController* row = list.AddLogin(record);
    EXPECT_TRUE(row->favoriteItem()->selected());
    int logins = 0, favourites = 0;
    row->onLoginCallback() += [&](kplIGui3dLogin2ItemController*) { ++logins; };
    list.onFavoriteCallback() += [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* r) {
        EXPECT_EQ(row, r);
        ++favourites;
    };
    // both states draw the white sheet's star, a favourite in the selection colour: the
    // dark selected sheet would vanish on a dark bar
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    ASSERT_NE(nullptr, skin);
    // If the two colours were equal, the colour checks below would pass whether or not the star
    // changed its look, so the test stops here in that case.
    ASSERT_NE(skin->tavSelectionColor(), skin->tavDefaultIconColor());
    kplIGui3dMesh* star = row->favoriteItem()->item()->mesh();
    EXPECT_EQ(skin->icons()->texture(), star->texture());
    EXPECT_EQ(skin->tavSelectionColor(), star->color());

    Click(*row->favoriteItem()->item());
    // This is the test's own pointer to the record, so the toggle has to reach the shared record
    // itself and not a copy kept by the row.
    EXPECT_FALSE(record->favorite);
    EXPECT_FALSE(row->favoriteItem()->selected());
    EXPECT_EQ(1, favourites);
    EXPECT_EQ(0, logins);
    EXPECT_EQ(skin->icons()->texture(), star->texture());
    EXPECT_EQ(skin->tavDefaultIconColor(), star->color()) << "the release put the plain look back";
}

TEST_F(LoginFormsTest, TheBarSlidesWholeWithItsShadeAndItsNameCentredOnIt) {
    auto& list = MakeList();
    kplIGui3dLogin2ItemController* row = list.AddLogin(Record("Home"));
    kplIGui3dMesh* face = row->slideItem()->item()->mesh();
    kplIGui3dMesh* shade = Row(row).shadow()->item()->mesh();
    kplIGui3dMeshText* name = row->slideItem()->text();
    // The row stays in place while its bar slides, so its left edge is read once and serves as the
    // reference for all three positions. The bar is as wide as the list, 1, so closed it spans
    // left to left + 1 and open left - 0.25 to left + 0.75.
    const float left = row->item()->transform()->position().x;
    const auto expectAt = [&](float from, const char* when) {
        EXPECT_NEAR(left + from, face->bounds().min().x, 1e-4f) << when;
        EXPECT_NEAR(left + from + 1, face->bounds().max().x, 1e-4f) << when;
        EXPECT_NEAR(face->bounds().min().x, shade->bounds().min().x, 1e-4f) << when;
        EXPECT_NEAR(face->bounds().max().x, shade->bounds().max().x, 1e-4f) << when;
        // The name is compared by centre, with a looser tolerance than the edges have, because its
        // bounds come from the text and not from the bar's rectangle.
        EXPECT_NEAR(face->bounds().center().x, name->textBounds().center().x, 5e-3f) << when;
    };
    expectAt(0, "closed");
    Swipe(row, Gesture::Left);
    Frames(14);
    expectAt(-0.25f, "open: the whole bar a quarter to the left, past the list's edge");
    Swipe(row, Gesture::Right);
    Frames(12);
    expectAt(0, "closed again");
}

TEST_F(LoginFormsTest, RowLayoutOfAStarAnEditButtonAndItsIcon) {
    auto& list = MakeList(0.8f);
    auto& row = Row(list.AddLogin(Record("Home")));
    // A width other than 1 separates the parts that scale with the row from those that don't. At
    // 0.8 the star measures 0.08, while the edit icon keeps its fixed 0.1; at width 1 both would
    // be 0.1 and a mix-up would go unseen.
    const float W = 0.8f;
    const kplIGui3dItem* star = row.favoriteItem()->item();
    EXPECT_NEAR(0.1f * W, star->size().x, 1e-5f);
    EXPECT_NEAR(0.1f * W, star->size().y, 1e-5f);
    EXPECT_NEAR(W - 0.1f * W, star->transform()->localPosition().x, 1e-5f);
    // level with the top of the bar's mesh, scaled to 0.95 of the row
    EXPECT_NEAR(-(0.4f - 0.4f * 0.95f) / 2, star->transform()->localPosition().y, 1e-5f);
    const kplIGui3dItem* edit = row.editItem()->item();
    // With W = 0.8 the button is 0.2 wide and starts at 0.6, so it ends flush with the row's right
    // edge and is just the strip that a bar moved by a quarter uncovers.
    EXPECT_NEAR(0.25f * W, edit->size().x, 1e-5f);
    EXPECT_NEAR(0.4f, edit->size().y, 1e-5f);
    EXPECT_NEAR(0.75f * W, edit->transform()->localPosition().x, 1e-5f);
    const kplIGui3dItem* icon = row.editIcon()->item();
    EXPECT_NEAR(0.1f, icon->size().x, 1e-5f);
    EXPECT_NEAR(0.1f, icon->size().y, 1e-5f);
    // The icon is centred in the edit button and placed relative to it: half the button's width is
    // 0.1, less half the icon's 0.05, gives x = 0.05. Vertically (0.4 - 0.1) / 2 gives 0.15,
    // negative because y points up and positions are measured from the top left corner.
    EXPECT_NEAR(0.125f * W - 0.05f, icon->transform()->localPosition().x, 1e-5f);
    EXPECT_NEAR(-0.15f, icon->transform()->localPosition().y, 1e-5f);
    // A smaller z is nearer to the viewer in all the depth checks here, so "less than" reads as
    // "drawn in front of".
    EXPECT_LT(row.slideItem()->item()->transform()->localPosition().z, edit->transform()->localPosition().z)
        << "the bar covers the edit button at rest";
    // a wide row's star is a tenth of its width, but never taller than the visible bar
    row.item()->set_size({3, 0.4f, 0});
    EXPECT_NEAR(0.3f, star->size().x, 1e-5f);
    EXPECT_NEAR(3 - 0.3f, star->transform()->localPosition().x, 1e-5f);
    // A tenth of 6 would be 0.6, more than the visible bar's 0.4 * 0.95 = 0.38, so the height
    // limit takes over. At width 3 above, 0.3 was still under it. The same item pointers are read
    // after each set_size without a frame in between, so the layout has to follow the size at
    // once.
    row.item()->set_size({6, 0.4f, 0});
    EXPECT_NEAR(0.4f * 0.95f, star->size().y, 1e-5f);
    row.item()->set_size({W, 0.4f, 0});
    EXPECT_NEAR(-0.011f, row.shadow()->item()->transform()->localPosition().z, 1e-6f) << "the shade over the bar";
    EXPECT_LT(row.shadow()->item()->transform()->position().z, row.slideItem()->text()->transform()->position().z)
        << "in front of the name too";
}

// The shade lies over the bar's name as well: a name that still reads on its photo keeps
// its colour, one that the shade leaves under 3:1 on a light photo takes the nearest
// colour that reads, at rest and after a press alike.
TEST_F(LoginFormsTest, ANameTheShadeLeavesUnreadableOnALightPhotoTakesAColourThatReads) {
    auto& list = MakeList();
    // One even grey over the whole picture makes the colour behind the name known in advance,
    // however the photo is cropped or scaled onto the bar.
    const auto photo = [](float grey) {
        auto t = engine::Texture2D::Create(4, 4);
        std::vector<engine::Color32> px(16, engine::Color32(static_cast<std::uint8_t>(grey * 255),
                                                            static_cast<std::uint8_t>(grey * 255),
                                                            static_cast<std::uint8_t>(grey * 255), 255));
        t->SetPixels32(px);
        t->Apply();
        return t;
    };
    struct Case {
        const char* name;
        float grey;
        bool kept;
    };
    for (const Case& c : {Case{"a dark photo", 0.15f, true}, Case{"a light photo", 0.8f, false}}) {
        SCOPED_TRACE(c.name);
        auto record = Record("Home");
        record->nameColor = Color(1, 1, 1, 1);
        record->texture = photo(c.grey);
        kplIGui3dLogin2ItemController* row = list.AddLogin(record);
        kplIGui3dMeshText* name = row->slideItem()->text();
        // the name as drawn: under the shade's cover at the bar's middle, on the shaded photo
        const kplIGui3dMesh* shade = Row(row).shadow()->item()->mesh();
        // The shade's cover is its texture's alpha at the middle times its tint's alpha, and
        // `keep` is the share of the colour below that remains. With alphas of 0.5 and 0.6 the
        // cover would be 0.3 and keep 0.7, so a white name would be seen as 0.7 grey.
        const float keep = 1 - shade->texture()->GetPixelBilinear(0.5f, 0.5f).a * shade->color().a;
        // The shade darkens towards black, so each channel is simply scaled. Name and photo both
        // go through it, since the contrast that counts is the one left after shading and not the
        // one between the raw colours.
        const auto shaded = [keep](const Color& x) { return Color(x.r * keep, x.g * keep, x.b * keep, 1); };
        const Color field = shaded(Color(c.grey, c.grey, c.grey, 1));
        const auto check = [&](const char* when) {
            // The small allowance under the limit covers rounding: the field is worked out from
            // the float grey, while the texture stores whole bytes, so 0.15 * 255 = 38.25 is held
            // as 38.
            EXPECT_GE(kplContrast::Ratio(shaded(name->color()), field), kplContrast::kText - 0.05f) << when;
            if (c.kept)
                EXPECT_EQ(record->nameColor, name->color()) << when;
            else
                EXPECT_NE(record->nameColor, name->color()) << when;
        };
        check("at rest");
        // A press changes the bar's look and the release puts it back. What comes back has to be
        // the adjusted name colour; restoring the record's own white would pass at rest and fail
        // here.
        Click(*row->slideItem()->item());
        check("after a press");
    }
}

// ---- the editor

TEST_F(LoginFormsTest, EditorWritesBackOnlyAtCloseAndOpeningAnotherRowWritesTheFirst) {
    auto& list = MakeList();
    auto a = Record("A", "ha", "ua", "pa");
    a->favorite = true;
    kplIGui3dLogin2ItemController* rowA = list.AddLogin(a);
    kplIGui3dLogin2ItemController* rowB = list.AddLogin(Record("B", "hb", "ub", "pb"));
    auto& view = Editor(list);

    view.Show(rowA);
    EXPECT_EQ(rowA, view.currentItem());
    EXPECT_EQ(ELogin2TitelBarMode::Edit, list.titleBarMode());
    EXPECT_EQ("ha", view.ipAddressValue());
    // The setters change the editor's fields only. The shared record and the row's visible text
    // both have to stay as they were until the editor leaves this row.
    view.set_titleValue("A2");
    view.set_passwordValue("new");
    EXPECT_EQ("A", a->name) << "the row keeps its name until the editor closes";
    EXPECT_EQ("A", rowA->slideItem()->text()->text());

    // Showing another row is also a close for the first: its pending fields are written to its
    // record and its visible name is refreshed before B's values are loaded. No Hide() is needed
    // in between. With the two steps swapped, B's values would end up in A's record.
    view.Show(rowB);
    EXPECT_EQ("A2", a->name);
    EXPECT_EQ("new", a->password);
    EXPECT_EQ("A2", rowA->slideItem()->text()->text());
    EXPECT_TRUE(a->favorite) << "the editor never touches the favourite";
    EXPECT_EQ("B", view.titleValue());
    EXPECT_EQ("pb", view.passwordValue());
    // Masking takes two separate settings, one on the on-screen keyboard and one on the text that
    // is drawn, so both are checked.
    EXPECT_TRUE(view.passwordField()->keyboadSecure());
    EXPECT_TRUE(view.passwordField()->text()->password());

    view.Hide();
    EXPECT_EQ(nullptr, view.currentItem());
    EXPECT_FALSE(view.item()->isActive());
}

TEST_F(LoginFormsTest, EditorLayoutOfRowsGapsAndThePictureButton) {
    auto& list = MakeList();
    auto& view = Editor(list);
    view.Show(list.AddLogin(Record("A")));
    // The size is set by hand so that the numbers below follow from 1 x 1.6 and the corner radius
    // alone, whatever height the list gave the editor.
    view.item()->set_size({1, 1.6f, 0});
    const float r = view.item()->mesh()->cornerRadius();
    const kplIGui3dItem* name = view.nameField()->item();
    const kplIGui3dItem* hostItem = view.hostField()->item();
    EXPECT_NEAR(0.1f, name->size().y, 1e-5f);
    EXPECT_NEAR(1 - 2 * r, name->size().x, 1e-5f);
    // The form's corner radius is its margin, and the first label's 0.1 comes above the first
    // field. With a radius of 0.05 the name field would start at -0.15 and the host field at -0.4.
    EXPECT_NEAR(-r - 0.1f, name->transform()->localPosition().y, 1e-5f);
    // field, gap 0.05, label 0.1: the next field 0.25 lower
    EXPECT_NEAR(name->transform()->localPosition().y - 0.25f, hostItem->transform()->localPosition().y, 1e-5f);
    const kplIGui3dItem* swatch = view.colorSwatch()->item();
    const kplIGui3dItem* image = view.imageButton()->item();
    // The swatch is 0.1 high and is followed by a gap of 0.05. The picture button takes all the
    // height that is left: with imageTop at -1.2 and a radius of 0.05 it would be 1.6 - 1.2 - 0.05
    // = 0.35 high.
    const float imageTop = swatch->transform()->localPosition().y - 0.1f - 0.05f;
    EXPECT_NEAR(imageTop, image->transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(1.6f + imageTop - r, image->size().y, 1e-5f) << "down to r above the bottom edge";
    EXPECT_NEAR(0.5f + r / 2, view.nameColorSwatch()->item()->transform()->localPosition().x, 1e-5f);
}

TEST_F(LoginFormsTest, OnAWideLowFormThePickerFitsBetweenTheFormsTopAndTheSwatchLabels) {
    // 3.5 wide from the screen's left edge, so that the swatch (on the left) stays on screen
    auto& list = MakeList();
    Place(*list.item(), -0.55f, 1, 3.5f, 2);
    list.Update();
    auto& view = Editor(list);
    view.Show(list.AddLogin(Record("A")));
    kplIGui3dItem* swatch = view.colorSwatch()->item();
    Click(*swatch);
    ASSERT_TRUE(view.pickerShowing());
    kplIGui3dItem* picker = view.colorPicker()->item();
    const float labelTop = view.colorSwatchLabel()->item()->transform()->position().y;
    const float formTop = view.item()->transform()->position().y;
    // 0.8 of the width would be 2.8, more than the whole list's height of 2, so the room above the
    // labels has to set the size. The square shrinks on both sides rather than only in height.
    EXPECT_LT(picker->size().x, 0.8f * 3.5f) << "narrower than the form's 0.8";
    EXPECT_FLOAT_EQ(picker->size().x, picker->size().y) << "still square";
    // Positions name the top left corner and y points up, so the picker's top is its bottom edge,
    // 0.01 above the labels, plus its own height.
    EXPECT_NEAR(labelTop + picker->size().y + 0.01f, picker->transform()->position().y, 1e-4f);
    EXPECT_LE(picker->transform()->position().y, formTop) << "not past the form's top";
}

TEST_F(LoginFormsTest, SwatchOpensASquarePickerAboveItAndASecondClickClosesIt) {
    auto& list = MakeList();
    auto record = Record("A");
    record->color = Color(0, 0, 1, 1);
    auto& view = Editor(list);
    view.Show(list.AddLogin(record));
    kplIGui3dItem* swatch = view.colorSwatch()->item();
    Click(*swatch);
    ASSERT_TRUE(view.pickerShowing());
    kplIGui3dItem* picker = view.colorPicker()->item();
    EXPECT_NEAR(0.8f, picker->size().x, 1e-5f);
    EXPECT_NEAR(0.8f, picker->size().y, 1e-5f);
    // its bottom edge 0.01 above the swatches' labels, which it leaves readable
    const float labelTop = view.colorSwatchLabel()->item()->transform()->position().y;
    EXPECT_GT(labelTop, swatch->transform()->position().y);
    EXPECT_NEAR(labelTop + 0.8f + 0.01f, picker->transform()->position().y, 1e-4f);
    EXPECT_NEAR(-0.4f, picker->transform()->position().x, 1e-4f) << "centred across the screen";
    EXPECT_EQ(Color(0, 0, 1, 1), view.colorPicker()->GetColor());
    // A colour set on the picker reaches the editor at once, without closing the picker, and goes
    // to the swatch that opened it.
    view.colorPicker()->SetColor(Color(1, 0, 0, 1));
    EXPECT_EQ(Color(1, 0, 0, 1), view.color());
    EXPECT_EQ(Color(1, 1, 1, 1), view.nameColor()) << "only the clicked swatch";
    // the picker's tinted panel is translucent: an opaque panel of its size stands just
    // behind it, in front of the form
    kplIGui3dItem* panel = view.pickerPanel()->item();
    ASSERT_TRUE(panel->isActive());
    EXPECT_EQ(1.0f, panel->mesh()->color().a);
    EXPECT_EQ(picker->size().x, panel->size().x);
    EXPECT_EQ(picker->size().y, panel->size().y);
    const engine::Vector3 at = picker->transform()->position(), behind = panel->transform()->position();
    EXPECT_NEAR(at.x, behind.x, 1e-5f);
    EXPECT_NEAR(at.y, behind.y, 1e-5f);
    // From the viewer backwards the order is picker, panel, backdrop, then the form with its
    // swatch and words. These checks and those on the backdrop below pin it pair by pair, so
    // moving one depth means checking its neighbours on both sides.
    EXPECT_GT(behind.z, at.z);
    EXPECT_LT(behind.z, swatch->transform()->position().z);
    // the pop-ups' backdrop over the whole view (the list's title bar too), between the form
    // and the panel, that lets the swatch take the second click
    kplIGui3dItem* shade = view.pickerShade()->item();
    ASSERT_TRUE(shade->isActive());
    // The backdrop lies in front of the swatch, so if it took input it would swallow the click
    // that closes the picker.
    EXPECT_FALSE(shade->isInteractive());
    EXPECT_EQ(kplGui3dSystem::modalRegionColor(), shade->mesh()->color());
    const engine::Vector3 viewSize = kplGui3dSystem::viewDelta();
    EXPECT_NEAR(viewSize.x, shade->size().x, 1e-5f);
    EXPECT_NEAR(viewSize.y, shade->size().y, 1e-5f);
    const engine::Vector3 veil = shade->transform()->position();
    EXPECT_NEAR(kplGui3dSystem::viewMin().x, veil.x, 1e-5f);
    EXPECT_NEAR(kplGui3dSystem::viewMax().y, veil.y, 1e-5f);
    EXPECT_GT(veil.z, behind.z);
    EXPECT_LT(veil.z, swatch->transform()->position().z);
    EXPECT_LT(veil.z, list.titleBar()->item()->transform()->position().z) << "in front of the bar";
    const float words = view.colorSwatchLabel()->text()->gameObject()->transform().position().z;
    EXPECT_LT(veil.z, words) << "and of the form's words";
    Click(*swatch);
    EXPECT_FALSE(view.pickerShowing());
    EXPECT_FALSE(panel->isActive()) << "the panel goes with the picker";
    EXPECT_FALSE(shade->isActive()) << "and so does the veil";
}

TEST_F(LoginFormsTest, PictureButtonRunsTheCameraAndItsSecondClickKeepsThePicture) {
    engine::FakeDeviceCamera::settings().width = 320;
    engine::FakeDeviceCamera::settings().height = 240;
    auto& list = MakeList();
    auto& view = Editor(list);
    auto record = Record("A");
    // Holding a reference keeps the old texture alive for the whole test. Its address can't be
    // reused by a new picture, so comparing pointers really tells the two apart.
    const auto before = engine::Texture2D::Create(4, 4);
    record->texture = before;
    kplIGui3dLogin2ItemController* row = list.AddLogin(record);

    // the camera closed with the editor: no picture taken
    view.Show(row);
    Click(*view.imageButton()->item());
    ASSERT_TRUE(view.cameraShowing());
    EXPECT_TRUE(view.camera()->isPlaying());
    EXPECT_NEAR(1, view.camera()->item()->size().x, 1e-5f) << "the row's width";
    view.Hide();
    EXPECT_FALSE(view.camera()->isPlaying());
    EXPECT_EQ(before, record->texture);

    // the second click keeps the band as the picture
    view.Show(row);
    Click(*view.imageButton()->item());
    Frames(1);
    Click(*view.imageButton()->item());
    EXPECT_FALSE(view.cameraShowing());
    EXPECT_FALSE(view.camera()->isPlaying());
    // The editor is still open, so the new picture is read from it and not from the record. Its
    // width of 320 is the fake camera's and can't be confused with the old texture's 4.
    ASSERT_NE(before, view.image());
    ASSERT_TRUE(view.image());
    EXPECT_EQ(320, view.image()->width());

    // a swatch click while the camera shows takes its picture first, then opens the picker
    const auto first = view.image();
    Click(*view.imageButton()->item());
    Frames(1);
    ASSERT_TRUE(view.cameraShowing());
    // The camera and the picker don't share the form: opening one ends the other, and a running
    // camera ends by keeping its picture, unlike in the Hide() case above where it is dropped.
    Click(*view.nameColorSwatch()->item());
    EXPECT_FALSE(view.cameraShowing());
    EXPECT_NE(first, view.image());
    EXPECT_TRUE(view.pickerShowing());
}

// ---- the list

TEST_F(LoginFormsTest, NamesAreMadeUniqueAndRowsStackInTheOrderAdded) {
    auto& list = MakeList();
    std::vector<std::string> names;
    // An empty name is replaced by the default before names are compared, so the second empty one
    // collides with the first and gets the star, just as the second "Home" does.
    for (const char* n : {"Home", "Home", "", ""}) names.push_back(Name(list.AddLogin(Record(n))));
    EXPECT_EQ((std::vector<std::string>{"Home", "Home*", "New Account", "New Account*"}), names);

    // `auto` makes this a copy of the list's rows. After the removal below rows[2] is therefore
    // still the third row added, now in the second place at -0.4; rows[1] is gone and must not be
    // used.
    const auto rows = list.rows();
    ASSERT_EQ(4u, rows.size());
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_NEAR(-0.4f * static_cast<float>(i), rows[i]->item()->transform()->localPosition().y, 1e-5f);
    EXPECT_TRUE(list.RemoveLogin("Home*"));
    EXPECT_NEAR(-0.4f, rows[2]->item()->transform()->localPosition().y, 1e-5f) << "the third moved up";
    EXPECT_FALSE(list.RemoveLogin("nobody"));

    // a title bar of 0.2 over the control leaves the list the rest, just below it
    kplIGui3dListController* inner = list.list();
    EXPECT_NEAR(2 - 0.2f, inner->size().y, 1e-5f);
    EXPECT_NEAR(-0.2f, inner->item()->transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(0.2f, list.titleBar()->item()->size().y, 1e-5f);
}

TEST_F(LoginFormsTest, SavingKeepsAClearedNameAndMakesARenameUnique) {
    auto& list = MakeList();
    list.AddLogin(Record("Home"));
    kplIGui3dLogin2ItemController* office = list.AddLogin(Record("Office", "h1"));
    std::vector<std::string> changes;
    int adds = 0;
    list.onAddCallback() += [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController*) { ++adds; };
    list.onChangedCallback() +=
        [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* row, const kplLogin2ItemProperties& old) {
            changes.push_back(old.name + ">" + Name(row) + "@" + row->properties()->host);
        };
    auto& view = Editor(list);
    // The left button saves while the editor is open and is inactive in Normal mode, so it has to
    // be clicked before the mode changes back.
    kplIGui3dButtonController* save = list.titleBar()->left();

    view.Show(office);
    EXPECT_TRUE(save->item()->isActive());
    // A cleared name falls back to the old one, but the rest of the edit still counts: the change
    // is reported as Office>Office with the new host h2.
    view.set_titleValue("");
    view.set_ipAddressValue("h2");
    Click(*save->item());
    EXPECT_EQ(ELogin2TitelBarMode::Normal, list.titleBarMode());
    EXPECT_FALSE(save->item()->isActive());

    view.Show(office);
    // This name is taken by the first row, so it is saved as "Home*". The host h2 comes from the
    // save before, which shows that the editor loaded the stored record again.
    view.set_titleValue("Home");
    Click(*save->item());

    // the add button, then save: a change from the default name, never an add
    Click(*list.titleBar()->right()->item());
    ASSERT_NE(nullptr, view.currentItem());
    view.set_titleValue("Cabin");
    Click(*save->item());
    EXPECT_EQ((std::vector<std::string>{"Office>Office@h2", "Office>Home*@h2", "New Account>Cabin@"}), changes);
    EXPECT_EQ(0, adds);
}

TEST_F(LoginFormsTest, TapsStopTheCurrentRowThenStartTheTappedOne) {
    auto& list = MakeList();
    kplIGui3dLogin2ItemController* a = list.AddLogin(Record("A"));
    kplIGui3dLogin2ItemController* b = list.AddLogin(Record("B"));
    std::vector<std::string> events;
    list.onStopLoginCallback() +=
        [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* r) { events.push_back("stop " + Name(r)); };
    list.onStartLoginCallback() +=
        [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* r) { events.push_back("start " + Name(r)); };
    // The stop event is raised even when no row is current and then carries null, so a handler has
    // to accept that. The second tap gives "stop A" before "start B", so two logins don't overlap.
    Click(*a->slideItem()->item());
    Click(*b->slideItem()->item());
    EXPECT_EQ((std::vector<std::string>{"stop <none>", "start A", "stop A", "start B"}), events);
    EXPECT_EQ(b, list.currentLogin());
    EXPECT_EQ(a, list.previousLogin());

    // removing the current row destroys it and forgets it: the next tap stops nothing
    events.clear();
    // The handle becomes null once its object is destroyed, so it can be asked afterwards. The raw
    // pointer `b` can't be used any more after the removal.
    engine::Handle<engine::SceneObject> removed(b->item()->gameObject());
    EXPECT_TRUE(list.RemoveLogin("B"));
    EXPECT_EQ(nullptr, list.currentLogin());
    EXPECT_EQ(a, list.previousLogin());
    Frames(1);
    EXPECT_EQ(nullptr, removed.get()) << "the row's object is gone";
    Click(*a->slideItem()->item());
    EXPECT_EQ((std::vector<std::string>{"stop <none>", "start A"}), events);
}

TEST_F(LoginFormsTest, DeleteReportsTheRecordFromBeforeTheEditAndBackModeAddsNothing) {
    auto& list = MakeList();
    kplIGui3dLogin2ItemController* row = list.AddLogin(Record("Home", "h1"));
    std::vector<std::string> removed;
    // Name and host are copied into strings while the handler runs, as the row itself is not kept
    // after its removal.
    list.onRemoveCallback() += [&](kplIGui3dLogin2Controller*, kplIGui3dLogin2ItemController* r) {
        removed.push_back(Name(r) + "@" + r->properties()->host);
    };
    auto& view = Editor(list);
    view.Show(row);
    view.set_titleValue("Renamed");
    view.set_ipAddressValue("h2");
    // The right button depends on the title bar's mode: it deletes in Edit, adds in Normal and
    // does nothing in Back. Deleting drops the pending "Renamed" and h2 instead of writing them
    // first, so listeners get the record they already know, Home with h1.
    Click(*list.titleBar()->right()->item());
    EXPECT_EQ((std::vector<std::string>{"Home@h1"}), removed);
    EXPECT_TRUE(list.rows().empty());
    EXPECT_EQ(ELogin2TitelBarMode::Normal, list.titleBarMode());

    list.SetTitleBarMode(ELogin2TitelBarMode::Back);
    Click(*list.titleBar()->right()->item());
    EXPECT_TRUE(list.rows().empty()) << "the right button does nothing in Back mode";
    EXPECT_EQ(nullptr, view.currentItem());
    Click(*list.titleBar()->left()->item()); // no row in the editor: nothing
    EXPECT_EQ(1u, removed.size());
}
