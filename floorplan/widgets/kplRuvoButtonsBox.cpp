#include "floorplan/widgets/kplRuvoButtonsBox.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/Camera.h"
#include "floorplan/widgets/kplRuvoPopUp.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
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
// layer without blur), as the scene's own pop-ups do, at world scale 1 whatever the
// scale the plan is drawn at.
constexpr float kOpenZ = -9.0f;
// the selected button's plate: between the box's panel and its buttons
constexpr float kMarkZ = -0.005f;
// the most of the button's side the plate gives up on each edge to clear the title
constexpr float kMarkMostInset = 0.3f;

void AtWorldScaleOne(engine::Transform& t) {
    const engine::Vector3 local = t.localScale(), world = t.lossyScale();
    auto over = [](float a, float b) { return b != 0 ? a / b : a; };
    t.set_localScale({over(local.x, world.x), over(local.y, world.y), over(local.z, world.z)});
}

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
        kpl::Console::WriteLine("[floor-plan] " + title + ": no buttons box");
        return false;
    }
    m_box = kplControllerRef<kplIGui3dButtonsBoxController>(box, w.component);
    m_ownButtonSize = box->buttonSize();
    m_onChoice = std::move(onChoice);
    kplIGui3dItem* item = box->item();
    item->transform()->SetParent(&owner, false);
    item->transform()->set_position({0, 0, MainCameraZ() + 1});
    if (engine::SceneObject* obj = item->gameObject())
        m_mark = kplRuvoPopUp::CreateChoicePlate(*obj, kMarkZ, "kplRuvoButtonsBox");
    // after the box's own highlight; a marked button goes no further
    m_select = box->onSelectCallback().Connect([this](kplIGui3dButtonController* button, int index) {
        place_mark();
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

kplIGui3dItem* kplRuvoButtonsBox::markItem() const { return kplGui3dClassicParts::ItemOf(m_mark.get()); }

bool kplRuvoButtonsBox::isOpen() const {
    kplIGui3dItem* i = item();
    return i && i->isActive();
}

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

void kplRuvoButtonsBox::Mark(int index) {
    kplIGui3dButtonsBoxController* box = m_box.get();
    if (!box) return;
    m_marking = true;
    try {
        box->SelectButton(index);
    } catch (...) {
        m_marking = false;
        throw;
    }
    m_marking = false;
}

void kplRuvoButtonsBox::PlaceBeside(kplIGui3dItem& box, const kplIGui3dItem& host) {
    const kplIGui3dMesh* mesh = host.mesh();
    const engine::Vector3 c = mesh ? mesh->bounds().center() : host.transform()->position();
    const engine::Vector3 size = box.size();
    box.transform()->set_position({c.x - size.x / 2, c.y + size.y / 2, 0});
}

void kplRuvoButtonsBox::open(const std::string& title, Layout layout, float room) {
    kplIGui3dItem* i = item();
    i->set_isActive(true);
    if (kplIGui3dMeshText* text = m_box->text()) {
        text->set_text(title);
        text->Update();
    }
    i->set_layer(kplGui3dSystem::layerNoBlurID());
    AtWorldScaleOne(*i->transform());
    const int perRow = layout.maxPerRow > 0 && m_box->buttonsCount() > layout.maxPerRow ? layout.maxPerRow : 0;
    // the layout's side (the box's own without one), smaller where the view is too narrow
    const int columns = std::max(1, perRow > 0 ? perRow : m_box->buttonsCount());
    const float g = m_box->spaceBetweenItems();
    const float r = i->mesh() ? i->mesh()->cornerRadius() : 0;
    const float fits = (room - r - g) / static_cast<float>(columns) - g;
    const float side = layout.buttonSize > 0 ? layout.buttonSize : m_ownButtonSize;
    m_box->set_buttonSize(fits > 0 ? std::min(side, fits) : side);
    if (perRow > 0) m_box->ReorderButtons(perRow);
    i->set_size(m_box->bestFitSize());
    place_mark();
}

void kplRuvoButtonsBox::place_mark() {
    kplIGui3dItem* mark = kplGui3dClassicParts::ItemOf(m_mark.get());
    kplIGui3dItem* box = item();
    if (!mark || !box || !mark->transform()) return;
    kplIGui3dItem* chosen = m_showsMark ? kplGui3dClassicParts::ItemOf(m_box->GetSelectButton()) : nullptr;
    if (!chosen || !chosen->transform()) {
        mark->set_isActive(false);
        return;
    }
    const engine::Vector3 at = chosen->transform()->localPosition(), size = chosen->size();
    const float side = std::min(size.x, size.y);
    float inset = kplRuvoPopUp::kPlateInset * side;
    // the same inset on every side keeps the plate centred under the icon; where the
    // buttons reach into the title band it grows until the plate clears the title
    kplIGui3dMeshText* title = m_box->text();
    engine::Transform* frame = box->transform();
    if (title && !title->text().empty() && frame) {
        const engine::Bounds drawn = title->textBounds();
        const float bottom = frame->InverseTransformPoint({drawn.center().x, drawn.min().y, drawn.center().z}).y;
        const float clear = bottom - inset / 2;
        if (at.y - inset > clear) inset = std::min(at.y - clear, kMarkMostInset * side);
    }
    kplRuvoPopUp::PlacePlate(*mark, *chosen, inset, box->gameObject() ? box->gameObject()->layer() : 0);
}

void kplRuvoButtonsBox::OpenBeside(const kplIGui3dItem& host, const std::string& title, Layout layout,
                                   Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    // beside its icon the box keeps to the icon's map: the dock and the strip stay clear
    const std::optional<engine::Bounds> map = kplRuvoPopUp::MapArea(host);
    open(title, layout, (map ? map->size().x : kplGui3dSystem::viewDelta().x) * (1 - 2 * kplRuvoPopUp::kSideMargin));
    PlaceBeside(*i, host);
    SetZ(*i, kOpenZ);
    kplRuvoPopUp::KeepOnMap(*i, host);
    kplRuvoPopUp::KeepClearOfNeighbours(*i, host);
    i->MoveInsideScreen();
    show_modal(true, std::move(onClosed));
}

void kplRuvoButtonsBox::OpenBesideIcon(const kplIGui3dItem& host, kplIGui3dMesh* icon, bool keepHidden, Layout layout,
                                       Closed onClosed) {
    const engine::Bounds drawn = icon && !icon->isTrasparent() ? icon->bounds() : host.bounds();
    if (icon) icon->set_isTrasparent(true);
    OpenBeside(host, "", layout, std::move(onClosed));
    if (kplIGui3dItem* i = item(); i && !keepHidden) kplRuvoPopUp::ShowIconWhereClear(*i, drawn, icon);
}

void kplRuvoButtonsBox::OpenCentred(const std::string& title, Layout layout, Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    open(title, layout, kplGui3dSystem::viewDelta().x * (1 - 2 * kplRuvoPopUp::kSideMargin));
    i->AlignToScreen(kplAlignUtility::EMode::Center);
    kplRuvoPopUp::IntoPlanRoom(*i);
    SetZ(*i, kOpenZ);
    show_modal(false, std::move(onClosed));
}

void kplRuvoButtonsBox::show_modal(bool transparent, Closed onClosed) {
    kplIGui3dItem* i = item();
    if (!i) return;
    kplGui3dSystem::ShowModalRegionUnder(*i, true, transparent, std::move(onClosed));
    Blur();
}

void kplRuvoButtonsBox::Blur() {
    if (kplIGui3dItem* i = item()) kplGui3dSystem::SetBlurredBackground(*i);
}

void kplRuvoButtonsBox::Close() {
    if (kplIGui3dItem* i = item()) i->set_isActive(false);
}
