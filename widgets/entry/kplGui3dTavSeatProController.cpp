#include "widgets/entry/kplGui3dTavSeatProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using System = kpl::Stage::Gui::System;

namespace {

constexpr float kPartDepth = -0.001f;
constexpr float kOverButtonDepth = -0.002f;

template <class Ref>
kplIGui3dItem* ItemOf(const Ref& ref) {
    auto* c = ref.get();
    return c ? c->item() : nullptr;
}

void Parent(kplIGui3dItem& part, kplIGui3dItem& row, float z) {
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, z});
    part.set_layer(row.layer());
}

void Place(kplIGui3dItem* item, Vector3 size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

void SetActive(kplIGui3dButtonProController* button, bool active) {
    if (kplIGui3dItem* item = button ? button->item() : nullptr) item->set_isActive(active);
}

} // namespace

kplGui3dTavSeatProController::kplGui3dTavSeatProController() = default;
kplGui3dTavSeatProController::~kplGui3dTavSeatProController() = default;

kplIGui3dItem* kplGui3dTavSeatProController::field_item() const { return ItemOf(m_dropDown); }
kplIGui3dItem* kplGui3dTavSeatProController::over_item() const { return ItemOf(m_dropDownOverButton); }

void kplGui3dTavSeatProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = item();
    if (!row) return;
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_dropDown.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_dropDownOverButton.get(); });
    m_baseItem.set_overflowScale({0.45f, 1, 0});

    m_dropDown = System::CreateDropDownRef();
    if (kplIGui3dItem* field = field_item()) {
        field->set_name("_dropDown");
        Parent(*field, *row, kPartDepth);
        m_dropDown->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Auto);
        m_dropDown->onSelectionChangedCallback() +=
            [this](kplIGui3dDropDownProController*) { m_onSelectionChangedCallback(this); };
        if (kplIGui3dMesh* mesh = field->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
        SetActive(m_dropDown->icon(), true);
        m_dropDown->set_keepIcon(true);
    } else {
        kpl::Console::WriteLine("seat row: no drop-down field installed, the row has no field");
    }

    m_dropDownOverButton = System::CreateButtonRef();
    if (kplIGui3dItem* over = over_item()) {
        over->set_name("_dropDownOverButton");
        Parent(*over, *row, kPartDepth);
        if (kplIGui3dItem* field = field_item()) {
            const Vector3 f = field->transform()->localPosition();
            over->transform()->set_localPosition({f.x, f.y, kPartDepth});
        }
        if (kplIGui3dMesh* mesh = over->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_isEmpty(true);
        }
        over->set_isInteractive(false);
        m_dropDownOverButton->set_label("");
        m_dropDownOverButton->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        m_dropDownOverButton->Update();
        m_dropDownOverButton->onClickedCallback() += [this](kplIGui3dButtonProController*) {
            if (m_isTimerMode) m_onClickComponentCallback();
        };
    }
    m_zHeight = -0.001f;
}

void kplGui3dTavSeatProController::onDestroy() { m_row.Destroy(); }

void kplGui3dTavSeatProController::Update() { update_presentation(); }

// ---- entries and selection

int kplGui3dTavSeatProController::selectedItem() const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    return d ? d->selectedItem() : -1;
}

void kplGui3dTavSeatProController::set_selectedItem(int value) {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    if (!d) return;
    const int count = d->countItems();
    // the field raises its selection callback (and so the row's) only on a change
    d->set_selectedItem(count == 0 || value < 0 ? -1 : std::min(value, count - 1));
    d->Update();
}

int kplGui3dTavSeatProController::countItems() const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    return d ? d->countItems() : 0;
}

void kplGui3dTavSeatProController::SetIcon(std::optional<IconModel> icon) {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    kplIGui3dButtonProController* button = d ? d->icon() : nullptr;
    kplIGui3dMesh* mesh = icon && button && button->item() ? button->item()->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(icon->Icon());
    const Vector3 offset = icon->IconTextureOffset();
    const Vector3 size = icon->IconTextureSize();
    mesh->set_textureOffset({offset.x, offset.y});
    mesh->set_textureSize({size.x, size.y});
    mesh->set_color(engine::Color(icon->IconTextureColor()));
    mesh->Update();
}

void kplGui3dTavSeatProController::DisableDropDownArrow(bool disable) {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    if (!d) return;
    SetActive(d->Arrow(), !disable);
    if (kplIGui3dItem* field = field_item())
        if (kplIGui3dMesh* mesh = field->mesh()) mesh->set_isTrasparent(disable);
}

void kplGui3dTavSeatProController::ClearAllItems() {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->ClearAllItems();
}

void kplGui3dTavSeatProController::AddItem(const std::string& name) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name);
}

void kplGui3dTavSeatProController::AddItem(const std::string& name, const engine::Color& color) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name, color);
}

void kplGui3dTavSeatProController::AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                                           const engine::Vector4& textureTransform) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name, std::move(texture), textureTransform);
}

void kplGui3dTavSeatProController::AddItem(const std::string& name, const engine::Color& color,
                                           std::shared_ptr<engine::Texture2D> texture,
                                           const engine::Vector4& textureTransform) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get())
        d->AddItem(name, color, std::move(texture), textureTransform);
}

std::optional<kplGui3dDropDownProControllerItem> kplGui3dTavSeatProController::GetItem(int index) const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    if (!d || index < 0 || index >= d->countItems()) return std::nullopt;
    return d->GetItem(index);
}

// ---- modes

void kplGui3dTavSeatProController::DisableAllInteraction(bool value) {
    if (kplIGui3dItem* row = item()) row->set_isInteractive(!value);
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value);
}

bool kplGui3dTavSeatProController::isReadOnly() const {
    kplIGui3dItem* field = field_item();
    return !field || !field->isInteractive();
}

void kplGui3dTavSeatProController::set_isReadOnly(bool value) {
    kplIGui3dItem* field = field_item();
    if (!field) return;
    field->set_isInteractive(!value);
    SetActive(m_dropDown->Arrow(), field->isInteractive());
}

void kplGui3dTavSeatProController::set_isTimerMode(bool value) {
    m_isTimerMode = value;
    m_row.set_isTimerMode(value);
    // a hidden row's field and over button take no taps in either mode
    const bool taps = !m_row.IsHide();
    if (kplIGui3dItem* over = over_item()) over->set_isInteractive(value && taps);
    if (kplIGui3dItem* field = field_item()) field->set_isInteractive(!value && taps && !m_row.IsDisable());
}

void kplGui3dTavSeatProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavSeatProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

// ---- layout

void kplGui3dTavSeatProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dDropDownProController* d = m_dropDown.get();
    kplIGui3dItem* field = field_item();
    kplIGui3dItem* over = over_item();
    if (!row || !d || !field || !over) return;
    const float R = vnUtility::CalculateHeightRow(0);
    const Vector3 rowSize = row->size();
    const float X = rowSize.x, Y = rowSize.y;
    kplIGui3dMeshText* fieldText = d->text();
    const float z = field->transform()->localPosition().z;
    auto font = [&] {
        if (fieldText) {
            fieldText->set_fontSize(0.3f * R);
            fieldText->Update();
        }
    };
    auto transparentField = [field] {
        if (kplIGui3dMesh* mesh = field->mesh()) {
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
    };
    auto squareAtTop = [&] {
        font();
        transparentField();
        Place(field, {Y, Y, 0}, (X - Y) * 0.5f, 0, z);
        SetActive(d->Arrow(), false);
    };
    switch (row->eVisualStyle()) {
    case EStyle::RowStyle: {
        SetActive(d->Arrow(), true);
        font();
        const Vector3 size{0.5f * X - 0.25f * R, 0.5f * Y, 0};
        Place(field, size, X - size.x - 0.25f * R, -0.5f * Y + 0.5f * size.y, z);
        if (kplIGui3dMeshText* label = m_baseItem.text()) {
            // the label ends before the field, which stands a quarter row in from the end
            m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label->offset().x, size.x + 0.25f * R}, X));
            label->Update();
        }
        break;
    }
    case EStyle::IconStyle:
        if (m_useTimerUI) {
            font();
            const Vector3 size{X - X / 6, 0.5f * Y, 0};
            Place(field, size, (X - size.x) * 0.5f, -0.25f * Y, z);
        } else {
            squareAtTop();
        }
        break;
    case EStyle::SummaryStyle: squareAtTop(); break;
    }
    const Vector3 f = field->transform()->localPosition();
    Place(over, field->size(), f.x, f.y, z + kOverButtonDepth);

    const bool hidden = m_row.IsHide();
    if (kplIGui3dMesh* mesh = field->mesh()) mesh->set_isTrasparent(hidden);
    if (kplIGui3dButtonProController* icon = d->icon())
        if (kplIGui3dMesh* mesh = icon->item() ? icon->item()->mesh() : nullptr) mesh->set_isTrasparent(hidden);

    field->set_transparency(m_row.PartTransparency(row->transparency()));
    m_baseItem.set_IsDisable(m_row.IsDisable());
    // a hidden row's field takes no taps; in timer mode the over button in front takes them
    field->set_isInteractive(!m_row.IsDisable() && !hidden);
    over->set_isInteractive(m_isTimerMode && !hidden);

    d->Update();
    m_baseItem.Update();
}
