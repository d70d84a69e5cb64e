#include "widgets/page/kplGui3dTavIPCameraProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dLoaderProController.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;

namespace {

float RowHeight() { return vnUtility::CalculateHeightRow(0); }

void Parent(kplIGui3dItem* child, kplIGui3dItem* parent) {
    if (!child || !parent || !child->transform() || !parent->transform()) return;
    child->transform()->SetParent(parent->transform(), false);
    child->set_layer(parent->layer());
}

} // namespace

kplGui3dTavIPCameraProController::kplGui3dTavIPCameraProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

kplGui3dTavIPCameraProController::~kplGui3dTavIPCameraProController() = default;

void kplGui3dTavIPCameraProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_awake = true;
    // The tile draws its own looks: the button never restyles itself.
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::black());
    }
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { on_layer(layer); },
                                       .transparency = [this](float t) { on_transparency(t); }});
    m_base->set_label("");
    m_base->onDownCallback() += [this](kplIGui3dButtonProController*) { on_down(); };
    m_base->onUpCallback() += [this](kplIGui3dButtonProController*) { on_up(); };
    m_base->onClickedCallback() += [this](kplIGui3dButtonProController*) { on_click(); };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    m_image = kpl::Stage::Gui::System::CreateImageRef();
    if (kplIGui3dImageProController* image = m_image.get()) {
        if (kplIGui3dItem* item = image->item()) {
            item->set_name("_image");
            Parent(item, body);
            item->set_isInteractive(false);
            if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(true);
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_texture(nullptr);
        }
        image->set_letterBox(true);
        image->set_backgroundColor(engine::Color::black());
        image->set_image(skin ? skin->tavIPCameraInitTexture() : nullptr);
        image->set_imageColor(engine::Color::black());
        if (kplIGui3dMeshText* text = image->text()) {
            text->set_fontSize(0.3f * RowHeight());
            text->set_text("");
        }
        image->Update();
    }
    m_loader = kpl::Stage::Gui::System::CreateLoaderRef();
    if (kplIGui3dLoaderProController* loader = m_loader.get()) {
        if (kplIGui3dItem* item = loader->item()) {
            Parent(item, body);
            item->transform()->set_localPosition({0, 0, -0.004f});
            item->set_isInteractive(false);
            if (kplSelectable* selectable = item->selectable()) selectable->set_parentNotify(true);
        }
        loader->set_color(engine::Color::white());
        loader->set_speed(360);
        loader->SetTimeout(kTimeoutSeconds);
        loader->onTimeoutCallback() += [this](kplIGui3dLoaderProController*) { ErrorLoadCamera(); };
        loader->Update();
    }
    // The caption: empty, so no band, until the tile's owner names the camera. The text
    // places itself in its container from its parent's origin, so it sits on a holder at
    // the band's top-left corner.
    if (engine::SceneObject* obj = behaviour->sceneObject()) {
        m_captionHolder = engine::SceneObject::Create("_caption", obj);
        m_captionHolder->set_layer(obj->layer());
        m_caption = kplGui3dPanelParts::CreateLabel(*m_captionHolder, "", 0);
        m_caption->set_anchor(engine::TextAnchor::MiddleLeft);
        m_caption->set_fontSize(0.3f * RowHeight());
        m_captionHolder->set_active(false);
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavIPCameraProController::onDestroy() {
    if (m_caption) m_caption->Term();
    m_base->onDestroy();
    m_awake = false;
    // A copy: a stream that hears it lets go of this tile and may drop its handler.
    kplGui3dTavIPCameraProControllerEvent destroyed = m_onDestroyCamera;
    m_onClickCamera.Clear();
    m_onClickComponentCallback.Clear();
    if (destroyed) destroyed(this);
}

kplIGui3dItem* kplGui3dTavIPCameraProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavIPCameraProController::text() const { return m_base->text(); }
float kplGui3dTavIPCameraProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavIPCameraProController::Update() {
    if (!m_awake) return;
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavIPCameraProController::label() const { return m_base->label(); }
void kplGui3dTavIPCameraProController::set_label(const std::string& label) { m_base->set_label(label); }

kplIGui3dItem* kplGui3dTavIPCameraProController::letterBoxImage() const {
    kplIGui3dImageProController* image = m_image.get();
    return image ? image->letterBoxImage() : nullptr;
}

std::shared_ptr<engine::Texture2D> kplGui3dTavIPCameraProController::cameraTexture() const {
    kplIGui3dImageProController* image = m_image.get();
    return image ? image->image() : nullptr;
}

std::string kplGui3dTavIPCameraProController::caption() const { return m_caption ? m_caption->text() : std::string(); }

void kplGui3dTavIPCameraProController::set_caption(const std::string& caption) {
    if (!m_caption || m_caption->text() == caption) return;
    m_caption->set_text(caption);
    update_presentation();
}

kplIGui3dMeshText* kplGui3dTavIPCameraProController::captionText() const { return m_caption.get(); }

bool kplGui3dTavIPCameraProController::spinnerActive() const {
    kplIGui3dLoaderProController* loader = m_loader.get();
    return loader && loader->item() && loader->item()->isActive();
}

void kplGui3dTavIPCameraProController::set_spinner_active(bool active) {
    kplIGui3dLoaderProController* loader = m_loader.get();
    if (loader && loader->item()) loader->item()->set_isActive(active);
}

// ---- the states

void kplGui3dTavIPCameraProController::setImage(std::shared_ptr<engine::Texture2D> texture) {
    if (kplIGui3dImageProController* image = m_image.get()) {
        const bool some = texture != nullptr;
        image->set_image(std::move(texture));
        image->set_imageColor(some ? engine::Color::white() : engine::Color::black());
    }
    update_presentation();
}

void kplGui3dTavIPCameraProController::ShowLoader() {
    m_loaderIsHide = false;
    set_spinner_active(true);
}

void kplGui3dTavIPCameraProController::HideLoader() {
    m_loaderIsHide = true;
    set_spinner_active(false);
    if (kplIGui3dImageProController* image = m_image.get()) {
        if (kplIGui3dMeshText* text = image->text()) text->set_color(engine::Color::black());
        image->set_imageColor(engine::Color::white());
    }
    update_presentation();
}

void kplGui3dTavIPCameraProController::place_error_text() {
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dMeshText* text = image ? image->text() : nullptr;
    if (!text || !text->transform()) return;
    Vector3 p = text->transform()->localPosition();
    if (kplIGui3dMeshText* label = m_base->text(); label && label->transform()) {
        const Vector3 l = label->transform()->localPosition();
        p.x = l.x;
        p.y = l.y;
    }
    p.z = -0.01f;
    text->transform()->set_localPosition(p);
}

void kplGui3dTavIPCameraProController::ErrorLoadCamera() {
    m_errorOnLoadCamera = true;
    set_spinner_active(false);
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dMeshText* text = image ? image->text() : nullptr;
    kplIGui3dItem* body = m_base->item();
    if (text) {
        place_error_text();
        const float width = body ? body->size().x : 0;
        text->set_text(kUnavailable);
        // the word keeps a tenth of the tile free on each side: on a narrow tile the row's
        // size would run it from edge to edge
        const engine::Transform* t = text->transform();
        const float drawnRoom = 0.8f * width * (t ? std::fabs(t->lossyScale().x) : 1.0f);
        kplGui3dPanelParts::FittedFontSize(*text, std::min(0.2f * width, 0.3f * RowHeight()), drawnRoom,
                                           kplGui3dPanelParts::SmallFontSize());
    }
    if (body && body->eVisualStyle() == EStyle::IconStyle)
        if (kplIGui3dMesh* mesh = body->mesh()) mesh->set_color(engine::Color::clear());
    if (text) {
        text->set_color(engine::Color::white());
        text->Update();
    }
    if (image) image->set_imageColor(engine::Color::black());
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIPCameraProController::HideError() {
    m_errorOnLoadCamera = false;
    set_spinner_active(false);
    kplIGui3dImageProController* image = m_image.get();
    if (kplIGui3dMeshText* text = image ? image->text() : nullptr) {
        place_error_text();
        text->set_text("");
        text->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIPCameraProController::setIcon(std::optional<IconModel> icon) {
    if (!icon) return;
    m_icon = std::move(icon);
    set_spinner_active(false);
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dItem* body = m_base->item())
        if (kplIGui3dMesh* mesh = body->mesh(); mesh && skin) {
            mesh->set_texture(skin->itemBackgroundTexture());
            mesh->set_color(skin->itemBackgroundColor());
        }
    if (kplIGui3dImageProController* image = m_image.get()) {
        if (kplIGui3dItem* item = image->item())
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
        image->set_image(m_icon->Icon());
        image->set_imageTextureOffset(m_icon->IconTextureOffset());
        image->set_imageTextureSize(m_icon->IconTextureSize());
        image->set_imageColor(engine::Color(m_icon->IconTextureColor()));
        image->set_letterBox(false);
        image->Update();
    }
    m_isIcon = true;
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavIPCameraProController::set_IsHide(bool hide) {
    if (hide == m_isHide) return;
    m_isHide = hide;
    update_presentation();
}

void kplGui3dTavIPCameraProController::set_IsDisable(bool disable) {
    if (disable == m_isDisable) return;
    m_isDisable = disable;
    update_presentation();
}

// ---- layout

float kplGui3dTavIPCameraProController::part_transparency(float t) const {
    if (m_isHide) return 1;
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // As every page widget: an opaque tile draws its disabled parts at 1 - factor, and a
    // faded-out tile stays faded out.
    return 1.0f - (1.0f - t) * factor;
}

void kplGui3dTavIPCameraProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!m_awake || !body) return;
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dLoaderProController* loader = m_loader.get();
    if (image) image->Update();
    const EStyle style = body->eVisualStyle();
    if (style == EStyle::IconStyle && !m_isIcon) {
        if (kplIGui3dMesh* mesh = body->mesh(); mesh && !m_errorOnLoadCamera) mesh->set_color(engine::Color::clear());
        if (kplIGui3dItem* item = image ? image->item() : nullptr)
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(engine::Color::clear());
    }
    if (style == EStyle::IconStyle || style == EStyle::RowStyle || style == EStyle::SummaryStyle) {
        const Vector3 T = body->size();
        const float band = caption_band(T.y);
        const float gap = caption_gap(T.y, band);
        // the picture's part of the tile: all of it, or all between the gap and the caption
        const Vector3 S{T.x, T.y - band - gap, T.z};
        if (kplIGui3dItem* item = image ? image->item() : nullptr) {
            if (m_isIcon && band > 0) {
                // the icon (a square cell, not letter-boxed) keeps its shape above the caption
                const float side = std::min(S.x, S.y);
                item->set_size({side, side, S.z});
                item->transform()->set_localPosition({(S.x - side) * 0.5f, -gap - (S.y - side) * 0.5f, -0.002f});
            } else {
                item->set_size(S);
                item->transform()->set_localPosition({0, -gap, -0.002f});
            }
            image->Update();
        }
        if (kplIGui3dItem* item = loader ? loader->item() : nullptr) {
            const Vector3 s{S.x * 0.5f, S.y * 0.5f, S.z};
            item->set_size(s);
            item->transform()->set_localPosition({(S.x - s.x) * 0.5f, -gap - (S.y - s.y) * 0.5f, -0.01f});
            loader->Update();
        }
        place_caption(T, band);
    }
    body->set_isInteractive(!m_isDisable && m_isInteractive);
    on_transparency(body->transparency());
    engine::Redraw::MarkSceneChanged();
}

float kplGui3dTavIPCameraProController::caption_band(float h) const {
    if (!m_caption || m_caption->text().empty()) return 0;
    // never more than half the tile: a small tile still shows its picture
    return std::min(kCaptionRows * RowHeight(), 0.5f * h);
}

float kplGui3dTavIPCameraProController::caption_gap(float h, float band) const {
    if (band <= 0) return 0;
    // as the band, never so much that a small tile loses its picture
    return std::min(kGapRows * RowHeight(), 0.25f * (h - band));
}

float kplGui3dTavIPCameraProController::shown_picture_left() const {
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dItem* item = image ? image->item() : nullptr;
    if (!item) return 0;
    float left = item->transform()->localPosition().x;
    if (kplIGui3dItem* shown = image->letterBoxImage()) left += shown->transform()->localPosition().x;
    return left;
}

void kplGui3dTavIPCameraProController::place_caption(Vector3 tile, float band) {
    engine::SceneObject* holder = m_captionHolder.get();
    if (!m_caption || !holder) return;
    holder->set_active(band > 0);
    if (band <= 0) return;
    const float R = RowHeight();
    holder->transform().set_localPosition({0, -(tile.y - band), -0.002f});
    // the rows' margin, less on a narrow tile
    const float margin = std::min(0.4f * R, 0.1f * tile.x);
    m_caption->set_containerSize({tile.x, band, tile.z});
    if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) m_caption->set_color(skin->textColor());
    // One line at the rows' font. Under a picture narrower than the tile the name starts
    // where the picture does, not far off at the tile's edge, moved left only as far as it
    // needs to stay whole, never past the margin; a name too long for the room between the
    // margins first takes a smaller font, never below what still reads on a small screen,
    // and is then cut with "...".
    engine::Transform* t = m_caption->transform();
    const float scale = t ? std::fabs(t->lossyScale().x) : 1.0f;
    float font = std::min(0.3f * R, 0.5f * band);
    m_caption->set_overflow(true);
    m_caption->set_fontSize(font);
    m_caption->Update();
    const float width = m_caption->MeasureText(m_caption->text()).x;
    // (with a hair of slack, so that rounding never cuts a name placed to fit exactly)
    const float needed = (scale > 0 ? width / scale : width) + 0.01f * R;
    const float left = std::max(margin, std::min(shown_picture_left(), tile.x - margin - needed));
    m_caption->set_offset({left, 0, 0});
    const float room = tile.x - left - margin;
    // right of the margin the name was placed so that it fits whole
    if (left <= margin && width > room * scale && width > 0) {
        font = std::max(font * room * scale / width * 0.99f, std::min(font, kCaptionSmallestRows * R));
        m_caption->set_fontSize(font);
    }
    m_caption->set_overflow(false);
    m_caption->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
    const float across = tile.x - left;
    if (across > 0) m_caption->set_overflowScale({std::clamp(room / across, 0.0f, 1.0f), 1, 0});
    m_caption->Update();
}

void kplGui3dTavIPCameraProController::on_transparency(float t) {
    const float part = part_transparency(t);
    if (m_caption) m_caption->set_transparency(part);
    if (kplIGui3dImageProController* image = m_image.get())
        if (kplIGui3dItem* item = image->item()) item->set_transparency(part);
    if (kplIGui3dLoaderProController* loader = m_loader.get())
        if (kplIGui3dItem* item = loader->item()) item->set_transparency(part);
}

void kplGui3dTavIPCameraProController::on_layer(int layer) {
    if (kplIGui3dImageProController* image = m_image.get()) kplGui3dPanelParts::MoveToLayer(image->item(), layer);
    if (kplIGui3dLoaderProController* loader = m_loader.get()) kplGui3dPanelParts::MoveToLayer(loader->item(), layer);
    kplGui3dPanelParts::MoveToLayer(m_captionHolder.get(), layer);
    if (m_caption) kplGui3dPanelParts::MoveToLayer(m_caption->gameObject(), layer);
}

// ---- touches

void kplGui3dTavIPCameraProController::on_down() {
    if (!m_isIcon || !m_icon) return;
    if (kplIGui3dImageProController* image = m_image.get())
        image->set_imageColor(engine::Color(m_icon->IconSelectedTextureColor()));
}

void kplGui3dTavIPCameraProController::on_up() {
    if (!m_isIcon || !m_icon) return;
    if (kplIGui3dImageProController* image = m_image.get())
        image->set_imageColor(engine::Color(m_icon->IconTextureColor()));
}

void kplGui3dTavIPCameraProController::on_click() {
    // A disabled tile's item takes no touches; this guards a click already under way.
    if (m_isDisable) return;
    if (m_isTimerMode) {
        if (m_onClickComponentCallback) m_onClickComponentCallback();
        return;
    }
    if (m_onClickCamera) m_onClickCamera(this);
}
