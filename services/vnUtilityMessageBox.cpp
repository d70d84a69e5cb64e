#include "services/vnUtility.h"

#include "core/Console.h"
#include "engine/Object.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnScreen.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dMessageBoxProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dMessageBoxProController.h"

#include <algorithm>

namespace {

using System = kpl::Stage::Gui::System;
using LogType = vnUtility::EMessaggeBoxLogType;
using ButtonType = vnUtility::EMessaggeBoxButtonType;
using EGfxState = kplGui3dButtonProControllerEGfxState;

// The open box and what its layout and button handlers keep.
struct OpenBox {
    kplControllerRef<kplIGui3dMessageBoxProController> box;
    bool fullScreen = false;
    engine::Color textColor = engine::Color::white();
    float buttonSizeY = 0;
};

OpenBox& Open() {
    static OpenBox s;
    return s;
}

// The width and height of the main camera's view; the app area without a camera.
engine::Vector2 ViewSize() {
    if (const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera()) {
        const engine::Vector3 d = camera->worldViewDelta();
        return {d.x, d.y};
    }
    return {vnScreen::AppWidth(), vnScreen::AppHeight()};
}

// The backdrop: the app area, or the whole view.
engine::Vector3 BackdropSize(bool fullScreen) {
    const engine::Vector2 size = fullScreen ? ViewSize() : engine::Vector2{vnScreen::AppWidth(), vnScreen::AppHeight()};
    return {size.x, size.y, 0};
}

// With effects on and a blur camera, the box on the layer the blur leaves alone and
// the blurred interface on the backdrop; otherwise a plain black backdrop, 0.2
// transparent.
void ApplyBackdrop(kplIGui3dMessageBoxProController& box) {
    kplIGui3dMesh* mesh = box.selectionAreaMesh();
    if (vnUtility::useFX()) {
        int layer = 0;
        std::shared_ptr<engine::RenderTexture> blurred;
        engine::Vector2 offset, size;
        if (System::GetBluredTextureSetting(&box, layer, blurred, offset, size)) {
            if (kplIGui3dItem* item = box.item()) item->set_layer(layer);
            box.set_selectionAreaColor(engine::Color::white());
            if (mesh) {
                mesh->set_textureRender(blurred);
                mesh->set_color(engine::Color::white());
            }
            return;
        }
    }
    box.set_selectionAreaColor(engine::Color::black());
    if (mesh) {
        mesh->set_color(engine::Color::black());
        mesh->set_texture(nullptr);
        mesh->set_textureRender(nullptr);
        mesh->set_transparency(0.2f);
    }
}

// The box's picture repeats once per row height.
void ApplyBoxTexture(kplIGui3dItem& item) {
    kplIGui3dMesh* mesh = item.mesh();
    if (!mesh) return;
    const float row = vnUtility::CalculateHeightRow(0);
    mesh->set_textureSize({1, row > 0 ? item.size().y / row : 1});
}

// Sizes the box to its text and places it: centred when full screen, else by the app's
// alignment; just in front of its parent.
void PlaceBox(kplIGui3dMessageBoxProController& box) {
    kplIGui3dItem* item = box.item();
    if (!item) return;
    const OpenBox& open = Open();
    const engine::Vector2 size = vnUtility::calculateMessageBoxSize(box.text(), open.buttonSizeY, open.fullScreen);
    item->set_size({size.x, size.y, 0});
    item->AlignToScreen(open.fullScreen ? kplAlignUtility::EMode::Center : vnScreen::AlignmentMode());
    if (engine::Transform* t = item->transform()) {
        engine::Vector3 p = t->localPosition();
        p.z = -0.001f;
        t->set_localPosition(p);
    }
    ApplyBoxTexture(*item);
}

// The buttons' captions: the size of a row's label.
float ButtonFontSize() { return 0.3f * vnUtility::CalculateHeightRow(0); }

// A pressed button takes the selection colour, any other state the buttons' colour;
// an Alert's labels turn black and white with them.
void ApplyButtonLook(kplIGui3dButtonProController* button, EGfxState state, bool alert) {
    const kplIGui3dSkinPro* skin = System::skin();
    kplIGui3dItem* item = button ? button->item() : nullptr;
    if (!item || !skin) return;
    const bool selected = state == EGfxState::Selected;
    if (kplIGui3dMesh* mesh = item->mesh())
        mesh->set_color(selected ? skin->tavSelectionColor() : skin->tavBackgroundColorC());
    if (kplIGui3dMeshText* label = button->text()) {
        if (alert) label->set_color(selected ? engine::Color::black() : engine::Color::white());
        label->Update();
    }
}

} // namespace

void vnUtility::reset_message_box() { Open() = OpenBox(); }

kplIGui3dMessageBoxProController* vnUtility::oMessageBox() { return Open().box.get(); }

engine::Vector2 vnUtility::calculateMessageBoxSize(kplIGui3dMeshText* meshText, float buttonSizeY, bool fullScreen) {
    const float width = 0.8f * (fullScreen ? ViewSize().x : vnScreen::AppWidth());
    const float base = 2 * CalculateHeightRow(0);
    float height = base;
    if (meshText) {
        // measured as the box lays it out: its lines wrap inside the border
        const engine::Vector3 container = meshText->containerSize();
        meshText->set_containerSize({width, container.y, container.z});
        meshText->set_overflowScale({width > kplGui3dMessageBoxProController::kTextMargin
                                         ? (width - kplGui3dMessageBoxProController::kTextMargin) / width
                                         : 1.0f,
                                     1, 1});
        meshText->Update();
        const float textHeight = meshText->textBounds().size().y + meshText->MeasureText("I").y;
        if (textHeight > base) height = std::min(textHeight, vnScreen::AppHeight());
    }
    return {width, height + buttonSizeY};
}

std::optional<vnUtility::MessageBoxButtons>
vnUtility::showGfxMessage(const std::string& message, EMessaggeBoxLogType logType,
                          const std::optional<std::vector<std::string>>& buttonsText,
                          engine::TextAlignment textAlignment, bool fullScreen) {
    if (oMessageBox()) return std::nullopt;

    const kplIGui3dSkinPro* skin = System::skin();
    engine::Color textColor = engine::Color::white();
    if (skin)
        textColor = skin->textColor();
    else
        kpl::Console::WriteLine("kplSystem NOT ready !! the GUI system has no skin");

    auto ref = System::CreateMessageBoxRef();
    kplIGui3dMessageBoxProController* box = ref.get();
    if (!box || !box->item()) return std::nullopt;
    OpenBox& open = Open();
    open = OpenBox{ref, fullScreen, textColor, 0};
    box->set_message(message);

    box->set_selectionAreaSize(BackdropSize(fullScreen));
    box->set_selectionAreaAlignment(vnScreen::AlignmentMode());

    const float row = CalculateHeightRow(0);
    if (kplIGui3dMeshText* text = box->text()) {
        text->set_fontSize(CalculateFontSize({vnScreen::AppWidth() * 0.8f, 2 * row}, EFontSize::medium, 1));
        text->set_anchor(engine::TextAnchor::MiddleCenter);
        text->set_alignment(textAlignment);
        text->set_overflow(false); // new lines, words kept whole
        text->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        text->set_color(textColor);
        text->Update();
    }
    box->Update();

    MessageBoxButtons buttons;
    const std::size_t given = buttonsText ? buttonsText->size() : 0;
    int count = 0;
    const bool alert = logType == LogType::Alert;
    if (logType == LogType::Error) {
        box->SetButtons(true, given >= 1 ? (*buttonsText)[0] : Translate("Ok"), false, "", false, "", false, "");
        count = 1;
    } else if (alert) {
        const bool both = given >= 2;
        box->SetButtons(true, both ? (*buttonsText)[0] : Translate("Ok"), true,
                        both ? (*buttonsText)[1] : Translate("Cancel"), false, "", false, "");
        count = 2;
    }
    if (count > 0) box->Update(); // the buttons in their row
    for (int i = 0; i < count; ++i) {
        kplIGui3dButtonProController* button = box->GetButton(i);
        if (!button || !button->item()) continue;
        button->onGfxStateCallback().Set(
            [alert](kplIGui3dButtonProController* sender, EGfxState state) { ApplyButtonLook(sender, state, alert); });
        if (kplIGui3dMeshText* label = button->text()) {
            // the captions in the app's type scale: a row's label
            label->set_fontSize(ButtonFontSize());
            label->Update();
        }
        if (kplIGui3dMesh* mesh = button->item()->mesh()) mesh->set_texture(nullptr);
        ApplyButtonLook(button, EGfxState::NotSelected, alert);
        buttons[i == 0 ? ButtonType::Ok : ButtonType::Cancel] = button;
        box->Update();
        open.buttonSizeY = button->item()->size().y;
    }

    box->set_selectionAreaColor(engine::Color::white());
    kplIGui3dItem* item = box->item();
    if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) {
        mesh->set_texture(skin->tavBackgroundTexture());
        mesh->set_color(skin->tavBackgroundColorB());
    }
    ApplyBoxTexture(*item);
    box->set_enableBorder(true);

    box->onSelectionAreaCallback() += [](kplIGui3dMessageBoxProController*) { CloseMessageBox(); };

    // The message keeps the size it was given above (medium of its two-row area): grown
    // with the box it would dwarf the buttons and outgrow the box it was measured for.
    PlaceBox(*box);
    item->onScreenChangedCallback() += [](float, float) { layout_message_box(); };
    box->Update();

    item->Show(true, true, 0, false);

    if (count > 0) {
        if (kplIGui3dMeshText* text = box->text()) {
            // Centred over the buttons' row, not over the whole box: half an "I" is less than
            // half the row, and a text that fills its area would run into the buttons.
            text->set_offset({0, std::max(text->MeasureText("I").y, open.buttonSizeY) / 2, 0});
            text->Update();
        }
    }

    System::ShowLayerMessageBox(box);
    ApplyBackdrop(*box);
    box->Update();
    return buttons;
}

void vnUtility::layout_message_box() {
    kplIGui3dMessageBoxProController* box = oMessageBox();
    if (!box) return;
    box->set_selectionAreaSize(BackdropSize(Open().fullScreen));
    PlaceBox(*box);
    ApplyBackdrop(*box);
    box->Update();
}

void vnUtility::CloseMessageBox() {
    kplIGui3dMessageBoxProController* box = oMessageBox();
    Open() = OpenBox();
    if (!box) return;
    if (kplIGui3dItem* item = box->item()) {
        item->Show(false, true, 0, false);
        if (engine::SceneObject* obj = item->gameObject()) engine::Destroy(obj);
    }
    System::HideLayerMessageBox();
}

std::string ToString(vnUtility::EMessaggeBoxLogType type) {
    switch (type) {
    case LogType::Normal: return "Normal";
    case LogType::Error: return "Error";
    case LogType::Alert: return "Alert";
    case LogType::Input: return "Input";
    }
    return std::to_string(static_cast<int>(type));
}

std::string ToString(vnUtility::EMessaggeBoxButtonType type) {
    switch (type) {
    case ButtonType::Ok: return "Ok";
    case ButtonType::Cancel: return "Cancel";
    }
    return std::to_string(static_cast<int>(type));
}
