// The generic form row on a started GUI system with the real skin and the app's sizes:
// a new row's flags and the modes the owners set up (drop-down, without the component,
// read-only), the label region left by the value part, scripted taps on the label, the
// component, the text field and the flag, the keyboard's Done and Cancel, and the inner
// controls keeping their interactivity across the base row's swipe options.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Time.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "widgets/rows/kplGui3dTavCustomRowPro.h"

#include <sstream>
#include <string>
#include <vector>

using namespace widgets_test;
using engine::Vector3;
using Strings = std::vector<std::string>;

namespace {

constexpr float kLeft = -0.5f, kTop = 0.5f, kWidth = 1.0f;

class FormRowTest : public WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        keyboard = tavtest::FakeTouchScreenKeyboard::Install();
        StartPanels(/*desktop*/ false);
        H = RowH();
        list = engine::SceneObject::Create("list");
        list->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
        list->transform().set_position({kLeft, kTop, 0});
    }
    // A form row as the factory makes it: a row height high, label font 0.3 and offset
    // 0.25 row heights, laid out once.
    kplGui3dTavCustomRowProController& NewRow() {
        auto& row = Make<kplGui3dTavCustomRowPro>("form");
        row.item()->transform()->SetParent(&list->transform(), false);
        row.item()->transform()->set_localPosition({0, 0, 0});
        row.item()->set_size({kWidth, H, 0});
        row.text()->set_fontSize(0.3f * H);
        row.text()->set_offset({0.25f * H, 0, 0});
        row.Update();
        return row;
    }
    void Record(kplGui3dTavCustomRowProController& row) {
        row.onClickedRow() += [this](kplIGui3dTavCustomRowProController*) { events.push_back("row"); };
        row.onClickedComponent() += [this](kplIGui3dTavCustomRowProController*) { events.push_back("component"); };
        row.onFlagValueChange() += [this](kplIGui3dTavCustomRowProController*, bool v) {
            events.push_back(std::string("flag ") + (v ? "true" : "false"));
        };
        row.onTextChange() +=
            [this](kplIGui3dTavCustomRowProController*, const std::string& text) { events.push_back("text " + text); };
    }
    static IconModel Picture() { return IconModel::SaveIcon(); }
    // Runs a script whose frame numbers count from the current frame.
    void Play(const std::string& script) {
        const std::int64_t base = engine::Time::frameCount();
        std::istringstream in(script);
        std::string line, out;
        while (std::getline(in, line)) {
            const auto space = line.find(' ');
            out += std::to_string(base + std::stoll(line.substr(0, space))) + line.substr(space) + "\n";
        }
        Script(out);
    }
    void Tap(const std::string& at) {
        Play("2 tap " + at + "\n");
        Frames(5);
    }
    std::string AtRow(float x) const { return Px(Vector3{kLeft + x, kTop - H / 2, 0}); }
    static bool Active(const kplIGui3dBaseController* c) { return c && c->item()->isActive(); }
    static bool Interactive(const kplIGui3dBaseController* c) { return c && c->item()->isInteractive(); }
    static float LocalX(const kplIGui3dBaseController* c) { return c->item()->transform()->localPosition().x; }

    std::shared_ptr<tavtest::FakeTouchScreenKeyboard::Recorder> keyboard;
    float H = 0;
    // Fields and values end this far in from the row's right end and keep it from the label.
    static float Margin() { return 0.35f * vnUtility::CalculateComponentSize(kWidth, 1).x; }
    // The label's share of the row (its overflow scale) when `right` of the row's end is taken.
    static float LabelShare(const kplGui3dTavCustomRowProController& row, float right) {
        const float O = row.text()->offset().x;
        // the label's room as a share of the row's width
        return (kWidth - O - right - Margin()) / kWidth;
    }
    engine::SceneObject* list = nullptr;
    Strings events;
};

} // namespace

TEST_F(FormRowTest, ANewRowIsAnEditableTextRow) {
    auto& row = NewRow();
    EXPECT_TRUE(row.isTextEditable());
    EXPECT_FALSE(row.isPassword());
    EXPECT_FALSE(row.flag());
    EXPECT_FALSE(row.flagValue());
    EXPECT_FALSE(row.isDropDown());
    EXPECT_FALSE(row.isOnlyText());
    EXPECT_FALSE(row.withoutIcon());
    EXPECT_EQ(EEditLoginRow::Unknown, row.rowType());
    EXPECT_FLOAT_EQ(0, row.zHeight());
    EXPECT_EQ("", row.getText());
    EXPECT_EQ("test", row.text()->text());
    EXPECT_TRUE(std::holds_alternative<std::monostate>(row.userData()));
    // the drop-down is there from the start, hidden, under the row; a flag is built only
    // when shown
    ASSERT_NE(nullptr, row.dropDown());
    EXPECT_FALSE(Active(row.dropDown()));
    EXPECT_EQ(row.item()->transform(), row.dropDown()->item()->transform()->parent());
    EXPECT_EQ(nullptr, row.flagButton());
    EXPECT_EQ(nullptr, row.item()->transform()->Find("_flag"));
    EXPECT_EQ(row.component()->item()->transform(), row.textField()->item()->transform()->parent());

    // editable text: the component takes half the row, a margin in from its right end, the
    // field in it; the label keeps the rest, a margin before the field
    EXPECT_EQ(Vector3(kWidth * 0.5f, H, 0), row.component()->item()->size());
    EXPECT_NEAR(kWidth * 0.5f - Margin(), LocalX(row.component()), 1e-5f);
    EXPECT_NEAR(H / 1.5f, row.textField()->item()->size().y, 1e-5f);
    EXPECT_NEAR(LabelShare(row, kWidth * 0.5f + Margin()), row.baseItemRow()->overflowScale().x, 1e-5f);
}

TEST_F(FormRowTest, DropDownWithoutIconAndReadOnlyModes) {
    {
        SCOPED_TRACE("drop-down on, then off");
        auto& row = NewRow();
        row.set_flag(true);
        row.set_isDropDown(true);
        EXPECT_TRUE(row.isDropDown());
        EXPECT_TRUE(Active(row.dropDown()));
        EXPECT_FALSE(Active(row.component()));
        EXPECT_FALSE(Active(row.textField()));
        EXPECT_FALSE(row.flag()) << "even a flag shown before";
        EXPECT_FALSE(row.isTextEditable());
        const Vector3 d = row.dropDown()->item()->size();
        EXPECT_NEAR(kWidth * 0.5f, d.x, 1e-5f);
        EXPECT_NEAR(kWidth - d.x - Margin(), LocalX(row.dropDown()), 1e-5f);
        EXPECT_NEAR(LabelShare(row, d.x + Margin()), row.baseItemRow()->overflowScale().x, 1e-5f);

        row.set_isDropDown(false);
        EXPECT_FALSE(Active(row.dropDown()));
        EXPECT_TRUE(Active(row.component()));
        EXPECT_FALSE(row.textField()->item()->isActiveInHierarchy()) << "the text field stays hidden";
        EXPECT_FALSE(row.isTextEditable());
    }
    {
        SCOPED_TRACE("without the component");
        auto& row = NewRow();
        row.set_flag(true);
        row.set_withoutIcon(true);
        row.Update();
        EXPECT_FALSE(Active(row.component()));
        const Vector3 f = row.flagButton()->item()->size();
        EXPECT_NEAR(kWidth - f.x, LocalX(row.flagButton()), 1e-5f);
        row.set_withoutIcon(false);
        row.Update();
        EXPECT_FALSE(Active(row.component())) << "nothing but isDropDown false shows it again";
    }
    {
        SCOPED_TRACE("read-only value");
        auto& row = NewRow();
        row.set_isOnlyText(true);
        row.setText("v3.2", "", engine::TextAnchor::MiddleRight);
        row.set_isOnlyText(true);
        row.Update();
        EXPECT_FALSE(Interactive(row.textField()));
        EXPECT_EQ(engine::Color(0, 0, 0, 0), row.textField()->backgroundColor());
        const float w_t = row.textField()->item()->size().x;
        EXPECT_NEAR(kWidth - Margin() - w_t, LocalX(row.component()), 1e-5f) << "the value ends a margin in";
        EXPECT_NEAR(LabelShare(row, w_t + Margin()), row.baseItemRow()->overflowScale().x, 1e-5f);
    }
}

TEST_F(FormRowTest, TapsReachTheLabelTheComponentOrNeither) {
    auto& row = NewRow();
    row.set_isTextEditable(false);
    row.setComponentIcon(Picture(), 0.8f);
    row.set_flag(true);
    row.setFlagValue(false);
    row.Update();
    Record(row);

    const float w_c = row.component()->item()->size().x, w_f = row.flagButton()->item()->size().x;
    // the picture is drawn at 0.8 in the middle of its square: the label may use the rest,
    // and half the margin (the picture's cell has its own clear edge)
    const float share = LabelShare(row, w_f + w_c * (1 + 0.8f) / 2 - Margin() / 2);
    EXPECT_NEAR(share, row.baseItemRow()->overflowScale().x, 1e-5f);
    EXPECT_NEAR(share * 100, row.baseItemRow()->PercentualAreaRegion(), 1e-3f);
    EXPECT_NEAR(kWidth - w_f - w_c, LocalX(row.component()), 1e-5f);

    Tap(Px(*row.component()->item()));
    EXPECT_EQ(Strings{"component"}, events);
    events.clear();
    Tap(AtRow(share * kWidth * 0.5f));
    EXPECT_EQ(Strings{"row"}, events);
    events.clear();
    // the background between the label region and the component
    Tap(AtRow((share * kWidth + kWidth - w_f - w_c) / 2));
    EXPECT_EQ(Strings{}, events);

    // the flag: one event with the new value; setFlagValue raises nothing
    Tap(Px(*row.flagButton()->item()));
    EXPECT_EQ(Strings{"flag true"}, events);
    EXPECT_TRUE(row.flagValue());
    EXPECT_EQ(Skin().tavCheckmarkOnTexture(), row.flagButton()->item()->mesh()->texture());
    row.setFlagValue(false);
    EXPECT_EQ(Strings{"flag true"}, events);
    EXPECT_EQ(Skin().tavCheckmarkOffTexture(), row.flagButton()->item()->mesh()->texture());
}

TEST_F(FormRowTest, TheTextFieldClicksTheComponentOnlyWhenNotEditable) {
    auto& row = NewRow();
    row.setText("", "Name", engine::TextAnchor::MiddleCenter);
    Record(row);
    Tap(Px(*row.textField()->item()));
    EXPECT_EQ(Strings{}, events) << "an editable field opens the keyboard";
    ASSERT_TRUE(keyboard->last());
    keyboard->last()->PressCancel();
    Frames(2);

    row.set_isTextEditable(false);
    const std::size_t opened = keyboard->opened.size();
    Tap(Px(*row.textField()->item()));
    EXPECT_EQ(Strings{"component"}, events);
    EXPECT_EQ(opened, keyboard->opened.size());
}

TEST_F(FormRowTest, DoneCommitsTheTextOnceAndCancelRaisesNothing) {
    auto& row = NewRow();
    row.setText("Home", "Name", engine::TextAnchor::MiddleCenter);
    Record(row);
    Tap(Px(*row.textField()->item()));
    ASSERT_TRUE(keyboard->last());
    keyboard->last()->Type(" office");
    Frames(1);
    keyboard->last()->PressDone();
    Frames(2);
    EXPECT_EQ(Strings{"text Home office"}, events);

    events.clear();
    Tap(Px(*row.textField()->item()));
    keyboard->last()->Type("s");
    Frames(1);
    keyboard->last()->PressCancel();
    Frames(2);
    EXPECT_EQ(Strings{}, events);
    EXPECT_EQ("Home office", row.getText());
}

TEST_F(FormRowTest, SwipeOptionsGiveTheInnerControlsBackTheirInteractivity) {
    struct Case {
        const char* name;
        void (*setUp)(kplGui3dTavCustomRowProController&);
    };
    const Case cases[] = {
        {"read-only", [](kplGui3dTavCustomRowProController& r) { r.set_isOnlyText(true); }},
        {"component not clickable", [](kplGui3dTavCustomRowProController& r) { r.set_isComponentClickable(false); }},
        {"component icon", [](kplGui3dTavCustomRowProController& r) { r.setComponentIcon(Picture(), 1); }},
        {"editable", [](kplGui3dTavCustomRowProController&) {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& row = NewRow();
        row.set_flag(true);
        c.setUp(row);
        row.Update();
        row.baseItemRow()->SetOptions({IconModel::DeleteIcon()});
        const bool component = Interactive(row.component()), field = Interactive(row.textField()),
                   flag = Interactive(row.flagButton());
        // a left swipe on the label, then a right one
        const std::string from = AtRow(0.1f);
        const int y = std::stoi(from.substr(from.find(' ') + 1));
        auto stroke = [&](int frame, int x0, int dx) {
            std::string s =
                std::to_string(frame) + " touch began 0 " + std::to_string(x0) + " " + std::to_string(y) + "\n";
            for (int i = 1; i <= 4; ++i)
                s += std::to_string(frame + i) + " touch moved 0 " + std::to_string(x0 + i * dx) + " " +
                     std::to_string(y) + "\n";
            return s + std::to_string(frame + 5) + " touch ended 0 " + std::to_string(x0 + 4 * dx) + " " +
                   std::to_string(y) + "\n";
        };
        const int x0 = std::stoi(from.substr(0, from.find(' '))) + 100;
        Play(stroke(2, x0, -25));
        Frames(12, 0.01);
        ASSERT_FALSE(row.baseItemRow()->isHide());
        EXPECT_FALSE(Interactive(row.component()));
        EXPECT_FALSE(Interactive(row.textField()));
        EXPECT_FALSE(Interactive(row.flagButton()));
        Play(stroke(2, x0 - 100, 25));
        Frames(12, 0.01);
        ASSERT_TRUE(row.baseItemRow()->isHide());
        EXPECT_EQ(component, Interactive(row.component()));
        EXPECT_EQ(field, Interactive(row.textField()));
        EXPECT_EQ(flag, Interactive(row.flagButton()));
        TearDown();
        SetUp();
    }
}

TEST_F(FormRowTest, ARelayoutClosingTheOptionsGivesTheInteractivityBackToo) {
    auto& row = NewRow();
    row.set_isOnlyText(true);
    row.Update();
    row.baseItemRow()->SetOptions({IconModel::DeleteIcon()});
    // as a left swipe does: the event, then the slide
    row.baseItemRow()->onShowOptions()(row.baseItemRow());
    row.baseItemRow()->Show();
    Frames(10, 0.01);
    ASSERT_FALSE(Interactive(row.component()));
    // a flag first shown under the options takes no taps either
    row.set_flag(true);
    EXPECT_FALSE(Interactive(row.flagButton()));
    // the owning list resizes the row: both layouts run, the options close
    row.item()->set_size({kWidth * 0.9f, H, 0});
    EXPECT_TRUE(row.baseItemRow()->isHide());
    EXPECT_TRUE(Interactive(row.component()));
    EXPECT_TRUE(Interactive(row.flagButton()));
    EXPECT_FALSE(Interactive(row.textField())) << "still read-only";
}

TEST_F(FormRowTest, AFlagOrDropDownFirstShownLateIsAsOneBuiltWithTheRow) {
    const int layer = kpl::Stage::Gui::System::overlayLayerID();
    {
        SCOPED_TRACE("flag");
        auto& row = NewRow();
        row.setFlagValue(true);
        row.item()->set_layer(layer);
        row.item()->set_transparency(0.4f);
        row.set_flag(true);
        // no layout since: the flag stands where the last one put it
        const kplIGui3dItem& flag = *row.flagButton()->item();
        EXPECT_TRUE(flag.isActive());
        EXPECT_EQ(Vector3(vnUtility::CalculateComponentSize(kWidth, 1).x, H, 0), flag.size());
        EXPECT_NEAR(kWidth - flag.size().x, LocalX(row.flagButton()), 1e-5f);
        EXPECT_EQ(Skin().tavCheckmarkOnTexture(), flag.mesh()->texture()) << "the value set before";
        EXPECT_EQ(layer, flag.layer());
        EXPECT_FLOAT_EQ(0.4f, flag.transparency());
    }
    {
        SCOPED_TRACE("drop-down");
        auto& row = NewRow();
        row.item()->set_layer(layer);
        row.item()->set_transparency(0.4f);
        row.set_isDropDown(true);
        const kplIGui3dItem& dropDown = *row.dropDown()->item();
        EXPECT_TRUE(dropDown.isActive());
        EXPECT_EQ(layer, dropDown.layer());
        EXPECT_FLOAT_EQ(0.4f, dropDown.transparency());
        EXPECT_EQ(row.item()->transform(), dropDown.transform()->parent());
    }
    {
        SCOPED_TRACE("untouched row: the parts keep their own look");
        auto& row = NewRow();
        row.set_flag(true);
        EXPECT_EQ(nullptr, row.flagButton()->item()->mesh()->texture()) << "no value set: no check mark";
        EXPECT_FLOAT_EQ(0, row.flagButton()->item()->transparency());
    }
}

TEST_F(FormRowTest, ARowWithoutARowIconLeavesTheTapsUnderItAlone) {
    auto& row = NewRow();
    engine::Transform* found = row.item()->transform()->Find("_iconRow");
    ASSERT_NE(nullptr, found);
    engine::SceneObject* iconRow = &found->sceneObject();
    EXPECT_FALSE(iconRow->active()) << "no row icon: nothing to show or tap";
    // a button just under the row, where the row icon's collider would hang before its
    // first layout
    kplGui3dButtonProController* under = toolkit_test::MakeButton("under", kpl::Stage::Gui::System::transform());
    under->item()->set_layer(kpl::Stage::Gui::System::mainLayerID());
    under->item()->set_size({0.5f, 0.2f, 0});
    under->item()->transform()->set_position({kLeft, kTop - H - 0.05f, 0});
    int taps = 0;
    under->onClickedCallback() += [&](kplIGui3dButtonProController*) { ++taps; };
    Tap(Px(*under->item()));
    EXPECT_EQ(1, taps);

    row.setRowIcon(Picture(), 0.8f);
    EXPECT_TRUE(iconRow->active());
    row.setRowIcon(std::nullopt, 1);
    EXPECT_FALSE(iconRow->active());
}

TEST_F(FormRowTest, ALabelBesideAPictureRunsToThePictureNotToItsSquare) {
    auto& row = NewRow();
    row.set_isTextEditable(false);
    row.setComponentIcon(Picture(), 0.65f);
    row.Update();
    const float w_c = row.component()->item()->size().x, O = row.text()->offset().x;
    const float toSquare = kWidth - O - w_c - Margin();
    const float toPicture = kWidth - O - w_c * (1 + 0.65f) / 2 - Margin() / 2;
    // a name a little too long for the room beside the whole square ("Ada Lovelace (ada@...)"
    // was cut to "Ada Lovelace..." beside a bin drawn at two thirds of its square)
    std::string label = "Ada Lovelace";
    while (row.text()->MeasureText(label).x <= toSquare) label += "x";
    ASSERT_LT(row.text()->MeasureText(label).x, toPicture);
    row.text()->set_text(label);
    row.Update();
    EXPECT_NEAR(LabelShare(row, w_c * (1 + 0.65f) / 2 - Margin() / 2), row.baseItemRow()->overflowScale().x, 1e-5f);
    EXPECT_EQ(label, row.text()->OverflowText());
    // and never under the picture itself
    EXPECT_LT(O + row.baseItemRow()->overflowScale().x * kWidth, LocalX(row.component()) + w_c * (1 - 0.65f) / 2);
}

TEST_F(FormRowTest, ALongLabelBesideAShortFieldIsNotCut) {
    auto& row = NewRow();
    row.text()->set_text("Power consumption");
    row.set_isDropDown(true);
    row.dropDown()->AddItem("High");
    row.dropDown()->AddItem("Low");
    row.Update();
    const float d = row.dropDown()->item()->size().x;
    EXPECT_LT(d, kWidth * 0.5f) << "the drop-down leaves the label what it needs";
    EXPECT_GT(d, row.dropDown()->maxTextLength()) << "and keeps what it needs itself";
    EXPECT_EQ("Power consumption", row.text()->OverflowText());

    // a label too long for any share is cut, the field keeps what it needs
    row.text()->set_text("A power consumption setting with a very long name indeed");
    row.Update();
    EXPECT_LT(row.dropDown()->item()->size().x, d);
    EXPECT_GT(row.dropDown()->item()->size().x, row.dropDown()->maxTextLength());
    EXPECT_EQ("...", row.text()->OverflowText().substr(row.text()->OverflowText().size() - 3));
}

// A value reads at the label's size beside it, and a check box is drawn as large as the
// row's own pictures, in a square it fills as a tap target.
// The text field's value at the label's size (0.3 of the row height), the drop-down's at
// 0.25 of it; the check box a square of the component's size, its picture at half of it.
TEST_F(FormRowTest, ValuesTakeTheirSizesAndTheCheckBoxItsSquare) {
    const float R = vnUtility::CalculateHeightRow(0);
    {
        SCOPED_TRACE("drop-down");
        auto& row = NewRow();
        row.text()->set_text("Power");
        row.set_isDropDown(true);
        row.dropDown()->AddItem("High");
        row.dropDown()->set_selectedItem(0);
        row.Update();
        EXPECT_NEAR(0.25f * R, row.dropDown()->text()->fontSize(), 1e-6f);
    }
    {
        SCOPED_TRACE("text field");
        auto& row = NewRow();
        row.setText("New account", "", engine::TextAnchor::MiddleCenter);
        row.Update();
        EXPECT_FLOAT_EQ(row.text()->fontSize(), row.textField()->text()->fontSize());
    }
    {
        SCOPED_TRACE("check box beside an icon");
        auto& row = NewRow();
        row.set_isTextEditable(false);
        row.setComponentIcon(Picture(), 0.75f);
        row.set_flag(true);
        row.Update();
        const kplIGui3dItem& flag = *row.flagButton()->item();
        const kplIGui3dItem& icon = *row.component()->item();
        EXPECT_EQ(icon.size(), flag.size()) << "the same square";
        EXPECT_EQ(vnUtility::CalculateScale(flag.size(), 0.5f), flag.mesh()->scale());
        EXPECT_NEAR(H, flag.size().y, 1e-5f) << "the row's height to tap";
    }
}
