// The chronothermostat row made by the widget factory on a started GUI system with the
// real skin: the value event of a tap, the pop-up event from the picture button (row
// style) and from a long press on a map tile, timer mode, the buttons by style, the
// picture of the pop-up button, layouts only on their triggers, the icon record and the
// interaction switched off from outside.
#include "tests/app/factory/ValueRowsTestSupport.h"

#include "engine/Transform.h"
#include "services/vnFactory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/values/kplGui3dTavRowChronothermostatProController.h"

#include <cmath>
#include <string>

using namespace values_test;
using engine::Vector3;

namespace {

// Adds to the shared value-row fixture what these tests need: NewRow makes a laid-out row or tile
// with a known label and icon, Shown reads which look its switch displays, and Count attaches
// counters to its three events. The tests then drive the buttons with Tap and LongPress and
// compare value, look and counts.
class ChronothermostatRowTest : public ValueRowsTest {
protected:
    // The row style spans x from -0.55 to 0.55 at one row height R. For any other style the area
    // is a square of side 2R, also centred on x = 0. Label and icon are set before Put, so the
    // first layout already has both.
    kplGui3dTavRowChronothermostatProController& NewRow(EStyle style = EStyle::RowStyle) {
        auto* row = dynamic_cast<kplGui3dTavRowChronothermostatProController*>(
            vnFactory::CreateChronotermostatRow("chrono").get());
        row->baseItemRow()->set_label("Bedroom");
        row->SetIcon(Icon());
        const float R = RowH();
        if (style == EStyle::RowStyle)
            Put(*row, style, -0.55f, 0.5f, 1.1f, R);
        else
            Put(*row, style, -R, 0.5f, 2 * R, 2 * R);
        return *row;
    }
    // Normal look tinted (10, 10, 10), selected look (200, 200, 200).
    static IconModel Icon() {
        IconModel icon;
        icon.set_IconTextureColor({10, 10, 10, 255});
        icon.set_IconSelectedTextureColor({200, 200, 200, 255});
        return icon;
    }
    // One channel is enough to tell the looks apart because the test icons are grey: green reads
    // 10 for the normal look and 200 for the selected one.
    static std::uint8_t Shown(const kplGui3dTavRowChronothermostatProController& row) {
        return engine::Color32(row.switchButton()->item()->mesh()->color()).g;
    }
    struct Counts {
        int values = 0, popUps = 0, components = 0;
    };
    // The listeners keep a reference to n, so n has to be alive whenever the row can raise one of
    // these events. They are added next to existing listeners, so calling this twice with the same
    // n would count each event twice.
    static void Count(kplGui3dTavRowChronothermostatProController& row, Counts& n) {
        row.onValueChangeCallback() += [&n](kplIGui3dTavRowChronothermostatProController*) { ++n.values; };
        row.onChronothermostatPopUpClick() += [&n](kplIGui3dTavRowChronothermostatProController*) { ++n.popUps; };
        row.onClickComponentCallback() += [&n] { ++n.components; };
    }
};

} // namespace

// The label's share of the row ends where the programme button's square begins: a name
// that fits there keeps its line, a longer one breaks before the square.
TEST_F(ChronothermostatRowTest, TheLabelEndsBeforeTheProgrammeButtonsSquare) {
    auto& row = NewRow();
    kplIGui3dMeshText& label = *row.baseItemRow()->text();
    const float W = row.item()->size().x, H = row.item()->size().y, O = label.offset().x;
    const kplIGui3dItem& popUp = *row.chronothermostatButton()->item();
    const float square = popUp.transform()->localPosition().x;
    // The row's right end holds two squares of side H, the switch last and the programme button
    // before it. With H = 0.1 the button of a 1.1 wide row would start at 1.1 - 0.2 = 0.9.
    EXPECT_NEAR(square, W - 2 * H, 1e-5f);
    // The overflow scale is a fraction of the row's width, so it is multiplied by W before being
    // compared with the distance from the label's offset to the square.
    EXPECT_NEAR(row.baseItemRow()->overflowScale().x * W, square - O, 1e-4f);

    // names just shorter and just longer than the room up to the square
    const float sx = std::fabs(label.transform()->lossyScale().x);
    // Measured text widths are divided by the label's world scale sx before they are compared with
    // this room, which is in the row's own units.
    const float room = square - O;
    std::string name = "Living r";
    while (label.MeasureText(name + "o").x / sx < room) name += "o";
    // The loop above stops when one more "o" would fill the room, so the first text is the longest
    // of its kind that fits. The second is past the limit at its first extra "o" and has a space
    // near its end.
    for (const std::string& text : {name, name + "oo m"}) {
        SCOPED_TRACE(text);
        row.baseItemRow()->set_label(text);
        row.Update();
        const bool fits = label.MeasureText(text).x / sx < room;
        // OverflowText equals the input only when no break or cut was put in, so this one
        // comparison covers both the fitting and the breaking name.
        EXPECT_EQ(fits, text == label.OverflowText());
        EXPECT_LE(label.textBounds().max().x, popUp.transform()->position().x + 1e-4f) << "clear of the square";
    }
}

// A title that wraps to more lines than the row holds keeps the lines that fit, the last
// one ending in "...": it never runs over the rows above and below.
TEST_F(ChronothermostatRowTest, ALongTitleStaysInsideTheRow) {
    auto& row = NewRow();
    kplIGui3dMeshText& label = *row.baseItemRow()->text();
    row.baseItemRow()->set_label("Programme of the bedroom heating on the first floor for the week");
    row.Update();
    // The item's position is its top-left corner and y grows upwards, so the row covers the
    // heights from top - H to top.
    const float top = row.item()->transform()->position().y, H = row.item()->size().y;
    const std::string shown = label.OverflowText();
    EXPECT_NE(shown.find('\n'), std::string::npos) << "wrapped";
    EXPECT_EQ(shown.substr(shown.size() - 3), "...");
    EXPECT_LE(label.textBounds().max().y, top + 1e-4f);
    EXPECT_GE(label.textBounds().min().y, top - H - 1e-4f);
}

TEST_F(ChronothermostatRowTest, ATapTurnsTheValueOverAndRaisesTheValueEventOnce) {
    auto& row = NewRow();
    EXPECT_FALSE(row.GetValue());
    EXPECT_EQ("0", row.GetValueAsString());
    EXPECT_EQ(10, Shown(row));
    // The listener reads the value while the event is being raised. Seeing "1" there proves that
    // the value has turned over before listeners are told.
    int events = 0;
    std::string seen;
    row.onValueChangeCallback() += [&](kplIGui3dTavRowChronothermostatProController* sender) {
        ++events;
        seen = sender->GetValueAsString();
    };
    Tap(*row.switchButton()->item());
    EXPECT_EQ(1, events);
    EXPECT_EQ("1", seen);
    EXPECT_TRUE(row.GetValue());
    EXPECT_EQ(200, Shown(row)) << "the selected look while on";

    // the switch shows the value a listener left
    row.onValueChangeCallback() += [](kplIGui3dTavRowChronothermostatProController* sender) { sender->SetValue(true); };
    // The value is on before this tap, so the tap turns it off and the listener just added sets it
    // on again. The look must follow that final value, not the one the tap produced.
    Tap(*row.switchButton()->item());
    EXPECT_TRUE(row.GetValue());
    EXPECT_EQ(200, Shown(row));
}

TEST_F(ChronothermostatRowTest, ThePopUpComesFromThePictureButtonInARowAndFromALongPressOnATile) {
    auto& row = NewRow();
    Counts n;
    Count(row, n);
    const float W = row.item()->size().x, H = row.item()->size().y;
    kplIGui3dItem* sw = row.switchButton()->item();
    kplIGui3dItem* popUp = row.chronothermostatButton()->item();
    EXPECT_TRUE(popUp->isActive());
    EXPECT_NEAR(W - H, sw->transform()->localPosition().x, 1e-5f);
    EXPECT_NEAR(W - 2 * H, popUp->transform()->localPosition().x, 1e-5f) << "directly left of the switch";
    EXPECT_NEAR(H, popUp->size().x, 1e-5f);
    EXPECT_NEAR(0.5f, popUp->mesh()->scale().x, 1e-5f);
    EXPECT_NEAR(0.75f, sw->mesh()->scale().x, 1e-5f);
    kplIGui3dSkinPro& skin = *kpl::Stage::Gui::System::skin();
    // Stops the test here, since two null textures would pass the next comparison without any
    // picture being present.
    ASSERT_NE(nullptr, skin.tavChronothermostatTexture()) << "the skin ships the picture";
    EXPECT_EQ(skin.tavChronothermostatTexture(), popUp->mesh()->texture());
    EXPECT_EQ(engine::Color::white(), popUp->mesh()->color());

    // The long press comes before any tap, so the counts and the value checked after it can only
    // come from the long press.
    LongPress(*sw);
    EXPECT_EQ(0, n.popUps) << "a long press in a row does nothing";
    EXPECT_FALSE(row.GetValue());
    Tap(*popUp);
    EXPECT_EQ(1, n.popUps);
    EXPECT_EQ(0, n.values);

    auto& tile = NewRow(EStyle::IconStyle);
    Counts t;
    Count(tile, t);
    EXPECT_FALSE(tile.chronothermostatButton()->item()->isActive());
    LongPress(*tile.switchButton()->item());
    EXPECT_EQ(1, t.popUps);
    EXPECT_FALSE(tile.GetValue()) << "a long press does not turn the value over";
    Tap(*tile.switchButton()->item());
    EXPECT_TRUE(tile.GetValue());
    // One value event after a long press and a tap: the long press added none.
    EXPECT_EQ(1, t.values);

    // summary style: only the switch, in the middle
    Put(tile, EStyle::SummaryStyle, -RowH(), 0.5f, 3 * RowH(), RowH());
    EXPECT_FALSE(tile.chronothermostatButton()->item()->isActive());
    // The switch is a square of side R in an area 3R wide, so centring puts its left edge at (3R -
    // R) / 2 = R.
    EXPECT_NEAR(RowH(), tile.switchButton()->item()->transform()->localPosition().x, 1e-5f);
}

TEST_F(ChronothermostatRowTest, InTimerModeATapRaisesOnlyTheComponentEventAndNoPopUpComes) {
    auto& row = NewRow();
    auto& tile = NewRow(EStyle::IconStyle);
    for (auto* r : {&row, &tile}) {
        SCOPED_TRACE(r == &row ? "row" : "tile");
        Counts n;
        Count(*r, n);
        r->set_isTimerMode(true);
        Tap(*r->switchButton()->item());
        EXPECT_EQ(1, n.components);
        EXPECT_EQ(0, n.values);
        EXPECT_FALSE(r->GetValue());
        EXPECT_FALSE(r->switchButton()->selected()) << "the toggle keeps the value's selection";
        EXPECT_EQ(10, Shown(*r));
        LongPress(*r->switchButton()->item());
        // The tile has its picture button switched off, so there the long press is the only way to
        // ask for the pop-up. The row is tried both ways before the count is checked.
        if (r == &row) Tap(*r->chronothermostatButton()->item());
        EXPECT_EQ(0, n.popUps);
    }
}

TEST_F(ChronothermostatRowTest, SetValueAndSetIconPaintButLayNothingOut) {
    auto& row = NewRow();
    kplIGui3dItem& item = *row.item();
    // Changing the style on the item alone runs no layout. The picture button, which the tile
    // style hides, therefore works as the marker: it stays active through SetValue and disappears
    // only at Update.
    item.set_eVisualStyle(EStyle::IconStyle);
    row.SetValue(true);
    EXPECT_EQ(200, Shown(row));
    EXPECT_TRUE(row.chronothermostatButton()->item()->isActive()) << "still the row style's layout";
    row.Update();
    EXPECT_FALSE(row.chronothermostatButton()->item()->isActive());

    // a record replaces the picture, none keeps record and look
    IconModel other = Icon();
    other.set_IconSelectedTextureColor({77, 77, 77, 255});
    row.SetIcon(other);
    // The value is still on, so the new record's selected tint shows at once, without an Update.
    EXPECT_EQ(77, Shown(row));
    row.SetIcon(std::nullopt);
    EXPECT_EQ(77, Shown(row));
    EXPECT_EQ(engine::Color32(77, 77, 77, 255), row.GetIcon().IconSelectedTextureColor());
    row.SetValue(false);
    // The replacement record was copied from Icon() with only the selected tint changed, so
    // switching off shows 10 again.
    EXPECT_EQ(10, Shown(row));
}

TEST_F(ChronothermostatRowTest, SwitchedOffFromOutsideTheButtonsStillDimButStayInert) {
    auto& row = NewRow();
    Counts n;
    Count(row, n);
    kplIGui3dItem* sw = row.switchButton()->item();
    kplIGui3dItem* popUp = row.chronothermostatButton()->item();
    row.DisableAllInteraction(true);
    // The order matters: the second pass enables the row again while the outside switch-off still
    // holds, and shows that this clears the dimming but does not bring the interaction back.
    for (bool disabled : {true, false}) {
        SCOPED_TRACE(disabled);
        row.set_IsDisable(disabled);
        for (const kplIGui3dItem* b : {sw, popUp}) {
            EXPECT_NEAR(disabled ? 0.5f : 0, b->transparency(), 1e-5f);
            EXPECT_FALSE(b->isInteractive());
        }
        EXPECT_FALSE(row.item()->isInteractive());
        Tap(*sw);
        Tap(*popUp);
        // The counts are not reset between passes, so zero here covers the taps of both.
        EXPECT_EQ(0, n.values + n.popUps);
    }
    row.DisableAllInteraction(false);
    row.Update();
    for (const kplIGui3dItem* b : {sw, popUp}) EXPECT_TRUE(b->isInteractive());
    Tap(*popUp);
    // Exactly one event: the listener is still attached, and none of the taps made while switched
    // off is delivered late.
    EXPECT_EQ(1, n.popUps);
}
