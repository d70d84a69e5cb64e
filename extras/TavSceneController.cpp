#include "extras/TavSceneController.h"

#include "core/Console.h"
#include "core/Profiler.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "extras/tav_main.h"
#include "link/TavClient.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMenuProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dScrollBarProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTitleBarProController.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <exception>
#include <span>

namespace kpl::Stage {

TavSceneController::~TavSceneController() { release_session(); }

void TavSceneController::Init(engine::Component* host) {
    try {
        m_mono = host;
        if (!host) return;
        auto* client = dynamic_cast<TavClient*>(Factory::CreateTavClient(&host->sceneObject()->transform()));
        if (!client) {
            kpl::Console::WriteLine("kpl.Stage.TavScene: no session client could be made");
            return;
        }
        m_client = client;
        m_tav = &client->kplController();
        m_tav->set_syncDb(true);
        m_tav->onInfoCallback() += kpl::Bind(this, &TavSceneController::onInfo);
        m_tav->onErrorCallback() += kpl::Bind(this, &TavSceneController::onError);
        m_tav->onSceneReadyCallback() += kpl::Bind(this, &TavSceneController::onSceneReady);
        m_tav->onSceneLoadingCallback() += kpl::Bind(this, &TavSceneController::onSceneLoading);
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

void TavSceneController::release_session() {
    if (kpl::Ruvo::ITavClientController* tav = session()) {
        tav->onInfoCallback() -= kpl::Bind(this, &TavSceneController::onInfo);
        tav->onErrorCallback() -= kpl::Bind(this, &TavSceneController::onError);
        tav->onSceneReadyCallback() -= kpl::Bind(this, &TavSceneController::onSceneReady);
        tav->onSceneLoadingCallback() -= kpl::Bind(this, &TavSceneController::onSceneLoading);
    }
    m_tav = nullptr;
}

void TavSceneController::Term() {
    try {
        release_session();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    try {
        m_resources.DestroyAllResources();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

kpl::Ruvo::ITavClientController* TavSceneController::session() const { return m_client ? m_tav : nullptr; }

kplIGui3dMenuProController* TavSceneController::menu() const {
    return m_menuObject && !m_menuObject->isDestroyRequested() ? m_menu : nullptr;
}

void TavSceneController::onInfo(kpl::Ruvo::ITavClientController&, EState, const std::string& strInfo) {
    kpl::Console::WriteLine("Info:" + strInfo);
}

void TavSceneController::onError(kpl::Ruvo::ITavClientController&, EState, const std::string& strInfo) {
    kpl::Console::WriteLine("Error:" + strInfo);
}

void TavSceneController::onSceneLoading(kpl::Ruvo::ITavClientController&,
                                        const kpl::Ruvo::TcpClientTav::IDownloadConfiguration& iDonwload) {
    kpl::Console::WriteLine(tav_main::LoadingText(iDonwload.percentage()));
}

void TavSceneController::onSceneReady(kpl::Ruvo::ITavClientController&) {
    kpl::Profiler::Begin("Build Scene", true);
    try {
        m_resources.DestroyAllResources();
        demo();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
    kpl::Profiler::End(true);
}

namespace {

// A node's tile of side d: its picture in the tile's middle (0.45 d square) and its name on
// the tile's lower edge, both in the skin's text colour, so that the name never covers
// the picture (drawn in the button's background colour, a dark picture on the dark menu,
// and the name across its middle, a white picture would be hidden). The name keeps a
// twelfth of the side free at each end: a long one is drawn smaller to fit.
void TileLook(kplIGui3dButtonProController& button, float d) {
    kplIGui3dItem* item = button.item();
    if (!item) return;
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_scale({0.45f, 0.45f, 1});
    button.onGfxStateCallback() +=
        [](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState state) {
            using E = kplGui3dButtonProControllerEGfxState;
            const kplIGui3dSkinPro* skin = Gui::System::skin();
            kplIGui3dMesh* mesh = sender && sender->item() ? sender->item()->mesh() : nullptr;
            kplIGui3dMeshText* text = sender ? sender->text() : nullptr;
            if (!skin || !mesh || !text) return;
            engine::Color look = skin->textColor();
            if (state == E::Selected || state == E::LongDown)
                look = skin->textSelectedColor();
            else if (state == E::Disable)
                look = skin->textDisabledColor();
            else if (state != E::NotSelected)
                return; // not a look: stored only
            mesh->set_color(look);
            text->set_color(look);
            text->Update();
        };
    if (kplIGui3dMeshText* text = button.text()) {
        text->set_anchor(engine::TextAnchor::LowerCenter);
        text->set_offset({0, d / 16, 0});
        text->set_containerSize(item->size());
        kplGui3dPanelParts::FitLabel(*text, text->fontSize(), d * 5 / 6);
    }
}

} // namespace

void TavSceneController::demo() {
    try {
        kpl::Ruvo::SceneGraph::Scene* scene = session() ? session()->scene() : nullptr;
        if (!scene || !m_mono) {
            kpl::Console::WriteLine("kpl.Stage.TavScene: the session has no scene");
            return;
        }
        kpl::Console::WriteLine(scene->isGuiMapStyle ? "Map Interface" : "List Interface");
        for (const auto& [key, image] : scene->images) {
            if (!image) continue;
            if (image->data) m_resources.CreateTexture2D(image->id, std::span<const std::uint8_t>(*image->data));
            if (image->dataSelected)
                m_resources.CreateTexture2D(image->id + "_selected",
                                            std::span<const std::uint8_t>(*image->dataSelected));
        }

        // The menu of the scene before goes first, so one menu shows the current scene.
        if (m_menuObject) m_menuObject->Destroy();
        m_menu = nullptr;
        m_menuObject = {};

        // A canvas without width gives no unit rather than an infinite one.
        const float w = static_cast<float>(scene->canvas.w);
        const float d = w > 0 ? static_cast<float>(scene->mainBarWidth) / w : 0.0f;
        kplIGui3dMenuProController* menu = Factory::CreateMenu(&m_mono->sceneObject()->transform(), false);
        if (!menu || !menu->item()) {
            kpl::Console::WriteLine("kpl.Stage.TavScene: no menu could be made");
            return;
        }
        m_menu = menu;
        m_menuObject = menu->item()->gameObject();
        if (kplIGui3dTitleBarProController* title = menu->titleBar(); title && title->item())
            title->item()->set_isActive(true);
        menu->set_label("tAv");
        menu->set_itemPixelHeight(150);
        if (kplIGui3dScrollBarProController* bar = menu->scrollBar()) {
            if (bar->item()) bar->item()->set_isActive(true);
            bar->set_orientation(EScrollBarOrientation::LeftVertical);
        }
        menu->set_horizontal(false);
        menu->item()->set_size({d, 2, 0});
        menu->item()->AlignToScreen(kplAlignUtility::EMode::TopLeft);

        for (kpl::Tree* child : scene->children()) {
            auto* node = dynamic_cast<kpl::Ruvo::SceneGraph::Base*>(child);
            if (!node) continue;
            if (node->icons.empty())
                throw kpl::kplException(kpl::EError::Failed,
                                        "kpl.Stage.TavScene: the node '" + node->name + "' has no icon");
            const kpl::Ruvo::SceneGraph::Icon& icon = node->icons[0];
            kplIGui3dButtonProController* button = Gui::System::CreateButton();
            if (!button || !button->item())
                throw kpl::kplException(kpl::EError::InvalidPointer, "kpl.Stage.TavScene: no button could be made");
            if (kplIGui3dMeshText* text = button->text()) text->set_text(node->name);
            if (kplIGui3dMesh* mesh = button->item()->mesh()) {
                mesh->set_texture(m_resources.GetTexture2D(icon.srcId));
                mesh->set_textureSize({icon.textureTransform.size[0], icon.textureTransform.size[1]});
                mesh->set_textureOffset({icon.textureTransform.offset[0], icon.textureTransform.offset[1]});
            }
            button->item()->set_size({d, d, 0});
            TileLook(*button, d);
            button->Update();
            button->onDownCallback() += [](kplIGui3dButtonProController*) {};
            menu->AddItem(button);
        }

        // The menu's screen handler is replaced by one that puts it top left again.
        menu->item()->onScreenChangedCallback().Clear();
        menu->item()->onScreenChangedCallback() += [menu](float, float) {
            if (menu->item()) menu->item()->AlignToScreen(kplAlignUtility::EMode::TopLeft);
        };
        menu->Update();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

} // namespace kpl::Stage
