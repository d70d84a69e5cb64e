#include "toolkit/panels/kplGui3dNotificationItemProController.h"

#include "engine/Component.h"
#include "engine/Mathf.h"
#include "engine/SceneObject.h"
#include "engine/Time.h"
#include "engine/Transform.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplDraggableCallbacks.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLineBorderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dNotificationItemPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EFontSize = kplIGui3dAppUtility::EFontSize;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

constexpr const char* kInitPose = "co_InitPose";
constexpr const char* kExitLeft = "co_ExitLeft";
constexpr const char* kExitRight = "co_ExitRight";

void Adopt(kplIGui3dItem* part, kplIGui3dItem& card, const char* name) {
    if (!part) return;
    part->set_name(name);
    part->transform()->SetParent(card.transform(), false);
    part->set_layer(card.layer());
}

// A text field that only shows plain text: no background, no taps.
void PrepareText(kplIGui3dTextProController* field, kplIGui3dItem& card, const char* name, engine::TextAnchor anchor,
                 bool bold) {
    if (!field) return;
    Adopt(field->item(), card, name);
    field->set_textValue("");
    field->set_editable(false);
    if (kplIGui3dItem* item = field->item()) {
        item->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
    }
    if (kplIGui3dMeshText* t = field->text()) {
        t->set_richText(false);
        t->set_anchor(anchor);
        if (bold) t->set_fontStyle(engine::FontStyle::Bold);
    }
}

} // namespace

kplGui3dNotificationItemProController::kplGui3dNotificationItemProController() = default;
kplGui3dNotificationItemProController::~kplGui3dNotificationItemProController() = default;

void kplGui3dNotificationItemProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_base.onAwake(behaviour);
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;

    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int layer) {
                                               kplGui3dPanelParts::MoveToLayer(
                                                   kplGui3dPanelParts::PartsOf(m_bar, m_message, m_border, m_image),
                                                   layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               kplGui3dPanelParts::SetTransparency(
                                                   kplGui3dPanelParts::PartsOf(m_bar, m_message, m_border, m_image), t);
                                           }});

    m_base.set_label("");
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (skin) mesh->set_color(skin->tavNotificationBackgroundColor());
        mesh->set_texture(nullptr);
        mesh->set_cornerMask(15);
        mesh->set_cornerRadius(0.01f);
        mesh->set_cornerResolution(20);
    }
    item->SetDragAxes(true, false, false);
    item->set_isDraggable(true);
    m_base.onUpCallback() += [this](kplIGui3dButtonProController*) { onRelease(); };
    item->selectionCallbacks()->onDragCallback() += [this](const SD&) { onDrag(); };
    if (kplIGui3dMesh* mesh = item->mesh()) mesh->Update();

    m_bar = kpl::Stage::Gui::System::CreateTextRef();
    PrepareText(m_bar.get(), *item, "_bar", engine::TextAnchor::MiddleLeft, true);
    m_message = kpl::Stage::Gui::System::CreateTextRef();
    PrepareText(m_message.get(), *item, "_message", engine::TextAnchor::UpperLeft, false);
    // the message wraps between words over the lines its part of the card has room for
    // (the card is the one place it is shown: on one line a longer message lost its end),
    // the last one kept cut at a word
    if (auto* t = dynamic_cast<kplGui3dMeshText*>(m_message ? m_message->text() : nullptr)) {
        t->set_overflow(false);
        t->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        t->set_fitHeight(true);
    }

    m_border = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_border.get()) {
        Adopt(border->item(), *item, "_border");
        if (border->item()) border->item()->set_isActive(true);
        border->set_radius(0.01f);
        border->set_cornersMask(15);
        border->set_steps(20);
        if (skin) border->set_lineColor(skin->tavLineColor());
    }

    m_image = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* image = m_image.get()) {
        Adopt(image->item(), *item, "_image");
        if (kplIGui3dItem* i = image->item()) {
            if (kplIGui3dMesh* mesh = i->mesh()) mesh->set_isEmpty(true);
            i->set_isInteractive(false);
        }
        image->set_image(nullptr);
        image->set_imageColor({0, 0, 0, 0});
        image->set_letterBox(false);
        if (kplIGui3dMeshText* t = image->text()) t->set_text("");
        if (image->item()) image->item()->set_isActive(false);
    }

    m_zHeight = m_base.zHeight() - 0.002f;
    update_presentation();
}

void kplGui3dNotificationItemProController::Update() {
    m_base.Update();
    update_presentation();
}

std::string kplGui3dNotificationItemProController::title() const { return m_bar ? m_bar->textValue() : std::string(); }

void kplGui3dNotificationItemProController::set_title(const std::string& title) {
    if (kplIGui3dTextProController* bar = m_bar.get()) {
        bar->set_textValue(title);
        bar->Update();
    }
    update_presentation();
}

std::string kplGui3dNotificationItemProController::message() const {
    return m_message ? m_message->textValue() : std::string();
}

void kplGui3dNotificationItemProController::set_message(const std::string& message) {
    if (kplIGui3dTextProController* field = m_message.get()) {
        field->set_textValue(message);
        field->Update();
    }
    update_presentation();
}

void kplGui3dNotificationItemProController::setIcon(const IconModel* icon) {
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dMesh* mesh = image && image->item() ? image->item()->mesh() : nullptr;
    if (icon && mesh) {
        mesh->set_texture(icon->Icon());
        const Vector3 size = icon->IconTextureSize(), offset = icon->IconTextureOffset();
        mesh->set_textureSize({size.x, size.y});
        mesh->set_textureOffset({offset.x, offset.y});
        mesh->set_color(icon->IconTextureColor());
        mesh->set_isEmpty(false);
        mesh->Update();
        m_haveIcon = true;
    }
    update_presentation();
}

void kplGui3dNotificationItemProController::update_presentation() {
    kplIGui3dItem* item = m_base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float W = size.x, H = size.y;
    const float r = kplGui3dPanelParts::RowHeight();

    float a = 0;
    if (kplIGui3dItem* image = m_image ? m_image->item() : nullptr) {
        image->set_size({W / 5, H, 0});
        image->transform()->set_localPosition({0, 0, -0.01f});
        image->set_isActive(m_haveIcon);
        if (m_haveIcon) {
            if (kplIGui3dMesh* mesh = image->mesh()) {
                // a square picture in the item (the app's rule; the same without an app)
                const Vector3 s = image->size();
                const kplIGui3dAppUtility* app = kplIGui3dAppUtility::installed();
                Vector3 scale{1, 1, 0};
                if (app)
                    scale = app->CalculateScale(s, 1);
                else if (s.x > 0 && s.y > 0)
                    scale = s.x >= s.y ? Vector3{s.y / s.x, 1, 0} : Vector3{1, s.x / s.y, 0};
                mesh->set_scale(scale);
                mesh->Update();
            }
            a = image->size().x;
        }
        m_image->Update();
    }
    const float textW = W - a;
    float titleHeight = 0;
    if (kplIGui3dItem* bar = m_bar ? m_bar->item() : nullptr) {
        bar->set_size({textW, r / 2, 0});
        bar->transform()->set_localPosition({a, 0, -0.05f});
        if (kplIGui3dMeshText* t = m_bar->text())
            t->set_fontSize(kplGui3dPanelParts::FontSize({W - a, r / 2}, EFontSize::large, 1.5f));
        m_bar->Update();
        titleHeight = bar->size().y;
    }
    if (kplIGui3dItem* message = m_message ? m_message->item() : nullptr) {
        message->set_size({textW, H - titleHeight, 0});
        message->transform()->set_localPosition({a, -titleHeight, -0.05f});
        if (kplIGui3dMeshText* t = m_message->text())
            t->set_fontSize(kplGui3dPanelParts::FontSize({W - a, H - titleHeight}, EFontSize::medium, 1));
        m_message->Update();
    }
    if (kplIGui3dItem* border = m_border ? m_border->item() : nullptr) {
        border->set_size({W, H, 0});
        border->transform()->set_localPosition({0, 0, -0.01f});
        m_border->Update();
    }
}

// ---- swipe

void kplGui3dNotificationItemProController::onDrag() {
    kplIGui3dItem* item = m_base.item();
    const kplIDraggableCallbacksInfo* info = item ? item->dragInfo() : nullptr;
    if (!info) return;
    item->set_transparency(std::min(std::fabs(info->deltaFromOrigin().x), 1.0f));
}

void kplGui3dNotificationItemProController::onRelease() {
    auto* shell = dynamic_cast<kplGui3dNotificationItemPro*>(m_behaviour.get());
    kplIGui3dItem* item = m_base.item();
    // a card on its way out of the list stays on it: one swipe, one onEndMoveItem and
    // one onDeleteItem
    if (!shell || !item || m_exiting) return;
    m_onEndMoveItem(this);
    if (!m_behaviour || !m_base.item()) return; // the handler destroyed the card

    const Vector3 p = item->transform()->localPosition();
    const float d = p.x - m_initPosition.x, w = item->size().x;
    shell->StopRoutine(kInitPose);
    if (d < -w / 2) {
        m_exiting = true;
        shell->StartRoutine(kExitLeft, co_Slide(ESlide::ExitLeft, shell->vn_exit_time, {-w, p.y, p.z}));
    } else if (d > w / 2) {
        m_exiting = true;
        shell->StartRoutine(kExitRight,
                            co_Slide(ESlide::ExitRight, shell->vn_exit_time, {w + 2 * m_initPosition.x, p.y, p.z}));
    } else {
        shell->StartRoutine(kInitPose,
                            co_Slide(ESlide::InitPose, shell->vn_init_pos_time, {m_initPosition.x, p.y, p.z}));
    }
}

engine::Routine kplGui3dNotificationItemProController::co_Slide(ESlide slide, float duration, Vector3 target) {
    kplIGui3dItem* item = m_base.item();
    if (!item) co_return;
    const Vector3 p0 = item->transform()->localPosition();
    float t = 0;
    for (;;) {
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
        const float f = duration > 0 ? t / duration : 1.0f;
        item->transform()->set_localPosition(Vector3::Lerp(p0, target, f));
        if (slide == ESlide::InitPose) item->set_transparency(engine::Mathf::Lerp(item->transparency(), 0, f));
        if (f >= 1) break;
    }
    if (slide != ESlide::InitPose) {
        m_exiting = false;
        m_onDeleteItem(this);
    }
}
