// The panel button and the custom button on a started GUI system with the real skin:
// scripted taps, long presses, releases away and disabled buttons with the events and
// looks each gives, the graphic-state handler taking the restyling over, the long-down
// switch, the setters and the label following the item.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/kplContrast.h"
#include "toolkit/panels/kplGui3dButtonPro.h"
#include "toolkit/panels/kplGui3dTavCustomButtonPro.h"

#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Color;
using State = kplGui3dButtonProControllerEGfxState;
using Strings = std::vector<std::string>;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// A look: the item's mesh colour and the label's colour.
struct Look {
    Color background;
    Color text;
    bool operator==(const Look& o) const { return background == o.background && text == o.text; }
};

std::ostream& operator<<(std::ostream& os, const Look& l) {
    return os << "background (" << l.background.r << ", " << l.background.g << ", " << l.background.b << ", "
              << l.background.a << ") text (" << l.text.r << ", " << l.text.g << ", " << l.text.b << ", " << l.text.a
              << ")";
}

class ButtonTest : public PanelsTest {
protected:
    kplGui3dButtonProController& NewButton() {
        auto& b = Make<kplGui3dButtonPro>("button");
        Place(*b.item(), -0.3f, 0.2f, 0.6f, 0.3f);
        b.Update();
        return b;
    }
    static Look LookOf(const kplIGui3dButtonProController& b) { return {b.item()->mesh()->color(), b.text()->color()}; }
    static Look SkinLook(State s) {
        const kplIGui3dSkinPro& k = Skin();
        switch (s) {
        case State::Selected: return {k.backgroundSelectedColor(), k.textSelectedColor()};
        case State::NotSelected: return {k.backgroundColor(), k.textColor()};
        case State::LongDown: {
            const Color t = k.textColor();
            return {k.backgroundColor() * 0.5f, {t.r * 0.5f, t.g * 0.5f, t.b * 0.5f, t.a}};
        }
        case State::Disable:
            return {k.backgroundDisabledColor(),
                    kplContrast::ReadableOn(k.textDisabledColor(), k.backgroundDisabledColor())};
        }
        return {};
    }
    // Records each event with the look the button shows when it is raised.
    void Record(kplIGui3dButtonProController& b, Strings& events, std::vector<Look>& looks) {
        auto add = [&, ptr = &b](const char* name) {
            return [&events, &looks, ptr, name](kplIGui3dButtonProController*) {
                events.push_back(name);
                looks.push_back(LookOf(*ptr));
            };
        };
        b.onDownCallback() += add("down");
        b.onLongDownCallback() += add("long down");
        b.onUpCallback() += add("up");
        b.onLostClickCallback() += add("lost click");
        b.onClickedCallback() += add("clicked");
        b.onSelectCallback() += add("select");
        b.onDisableCallback() += add("disable");
    }
};

} // namespace

TEST_F(ButtonTest, ScriptedPressesGiveTheirEventsAndLooks) {
    const State S = State::Selected, N = State::NotSelected, L = State::LongDown;
    struct Case {
        const char* name;
        bool toggle, longDown, disabled;
        // the script, given the pixels of the button's middle and of a point beside it
        std::string (*script)(const std::string& on, const std::string& off);
        Strings events;
        std::vector<State> looks; // the look at each event
        bool selected;
        State after;
    };
    const Case cases[] = {
        {"plain tap",
         false,
         false,
         false,
         [](auto& on, auto&) { return "2 click " + on + "\n"; },
         {"down", "up", "clicked"},
         {S, N, N},
         false,
         N},
        {"toggle tap",
         true,
         false,
         false,
         [](auto& on, auto&) { return "2 click " + on + "\n"; },
         {"down", "up", "select", "clicked"},
         {S, N, S, S},
         true,
         S},
        {"toggle tapped twice",
         true,
         false,
         false,
         [](auto& on, auto&) { return "2 click " + on + "\n6 click " + on + "\n"; },
         {"down", "up", "select", "clicked", "down", "up", "select", "clicked"},
         {S, N, S, S, N, S, N, N},
         false,
         N},
        {"held 0.75 s with long down on",
         false,
         true,
         false,
         [](auto& on, auto&) { return "2 mouse down 0 " + on + "\n8 mouse up 0 " + on + "\n"; },
         {"down", "long down", "up"},
         {S, L, N},
         false,
         N},
        {"held 0.75 s with long down off",
         false,
         false,
         false,
         [](auto& on, auto&) { return "2 mouse down 0 " + on + "\n8 mouse up 0 " + on + "\n"; },
         {"down", "up", "clicked"},
         {S, N, N},
         false,
         N},
        {"released away",
         false,
         false,
         false,
         [](auto& on, auto& off) {
             return "2 mouse down 0 " + on + "\n3 mouse move " + off + "\n4 mouse up 0 " + off + "\n";
         },
         {"down", "up", "lost click"},
         {S, N, N},
         false,
         N},
        {"disabled",
         true,
         true,
         true,
         [](auto& on, auto&) { return "2 click " + on + "\n4 click " + on + "\n"; },
         {},
         {},
         false,
         State::Disable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        StartPanels();
        kplGui3dButtonProController& b = NewButton();
        b.set_toggle(c.toggle);
        b.set_longDown(c.longDown);
        b.set_disable(c.disabled);
        Strings events;
        std::vector<Look> looks;
        Record(b, events, looks);
        Script(c.script(Px(*b.item()), Px({0.4f, -0.8f, 0})));
        Frames(12);
        EXPECT_EQ(c.events, events);
        ASSERT_EQ(c.looks.size(), looks.size());
        for (std::size_t i = 0; i < looks.size(); ++i) EXPECT_EQ(SkinLook(c.looks[i]), looks[i]) << c.events[i];
        EXPECT_EQ(c.selected, b.selected());
        EXPECT_EQ(SkinLook(c.after), LookOf(b));
        EXPECT_EQ(c.after, b.eGfxState());
        TearDown();
    }
    SetUp();
}

TEST_F(ButtonTest, AGraphicStateHandlerTakesTheRestylingOver) {
    StartPanels();
    kplGui3dButtonProController& b = NewButton();
    b.set_toggle(true);
    b.set_longDown(true);
    Frames(1); // the first frame reports the screen, which lays the button out
    const Look before = LookOf(b);
    Strings log;
    b.onGfxStateCallback() += [&](kplIGui3dButtonProController* sender, State s) {
        EXPECT_EQ(&b, sender);
        log.push_back("look " + ToString(s));
    };
    std::vector<Look> looks;
    Record(b, log, looks);

    const std::string on = Px(*b.item());
    Script("2 click " + on + "\n6 mouse down 0 " + on + "\n12 mouse up 0 " + on + "\n");
    Frames(3);
    // a toggle click: the resting look twice (the select step, then the resting look)
    EXPECT_EQ((Strings{"look Selected", "down", "look NotSelected", "up", "look Selected", "select", "look Selected",
                       "clicked"}),
              log);
    log.clear();
    b.Update();
    EXPECT_EQ((Strings{"look Selected"}), log); // once per Update, with the resting look
    log.clear();
    Frames(10);
    // a long down on the selected toggle button: the resting look, then LongDown
    EXPECT_EQ(
        (Strings{"look NotSelected", "down", "look Selected", "look LongDown", "long down", "look Selected", "up"}),
        log);
    log.clear();
    b.Draw();
    EXPECT_EQ((Strings{"look Selected"}), log);
    // the button itself never changed a colour
    EXPECT_EQ(before, LookOf(b));
    for (const Look& l : looks) EXPECT_EQ(before, l);
}

TEST_F(ButtonTest, SettingLongDownDropsEarlierLongDownSubscribers) {
    StartPanels();
    kplGui3dButtonProController& b = NewButton();
    kplSelectionCallbacks* callbacks = b.item()->selectionCallbacks();
    int earlier = 0, own = 0;
    callbacks->onLongDownCallback() += [&](const SD&) { ++earlier; };
    b.onLongDownCallback() += [&](kplIGui3dButtonProController*) { ++own; };
    b.set_longDown(true);
    EXPECT_TRUE(b.longDown());
    const std::string on = Px(*b.item());
    Script("2 mouse down 0 " + on + "\n8 mouse up 0 " + on + "\n10 mouse down 0 " + on + "\n16 mouse up 0 " + on +
           "\n");
    Frames(8);
    EXPECT_EQ(0, earlier);
    EXPECT_EQ(1, own);

    // switching it off drops them too, and no long press is reported any more
    callbacks->onLongDownCallback() += [&](const SD&) { ++earlier; };
    b.set_longDown(false);
    EXPECT_FALSE(b.longDown());
    EXPECT_TRUE(callbacks->onLongDownCallback().Empty());
    Frames(10);
    EXPECT_EQ(0, earlier);
    EXPECT_EQ(1, own);
}

TEST_F(ButtonTest, SettersActOnlyOnAChangeAndTheLabelFollowsTheItem) {
    StartPanels();
    kplGui3dButtonProController& b = NewButton();
    Strings events;
    std::vector<Look> looks;
    Record(b, events, looks);

    // a plain button: select is raised, the look stays
    b.set_selected(true);
    b.set_selected(true);
    EXPECT_EQ(Strings{"select"}, events);
    EXPECT_EQ(SkinLook(State::NotSelected), LookOf(b));
    b.set_selected(false);
    events.clear();
    // a toggle button applies the Selected look before raising select
    b.set_toggle(true);
    b.set_selected(true);
    EXPECT_EQ(Strings{"select"}, events);
    EXPECT_EQ(SkinLook(State::Selected), looks.back());
    events.clear();

    b.set_disable(true);
    b.set_disable(true);
    EXPECT_EQ(Strings{"disable"}, events);
    EXPECT_FALSE(b.item()->isInteractive());
    EXPECT_EQ(SkinLook(State::Disable), LookOf(b));
    b.set_disable(false);
    EXPECT_EQ((Strings{"disable", "disable"}), events);
    EXPECT_EQ(SkinLook(State::Selected), LookOf(b)); // the selected toggle button's resting look

    EXPECT_EQ("Button", b.label());
    b.set_label("Go");
    EXPECT_EQ("Go", b.text()->text());

    b.item()->set_size({0.8f, 0.2f, 0});
    EXPECT_EQ(engine::Vector3(0.8f, 0.2f, 0), b.text()->containerSize());
    b.item()->set_layer(27);
    EXPECT_EQ(27, b.text()->gameObject()->layer());
    b.item()->set_transparency(0.5f);
    EXPECT_FLOAT_EQ(0.5f, b.text()->transparency());
    EXPECT_FLOAT_EQ(-0.001f, b.zHeight());
    EXPECT_FLOAT_EQ(-0.001f, b.text()->transform()->localPosition().z);
}

// Every look's caption reads (4.5:1) on the face it is drawn on, the held face (half of
// every channel, alpha included) taken over the control face it fades into; the disabled
// look is told from the resting one by face and caption alike.
TEST_F(ButtonTest, EveryLooksCaptionReadsOnItsFace) {
    StartPanels();
    const Color container = Skin().backgroundColor();
    auto drawn = [&](const Color& c) {
        return Color(c.r * c.a + container.r * (1 - c.a), c.g * c.a + container.g * (1 - c.a),
                     c.b * c.a + container.b * (1 - c.a), 1);
    };
    struct Case {
        const char* name;
        bool toggle, selected, disabled, held;
    };
    // held first: the later buttons are laid over it and would take the press
    const Case cases[] = {
        {"held", false, false, false, true},
        {"resting", false, false, false, false},
        {"selected toggle", true, true, false, false},
        {"disabled", false, false, true, false},
    };
    Look resting{};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = NewButton();
        b.set_label("Go");
        b.set_toggle(c.toggle);
        b.set_selected(c.selected);
        b.set_disable(c.disabled);
        Look look = LookOf(b);
        if (c.held) { // the look the button shows while it is held
            b.set_longDown(true);
            b.onLongDownCallback() += [&](kplIGui3dButtonProController*) { look = LookOf(b); };
            Script("2 mouse down 0 " + Px(*b.item()) + "\n8 mouse up 0 " + Px(*b.item()) + "\n");
            Frames(12);
            ASSERT_NE(LookOf(b).background, look.background) << "never held";
        }
        EXPECT_EQ(1.0f, look.text.a) << "a see-through caption sinks into its face";
        EXPECT_GE(kplContrast::Ratio(look.text, drawn(look.background)), kplContrast::kText) << look;
        if (!c.toggle && !c.disabled && !c.held) resting = look;
        if (c.disabled) {
            EXPECT_NE(resting.background, look.background);
            EXPECT_NE(resting.text, look.text);
        }
    }
}

// A button whose caption stays empty holds no text mesh; a caption given once the button
// is laid out and restyled shows with the look, layer, transparency and size it missed.
TEST_F(ButtonTest, ACaptionGivenLateTakesWhatTheButtonShows) {
    StartPanels();
    struct Case {
        const char* name;
        bool toggle, selected, disabled;
        State look;
    };
    const Case cases[] = {
        {"resting", false, false, false, State::NotSelected},
        {"selected toggle", true, true, false, State::Selected},
        {"disabled", false, false, true, State::Disable},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = Make<kplGui3dButtonPro>("button");
        b.set_label("");
        Place(*b.item(), -0.3f, 0.2f, 0.6f, 0.3f);
        b.Update();
        b.set_toggle(c.toggle);
        b.set_selected(c.selected);
        b.set_disable(c.disabled);
        b.item()->set_layer(27);
        b.item()->set_transparency(0.5f);
        ASSERT_EQ(nullptr, b.item()->transform()->Find("_textItem"));
        EXPECT_EQ("", b.label());

        b.set_label("Go");
        engine::Transform* caption = b.item()->transform()->Find("_textItem");
        ASSERT_NE(nullptr, caption);
        ASSERT_EQ(caption, b.text()->transform());
        EXPECT_EQ("Go", b.label());
        EXPECT_EQ(SkinLook(c.look), LookOf(b));
        EXPECT_EQ(27, caption->sceneObject().layer());
        EXPECT_FLOAT_EQ(0.5f, b.text()->transparency());
        EXPECT_EQ(b.item()->size(), b.text()->containerSize());
        EXPECT_FLOAT_EQ(-0.001f, caption->localPosition().z);
    }
}

TEST_F(ButtonTest, ATapOnTheCustomButtonsPictureClicksTheButtonBelow) {
    StartPanels();
    auto& custom = Make<kplGui3dTavCustomButtonPro>("custom");
    kplIGui3dItem& item = *custom.item();
    Place(item, -0.4f, 0.3f, 0.8f, 0.2f);
    EXPECT_EQ("test", custom.text()->text());
    kplIGui3dButtonProController* picture = custom.icon();
    ASSERT_NE(nullptr, picture);
    // the picture follows the button's size at once, just in front of it
    EXPECT_EQ(item.size(), picture->item()->size());
    EXPECT_FLOAT_EQ(-0.001f, picture->item()->transform()->localPosition().z);
    EXPECT_FALSE(picture->item()->isInteractive());
    EXPECT_EQ(Color(0, 0, 0, 0), picture->item()->mesh()->color());
    const Color owners(0.2f, 0.6f, 1, 1);
    picture->item()->mesh()->set_color(owners);

    int clicked = 0, pictureEvents = 0;
    custom.button()->onClickedCallback() += [&](kplIGui3dButtonProController*) { ++clicked; };
    for (auto* e : {&picture->onDownCallback(), &picture->onClickedCallback(), &picture->onUpCallback()})
        *e += [&](kplIGui3dButtonProController*) { ++pictureEvents; };
    std::vector<Color> pressed;
    custom.button()->onDownCallback() += [&](kplIGui3dButtonProController* b) {
        pressed.push_back(b->item()->mesh()->color());
        pressed.push_back(custom.icon()->item()->mesh()->color());
    };
    Script("2 click " + Px(*picture->item()) + "\n");
    Frames(4);
    EXPECT_EQ(1, clicked);
    EXPECT_EQ(0, pictureEvents);
    // pressing changed the button's look only
    ASSERT_EQ(2u, pressed.size());
    EXPECT_EQ(Skin().backgroundSelectedColor(), pressed[0]);
    EXPECT_EQ(owners, pressed[1]);

    item.set_size({0.5f, 0.25f, 0});
    EXPECT_EQ(item.size(), picture->item()->size());
}

TEST_F(ButtonTest, AnUntouchedButtonSubscribesNothingAndItsOwnHandlersComeFirstOnceTouched) {
    StartPanels();
    kplGui3dButtonProController& b = NewButton();
    auto* item = dynamic_cast<kplGui3dItem*>(b.item());
    ASSERT_NE(nullptr, item);
    EXPECT_EQ(nullptr, item->madeSelectionCallbacks());
    EXPECT_FALSE(b.longDown());
    EXPECT_EQ(nullptr, item->madeSelectionCallbacks());

    // whoever asks for the pointer callbacks first finds the button's own in front of theirs
    Strings order;
    b.onDownCallback() += [&](kplIGui3dButtonProController*) { order.push_back("button down"); };
    b.onClickedCallback() += [&](kplIGui3dButtonProController*) { order.push_back("button clicked"); };
    kplSelectionCallbacks* callbacks = item->selectionCallbacks();
    ASSERT_NE(nullptr, callbacks);
    EXPECT_EQ(callbacks, item->madeSelectionCallbacks());
    callbacks->onDownCallback() += [&](const SD&) { order.push_back("later down"); };
    callbacks->onClickedCallback() += [&](const SD&) { order.push_back("later clicked"); };
    Script("2 click " + Px(*b.item()) + "\n");
    Frames(4);
    EXPECT_EQ((Strings{"button down", "later down", "button clicked", "later clicked"}), order);
}
