#include "extras/TavSceneController.h"

#include "core/Console.h"
#include "core/Profiler.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "extras/tav_main.h"
#include "link/TavClient.h"
#include "link/TavClientController.h"
#include "scene/SceneGraph.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphScene.h"
#include "services/vnUtility.h"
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

#include <algorithm>
#include <cmath>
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
    if (strInfo.find(kpl::Stage::TavClientController::TextNoServerDigest) == std::string::npos)
        kpl::Console::WriteLine("Error:" + strInfo); // the wait for the digest is no failure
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

// A node's tile, d wide: its picture (a square of 0.75 d, on a part of its own, whose
// glyph leaves a margin of its own) at the top and its name under it, both in the skin's text colour (drawn in the
// button's background colour, a dark picture on the dark menu). The name is drawn on one line in the tile less a
// twelfth at each end, smaller where it needs, down to the readable size; below that it breaks between words at the
// readable size (only a word wider than the room is drawn smaller, to fit). The tile is as high as picture and name
// need, so neither covers the other.
void TileLook(kplIGui3dButtonProController& button, float d) {
    kplIGui3dItem* item = button.item();
    kplIGui3dMeshText* text = button.text();
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (!obj || !text) return;
    const float margin = d / 12, side = 0.75f * d;
    const kplControllerRef<kplIGui3dButtonProController> picture =
        kplGui3dPanelParts::CreatePicture(*obj, "_picture", -0.001f);
    kplIGui3dItem* pictureItem = picture ? picture->item() : nullptr;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (kplIGui3dMesh* shown = pictureItem ? pictureItem->mesh() : nullptr) {
            shown->set_texture(mesh->texture());
            shown->set_textureSize(mesh->textureSize());
            shown->set_textureOffset(mesh->textureOffset());
        }
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 0});
    }
    if (pictureItem) {
        pictureItem->set_size({side, side, 0});
        pictureItem->transform()->set_localPosition({(d - side) / 2, -margin / 2, -0.001f});
    }
    button.onGfxStateCallback() +=
        [picture](kplIGui3dButtonProController* sender, kplGui3dButtonProControllerEGfxState state) {
            using E = kplGui3dButtonProControllerEGfxState;
            const kplIGui3dSkinPro* skin = Gui::System::skin();
            kplIGui3dItem* shown = picture ? picture->item() : nullptr;
            kplIGui3dMesh* mesh = shown ? shown->mesh() : nullptr;
            kplIGui3dMeshText* name = sender ? sender->text() : nullptr;
            if (!skin || !mesh || !name) return;
            engine::Color look = skin->textColor();
            if (state == E::Selected || state == E::LongDown)
                look = skin->textSelectedColor();
            else if (state == E::Disable)
                look = skin->textDisabledColor();
            else if (state != E::NotSelected)
                return; // not a look: stored only
            mesh->set_color(look);
            mesh->Update();
            name->set_color(look);
            name->Update();
        };

    // the name's widest word sets the size; the lines are measured in a container taller
    // than they can be, then the tile takes their height
    const float top = margin / 2 + side;
    const float room = d - 2 * margin;
    text->set_anchor(engine::TextAnchor::UpperCenter);
    text->set_alignment(engine::TextAlignment::Center);
    text->set_offset({0, -top, 0});
    text->set_containerSize({d, top + 4 * d, 0});
    text->set_overflow(false);
    text->set_overflowScale({room / d, 1, 0});
    text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
    const std::string name = text->text();
    const std::string widest = vnUtility::WidestWord(*text, name);
    // a name that fits the room on one line at a size above the readable one stays on one
    // line at the largest such size
    float fontSize = text->fontSize();
    const engine::Transform* own = text->transform();
    const float width = text->MeasureText(name).x, across = room * (own ? std::fabs(own->lossyScale().x) : 1.0f);
    if (width > across && width > 0) fontSize *= across / width * 0.99f;
    vnUtility::RaiseToReadable(*text, widest, fontSize, {room, 0});
    text->Update();
    const engine::Transform* t = item->transform();
    const float sy = t ? std::fabs(t->lossyScale().y) : 0.0f;
    const float lines = sy > 0 ? text->textBounds().size().y / sy : 0.0f;
    const engine::Vector3 size{d, std::max(d, top + lines + margin), 0};
    item->set_size(size);
    text->set_containerSize(size);
    text->Update();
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
