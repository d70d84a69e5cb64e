// The week-days selector on a started GUI system with the real skin: writing the mask in
// multiple and single selection with toggle on and off, taps with and without
// alwaysOneSelected, the layout of the seven cells, the day letters of three locales
// and the looks of chosen and unchosen days.
#include "tests/toolkit/TimeControlsTestSupport.h"

#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dSurface.h"
#include "toolkit/time/kplGui3dDaysPro.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

class DaysSelectorTest : public TimeControlsTest {
protected:
    // A selector made by the GUI system's creator, 1.4 x 0.2 at the top-left of the view.
    kplGui3dDaysProController& NewDays() {
        auto* days = dynamic_cast<kplGui3dDaysProController*>(kpl::Stage::Gui::System::CreateDays());
        EXPECT_NE(nullptr, days);
        Place(*days->item(), -0.5f, 0.5f, 1.05f, 0.2f);
        days->Update();
        m_raised = 0;
        days->onChangeCallback() += [this](kplIGui3dDaysProController*) { ++m_raised; };
        return *days;
    }
    // The mask the buttons show: bit i for a selected button i.
    static int Shown(const kplIGui3dDaysProController& days) {
        int bits = 0;
        const auto buttons = days.days();
        for (std::size_t i = 0; i < buttons.size(); ++i)
            if (buttons[i]->selected()) bits |= 1 << i;
        return bits;
    }
    static bool Drawn(const kplIGui3dButtonProController* day) {
        auto* surface = dynamic_cast<kplIGui3dSurface*>(day->item()->mesh());
        return surface && !surface->isTrasparent();
    }
    int m_raised = 0;
};

} // namespace

TEST_F(DaysSelectorTest, AFreshSelectorHasNoDayAndIgnoresTheEnabledBit) {
    auto& days = NewDays();
    EXPECT_EQ("kpl.Stage.Days", days.item()->name());
    EXPECT_EQ(kpl::Stage::Gui::System::mainLayerID(), days.item()->layer());
    EXPECT_FALSE(days.toggle());
    EXPECT_TRUE(days.multiSelection());
    EXPECT_FALSE(days.alwaysOneSelected());
    days.set_maskDays(0x80);
    EXPECT_EQ(0, days.maskDays());
    EXPECT_EQ(0, Shown(days));
    EXPECT_EQ(0, m_raised);
}

TEST_F(DaysSelectorTest, WritingTheMaskFollowsTheSelectionMode) {
    struct Step {
        int write;
        int mask;     // read back
        int selected; // the buttons that show selected
        int raised;   // callbacks so far
    };
    struct Case {
        const char* name;
        bool multiSelection;
        bool toggle;
        std::vector<Step> steps;
    } cases[] = {
        {"multiple", true, true, {{74, 74, 74, 1}, {74 | 0x80, 74, 74, 1}, {1, 1, 1, 2}}},
        {"single", false, true, {{74, 2, 2, 1}, {74, 2, 2, 2}, {0, 0, 0, 3}}},
        {"multiple without toggle", true, false, {{74, 74, 0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& days = NewDays();
        days.set_toggle(c.toggle);
        days.set_multiSelection(c.multiSelection);
        for (const Step& s : c.steps) {
            days.set_maskDays(s.write);
            EXPECT_EQ(s.mask, days.maskDays()) << s.write;
            EXPECT_EQ(s.selected, Shown(days)) << s.write;
            EXPECT_EQ(s.raised, m_raised) << s.write;
        }
        // switching toggle on later does not bring the buttons back into line
        days.set_toggle(true);
        EXPECT_EQ(c.steps.back().selected, Shown(days));
        days.item()->gameObject()->Destroy();
        Frames(1);
    }
}

TEST_F(DaysSelectorTest, TapsChangeTheMaskUnlessTheyWouldClearTheLastDay) {
    auto& days = NewDays();
    days.set_toggle(true);
    days.set_alwaysOneSelected(true);
    days.set_maskDays(1);
    m_raised = 0;
    const auto buttons = days.days();
    Click(*buttons[0]->item()); // the only chosen day stays chosen
    EXPECT_EQ(1, days.maskDays());
    EXPECT_TRUE(buttons[0]->selected());
    EXPECT_EQ(0, m_raised);
    days.set_maskDays(3);
    Click(*buttons[1]->item()); // one of two goes
    EXPECT_EQ(1, days.maskDays());
    EXPECT_FALSE(buttons[1]->selected());
    EXPECT_EQ(2, m_raised);
    Click(*buttons[4]->item()); // a new day joins
    EXPECT_EQ(0x11, days.maskDays());
    EXPECT_EQ(3, m_raised);

    // single selection: a tap moves the day; without alwaysOneSelected it can clear it
    days.set_multiSelection(false);
    days.set_alwaysOneSelected(false);
    Click(*buttons[6]->item());
    EXPECT_EQ(0x40, days.maskDays());
    EXPECT_EQ(0x40, Shown(days));
    EXPECT_EQ(4, m_raised);
    Click(*buttons[6]->item());
    EXPECT_EQ(0, days.maskDays());
    EXPECT_EQ(0, Shown(days));
    EXPECT_EQ(5, m_raised);
}

TEST_F(DaysSelectorTest, SevenCellsWithSquarePicturesAndTheLooksOfTheirState) {
    auto& days = NewDays();
    // cells twice as wide as high: 0.4 x 0.2
    days.item()->set_size({2.8f, 0.2f, 0});
    const auto buttons = days.days();
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        kplIGui3dItem* item = buttons[i]->item();
        EXPECT_NEAR(0.4f, item->size().x, 1e-6f) << i;
        EXPECT_NEAR(0.2f, item->size().y, 1e-6f) << i;
        EXPECT_NEAR(0.4f * static_cast<float>(i), item->transform()->localPosition().x, 1e-5f) << i;
        // a square of nine tenths of the height
        EXPECT_NEAR(0.45f, item->mesh()->scale().x, 1e-6f) << i;
        EXPECT_NEAR(0.9f, item->mesh()->scale().y, 1e-6f) << i;
    }
    EXPECT_NEAR(2.8f * 6 / 7, buttons[6]->item()->transform()->localPosition().x, 1e-5f);
    // higher than wide: nine tenths of the width, so that two chosen days side by side
    // keep a gap between their squares
    days.item()->set_size({0.7f, 0.2f, 0});
    EXPECT_NEAR(0.9f, buttons[2]->item()->mesh()->scale().x, 1e-6f);
    EXPECT_NEAR(0.45f, buttons[2]->item()->mesh()->scale().y, 1e-6f);

    days.set_toggle(true);
    days.set_maskDays(0x04);
    EXPECT_TRUE(Drawn(buttons[2]));
    EXPECT_EQ(Skin().backgroundSelectedColor(), buttons[2]->item()->mesh()->color());
    EXPECT_EQ(Skin().textSelectedColor(), buttons[2]->text()->color());
    EXPECT_FALSE(Drawn(buttons[3])) << "an unchosen day shows its letter only";
    EXPECT_EQ(Skin().textColor(), buttons[3]->text()->color());

    // layer and transparency reach the buttons
    days.item()->set_layer(kpl::Stage::Gui::System::overlayLayerID());
    EXPECT_EQ(kpl::Stage::Gui::System::overlayLayerID(), buttons[5]->item()->layer());
    days.item()->set_transparency(0.5f);
    EXPECT_FLOAT_EQ(0.5f, buttons[5]->item()->transparency());
}

TEST_F(DaysSelectorTest, ButtonsShowTheDayLettersFromMondayInEveryLocale) {
    for (const char* locale : {"en-US", "zh-CN", "he-IL"}) {
        SCOPED_TRACE(locale);
        kplGui3dMeshText::set_locale(locale);
        const std::array<std::string, 7> names = kpl::Stage::Gui::System::GetShortDays();
        auto& days = NewDays();
        const auto buttons = days.days();
        EXPECT_EQ(names[1], buttons[0]->label());
        EXPECT_EQ(names[6], buttons[5]->label());
        EXPECT_EQ(names[0], buttons[6]->label());
        EXPECT_EQ(names[0], buttons[6]->item()->name());
    }
    // the letters are upper-cased: Italian names its days in lower case
    for (const auto& [locale, expected] : {std::pair{"en-US", "MTWTFSS"}, std::pair{"it-IT", "LMMGVSD"}}) {
        kplGui3dMeshText::set_locale(locale);
        auto& days = NewDays();
        std::string letters;
        for (kplIGui3dButtonProController* b : days.days()) letters += b->label();
        EXPECT_EQ(expected, letters) << locale;
    }
}
