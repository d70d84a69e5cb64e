/*
 * Runs a pop-up box of buttons through its life: Create makes it and connects the choice handler,
 * AddButtonLike fills it, FitAndClose sizes and closes it, and the opening methods lay it out,
 * place it and put a modal region under it. Create has to succeed first; until then item() is null
 * and the work on the box is skipped. Selections by tap and by Mark arrive at the same callback,
 * where m_marking tells them apart.
 */
#include "floorplan/widgets/kplRuvoButtonsBox.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "platform/LogText.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dButtonsBoxController.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"

#include <algorithm>

namespace {

// An open box stands in front of the floor plan's dock and tab strip (which lie on the
// layer without blur), as the scene's own pop-ups do.
constexpr float kOpenZ = -9.0f;

// Divides the parents' scale out of the local one: under a parent of scale 0.5, local 1 has world
// 0.5, so local becomes 2 and world 1. An axis with world scale 0 keeps its local value, which
// avoids a division by zero.
void AtWorldScaleOne(engine::Transform& t) {
    const engine::Vector3 local = t.localScale(), world = t.lossyScale();
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    t.set_localScale({over(local.x, world.x), over(local.y, world.y), over(local.z, world.z)});
}

// Moves along the world z only, so a placement already made in x and y stays.
void SetZ(kplIGui3dItem& item, float z) {
    const engine::Vector3 p = item.transform()->position();
    item.transform()->set_position({p.x, p.y, z});
}

float MainCameraZ() {
    auto* main = kpl::Stage::Gui::System::mainCamera();
    engine::Camera* cam = main ? main->camera() : nullptr;
    return cam ? cam->transform().position().z : 0.0f;
}

} // namespace

bool kplRuvoButtonsBox::Create(engine::Transform& owner, const std::string& title, int layer, Choice onChoice) {
    kplGui3dSystem::Widget w = kplGui3dSystem::Create3dButtonsBox();
    auto* box = dynamic_cast<kplIGui3dButtonsBoxController*>(w.controller);
    if (!box || !box->item()) {
        kpl::Console::WriteLine("[floor-plan] " + platform::EscapeLogText(title) + ": no buttons box");
        return false;
    }
    m_box = kplControllerRef<kplIGui3dButtonsBoxController>(box, w.component);
    // Each opening overwrites the box's button size, so the original is kept here. Without it, an
    // opening shrunk for a narrow view would also shrink the later ones that ask for no size of
    // their own.
    m_ownButtonSize = box->buttonSize();
    m_onChoice = std::move(onChoice);
    kplIGui3dItem* item = box->item();
    item->transform()->SetParent(&owner, false);
    // This is a world position, so it is set after the parenting and doesn't depend on where the
    // owner stands at this moment.
    item->transform()->set_position({0, 0, MainCameraZ() + 1});
    // after the box's own highlight; a marked button goes no further
    m_select = box->onSelectCallback().Connect([this](kplIGui3dButtonController* button, int index) {
        if (m_marking || !m_onChoice) return;
        m_onChoice(button, index);
    });
    if (kplIGui3dMeshText* text = box->text()) {
        text->set_text(title);
        text->Update();
    }
    item->set_layer(layer);
    return true;
}

kplIGui3dItem* kplRuvoButtonsBox::item() const { return m_box ? m_box->item() : nullptr; }

bool kplRuvoButtonsBox::isOpen() const {
    kplIGui3dItem* i = item();
    return i && i->isActive();
}

// Either pointer may be null; that part of the look then stays as CreateButton made it.
void kplRuvoButtonsBox::AddButtonLike(const kplIGui3dMesh* mesh, const kplIGui3dMeshText* text) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box) return;
    kplIGui3dButtonController* button = box->CreateButton();
    if (!button || !button->item()) return;
    if (kplIGui3dMesh* m = button->item()->mesh(); m && mesh) {
        m->set_textureOffset(mesh->textureOffset());
        m->set_textureSize(mesh->textureSize());
        m->set_texture(mesh->texture());
        m->set_color(mesh->color());
    }
    if (kplIGui3dMeshText* t = button->text(); t && text) t->set_color(text->color());
}

void kplRuvoButtonsBox::FitAndClose() {
    kplIGui3dItem* i = item();
    if (!i) return;
    i->set_size(m_box->bestFitSize());
    i->set_isActive(false);
}

// The flag is up only during SelectButton, so it mutes the choice handler for selections reported
// within that call and not for later taps.
void kplRuvoButtonsBox::Mark(int index) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box) return;
    m_marking = true;
    try {
        box->SelectButton(index);
    } catch (...) {
        // If the flag stayed up after an exception, every later tap would be ignored.
        m_marking = false;
        throw;
    }
    m_marking = false;
}

void kplRuvoButtonsBox::PlaceBeside(kplIGui3dItem& box, const kplIGui3dItem& host) {
    const kplIGui3dMesh* mesh = host.mesh();
    // Without a mesh there are no drawn bounds, and the host's own position serves as the centre.
    const engine::Vector3 c = mesh ? mesh->bounds().center() : host.transform()->position();
    const engine::Vector3 size = box.size();
    // The position set is the box's left edge and top edge: for a centre at (10, 5) and a box 4
    // wide and 2 high it is (8, 6).
    box.transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, 0});
}

// Needs an existing box: the pointer is used untested, and both callers check item() first.
void kplRuvoButtonsBox::open(const std::string& title, Layout layout, float room, bool worldScaleOne) {
    kplIGui3dItem* i = item();
    i->set_isActive(true);
    if (kplIGui3dMeshText* text = m_box->text()) {
        text->set_text(title);
        text->Update();
    }
    i->set_layer(kplGui3dSystem::layerNoBlurID());
    if (worldScaleOne) AtWorldScaleOne(*i->transform());
    // 0 stands for a single row. With a limit of 4, ten buttons give 4 and three buttons give 0.
    const int perRow = layout.maxPerRow > 0 && m_box->buttonsCount() > layout.maxPerRow ? layout.maxPerRow : 0;
    // the layout's side (the box's own without one), smaller where the view is too narrow
    const int columns = std::max(1, perRow > 0 ? perRow : m_box->buttonsCount());
    const float g = m_box->spaceBetweenItems();
    const float r = i->mesh() ? i->mesh()->cornerRadius() : 0;
    // A row takes the corner radius, one gap, and a side plus a gap per column; this solves that
    // for the side. With room 2.6, radius and gap 0.1 and 4 columns: 2.4 / 4 - 0.1 = 0.5, so a
    // wanted side of 0.6 shrinks to 0.5 and one of 0.4 stays.
    const float fits = (room - r - g) / static_cast<float>(columns) - g;
    const float side = layout.buttonSize > 0 ? layout.buttonSize : m_ownButtonSize;
    // When the gaps alone use up the room, no positive side fits and the wanted side is kept, even
    // if the box is then wider than the room.
    m_box->set_buttonSize(fits > 0 ? std::min(side, fits) : side);
    if (perRow > 0) m_box->ReorderButtons(perRow);
    // Read last, once button size and rows are settled.
    i->set_size(m_box->bestFitSize());
}

void kplRuvoButtonsBox::OpenBeside(const kplIGui3dItem& host, const std::string& title, Layout layout,
                                   Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    // beside its icon the box keeps to the icon's map: the dock and the strip, which
    // would take the taps of the buttons they cover, stay clear
    const std::optional<engine::Bounds> map = kplRuvoPopUp::MapArea(host);
    // A host without a map area gets the width of the whole view as its room.
    open(title, layout, map ? map->size().x : kplGui3dSystem::viewDelta().x, false);
    // Placing needs the final size, so it follows open. It also sets z to 0, so the z for an open
    // box has to come after it.
    PlaceBeside(*i, host);
    SetZ(*i, kOpenZ);
    kplRuvoPopUp::KeepOnMap(*i, host);
    i->MoveInsideScreen();
    show_modal(true, std::move(onClosed));
}

void kplRuvoButtonsBox::OpenBesideIcon(const kplIGui3dItem& host, kplIGui3dMesh* icon, Layout layout, Closed onClosed) {
    if (icon) icon->set_isTrasparent(true);
    OpenBeside(host, "", layout, std::move(onClosed));
}

void kplRuvoButtonsBox::OpenCentred(const std::string& title, Layout layout, Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    open(title, layout, kplGui3dSystem::viewDelta().x, true);
    i->AlignToScreen(kplAlignUtility::EMode::Center);
    SetZ(*i, kOpenZ);
    show_modal(false, std::move(onClosed));
}

// Common end of both openings, called once the box has its size and place. The close handler goes
// to the modal region and isn't kept here.
void kplRuvoButtonsBox::show_modal(bool transparent, Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    kplGui3dSystem::ShowModalRegionUnder(*i, true, transparent, std::move(onClosed));
    Blur();
}

void kplRuvoButtonsBox::Blur() {
    if (kplIGui3dItem* i = item()) kplGui3dSystem::SetBlurredBackground(*i);
}

// Only deactivates the box; the close handler is not called from here.
void kplRuvoButtonsBox::Close() {
    if (kplIGui3dItem* i = item()) i->set_isActive(false);
}
