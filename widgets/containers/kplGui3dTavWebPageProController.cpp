/*
 * Builds the frame around a web page: a black panel, a title bar with a back arrow, and a notice
 * in the panel's own label. onAwake creates the parts once, and update_presentation then sizes and
 * places them whenever the panel changes. The title lives in the bar's label and the notice in the
 * panel's, so neither is stored a second time. A tap on the bar just raises the back event, and
 * leaving the page is up to whoever listens.
 */
#include "widgets/containers/kplGui3dTavWebPageProController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/WebView.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dBackArrow.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"

#include <algorithm>

using engine::Vector3;
using P = kplGui3dTavContainerParts;

kplGui3dTavWebPageProController::kplGui3dTavWebPageProController()
    : m_baseItem(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavWebPageProController::~kplGui3dTavWebPageProController() = default;

void kplGui3dTavWebPageProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_baseItem->onAwake(behaviour);
    kplIGui3dItem* body = m_baseItem->item();
    if (!body) return;
    // The bar and the arrow do not exist yet, so the handlers check for them when they run, and a
    // layout without a bar returns at once.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { apply_layer(layer); },
                                       .transparency = [this](float t) { apply_transparency(t); }});
    m_baseItem->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    // Without a web view nothing ever covers the panel: its own label says so.
    m_baseItem->set_label(
        engine::WebView::Available() ? "" : vnUtility::Translate("Web pages cannot be shown on this device"));
    if (kplIGui3dMeshText* text = m_baseItem->text()) text->Update();
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::black());
        mesh->Update();
    }

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_bar = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* bar = m_bar.get();
    if (bar && bar->item()) {
        P::Adopt(*bar->item(), *body, "_bar", {0, 0, -0.001f});
        bar->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        bar->set_label("");
        // a title too wide for the bar is cut and ends with "..."
        if (kplIGui3dMeshText* text = bar->text()) text->set_overflow(false);
        // Without a skin the bar keeps the look it was created with, and the arrow below gets no
        // icon.
        if (kplIGui3dMesh* mesh = bar->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBarBackground());
            mesh->set_color(skin->tavBarColor());
            mesh->Update();
        }
        // The whole bar acts as the back button; the arrow is a plain mesh with no handler of its
        // own.
        bar->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onClickBackPopUp(this); };
    }

    engine::SceneObject* arrowObj = engine::SceneObject::Create("arrowBack");
    if (bar && bar->item()) {
        arrowObj->transform().SetParent(bar->item()->transform(), false);
        // The new object takes the bar's present layer here; later changes reach it through
        // apply_layer.
        arrowObj->set_layer(bar->item()->layer());
    }
    m_back = std::make_unique<kplGui3dMesh>(0);
    m_back->Init(arrowObj);
    if (engine::SceneObject* arrow = m_back->gameObject()) arrow->set_name("backArrow");
    m_back->set_color(engine::Color::white());
    if (skin) {
        if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
            m_back->set_texture(icons->texture());
            // The atlas cell holds the size in x and y and the offset in z and w.
            const engine::Vector4 cell = icons->Get("arrow_right");
            m_back->set_textureSize({cell.x, cell.y});
            m_back->set_textureOffset({cell.z, cell.w});
        }
    }
    // the right arrow turned round points back
    m_back->RotateUV(180);
    m_back->Update();
    m_zHeight = -0.001f;
}

void kplGui3dTavWebPageProController::onDestroy() {
    // A second call does nothing, so the arrow and the body are released once.
    if (m_destroyed) return;
    m_destroyed = true;
    // The arrow hangs below the bar, which was attached to the body, so it is released before the
    // body is.
    if (m_back) m_back->Term();
    m_baseItem->onDestroy();
}

kplIGui3dItem* kplGui3dTavWebPageProController::item() const { return m_baseItem->item(); }
kplIGui3dMeshText* kplGui3dTavWebPageProController::text() const { return m_baseItem->text(); }

// The base button is not updated here; the layout refreshes the notice text and the bar itself.
void kplGui3dTavWebPageProController::Update() { update_presentation(); }

std::string kplGui3dTavWebPageProController::title() const { return m_bar ? m_bar->label() : std::string(); }

void kplGui3dTavWebPageProController::set_title(const std::string& title) {
    kplIGui3dButtonProController* bar = m_bar.get();
    if (!bar) return;
    bar->set_label(title);
    // Refreshing the text is enough, since the title's place depends on the row height and the
    // arrow and not on its words.
    if (kplIGui3dMeshText* text = bar->text()) text->Update();
}

std::string kplGui3dTavWebPageProController::notice() const { return m_baseItem->label(); }

void kplGui3dTavWebPageProController::set_notice(const std::string& notice) {
    m_baseItem->set_label(notice);
    // The layout sets the font size and the line width for the new words, so it runs before the
    // text is rebuilt.
    update_presentation();
    // The layout skips an empty notice, so without this update the old words would stay on the
    // panel after the notice is cleared.
    if (kplIGui3dMeshText* text = m_baseItem->text()) text->Update();
}

void kplGui3dTavWebPageProController::update_presentation() {
    kplIGui3dButtonProController* bar = m_bar.get();
    kplIGui3dItem* barItem = P::ItemOf(bar);
    if (!barItem) return;
    const float r = P::RowHeight();
    if (kplIGui3dMeshText* text = m_baseItem->text(); text && !text->text().empty()) {
        // the notice (no web view, a page not shown), centred under the bar, broken at spaces within
        // the margins of a row's label (0.4 R each side)
        const kplIGui3dItem* body = m_baseItem->item();
        const float w = body ? body->size().x : 0;
        text->set_alignment(engine::TextAlignment::Center);
        text->set_fontSize(0.3f * r);
        text->set_overflow(false);
        text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        // The scale is the share of the width left between the margins: with w = 4 and r = 0.5 it
        // is (4 - 0.4) / 4 = 0.9. A body no wider than the two margins would give zero or less, or
        // a division by zero at w = 0, so the scale is then left alone.
        if (w > 0.8f * r) text->set_overflowScale({(w - 0.8f * r) / w, 1, 0});
        // half a bar lower: the middle of the area under the bar
        text->set_offset({0, -0.5f * r, 0});
        text->Update();
    }
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    // The bar is as wide as the view, not the body. Without a main camera the width comes from the
    // view's limits.
    const float viewWidth = camera ? camera->worldViewDelta().x : P::ViewMax().x - P::ViewMin().x;
    barItem->set_size({viewWidth, r, 0});
    barItem->transform()->set_localPosition({0, 0, -0.001f});
    // the title starts after the back arrow, and never nearer the edge than a row's label
    float titleX = 0.4f * r;
    // The bar's z is read after it was set above, so the arrow is given -0.002, one step further
    // than the bar. With r = 0.5 the title starts at 0.2 at least; if Place returned 0.35, it
    // would start at 0.35.
    if (m_back)
        titleX =
            std::max(titleX, kplGui3dBackArrow::Place(*m_back, r, barItem->transform()->localPosition().z - 0.001f));
    if (kplIGui3dMeshText* text = bar->text()) {
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->set_fontSize(0.3f * r);
        text->set_offset({titleX, 0, 0});
        text->Update();
    }
    // The bar is updated last, once its size and its title are both settled.
    bar->Update();
}

void kplGui3dTavWebPageProController::apply_layer(int layer) {
    // The arrow is moved separately from the bar, and either may still be missing when the handler
    // runs.
    if (m_back) kplGui3dPanelParts::MoveToLayer(m_back->gameObject(), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_bar.get()), layer);
}

void kplGui3dTavWebPageProController::apply_transparency(float t) {
    if (m_back) m_back->set_transparency(t);
    if (kplIGui3dItem* bar = P::ItemOf(m_bar.get())) bar->set_transparency(t);
}
