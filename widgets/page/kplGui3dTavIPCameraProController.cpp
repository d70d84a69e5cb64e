/*
 * Drives a camera tile through its waiting, live, unavailable and icon looks on top of a panel
 * button. onAwake builds the button first, then hangs a picture and a spinner on the button's item
 * and hooks their callbacks. State calls such as setImage, HideLoader and setIcon change textures,
 * tints and flags; update_presentation then turns the flags and the tile's size into positions,
 * transparency and interactivity. Button presses come back through on_down, on_up and on_click.
 * The parts can be absent, so the code tests them before use, and m_awake keeps layout from
 * running before onAwake or after onDestroy.
 */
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

// Asked for at each use instead of stored, so a font size worked out from it uses the row height
// of that moment.
float RowHeight() { return vnUtility::CalculateHeightRow(0); }

// Hangs child under parent and copies the parent's layer once; later layer changes arrive through
// on_layer. Does nothing when an item or its transform is null.
void Parent(kplIGui3dItem* child, kplIGui3dItem* parent) {
    if (!child || !parent || !child->transform() || !parent->transform()) return;
    child->transform()->SetParent(parent->transform(), false);
    child->set_layer(parent->layer());
}

} // namespace

// The button exists from construction, so item(), label() and the like can go through m_base
// before onAwake.
kplGui3dTavIPCameraProController::kplGui3dTavIPCameraProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// Defined here because the header only forward-declares the button's class, and unique_ptr needs
// the complete type to delete it.
kplGui3dTavIPCameraProController::~kplGui3dTavIPCameraProController() = default;

void kplGui3dTavIPCameraProController::onAwake(engine::Component* behaviour) {
    // Without a scene object, or without an item from the button, m_awake stays false, and Update
    // and the layout do nothing.
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    // Set before the hooks below, so a callback fired while the children are being built already
    // runs the layout; that is why the layout tests picture and spinner for null.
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
    // The label stays empty but is still of use: place_error_text takes the error text's x and y
    // from it.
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
        // The placeholder is tinted black and so stays dark until setImage or HideLoader turns the
        // tint white.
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
        // The time-out leads into the same method as ShowError, so both ways of failing give the
        // same state.
        loader->onTimeoutCallback() += [this](kplIGui3dLoaderProController*) { ErrorLoadCamera(); };
        loader->Update();
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavIPCameraProController::onDestroy() {
    m_base->onDestroy();
    // Cleared before the event below is raised, so a handler that calls back into this tile no
    // longer triggers a layout.
    m_awake = false;
    // A copy: a stream that hears it lets go of this tile and may drop its handler.
    kplGui3dTavIPCameraProControllerEvent destroyed = m_onDestroyCamera;
    // The click events are emptied before the destroyed event goes out, so by then a click has no
    // handler left to reach.
    m_onClickCamera.Clear();
    m_onClickComponentCallback.Clear();
    if (destroyed) destroyed(this);
}

kplIGui3dItem* kplGui3dTavIPCameraProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavIPCameraProController::text() const { return m_base->text(); }
float kplGui3dTavIPCameraProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

// The button goes first because update_presentation reads the size and style of the button's item.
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

// Reads the spinner object's own active flag. It can differ from loaderIsHide, which changes just
// with ShowLoader, HideLoader and its setter, not when an error or an icon stops the spinner.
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
        // Noted before the move on the next line, which leaves texture null; testing it afterwards
        // would tint every frame black.
        const bool some = texture != nullptr;
        image->set_image(std::move(texture));
        image->set_imageColor(some ? engine::Color::white() : engine::Color::black());
    }
    // The error flag and the error text are left as they are; HideError is what clears them.
    update_presentation();
}

void kplGui3dTavIPCameraProController::ShowLoader() {
    // Just the flag and the spinner change: picture, error text and error flag stay, and the
    // spinner keeps the size of the last layout.
    m_loaderIsHide = false;
    set_spinner_active(true);
}

void kplGui3dTavIPCameraProController::HideLoader() {
    m_loaderIsHide = true;
    set_spinner_active(false);
    if (kplIGui3dImageProController* image = m_image.get()) {
        // The text keeps its words but turns black like the background behind it; HideError is
        // what empties it.
        if (kplIGui3dMeshText* text = image->text()) text->set_color(engine::Color::black());
        // The tint turns white whatever texture the picture holds at that moment.
        image->set_imageColor(engine::Color::white());
    }
    update_presentation();
}

// Puts the error text where the button's empty label stands, a little in front of the tile.
// Without a label the text keeps its own x and y and just its z changes.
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
    // Stays set until HideError. While it is set, update_presentation leaves the colour of the
    // tile's own mesh alone.
    m_errorOnLoadCamera = true;
    set_spinner_active(false);
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dMeshText* text = image ? image->text() : nullptr;
    kplIGui3dItem* body = m_base->item();
    if (text) {
        place_error_text();
        const float width = body ? body->size().x : 0;
        // The smaller of the two wins: with a row height of 50, a tile 100 wide gets min(20, 15) =
        // 15, and one 40 wide gets min(8, 15) = 8. A missing item counts as width 0.
        text->set_fontSize(std::min(0.2f * width, 0.3f * RowHeight()));
        text->set_text(kUnavailable);
    }
    if (body && body->eVisualStyle() == EStyle::IconStyle)
        if (kplIGui3dMesh* mesh = body->mesh()) mesh->set_color(engine::Color::clear());
    if (text) {
        text->set_color(engine::Color::white());
        text->Update();
    }
    // Darkens the last frame or placeholder so that the white text reads on it.
    if (image) image->set_imageColor(engine::Color::black());
    engine::Redraw::MarkSceneChanged();
}

// Takes back the flag and the text but not the black tint of the picture; setImage with a frame or
// HideLoader makes that white again.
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
    // An empty icon is ignored, so this call cannot take an icon away again.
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
        // The picture's own mesh is emptied so that its black does not cover the skin background
        // just given to the tile; the icon itself is drawn by the image set below.
        if (kplIGui3dItem* item = image->item())
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_isEmpty(true);
        image->set_image(m_icon->Icon());
        // Offset and size pick the icon's part of its texture, so they have to change together
        // with the image.
        image->set_imageTextureOffset(m_icon->IconTextureOffset());
        image->set_imageTextureSize(m_icon->IconTextureSize());
        image->set_imageColor(engine::Color(m_icon->IconTextureColor()));
        image->set_letterBox(false);
        image->Update();
    }
    // Nothing in this class sets this back to false. From here on update_presentation no longer
    // clears the meshes in icon style, and presses change the tint.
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
    // 1 is fully transparent. Hidden is tested before disabled, so a tile that is both is not
    // drawn at the dimmed level.
    if (m_isHide) return 1;
    if (!m_isDisable) return t;
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // With factor 0.5, an item at t = 0 gives 1 - 1 x 0.5 = 0.5, one at 0.4 gives 1 - 0.6 x 0.5 =
    // 0.7, and one at 1 stays at 1.
    const float factor = skin ? skin->disableFactor() : 0.5f;
    // As every page widget: an opaque tile draws its disabled parts at 1 - factor, and a
    // faded-out tile stays faded out.
    return 1.0f - (1.0f - t) * factor;
}

// Brings picture, spinner, touch state and transparency in line with the current flags and size.
// It sets sizes on the children, not on the tile, so it does not set off the tile's own size
// callback.
void kplGui3dTavIPCameraProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    if (!m_awake || !body) return;
    kplIGui3dImageProController* image = m_image.get();
    kplIGui3dLoaderProController* loader = m_loader.get();
    if (image) image->Update();
    const EStyle style = body->eVisualStyle();
    // Without an icon, an icon-style tile drops the plain colour of both meshes, leaving the image
    // itself to be seen; with an icon, the background from setIcon must stay.
    if (style == EStyle::IconStyle && !m_isIcon) {
        if (kplIGui3dMesh* mesh = body->mesh(); mesh && !m_errorOnLoadCamera) mesh->set_color(engine::Color::clear());
        if (kplIGui3dItem* item = image ? image->item() : nullptr)
            if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(engine::Color::clear());
    }
    if (style == EStyle::IconStyle || style == EStyle::RowStyle || style == EStyle::SummaryStyle) {
        const Vector3 T = body->size();
        if (kplIGui3dItem* item = image ? image->item() : nullptr) {
            item->set_size(T);
            item->transform()->set_localPosition({0, 0, -0.002f});
            image->Update();
        }
        if (kplIGui3dItem* item = loader ? loader->item() : nullptr) {
            // Half the tile, centred, with y running downwards as negative values: a tile of 80 x
            // 40 gives a spinner of 40 x 20 at (20, -10).
            const Vector3 s{T.x * 0.5f, T.y * 0.5f, T.z};
            item->set_size(s);
            item->transform()->set_localPosition({(T.x - s.x) * 0.5f, (T.y - s.y) * -0.5f, -0.01f});
            loader->Update();
        }
    }
    // set_isInteractive of this class just stores its flag, so a change takes effect here, at the
    // next layout.
    body->set_isInteractive(!m_isDisable && m_isInteractive);
    // IsHide and IsDisable reach the children through this call, because the item's own
    // transparency does not change with them and raises no callback.
    on_transparency(body->transparency());
    engine::Redraw::MarkSceneChanged();
}

// Takes the item's undimmed value t and writes the result to the children, not back to the item,
// so repeated calls do not dim the tile further.
void kplGui3dTavIPCameraProController::on_transparency(float t) {
    const float part = part_transparency(t);
    if (kplIGui3dImageProController* image = m_image.get())
        if (kplIGui3dItem* item = image->item()) item->set_transparency(part);
    if (kplIGui3dLoaderProController* loader = m_loader.get())
        if (kplIGui3dItem* item = loader->item()) item->set_transparency(part);
}

void kplGui3dTavIPCameraProController::on_layer(int layer) {
    if (kplIGui3dImageProController* image = m_image.get()) kplGui3dPanelParts::MoveToLayer(image->item(), layer);
    if (kplIGui3dLoaderProController* loader = m_loader.get()) kplGui3dPanelParts::MoveToLayer(loader->item(), layer);
}

// ---- touches

void kplGui3dTavIPCameraProController::on_down() {
    // Pressing changes the look of icon tiles alone; a live picture keeps its white tint. The
    // second test guards the access to m_icon below.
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
    // Timer mode replaces the camera click: one click raises one of the two events, never both.
    if (m_isTimerMode) {
        if (m_onClickComponentCallback) m_onClickComponentCallback();
        return;
    }
    if (m_onClickCamera) m_onClickCamera(this);
}
