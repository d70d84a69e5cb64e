// Feeds arbitrary bytes to the picture controllers: as a CustomWidget node's server value
// (as it came and Base64-encoded, so the picture decoder sees the bytes) and as an Image
// node's Base64 text. Nothing may crash, and once the controllers are destroyed no
// texture they made may be left alive.
#include "controllers/features/customWidgetMVController.h"
#include "controllers/features/imageMVController.h"
#include "engine/World.h"
#include "engine/render/Texture2D.h"
#include "platform/Clock.h"
#include "platform/Crypto.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "scene/SceneGraphAll.h"
#include "tests/support/RecordingTavClientController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using SG = kpl::Ruvo::SceneGraph;

// An image widget that only keeps what it is given.
class FakeImage final : public kplIGui3dTavImageProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override {}
    bool letterBox() const override { return m_letterBox; }
    void set_letterBox(bool v) override { m_letterBox = v; }
    engine::Color backgroundColor() const override { return {}; }
    void set_backgroundColor(const engine::Color&) override {}
    engine::Color imageColor() const override { return m_colour; }
    void set_imageColor(const engine::Color& c) override { m_colour = c; }
    engine::Vector3 imageScale() const override { return {}; }
    void set_imageScale(const engine::Vector3&) override {}
    std::shared_ptr<engine::Texture2D> image() const override { return m_image; }
    // The widget shares ownership of the texture, so the object can still be asked whether it was
    // destroyed after its controller is gone. Setting another image, or null, lets go of the one
    // held before.
    void set_image(std::shared_ptr<engine::Texture2D> t) override { m_image = std::move(t); }
    engine::Vector3 imageTextureOffset() const override { return {}; }
    void set_imageTextureOffset(const engine::Vector3&) override {}
    engine::Vector3 imageTextureSize() const override { return {}; }
    void set_imageTextureSize(const engine::Vector3&) override {}
    engine::Color imageSelectedColor() const override { return {}; }
    void set_imageSelectedColor(const engine::Color&) override {}
    engine::Vector3 imageSelectedScale() const override { return {}; }
    void set_imageSelectedScale(const engine::Vector3&) override {}
    std::shared_ptr<engine::Texture2D> imageSelected() const override { return nullptr; }
    void set_imageSelected(std::shared_ptr<engine::Texture2D>) override {}
    engine::Vector3 imageSelectedTextureOffset() const override { return {}; }
    void set_imageSelectedTextureOffset(const engine::Vector3&) override {}
    engine::Vector3 imageSelectedTextureSize() const override { return {}; }
    void set_imageSelectedTextureSize(const engine::Vector3&) override {}
    bool isSwitch() const override { return m_switch; }
    void set_isSwitch(bool v) override { m_switch = v; }
    void SetSwitchState(bool) override {}
    kplIGui3dButtonProController* imageItem() const override { return nullptr; }
    // Down and up have events of their own because the entry point raises them. Long press, click,
    // lost click, select and disable share m_other, which is never raised here.
    kplGui3dImageProEvent& onDownCallback() override { return m_down; }
    kplGui3dImageProEvent& onLongDownCallback() override { return m_other; }
    kplGui3dImageProEvent& onClickedCallback() override { return m_other; }
    kplGui3dImageProEvent& onLostClickCallback() override { return m_other; }
    kplGui3dImageProEvent& onUpCallback() override { return m_up; }
    kplGui3dImageProEvent& onSelectCallback() override { return m_other; }
    kplGui3dImageProEvent& onDisableCallback() override { return m_other; }
    kplGui3dImageProGfxEvent& onGfxStateCallback() override { return m_gfx; }
    int ID() const override { return -1; }
    void set_ID(int) override {}
    bool IsHide() const override { return false; }
    void set_IsHide(bool) override {}
    bool IsDisable() const override { return false; }
    void set_IsDisable(bool) override {}
    bool isBlinking() const override { return false; }
    void set_isBlinking(bool) override {}

    // Public, so that the entry point can raise a press and a release as a user would.
    kplGui3dImageProEvent m_down, m_up;

private:
    bool m_letterBox = false, m_switch = false;
    engine::Color m_colour{};
    std::shared_ptr<engine::Texture2D> m_image;
    kplGui3dImageProEvent m_other;
    kplGui3dImageProGfxEvent m_gfx;
};

struct Fixture {
    Fixture() { platform::EngineLog::SetQuiet(true); }
    platform::FakeClock clock;
    // The world is given the clock's address, so the clock has to be declared, and so built,
    // before it.
    engine::World world{&clock};
    SG::Scene scene;
    tavtest::RecordingTavClientController tav;
};

// Hands the node a value the way a server answer arrives: a Response frame for parameter 70 with
// the text as its content.
void Server(SG::CustomWidget& node, const std::string& value) {
    kpl::Ruvo::Frame f;
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    f.SetParameterID(70);
    f.SetAsString(value);
    node.SetValue(f);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Kept to the end of the process: the engine's registries go before a static world would.
    static Fixture& f = *new Fixture;
    // The length is passed explicitly, so zero bytes inside the input stay part of the string.
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::string encoded = platform::Base64Encode(data, size);
    // Counted anew for each input, before any node or controller exists, so textures that were
    // already alive are not held against this input.
    const std::size_t live = engine::Texture::liveCount();
    {
        SG::CustomWidget custom(&f.scene);
        // The first two bytes double as the size, each reduced to 0..63: a byte of 200 gives 200 %
        // 64 = 8. The tests on size keep an empty or one-byte input from being read past its end,
        // and a missing byte gives 0, so zero sizes are tried too.
        custom.set_width(size > 0 ? data[0] % 64 : 0);
        custom.set_heigth(size > 1 ? data[1] % 64 : 0);
        FakeImage customImage;
        // Declared after the node and the widget it points to, so it goes out of scope before
        // them.
        customWidgetMVController controller(&custom, &f.tav, &customImage, nullptr);
        // Raw, encoded, then raw again: the controller meets a first value, a change to the other
        // form, and a change back while it may already hold a picture.
        Server(custom, bytes);
        Server(custom, encoded);
        Server(custom, bytes);
        customImage.m_down(&customImage, -1);
        customImage.m_up(&customImage, -1);

        SG::Image image(&f.scene);
        // The parity of the length picks the form, so one input tries only one of them: 3 bytes go
        // in as Base64, 4 bytes as they came. The text must be set before the controller is built
        // on the node.
        image.imageBase64 = size % 2 ? encoded : bytes;
        FakeImage imageWidget;
        imageMVController pictures(&image, &f.tav, &imageWidget, nullptr, nullptr);
        // Destroyed by hand while both widgets are still in scope, because the checks below need
        // the images the widgets were left with.
        controller.Destroy();
        pictures.Destroy();
        // A widget may keep its pointer to the texture, but the texture behind it must be
        // destroyed by now. A widget that never got an image passes.
        if (customImage.image() && !customImage.image()->isDestroyed()) std::abort();
        if (imageWidget.image() && !imageWidget.image()->isDestroyed()) std::abort();
    }
    // Checked after the block, when the nodes, widgets and controllers are gone. This also catches
    // a texture that no widget held at the end, such as one replaced by a later value.
    if (engine::Texture::liveCount() != live) std::abort();
    return 0;
}
