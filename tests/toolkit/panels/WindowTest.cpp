// The title bar, the window and the resize handle on a started GUI system with the real
// skin: the bar's button places and title area for each set of shown buttons and a
// title cut with "...", the window's title bar and children (added, moved with the
// window's layer and transparency, removed, destroyed), its resize event, and the
// handle's place, its drag steps (scaled, never a negative size) and its frozen colour.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dResizePro.h"
#include "toolkit/panels/kplGui3dTitleBarPro.h"
#include "toolkit/panels/kplGui3dWindowPro.h"

#include <cmath>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;
using kpl::Stage::Gui::System;

namespace {

class WindowTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    static Vector3 LocalOf(kplIGui3dButtonProController* b) { return b->item()->transform()->localPosition(); }
    // The title's room (its container less its offset, which the text keeps free) and the
    // x of its middle (a centred text sits at half its container plus its offset).
    static float TitleRoom(const kplIGui3dTitleBarProController& bar) {
        return bar.text()->containerSize().x - std::fabs(bar.text()->offset().x);
    }
    static float TitleCentre(const kplIGui3dTitleBarProController& bar) {
        return bar.text()->containerSize().x / 2 + bar.text()->offset().x;
    }

    // One drag step of the handle as if the pointer had moved it to `to` (the item's own
    // follow handler is switched off, so it leaves the handle there).
    static void DragStep(kplGui3dResizeProController& handle, const Vector3& to) {
        handle.item()->set_isDraggable(false);
        handle.item()->transform()->set_position(to);
        handle.item()->selectionCallbacks()->onDragCallback()(nullptr);
    }
};

void ExpectNear(const Vector3& expected, const Vector3& actual) {
    EXPECT_NEAR(expected.x, actual.x, 1e-5f);
    EXPECT_NEAR(expected.y, actual.y, 1e-5f);
    EXPECT_NEAR(expected.z, actual.z, 1e-5f);
}

} // namespace

TEST_F(WindowTest, TitleBarPlacesItsButtonsAlikeAndNarrowsTheTitleForTheShownOnes) {
    auto& bar = Make<kplGui3dTitleBarPro>("bar");
    EXPECT_EQ("Title", bar.label());
    EXPECT_EQ(engine::FontStyle::Bold, bar.text()->fontStyle());
    EXPECT_EQ(0, bar.zHeight());
    for (auto* b : {bar.buttonLeft(), bar.buttonRight(), bar.buttonOption(), bar.buttonCommand()}) {
        ASSERT_NE(nullptr, b);
        EXPECT_FALSE(b->item()->isActive());
        EXPECT_EQ("", b->label());
    }
    Place(*bar.item(), -1, 0.5f, 2, 0.15f);

    struct Case {
        const char* name;
        bool option, command;
        float area, commandX;
    };
    const Case cases[] = {
        // the command button takes the option button's place while that one is hidden
        {"neither", false, false, 1.7f, 1.7f},
        {"option", true, false, 1.55f, 1.55f},
        {"both", true, true, 1.4f, 1.55f},
        {"command alone", false, true, 1.55f, 1.7f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.buttonOption()->item()->set_isActive(c.option);
        bar.buttonCommand()->item()->set_isActive(c.command);
        bar.Update();
        for (auto* b : {bar.buttonLeft(), bar.buttonRight(), bar.buttonOption(), bar.buttonCommand()})
            ExpectNear({0.15f, 0.15f, 0}, b->item()->size());
        ExpectNear({0, 0, -0.001f}, LocalOf(bar.buttonLeft()));
        ExpectNear({1.85f, 0, -0.001f}, LocalOf(bar.buttonRight()));
        ExpectNear({1.7f, 0, -0.001f}, LocalOf(bar.buttonOption()));
        ExpectNear({c.commandX, 0, -0.001f}, LocalOf(bar.buttonCommand()));
        EXPECT_NEAR(c.area, TitleRoom(bar), 1e-5f);
        EXPECT_NEAR(0.15f + c.area / 2, TitleCentre(bar), 1e-5f);
        EXPECT_NEAR(0.15f, bar.text()->containerSize().y, 1e-6f);
    }

    // showing a button alone does not lay the bar out again
    const float room = TitleRoom(bar);
    bar.buttonOption()->item()->set_isActive(true);
    EXPECT_NEAR(room, TitleRoom(bar), 1e-6f);
}

// The buttons stay squares as high as the bar whatever the title; a title that does not
// fit beside the shown ones keeps the font its owner gave and is cut with "...".
TEST_F(WindowTest, TitleBarKeepsItsButtonsWholeAndCutsATitleThatDoesNotFit) {
    auto& bar = Make<kplGui3dTitleBarPro>("bar");
    Place(*bar.item(), -1, 0.5f, 1.125f, 0.2f);
    for (auto* b : {bar.buttonLeft(), bar.buttonRight(), bar.buttonOption(), bar.buttonCommand()})
        b->item()->set_isActive(true);
    bar.Update();
    auto* text = dynamic_cast<kplGui3dMeshText*>(bar.text());
    ASSERT_NE(nullptr, text);
    // a font at which the title is 0.5 wide: more than the 0.325 that four buttons leave
    const float width = text->MeasureText("Evening scene").x / text->transform()->lossyScale().x;
    ASSERT_GT(width, 0);
    text->set_fontSize(text->fontSize() * 0.5f / width);
    text->Update();
    const float font = text->fontSize();

    struct Case {
        const char* name;
        std::string label;
        bool whole; // the title shown whole
    };
    const Case cases[] = {
        {"a title wider than its room", "Evening scene", false},
        {"a title too long for any room", "Evening scene in the living room and the kitchen", false},
        {"a short title", "Eve", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.set_label(c.label);
        bar.Update();
        EXPECT_FLOAT_EQ(font, text->fontSize()) << "the font given";
        for (auto* b : {bar.buttonLeft(), bar.buttonRight(), bar.buttonOption(), bar.buttonCommand()})
            ExpectNear({0.2f, 0.2f, 0}, b->item()->size());
        ExpectNear({0, 0, -0.001f}, LocalOf(bar.buttonLeft()));
        ExpectNear({0.925f, 0, -0.001f}, LocalOf(bar.buttonRight()));
        ExpectNear({0.725f, 0, -0.001f}, LocalOf(bar.buttonOption()));
        ExpectNear({0.525f, 0, -0.001f}, LocalOf(bar.buttonCommand()));
        // the title's room is what lies between the left and the command button
        EXPECT_NEAR(0.325f, TitleRoom(bar), 1e-5f);
        EXPECT_NEAR(0.2f + 0.325f / 2, TitleCentre(bar), 1e-5f);
        const std::string shown = text->shownText();
        if (c.whole) {
            EXPECT_EQ(c.label, shown);
        } else {
            ASSERT_GE(shown.size(), 3u);
            EXPECT_EQ("...", shown.substr(shown.size() - 3));
        }
        EXPECT_LE(text->textBounds().size().x, TitleRoom(bar) * text->transform()->lossyScale().x + 1e-4f);
    }

    bar.set_label("Eve");
    EXPECT_EQ("Eve", text->shownText()) << "the same title again changes nothing";
}

// A header too narrow for its title beside the two end places (a side column's) keeps the
// title whole while both end buttons are hidden, by taking their places too; once one is
// shown the title keeps to its room and is cut there.
TEST_F(WindowTest, TitleBarWithBothEndButtonsHiddenGivesTheirPlacesToATitleThatDoesNotFit) {
    auto& bar = Make<kplGui3dTitleBarPro>("bar");
    Place(*bar.item(), -1, 0.5f, 0.5f, 0.2f);
    bar.set_label("tAv");
    auto* text = dynamic_cast<kplGui3dMeshText*>(bar.text());
    ASSERT_NE(nullptr, text);
    // a font at which the title is 0.3 wide: more than the 0.1 the two end places leave
    const float width = text->MeasureText("tAv").x / text->transform()->lossyScale().x;
    ASSERT_GT(width, 0);
    text->set_fontSize(text->fontSize() * 0.3f / width);
    bar.Update();
    EXPECT_EQ("tAv", text->shownText());
    EXPECT_NEAR(0.5f, TitleRoom(bar), 1e-5f);
    EXPECT_NEAR(0.25f, TitleCentre(bar), 1e-5f) << "centred on the bar";
    ExpectNear({0.2f, 0.2f, 0}, bar.buttonLeft()->item()->size());

    bar.buttonLeft()->item()->set_isActive(true);
    bar.Update();
    EXPECT_NEAR(0.1f, TitleRoom(bar), 1e-5f);
    EXPECT_NE("tAv", text->shownText()) << "cut";
}

TEST_F(WindowTest, WindowPlacesItsTitleBarAndChildrenAndTakesThemBack) {
    auto& window = Make<kplGui3dWindowPro>("window");
    ASSERT_NE(nullptr, window.titleBar());
    EXPECT_EQ("Window", window.titleBar()->label());
    EXPECT_EQ("", window.text()->text());
    EXPECT_FLOAT_EQ(-0.003f, window.zHeight());

    int raised = 0;
    const std::vector<kplIGui3dItem*>* list = nullptr;
    window.onResizeCallback() += [&](kplIGui3dWindowProController* sender, std::vector<kplIGui3dItem*>& children) {
        EXPECT_EQ(&window, sender);
        list = &children;
        ++raised;
    };
    Place(*window.item(), -0.5f, 0.75f, 1, 1.5f);
    EXPECT_EQ(1, raised); // the size change laid it out
    kplIGui3dItem* bar = window.titleBar()->item();
    ExpectNear({1, 0.15f, 0}, bar->size());
    ExpectNear({0, 0, -0.002f}, bar->transform()->localPosition());

    window.item()->set_layer(System::mainLayerID() - 2);
    window.item()->set_transparency(0.4f);
    auto* first = System::CreateButton();
    auto* second = System::CreateButton();
    window.AddChild(first->item());
    window.AddChild(second->item());
    window.AddChild(first->item()); // already there
    ASSERT_EQ(2u, window.children().size());
    for (kplIGui3dItem* child : window.children()) {
        EXPECT_EQ(window.item()->transform(), child->transform()->parent());
        ExpectNear({0, -0.15f, -0.003f}, child->transform()->localPosition());
        EXPECT_EQ(window.item()->layer(), child->layer());
        EXPECT_FLOAT_EQ(0.4f, child->transparency());
    }

    // every Update raises the event once with the window's own list
    window.Update();
    window.Update();
    EXPECT_EQ(3, raised);
    EXPECT_EQ(&window.children(), list);

    // layer and transparency changes carry the label, the bar and the children along
    window.item()->set_layer(System::mainLayerID() - 3);
    window.item()->set_transparency(0.2f);
    for (kplIGui3dItem* part : {bar, first->item(), second->item()}) {
        EXPECT_EQ(System::mainLayerID() - 3, part->layer());
        EXPECT_FLOAT_EQ(0.2f, part->transparency());
    }
    EXPECT_EQ(System::mainLayerID() - 3, window.text()->gameObject()->layer());

    window.RemoveChild(first->item());
    EXPECT_EQ(System::transform(), first->item()->transform()->parent());
    EXPECT_EQ(System::mainLayerID(), first->item()->layer());
    EXPECT_FLOAT_EQ(0, first->item()->transparency());
    first->item()->set_transparency(0.7f);
    window.RemoveChild(first->item()); // not there any more: nothing happens
    EXPECT_FLOAT_EQ(0.7f, first->item()->transparency());
    EXPECT_EQ(1u, window.children().size());

    // a child destroyed without being removed is forgotten, not touched
    second->item()->gameObject()->Destroy();
    Frames(1);
    window.item()->set_transparency(0.5f);
    window.Update();
    EXPECT_TRUE(list->empty());
}

TEST_F(WindowTest, ResizeHandleSitsOnTheCornerAndResizesTheControlByItsScale) {
    struct Case {
        const char* name;
        float scale;
        Vector3 to, size;
    };
    const Case cases[] = {
        {"scale 1", 1, {1.2f, -0.8f, 0}, {1.2f, 0.8f, 0}},
        {"scale 2", 2, {1.2f, -0.8f, 0}, {0.6f, 0.4f, 0}},
        {"above and left of the corner", 1, {-0.3f, 0.2f, 0}, {0, 0, 0}},
        {"left of the corner only", 1, {-0.3f, -0.4f, 0}, {0, 0.4f, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& window = Make<kplGui3dWindowPro>("window");
        window.item()->transform()->set_localScale({c.scale, c.scale, 1});
        Place(*window.item(), 0, 0, 1, 0.5f);
        auto& handle = Make<kplGui3dResizePro>("handle");
        handle.item()->set_size({0.1f, 0.1f, 0});
        handle.AttachTo(&window);
        ExpectNear({c.scale, -0.5f * c.scale, 0}, handle.item()->transform()->position());

        int raised = 0;
        window.onResizeCallback() += [&](auto*, auto&) { ++raised; };
        DragStep(handle, c.to);
        ExpectNear(c.size, window.item()->size());
        // the size change and the handle's Update of the window
        EXPECT_EQ(2, raised);
        window.item()->gameObject()->Destroy();
        handle.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(WindowTest, ResizeHandleFollowsAScriptedDragAndKeepsItsColour) {
    auto& window = Make<kplGui3dWindowPro>("window");
    Place(*window.item(), -0.5f, 0.5f, 0.5f, 0.5f);
    auto& handle = Make<kplGui3dResizePro>("handle");
    handle.item()->set_size({0.1f, 0.1f, 0});
    handle.AttachTo(&window);
    const engine::Color warning = Skin().warningColor();
    EXPECT_EQ(warning, handle.item()->mesh()->color());
    EXPECT_FLOAT_EQ(-0.003f, handle.zHeight());
    EXPECT_EQ("", handle.text()->text());

    const Vector3 c = MainCamera().WorldToScreenPoint(handle.item()->bounds().center());
    const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
    auto at = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
    const long f = static_cast<long>(world->time().frameCount) + 1;
    Script(std::to_string(f) + " mouse down 0 " + at(x, y) + "\n" + std::to_string(f + 2) + " mouse move " +
           at(x + 40, y) + "\n" + std::to_string(f + 3) + " mouse move " + at(x + 120, y - 90) + "\n" +
           std::to_string(f + 4) + " mouse move " + at(x + 160, y - 150) + "\n");
    Frames(5);
    EXPECT_EQ(warning, handle.item()->mesh()->color()) << "pressed";
    Script(std::to_string(world->time().frameCount + 1) + " mouse up 0 " + at(x + 160, y - 150) + "\n");
    Frames(2);

    // the window's bottom-right corner followed the handle
    const Vector3 p = window.item()->transform()->position();
    const Vector3 h = handle.item()->transform()->position();
    EXPECT_GT(window.item()->size().x, 0.5f);
    EXPECT_GT(window.item()->size().y, 0.5f);
    ExpectNear({h.x - p.x, p.y - h.y, 0}, window.item()->size());
    EXPECT_EQ(warning, handle.item()->mesh()->color());

    // moved away, the handle follows on its Update only
    window.item()->transform()->set_position({-0.4f, 0.4f, 0});
    ExpectNear(h, handle.item()->transform()->position());
    handle.Update();
    ExpectNear({-0.4f + window.item()->size().x, 0.4f - window.item()->size().y, 0},
               handle.item()->transform()->position());
}
