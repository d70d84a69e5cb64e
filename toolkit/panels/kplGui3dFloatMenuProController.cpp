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
        int i = 0;
        for (kplIGui3dButtonProController* button : matrix->buttons()) {
            if (button && button->item() && i < 4) Round(button->item()->mesh(), r, kOuterCorner[i]);
            ++i;
        }
    }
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
