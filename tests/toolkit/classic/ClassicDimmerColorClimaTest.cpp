// The classic dimmer, colour picker and climate panel on a started GUI system with the
// classic widgets installed: their parts, layouts and callbacks under scripted clicks
// and drags. The picker's presses reach its colour map through the map's mesh
// collider, and the colour is the skin's colour map sampled at the texture coordinate
// under the pointer.
#include "tests/toolkit/ClassicTestSupport.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/Texture2D.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/classic/kplGui3dClimaController.h"
#include "toolkit/classic/kplGui3dColorController.h"
#include "toolkit/classic/kplGui3dDimmerController.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTextController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"

#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using engine::Vector3;

namespace {

// The braced lists used as expected values get their type from the other argument: a Vector3 there
// selects this overload, a Color the one below.
bool Near(const Vector3& a, const Vector3& b, float eps = 1e-4f) {
    return std::fabs(a.x - b.x) < eps && std::fabs(a.y - b.y) < eps && std::fabs(a.z - b.z) < eps;
}
// Compares all four channels, alpha included, so two colours that differ only in opacity are not
// near.
bool Near(const Color& a, const Color& b, float eps = 1e-4f) {
    for (int i = 0; i < 4; ++i)
        if (std::fabs(a[i] - b[i]) >= eps) return false;
    return true;
}
Vector3 LocalPos(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition(); }
Vector3 Size(const kplIGui3dBaseController* c) { return c->item()->size(); }

class ClassicPanelTest : public ClassicTest {
protected:
    // The pixel at the fractions (fx across, fy down) of an item's box.
    static std::string At(const kplIGui3dItem& item, float fx, float fy) {
        // fy counts from the top edge while world y grows upwards, hence the subtraction from the
        // maximum. In a box from 0 to 1 on both axes, the fractions (0.5, 0.02) give x 0.5 and y
        // 0.98, just under the top.
        const engine::Bounds b = item.bounds();
        return Px(Vector3{b.min().x + fx * (b.max().x - b.min().x), b.max().y - fy * (b.max().y - b.min().y), 0});
    }
};

// ---- dimmer

class ClassicDimmerTest : public ClassicPanelTest {
protected:
    // The handlers are attached after the first Update, so whatever building and placing the panel
    // reports is not recorded. They write to the fixture's members, which lets a test read them
    // without passing lists around.
    kplGui3dDimmerController& NewDimmer(float w = 1, float h = 1) {
        auto& d = ControllerOf<kplGui3dDimmerController>(kplGui3dSystem::Create3dDimmer());
        Place(*d.item(), -0.5f, 0.5f, w, h);
        d.Update();
        d.onSwitchChanged() += [this](std::uint8_t v) { switches.push_back(v); };
        d.onIntensityChanged() += [this](float v) { changes.push_back(v); };
        d.onIntensityChangedEnd() += [this](float v) { ends.push_back(v); };
        return d;
    }
    // Ids are widened from an 8-bit type to int, so a failed comparison prints numbers and not
    // characters.
    std::vector<int> switches;
    // Changes and ends are kept apart because a drag reports many of the first and one of the
    // second.
    std::vector<float> changes, ends;
};

TEST_F(ClassicDimmerTest, BuildsItsPartsAndKeepsTheirHeightsOnAnyPanel) {
    auto& d = NewDimmer();
    EXPECT_EQ("kplGui3dDimmer", d.item()->name());
    EXPECT_EQ(30, d.item()->layer());
    EXPECT_EQ("Dimmer Light", d.text()->text());
    EXPECT_EQ(engine::TextAnchor::UpperCenter, d.text()->anchor());
    EXPECT_EQ(Skin().backgroundColor(), d.item()->mesh()->color());
    EXPECT_EQ(Skin().backgroundTexture(), d.item()->mesh()->texture());
    EXPECT_EQ("_switchOn", d.switchOn()->item()->name());
    EXPECT_EQ("_switchOff", d.switchOff()->item()->name());
    EXPECT_EQ("", d.switchOn()->text()->text());
    EXPECT_EQ(engine::TextAnchor::LowerCenter, d.switchOn()->text()->anchor());
    kplIGui3dSliderController* s = d.intensity();
    EXPECT_FLOAT_EQ(0.01f, s->step());
    EXPECT_FLOAT_EQ(0, s->min());
    EXPECT_FLOAT_EQ(1, s->max());
    EXPECT_EQ("0 %", s->text()->text());
    EXPECT_EQ(0, d.selectedSwitch());

    struct Case {
        float w, h;
    } panels[] = {{1, 1}, {2, 3}, {0.8f, 0.5f}};
    // Positions and widths are fractions of the panel, but the heights of 0.4 and 0.2 are fixed.
    // On the 2 by 3 panel the switches start at x 0.1 and 1.1, both at y -0.3, and measure 0.8 by
    // 0.4; the slider starts at (0.1, -2.1) and measures 1.8 by 0.2.
    for (const Case& p : panels) {
        // The checks follow without an Update, so the size setter has to lay the parts out at
        // once.
        d.item()->set_size({p.w, p.h, 0});
        EXPECT_TRUE(Near({0.05f * p.w, -0.1f * p.h, -0.01f}, LocalPos(d.switchOff()))) << p.w << "x" << p.h;
        EXPECT_TRUE(Near({0.55f * p.w, -0.1f * p.h, -0.01f}, LocalPos(d.switchOn()))) << p.w << "x" << p.h;
        EXPECT_TRUE(Near({0.4f * p.w, 0.4f, 0}, Size(d.switchOn()))) << p.w << "x" << p.h;
        EXPECT_TRUE(Near({0.05f * p.w, -0.7f * p.h, -0.01f}, LocalPos(s))) << p.w << "x" << p.h;
        EXPECT_TRUE(Near({0.9f * p.w, 0.2f, 0}, Size(s))) << p.w << "x" << p.h;
        EXPECT_TRUE(Near({p.w, p.h, 0}, d.text()->containerSize()));
    }
    // a new layer reaches every part
    d.item()->set_layer(17);
    // The list names its element type because switches and slider come as pointers to different
    // interfaces, from which no common type could be deduced.
    for (kplIGui3dBaseController* part :
         std::initializer_list<kplIGui3dBaseController*>{d.switchOn(), d.switchOff(), s})
        EXPECT_EQ(17, part->item()->layer());
    EXPECT_EQ(17, d.text()->gameObject()->layer());
}

TEST_F(ClassicDimmerTest, SelectedSwitchHighlightsWithoutFiring) {
    auto& d = NewDimmer();
    const Color selection = Skin().selectionColor(), clear(0, 0, 0, 0);
    // The order of the steps matters. 0 and 1 move the highlight; 2 comes right after 0 and 7
    // right after 1, and each leaves the highlight of the step before it, although
    // selectedSwitch() returns the new id.
    struct Step {
        std::uint8_t id;
        Color on, off;
    } steps[] = {{1, selection, clear},
                 {0, clear, selection},
                 {2, clear, selection},
                 {1, selection, clear},
                 {7, selection, clear}};
    for (const Step& s : steps) {
        d.set_selectedSwitch(s.id);
        EXPECT_EQ(s.id, d.selectedSwitch());
        // The highlight is carried by the mesh's alpha colour, and the switch that is not chosen
        // has all four channels at zero. The id is printed as an int because the 8-bit type would
        // print as a character.
        EXPECT_EQ(s.on, d.switchOn()->item()->mesh()->alphaColor()) << int(s.id);
        EXPECT_EQ(s.off, d.switchOff()->item()->mesh()->alphaColor()) << int(s.id);
    }
    // Setting the id from code is silent; the callback belongs to clicks, which the next test
    // covers.
    EXPECT_TRUE(switches.empty());
}

TEST_F(ClassicDimmerTest, EveryClickOnASwitchHighlightsItAndFires) {
    auto& d = NewDimmer();
    Click(*d.switchOn()->item());
    // The second click falls on a switch that is already highlighted and must still be reported,
    // so a listener can receive the same id twice in a row.
    Click(*d.switchOn()->item());
    EXPECT_EQ((std::vector<int>{1, 1}), switches);
    EXPECT_EQ(1, d.selectedSwitch());
    EXPECT_EQ(Skin().selectionColor(), d.switchOn()->item()->mesh()->alphaColor());
    Click(*d.switchOff()->item());
    EXPECT_EQ((std::vector<int>{1, 1, 0}), switches);
    EXPECT_EQ(Skin().selectionColor(), d.switchOff()->item()->mesh()->alphaColor());
    EXPECT_EQ(Color(0, 0, 0, 0), d.switchOn()->item()->mesh()->alphaColor());
    // The switches and the slider are independent: clicking a switch does not touch the intensity.
    EXPECT_TRUE(changes.empty());
}

TEST_F(ClassicDimmerTest, ADragReportsEveryMoveAndTheEndOnceWhileCodeReportsOnlyTheChange) {
    auto& d = NewDimmer();
    const kplIGui3dItem& slider = *d.intensity()->item();
    // Presses at a fifth of the slider's width, moves to the half and then to seven tenths, and
    // releases there without moving again.
    Play("1 mouse down 0 " + At(slider, 0.2f, 0.5f) + "\n2 mouse move " + At(slider, 0.5f, 0.5f) + "\n3 mouse move " +
             At(slider, 0.7f, 0.5f) + "\n4 mouse up 0 " + At(slider, 0.7f, 0.5f) + "\n",
         7);
    // A lower bound and not an exact count, since only these three reports are required. It also
    // guards the call of back() further down, which needs a filled list.
    ASSERT_GE(changes.size(), 3u); // the press and both moves
    ASSERT_EQ(1u, ends.size());
    // The margin is one step of 0.01 and a little more, because the pointer's place is turned into
    // a value that is a multiple of the step.
    EXPECT_NEAR(0.7f, ends[0], 0.011f);
    EXPECT_FLOAT_EQ(d.intensity()->value(), ends[0]);
    // The remainder is the distance to the nearest whole number: 0.70 gives 70 and a distance of
    // 0, while 0.705 would give 70.5 and fail with 0.5.
    EXPECT_NEAR(0, std::remainder(ends[0] * 100, 1.0f), 1e-3f); // a multiple of 0.01
    // The value reported at the end must be the one last reported as a change, so a listener to
    // either callback finishes with the same intensity.
    EXPECT_FLOAT_EQ(ends[0], changes.back());

    // Empties the list so that the next comparison sees only what set_value causes.
    changes.clear();
    d.intensity()->set_value(0.46f);
    EXPECT_EQ((std::vector<float>{0.46f}), changes);
    // Still the one end from the drag: a value set by code has no release, so it reports a change
    // but no end.
    EXPECT_EQ(1u, ends.size());
    EXPECT_EQ("46 %", d.intensity()->text()->text());
    d.intensity()->set_value(0.456f); // snapped to the step
    EXPECT_EQ("46 %", d.intensity()->text()->text());
}

// ---- colour picker

class ClassicColorTest : public ClassicPanelTest {
protected:
    // As with the dimmer, the handlers come after the first Update. Each entry joins the kind of
    // event and the colour as text, so one comparison checks both.
    kplGui3dColorController& NewPicker(float w = 1, float h = 1) {
        auto& c = ControllerOf<kplGui3dColorController>(kplGui3dSystem::Create3dColor());
        Place(*c.item(), -0.5f, 0.5f, w, h);
        c.Update();
        c.onChangeCallback() += [this](Color k) { events.push_back("change " + k.ToString()); };
        c.onChangeDownCallback() += [this](Color k) { events.push_back("down " + k.ToString()); };
        c.onChangeUpCallback() += [this](Color k) { events.push_back("up " + k.ToString()); };
        return c;
    }
    // The colour of the skin's map at the fractions (fx across, fy down) of the map.
    static Color MapAt(float fx, float fy) { return kplGui3dSystem::colorMapTexture()->GetPixelBilinear(fx, 1 - fy); }
    // One list for all three callbacks, so that the order between changes, presses and releases
    // can be checked too.
    std::vector<std::string> events;
};

TEST_F(ClassicColorTest, LaysOutTheMapUnderTheTitleAndTheButtonsUnderTheMap) {
    auto& c = NewPicker(1.2f, 1);
    EXPECT_EQ("kplGui3dColor", c.item()->name());
    EXPECT_EQ(Color(0, 0, 0, 1), c.GetColor());
    EXPECT_EQ(kplGui3dSystem::backgroundColor(), c.item()->mesh()->color());
    EXPECT_EQ("_colorMap", c.colorMap()->item()->name());
    EXPECT_EQ(kplGui3dSystem::colorMapTexture(), c.colorMap()->item()->mesh()->texture());
    EXPECT_EQ("_colorWhite", c.white()->item()->name());
    EXPECT_EQ("", c.white()->text()->text()) << "bare";
    EXPECT_EQ(Color(1, 1, 1, 1), c.white()->item()->mesh()->color());
    EXPECT_EQ("_colorBlack", c.black()->item()->name());
    EXPECT_EQ("", c.black()->text()->text());
    EXPECT_EQ(Color(0, 0, 0, 1), c.black()->item()->mesh()->color());
    // the map takes presses through its mesh collider only
    engine::SceneObject* map = c.colorMap()->item()->gameObject();
    // With the box collider off, a press has to hit the mesh collider, which can tell the texture
    // coordinate that was hit.
    EXPECT_FALSE(map->GetComponent<engine::BoxCollider>()->enabled());
    EXPECT_TRUE(map->GetComponent<kplSelectable>()->enabled());
    ASSERT_NE(nullptr, c.colorMapCollider());
    EXPECT_GT(c.colorMapCollider()->triangleCount(), 0u);

    // The map's place depends on how far down the title's letters reach, so the text has to be set
    // and Update run before anything is measured.
    c.text()->set_text("Pick a colour");
    c.Update();
    // the map starts r under where the title's letters end (the panel is not scaled)
    const float r = kplGui3dSystem::cornerRadiusWidget() / 2;
    // The distance from the panel's top edge down to the map: the lowest point of the letters,
    // plus the margin r. The layout below uses it with a minus sign because local y goes down from
    // the top.
    const float t = c.item()->transform()->position().y - c.text()->textBounds().min().y + r;
    ASSERT_GT(t, c.text()->textBounds().size().y);
    EXPECT_TRUE(Near({10 * r, -t, -0.01f}, LocalPos(c.colorMap())));
    // The map keeps 10 * r free on both sides, which takes 20 * r off the width of 1.2; its height
    // is 0.7 of the panel's height of 1.
    EXPECT_TRUE(Near({1.2f - 20 * r, 0.7f, 0}, Size(c.colorMap())));
    // Two buttons and the gap of 0.02 between them fill the map's width exactly: each gets half of
    // it less 0.01.
    const float b = (1.2f - 20 * r) / 2 - 0.01f;
    // The map's height of 0.7 and a gap of 0.01 put the buttons 0.71 under the map's top.
    EXPECT_TRUE(Near({10 * r, -t - 0.71f, -0.01f}, LocalPos(c.white())));
    EXPECT_TRUE(Near({10 * r + b + 0.02f, -t - 0.71f, -0.01f}, LocalPos(c.black())));
    EXPECT_TRUE(Near({b, 0.2f, 0}, Size(c.black())));
    // the collider follows the map's new size: its far corner is still inside it
    EXPECT_TRUE(Near(c.colorMap()->item()->bounds().max(), c.colorMapCollider()->bounds().max(), 1e-3f));

    // a new layer reaches the buttons' captions too (the picker is made on layer 30 after
    // its parts were built)
    for (int layer : {30, 17}) {
        c.item()->set_layer(layer);
        for (kplIGui3dButtonController* button : {c.white(), c.black(), c.colorMap()})
            EXPECT_EQ(layer, button->text()->gameObject()->layer()) << button->item()->name();
        EXPECT_EQ(layer, c.text()->gameObject()->layer());
    }
}

TEST_F(ClassicColorTest, SettingAColourTintsThePanelAtHalfOpacityAndAlwaysFires) {
    auto& c = NewPicker();
    // The first colour comes twice on purpose: the second time nothing changes, yet the callback
    // must fire again.
    const Color picks[] = {Color(0.2f, 0.4f, 0.6f, 0.3f), Color(0.2f, 0.4f, 0.6f, 0.3f), Color(1, 0, 0, 1)};
    for (const Color& k : picks) {
        events.clear();
        c.SetColor(k);
        EXPECT_EQ(std::vector<std::string>{"change " + k.ToString()}, events);
        EXPECT_EQ(k, c.GetColor());
        // The panel shows the chosen colour at a fixed alpha of 0.5, while GetColor returns the
        // alpha that was set, here 0.3 or 1.
        EXPECT_EQ(Color(k.r, k.g, k.b, 0.5f), c.item()->mesh()->color());
    }
    // the buttons give exact white and black, and no press callbacks
    events.clear();
    // Both buttons give a single change each and neither down nor up; those two are kept for
    // presses on the map.
    Click(*c.white()->item());
    EXPECT_EQ(Color(1, 1, 1, 1), c.GetColor());
    Click(*c.black()->item());
    EXPECT_EQ(Color(0, 0, 0, 1), c.GetColor());
    EXPECT_EQ(
        (std::vector<std::string>{"change " + Color(1, 1, 1, 1).ToString(), "change " + Color(0, 0, 0, 1).ToString()}),
        events);
}

TEST_F(ClassicColorTest, ATapOnTheMapPicksTheColourUnderThePointer) {
    auto& c = NewPicker();
    const kplIGui3dItem& map = *c.colorMap()->item();
    Play("1 click " + At(map, 0.3f, 0.4f) + "\n", 4);
    const Color picked = MapAt(0.3f, 0.4f);
    // The margin of 0.02 leaves room for the place being passed as a screen pixel, which need not
    // fall exactly on the sampled fraction.
    EXPECT_TRUE(Near(picked, c.GetColor(), 0.02f)) << picked.ToString() << " " << c.GetColor().ToString();
    const std::string k = c.GetColor().ToString();
    // A tap reports the colour twice: a change comes before down, and another after up. The
    // pointer does not move between them, so all four entries carry the same colour.
    EXPECT_EQ((std::vector<std::string>{"change " + k, "down " + k, "up " + k, "change " + k}), events);
    // the top left is another colour than the bottom right: the pick follows the place
    Play("1 click " + At(map, 0.05f, 0.05f) + "\n", 4);
    EXPECT_TRUE(Near(MapAt(0.05f, 0.05f), c.GetColor(), 0.02f));
    // The margin here is wider than the one used for a match, so two picks that agree within their
    // tolerance cannot pass as different.
    EXPECT_FALSE(Near(picked, c.GetColor(), 0.05f));
}

TEST_F(ClassicColorTest, PressesOffTheMapPickNothingAndLeavingTheMapKeepsTheLastPick) {
    auto& c = NewPicker();
    // The title pushes the map down, which makes room on the panel above it for the presses that
    // must pick nothing.
    c.text()->set_text("Colour");
    c.Update();
    // The panel is 1 wide, so the white button ends at 10 * r + (1 - 20 * r) / 2 - 0.01 = 0.49 and
    // the black one starts at 0.51, whatever r is. A click at half the width therefore falls
    // between them.
    const kplIGui3dItem& map = *c.colorMap()->item();
    // on the panel above the map, and in the gap between the buttons
    Play("1 click " + At(*c.item(), 0.5f, 0.02f) + "\n3 click " + At(*c.item(), 0.5f, 0.85f) + "\n", 6);
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Color(0, 0, 0, 1), c.GetColor());

    // a press on the map dragged onto the panel and released there
    Play("1 mouse down 0 " + At(map, 0.6f, 0.5f) + "\n2 mouse move " + At(map, 0.7f, 0.5f) + "\n3 mouse move " +
             At(*c.item(), 0.5f, 0.02f) + "\n4 mouse move " + At(*c.item(), 0.99f, 0.02f) + "\n5 mouse up 0 " +
             At(*c.item(), 0.99f, 0.02f) + "\n",
         8);
    // The colour is that of the last point on the map, seven tenths across; the two moves over the
    // panel left it alone.
    EXPECT_TRUE(Near(MapAt(0.7f, 0.5f), c.GetColor(), 0.02f));
    ASSERT_FALSE(events.empty());
    // The release is reported even off the map, with the colour kept. No change follows it, unlike
    // after a tap on the map.
    EXPECT_EQ("up " + c.GetColor().ToString(), events.back());
}

TEST_F(ClassicColorTest, PresetsOutsideTheTableGiveOpaqueBlackAndStoreNothing) {
    tavtest::LogCapture log;
    // An id inside the table that holds no colour yet gives all zeros, not the colour passed as
    // second argument.
    EXPECT_EQ(Color(0, 0, 0, 0), kplGui3dColorController::GetPresetColor(0, Color(1, 1, 1, 1)));
    // 12 is the first id past the end, since 11 is accepted below; -1 and 100 lie further out on
    // either side. Storing red and reading back opaque black shows that the colour was dropped.
    for (int id : {12, -1, 100}) {
        kplGui3dColorController::SetPresetColor(id, Color(1, 0, 0, 1));
        EXPECT_EQ(Color(0, 0, 0, 1), kplGui3dColorController::GetPresetColor(id, Color(1, 1, 1, 1))) << id;
    }
    // An id outside the table is ignored without a log line, whereas a stored colour writes one,
    // as the check for id 11 shows.
    EXPECT_TRUE(log.Lines().empty());
    kplGui3dColorController::SetPresetColor(11, Color(0, 1, 0, 1));
    EXPECT_EQ(Color(0, 1, 0, 1), kplGui3dColorController::GetPresetColor(11, Color()));
    EXPECT_TRUE(log.Contains("Color 11 = " + Color(0, 1, 0, 1).ToString()));
    // The presets are reached through static functions and outlast this picker, so the slot is set
    // back to zeros for whatever runs next.
    kplGui3dColorController::SetPresetColor(11, Color(0, 0, 0, 0));
}

TEST_F(ClassicColorTest, AnInactivePickerLaysOutOnlyAtTheNextUpdate) {
    auto& c = NewPicker();
    // The map's size before the resize, to compare with while the panel is inactive and again
    // right after it is switched on.
    const Vector3 before = Size(c.colorMap());
    c.item()->gameObject()->set_active(false);
    c.item()->set_size({2, 2, 0});
    EXPECT_TRUE(Near(before, Size(c.colorMap())));
    c.item()->gameObject()->set_active(true);
    EXPECT_TRUE(Near(before, Size(c.colorMap())));
    // Activating the panel does not lay it out by itself, so code that resizes a hidden picker has
    // to count on the old layout until this call.
    c.Update();
    // 10 times the corner radius is the same 20 * r as in the layout test, and 1.4 is 0.7 of the
    // new height of 2.
    EXPECT_TRUE(Near({2 - 10 * kplGui3dSystem::cornerRadiusWidget(), 1.4f, 0}, Size(c.colorMap())));
}

// ---- climate panel

class ClassicClimaTest : public ClassicTest {};

TEST_F(ClassicClimaTest, ShowsOnlyTheTemperatureAndLaysOutItsLabel) {
    auto& k = ControllerOf<kplGui3dClimaController>(kplGui3dSystem::Create3dClima());
    EXPECT_EQ("kplGui3dClima", k.item()->name());
    EXPECT_EQ("Clima", k.text()->text());
    kplIGui3dButtonController* t = k.temperature();
    ASSERT_NE(nullptr, t);
    EXPECT_EQ("_temperature", t->item()->name());
    EXPECT_EQ("0.0 °C", t->text()->text());
    // The temperature is built as a button but only displays a value, so it must not take presses.
    EXPECT_FALSE(t->item()->isInteractive());
    EXPECT_TRUE(t->item()->mesh()->isTrasparent());
    EXPECT_EQ(engine::TextAnchor::MiddleCenter, t->text()->anchor());
    // This panel gives null for all the parts from here to workStatus, so code that works through
    // the panel's interface has to check each one before using it.
    EXPECT_EQ(nullptr, k.humidity());
    EXPECT_EQ(nullptr, k.setPoint());
    EXPECT_EQ(nullptr, k.speedPoint());
    EXPECT_EQ(nullptr, k.setPointWeekButton());
    EXPECT_EQ(nullptr, k.setPointWeek());
    EXPECT_EQ(nullptr, k.season());
    EXPECT_EQ(nullptr, k.fanSpeed());
    EXPECT_EQ(nullptr, k.mode());
    EXPECT_EQ(nullptr, k.workStatus());
    ASSERT_NE(nullptr, k.textTemperature());
    EXPECT_EQ("_textTemperature", k.textTemperature()->item()->name());
    EXPECT_EQ("Temperature", k.textTemperature()->text()->text());
    EXPECT_FALSE(k.textTemperature()->item()->isInteractive());
    ASSERT_NE(nullptr, k.background());
    EXPECT_EQ("_background", k.background()->item()->name());
    // The background exists from the start but is switched off, with its size and colour already
    // set.
    EXPECT_FALSE(k.background()->item()->gameObject()->active());
    EXPECT_TRUE(Near({10, 10, 0}, Size(k.background())));
    EXPECT_EQ(kplGui3dSystem::modalRegionColor(), k.background()->item()->mesh()->color());

    // Saved before the first resize: the read-out must keep this place and size on both panels,
    // while the label beside it follows the panel.
    const Vector3 readOutPos = LocalPos(t), readOutSize = Size(t);
    const float c = k.item()->mesh()->cornerRadius();
    struct Case {
        float w, h;
    } panels[] = {{2, 1.5f}, {1, 1}};
    for (const Case& p : panels) {
        k.item()->set_size({p.w, p.h, 0});
        // Measured again for each panel, after the resize, because the title's letters may be laid
        // out anew.
        const float top = k.text()->textBounds().size().y;
        // With a height of zero the label's expected y would be zero as well, and the check on its
        // place would prove nothing.
        ASSERT_GT(top, 0);
        EXPECT_NEAR(c, LocalPos(k.textTemperature()).x, 1e-4f);
        EXPECT_NEAR(-top, LocalPos(k.textTemperature()).y, 1e-4f);
        // Half the panel's width less the corner radius, and a tenth of its height: 1 - c by 0.15
        // on the first panel, 0.5 - c by 0.1 on the second.
        EXPECT_TRUE(Near({0.5f * p.w - c, 0.1f * p.h, 0}, Size(k.textTemperature())));
        EXPECT_TRUE(Near(readOutPos, LocalPos(t)));
        EXPECT_TRUE(Near(readOutSize, Size(t)));
    }
    k.item()->set_layer(19);
    EXPECT_EQ(19, t->item()->layer());
    EXPECT_EQ(19, k.textTemperature()->item()->layer());
    EXPECT_EQ(19, k.text()->gameObject()->layer());
}

} // namespace
