#include "widgets/page/kplGui3dTavInputTextProController.h"

#include "core/Console.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIKeyboardManagerController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using Action = kplKeyboardManagerControllerEKeybordAction;
using EFont = kplIGui3dAppUtility::EFontSize;
using kpl::Stage::Gui::System;

namespace {

constexpr float kFieldDepth = -0.002f;
constexpr float kIconInFront = -0.002f;
// The tile of an edit opened from the icon is this many times as wide.
constexpr float kEditWidth = 3;

} // namespace

kplGui3dTavInputTextProController::kplGui3dTavInputTextProController() = default;
kplGui3dTavInputTextProController::~kplGui3dTavInputTextProController() = default;

kplIGui3dItem* kplGui3dTavInputTextProController::field_item() const {
    kplIGui3dTextProController* field = m_inputText.get();
    return field ? field->item() : nullptr;
}

kplIGui3dItem* kplGui3dTavInputTextProController::icon_item() const {
    kplIGui3dButtonProController* icon = m_icon.get();
    return icon ? icon->item() : nullptr;
}

void kplGui3dTavInputTextProController::onAwake(engine::Component* behaviour) {
    m_row.Awake(behaviour, [this] { update_presentation(); });
    kplIGui3dItem* row = item();
    if (!row) return;
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_inputText.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_icon.get(); });

    m_inputText = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_inputText.get()) {
        kplIGui3dItem* fieldItem = field->item();
        fieldItem->set_name("_inputText");
        fieldItem->transform()->SetParent(row->transform(), false);
        fieldItem->set_layer(row->layer());
        field->set_editable(true);
        field->set_textValue("");
        field->set_placeholderValue("");
        if (kplIGui3dMeshText* text = field->text()) {
            text->set_anchor(engine::TextAnchor::MiddleLeft);
            text->set_overflow(false);
            text->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
        }
        if (kplIGui3dMesh* mesh = fieldItem->mesh()) {
            if (const kplIGui3dSkinPro* skin = System::skin()) mesh->set_color(skin->tavDropDownColor());
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
        if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback())
            *keyboard += [this](kplIKeyboardManagerController*, Action action, kplIGui3dTextProController*) {
                on_keyboard(action);
            };
        fieldItem->selectionCallbacks()->onClickedCallback() +=
            [this](const kplSelectionManager::SelectionDataPtr& data) {
                if (m_alwaysOpen) OnClickOnText(data);
            };
        fieldItem->transform()->set_localPosition({0, 0, kFieldDepth});
        field->Update();
    } else {
        kpl::Console::WriteLine("text-input row: no text field installed, the row has no field");
    }

    m_icon = System::CreateButtonRef();
    if (kplIGui3dButtonProController* icon = m_icon.get()) {
        kplIGui3dItem* iconItem = icon->item();
        iconItem->set_name("_icon");
        iconItem->transform()->SetParent(row->transform(), false);
        iconItem->set_layer(row->layer());
        if (kplIGui3dMesh* mesh = iconItem->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        icon->set_label("");
        icon->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        icon->Update();
        iconItem->selectionCallbacks()->onClickedCallback() +=
            [this](const kplSelectionManager::SelectionDataPtr& data) {
                if (!m_alwaysOpen) OnClickOnText(data);
            };
    }
    m_onCloseEditMode += [this] { on_close_edit_mode(); };
    m_zHeight = -0.001f;
}

void kplGui3dTavInputTextProController::onDestroy() {
    if (m_editMode) {
        m_editMode = false;
        if (field_edited()) System::HideKeyboardWithoutDone();
        System::ShowOverlayCamera(false, false);
    }
    m_row.Destroy();
}

// ---- value and settings

void kplGui3dTavInputTextProController::SetValue(const std::string& value) {
    m_actualValue = value;
    if (kplIGui3dTextProController* field = m_inputText.get()) {
        field->set_textValue(value);
        field->Update();
    }
}

void kplGui3dTavInputTextProController::set_isPassword(bool value) {
    m_isPassword = value;
    kplIGui3dTextProController* field = m_inputText.get();
    if (!field) return;
    if (kplIGui3dMeshText* text = field->text()) text->set_password(value);
    field->Update();
}

void kplGui3dTavInputTextProController::set_isTimerMode(bool value) {
    m_isTimerMode = value;
    if (kplIGui3dItem* icon = icon_item()) icon->set_isInteractive(!value && m_row.PartsTakeTaps());
    if (kplIGui3dTextProController* field = m_inputText.get()) field->set_editable(!value);
}

void kplGui3dTavInputTextProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavInputTextProController::set_IsDisable(bool value) {
    if (m_row.set_IsDisable(value)) update_presentation();
}

void kplGui3dTavInputTextProController::SetIcon(std::optional<IconModel> icon) {
    m_inputIcon = icon;
    if (!icon) return;
    kplIGui3dItem* iconItem = icon_item();
    if (kplIGui3dMesh* mesh = iconItem ? iconItem->mesh() : nullptr) {
        mesh->set_texture(icon->Icon());
        const Vector3 size = icon->IconTextureSize();
        const Vector3 offset = icon->IconTextureOffset();
        mesh->set_textureSize({size.x, size.y});
        mesh->set_textureOffset({offset.x, offset.y});
        mesh->set_color(engine::Color(icon->IconTextureColor()));
        mesh->Update();
    }
    if (iconItem) iconItem->set_isActive(true);
    if (kplIGui3dItem* field = field_item()) field->set_isActive(false);
}

// ---- editing

bool kplGui3dTavInputTextProController::field_edited() const {
    kplIKeyboardManagerController* keyboard = System::fields().m_keboardManager.get();
    kplIGui3dTextProController* field = m_inputText.get();
    return keyboard && field && keyboard->textController() == field;
}

void kplGui3dTavInputTextProController::OnClickOnText(const kplSelectionManager::SelectionDataPtr& data) {
    if (m_isTimerMode) {
        m_onClickComponentCallback();
        return;
    }
    kplIGui3dItem* row = item();
    kplIGui3dTextProController* field = m_inputText.get();
    if (!row || !field || row->eVisualStyle() != EStyle::IconStyle || !m_baseItem.isMapStyle()) return;
    if (!m_row.PartsTakeTaps() || m_editMode) return;
    if (kplIGui3dItem* icon = icon_item()) icon->set_isActive(false);
    field->item()->set_isActive(true);
    // wider about the same centre, nearer, in summary style, on the overlay layer with
    // the overlay camera whose tap beside the tile ends the edit
    m_row.OpenStrip(kEditWidth, m_onCloseEditMode);
    update_presentation();
    m_editMode = true;
    field->set_editable(true);
    // as if the user had tapped the field: it opens the keyboard
    field->item()->selectionCallbacks()->onClickedCallback()(data);
    field->Update();
}

void kplGui3dTavInputTextProController::end_edit(bool discard) {
    m_editMode = false;
    if (discard) {
        // the keyboard reports Cancel, which commits nothing
        if (field_edited()) System::HideKeyboardWithoutDone();
        if (kplIGui3dTextProController* field = m_inputText.get()) {
            field->set_textValue(m_actualValue);
            field->Update();
        }
    }
    m_row.CloseStrip(kEditWidth);
    if (kplIGui3dItem* icon = icon_item()) icon->set_isActive(true);
    if (kplIGui3dItem* field = field_item()) field->set_isActive(!m_inputIcon);
}

void kplGui3dTavInputTextProController::on_keyboard(Action action) {
    if (action != Action::Done) return;
    if (m_editMode) {
        end_edit(false);
        update_presentation();
    }
    kplIGui3dTextProController* field = m_inputText.get();
    if (!field || !m_onValueChange) return;
    const std::string typed = field->textValue();
    if (typed == m_actualValue) return;
    m_actualValue = typed;
    m_onValueChange(this);
}

void kplGui3dTavInputTextProController::on_close_edit_mode() {
    // Done when the keyboard still edits the field (it commits and gives the tile back)
    System::HideKeyboard();
    if (m_editMode) {
        end_edit(true);
        update_presentation();
    }
}

// ---- layout

void kplGui3dTavInputTextProController::update_presentation() {
    kplIGui3dItem* row = item();
    kplIGui3dTextProController* field = m_inputText.get();
    kplIGui3dItem* fieldItem = field_item();
    kplIGui3dItem* iconItem = icon_item();
    if (!row || !field || !fieldItem || !iconItem) return;
    if (m_editMode && row->eVisualStyle() == EStyle::SummaryStyle && !m_alwaysOpen) {
        // A layout while an edit opened from the icon is open (a screen change, the
        // owner's Update) ends it without committing and gives the tile back.
        end_edit(true);
    }
    const Vector3 size = row->size();
    const float W = size.x, H = size.y;
    kplIGui3dMeshText* text = field->text();

    auto fill = [&] {
        fieldItem->set_size({W, H, 0});
        fieldItem->transform()->set_localPosition({0, 0, kFieldDepth});
    };
    // the text at the large font for the field, `indent` row heights in from its left edge
    auto fontAndIndent = [&](float indent) {
        if (!text) return;
        const Vector3 f = fieldItem->size();
        text->set_fontSize(vnUtility::CalculateFontSize({f.x, f.y}, EFont::large, 1.7f));
        text->set_anchor(engine::TextAnchor::MiddleLeft);
        text->set_offset({vnUtility::CalculateHeightRow(0) * indent, 0, 0});
        text->Update();
    };
    Vector3 labelScale{1, 1, 0};

    if (m_alwaysOpen) {
        m_baseItem.set_forceCircleBackground(false);
        row->set_eVisualStyle(EStyle::SummaryStyle);
        m_baseItem.set_withoutBackground(true);
        fieldItem->set_isActive(true);
        fill();
        fontAndIndent(0.1f);
        field->set_editable(!m_isTimerMode);
        iconItem->set_isActive(false);
        m_editMode = false;
        row->set_layer(System::mainLayerID());
    } else {
        switch (row->eVisualStyle()) {
        case EStyle::IconStyle:
            fill();
            fontAndIndent(0.04f);
            field->set_editable(false);
            // the field shows the text on a tile that has no picture
            fieldItem->set_isActive(!m_inputIcon);
            iconItem->set_isActive(true);
            break;
        case EStyle::RowStyle: {
            // the right half less four pixels, four pixels from the right edge
            const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
            const float px = camera ? camera->pixelSize().x : 0;
            const Vector3 f{std::max(0.0f, W * 0.5f - 4 * px), H * 0.5f, 0};
            fieldItem->set_size(f);
            fieldItem->transform()->set_localPosition({W - f.x - 4 * px, (H - f.y) * -0.5f, kFieldDepth});
            fieldItem->set_isActive(true);
            field->set_editable(!m_isTimerMode);
            fontAndIndent(0.04f);
            iconItem->set_isActive(false);
            // the label yields the field's room
            if (kplIGui3dMeshText* label = m_baseItem.text())
                labelScale = vnUtility::TextOverFlowScale({label->offset().x, f.x}, W);
            break;
        }
        case EStyle::SummaryStyle:
            fill();
            fontAndIndent(0.04f);
            if (!m_editMode) iconItem->set_isActive(false);
            break;
        }
    }
    const Vector3 f = fieldItem->size();
    const Vector3 p = fieldItem->transform()->localPosition();
    iconItem->set_size(f);
    iconItem->transform()->set_localPosition({p.x, p.y, p.z + kIconInFront});

    // closing steps
    const bool hidden = m_row.IsHide();
    if (kplIGui3dMesh* mesh = fieldItem->mesh()) mesh->set_isTrasparent(hidden);
    const float t = hidden ? 1.f : m_row.PartTransparency(row->transparency());
    fieldItem->set_transparency(t);
    iconItem->set_transparency(t);
    m_baseItem.set_IsDisable(m_row.IsDisable());
    fieldItem->set_isInteractive(m_row.PartsTakeTaps());
    iconItem->set_isInteractive(m_row.PartsTakeTaps() && !m_isTimerMode);
    m_baseItem.set_overflowScale(labelScale);
    if (kplIGui3dMeshText* label = m_baseItem.text()) label->Update();
    field->Update();
    if (kplIGui3dButtonProController* icon = m_icon.get()) icon->Update();
    row->set_eVisualStyle(row->eVisualStyle());
    m_baseItem.Update();
}
