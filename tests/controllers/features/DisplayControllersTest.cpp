// The display-controller frame and its plainest members: the edit-mode variants over
// every mode, the favourites mark and tap, value dispatch and feedback, the plain row,
// what Destroy (and a construction that throws) leaves subscribed; the main-bar,
// tab-bar and go-to controllers on real icons with the editor seam faked.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/editing/vnEditUI.h"
#include "controllers/features/goToMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/mainBarMVController.h"
#include "controllers/features/tabBarMVController.h"
#include "controllers/features/unknownMVController.h"
#include "controllers/features/vnDisplayMVController.h"
#include "core/kplException.h"
#include "services/vnISceneController.h"
#include "services/vnUtility.h"
#include "widgets/page/kplGui3dTavIconProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// A member on a plain row with the variants the test picks; it records its timer mode
// and can throw once everything is subscribed.
class ProbeController final : public vnDisplayMVController {
public:
    // Following the edit mode comes before the node check, so a probe without node and row still
    // follows that but stops there. Everything after the check may rely on m_row, which
    // apply_behaviour() uses without testing it.
    ProbeController(Variant variant, SG::Base* node, kpl::Ruvo::ITavClientController* tav,
                    kplIGui3dTavRowProController* row, vnISceneController* sc, bool fail = false)
        : vnDisplayMVController(variant, node, tav, row, sc), m_row(row) {
        follow_edit_mode();
        if (!has_node_and_widget()) return;
        follow_behaviour();
        follow_value();
        show_waiting();
        compute_behaviour();
        follow_options(m_onComponent);
        follow_reload([this] { ++closes; });
        // Thrown last, when every subscription already exists. ~ProbeController() does not run for
        // a constructor that throws, so its Destroy() call is skipped and the handlers have to go
        // with the base class and the members, which are unwound.
        if (fail) throw kpl::kplException(kpl::EError::InvalidArgument, "no icon");
    }
    // Destroy() is called here and not left to the base destructor, because by then the overrides
    // below, on_destroy() among them, would no longer be reached by virtual calls. A test may have
    // called it already; the second call changes nothing.
    ~ProbeController() override { Destroy(); }

    // Empty until the base asks for a timer mode, so a test can tell "left alone" from "set to
    // false".
    std::optional<bool> timerMode;
    // Counts the runs of the handler given to follow_reload(), whether a scene reload or Destroy()
    // caused them.
    int closes = 0;
    // Stands for the component a user taps: follow_options() subscribes to it and the tests fire
    // it by hand. Each probe has its own, so a tap reaches one probe only.
    kplGui3dTavRowChildComponentProEvent m_onComponent;

private:
    // Only recorded, not passed to the row, so the tests see the base's decision itself.
    void set_timer_mode(bool on) override { timerMode = on; }
    void set_confirm_bar(bool on) override {
        // m_row is null in a probe built without a row and again after on_destroy(), so both bar
        // setters check it.
        if (m_row) m_row->set_isConfirmActionBarVisible(on);
    }
    void set_feedback_bar(bool on) override {
        if (m_row) m_row->set_isFeedbackBarVisible(on);
    }
    void apply_behaviour(const Node& sender) override { m_row->set_IsHide(sender.isHide); }
    // The row is not owned here; the pointer is dropped, never deleted.
    void on_destroy() override { m_row = nullptr; }
    kplIGui3dTavRowProController* m_row;
};

using V = vnDisplayMVController;

// A group whose waiting flag the test clears as a server response would.
struct WaitingNode final : SG::Group {
    using SG::Base::set_isWaitingResponse;
    using SG::Group::Group;
};

// Fixture for the display controllers. It replaces the editor by a recorder, gives each test a
// node with reference "12", and counts handlers so that a test can compare the state before and
// after a controller's life.
class DisplayControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The recorder keeps the node, the removable flag and the scene controller of each
        // request, and opens nothing. It captures this fixture, so TearDown() has to uninstall it
        // before the fixture dies.
        vnEditUI::InstallOpener([this](SG::Base* n, kplIGui3dBaseController*, bool removable, vnISceneController* sc) {
            opened.push_back({n, removable, sc});
        });
        node.reference = "12";
        node.name = "Hall";
    }
    void TearDown() override {
        // The edit mode is static and outlives the test; without this the next test would start in
        // the mode the last one set.
        vnUtility::set_editMode(EEditMode::Normal);
        vnEditUI::InstallOpener({});
        ActuatorTest::TearDown();
    }
    // The tests hold rows and icons by plain pointer or reference and never delete them.
    kplIGui3dTavRowProController* Row() { return vnFactory::CreateRow("row").get(); }
    kplGui3dTavIconProController& Icon() {
        return *dynamic_cast<kplGui3dTavIconProController*>(vnFactory::CreateIcon("icon").get());
    }
    // The handlers on the node, the edit-mode event and the reload event.
    std::vector<std::size_t> Handlers(SG::Base& n) const {
        // The order matters: the plain-row test reads index 2 as the edit-mode count. The last two
        // events are static and may have other listeners, so results are compared with an earlier
        // snapshot and not with zero.
        return {n.onValueChangeCallback().Count(), n.onGuiBehaviourChangeCallback().Count(),
                vnUtility::onChangeEditMode().Count(), vnISceneController::onReloadScene().Count()};
    }

    struct Opened {
        SG::Base* node;
        bool removable;
        vnISceneController* sc;
    };
    // One entry for each request to open the editor, in order; tests clear it when they need a
    // fresh count.
    std::vector<Opened> opened;
    WaitingNode node{&scene};
};

TEST_F(DisplayControllersTest, EditModeVariantsSetTimerModeByModeAndLeaveOthersAlone) {
    struct Case {
        int mode;
        std::optional<bool> marking, timerOnly, normalOnly;
    };
    const std::optional<bool> none;
    // Each cell has three possible answers: true or false to set the timer mode, none to leave it
    // as it is. Mode 0 gives true for Marking but none for NormalOnly, while mode 1 gives false
    // for all three. The 42 checks that a number outside the run 0 to 8 is ignored too.
    const Case cases[] = {
        {0, true, true, none}, {1, false, false, false}, {2, false, false, false}, {3, false, false, false},
        {4, none, none, none}, {5, true, true, none},    {6, true, true, none},    {7, true, true, none},
        {8, true, true, none}, {42, none, none, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        const auto mode = static_cast<EEditMode>(c.mode);
        EXPECT_EQ(c.marking, V::TimerModeFor(V::EEditModeVariant::Marking, mode));
        EXPECT_EQ(c.timerOnly, V::TimerModeFor(V::EEditModeVariant::TimerOnly, mode));
        EXPECT_EQ(c.normalOnly, V::TimerModeFor(V::EEditModeVariant::NormalOnly, mode));
        EXPECT_EQ(std::nullopt, V::TimerModeFor(V::EEditModeVariant::NotFollowed, mode));
        // the marking member hides its confirm bar on every mode, also those it ignores
        kplIGui3dTavRowProController* row = Row();
        // Built anew in each pass and destroyed at its end, so no probe from an earlier mode is
        // still listening.
        ProbeController probe({V::EEditModeVariant::Marking, V::EOptionsVariant::None}, &node, &tav, row,
                              &sceneController);
        // Construction may already have touched both the bar and the recorded mode. Showing the
        // bar and clearing the record here makes the checks below depend on the one direct call
        // that follows.
        row->set_isConfirmActionBarVisible(true);
        probe.timerMode.reset();
        probe.onChangeEditMode(mode);
        EXPECT_EQ(c.marking, probe.timerMode);
        EXPECT_FALSE(row->isConfirmActionBarVisible());
    }
}

TEST_F(DisplayControllersTest, FavouritesMarkByReferenceAndATapAddsTheNode) {
    SG::Favorites favourites(&scene);
    SG::Group twin(&scene);
    // A different object with the same reference as the fixture's node. The node itself is not in
    // the list, so its mark can only come from comparing references, not pointers.
    twin.reference = "12";
    favourites.favoriteList = {&twin};
    sceneController.favorites = &favourites;
    kplIGui3dTavRowProController* marked = Row();
    ProbeController a({V::EEditModeVariant::Marking, V::EOptionsVariant::FavouriteAndEdit}, &node, &tav, marked,
                      &sceneController);
    // The counterpart: reference "13" is not among the favourites, so its row has to stay unmarked
    // in the same mode.
    SG::Group other(&scene);
    other.reference = "13";
    kplIGui3dTavRowProController* plain = Row();
    ProbeController b({V::EEditModeVariant::Marking, V::EOptionsVariant::FavouriteAndEdit}, &other, &tav, plain,
                      &sceneController);
    vnUtility::set_editMode(EEditMode::Favorites);
    EXPECT_TRUE(marked->isConfirmActionBarVisible());
    EXPECT_FALSE(plain->isConfirmActionBarVisible());

    // a tap adds the node (the scene controller keeps it once) and shows the bar again
    b.m_onComponent();
    // The first tap has already shown the bar. Hiding it by hand makes the second tap prove that
    // it is shown again and not just left over.
    plain->set_isConfirmActionBarVisible(false);
    b.m_onComponent();
    // The fake scene controller records every call, so two taps on the same node give two entries
    // here.
    EXPECT_EQ((std::vector<SG::Base*>{&other, &other}), sceneController.added);
    EXPECT_TRUE(plain->isConfirmActionBarVisible());

    // an edit-only member does nothing in Favorites; in EditUI both open the editor
    ProbeController edit({V::EEditModeVariant::TimerOnly, V::EOptionsVariant::EditOnly}, &node, &tav, Row(),
                         &sceneController);
    edit.m_onComponent();
    // Still the two entries from the taps on b; the edit-only tap added none.
    EXPECT_EQ(2u, sceneController.added.size());
    EXPECT_TRUE(opened.empty());
    vnUtility::set_editMode(EEditMode::EditUI);
    // Only this probe's component is tapped, which is why exactly one request is expected although
    // a and b are alive in the same mode.
    edit.m_onComponent();
    ASSERT_EQ(1u, opened.size());
    EXPECT_EQ(&node, opened[0].node);
    EXPECT_TRUE(opened[0].removable);
    // The favourites node is a local of this test while the scene controller belongs to the
    // fixture, so the pointer is cleared before the node goes out of scope.
    sceneController.favorites = nullptr;
}

TEST_F(DisplayControllersTest, ModelChangesAreSentOnceAndTheServersValueEndsTheWait) {
    kplIGui3dTavRowProController* row = Row();
    ProbeController probe({}, &node, &tav, row, &sceneController);
    // Clears whatever construction left on the bar, so that seeing it below proves the model
    // change showed it.
    row->set_isFeedbackBarVisible(false);
    // The event is fired by hand with its source as argument. Model marks a change made on this
    // side, which has to be sent to the server and shown as waiting.
    node.onValueChangeCallback()(&node, SG::EChanger::Model);
    ASSERT_EQ(1u, tav.nodeValues.size());
    EXPECT_TRUE(row->isFeedbackBarVisible());
    // The flag is cleared before the event, in the order of a real answer. The bar then goes, and
    // the write count stays at 1 because a change from the server must not be echoed back to it.
    node.set_isWaitingResponse(false);
    node.onValueChangeCallback()(&node, SG::EChanger::Tav);
    EXPECT_FALSE(row->isFeedbackBarVisible());
    EXPECT_EQ(1u, tav.nodeValues.size());

    // With neither node, row nor scene controller the member must still be constructible and
    // answer questions: "-1" as its reference, and not valid.
    ProbeController empty({}, nullptr, &tav, nullptr, nullptr);
    EXPECT_EQ("-1", empty.referenceID());
    EXPECT_FALSE(empty.isValid());
    EXPECT_TRUE(probe.isValid());
}

TEST_F(DisplayControllersTest, DestroyAndAFailedConstructionLeaveNoHandler) {
    // The baseline both halves of this test return to, taken before any probe has subscribed.
    const std::vector<std::size_t> before = Handlers(node);
    kplIGui3dTavRowProController* row = Row();
    {
        auto probe = std::make_unique<ProbeController>(
            V::Variant{V::EEditModeVariant::Marking, V::EOptionsVariant::FavouriteAndEdit}, &node, &tav, row,
            &sceneController);
        EXPECT_NE(before, Handlers(node));
        // This event belongs to the probe and is not part of Handlers(), so it is checked
        // separately before and after Destroy().
        EXPECT_EQ(1u, probe->m_onComponent.Count());
        probe->Destroy();
        EXPECT_EQ(before, Handlers(node));
        EXPECT_EQ(0u, probe->m_onComponent.Count());
        EXPECT_EQ(1, probe->closes) << "Destroy closes what the reload handler would";
        // A second Destroy() must be harmless, since the destructor calls it once more at the end
        // of this block. The close handler therefore runs once in total.
        probe->Destroy();
        EXPECT_EQ(1, probe->closes);
        // Fired while the destroyed probe still exists: a handler left behind would raise closes
        // to 2.
        vnISceneController::onReloadScene()();
        EXPECT_EQ(1, probe->closes);
    }
    // The last argument makes the constructor throw after it has subscribed. No object results on
    // which a test could call Destroy(), so equal counts below show that unwinding alone removes
    // the handlers.
    EXPECT_THROW(ProbeController({V::EEditModeVariant::Marking, V::EOptionsVariant::FavouriteAndEdit}, &node, &tav,
                                 Row(), &sceneController, true),
                 kpl::kplException);
    EXPECT_EQ(before, Handlers(node));
}

TEST_F(DisplayControllersTest, ThePlainRowFollowsHideAndDisableButNoEditMode) {
    node.isHide = true;
    kplIGui3dTavRowProController* row = Row();
    node.boldText = true;
    const std::vector<std::size_t> before = Handlers(node);
    // isHide was set before this line and no event is fired before the checks, so a hidden row
    // proves that construction computes the rules itself. isDisable is set later and needs the
    // event to reach the row.
    unknownMVController plain(&node, &tav, row, &sceneController);
    EXPECT_TRUE(row->boldText());
    EXPECT_TRUE(row->IsHide()) << "the node's rules are computed at once";
    EXPECT_EQ(before[2], vnUtility::onChangeEditMode().Count()) << "no edit mode followed";
    node.isDisable = true;
    node.onGuiBehaviourChangeCallback()(&node);
    EXPECT_TRUE(row->IsDisable());
    // A behaviour change only alters how the row looks; it must not be sent as a value.
    EXPECT_EQ(0u, tav.nodeValues.size());
    plain.Destroy();
    EXPECT_EQ(before, Handlers(node));
}

// The info row shows the server's text through the node's number formats, in the colour
// of the node's first icon, and follows every later value the server sends.
TEST_F(DisplayControllersTest, TheInfoRowShowsTheServersTextFormattedInTheIconsColour) {
    SG::Info info(&scene);
    info.reference = "103";
    info.name = "Temperature";
    SG::Icon icon;
    icon.enableColors = true;
    icon.color = {255, 160, 0, 255};
    info.icons = {icon};
    SG::TextFormat celsius;
    // One decimal turns "19" into "19.0". The suffix holds no space, so the space in "19.0 °C"
    // comes from the formatting.
    celsius.decimals = 1;
    celsius.suffix = "°C";
    info.set_TextFormat({celsius});
    // Sent before the controller exists, to test that construction shows a value already there.
    // The number in the frame is the node's own reference.
    info.SetValue(scene_test::MakeTextFrame(103, Scope::Response, "21.5"));
    kplIGui3dTavRowInfoProController* row = vnFactory::CreateInfo("info").get();
    ASSERT_NE(nullptr, row);
    const std::vector<std::size_t> before = Handlers(info);
    auto controller = std::make_unique<infoMVController>(&info, &tav, row, &sceneController, false);
    EXPECT_EQ("21.5 °C", row->GetValue()) << "the value already there shows at once";
    EXPECT_EQ(engine::Color32(255, 160, 0, 255), row->textColor());
    struct Case {
        const char* sent;
        const char* shown;
    };
    // Numbers are padded to one decimal and get the suffix, negative ones too. Text that is no
    // number is shown unchanged without a suffix, and an empty value stays empty instead of
    // becoming a lone "°C".
    const Case cases[] = {{"19", "19.0 °C"}, {"-3.5", "-3.5 °C"}, {"off line", "off line"}, {"", ""}};
    for (const Case& c : cases) {
        info.SetValue(scene_test::MakeTextFrame(103, Scope::Response, c.sent));
        EXPECT_EQ(c.shown, row->GetValue()) << c.sent;
    }
    // The icon turns blue and a new value arrives, yet the text keeps its first colour: later
    // values refresh the text, not the colour.
    icon.color = {0, 0, 255, 255};
    info.icons = {icon};
    info.SetValue(scene_test::MakeTextFrame(103, Scope::Response, "20"));
    EXPECT_EQ(engine::Color32(255, 160, 0, 255), row->textColor()) << "the colour is set once";
    // a node without formats shows the text as it came
    info.set_TextFormat({});
    // The trailing zero shows that no formatting is applied: with the one-decimal format it could
    // not survive.
    info.SetValue(scene_test::MakeTextFrame(103, Scope::Response, "21.50"));
    EXPECT_EQ("21.50", row->GetValue());
    EXPECT_TRUE(tav.nodeValues.empty()) << "a server value is not sent back";
    // the timer-like modes put the row into timer mode, Normal takes it out
    vnUtility::set_editMode(EEditMode::EditUI);
    EXPECT_TRUE(row->isTimerMode());
    vnUtility::set_editMode(EEditMode::Normal);
    EXPECT_FALSE(row->isTimerMode());
    controller->Destroy();
    EXPECT_EQ(before, Handlers(info));
}

TEST_F(DisplayControllersTest, IconBarsShowTheEditButtonInEditUIOnly) {
    SG::MainBar bar(&scene);
    SG::TabBar tab(&scene);
    kplGui3dTavIconProController& barIcon = Icon();
    kplGui3dTavIconProController& tabIcon = Icon();
    kplGui3dTavIconProController& goIcon = Icon();
    // All three controllers are built before the mode changes, so each step below reaches them
    // through the edit-mode event.
    mainBarMVController bars(&bar, &tav, &barIcon, &sceneController);
    tabBarMVController tabs(&tab, &tav, &tabIcon, &sceneController);
    SG::GoTo link(&scene);
    goToMVController go(&link, &tav, &goIcon, &sceneController);
    EXPECT_TRUE(go.isValid());
    EXPECT_TRUE(bars.isValid());

    struct Step {
        EEditMode mode;
        bool timerMode, editable;
    };
    // The order of the steps is part of the test. Zwave switches timer mode on but leaves the edit
    // button as the previous mode left it: editable after EditUI, not editable after Normal and
    // Favorites. Hence its two rows with different expectations.
    for (const Step& s : {Step{EEditMode::EditUI, true, true}, Step{EEditMode::Zwave, true, true},
                          Step{EEditMode::Normal, false, false}, Step{EEditMode::Favorites, true, false},
                          Step{EEditMode::Zwave, true, false}}) {
        SCOPED_TRACE(static_cast<int>(s.mode));
        vnUtility::set_editMode(s.mode);
        for (kplGui3dTavIconProController* icon : {&barIcon, &tabIcon}) {
            EXPECT_EQ(s.timerMode, icon->isTimerMode());
            EXPECT_EQ(s.editable, icon->isEditable());
        }
        EXPECT_FALSE(goIcon.isTimerMode()) << "a go-to icon is only ever taken out of timer mode";
    }
    // Favorites: a tap raises nothing through these controllers
    barIcon.onClickComponentCallback()();
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(sceneController.added.empty());
}

TEST_F(DisplayControllersTest, TheMainBarsRemoveButtonNeedsAListStylePageWithItsMainListShown) {
    SG::MainBar bar(&scene);
    kplGui3dTavIconProController& icon = Icon();
    vnUtility::set_editMode(EEditMode::EditUI);
    struct Case {
        bool map, listShown, withSceneController, removable;
    };
    // A scene controller whose main list the test can show or hide. The other overrides do
    // nothing, as only isMainListHidden() matters here.
    struct ListScene final : vnISceneController {
        SG::Favorites* currentFavoriteNode() const override { return nullptr; }
        void AddFavoriteToCurrentNode(SG::Base*) override {}
        void RefreshCurrentNode() override {}
        bool isMainListHidden() const override { return !shown; }
        bool shown = true;
    } list;
    // The first case meets all three conditions and is the only removable one. Each of the others
    // breaks a single condition: a map-style page, a hidden main list, no scene controller.
    for (const Case& c : {Case{false, true, true, true}, Case{true, true, true, false}, Case{false, false, true, false},
                          Case{false, true, false, false}}) {
        scene.isGuiMapStyle = c.map;
        list.shown = c.listShown;
        // Lives for one pass only. The icon is shared by all passes, so a controller still
        // subscribed from an earlier one would record a second opening and fail the size check.
        // The editor opens in every case; only the removable flag differs.
        mainBarMVController bars(&bar, &tav, &icon, c.withSceneController ? &list : nullptr);
        opened.clear();
        icon.onClickComponentCallback()();
        ASSERT_EQ(1u, opened.size());
        EXPECT_EQ(c.removable, opened[0].removable);
    }
    scene.isGuiMapStyle = false;
}

TEST_F(DisplayControllersTest, RemovingATabBarTakesItOutOfItsMainBarAndRebuildsThePage) {
    // The tab bar has to be a real child in the scene tree, because removal is checked by counting
    // what its main bar still holds.
    auto* bar = scene.AddChild(std::make_unique<SG::MainBar>(&scene));
    auto* tab = dynamic_cast<SG::TabBar*>(bar->AddChild(std::make_unique<SG::TabBar>(&scene)));
    kplGui3dTavIconProController& icon = Icon();
    tabBarMVController tabs(tab, &tav, &icon, &sceneController);
    vnUtility::set_editMode(EEditMode::EditUI);
    icon.onClickComponentCallback()();
    ASSERT_EQ(1u, opened.size());
    EXPECT_TRUE(opened[0].removable);
    // Takes the place of the editor's remove action, called with the very node and scene
    // controller that the opener was given. One refresh must follow, so that the page no longer
    // shows the removed tab bar.
    EXPECT_TRUE(vnEditUI::RemoveNode(opened[0].node, opened[0].sc));
    EXPECT_EQ(0u, static_cast<std::size_t>(bar->ChildCount()));
    EXPECT_EQ(1, sceneController.refreshes);
}

TEST_F(DisplayControllersTest, MainBarsBlinkByTheirRuleAndTabBarsStartFromTheirFlags) {
    SG::MainBar bar(&scene);
    kplGui3dTavIconProController& icon = Icon();
    mainBarMVController bars(&bar, &tav, &icon, &sceneController);
    // Setting the flag is not enough; the rule is read again when the behaviour event fires, so
    // the test raises it by hand.
    bar.isBlinking = true;
    bar.onGuiBehaviourChangeCallback()(&bar);
    EXPECT_TRUE(icon.GetValue());
    // Blinking shows only over time, so some frames run before the alpha is read.
    Frames(3, 0.04);
    EXPECT_LT(engine::Color32(icon.iconMesh()->color()).a, 255);
    bar.isBlinking = false;
    bar.onGuiBehaviourChangeCallback()(&bar);
    // Read without another frame in between: stopping has to restore full alpha at once and not
    // leave the icon at a half-faded value.
    EXPECT_EQ(255, engine::Color32(icon.iconMesh()->color()).a);
    EXPECT_FALSE(icon.IsHide()) << "hide is not followed";

    SG::TabBar tab(&scene);
    tab.isHide = true;
    tab.isDisable = true;
    kplGui3dTavIconProController& tabIcon = Icon();
    // The flags are set before this and no event is fired, so both checks below show what
    // construction applies.
    tabBarMVController tabs(&tab, &tav, &tabIcon, &sceneController);
    EXPECT_TRUE(tabIcon.IsHide());
    EXPECT_TRUE(tabIcon.IsDisable());
}

} // namespace
