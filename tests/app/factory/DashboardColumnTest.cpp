// The dashboard's server column made by the app's widget factory over a settings database
// in a temporary folder: its bar without a logo, the saved connections it lists (always
// resolving their addresses), its callbacks and their order, the rows' taps and swipes,
// the pop-ups it opens over the whole view while it is narrowed, and ClosePinPopUp.
#include "tests/app/factory/DashboardTestSupport.h"

#include "core/storage/kplAccount.h"
#include "engine/SceneObject.h"
#include "tests/widgets/entry/FakePinKeypad.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/login/kplGui3dTavLoginRowProController.h"

using namespace dashboard_test;
using engine::Vector3;
using login_test::FromNow;
using login_test::SavedConnections;
using login_test::Swipe;

namespace {

class DashboardColumnTest : public DashboardTest {
protected:
    // An index past the end throws instead of reading a wrong row. The concrete type is needed for
    // the star, the edit button and the open state.
    static kplGui3dTavLoginRowProController& Row(const kplGui3dTavDashboardLoginProController& column, std::size_t i) {
        return dynamic_cast<kplGui3dTavLoginRowProController&>(*column.rows().at(i));
    }
};

} // namespace

TEST_F(DashboardColumnTest, TheBarHoldsSettingsAndAddButNoLogoAndTheRowsAlwaysResolveTheirAddress) {
    kpl::kplAccount off = SavedConnections::Account("b");
    // Stored with resolving switched off, so the check on the rows below holds only if the column
    // turns it on for its own copy of the data.
    off.set_autoResolveIP(false);
    ASSERT_TRUE(SavedConnections::Save(off));
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("a", true)));
    auto& column = NewColumn();
    EXPECT_EQ("login", column.item()->name());
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), column.item()->layer());
    EXPECT_NEAR(0.3f * RowH(), column.text()->fontSize(), 1e-5f);
    ASSERT_EQ((Strings{"a", "b"}), ListNames(column));
    for (auto* row : column.rows()) EXPECT_TRUE(row->data()->autoResolveIP()) << row->ID();

    Narrow(column);
    const float R = RowH();
    const kplIGui3dItem& bar = *column.bar()->item();
    // The bar is three row heights wide, with settings at 0 and add at 2R. The place from R to 2R
    // between them stays empty, as there is no logo.
    EXPECT_NEAR(3 * R, bar.size().x, 1e-5f);
    EXPECT_NEAR(R, bar.size().y, 1e-5f);
    EXPECT_NEAR(-0.05f, bar.transform()->localPosition().z, 1e-6f) << "not offset by the column's own depth";
    EXPECT_NEAR(0, column.settingButton()->item()->transform()->localPosition().x, 1e-5f);
    EXPECT_NEAR(2 * R, column.editButton()->item()->transform()->localPosition().x, 1e-5f);
    EXPECT_EQ(Skin().tavProfileTexture(), column.editButton()->item()->mesh()->texture());
    const kplIGui3dItem& list = *column.list()->item();
    EXPECT_NEAR(-R, list.transform()->localPosition().y, 1e-5f);
    EXPECT_NEAR(-0.001f, list.transform()->localPosition().z, 1e-6f);
    // The list begins one row below the top, under the bar, and takes all the height that remains.
    EXPECT_NEAR(vnScreen::AppHeight() - R, list.size().y, 1e-5f);
    EXPECT_EQ(nullptr, engine::SceneObject::Find("_logoButton")) << "no logo";
}

TEST_F(DashboardColumnTest, AddAndSettingsRaiseEditModeBeforeTheirPopUpIsBuilt) {
    // The value is static and would outlive the test, so the last line sets it again. Read as red,
    // green, blue and alpha it is the opaque black expected of the text colour below, while the
    // image colour must still be white.
    kpl::kplAccount::set_COLORNAME("000000FF");
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Villa")));
    auto& column = NewColumn();
    // The handler is called directly, so the account and the pop-up can be checked without running
    // a frame first.
    column.editButton()->onClickedCallback()(column.editButton());
    ASSERT_TRUE(edited);
    EXPECT_EQ("New account", edited->name());
    EXPECT_EQ("", edited->host());
    EXPECT_EQ(engine::Color32(255, 255, 255, 255), edited->imageColor()) << "the account default";
    EXPECT_EQ(engine::Color32(0, 0, 0, 255), edited->textColor());
    EXPECT_TRUE(edited->autoResolveIP());
    EXPECT_TRUE(edited->isEditable());
    ASSERT_TRUE(Panels(column).popUpEdit());
    EXPECT_EQ(vnUtility::Translate("New account"), Panels(column).popUpEdit()->title());
    Back(column);

    column.settingButton()->onClickedCallback()(column.settingButton());
    ASSERT_TRUE(Panels(column).popUpEdit());
    Back(column);
    auto& row = Row(column, 0);
    // Going back from the new account raised the save, and going back from the settings raised
    // nothing. The settings button reports its edit mode without an account, which the log shows
    // as (none).
    row.editButton()->onClickedCallback()(row.editButton());
    EXPECT_EQ((Strings{"edit mode New account", "save", "edit mode (none)", "edit mode Villa"}), events)
        << "each raised before its pop-up exists";
    kpl::kplAccount::set_COLORNAME("FFFFFFFF");
}

TEST_F(DashboardColumnTest, ATapConnectsAStarIsStoredAtOnceAndOpeningASecondRowClosesTheFirst) {
    for (const char* n : {"first", "second"}) ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account(n)));
    auto& column = NewColumn();
    Narrow(column);
    auto& first = Row(column, 0);
    auto& second = Row(column, 1);
    // Only the star is clicked, not the row around it, and the change must reach the database
    // without any save by the test.
    Script(FromNow("2 click " + Px(*second.star()->item()) + "\n"));
    Frames(5);
    ASSERT_TRUE(SavedConnections::Stored("second"));
    EXPECT_TRUE(SavedConnections::Stored("second")->isFavorite());
    EXPECT_EQ((Strings{"first", "second"}), ListNames(column)) << "the order changes at the next rebuild";

    // A swipe to the left opens the row. The twenty short frames give the movement 0.2 seconds to
    // finish before the state is read.
    Script(FromNow(Swipe(2, Px(*first.item()), -25)));
    Frames(20, 0.01);
    ASSERT_FALSE(first.isHide());
    Script(FromNow(Swipe(2, Px(*second.item()), -25)));
    Frames(20, 0.01);
    EXPECT_FALSE(second.isHide());
    EXPECT_TRUE(first.isHide());

    // Closes the second row too, so that no row is open when the login is raised.
    second.Hide();
    Frames(20, 0.01);
    first.onLogin()(&first);
    // The log holds nothing else, so neither the star nor the two swipes was taken for a tap that
    // connects.
    EXPECT_EQ((Strings{"connect first"}), events);
}

TEST_F(DashboardColumnTest, ItsPopUpsCoverTheWholeViewOnThePopUpLayerWhileTheColumnIsNarrow) {
    ASSERT_TRUE(SavedConnections::Save(SavedConnections::Account("Villa")));
    auto& column = NewColumn();
    Narrow(column);
    // The column must be narrower than the view by more than a row height, or the size checks
    // below could not tell a pop-up over the whole view from one over the column.
    ASSERT_LT(vnScreen::AppWidth(), View().x - RowH());
    for (int page = 0; page < 2; ++page) {
        SCOPED_TRACE(page == 0 ? "editor" : "settings");
        if (page == 0)
            column.editButton()->onClickedCallback()(column.editButton());
        else
            column.createSettingLogin();
        kplIGui3dTavPopUpProController* popUp = Panels(column).popUpEdit();
        ASSERT_TRUE(popUp);
        EXPECT_TRUE(popUp->customSize());
        EXPECT_NEAR(View().x, popUp->item()->size().x, 1e-4f);
        EXPECT_NEAR(View().y, popUp->item()->size().y, 1e-4f);
        EXPECT_NEAR(-0.05f - 0.04f, popUp->item()->transform()->localPosition().z, 1e-5f);
        EXPECT_EQ(28, popUp->item()->layer()) << "the pop-up layer";
        // Each page has to be closed before the next pass, which then begins without a pop-up.
        Back(column);
        EXPECT_EQ(nullptr, Panels(column).popUpEdit());
    }
}

TEST_F(DashboardColumnTest, ClosePinPopUpClosesTheIdlePadAndTheSetPinPopUpAndOtherwiseNothing) {
    // Setting a pin opens a keypad, so a fake one is put in the factory's slot before the Pin row
    // is used.
    auto keypads = widgets_test::InstallFakePinKeypads();
    auto& column = NewColumn();
    // Called with nothing open, to show that this is allowed and does nothing.
    column.ClosePinPopUp();
    column.createSettingLogin();
    column.ClosePinPopUp();
    EXPECT_TRUE(Panels(column).popUpEdit()) << "the settings page stays";
    // The callback takes the row itself as its argument, so the row is looked up twice. The idle
    // pad and the pin pop-up are then both open above the settings page.
    RowOf(column, "IdleTime")->onClickedComponent()(RowOf(column, "IdleTime"));
    RowOf(column, "Pin")->onClickedComponent()(RowOf(column, "Pin"));
    ASSERT_TRUE(Panels(column).numericPad());
    ASSERT_TRUE(Panels(column).popUpPin());
    // Opening the settings gave the first entry and each of the two rows one more. Closing the
    // pop-ups afterwards is checked by their pointers, not by events.
    EXPECT_EQ((Strings{"edit mode (none)", "change pin", "change pin"}), events);
    column.ClosePinPopUp();
    Frames(1);
    EXPECT_EQ(nullptr, Panels(column).numericPad());
    EXPECT_EQ(nullptr, Panels(column).popUpPin());
    EXPECT_TRUE(Panels(column).popUpEdit());
    // Empties the slot again, so that no later test gets the fake keypad.
    vnFactory::InstallCreatePin({});
}

TEST_F(DashboardColumnTest, TheFactorySlotIsFilledByInstallAndEmptiedByUninstall) {
    // The slots are emptied first, so the throw below shows what an unfilled one does and the
    // second creation can succeed only through the new Install.
    vnFactoryCreators::Uninstall();
    EXPECT_ANY_THROW(vnFactory::CreateTavDashboardLogin());
    vnFactoryCreators::Install();
    EXPECT_TRUE(vnFactory::CreateTavDashboardLogin());
}
