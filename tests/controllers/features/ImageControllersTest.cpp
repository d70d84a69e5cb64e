// The image and custom-widget controllers on the factory's image widget: which picture
// an Image node shows and its tint, the shared cached picture counted per user, the
// custom widget's pulse and map template on press and release, its starting texture,
// one live texture after many server values, and a value that is no picture.
#include "tests/controllers/actuators/ActuatorTestSupport.h"

#include "controllers/features/customWidgetMVController.h"
#include "controllers/features/imageMVController.h"
#include "engine/render/Texture2D.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <memory>
#include <mutex>
#include <string>
#include <vector>

using namespace controllers_test;

namespace {

// PNG bytes of a w x h picture.
platform::Bytes Png(int w, int h) {
    // The bytes are made by the engine's own PNG encoder, so the controllers under test get a real
    // picture whose size they must read back. Png(4, 2) gives a picture 4 wide and 2 high, every
    // pixel opaque red.
    engine::Texture2D picture(w, h);
    for (int x = 0; x < w; ++x)
        for (int y = 0; y < h; ++y) picture.SetPixel(x, y, engine::Color(1, 0, 0, 1));
    return picture.EncodeToPNG();
}
std::string Base64Png(int w, int h) {
    // The bytes stay in a named local because data() and size() must come from the same buffer,
    // and it has to live until the encoding is done.
    const platform::Bytes png = Png(w, h);
    return platform::Base64Encode(png.data(), png.size());
}

// Base for the picture tests: it records every engine log line while a test runs and owns one
// texture cache, which the Image controllers share by address.
class ImageControllersTest : public ActuatorTest {
protected:
    void SetUp() override {
        ActuatorTest::SetUp();
        // The hook captures this, so it must not outlive the fixture. It appends under the mutex
        // that Lines() takes, so a line logged from another thread cannot collide with a copy
        // being made.
        platform::EngineLog::SetHook([this](std::string_view line) {
            std::lock_guard lock(m_mutex);
            lines.emplace_back(line);
        });
    }
    void TearDown() override {
        // The hook goes first, so whatever the two steps below log no longer reaches this fixture.
        // Cached textures are dropped before the base class takes its world down.
        platform::EngineLog::SetHook({});
        resources.DestroyAllResources();
        ActuatorTest::TearDown();
    }
    kplIGui3dTavImageProController* Image() { return vnFactory::CreateImage(); }
    // Returns a copy, so a test can loop over it without holding the lock while further lines
    // arrive.
    std::vector<std::string> Lines() {
        std::lock_guard lock(m_mutex);
        return lines;
    }
    // Acts as the server answering for reference 70: the value arrives as a Response text frame,
    // not as a write by the app.
    void Server(SG::CustomWidget& node, const std::string& value) {
        node.SetValue(scene_test::MakeTextFrame(70, Scope::Response, value));
    }

    kpl::Stage::ResourcesManager resources;
    std::mutex m_mutex;
    std::vector<std::string> lines;
};

} // namespace

TEST_F(ImageControllersTest, AnImageShowsItsSourcePictureFirstAndTheFirstIconsTint) {
    // Both sources are set, with different sizes (4 x 2 and 8 x 8). The controller has to prefer
    // the SourceImage, which is cached under its id "logo".
    SG::Image both(&scene);
    both.image = std::make_shared<SG::SourceImage>();
    both.image->id = "logo";
    both.image->data = Png(4, 2);
    both.imageBase64 = Base64Png(8, 8);
    kplIGui3dTavImageProController* a = Image();
    imageMVController first(&both, &tav, a, &resources, &sceneController);
    ASSERT_NE(nullptr, a->image());
    EXPECT_EQ(resources.GetTexture2D("logo"), a->image()) << "the source picture, not the Base64 one";
    // The first 16 characters are enough to catch a log line that carries only a shortened piece
    // of the Base64 text.
    for (const std::string& line : Lines()) EXPECT_EQ(std::string::npos, line.find(both.imageBase64.substr(0, 16)));

    SG::Image neither(&scene);
    SG::Icon icon;
    icon.enableColors = true;
    icon.color = {10, 20, 30, 255};
    // With neither a source nor Base64 text the widget gets no picture, yet the first icon's
    // colour must still reach it as the tint.
    neither.icons = {icon};
    kplIGui3dTavImageProController* b = Image();
    imageMVController second(&neither, &tav, b, &resources, &sceneController);
    EXPECT_EQ(nullptr, b->image());
    // Both sides are compared as Color32, in whole bytes, so the widget's own colour form does not
    // matter.
    EXPECT_EQ(engine::Color32(10, 20, 30, 255), engine::Color32(b->imageColor()));

    // a Base64 picture is decoded into a texture of its own; its Base64 text never logged
    SG::Image inline64(&scene);
    inline64.imageBase64 = Base64Png(3, 5);
    kplIGui3dTavImageProController* c = Image();
    // Declared outside the block, so the texture object can still be asked for its state after the
    // controller is gone.
    std::shared_ptr<engine::Texture2D> own;
    {
        imageMVController third(&inline64, &tav, c, &resources, &sceneController);
        own = c->image();
        ASSERT_NE(nullptr, own);
        EXPECT_EQ(3, own->width());
        EXPECT_EQ(5, own->height());
        // The one entry is "logo", held by the controller named first, which is still alive. The
        // decoded 3 x 5 picture adds nothing to the cache.
        EXPECT_EQ(1u, resources.count()) << "not cached";
    }
    EXPECT_TRUE(own->isDestroyed()) << "the controller's own texture goes with it";
    for (const std::string& line : Lines()) EXPECT_EQ(std::string::npos, line.find(inline64.imageBase64));
}

// Two nodes share one SourceImage, and the cache entry for "plan" counts its users: 2 after both
// controllers are built, 1 after the popup goes, 0 after the page goes. Only the last step may
// destroy the texture.
TEST_F(ImageControllersTest, ASharedPictureLivesUntilItsLastImageGoes) {
    auto source = std::make_shared<SG::SourceImage>();
    source->id = "plan";
    source->data = Png(2, 2);
    SG::Image one(&scene), two(&scene);
    one.image = two.image = source;
    kplIGui3dTavImageProController* pageImage = Image();
    kplIGui3dTavImageProController* popupImage = Image();
    imageMVController page(&one, &tav, pageImage, &resources, &sceneController);
    // Held by pointer and built without a scene controller, so the popup can end while the page's
    // controller stays in use.
    auto popup = std::make_unique<imageMVController>(&two, &tav, popupImage, &resources, nullptr);
    EXPECT_EQ(pageImage->image(), popupImage->image());
    EXPECT_EQ(2, imageMVController::UsersOf(&resources, "plan"));

    popup->Destroy();
    ASSERT_NE(nullptr, pageImage->image()) << "the page's image keeps its picture";
    EXPECT_FALSE(pageImage->image()->isDestroyed());
    EXPECT_EQ(1u, resources.count());
    // This extra reference keeps the object readable after page.Destroy(). The texture is still
    // marked destroyed, so its end follows the user count and not the last shared_ptr.
    const std::shared_ptr<engine::Texture2D> shown = pageImage->image();
    page.Destroy();
    EXPECT_TRUE(shown->isDestroyed());
    EXPECT_EQ(0u, resources.count());
    EXPECT_EQ(0, imageMVController::UsersOf(&resources, "plan"));
    page.Destroy(); // twice is harmless

    // the next page creates it again
    kplIGui3dTavImageProController* again = Image();
    // The count fell to 0 above, so this controller cannot reuse the old entry. It has to build a
    // new texture from the PNG bytes still held by the source.
    imageMVController next(&one, &tav, again, &resources, &sceneController);
    ASSERT_NE(nullptr, again->image());
    EXPECT_FALSE(again->image()->isDestroyed());
}

// A press writes "1" to the pulse's reference, a release writes "0" and then the template opens
// once. The checks after each step show that the press alone opens nothing in the first round.
TEST_F(ImageControllersTest, PressAndReleaseWriteThePulseAndOpenTheTemplate) {
    SG::MapTemplate target(&scene);
    target.reference = "80";
    scene.components["80"].push_back(&target);
    int opened = 0;
    // Declared after the counter it captures, so the connection is dropped before the counter goes
    // out of scope.
    kpl::ScopedConnection open = target.onOpenSelected().Connect([&] { ++opened; });
    SG::Pulse pulse(&scene);
    pulse.reference = "71";
    SG::CustomWidget node(&scene);
    node.set_userClick(&pulse);
    node.set_mapTemplateClick(&target);
    kplIGui3dTavImageProController* image = Image();
    customWidgetMVController controller(&node, &tav, image, &sceneController);
    EXPECT_TRUE(image->isSwitch());
    EXPECT_TRUE(image->letterBox());

    // The widget's callbacks are called directly with its own ID, so the controller's reaction is
    // tested without pointer input or hit testing.
    auto press = [&] { image->onDownCallback()(image, image->ID()); };
    auto release = [&] { image->onUpCallback()(image, image->ID()); };
    // Turns the recorded writes into text such as "71=1", so one comparison covers reference,
    // value and order.
    auto values = [&] {
        std::vector<std::string> v;
        for (const auto& n : tav.nodeValues) v.push_back(n.reference + "=" + n.text);
        return v;
    };
    press();
    EXPECT_EQ((std::vector<std::string>{"71=1"}), values());
    release(); // the widget raises up wherever the pointer is released
    EXPECT_EQ((std::vector<std::string>{"71=1", "71=0"}), values());
    EXPECT_EQ(1, opened);

    // hidden or disabled: nothing is sent or opened
    for (bool hide : {true, false}) {
        // The first pass is hidden but enabled, the second visible but disabled. Each flag must
        // therefore block press and release by itself.
        node.isHide = hide;
        node.isDisable = !hide;
        press();
        release();
    }
    // Still the two writes of the first round, 71=1 and 71=0.
    EXPECT_EQ(2u, tav.nodeValues.size());
    EXPECT_EQ(1, opened);
    node.isHide = node.isDisable = false;

    // without a pulse the release still opens the template
    SG::CustomWidget bare(&scene);
    bare.set_mapTemplateClick(&target);
    kplIGui3dTavImageProController* other = Image();
    customWidgetMVController plain(&bare, &tav, other, &sceneController);
    other->onDownCallback()(other, 0);
    other->onUpCallback()(other, 0);
    // The count of writes stays at 2 because this node has no pulse to write to, while the release
    // raises the opened count from 1 to 2.
    EXPECT_EQ(2u, tav.nodeValues.size());
    EXPECT_EQ(2, opened);
}

TEST_F(ImageControllersTest, ServerPicturesReplaceTheTextureAndABadValueKeepsIt) {
    // Start sizes with at least one zero side. Each must give the 2 x 2 starting texture: {0, 5}
    // becomes 2 x 2, not 2 x 5.
    struct Case {
        int width, heigth;
    } starts[] = {{0, 5}, {5, 0}, {0, 0}};
    for (const Case& c : starts) {
        SG::CustomWidget node(&scene);
        node.set_width(c.width);
        node.set_heigth(c.heigth);
        kplIGui3dTavImageProController* image = Image();
        customWidgetMVController controller(&node, &tav, image, &sceneController);
        ASSERT_NE(nullptr, image->image());
        EXPECT_EQ(2, image->image()->width());
        EXPECT_EQ(2, image->image()->height());
    }

    SG::CustomWidget node(&scene);
    node.set_width(4);
    node.set_heigth(4);
    kplIGui3dTavImageProController* image = Image();
    // Counted before the controller exists, so the starting texture it creates is the one extra
    // texture allowed later.
    const std::size_t live = engine::Texture::liveCount();
    auto controller = std::make_unique<customWidgetMVController>(&node, &tav, image, &sceneController);
    const std::string picture = Base64Png(6, 3);
    // Odd steps send the 6 x 3 picture, even ones a picture 2 high and 2 to 4 wide (step 2 gives 4
    // x 2). Sizes keep changing, so a replaced texture that was not freed would raise the count.
    // Step 99 is odd, hence the 6 x 3 checked below.
    for (int i = 0; i < 100; ++i) Server(node, i % 2 ? picture : Base64Png(2 + i % 3, 2));
    EXPECT_EQ(live + 1, engine::Texture::liveCount()) << "one live texture after 100 values";
    EXPECT_EQ(6, image->image()->width());
    EXPECT_EQ(engine::Color::white(), image->imageColor());

    const std::shared_ptr<engine::Texture2D> shown = image->image();
    lines.clear();
    // One value fails as Base64. The other decodes well, but its bytes are no picture, so both
    // stages of reading a value are covered.
    for (const std::string& bad : {std::string("not base64 !!"), platform::Base64Encode(std::string("no picture"))}) {
        SCOPED_TRACE(bad);
        const std::size_t before = Lines().size();
        Server(node, bad);
        EXPECT_EQ(shown, image->image()) << "the picture stays";
        EXPECT_FALSE(shown->isDestroyed());
        const std::vector<std::string> now = Lines();
        // Each bad value costs exactly one log line. The assert also makes sure that back() below
        // has a line to return, and that line must not repeat the value.
        ASSERT_EQ(before + 1, now.size());
        EXPECT_EQ(std::string::npos, now.back().find(bad));
    }
    controller->Destroy();
    EXPECT_TRUE(shown->isDestroyed());
}

// The options must come back in the order given, each an image widget whose ID is its edit mode as
// an integer: Favorites was passed second, so it is read from options[1].
TEST_F(ImageControllersTest, RowSwipeOptionsAreTheFactorysImageWidgets) {
    kplIGui3dTavRowSwitchProController* row = vnFactory::CreateSwitch("switch").get();
    ASSERT_NE(nullptr, row);
    IconModel edit, favourite;
    edit.set_editMode(EEditMode::EditUI);
    favourite.set_editMode(EEditMode::Favorites);
    row->baseItemRow()->SetOptions({edit, favourite});
    const std::vector<kplIGui3dTavImageProController*> options = row->baseItemRow()->options();
    ASSERT_EQ(2u, options.size());
    EXPECT_EQ(static_cast<int>(EEditMode::Favorites), options[1]->ID());
    EXPECT_TRUE(options[1]->letterBox());
    for (const std::string& line : Lines()) EXPECT_EQ(std::string::npos, line.find("SetOptions")) << line;
}
