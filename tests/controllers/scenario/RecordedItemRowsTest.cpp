// The recorded-item rows of recorded steps (remoteScenarioMVController::
// CreateGfxComponent) on the factory's own rows: the device row of each kind set to the
// recorded value, the kinds without one, a failing build, and two steps of one device.
#include "tests/controllers/setpoints/SetPointTestSupport.h"

#include "controllers/scenario/remoteScenarioMVController.h"
#include "engine/World.h"
#include "services/vnUtility.h"
#include "tests/support/testing/LogCapture.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplIGui3dTavPopUpProController.h"
#include "widgets/events/kplGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/events/kplIGui3dTavDateTimePickerProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <gtest/gtest.h>

using namespace controllers_test;
using Item = kplGui3dRemoteScenarioEventSummaryProController;

namespace {

// The fixture drives the factory directly: Node makes a scene-graph node and keeps it alive, Build
// turns it into a recorded-item row, and Embedded reaches the device row inside that item. Tests
// set the recorded value on the node before Build.
class RecordedItemRowsTest : public SetPointTest {
protected:
    // The returned reference stays valid while more nodes are added, because the vector moves only
    // the owning pointers and each node stays where it is on the heap.
    template <class N>
    N& Node(const std::string& name, std::size_t icons = 2) {
        auto node = std::make_unique<N>(&scene);
        // The size is read before the push, so the first node gets "50", the second "51" and the
        // eleventh "510". The list only grows, so no two nodes of a test share a reference.
        node->reference = "5" + std::to_string(nodes.size());
        node->name = name;
        node->icons.resize(icons);
        N& made = *node;
        nodes.push_back(std::move(node));
        return made;
    }
    // Null means either that the factory returned nothing or that the result is of another type.
    // Tests that must tell a kind without a row from a failed build also look at the log.
    Item* Build(const SG::Base& node) {
        return dynamic_cast<Item*>(remoteScenarioMVController::CreateGfxComponent(node, nullptr));
    }
    // A null item and a device row of another type both give null, so one ASSERT_NE after the call
    // covers a failed build and a wrong row kind.
    template <class Row>
    Row* Embedded(Item* item) {
        return item ? dynamic_cast<Row*>(item->embedded()) : nullptr;
    }

    std::vector<std::unique_ptr<SG::Base>> nodes;
};

} // namespace

TEST_F(RecordedItemRowsTest, OnOffKindsAreOnOnlyForTheirRecordedOne) {
    // 2 and 255 are there to tell "equals 1" from "is not zero": both must read as off.
    for (std::uint8_t v : {1, 0, 2, 255}) {
        const bool on = v == 1;
        auto& sw = Node<SG::Switch>("Lamp");
        sw.SetValue(v);
        auto& lock = Node<SG::Lock>("Door");
        lock.SetValue(v);
        auto& pulse = Node<SG::Pulse>("Bell");
        pulse.SetValue(v);
        auto& chrono = Node<SG::TimedThermostat>("Heating");
        chrono.SetValue(v);
        Item* s = Build(sw);
        Item* l = Build(lock);
        Item* p = Build(pulse);
        Item* c = Build(chrono);
        ASSERT_TRUE(s && l && p && c) << int(v);
        EXPECT_EQ(s->GetValue(), on ? "1" : "0") << int(v);
        EXPECT_EQ(l->GetValue(), on ? "1" : "0") << int(v);
        // The pulse is the one kind here whose two values part ways: with 0 recorded the embedded
        // row reads false, while the item still reports "1".
        ASSERT_NE(Embedded<kplIGui3dTavRowPulseProController>(p), nullptr);
        EXPECT_EQ(Embedded<kplIGui3dTavRowPulseProController>(p)->GetValue(), on) << int(v);
        EXPECT_EQ(p->GetValue(), "1") << "a pulse step always pulses";
        EXPECT_EQ(c->GetValue(), on ? "1" : "0") << "timed thermostat mode " << int(v);
    }
    // a scenario step shows the scenario idle whatever was recorded
    auto& scenario = Node<SG::Scenario>("Evening", 1);
    // Recording 1 gives the idle check its meaning, since a recorded 0 would look idle even if the
    // value were copied into the row.
    scenario.SetValue(std::uint8_t{1});
    Item* item = Build(scenario);
    ASSERT_NE(Embedded<kplIGui3dTavRowScenarioProController>(item), nullptr);
    EXPECT_FALSE(Embedded<kplIGui3dTavRowScenarioProController>(item)->GetValue());
    EXPECT_EQ(item->GetValue(), "1");
}

TEST_F(RecordedItemRowsTest, ValueKindsShowTheRecordedValueInTheirOwnUnits) {
    for (std::uint8_t v : {0, 4, 1, 3}) {
        // Three icons matter here: the same kind with two icons makes the build fail, as the
        // failed-builds test shows.
        auto& shutter = Node<SG::Shutter>("Blind", 3);
        shutter.SetValue(static_cast<SG::EShutterValue>(v));
        Item* item = Build(shutter);
        ASSERT_NE(item, nullptr) << int(v);
        // Only 1 and 3 are kept; 0 and 4 both read "2". The conditional has type int, so to_string
        // prints digits: 3 gives "3" and 4 gives "2".
        EXPECT_EQ(item->GetValue(), std::to_string(v == 1 || v == 3 ? v : 2)) << int(v);
    }
    // The slider's value is a fraction of its range: 0.25 of 10 to 30 is 10 + 0.25 * 20 = 15.
    // Fractions outside 0 to 1 stop at the ends, so 1.5 gives 30 and -1 gives 10. Naming std::pair
    // in the first entry is enough to deduce the list's type.
    for (auto [fraction, shown] : {std::pair{0.25f, "15"}, {1.5f, "30"}, {-1.0f, "10"}}) {
        auto& slider = Node<SG::Slider>("Dimmer");
        slider.min = 10;
        slider.max = 30;
        slider.step = 1;
        slider.SetValue(fraction);
        Item* item = Build(slider);
        ASSERT_NE(item, nullptr);
        EXPECT_EQ(item->GetValue(), shown) << fraction;
    }
    auto& tuner = Node<SG::Tuner>("Setpoint");
    tuner.min = 5;
    tuner.max = 30;
    tuner.step = 0.5f;
    tuner.digits = 1;
    tuner.suffix = "%";
    // Unlike the slider, the tuner takes a value in its own units. 21.3 lies 32.6 steps of 0.5
    // above the minimum of 5, so the row shows the 33rd step, 21.5.
    tuner.SetValue(21.3f);
    auto* t = Embedded<kplIGui3dTavRowTunerProController>(Build(tuner));
    ASSERT_NE(t, nullptr);
    EXPECT_DOUBLE_EQ(t->GetValue(), 21.5);
    EXPECT_EQ(t->measurementUnit(), "%");

    // No suffix or digit count is set on this node, yet its row must show degrees Celsius with one
    // decimal.
    auto& thermostat = Node<SG::Thermostat>("Room");
    thermostat.step = 0.1f;
    auto* th = Embedded<kplIGui3dTavRowTunerProController>(Build(thermostat));
    ASSERT_NE(th, nullptr);
    // The literal is split because a hex escape takes as many hex digits as follow; joined, the C
    // would be read as part of \xB0. The two bytes are the degree sign in UTF-8.
    EXPECT_EQ(th->measurementUnit(), "\xC2\xB0"
                                     "C");
    EXPECT_EQ(th->numberOfDigit(), 1);

    auto& rgb = Node<SG::RGBLight>("Strip");
    // The packed value is 0x80FF4020. The top byte is 128 rather than 255, so a row that used the
    // brightness as alpha would fail the colour check.
    rgb.SetValue(std::uint32_t{32} | 64u << 8 | 255u << 16 | 128u << 24);
    auto* r = Embedded<kplIGui3dTavRowRGBProController>(Build(rgb));
    ASSERT_NE(r, nullptr);
    // lowest byte red; the row, ignoring brightness, keeps red, green and blue at full alpha
    EXPECT_EQ(r->GetColor(), engine::Color32(32, 64, 255, 255));

    auto& combo = Node<SG::Combo>("Mode", 3);
    // As many descriptions as icons: three descriptions with two icons make the build of this kind
    // fail.
    combo.descriptions = {"Off", "Eco", "Comfort"};
    combo.SetValue(std::uint8_t{2});
    scene.isGuiMapStyle = true;
    auto* d = Embedded<kplIGui3dTavRowDropDownProController>(Build(combo));
    // The flag matters only during Build. It is cleared before the first assertion, which could
    // otherwise leave the test with it still set.
    scene.isGuiMapStyle = false;
    ASSERT_NE(d, nullptr);
    ASSERT_EQ(d->countItems(), 3);
    // The index counts from zero, so 2 is the third entry, "Comfort", though its name is blank in
    // this style.
    EXPECT_EQ(d->selectedItem(), 2);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(d->GetItem(i)->name, "") << "map style: icons only";
}

TEST_F(RecordedItemRowsTest, KindsWithoutARowAndFailedBuildsLeaveNothingBehind) {
    // The capture starts before the first build, because a null result alone does not tell a kind
    // without a row from a build that threw. The zero count below makes that difference.
    tavtest::LogCapture log;
    auto& preset = Node<SG::ColorPreset>("Warm");
    auto& recorded = Node<SG::RemoteScenario>("Other");
    auto& label = Node<SG::Label>("Title");
    // The element type is spelled out because the three pointers have different types and could
    // not be deduced to one.
    for (SG::Base* n : std::initializer_list<SG::Base*>{&preset, &recorded, &label})
        EXPECT_EQ(Build(*n), nullptr) << n->name;
    EXPECT_EQ(log.Count("exception on CreateGfxComponent"), 0u);

    // An exception during the build does not leave the factory: it returns null and logs the row
    // kind in brackets with the reason.
    auto& shutter = Node<SG::Shutter>("Blind", 2);
    EXPECT_EQ(Build(shutter), nullptr);
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent in RemoteScenarioMVC [Shutter]: the node has 2 icons"));
    auto& combo = Node<SG::Combo>("Mode", 2);
    combo.descriptions = {"Off", "Eco", "Comfort"};
    EXPECT_EQ(Build(combo), nullptr);
    EXPECT_TRUE(log.Contains("exception on CreateGfxComponent in RemoteScenarioMVC [DropDown]: "));
    Frames(1);
    // Items are named "event_summary_" plus the node's name, so the prefix finds an item left half
    // built whatever its device.
    EXPECT_EQ(LiveObjectsNamed("event_summary_"), 0);
    EXPECT_EQ(LiveObjectsNamed("Blind"), 0) << "no device row outlives its item";
}

// Both items carry the device's reference as their id, so an id names the device and not the step;
// two steps of one device differ only as objects.
TEST_F(RecordedItemRowsTest, TwoStepsOfOneDeviceGiveTwoRowsWithItsReferenceAndTheLockCodeStaysInTheNode) {
    tavtest::LogCapture log;
    auto& lock = Node<SG::Lock>("Door");
    lock.password = "4321";
    Item* a = Build(lock);
    Item* b = Build(lock);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a, b);
    EXPECT_EQ(a->id(), lock.reference);
    EXPECT_EQ(b->id(), lock.reference);
    EXPECT_EQ(a->item()->gameObject()->name(), "event_summary_Door");
    EXPECT_EQ(a->componentLabel(), "Door");
    auto* row = Embedded<kplIGui3dTavRowLockProController>(a);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->password(), vnUtility::CalculateMD5Hash("4321"));
    // The log is searched for the digest as well as the code, since the digest is what the row
    // holds.
    const std::string digest = vnUtility::CalculateMD5Hash("4321");
    for (const std::string& line : log.Lines()) {
        EXPECT_EQ(line.find("4321"), std::string::npos) << line;
        EXPECT_EQ(line.find(digest), std::string::npos) << line;
    }
    // Object names are searched too, because an item's name is built from its node's data, as
    // "event_summary_Door" is.
    for (const engine::SceneObject* o : engine::World::current().objects())
        if (o) {
            EXPECT_EQ(o->name().find(digest), std::string::npos) << o->name();
        }
}

// ---- the recorded-item row itself

namespace {

// The pointer is only compared, and members are read from the world's own entry, so an address
// whose object is already gone may be passed. An object still listed but asked to be destroyed
// counts as gone.
bool Alive(const engine::SceneObject* obj) {
    for (const engine::SceneObject* o : engine::World::current().objects())
        if (o == obj && !o->isDestroyRequested()) return true;
    return false;
}

// A missing time text gives an empty string, so a comparison with "00:00" fails instead of reading
// through null.
std::string DelayText(const Item& item) { return item.timeText() ? item.timeText()->textValue() : std::string(); }

} // namespace

TEST_F(RecordedItemRowsTest, TheDelayShowsEveryWholeMinuteAndTheSecondsAndThePickerSetsIt) {
    using platform::TimeSpan;
    // Minutes run past 59 instead of turning into hours: 1 h 15 min reads "75:00".
    const std::pair<TimeSpan, const char*> cases[] = {
        {TimeSpan(0), "00:00"},
        {TimeSpan(90 * TimeSpan::TicksPerSecond), "01:30"},
        {TimeSpan(TimeSpan::TicksPerHour + 15 * TimeSpan::TicksPerMinute), "75:00"},
        {TimeSpan(99 * TimeSpan::TicksPerMinute + 59 * TimeSpan::TicksPerSecond), "99:59"},
    };
    auto& sw = Node<SG::Switch>("Lamp");
    Item* item = Build(sw);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(DelayText(*item), "00:00") << "before any delay";
    for (const auto& [offset, text] : cases) {
        item->setOffset(offset);
        EXPECT_EQ(DelayText(*item), text);
        EXPECT_EQ(item->getOffset(), offset);
    }

    // picking 12 and 5 gives 12 min 5 s
    item->OpenOffsetPicker();
    kplIGui3dTavDateTimePickerProController* picker = item->picker();
    ASSERT_NE(picker, nullptr);
    // This only moves the picker; the item takes the new delay when the OK callback runs.
    picker->SetValue(TimeSpan(12 * TimeSpan::TicksPerMinute + 5 * TimeSpan::TicksPerSecond), true);
    picker->onOkCallback()(picker);
    // The item is asked again here because OK closes the picker, so the local pointer is not used
    // after the callback.
    EXPECT_EQ(item->picker(), nullptr);
    EXPECT_EQ(item->getOffset().Ticks() / TimeSpan::TicksPerSecond, 725);
    EXPECT_EQ(DelayText(*item), "12:05");

    // OK untouched keeps whole minutes and seconds and drops the fraction; Cancel changes nothing
    item->setOffset(TimeSpan(123'450'000));
    item->OpenOffsetPicker();
    item->picker()->onOkCallback()(item->picker());
    EXPECT_EQ(item->getOffset(), TimeSpan(12 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(DelayText(*item), "00:12");
    int edits = 0;
    // The counter is attached after the OK above, so it covers only the cancelled edit.
    item->onEditValueCallback() += [&](kplIGui3dRemoteScenarioEventSummaryProController*) { ++edits; };
    item->OpenOffsetPicker();
    item->picker()->SetValue(TimeSpan(40 * TimeSpan::TicksPerMinute), true);
    item->picker()->onCancelCallback()(item->picker());
    EXPECT_EQ(item->getOffset(), TimeSpan(12 * TimeSpan::TicksPerSecond));
    EXPECT_EQ(DelayText(*item), "00:12");
    EXPECT_EQ(edits, 0);

    // a second opening replaces the first
    item->OpenOffsetPicker();
    // The first picker's scene object is noted now, since the item will point only to the second
    // one after the next opening.
    engine::SceneObject* first = item->picker()->item()->gameObject();
    item->OpenOffsetPicker();
    Frames(1);
    EXPECT_FALSE(Alive(first));
    EXPECT_EQ(LiveObjectsNamed("_dateTimePicker"), 1);
    item->picker()->onCancelCallback()(item->picker());
}

TEST_F(RecordedItemRowsTest, PartsFollowTheLayerAndTheOptionIconHandsTheRowToItsHandler) {
    auto& sw = Node<SG::Switch>("Lamp");
    Item* item = Build(sw);
    ASSERT_NE(item, nullptr);
    // The layer is set on the item alone and must reach its parts, the embedded device row
    // included.
    item->item()->set_layer(7);
    const std::vector<const kplIGui3dBaseController*> parts = {item->cell(), item->embedded(), item->timeText(),
                                                               item->nameText(), item->optionIcon()};
    for (const kplIGui3dBaseController* part : parts) {
        ASSERT_NE(part, nullptr);
        EXPECT_EQ(part->item()->layer(), 7) << part->item()->name();
    }
    kplIGui3dRemoteScenarioEventSummaryProController* tapped = nullptr;
    item->onOptionClicked() += [&](kplIGui3dRemoteScenarioEventSummaryProController* row) { tapped = row; };
    item->optionIcon()->onClickedCallback()(item->optionIcon(), 0);
    ASSERT_EQ(tapped, item);
    EXPECT_EQ(tapped->id(), sw.reference);

    // pulse and scenario steps read "1" and their cell opens nothing
    for (SG::Base* n : std::initializer_list<SG::Base*>{&Node<SG::Pulse>("Bell"), &Node<SG::Scenario>("Evening")}) {
        Item* fixed = Build(*n);
        ASSERT_NE(fixed, nullptr);
        EXPECT_EQ(fixed->GetValue(), "1");
        fixed->cell()->onClickedCallback()(fixed->cell());
        EXPECT_EQ(fixed->editOverlay(), nullptr);
        EXPECT_EQ(fixed->colourPopUp(), nullptr);
    }
}

TEST_F(RecordedItemRowsTest, DestroyingTheRowTakesItsOpenPickerOverlayAndColourPopUpWithIt) {
    auto& sw = Node<SG::Switch>("Lamp");
    auto& rgb = Node<SG::RGBLight>("Strip");
    // Three rows are used so that each has one thing open: a picker, an overlay and a colour
    // pop-up. The first two share one switch node.
    Item* withPicker = Build(sw);
    Item* withOverlay = Build(sw);
    Item* withPopUp = Build(rgb);
    ASSERT_TRUE(withPicker && withOverlay && withPopUp);
    withPicker->OpenOffsetPicker();
    withOverlay->cell()->onClickedCallback()(withOverlay->cell());
    withPopUp->cell()->onClickedCallback()(withPopUp->cell());
    ASSERT_NE(withPicker->picker(), nullptr);
    ASSERT_NE(withOverlay->editOverlay(), nullptr);
    ASSERT_NE(withPopUp->colourPopUp(), nullptr);
    // The scene objects are noted before the rows are destroyed, because the items must not be
    // used to reach them afterwards.
    const engine::SceneObject* picker = withPicker->picker()->item()->gameObject();
    const engine::SceneObject* overlay = withOverlay->editOverlay()->item()->gameObject();
    const engine::SceneObject* popUp = withPopUp->colourPopUp()->item()->gameObject();
    // Only the rows' own objects are destroyed; nothing here closes what they opened, so its
    // disappearance must come from the rows.
    for (Item* item : {withPicker, withOverlay, withPopUp}) item->item()->gameObject()->Destroy();
    Frames(2);
    EXPECT_FALSE(Alive(picker));
    EXPECT_FALSE(Alive(overlay));
    EXPECT_FALSE(Alive(popUp));
}
