// The GUI system's shared overlays on a started system with the panels' buttons for its
// click regions and stand-ins for the later widgets: the drop-down list (geometry, rows,
// closing by a tap beside it or on a row), the keyboard region, the message box, the
// pop-up, message-box and overlay layers, the diagnostics' selection area and the
// blurred-background settings.
#include "tests/toolkit/SystemTestSupport.h"

#include "engine/input/Input.h"
#include "engine/input/InputScript.h"
#include "engine/input/InputSystem.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dCameraBlurProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplKeyboardManager.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using kpl::Stage::Gui::System;
using Style = kplGui3dDropDownProControllerEVisualItemsStyle;
using Action = kplKeyboardManagerControllerEKeybordAction;

namespace {

// A Pro text field: its own keyboard listener records what the edit reports.
class FakeTextField final : public FakeWidgetBase, public TextFieldSettings {
public:
    // The handler captures this, so the field must stay at the address where it was built. Actions
    // are kept in order of arrival, which lets the tests compare whole sequences and notice a
    // second, unwanted report.
    FakeTextField() {
        listener +=
            [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController*) { actions.push_back(a); };
    }
    void ShowCursor(bool show) override { cursorShown = show; }
    std::string textValue() const override { return value; }
    void set_textValue(const std::string& t) override { value = t; }
    // Hands out the field's own event, so whatever the edit reports through it lands in actions.
    kplKeyboardManagerEvent* onKeyboardCallback() override { return &listener; }

    bool cursorShown = false;
    std::string value;
    kplKeyboardManagerEvent listener;
    std::vector<Action> actions;
};

// Pixels of a world point on the 1080 x 1920 screen (the view is 1.125 x 2 units).
std::string Px(float x, float y) {
    // World x runs from -0.5625 to 0.5625 and y from -1 to 1, with y counted from the bottom.
    // Px(0, 0.25) gives (0 + 0.5) * 1080 = 540 and (0.125 + 0.5) * 1920 = 1200, so "540 1200". The
    // cast cuts fractions off, so tap points belong well inside or outside an edge, not on it.
    return std::to_string(static_cast<int>((x / 1.125f + 0.5f) * 1080)) + " " +
           std::to_string(static_cast<int>((y / 2 + 0.5f) * 1920));
}

class OverlaysTest : public SystemTest {
protected:
    // The input is detached while the world still exists, hence before the base's TearDown. The
    // text field lookup is static state of System and would outlast the test, so an empty one is
    // put back.
    void TearDown() override {
        if (world) engine::InputSystem::Detach(*world);
        System::SetTextFieldLookup({});
        SystemTest::TearDown();
        engine::Input::Reset();
    }
    // The number that starts a script line is the frame of its event, counted anew for a newly
    // attached script. With clicks on frames 2 and 6, Frames(4) delivers the first one, and a
    // second Frames(4) the other.
    void Script(const std::string& script) {
        engine::InputSystem::Attach(*world, std::make_shared<engine::InputScript>(engine::InputScript::Parse(script)));
    }
    void Frames(int n) { world->StepFrames(n, clock, 0.125); }

    // A field under the host with its top-left corner at (x, y), 0.4 x 0.1 units, with
    // `count` entries, the second one's text the longest.
    FakeDropDown& Field(float x, float y, int count, Style style = Style::TavClassic) {
        auto* c = MakeFakeWidget<FakeDropDown>("field", System::transform());
        FakeDropDown& f = c->m_controller;
        // Layer 30 is the one the main camera draws, and the event regions rest on it too.
        f.it().set_layer(30);
        f.it().set_size({0.4f, 0.1f, 0});
        f.it().transform()->set_position({x, y, 0});
        // The icon's width counts towards the width the list needs, together with the longest text
        // and a gap of 0.01.
        f.iconButton = MakeButton("icon", &c->transform());
        f.iconButton->item()->set_size({0.05f, 0.05f, 0});
        for (int i = 0; i < count; ++i)
            f.entries.push_back({"entry " + std::to_string(i), nullptr, {1, 1, 0, 0}, {1, 1, 1, 1}});
        // 0.2 + 0.05 + 0.01 = 0.26 is less than the field's 0.4, so the list takes the field's
        // width unless a test raises textLength.
        f.textLength = 0.2f;
        f.style = style;
        return f;
    }
    // Dereferences without a check, as do the two region helpers below, so Start must have run
    // with the widgets installed.
    FakeList& List() { return *As<FakeList>(F().m_dropdownList.get()); }
    kplIGui3dItem& DropRegion() { return *F().m_dropdownEventRegion->item(); }
    kplIGui3dItem& SelRegion() { return *F().m_selectionEventRegion->item(); }
    FakeTextField& TextField(float x, float y) {
        auto* c = MakeFakeWidget<FakeTextField>("text", System::transform());
        c->m_controller.it().set_layer(30);
        c->m_controller.it().set_size({0.4f, 0.1f, 0});
        c->m_controller.it().transform()->set_position({x, y, 0});
        return c->m_controller;
    }
    // Turns a tapped scene object into its text field, or null when the object carries none. The
    // keyboard region needs it to tell a tap on another field from a tap elsewhere, so it has to
    // be installed before the tap is played.
    static void InstallTextFieldLookup() {
        System::SetTextFieldLookup([](engine::SceneObject& obj) -> kplIGui3dTextProController* {
            auto* c = obj.GetComponent<FakeWidgetComponent<FakeTextField>>();
            return c ? &c->m_controller : nullptr;
        });
    }
    // The cast is unchecked: it relies on the system's keyboard manager handle holding a
    // kplKeyboardManagerController, which has the secure flag the tests read.
    kplKeyboardManagerController& Keyboard() {
        return static_cast<kplKeyboardManagerController&>(*F().m_keboardManager.get());
    }
};

} // namespace

TEST_F(OverlaysTest, DropDownOpensBelowTheFieldAndATapBesideTheListClosesIt) {
    Start(0);
    FakeDropDown& field = Field(-0.2f, 0.5f, 3);
    int closed = 0;
    System::ShowDropDown(&field, [&] { ++closed; });

    FakeList& list = List();
    ASSERT_TRUE(list.item()->isActive());
    EXPECT_TRUE(F().m_dropdownCamera->sceneObject()->active());
    EXPECT_TRUE(Registered(F().m_dropdownCamera.get()));
    // rows as high as the field, the list's top edge on the field's bottom edge
    const engine::Vector3 pos = list.item()->transform()->position();
    // The field's corner is at (-0.2, 0.5) and it is 0.1 high, so its bottom edge is at 0.5 - 0.1
    // = 0.4. Three rows of 0.1 then make the list 0.3 high, down to y = 0.1.
    EXPECT_NEAR(-0.2f, pos.x, 1e-5);
    EXPECT_NEAR(0.4f, pos.y, 1e-5);
    EXPECT_NEAR(-10, pos.z, 1e-5);
    EXPECT_NEAR(0.4f, list.item()->size().x, 1e-5);
    EXPECT_NEAR(0.3f, list.item()->size().y, 1e-5);
    EXPECT_FALSE(list.alignedBottom);
    // the region just behind the list on the field's layer
    EXPECT_TRUE(DropRegion().isActive());
    EXPECT_NEAR(-9.999f, DropRegion().transform()->position().z, 1e-5);
    // classic rows alternate the skin's B and A colours, starting with B
    ASSERT_EQ(3u, list.rows.size());
    const kplIGui3dSkinPro* skin = System::skin();
    for (int i = 0; i < 3; ++i) {
        kplIGui3dItem* row = list.rows[i]->item();
        EXPECT_NEAR(0.4f, row->size().x, 1e-5);
        EXPECT_NEAR(0.1f, row->size().y, 1e-5);
        EXPECT_EQ(i % 2 == 0 ? skin->tavBackgroundColorB() : skin->tavBackgroundColorA(), row->mesh()->color());
    }
    // Handles instead of plain pointers: closing destroys the rows, and a handle then answers null
    // where a pointer would dangle.
    std::vector<engine::Handle<engine::SceneObject>> rowObjects;
    for (auto* r : list.rows) rowObjects.emplace_back(r->item()->gameObject());

    // a second Show while open changes nothing, not even the close action
    int other = 0;
    System::ShowDropDown(&field, [&] { ++other; });
    EXPECT_EQ(3u, list.rows.size());

    // a tap on the list keeps it open; a tap beside it closes it
    Script("2 click " + Px(0, 0.25f) + "\n6 click " + Px(0.4f, 0.3f) + "\n");
    Frames(4);
    EXPECT_TRUE(list.item()->isActive());
    EXPECT_EQ(0, closed);
    Frames(4);
    EXPECT_FALSE(list.item()->isActive());
    EXPECT_EQ(1, closed);
    // Still zero after the close, so the second Show's action was dropped and not merely queued
    // behind the first.
    EXPECT_EQ(0, other);
    EXPECT_EQ(-1, field.selected);
    EXPECT_TRUE(list.rows.empty());
    for (const auto& o : rowObjects) EXPECT_EQ(nullptr, o.get()); // destroyed with the list's rows
    EXPECT_FALSE(DropRegion().isActive());
    EXPECT_EQ(30, DropRegion().layer());
    EXPECT_FALSE(F().m_dropdownCamera->sceneObject()->active());
    EXPECT_FALSE(Registered(F().m_dropdownCamera.get()));

    // the field goes away: the close action runs once more, then is forgotten
    System::HideDropDown();
    EXPECT_EQ(2, closed);
    System::HideDropDown();
    EXPECT_EQ(2, closed);
}

// Raises the list's selectionChanged directly instead of playing a tap. Its arguments are the
// list, the row that became selected and the row that lost the selection.
TEST_F(OverlaysTest, TappingARowSelectsItAndClosesTheList) {
    Start(0);
    FakeDropDown& field = Field(-0.2f, 0.5f, 3);
    int closed = 0;
    System::ShowDropDown(&field, [&] { ++closed; });
    FakeList& list = List();
    // Taken after the opening, so that refreshes made by ShowDropDown do not count and the
    // selection has to cause exactly one more.
    const int updates = field.updates;
    list.selectionChanged(&list, list.rows[1], list.rows[0]);
    EXPECT_EQ(1, field.selected);
    EXPECT_EQ(updates + 1, field.updates);
    EXPECT_EQ(1, closed);
    EXPECT_FALSE(list.item()->isActive());
    EXPECT_FALSE(Registered(F().m_dropdownCamera.get()));

    // a lost row alone closes without selecting
    System::ShowDropDown(&field, [&] { ++closed; });
    list.selectionChanged(&list, nullptr, list.rows[2]);
    EXPECT_EQ(1, field.selected);
    EXPECT_EQ(2, closed);
}

TEST_F(OverlaysTest, DropDownGeometryAndLooks) {
    Start(0);
    {
        SCOPED_TRACE("no entries: nothing opens, the action and the camera wait for the close");
        FakeDropDown& field = Field(-0.2f, 0.5f, 0);
        int closed = 0;
        System::ShowDropDown(&field, [&] { ++closed; });
        EXPECT_FALSE(List().item()->isActive());
        EXPECT_TRUE(Registered(F().m_dropdownCamera.get()));
        // Needed even though no list was opened: this call runs the waiting action and takes the
        // camera out of the tap handling again.
        System::HideDropDown();
        EXPECT_EQ(1, closed);
        EXPECT_FALSE(Registered(F().m_dropdownCamera.get()));
    }
    {
        SCOPED_TRACE("near the bottom: upwards, cut to the room above the field, content at its end");
        // Thirty rows of 0.1 would need 3 units. Below the field there are 0.4 left, from -0.6 to
        // -1, and above it 1.5, so the list goes up. The height is cut but the rows are not: all
        // thirty exist, and aligning to the bottom shows the ones next to the field.
        FakeDropDown& field = Field(-0.2f, -0.5f, 30);
        field.textLength = 0.6f; // wider than the field: 0.6 + icon 0.05 + 0.01
        System::ShowDropDown(&field, {});
        FakeList& list = List();
        EXPECT_NEAR(1.5f, list.item()->size().y, 1e-4); // from y = -0.5 to the top at 1
        EXPECT_NEAR(0.66f, list.item()->size().x, 1e-4);
        EXPECT_TRUE(list.alignedBottom);
        EXPECT_EQ(30u, list.rows.size());
        System::HideDropDown();
    }
    // Entry colour going in, list colour and row alpha expected out. An Auto list contrasts with
    // its entries: black behind white ones, white behind dark ones. The Normal case leaves
    // listColour unset because the loop does not compare it.
    struct Look {
        Style style;
        engine::Color entry;
        engine::Color listColour;
        float rowScale;
    };
    for (const Look& l :
         {Look{Style::Auto, {1, 1, 1, 1}, {0, 0, 0, 1}, 0.01f},
          Look{Style::Auto, {0.1f, 0.1f, 0.1f, 1}, {1, 1, 1, 1}, 0.01f}, Look{Style::Normal, {1, 1, 1, 1}, {}, 0.3f}}) {
        SCOPED_TRACE(ToString(l.style));
        FakeDropDown& field = Field(-0.2f, 0.5f, 2, l.style);
        for (auto& e : field.entries) e.color = l.entry;
        // Two different values are planted so their effects can be told apart: for Normal the rows
        // must take over the field's 0.25, while the list's own 0.5 must be reset to 0.
        field.it().set_transparency(0.25f);
        FakeList& list = List();
        list.item()->set_transparency(0.5f);
        System::ShowDropDown(&field, {});
        ASSERT_EQ(2u, list.rows.size());
        if (l.style == Style::Auto) {
            EXPECT_EQ(l.listColour, list.item()->mesh()->color());
        } else {
            EXPECT_FLOAT_EQ(0, list.item()->transparency());
        }
        for (auto* r : list.rows) {
            auto* row = As<FakeDropDownRow>(r);
            EXPECT_FALSE(row->line);
            EXPECT_EQ(l.entry, row->iconButton->item()->mesh()->color());
            EXPECT_NEAR(l.rowScale, row->item()->mesh()->color().a, 1e-6);
            if (l.style == Style::Normal) {
                EXPECT_FLOAT_EQ(0.25f, row->item()->transparency());
            }
        }
        // Without this close the next round's Show would change nothing, and its checks would meet
        // the rows of the round before.
        System::HideDropDown();
    }
}

TEST_F(OverlaysTest, KeyboardRegionMovesTheEditToATappedFieldOrEndsIt) {
    Start(0);
    InstallTextFieldLookup();
    // The three fields share x from -0.5 to -0.1 and lie half a unit apart, each 0.1 high. The
    // taps at (-0.3, -0.05) and (-0.3, -0.55) therefore hit the middle of the second and the
    // third.
    FakeTextField& a = TextField(-0.5f, 0.5f);
    FakeTextField& b = TextField(-0.5f, 0.0f);
    FakeTextField& readOnly = TextField(-0.5f, -0.5f);
    readOnly.isEditable = false;
    // Set beforehand so that the false expected after ShowKeyboard has to be written by it and is
    // not just a default.
    Keyboard().set_secure(true);

    System::ShowKeyboard(&a, true);
    EXPECT_FALSE(Keyboard().secure()); // a plain field gets an open keyboard
    EXPECT_TRUE(SelRegion().isActive());
    EXPECT_EQ(30, SelRegion().layer());
    // The fields stand at z = 0 and smaller values are nearer, so the region lies in front of them
    // and receives the tap first, then passes the edit on.
    EXPECT_NEAR(-9.5f, SelRegion().transform()->localPosition().z, 1e-6);

    // a tap on another editable field moves the edit there, the keyboard stays open
    Script("2 click " + Px(-0.3f, -0.05f) + "\n6 click " + Px(-0.3f, -0.55f) + "\n");
    Frames(4);
    // Exactly one Done: moving the edit finishes it for the old field, while the new one has
    // reported nothing yet.
    EXPECT_EQ(std::vector<Action>{Action::Done}, a.actions);
    EXPECT_TRUE(b.cursorShown);
    EXPECT_TRUE(b.actions.empty());
    EXPECT_TRUE(SelRegion().isActive());
    // a tap on a field that cannot be edited ends the edit with Done
    Frames(4);
    EXPECT_EQ(std::vector<Action>{Action::Done}, b.actions);
    EXPECT_FALSE(SelRegion().isActive());
    EXPECT_TRUE(readOnly.actions.empty());
}

TEST_F(OverlaysTest, KeyboardsOwnEndAndTheHidesTakeTheRegionAway) {
    Start(0);
    FakeTextField& a = TextField(-0.5f, 0.5f);
    {
        SCOPED_TRACE("Escape on the desktop");
        tavtest::LogCapture log;
        System::ShowKeyboard(&a, true);
        Script("2 key press Escape\n");
        Frames(3);
        EXPECT_TRUE(log.Contains("_keboardManager onKeyboardCallback"));
        EXPECT_FALSE(SelRegion().isActive());
        // The system's handler must be gone after the close. Left in place, it would run again at
        // the end of the next edit.
        EXPECT_TRUE(Keyboard().onKeyboardCallback().Empty());
        // the manager reports Cancel, the handler's close Done (the action is not looked at)
        EXPECT_EQ((std::vector<Action>{Action::Cancel, Action::Done}), a.actions);
    }
    // Each block compares the complete list of actions, so what the block before recorded has to
    // go first.
    a.actions.clear();
    {
        SCOPED_TRACE("HideKeyboard");
        System::ShowKeyboard(&a, true);
        // Moved off its layer on purpose: hiding must put the region back on 30, not just switch
        // it off.
        SelRegion().set_layer(27);
        System::HideKeyboard();
        EXPECT_EQ(std::vector<Action>{Action::Done}, a.actions);
        EXPECT_FALSE(SelRegion().isActive());
        EXPECT_EQ(30, SelRegion().layer());
    }
    a.actions.clear();
    {
        SCOPED_TRACE("HideKeyboardWithoutDone");
        System::ShowKeyboard(&a, true);
        System::HideKeyboardWithoutDone();
        // One Cancel and no Done, the difference from HideKeyboard that callers depend on.
        EXPECT_EQ(std::vector<Action>{Action::Cancel}, a.actions);
        EXPECT_FALSE(SelRegion().isActive());
    }
    {
        SCOPED_TRACE("without closeOnClick the region stays hidden");
        System::ShowKeyboard(&a, false);
        EXPECT_FALSE(SelRegion().isActive());
        System::HideKeyboard();
    }
}

TEST_F(OverlaysTest, MessageBoxTakesItsLevelsColourAndATapAroundItClosesIt) {
    Start(0);
    kplIGui3dMessageBoxProController* box = F().m_messageBox.get();
    ASSERT_NE(nullptr, box);
    const kplIGui3dSkinPro* skin = System::skin();
    struct Case {
        kpl::EPriorityLevel level;
        engine::Color colour;
        const char* message;
    };
    // Warning and Alert have colours of their own; Info and Level_5 both fall to the background
    // colour. The texts go longer, shorter and longer again, so the box has to be fitted anew in
    // every round and cannot keep an earlier size.
    for (const Case& c : {Case{kpl::EPriorityLevel::Level_Warning, skin->warningColor(), "Hello"},
                          Case{kpl::EPriorityLevel::Level_Alert, skin->alertColor(), "Hello there"},
                          Case{kpl::EPriorityLevel::Level_Info, skin->backgroundColor(), "Hi"},
                          Case{kpl::EPriorityLevel::Level_5, skin->backgroundColor(), "Hello"}}) {
        SCOPED_TRACE(static_cast<int>(c.level));
        System::ShowMessageBox(c.message, c.level);
        EXPECT_EQ(c.colour, box->selectionAreaColor());
        EXPECT_EQ(c.colour, box->selectionAreaMesh()->color()); // painted by the box's Update
        EXPECT_EQ(c.message, box->message());
        // fitted to its text (no buttons): the text's size and a margin of 0.1
        const engine::Vector3 text = box->text()->textBounds().size();
        EXPECT_NEAR(text.x + 0.1f, box->item()->size().x, 1e-4);
        EXPECT_NEAR(text.y + 0.1f, box->item()->size().y, 1e-4);
        EXPECT_TRUE(box->item()->isActive());
        EXPECT_NEAR(-90, box->item()->transform()->localPosition().z, 1e-5);
        EXPECT_TRUE(F().m_messageBoxCamera->sceneObject()->active());
        // One entry in every round, so repeated showing does not pile up registrations.
        EXPECT_EQ(1, RegisteredCount(F().m_messageBoxCamera.get()));
        // Calls the handler as a tap on the area around the box would. It is subscribed by
        // ShowMessageBox, so it exists only between showing and closing.
        box->onSelectionAreaCallback()(box);
        EXPECT_FALSE(box->item()->isActive());
        EXPECT_FALSE(F().m_messageBoxCamera->sceneObject()->active());
        EXPECT_FALSE(Registered(F().m_messageBoxCamera.get()));
        EXPECT_TRUE(box->onSelectionAreaCallback().Empty()); // one-time handler
    }
}

TEST_F(OverlaysTest, PopUpAndMessageBoxLayersShowTheirCameraOnce) {
    Start(0);
    // Plain function pointers to System's static calls let one loop run the same steps for both
    // layers, each with its own camera and layer number.
    struct Layer {
        void (*show)(kplIGui3dBaseController*);
        void (*hide)();
        engine::Camera* camera;
        int layer;
    };
    for (const Layer& l :
         {Layer{System::ShowLayerPopUp, System::HideLayerPopUp, F().m_popupCamera.get(), 28},
          Layer{System::ShowLayerMessageBox, System::HideLayerMessageBox, F().m_messageBoxCamera.get(), 27}}) {
        SCOPED_TRACE(l.layer);
        kplIGui3dButtonProController* panel = MakeButton("panel", System::transform());
        l.show(panel);
        // The repeated show is deliberate: the camera must still be registered once, so that a
        // single hide removes it completely.
        l.show(panel);
        EXPECT_EQ(l.layer, panel->item()->layer());
        EXPECT_TRUE(l.camera->sceneObject()->active());
        EXPECT_EQ(1, RegisteredCount(l.camera));
        l.hide();
        EXPECT_FALSE(l.camera->sceneObject()->active());
        EXPECT_FALSE(Registered(l.camera));
        EXPECT_EQ(l.layer, panel->item()->layer()); // the item stays on its layer
    }
}

TEST_F(OverlaysTest, OverlayCameraWithATapBesideTheOverlay) {
    Start(0);
    engine::Camera* overlay = F().m_overlayCamera.get();
    int clicked = 0;
    OverlayLayerEvent onClick;
    onClick += [&] { ++clicked; };
    // The first flag shows the camera, the second opens the selection region so that a tap beside
    // the overlay ends it and raises onClick.
    System::ShowOverlayCamera(true, true, onClick);
    EXPECT_TRUE(overlay->sceneObject()->active());
    EXPECT_TRUE(Registered(overlay));
    EXPECT_TRUE(SelRegion().isActive());
    EXPECT_NEAR(-9.5f, SelRegion().transform()->localPosition().z, 1e-6);

    F().m_selectionEventRegion->onClickedCallback()(F().m_selectionEventRegion.get());
    EXPECT_EQ(1, clicked);
    EXPECT_FALSE(SelRegion().isActive());
    EXPECT_FALSE(Registered(overlay));
    EXPECT_TRUE(overlay->sceneObject()->active()); // the caller hides its overlay

    // hiding with closeOnClick still stops the taps and hides the region
    System::ShowOverlayCamera(true, false, {});
    // The show above had no closeOnClick and so left the region hidden. It is switched on by hand
    // to make the hide's effect on it visible.
    SelRegion().set_isActive(true);
    System::ShowOverlayCamera(false, true, {});
    EXPECT_FALSE(overlay->sceneObject()->active());
    EXPECT_FALSE(Registered(overlay));
    EXPECT_FALSE(SelRegion().isActive());
}

TEST_F(OverlaysTest, SelectionAreaTellsWhetherATapFellOnTheShownItem) {
    Start(0);
    // the key item: 0.4 x 0.2 units with its top-left corner at (-0.5, 0.5)
    auto* key = MakeFakeWidget<FakeTextField>("keyItem", System::transform());
    key->m_controller.it().set_layer(30);
    key->m_controller.it().set_size({0.4f, 0.2f, 0});
    key->m_controller.it().transform()->set_position({-0.5f, 0.5f, 0});
    System::ShowSelectionArea(&key->m_controller);
    EXPECT_TRUE(SelRegion().isActive());
    EXPECT_EQ(30, SelRegion().layer());
    EXPECT_NEAR(-9.5f, SelRegion().transform()->localPosition().z, 1e-6);

    struct Case {
        const char* what;
        float x, y;
        bool inside;
    };
    for (const Case& c : {Case{"inside", -0.3f, 0.4f, true}, Case{"beside", 0.3f, -0.4f, false},
                          Case{"just right of it", -0.05f, 0.4f, false}}) {
        SCOPED_TRACE(c.what);
        // A fresh capture and a fresh script for each case, so neither log lines nor frame numbers
        // carry over.
        tavtest::LogCapture log;
        Script("2 click " + Px(c.x, c.y) + "\n");
        Frames(4);
        const std::vector<std::string> lines = log.Lines();
        if (c.inside) {
            ASSERT_EQ(2u, lines.size());
            // the hit object's name, the screen point and the item's bounds
            EXPECT_EQ(0u, lines[0].find("[info] _selectionEventRegion (")) << lines[0];
            EXPECT_NE(std::string::npos, lines[0].find(key->m_controller.it().bounds().ToString())) << lines[0];
            EXPECT_EQ("[info] Clicked on key obj", lines[1]);
        } else {
            // The number of lines is left open here and just the last one is compared. The
            // assertion guards back(), which must not be called on an empty vector.
            ASSERT_FALSE(lines.empty());
            EXPECT_EQ("[info] Clicked outside key obj", lines.back());
            EXPECT_EQ(0u, log.Count("Clicked on key obj"));
        }
        // Because the region stays, the next case can tap it without calling ShowSelectionArea
        // again.
        EXPECT_TRUE(SelRegion().isActive()); // the region stays
    }
}

TEST_F(OverlaysTest, BlurredBackgroundSettingsWithAndWithoutTheBlurEffect) {
    for (int fx : {0, 2, 1}) {
        SCOPED_TRACE(fx);
        // Each round builds and ends its own system. The SetUp after the loop leaves the fixture
        // in the state that the framework's own TearDown expects.
        SetUp();
        Start(fx);
        kplIGui3dButtonProController* panel = MakeButton("panel", System::transform());
        panel->item()->set_size({0.5f, 0.5f, 0});
        int layer = 0;
        std::shared_ptr<engine::RenderTexture> texture;
        // Filled with 9 so that the zeros expected without the effect must have been written by
        // the call.
        engine::Vector2 offset{9, 9}, size{9, 9};
        const bool blurred = System::GetBluredTextureSetting(panel, layer, texture, offset, size);
        // Layer 31 comes back with or without the effect. The ordinary cameras draw it but the
        // blur camera does not, so a panel there is not part of its own blurred background.
        EXPECT_EQ(31, layer);
        // Bit 0 alone decides: 0 and 2 give 0, 1 gives 1. The value 2 checks that another effect
        // does not pass for the blur.
        EXPECT_EQ(fx & 1, blurred);
        if (!blurred) {
            EXPECT_EQ(nullptr, texture);
            EXPECT_EQ(engine::Vector2(0, 0), offset);
            EXPECT_EQ(engine::Vector2(0, 0), size);
        } else {
            EXPECT_EQ(System::fxCamera()->texture(), texture);
            EXPECT_GT(size.x, 0);
            EXPECT_GT(size.y, 0);
        }
        TearDown();
    }
    SetUp();
}
