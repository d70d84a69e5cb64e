#include "toolkit/panels/kplGui3dFloatMenuProController.h"

#include "core/Console.h"
#include "engine/Color.h"
#include "engine/Transform.h"
#include "engine/text/TextTypes.h"
#include "platform/NumberFormat.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplHIDManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;

kplGui3dFloatMenuProController::kplGui3dFloatMenuProController() = default;
kplGui3dFloatMenuProController::~kplGui3dFloatMenuProController() = default;

void kplGui3dFloatMenuProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               if (kplIGui3dButtonProController* pad = m_pad.get())
                                                   kplGui3dPanelParts::MoveToLayer(pad->item(), layer);
                                               if (kplIGui3dButtonMatrixProController* m = m_test.get())
                                                   kplGui3dPanelParts::MoveToLayer(m->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               if (kplIGui3dButtonProController* pad = m_pad.get(); pad && pad->item())
                                                   pad->item()->set_transparency(t);
                                               if (kplIGui3dButtonMatrixProController* m = m_test.get(); m && m->item())
                                                   m->item()->set_transparency(t);
                                           }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    engine::SceneObject* obj = item->gameObject();
    m_pad = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* pad = m_pad.get(); pad && pad->item()) {
        kplIGui3dItem* padItem = pad->item();
        padItem->set_name("_bar");
        padItem->transform()->SetParent(&obj->transform(), false);
        padItem->set_layer(item->layer());
        pad->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        padItem->set_isDraggable(true);
        if (kplSelectionCallbacks* callbacks = padItem->selectionCallbacks())
            m_moveConnection = callbacks->onMoveCallback().Connect([this](const auto&) { onMove(); });
    }
    m_test = kpl::Stage::Gui::System::CreateButtonMatrixRef();
    if (kplIGui3dButtonMatrixProController* matrix = m_test.get(); matrix && matrix->item()) {
        matrix->CreateMatrix(2, 2);
        kplIGui3dItem* matrixItem = matrix->item();
        matrixItem->set_name("_test");
        matrixItem->transform()->SetParent(&obj->transform(), false);
        matrixItem->set_layer(item->layer());
    }
    m_zHeight = m_base.zHeight() - 0.001f;
}

void kplGui3dFloatMenuProController::onDestroy() {
    m_moveConnection.Reset();
    m_base.onDestroy();
}

void kplGui3dFloatMenuProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dFloatMenuProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float r = kplGui3dPanelParts::RowHeight();
    // The menu is round: its background and its pad are discs and the four sectors the
    // quarters of a disc around the pad, all drawn by the meshes' corners (the skin's
    // fill is a plain picture).
    Round(item->mesh(), std::min(size.x, size.y) * 0.5f, 15);
    if (kplIGui3dButtonProController* pad = m_pad.get(); pad && pad->item()) {
        pad->item()->set_size({r, r, 0});
        pad->item()->transform()->set_localPosition({(size.x - r) * 0.5f, -(size.y - r) * 0.5f, -0.006f});
        Round(pad->item()->mesh(), r * 0.5f, 15);
    }
    if (kplIGui3dButtonMatrixProController* matrix = m_test.get(); matrix && matrix->item()) {
        matrix->item()->set_size({2 * r, 2 * r, 0});
        matrix->item()->transform()->set_localPosition({(size.x - 2 * r) * 0.5f, -(size.y - 2 * r) * 0.5f, -0.001f});
        // the cells in reading order; each rounds its outer corner
        constexpr int kOuterCorner[] = {1, 2, 8, 4};
        // the four captions share the size the widest of them fits at
        int i = 0;
        float fit = 1;
        for (kplIGui3dButtonProController* button : matrix->buttons()) {
            if (button && button->item() && i < 4) {
                Round(button->item()->mesh(), r, kOuterCorner[i]);
                fit = std::min(fit, place_caption(*button, i, r));
            }
            ++i;
        }
        i = 0;
        for (kplIGui3dButtonProController* button : matrix->buttons()) {
            if (kplIGui3dMeshText* label = button && i < 4 ? button->text() : nullptr) {
                label->set_fontSize(m_captionFont[i] * fit);
                label->Update();
            }
            ++i;
        }
    }
}

namespace {

// A sector is the quarter of a disc of radius r around the pad, a disc of radius r/2.
// Seen from the centre, the band from 0.54 r to 0.76 r above (or below) the pad is clear
// of the pad and, up to 0.65 r sideways, inside the disc: a caption is centred in that
// band and fitted to it.
constexpr float kInner = 0.54f, kOuter = 0.76f, kWidth = 0.65f, kMargin = 0.03f;

} // namespace

float kplGui3dFloatMenuProController::place_caption(kplIGui3dButtonProController& cell, int index, float r) {
    kplIGui3dMeshText* label = cell.text();
    if (!label || index < 0 || index > 3) return 1;
    const float dx = index % 2 == 0 ? -1.0f : 1.0f, dy = index < 2 ? 1.0f : -1.0f;
    label->set_anchor(engine::TextAnchor::MiddleCenter);
    label->set_alignment(engine::TextAlignment::Center);
    // the cell's centre lies (r/2, r/2) from the menu's centre, towards its outer corner
    label->set_offset({dx * (kWidth / 2 - 0.5f) * r, dy * ((kInner + kOuter) / 2 - 0.5f) * r, 0});
    float& font = m_captionFont[index];
    if (!(font > 0)) font = label->fontSize();
    label->set_fontSize(font);
    label->Update(); // measured at the caption's own size, not at the last fitted one
    if (label->text().empty()) return 1;
    const engine::Vector3 size = label->MeasureText(label->text());
    return std::min({1.0f, size.x > 0 ? (kWidth - 2 * kMargin) * r / size.x : 1.0f,
                     size.y > 0 ? (kOuter - kInner) * r / size.y : 1.0f});
}

void kplGui3dFloatMenuProController::Round(kplIGui3dMesh* mesh, float radius, int corners) {
    if (!mesh) return;
    mesh->set_cornerMask(corners);
    mesh->set_cornerRadius(radius);
    mesh->set_cornerResolution(32);
    mesh->Update();
}

float kplGui3dFloatMenuProController::Angle(engine::Vector2 delta) {
    const float length = std::sqrt(delta.x * delta.x + delta.y * delta.y);
    if (!(length > 0) || !std::isfinite(length)) return 0;
    float angle = std::atan2(delta.y / length, delta.x / length) * 57.29578f;
    if (angle < 0) angle += 360;
    if (angle >= 360) angle = 0; // a tiny negative angle rounds up to a full turn
    return angle;
}

void kplGui3dFloatMenuProController::onMove() {
    const float angle = Angle(kplHIDManager::deltaPosition());
    itemSelected(angle);
    kpl::Console::WriteLine(platform::FormatNumber(angle, "G", platform::Culture::Invariant()));
}

void kplGui3dFloatMenuProController::itemSelected(float angle) {
    kplIGui3dButtonMatrixProController* matrix = m_test.get();
    if (!matrix || !(angle >= 0) || angle > 360 || nOfItems <= 0) return;
    const int index = static_cast<int>(angle / 360 * static_cast<float>(nOfItems));
    int position = 0;
    for (kplIGui3dButtonProController* button : matrix->buttons()) {
        kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
        if (mesh) {
            mesh->set_color(position == index ? engine::Color::white() : engine::Color::black());
            mesh->Update();
        }
        // the caption of the lit sector in the skin's text colour for light faces, so it
        // stays readable on the white
        if (kplIGui3dMeshText* label = button ? button->text() : nullptr) {
            if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
                label->set_color(position == index ? skin->textSelectedColor() : skin->textColor());
                label->Update();
            }
        }
        ++position;
    }
}
