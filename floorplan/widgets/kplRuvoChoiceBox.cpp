/*
 * Keeps a box of choice buttons for a widget and supplies the two alpha animations that go with
 * it. Create comes first, CopyLook then adds a button dressed like the icon as it looks at that
 * moment, FitAndHide sizes and hides the box, and Open lays it out in the middle of the screen
 * over a modal region. If Create gets no box, m_box stays empty and the other box methods return
 * without acting. The animations are coroutines that run across frames and fetch their mesh anew
 * each time.
 */
#include "floorplan/widgets/kplRuvoChoiceBox.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <algorithm>

namespace {

// 0 when there is no main camera yet, which puts a new box at z 1.
float MainCameraZ() {
    kplIGui3dOrthogonalCameraProController* c = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* cam = c ? c->camera() : nullptr;
    return cam ? cam->transform().position().z : 0.0f;
}

// Null at any missing link of the chain, so callers need a single test.
kplIGui3dMesh* MeshOf(kplIGui3dButtonController* b) { return b && b->item() ? b->item()->mesh() : nullptr; }

} // namespace

void kplRuvoChoiceBox::Create(engine::Component& widget, kplIGui3dButtonController& icon, SelectHandler onSelect) {
    kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButtonsBox();
    auto* box = dynamic_cast<kplIGui3dButtonsBoxController*>(w.controller);
    if (!box || !box->item()) return;
    m_box = kplControllerRef<kplIGui3dButtonsBoxController>(box, w.component);
    m_boxComponent = w.component;
    kplIGui3dItem* item = box->item();
    item->transform()->SetParent(&widget.transform(), false);
    item->transform()->set_position({0, 0, MainCameraZ() + 1});
    // Passes on each selection the box reports without looking at m_selecting. The handler is
    // called untested, so it must not be empty.
    m_select = box->onSelectCallback().Connect(
        [select = std::move(onSelect)](kplIGui3dButtonController* b, int id) { select(b, id); });
    if (kplIGui3dMeshText* title = box->text()) {
        title->set_text(widget.sceneObject()->name());
        title->Update();
    }
    if (icon.item()) item->set_layer(icon.item()->layer());
}

// The reference is tied to the component of the whole box, as the button comes with none of its
// own here. A null button or a missing box gives an empty reference, which FadeOut accepts.
kplControllerRef<kplIGui3dButtonController> kplRuvoChoiceBox::Ref(kplIGui3dButtonController* button) const {
    if (!button || !m_box) return {};
    return kplControllerRef<kplIGui3dButtonController>(button, m_boxComponent);
}

void kplRuvoChoiceBox::CopyLook(kplIGui3dButtonController& icon) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    // Checked before CreateButton, so an icon without a mesh adds no undressed button.
    if (!box || !icon.item() || !icon.item()->mesh()) return;
    kplIGui3dButtonController* b = box->CreateButton();
    kplIGui3dMesh* to = MeshOf(b);
    if (!to) return;
    const kplIGui3dMesh& from = *icon.item()->mesh();
    to->set_textureOffset(from.textureOffset());
    to->set_textureSize(from.textureSize());
    to->set_texture(from.texture());
    to->set_color(from.color());
    if (b->text() && icon.text()) b->text()->set_color(icon.text()->color());
}

void kplRuvoChoiceBox::FitAndHide() {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box || !box->item()) return;
    box->item()->set_size(box->bestFitSize());
    box->item()->set_isActive(false);
}

// The order matters: rows and button size decide the best-fit size, and size and scale have to be
// final before the box is centred.
void kplRuvoChoiceBox::Open(const std::string& title, kplModalRegionFocusCallback onLostFocus) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box || !box->item()) return;
    kplIGui3dItem* item = box->item();
    item->set_isActive(true);
    // in front of the main dock and the tab strip, which lie on the layer without blur;
    // the modal region follows it there
    item->set_layer(kplGui3dSystem::layerNoBlurID());
    if (kplIGui3dMeshText* text = box->text()) {
        text->set_text(title);
        text->Update();
    }
    // as many buttons to a row as the screen is wide for, so that none lies off screen
    const float view = kplGui3dSystem::viewDelta().x;
    // The width one more button takes in a row, its gap included.
    const float side = box->buttonSize() + box->spaceBetweenItems();
    const float corner = item->mesh() ? item->mesh()->cornerRadius() : 0;
    if (side > 0 && view > 0) {
        // Whole buttons that fit after the corner and the one extra gap. With view 5, corner and
        // gap 0.1 and button 0.4: 4.8 / 0.5 = 9.6, so 9. A view too narrow for even one still
        // gives 1.
        const int fit = std::max(1, static_cast<int>((view - corner - box->spaceBetweenItems()) / side));
        if (box->buttonsCount() > fit) {
            box->ReorderButtons(fit);
        } else {
            // Lifts a row limit that an earlier opening on a narrower view may have left.
            box->ReorderButtons(0);
            box->set_buttonSize(box->buttonSize()); // the one-row fit again
        }
    }
    item->set_size(box->bestFitSize());
    // drawn at scale 1 whatever the map's scale
    engine::Transform* t = item->transform();
    const engine::Vector3 world = t->lossyScale(), local = t->localScale();
    // Under a parent of scale 2, local 1 has world 2 and becomes 0.5. At the next opening world is
    // 1, so dividing again changes nothing. With a zero on any axis the scale is left alone, as it
    // can't be divided out.
    if (world.x != 0 && world.y != 0 && world.z != 0)
        t->set_localScale({local.x / world.x, local.y / world.y, local.z / world.z});
    item->AlignToScreen(kplAlignUtility::EMode::Center);
    const engine::Vector3 p = t->position();
    // Keeps the x and y of the centring and fixes only the depth.
    t->set_position({p.x, p.y, 0});
    kplGui3dSystem::ShowModalRegionUnder(*item, true, false, std::move(onLostFocus));
}

void kplRuvoChoiceBox::Blur() {
    if (kplIGui3dButtonsBoxController* box = m_box.get(); box && box->item())
        kplGui3dSystem::SetBlurredBackground(*box->item());
}

void kplRuvoChoiceBox::Hide() {
    if (kplIGui3dButtonsBoxController* box = m_box.get(); box && box->item()) box->item()->set_isActive(false);
}

bool kplRuvoChoiceBox::isOpen() const {
    kplIGui3dButtonsBoxController* box = m_box.get();
    return box && box->item() && box->item()->isActive();
}

void kplRuvoChoiceBox::DeselectAll() {
    if (kplIGui3dButtonsBoxController* box = m_box.get()) box->DeselectAll();
}

// m_selecting is true exactly while SelectButton runs, which marks selections made by code as
// opposed to taps.
void kplRuvoChoiceBox::Select(int id) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box) return;
    m_selecting = true;
    try {
        box->SelectButton(id);
    } catch (...) {
        // Cleared on an exception as well, or later taps would count as selections made by code.
        m_selecting = false;
        throw;
    }
    m_selecting = false;
}

// The reference is taken by value, so the coroutine holds its own across the waits. The fade
// starts at alpha 1 whatever the mesh shows, and keeps the red, green and blue read at the start.
engine::Routine kplRuvoChoiceBox::FadeOut(kplControllerRef<kplIGui3dButtonController> button) {
    kplIGui3dMesh* mesh = MeshOf(button.get());
    if (!mesh) co_return;
    engine::Color c = mesh->alphaColor();
    float alpha = 1;
    while (true) {
        alpha -= engine::Time::deltaTime() * kFadeSpeed;
        // Asked for again after each wait, since the button can go away between two frames; the
        // fade then just ends.
        mesh = MeshOf(button.get());
        if (!mesh) co_return;
        c.a = alpha;
        mesh->set_alphaColor(c);
        co_await engine::NextFrame{};
        // Tested after the wait, so the last value is still shown for a frame: with steps of 0.25
        // the mesh gets 0.75, 0.5, 0.25 and 0, then the routine ends.
        if (alpha <= 0) co_return;
    }
}

// Both functions are called again on each frame, so whatever they capture must outlive the
// routine. When running gives false the icon keeps the alpha it last had; putting it back is up to
// the caller.
engine::Routine kplRuvoChoiceBox::PulseAlpha(std::function<kplIGui3dMesh*()> mesh, float speed,
                                             std::function<bool()> running) {
    kplIGui3dMesh* m = mesh();
    if (!m) co_return;
    float alpha = m->color().a;
    bool falling = false;
    while (running()) {
        // The direction turns at the ends, and alpha is first pulled back to the limit so an
        // overshoot doesn't add up. An icon that starts opaque falls at once: with speed 2 and a
        // frame of 0.02 s, 1 becomes 0.96.
        if (alpha >= 1) {
            alpha = 1;
            falling = true;
        } else if (alpha <= 0) {
            alpha = 0;
            falling = false;
        }
        alpha += (falling ? -speed : speed) * engine::Time::deltaTime();
        m = mesh();
        if (!m) co_return;
        // the icon's colour as it is now (a state shown since, the recording red), only
        // its alpha swinging
        engine::Color c = m->color();
        c.a = alpha;
        m->set_color(c);
        co_await engine::NextFrame{};
    }
}
