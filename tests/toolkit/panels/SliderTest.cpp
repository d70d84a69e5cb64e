// The slider on a started GUI system with the real skin: SetValue and SetPosition with
// their range, step and events, scripted drags of the handle snapping to the step, the
// handle's fraction kept over a resize, and ranges without width or travel that never
// announce a value that is no number.
#include "tests/toolkit/PanelsTestSupport.h"

#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/panels/kplGui3dSliderPro.h"

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

using namespace toolkit_test;
using engine::Vector3;

namespace {

// What one change event showed: value and position as the sender reads them.
struct Change {
    float value, position;
};

class SliderTest : public PanelsTest {
protected:
    void SetUp() override {
        PanelsTest::SetUp();
        StartPanels();
    }
    // A slider 1.1 x 0.1 with its top-left corner at (-0.55, 0.5): its handle is 0.1
    // wide, so the travel is 1 unit, 960 pixels of the 1080 x 1920 screen.
    kplGui3dSliderProController& NewSlider(float w = 1.1f, float h = 0.1f, float y = 0.5f) {
        auto& s = Make<kplGui3dSliderPro>("slider");
        Place(*s.item(), -0.55f, y, w, h);
        s.Update();
        s.onChangeCallback() += [this](kplIGui3dSliderProController* sender) {
            changes.push_back({sender->value(), sender->position()});
        };
        return s;
    }
    static float HandleX(const kplGui3dSliderProController& s) {
        return s.handler()->item()->transform()->localPosition().x;
    }
    // From the next frame on: a press on the handle, a move 40 pixels to the left that
    // starts the drag (the handle stays where it was grabbed, at the left end), then one
    // move per frame to the given pixel offsets from the grabbed place, then the release.
    std::string DragScript(const kplGui3dSliderProController& s, const std::vector<int>& offsets, int dy = 0) {
        const Vector3 c = MainCamera().WorldToScreenPoint(s.handler()->item()->bounds().center());
        const int x = static_cast<int>(std::lround(c.x)), y = static_cast<int>(std::lround(c.y));
        auto at = [](int px, int py) { return std::to_string(px) + " " + std::to_string(py); };
        long frame = static_cast<long>(world->time().frameCount) + 1;
        std::string script = std::to_string(frame) + " mouse down 0 " + at(x, y) + "\n" + std::to_string(frame + 1) +
                             " mouse move " + at(x - 40, y) + "\n";
        frame += 2;
        for (int dx : offsets) script += std::to_string(frame++) + " mouse move " + at(x - 40 + dx, y + dy) + "\n";
        script += std::to_string(frame) + " mouse up 0 " + at(x - 40 + offsets.back(), y + dy) + "\n";
        return script;
    }

    std::vector<Change> changes;
};

bool AllNumbers(const std::vector<Change>& changes) {
    for (const Change& c : changes)
        if (!std::isfinite(c.value) || !std::isfinite(c.position)) return false;
    return true;
}

} // namespace

TEST_F(SliderTest, SetValueAndSetPositionFollowRangeAndStepAndAnnounceChangesOnly) {
    struct Case {
        const char* name;
        float min, max, step;
        std::function<void(kplGui3dSliderProController&)> act;
        float value, position;
        std::size_t events;
    };
    const Case cases[] = {
        {"new slider at 0", 0, 1, 0,
         [](auto& s) {
             s.SetPosition(0);
             s.SetValue(0);
         },
         0, 0, 0},
        {"above max", 0, 1, 0, [](auto& s) { s.SetValue(3); }, 1, 1, 1},
        {"above max twice", 0, 1, 0,
         [](auto& s) {
             s.SetValue(3);
             s.SetValue(4);
         },
         1, 1, 1},
        {"below min by position", 0, 1, 0,
         [](auto& s) {
             s.SetPosition(0.5f);
             s.SetPosition(-2);
         },
         0, 0, 2},
        {"stepped range", -5, 5, 0.1f, [](auto& s) { s.SetValue(-1); }, -1, 0.4f, 1},
        {"stepped position", 0, 1, 0.25f, [](auto& s) { s.SetPosition(0.3f); }, 0.25f, 0.25f, 1},
        {"negative step is continuous", 0, 1, -1, [](auto& s) { s.SetPosition(0.3f); }, 0.3f, 0.3f, 1},
        {"zero step is continuous", 0, 10, 0, [](auto& s) { s.SetValue(3.3f); }, 3.3f, 0.33f, 1},
        {"no number", 0, 1, 0,
         [](auto& s) {
             s.SetValue(std::numeric_limits<float>::quiet_NaN());
             s.SetPosition(std::numeric_limits<float>::quiet_NaN());
         },
         0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        changes.clear();
        auto& s = NewSlider();
        s.set_min(c.min);
        s.set_max(c.max);
        s.set_step(c.step);
        EXPECT_FLOAT_EQ(c.step > 0 ? c.step : 0, s.step());
        c.act(s);
        EXPECT_NEAR(c.value, s.value(), 1e-6);
        EXPECT_NEAR(c.position, s.position(), 1e-6);
        EXPECT_NEAR(c.position * s.travel(), HandleX(s), 1e-6);
        ASSERT_EQ(c.events, changes.size());
        if (!changes.empty()) { // the event saw the final state
            EXPECT_FLOAT_EQ(s.value(), changes.back().value);
            EXPECT_FLOAT_EQ(s.position(), changes.back().position);
        }
    }

    // min and max are only stored: the value waits for the next SetValue
    changes.clear();
    auto& s = NewSlider();
    s.SetValue(0.5f);
    s.set_max(2);
    EXPECT_FLOAT_EQ(0.5f, s.value());
    EXPECT_FLOAT_EQ(0.5f, s.position());
    s.SetValue(1.5f);
    EXPECT_FLOAT_EQ(0.75f, s.position());
    EXPECT_EQ(2u, changes.size());
}

TEST_F(SliderTest, DraggingTheHandleSnapsToTheStepAndKeepsItOnTheTrack) {
    auto& s = NewSlider();
    ASSERT_FLOAT_EQ(1, s.travel());
    s.set_step(0.25f);
    const Vector3 start = s.handler()->item()->transform()->localPosition();
    // 30 %, 40 %, 37.5 % (half a step past 0.25 rounds up) and 30 % again of 960 pixels,
    // the pointer 50 pixels above the track
    Script(DragScript(s, {288, 384, 360, 288}, 50));
    struct Frame {
        float value, handle;
        std::size_t events;
    };
    Frames(2); // press and drag start at the left end: nothing changes
    EXPECT_TRUE(changes.empty());
    for (const Frame& f :
         {Frame{0.25f, 0.25f, 1}, Frame{0.5f, 0.5f, 2}, Frame{0.5f, 0.5f, 2}, Frame{0.25f, 0.25f, 3}}) {
        SCOPED_TRACE(testing::Message() << "value " << f.value);
        Frames(1);
        EXPECT_FLOAT_EQ(f.value, s.value());
        EXPECT_FLOAT_EQ(f.value, s.position());
        EXPECT_NEAR(f.handle, HandleX(s), 1e-5);
        const Vector3 p = s.handler()->item()->transform()->localPosition();
        EXPECT_FLOAT_EQ(0, p.y);
        EXPECT_FLOAT_EQ(start.z, p.z);
        EXPECT_EQ(f.events, changes.size());
    }
    Frames(1); // the release adds no event
    EXPECT_EQ(3u, changes.size());

    // the filled track ends under the handle's centre, the unfilled one starts there
    EXPECT_NEAR(0.25f, s.fillArea()->size().x, 1e-5);
    EXPECT_NEAR(1.1f - 0.25f - 0.1f, s.area()->size().x, 1e-5);
    EXPECT_NEAR(0.05f + 0.25f, s.area()->gameObject()->transform().localPosition().x, 1e-5);

    // continuous: the value follows the handle, past the right end it stays at 1
    changes.clear();
    auto& c = NewSlider(1.1f, 0.1f, 0.2f); // out of the first one's way
    Script(DragScript(c, {300, 1200}));
    Frames(3);
    EXPECT_NEAR(0.3125f, c.value(), 1e-5);
    Frames(1);
    EXPECT_FLOAT_EQ(1, c.value());
    EXPECT_NEAR(1, HandleX(c), 1e-6);
}

TEST_F(SliderTest, ResizingKeepsTheHandlesFractionAndRelaysTheTrack) {
    auto& s = NewSlider();
    s.SetValue(0.5f);
    s.item()->set_size({2.2f, 0.2f, 0});
    // the handle is as high as the control; the travel is the rest of the width
    EXPECT_EQ(Vector3(0.2f, 0.2f, 0), s.handler()->item()->size());
    EXPECT_NEAR(1.0f, HandleX(s), 1e-5);
    EXPECT_FLOAT_EQ(0.5f, s.position());
    const float t = 0.02f; // a tenth of the handle
    EXPECT_NEAR(1.0f, s.fillArea()->size().x, 1e-5);
    EXPECT_NEAR(t, s.fillArea()->size().y, 1e-6);
    EXPECT_NEAR(2.2f - 1.0f - 0.2f, s.area()->size().x, 1e-5);
    const Vector3 fill = s.fillArea()->gameObject()->transform().localPosition();
    EXPECT_NEAR(0.1f, fill.x, 1e-6);
    EXPECT_NEAR(-(0.2f - t) / 2, fill.y, 1e-6);
    EXPECT_FLOAT_EQ(-0.002f, fill.z);
    EXPECT_EQ(1u, changes.size()); // a layout announces nothing
}

TEST_F(SliderTest, ARangeWithoutWidthOrATrackWithoutTravelAnnouncesNoNonNumber) {
    // min equal to max: one value, at the left end
    auto& flat = NewSlider();
    flat.set_min(3);
    flat.set_max(3);
    flat.set_step(0.5f);
    flat.SetValue(7);
    flat.SetPosition(0.6f);
    EXPECT_FLOAT_EQ(3, flat.value());
    EXPECT_FLOAT_EQ(0, flat.position());
    EXPECT_FLOAT_EQ(0, HandleX(flat));
    Script(DragScript(flat, {200}));
    Frames(4);
    EXPECT_FLOAT_EQ(3, flat.value());
    EXPECT_FLOAT_EQ(0, flat.position());
    EXPECT_FLOAT_EQ(0, HandleX(flat));
    EXPECT_TRUE(AllNumbers(changes));

    // a 1 x 1 slider: the handle fills it; values are kept but the handle cannot move
    changes.clear();
    auto& square = NewSlider(1, 1, 0.2f);
    EXPECT_FLOAT_EQ(0, square.travel());
    square.SetPosition(0.5f);
    EXPECT_FLOAT_EQ(0.5f, square.value());
    square.SetValue(0.8f);
    EXPECT_FLOAT_EQ(0, HandleX(square));
    Script(DragScript(square, {200, 400}));
    Frames(5);
    EXPECT_FLOAT_EQ(0, HandleX(square));
    EXPECT_FLOAT_EQ(0, square.position());
    EXPECT_FLOAT_EQ(0, square.value());
    EXPECT_FALSE(changes.empty());
    EXPECT_TRUE(AllNumbers(changes));
}

TEST_F(SliderTest, BuildsItsPartsAndTheHandleKeepsItsLookWhenPressed) {
    auto& s = NewSlider();
    const kplIGui3dSkinPro& k = Skin();
    EXPECT_FLOAT_EQ(-0.003f, s.zHeight());
    EXPECT_EQ(k.selectionColor(), s.filledAreaColor());
    EXPECT_EQ(k.textDisabledColor(), s.areaColor());
    EXPECT_EQ("_sliderHandler", s.handler()->item()->name());
    EXPECT_EQ("", s.handler()->label());
    EXPECT_EQ(Vector3(0.5f, 0.5f, 0.5f), s.handler()->item()->mesh()->scale());
    // a square handle on the skin's item background, as high as the control
    EXPECT_EQ(k.itemBackgroundTexture(), s.handler()->item()->mesh()->texture());
    EXPECT_EQ(engine::Color::white(), s.handler()->item()->mesh()->color());
    EXPECT_NEAR(s.item()->size().y, s.handler()->item()->size().x, 1e-6f);
    EXPECT_NEAR(s.item()->size().y, s.handler()->item()->size().y, 1e-6f);
    s.set_areaColor(engine::Color::red());
    s.set_filledAreaColor(engine::Color::blue());
    EXPECT_EQ(engine::Color::red(), s.areaColor());
    EXPECT_EQ(engine::Color::blue(), s.filledAreaColor());

    std::vector<engine::Color> looks;
    kplIGui3dButtonProController* handle = s.handler();
    auto look = [&](kplIGui3dButtonProController*) { looks.push_back(handle->item()->mesh()->color()); };
    handle->onDownCallback() += look;
    handle->onUpCallback() += look;
    Script("2 mouse down 0 " + Px(*handle->item()) + "\n4 mouse up 0 " + Px(*handle->item()) + "\n");
    Frames(5);
    EXPECT_EQ((std::vector<engine::Color>{engine::Color::white(), engine::Color::white()}), looks);
    EXPECT_TRUE(changes.empty());

    // layer and transparency reach the label, the handle and both track parts
    s.item()->set_layer(27);
    s.item()->set_transparency(0.4f);
    for (engine::SceneObject* o :
         {s.text()->gameObject(), handle->item()->gameObject(), s.area()->gameObject(), s.fillArea()->gameObject()})
        EXPECT_EQ(27, o->layer());
    EXPECT_FLOAT_EQ(0.4f, s.text()->transparency());
    EXPECT_FLOAT_EQ(0.4f, handle->item()->transparency());
    EXPECT_FLOAT_EQ(0.4f, s.area()->transparency());
    EXPECT_FLOAT_EQ(0.4f, s.fillArea()->transparency());
}
