#pragma once
// Pieces of the remote-control controller's tests: a launcher row that only records
// (its tap goes where its timer mode says, as the real row's does), node trees of
// remote controls built in memory (devices with navigation pads, key pads, a second key
// pad or a list view, their button nodes children of their pads), the skin's icon sheet
// in a resources manager under "skin", the recording server client, and stand-in child
// controllers that record their construction and Destroy.
#include "tests/scene/SceneTestSupport.h"
#include "tests/support/RecordingTavClientController.h"
#include "tests/widgets/rows/CommandRowTestSupport.h"

#include "app/factory/vnFactoryCreators.h"
#include "controllers/remote/remoteControlMVController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnISceneController.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/remote/kplGui3dTavRemoteControlProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteControlProController.h"

#include <memory>
#include <string>
#include <vector>

namespace remote_controller_test {

using SG = kpl::Ruvo::SceneGraph;
using Scope = kpl::EProtocolDataFrameScope;
using Changer = kpl::Ruvo::SceneGraph::EChanger;
using Panel = kplGui3dTavRemoteControlProController;

// A launcher row that records what the controller sets on it.
class FakeRemoteRow final : public kplIGui3dTavRowRemoteControlProController {
public:
    kplIGui3dItem* item() const override { return nullptr; }
    kplIGui3dMeshText* text() const override { return nullptr; }
    float zHeight() const override { return 0; }
    void Update() override { ++updates; }
    kplGui3dTavRowProController* baseItemRow() const override { return nullptr; }
    kplGui3dTavRemoteControlRowProEvent& onRemoteControlPopUpClick() override { return m_open; }
    kplGui3dTavRowChildComponentProEvent& onClickComponentCallback() override { return m_component; }
    bool isArrowSubMenuVisible() const override { return arrow; }
    void set_isArrowSubMenuVisible(bool v) override { arrow = v; }
    bool isTimerMode() const override { return timerMode; }
    void set_isTimerMode(bool v) override { timerMode = v; }
    bool isDisable() const override { return disabled; }
    void set_isDisable(bool v) override { disabled = v; }
    bool isHide() const override { return hidden; }
    void set_isHide(bool v) override { hidden = v; }
    void SetIcon(std::optional<IconModel>) override {}

    // A tap on the row's button, routed as the real row routes it.
    void Tap() {
        if (disabled) return;
        if (timerMode)
            m_component();
        else
            m_open(this);
    }

    bool arrow = false, timerMode = false, disabled = false, hidden = false;
    int updates = 0;

private:
    kplGui3dTavRemoteControlRowProEvent m_open;
    kplGui3dTavRowChildComponentProEvent m_component;
};

class FakeSceneController final : public vnISceneController {
public:
    SG::Favorites* currentFavoriteNode() const override { return nullptr; }
    void AddFavoriteToCurrentNode(SG::Base*) override {}
    void RefreshCurrentNode() override { ++refreshes; }
    int refreshes = 0;
};

// A stand-in child controller: records its construction and its Destroy calls in the
// shared journal, and follows its node's value changes (as real child controllers do).
struct ChildJournal {
    std::vector<std::string> made;
    int destroyed = 0;
    int heard = 0;
};

class StubChild final : public IBaseMVController {
public:
    StubChild(SG::Base* node, ChildJournal& journal, bool throwAfterSubscribing) : m_node(node), m_journal(journal) {
        m_value = node->onValueChangeCallback().Connect([this](SG::Base*, Changer) { ++m_journal.heard; });
        if (throwAfterSubscribing) throw std::runtime_error("the stub fails half-way");
        journal.made.push_back(node->name);
    }
    void Destroy() override {
        if (!m_value) return;
        m_value.Reset();
        ++m_journal.destroyed;
    }
    void UpdatePresentation() override {}
    std::string referenceID() const override { return m_node->reference; }
    kplIGui3dBaseController* baseGfx() const override { return nullptr; }
    SG::Base* nodeBase() const override { return m_node; }

private:
    SG::Base* m_node;
    ChildJournal& m_journal;
    kpl::ScopedConnection m_value;
};

// Remote-control node trees under one scene.
class Trees {
public:
    explicit Trees(SG::Scene& scene) : m_scene(scene) {}

    // A node of kind K under `parent` (the scene when none) with `icons` icons of the
    // skin's sheet (cells "play", "pause", "stop", ... in turn).
    template <class K>
    K* Make(kpl::Tree* parent, const std::string& name, int icons = 2) {
        auto node = std::make_unique<K>(&m_scene);
        K* raw = node.get();
        raw->Init();
        raw->name = name;
        raw->reference = std::to_string(m_nextReference++);
        for (int i = 0; i < icons; ++i) raw->icons.push_back(Cell(kCells[(m_nextCell++) % kCellCount]));
        (parent ? parent : &m_scene)->AddChild(std::move(node));
        return raw;
    }
    // The icon of a named cell of the skin's sheet, white, its colours off.
    static SG::Icon Cell(const char* name) {
        SG::Icon icon;
        icon.srcId = "skin";
        icon.color.r = icon.color.g = icon.color.b = icon.color.a = 255;
        if (const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin(); skin && skin->icons()) {
            const engine::Vector4 cell = skin->icons()->Get(name);
            icon.textureTransform.size[0] = cell.x;
            icon.textureTransform.size[1] = cell.y;
            icon.textureTransform.offset[0] = cell.z;
            icon.textureTransform.offset[1] = cell.w;
        }
        return icon;
    }

    SG::RemoteControl* Remote(const std::string& name = "TV remote") { return Make<SG::RemoteControl>(nullptr, name); }
    SG::MultimediaDevice* Device(SG::RemoteControl& remote, const std::string& title) {
        SG::MultimediaDevice* device = Make<SG::MultimediaDevice>(&remote, title, 1);
        device->title = title;
        remote.multimediaDevice.push_back(device);
        return device;
    }
    SG::NavigationPad* Navigator(SG::MultimediaDevice& device) {
        device.navigator = Make<SG::NavigationPad>(&device, device.title + " arrows", 1);
        return device.navigator;
    }
    SG::KeyPad* Keys(SG::MultimediaDevice& device, bool right = false) {
        SG::KeyPad* pad = Make<SG::KeyPad>(&device, device.title + (right ? " more" : " digits"), 1);
        if (right)
            device.more = pad;
        else
            device.keyPad = pad;
        return pad;
    }
    template <class K>
    K* Key(SG::KeyPad& pad, const std::string& name, int icons = 2) {
        K* key = Make<K>(&pad, name, icons);
        pad.Keys.push_back(key);
        return key;
    }
    SG::ListView* List(SG::MultimediaDevice& device) {
        auto* list = Make<SG::ListView>(&device, device.title + " list", 1);
        device.more = list;
        return list;
    }
    template <class K>
    K* Component(SG::ListView& list, const std::string& name, int icons = 2) {
        K* node = Make<K>(nullptr, name, icons);
        list.AddComponent(node);
        return node;
    }

private:
    static constexpr const char* kCells[] = {"play",       "pause",      "stop",    "previous", "next", "mute",
                                             "max_volume", "min_volume", "shuffle", "repeat",   "menu", "search"};
    static constexpr int kCellCount = 12;
    SG::Scene& m_scene;
    int m_nextReference = 500;
    int m_nextCell = 0;
};

// The fixture: the widgets' GUI system with the factory's creators, the app area set to
// the camera's view, a scene, the recording client and the skin's sheet as "skin".
template <class Base>
class RemoteFixture : public widgets_test::CommandRowFixture<Base> {
protected:
    void Begin() {
        this->StartPanels(true, 0);
        vnFactoryCreators::Install();
        const engine::Vector2 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
        vnScreen::SetAppWidth(view.x, false);
        vnScreen::SetAppHeight(view.y, false);
        tav.sceneRoot = &scene;
        if (const kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin(); skin && skin->icons()) {
            resources.CreateTexture2D("skin", skin->icons()->texture()->EncodeToPNG());
            if (skin->iconsSelected())
                resources.CreateTexture2D("skin_selected", skin->iconsSelected()->texture()->EncodeToPNG());
        }
        m_begun = true;
    }
    void End() {
        for (auto& c : controllers) c->Destroy();
        controllers.clear();
        vnUtility::set_editMode(EEditMode::Normal);
        if (m_begun) {
            kpl::Stage::Gui::System::HideLayerPopUp();
            vnFactoryCreators::Uninstall();
        }
        resources.DestroyAllResources();
    }

    remoteControlMVController& Bind(SG::RemoteControl* node, kplIGui3dTavRowRemoteControlProController* row) {
        controllers.push_back(std::make_unique<remoteControlMVController>(
            node, &tav, row, &resources, Trees::Cell("player_device"), &sceneController));
        return *controllers.back();
    }
    Panel* PanelOf(const remoteControlMVController& c) const { return dynamic_cast<Panel*>(c.RemotePopUpGfx()); }
    // The server's answer for a one-byte node.
    static void Server(SG::Base& node, std::uint8_t value) {
        node.SetValue(
            scene_test::MakeFrame(static_cast<std::uint32_t>(std::stoul(node.reference)), Scope::Response, value));
    }
    // The values sent, as "reference=value".
    std::vector<std::string> Sent() const {
        std::vector<std::string> out;
        for (const auto& v : tav.nodeValues) out.push_back(v.reference + "=" + v.text);
        return out;
    }

    SG::Scene scene;
    Trees trees{scene};
    tavtest::RecordingTavClientController tav;
    kpl::Stage::ResourcesManager resources;
    FakeSceneController sceneController;
    std::vector<std::unique_ptr<remoteControlMVController>> controllers;

private:
    bool m_begun = false;
};

} // namespace remote_controller_test
