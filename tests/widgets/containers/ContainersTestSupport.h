#pragma once
// Pieces of the list-container tests: a small icon tile behind the icon widget's
// interface (a panel button with a picture of the skin's general sheet in its upper part
// and its caption right under the picture, as the icon widget lays them out; the picture
// takes the selection colour and the caption the current-choice colour while the tile's
// state is on), the factory's icon slots filled with it, an app area and row height of the
// test's choice, and the view's edges.
#include "tests/widgets/WidgetsTestSupport.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "tests/widgets/page/IconStandInBase.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/page/kplIGui3dTavIconProController.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

namespace containers_test {

class TestTileController final : public widgets_test::IconStandInBase {
public:
    void onAwake(engine::Component* shell) {
        m_base.onAwake(shell);
        m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = item() ? item()->mesh() : nullptr) {
            mesh->set_texture(nullptr);
            mesh->set_color(engine::Color(0, 0, 0, 0));
        }
        m_content = kplGui3dPanelParts::CreatePicture(*shell->sceneObject(), "content", -0.001f);
        if (kplIGui3dMeshText* text = m_base.text()) text->set_anchor(engine::TextAnchor::LowerCenter);
    }
    void onDestroy() { m_base.onDestroy(); }

    kplIGui3dItem* item() const override { return m_base.item(); }
    kplIGui3dMeshText* text() const override { return m_base.text(); }
    float zHeight() const override { return m_base.zHeight() - 0.001f; }
    void Update() override {
        ++updates;
        m_base.Update();
        kplIGui3dItem* body = item();
        kplIGui3dItem* box = m_content ? m_content->item() : nullptr;
        if (!body || !box) return;
        box->set_layer(body->layer());
        const engine::Vector3 size = body->size();
        kplIGui3dMeshText* t = text();
        float caption = 0;
        if (t) {
            // a tile's caption is never below the app's smallest font size, on a plan
            // scaled down to fit the screen too
            const float row = vnUtility::CalculateHeightRow(0);
            const float scale = std::fabs(body->transform()->lossyScale().y);
            t->set_fontSize(std::max(0.15f * size.y, 0.15f * row / (scale > 0 ? scale : 1.0f)));
            t->Update();
            if (!withoutText && !t->text().empty() && scale > 0) caption = t->textBounds().size().y / scale;
        }
        // As the app's icon widget: a square as wide as the tile (less its caption in a tab
        // bar's tile, which keeps its caption inside; as high as the tile less its caption
        // in a wide one) holds the picture with a margin around it.
        m_square = size.x > size.y ? size.y - caption : m_tabBarMap ? size.x - caption : size.x;
        m_caption = caption;
        const float side = 0.7f * m_square;
        box->set_size({side, side, 0});
        box->transform()->set_localPosition({(size.x - side) / 2, -0.15f * m_square, -0.001f});
        if (kplIGui3dMesh* mesh = box->mesh()) {
            // a picture of the skin's general sheet, white, in the selection colour while on
            const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            if (const std::shared_ptr<kplGui3dAtlas> atlas = skin->icons()) {
                const engine::Vector4 cell = atlas->Get(Picture(m_iconID));
                mesh->set_texture(atlas->texture());
                mesh->set_textureSize({cell.x, cell.y});
                mesh->set_textureOffset({cell.z, cell.w});
            }
            mesh->set_color(on ? engine::Color(skin->tavSelectionColor()) : engine::Color(skin->tavDefaultIconColor()));
            mesh->Update();
        }
        if (t) {
            // the caption in the current-choice colour while on, as the app's icon marks it
            if (!m_captionColor) m_captionColor = t->color();
            const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            t->set_color(on && skin ? kplGui3dPanelParts::CurrentChoiceColor(*skin, skin->backgroundColor())
                                    : *m_captionColor);
            // at the tile's bottom; a tab bar's caption right under the picture, as far from
            // the tile's bottom as the picture's margin
            t->set_containerSize({size.x, size.y, 0});
            t->set_offset({0, m_tabBarMap ? 0.15f * m_square : 0.0f, 0});
            t->transform()->set_localPosition({size.x / 2, -size.y, -0.002f});
            if (engine::SceneObject* obj = t->gameObject(); obj && withoutText) obj->set_active(false);
            t->Update();
        }
    }
    // From the tile's top to the bottom of its square, or of its caption where that ends lower.
    float contentHeight() const override { return std::max(m_square, 0.75f * m_square + m_caption); }
    // The cell of the skin's general sheet a tile of `iconID` shows.
    static const char* Picture(int iconID) {
        static const char* const cells[] = {"menu",      "logo",       "arrow_up", "sunset", "setting",
                                            "player",    "camera",     "search",   "about",  "edit",
                                            "switch_on", "arrow_down", "sunrise",  "help"};
        const int n = static_cast<int>(sizeof cells / sizeof cells[0]);
        return cells[((iconID % n) + n) % n];
    }
    int iconID() const override { return m_iconID; }
    void set_iconID(int id) override {
        m_iconID = id;
        Update();
    }
    void setIconState(bool state) override {
        on = state;
        Update();
    }
    kplIGui3dButtonProController* content() const override { return m_content.get(); }
    void set_withoutText(bool v) override { withoutText = v; }
    void set_isAddButton(bool v) override { isAddButton = v; }

    void set_caption(const std::string& caption) {
        if (kplIGui3dMeshText* t = text()) t->set_text(caption);
    }

    kplGui3dButtonProController m_base;
    kplControllerRef<kplIGui3dButtonProController> m_content;
    int m_iconID = 0;
    bool on = false;
    bool withoutText = false;
    bool isAddButton = false;
    int updates = 0;
    float m_square = 0;
    float m_caption = 0;
    std::optional<engine::Color> m_captionColor;
};

class TestTile final : public engine::Component {
public:
    TestTileController controller;

protected:
    void OnCreate() override { controller.onAwake(this); }
    void OnDestroy() override { controller.onDestroy(); }
};

// A tile under the GUI host on the main layer, its item 1 x 1 until a list sizes it.
inline kplControllerRef<kplIGui3dTavIconProController> MakeTile(const std::string& name, int iconID) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto* tile = obj->AddComponent<TestTile>();
    tile->controller.set_iconID(iconID);
    if (kplIGui3dItem* item = tile->controller.item()) {
        item->set_layer(kpl::Stage::Gui::System::mainLayerID());
        item->set_name(name);
    }
    tile->controller.set_caption(name);
    tile->controller.Update();
    return {&tile->controller, tile};
}

inline TestTileController& Tile(kplIGui3dBaseController* widget) { return *dynamic_cast<TestTileController*>(widget); }

// The factory's icon slots make test tiles.
inline void InstallTestTiles() {
    vnFactory::InstallCreateIcon(
        [](const std::string& name, const vnFactory::IconLooks&, int iconID) { return MakeTile(name, iconID); },
        [](const std::string& name, std::shared_ptr<IconModel>, int iconID) { return MakeTile(name, iconID); },
        [](const std::string& name) { return MakeTile(name, 0); });
}

// An app area of `w` x `h` and a row height of `r` (through the row scale).
inline void Metrics(float w, float h, float r) {
    vnUtility::set_scaleFactor(1);
    const float unscaled = vnUtility::CalculateHeightRow(0);
    vnUtility::set_scaleFactor(r / unscaled);
    vnScreen::SetAppWidth(w, false);
    vnScreen::SetAppHeight(h, false);
}

inline engine::Vector3 ViewMin() { return kpl::Stage::Gui::System::mainCamera()->worldViewMin(); }
inline engine::Vector3 ViewMax() { return kpl::Stage::Gui::System::mainCamera()->worldViewMax(); }

// A widget made the factory's way: a new object under the GUI host with a 1 x 1
// collider and the shell, on the main layer.
template <class Shell>
auto& MakeWidget(const char* name) {
    auto* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(kpl::Stage::Gui::System::transform(), false);
    kplGui3dPanelParts::Collider(*obj);
    auto& controller = obj->AddComponent<Shell>()->controller();
    if (kplIGui3dItem* item = controller.item()) item->set_layer(kpl::Stage::Gui::System::mainLayerID());
    return controller;
}

// Records the events raised, in order.
struct EventLog {
    std::vector<std::string> events;
    auto Recorder(const std::string& name) {
        return [this, name](auto&&...) { events.push_back(name); };
    }
    int Count(const std::string& name) const {
        return static_cast<int>(std::count(events.begin(), events.end(), name));
    }
};

class ContainersTest : public widgets_test::WidgetsTest {
protected:
    void SetUp() override {
        WidgetsTest::SetUp();
        StartPanels();
        InstallTestTiles();
        Metrics(6, 2, 0.5f);
        // frames of the test's frame time (the first frame has none), which a clip
        // started between frames reads for its first step
        Run(0.1);
    }
    void TearDown() override {
        vnFactory::InstallCreateIcon({}, {}, {});
        WidgetsTest::TearDown();
    }
    // A real tap (press and release) on the middle of an item, and the frames it takes.
    void Tap(const kplIGui3dItem& item) {
        Run(0.05);
        Script(std::to_string(static_cast<long>(world->time().frameCount) + 1) + " click " + Px(item) + "\n");
        Run(0.15);
    }
    // A quarter-second animation and the frame it ends in: a clip ends in the first frame
    // after its progress has reached 1.
    static constexpr double kSlide = 0.3;
    // `seconds` of frames of 1/20 s (so a quarter-second animation takes five frames).
    void Run(double seconds) { world->StepFrames(static_cast<int>(seconds * 20 + 0.5), clock, 0.05); }
};

} // namespace containers_test
