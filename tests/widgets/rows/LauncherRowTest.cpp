// The launcher rows (map template, PIN pad, remote control), scripted on the fake clock:
// which callback a tap on the button raises in and out of timer mode, the button's place
// in each style, the hidden and disabled looks, change-only setters and the icon.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Time.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "widgets/rows/kplGui3dTavRemoteControlRowPro.h"
#include "widgets/rows/kplGui3dTavRowMapTemplatePro.h"
#include "widgets/rows/kplGui3dTavRowPinPadPro.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

// The rows that are tapped fit the 1080 x 1920 screen, 6 row heights wide from its left edge.
constexpr float kLeft = -0.55f, kTop = 0.5f;

// One launcher row seen through what the three have in common, with counters of its
// two callbacks.
struct Launcher {
    std::string kind;
    // Not owned. It refers to the row that New() made in the GUI system running at that time, so a
    // Launcher is used only until the next Restart().
    kplGui3dTavRowLauncherBase* row = nullptr;
    // Wrapped in functions because the rows spell these setters differently: set_IsDisable and
    // set_IsHide on the map template and the PIN pad, set_isDisable and set_isHide on the remote
    // control.
    std::function<void(bool)> setDisable, setHide;
    std::function<void(std::optional<IconModel>)> setIcon;
    // Kept apart from the creation of the row so that a case can leave the pop-up callback empty.
    // The handler it adds also checks that the row passes itself as the sender.
    std::function<void()> subscribePopUp;
    int popUps = 0;
    int components = 0;

    kplIGui3dItem& item() const { return *row->item(); }
    kplIGui3dItem& buttonItem() const { return *row->button()->item(); }
    kplIGui3dMesh& buttonMesh() const { return *row->button()->item()->mesh(); }
    void subscribeComponent() {
        // The handler keeps this Launcher's address, so the object must neither move nor be copied
        // elsewhere once it has subscribed. New() holds it on the heap for that reason.
        row->onClickComponentCallback() += [this] { ++components; };
    }
};

// Runs the same checks over the three launcher rows. A table case calls Restart() first and New()
// after it, then works through the returned Launcher; H is valid from SetUp() on.
class LauncherRowTest : public WidgetsTest {
protected:
    enum class EKind { MapTemplate, PinPad, RemoteControl };
    static constexpr EKind kKinds[] = {EKind::MapTemplate, EKind::PinPad, EKind::RemoteControl};

    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        // Read again at each start, so sizes a test computes from H after a Restart() belong to
        // the running system.
        H = RowH();
    }
    // A fresh GUI system for the next case of a table.
    void Restart() {
        // The calls stay paired with those of the test runner: it has already called SetUp() and
        // will call TearDown() once more at the end. A Launcher& taken before this point must not
        // be used afterwards.
        TearDown();
        SetUp();
    }

    // A row made the factory's way, `W` x `H` with its top-left corner at (kLeft, kTop),
    // in `style`, labelled and laid out once.
    template <class Shell, class Controller>
    Controller& MakeRow(float W, EStyle style) {
        auto& row = Make<Shell>("launcher");
        // The style is set before the size and the first Update(), so that layout already runs in
        // the requested style.
        row.item()->set_eVisualStyle(style);
        row.item()->set_size({W, H, 0});
        row.item()->transform()->set_position({kLeft, kTop, 0});
        row.baseItemRow()->set_label("Living room");
        row.Update();
        return row;
    }
    // Builds the row of the given kind and fills a Launcher with lambdas that hide the differences
    // in type, setter names and pop-up callback. The returned reference stays valid while the
    // fixture lives, but the row behind it only until the next Restart().
    Launcher& New(EKind kind, float W, EStyle style = EStyle::RowStyle) {
        auto l = std::make_unique<Launcher>();
        // The address is taken before the Launcher is filled, because the subscribePopUp lambdas
        // capture it. The temporary assigned to *p below is gone by the time they run, so they
        // count through p.
        Launcher* p = l.get();
        switch (kind) {
        case EKind::MapTemplate: {
            auto& r = MakeRow<kplGui3dTavRowMapTemplatePro, kplGui3dTavRowMapTemplateProController>(W, style);
            *p = Launcher{"map template",
                          &r,
                          [&r](bool v) { r.set_IsDisable(v); },
                          [&r](bool v) { r.set_IsHide(v); },
                          [&r](std::optional<IconModel> i) { r.SetIcon(std::move(i)); },
                          [&r, p] {
                              r.onMapTemplatePopUpClick() += [&r, p](kplIGui3dTavRowMapTemplateProController* s) {
                                  // The cast turns the row into the interface pointer the callback
                                  // hands out, so that both sides of the comparison have the same
                                  // type.
                                  EXPECT_EQ(static_cast<kplIGui3dTavRowMapTemplateProController*>(&r), s);
                                  ++p->popUps;
                              };
                          }};
            break;
        }
        case EKind::PinPad: {
            auto& r = MakeRow<kplGui3dTavRowPinPadPro, kplGui3dTavRowPinPadProController>(W, style);
            *p = Launcher{"PIN pad",
                          &r,
                          [&r](bool v) { r.set_IsDisable(v); },
                          [&r](bool v) { r.set_IsHide(v); },
                          [&r](std::optional<IconModel> i) { r.SetIcon(std::move(i)); },
                          [&r, p] {
                              r.onPopUpClick() += [&r, p](kplIGui3dTavRowPinPadProController* s) {
                                  EXPECT_EQ(static_cast<kplIGui3dTavRowPinPadProController*>(&r), s);
                                  ++p->popUps;
                              };
                          }};
            break;
        }
        case EKind::RemoteControl: {
            auto& r = MakeRow<kplGui3dTavRemoteControlRowPro, kplGui3dTavRowRemoteControlProController>(W, style);
            *p = Launcher{"remote control",
                          &r,
                          [&r](bool v) { r.set_isDisable(v); },
                          [&r](bool v) { r.set_isHide(v); },
                          [&r](std::optional<IconModel> i) { r.SetIcon(std::move(i)); },
                          [&r, p] {
                              r.onRemoteControlPopUpClick() += [&r, p](kplIGui3dTavRowRemoteControlProController* s) {
                                  EXPECT_EQ(static_cast<kplIGui3dTavRowRemoteControlProController*>(&r), s);
                                  ++p->popUps;
                              };
                          }};
            break;
        }
        }
        // Moving the unique_ptr leaves the Launcher itself where it is, so p and the references
        // held by tests survive a growing vector.
        m_launchers.push_back(std::move(l));
        return *p;
    }

    // Clicks the pixel `at` and runs the frames the click needs.
    void Click(const std::string& at) {
        // The script names an absolute frame, and the click is set for the one after the current
        // frame so that it still lies ahead when Frames() starts stepping.
        Script(std::to_string(engine::Time::frameCount() + 1) + " click " + at + "\n");
        Frames(4);
    }
    // The pixel of the point at `fraction` of a row's width, half a row down.
    std::string AtRow(float W, float fraction) const { return Px(Vector3{kLeft + fraction * W, kTop - H / 2, 0}); }

    static Vector3 LocalPos(const kplIGui3dItem& item) { return item.transform()->localPosition(); }

    float H = 0;
    // Owns the Launchers for the whole test, across restarts, since the handlers subscribed on the
    // rows point into them.
    std::vector<std::unique_ptr<Launcher>> m_launchers;
};

} // namespace

TEST_F(LauncherRowTest, ATapRaisesTheCallbackOfTheModeOnly) {
    struct Case {
        bool timerMode, popUpSet, componentSet;
        int popUps, components;
    };
    const Case cases[] = {
        {false, true, true, 1, 0},  // outside timer mode: the pop-up callback with the row
        {false, false, true, 0, 0}, // ... and never the component callback instead
        {true, true, true, 0, 1},   // timer mode: the component callback only
        {true, true, false, 0, 0},  // ... and never the pop-up callback instead
    };
    for (EKind kind : kKinds) {
        for (const Case& c : cases) {
            // A new row for each case: subscriptions and counts of the case before would otherwise
            // add to this one.
            Restart();
            Launcher& l = New(kind, 6 * RowH());
            SCOPED_TRACE(l.kind + (c.timerMode ? " in timer mode" : "") + (c.popUpSet ? " pop-up set" : "") +
                         (c.componentSet ? " component set" : ""));
            l.row->set_isTimerMode(c.timerMode);
            if (c.popUpSet) l.subscribePopUp();
            if (c.componentSet) l.subscribeComponent();
            // The pixel is worked out from the button's present place, after the mode has been
            // set.
            Click(Px(l.buttonItem()));
            EXPECT_EQ(c.popUps, l.popUps);
            EXPECT_EQ(c.components, l.components);
        }
    }
}

TEST_F(LauncherRowTest, InRowStyleTheButtonIsOneComponentAtTheRightEnd) {
    struct Case {
        float rows;       // the row's width in row heights
        float widthShare; // the button's width as a share of the row's, 0: one row height
    };
    // The widths lie on both sides of six row heights, where a sixth of the row equals one height.
    // At 8 H and 6 H the button is H wide; at 3 H it is 3 H / 6 = 0.5 H.
    const Case cases[] = {{8, 0}, {6, 0}, {3, 1.0f / 6}};
    for (EKind kind : kKinds) {
        for (const Case& c : cases) {
            Restart();
            const float W = c.rows * H;
            Launcher& l = New(kind, W);
            SCOPED_TRACE(l.kind + " " + std::to_string(c.rows) + " rows wide");
            const float w = c.widthShare > 0 ? W * c.widthShare : H;
            EXPECT_NEAR(w, l.buttonItem().size().x, 1e-5f);
            EXPECT_NEAR(H, l.buttonItem().size().y, 1e-5f);
            // The local x is that of the button's left edge, counted from the row's left edge: 7 H
            // in a row of 8 H, 2.5 H in one of 3 H.
            EXPECT_NEAR(W - w, LocalPos(l.buttonItem()).x, 1e-5f);
            EXPECT_NEAR(0, LocalPos(l.buttonItem()).y, 1e-5f);
            EXPECT_NEAR(-0.001f, LocalPos(l.buttonItem()).z, 1e-6f);
            const float offset = l.row->baseItemRow()->text()->offset().x;
            // The label gets the share of the row left after its own offset and the button. With W
            // = 8 H and w = H that is (7 H - offset) / 8 H.
            EXPECT_NEAR(1 - (offset + w) / W, l.row->baseItemRow()->overflowScale().x, 1e-5f);
            // the picture is a centred square of 0.75 of the button
            EXPECT_NEAR(0.75f * std::min(w, H) / w, l.buttonMesh().scale().x, 1e-5f);
        }
    }
}

TEST_F(LauncherRowTest, ATapOnTheLabelIsARowClickAndOnTheButtonAPopUp) {
    const float W = 6 * H;
    Launcher& l = New(EKind::PinPad, W);
    l.subscribePopUp();
    int rowClicks = 0;
    l.row->baseItemRow()->onClickedCallback() += [&](kplIGui3dTavRowProController*) { ++rowClicks; };
    // A fifth of 6 H is 1.2 H, well left of the button, which starts at 5 H.
    Click(AtRow(W, 0.2f));
    EXPECT_EQ(1, rowClicks);
    EXPECT_EQ(0, l.popUps);
    Click(Px(l.buttonItem()));
    // Still one: the tap on the button does not reach the row's own click callback as well.
    EXPECT_EQ(1, rowClicks);
    EXPECT_EQ(1, l.popUps);
}

TEST_F(LauncherRowTest, CompactStylesCoverTheTileUnlessTheRowKeepsItsButton) {
    struct Case {
        EKind kind;
        EStyle style;
        bool covers;
    };
    const Case cases[] = {
        {EKind::MapTemplate, EStyle::IconStyle, true},   {EKind::MapTemplate, EStyle::SummaryStyle, true},
        {EKind::PinPad, EStyle::IconStyle, true},        {EKind::PinPad, EStyle::SummaryStyle, true},
        {EKind::RemoteControl, EStyle::IconStyle, true}, {EKind::RemoteControl, EStyle::SummaryStyle, false},
    };
    for (const Case& c : cases) {
        Restart();
        const float W = 6 * H;
        Launcher& l = New(c.kind, W);
        SCOPED_TRACE(l.kind + " in " + ToString(c.style));
        // Place and size from the row-style layout, H wide at x = 5 H. The remote control in
        // SummaryStyle is expected to keep exactly these.
        const Vector3 before = LocalPos(l.buttonItem());
        const Vector3 sizeBefore = l.buttonItem().size();
        // The style alone is not relied on to move the button; it has to be in place before the
        // size change below, whose layout reads it.
        l.item().set_eVisualStyle(c.style);
        l.item().set_size({2 * H, 2 * H, 0}); // a floor-plan tile; the size change lays it out
        if (c.covers) {
            EXPECT_EQ(Vector3(2 * H, 2 * H, 0), l.buttonItem().size());
            EXPECT_EQ(Vector3(0, 0, -0.001f), LocalPos(l.buttonItem()));
        } else {
            EXPECT_EQ(sizeBefore, l.buttonItem().size());
            EXPECT_EQ(before, LocalPos(l.buttonItem()));
        }
    }
}

TEST_F(LauncherRowTest, SettersLayOutOnlyOnAChange) {
    for (EKind kind : kKinds) {
        Restart();
        Launcher& l = New(kind, 8 * H);
        SCOPED_TRACE(l.kind);
        const Vector3 placed = LocalPos(l.buttonItem());
        // a moved button shows whether a layout ran
        l.buttonItem().transform()->set_localPosition({0, 0, -0.001f});
        // Both flags are already false on a new row, so these two calls must leave the moved
        // button alone.
        l.setDisable(false);
        l.setHide(false);
        EXPECT_EQ(Vector3(0, 0, -0.001f), LocalPos(l.buttonItem()));
        // A real change. No Update() follows, so the button can only be back at its place because
        // the setter itself ran the layout.
        l.setDisable(true);
        EXPECT_EQ(placed, LocalPos(l.buttonItem()));
        EXPECT_TRUE(l.row->baseItemRow()->IsDisable());
    }
}

TEST_F(LauncherRowTest, HiddenAndDisabledButtonsTakeNoTaps) {
    struct Case {
        const char* name;
        bool disabled, hidden;
        float rowTransparency;
        // A disabled button shows 1 - (1 - row transparency) x 0.5: a row at 0.6 gives 1 - 0.4 x
        // 0.5 = 0.8, and a row at 1 stays at 1. Hiding does not enter into this value.
        float buttonTransparency; // with the skin's disableFactor 0.5
        bool drawn, taps;
    };
    const Case cases[] = {
        {"enabled", false, false, 0, 0, true, true},
        {"enabled, faded", false, false, 0.3f, 0.3f, true, true},
        {"disabled, opaque", true, false, 0, 0.5f, true, false},
        {"disabled, faded", true, false, 0.6f, 0.8f, true, false},
        {"disabled, faded out", true, false, 1, 1, true, false},
        {"hidden", false, true, 0, 0, false, false},
        {"hidden and disabled", true, true, 0, 0.5f, false, false},
    };
    for (EKind kind : kKinds) {
        for (const Case& c : cases) {
            Restart();
            // The expected transparencies in the table hold for this factor only, so the test
            // stops if the skin has another.
            ASSERT_FLOAT_EQ(0.5f, Skin().disableFactor());
            Launcher& l = New(kind, 6 * H);
            SCOPED_TRACE(l.kind + ", " + c.name);
            l.subscribePopUp();
            // Taken while the button is still shown and enabled, so the click below goes to the
            // same spot in every case.
            const std::string on = Px(l.buttonItem());
            l.item().set_transparency(c.rowTransparency);
            l.setDisable(c.disabled);
            l.setHide(c.hidden);
            EXPECT_NEAR(c.buttonTransparency, l.buttonItem().transparency(), 1e-5f);
            // Hiding works through this flag of the mesh and not through the item's transparency,
            // which stays 0 for a row that is only hidden.
            EXPECT_EQ(!c.drawn, l.buttonMesh().isTrasparent());
            Click(on);
            EXPECT_EQ(c.taps ? 1 : 0, l.popUps);
            // a later fade follows the same rule
            l.item().set_transparency(0);
            // The dimming is worked out afresh from the row's transparency and does not build up:
            // the disabled row faded to 0.6 goes from 0.8 to 0.5.
            EXPECT_NEAR(c.disabled ? 0.5f : 0, l.buttonItem().transparency(), 1e-5f);
        }
    }
    // enabled and shown again, the button answers
    Restart();
    Launcher& l = New(EKind::MapTemplate, 6 * H);
    l.subscribePopUp();
    l.setDisable(true);
    l.setHide(true);
    l.setDisable(false);
    l.setHide(false);
    Click(Px(l.buttonItem()));
    EXPECT_EQ(1, l.popUps);
    EXPECT_EQ(0, l.buttonItem().transparency());
}

TEST_F(LauncherRowTest, SetIconShowsTheRecordAtOnceOrAtTheNextLayout) {
    IconModel icon;
    // This must be another picture than the remote-control one shown before any record, or the
    // check for an immediate change could not tell the two apart.
    icon.set_Icon(Skin().tavTimerTexture());
    icon.set_IconTextureSize({0.5f, 0.25f, 0});
    icon.set_IconTextureOffset({0.5f, 0.75f, 0});
    icon.set_IconTextureColor({10, 200, 30, 255});
    for (EKind kind : kKinds) {
        Restart();
        Launcher& l = New(kind, 8 * H);
        SCOPED_TRACE(l.kind);
        // before any record: the skin's remote-control picture in white
        ASSERT_TRUE(Skin().tavRemoteTexture());
        EXPECT_EQ(Skin().tavRemoteTexture(), l.buttonMesh().texture());
        EXPECT_EQ(engine::Color::white(), l.buttonMesh().color());

        l.setIcon(icon);
        // The map template and the PIN pad put the record on the mesh within SetIcon(); the remote
        // control only stores it until its next Update().
        const bool atOnce = kind != EKind::RemoteControl;
        // Comparing two bools checks both directions: the remote control must not show the new
        // picture yet.
        EXPECT_EQ(atOnce, l.buttonMesh().texture() == icon.Icon());
        l.row->Update();
        EXPECT_EQ(icon.Icon(), l.buttonMesh().texture());
        EXPECT_EQ(engine::Vector2(0.5f, 0.25f), l.buttonMesh().textureSize());
        EXPECT_EQ(engine::Vector2(0.5f, 0.75f), l.buttonMesh().textureOffset());
        // Compared as bytes, so the conversion to the mesh's colour type and back cannot fail the
        // test by a rounding difference.
        EXPECT_EQ(engine::Color32(10, 200, 30, 255), engine::Color32(l.buttonMesh().color()));

        // no record keeps the picture through later layouts
        l.setIcon(std::nullopt);
        l.row->Update();
        EXPECT_EQ(icon.Icon(), l.buttonMesh().texture());
        EXPECT_EQ(engine::Color32(10, 200, 30, 255), engine::Color32(l.buttonMesh().color()));
        // The map template and the PIN pad drop their stored record on nullopt, and the picture
        // stays because the mesh still has it. The remote control keeps the earlier record.
        EXPECT_EQ(atOnce, !l.row->icon().has_value());
    }
}

TEST_F(LauncherRowTest, TheButtonFollowsTheRowsLayer) {
    for (EKind kind : kKinds) {
        Restart();
        Launcher& l = New(kind, 8 * H);
        SCOPED_TRACE(l.kind);
        // No Update() follows: the button and the label's text object must take over the layer
        // from the setter alone.
        l.item().set_layer(5);
        EXPECT_EQ(5, l.buttonItem().layer());
        EXPECT_EQ(5, l.row->baseItemRow()->text()->gameObject()->layer());
    }
}
