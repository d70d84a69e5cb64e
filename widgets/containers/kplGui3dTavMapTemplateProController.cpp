/*
 * Lays out widgets, given in design units, on a canvas that is fitted into the widget's body.
 * onAwake builds the body, canvas, outline and overlay; addItemToList only records a widget with
 * its design position and size, and update_presentation turns those into real ones. The setters
 * for the canvas, the corners and the read-only mode store their value and run that same layout.
 * Added widgets are kept in parallel lists that must grow and empty together, and layout and layer
 * changes reach them through live_item, which gives null once a widget's object is gone.
 */
#include "widgets/containers/kplGui3dTavMapTemplateProController.h"

#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/containers/kplGui3dTavContainerParts.h"

#include <algorithm>

using engine::Vector3;
using P = kplGui3dTavContainerParts;

namespace {

// The canvas mesh and the outline both take these two values, so their rounded corners run along
// the same curve.
constexpr float kRadius = 0.01f;
constexpr int kCornerSteps = 30;

} // namespace

kplGui3dTavMapTemplateProController::kplGui3dTavMapTemplateProController()
    : m_base(std::make_unique<kplGui3dButtonProController>()) {}

// Defined here, where the button controller's full type is known. The header only declares that
// class, and unique_ptr needs the complete type to delete it.
kplGui3dTavMapTemplateProController::~kplGui3dTavMapTemplateProController() = default;

// Builds the body first, because each other part is adopted by it. Without a component on a scene
// object nothing is built, and update_presentation then returns early.
void kplGui3dTavMapTemplateProController::onAwake(engine::Component* behaviour) {
    if (!behaviour || !behaviour->sceneObject()) return;
    m_base->onAwake(behaviour);
    kplIGui3dItem* body = m_base->item();
    if (!body) return;
    m_base->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_color(engine::Color::clear());
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    // The layout callback may be registered before the canvas exists, since update_presentation
    // does nothing until both body and canvas are there.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); }, .layer = [this](int l) { move_to_layer(l); }});
    m_base->set_label("");
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_color(engine::Color::white());
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    // A starting depth only: the first full layout gives the canvas, the outline and the overlay
    // their own depths.
    const float depth = m_base->zHeight() - 0.001f;

    m_canvas = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* canvas = m_canvas.get(); canvas && canvas->item()) {
        // The canvas is a button, but it should look like a plain surface, so each state change
        // paints it again in the canvas colour.
        canvas->onGfxStateCallback() +=
            [this](kplIGui3dButtonProController*, kplGui3dButtonProControllerEGfxState) { paint_canvas(); };
        // Listeners receive this template as the sender, not the inner button that took the tap.
        canvas->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onCloseClicked(this); };
        P::Adopt(*canvas->item(), *body, "_canvas", {0, 0, depth});
        canvas->set_label("");
        if (kplIGui3dMesh* mesh = canvas->item()->mesh()) {
            mesh->set_cornerRadius(kRadius);
            mesh->set_cornerResolution(kCornerSteps);
        }
        paint_canvas();
    }

    m_border = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_border.get(); border && border->item()) {
        P::Adopt(*border->item(), *body, "_lineBorder", {0, 0, depth});
        if (kplIGui3dMeshText* text = border->text()) text->set_text("");
        border->set_lineColor(m_lineColor);
        border->set_radius(kRadius);
        border->set_steps(kCornerSteps);
        border->Update();
    }

    m_overlay = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* overlay = m_overlay.get(); overlay && overlay->item()) {
        overlay->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        overlay->onClickedCallback() += [this](kplIGui3dButtonProController*) {
            if (m_isReadOnly) m_onOverlayClicked(this);
        };
        P::Adopt(*overlay->item(), *body, "_overlayButton", {0, 0, depth});
        overlay->set_label("");
        if (kplIGui3dMesh* mesh = overlay->item()->mesh()) {
            mesh->set_color(engine::Color::clear());
            mesh->set_isEmpty(true);
            mesh->Update();
        }
        // The overlay starts switched off, and update_presentation turns it on or off with
        // m_isReadOnly. While active it would take the taps meant for the canvas and its widgets.
        overlay->item()->set_isActive(false);
    }
    m_zHeight = m_base->zHeight() - 0.001f;
}

void kplGui3dTavMapTemplateProController::onDestroy() { m_base->onDestroy(); }

kplIGui3dItem* kplGui3dTavMapTemplateProController::item() const { return m_base->item(); }
kplIGui3dMeshText* kplGui3dTavMapTemplateProController::text() const { return m_base->text(); }
float kplGui3dTavMapTemplateProController::zHeight() const { return m_base->zHeight() + m_zHeight; }

void kplGui3dTavMapTemplateProController::Update() {
    m_base->Update();
    update_presentation();
}

std::string kplGui3dTavMapTemplateProController::label() const { return m_base->label(); }
void kplGui3dTavMapTemplateProController::set_label(const std::string& label) { m_base->set_label(label); }

// Makes the widget a child of the canvas and stores its design rectangle: x to the right, y
// downwards, z as depth. No layout runs here, so the design size and position take effect at the
// next one. Duplicates are not filtered: a widget added twice has two entries, and the later one
// decides its place.
void kplGui3dTavMapTemplateProController::addItemToList(kplIGui3dBaseController* item, const Vector3& position,
                                                        const Vector3& size) {
    kplIGui3dItem* own = P::ItemOf(item);
    kplIGui3dItem* canvas = P::ItemOf(m_canvas.get());
    if (!own || !canvas) return;
    own->transform()->SetParent(canvas->transform(), true);
    m_items.push_back(item);
    m_itemPositions.push_back(position);
    m_itemSizes.push_back(size);
    m_itemObjects.emplace_back(own->gameObject());
}

// Destroys the objects of the added widgets as well as forgetting them, so a caller must not go on
// using those widgets. Objects that have already gone are skipped.
void kplGui3dTavMapTemplateProController::removeAllItemToList() {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (engine::SceneObject* obj = m_itemObjects[i].get()) obj->Destroy();
    m_items.clear();
    m_itemPositions.clear();
    m_itemSizes.clear();
    m_itemObjects.clear();
}

// m_items holds plain pointers that cannot tell whether their widget still exists. The object's
// handle can, so the pointer is given out only while that handle is alive; an index past the end
// gives null too.
kplIGui3dBaseController* kplGui3dTavMapTemplateProController::live_item(std::size_t i) const {
    return i < m_itemObjects.size() && m_itemObjects[i] ? m_items[i] : nullptr;
}

void kplGui3dTavMapTemplateProController::set_CanvasSize(const engine::Vector2& size) {
    m_canvasSize = size;
    update_presentation();
}

void kplGui3dTavMapTemplateProController::set_CanvasPosition(const engine::Vector2& position) {
    m_canvasPosition = position;
    update_presentation();
}

void kplGui3dTavMapTemplateProController::set_CanvasColor(const engine::Color32& color) {
    m_canvasColor = color;
    update_presentation();
}

// The outline's own colour comes first, because set_BorderColor changes it without touching
// m_lineColor. The stored colour answers only while there is no outline.
engine::Color32 kplGui3dTavMapTemplateProController::BorderColor() const {
    return m_border ? m_border->lineColor() : m_lineColor;
}

void kplGui3dTavMapTemplateProController::set_BorderColor(const engine::Color32& color) {
    if (kplIGui3dLineBorderProController* border = m_border.get()) {
        border->set_lineColor(color);
        border->Update();
    }
}

// The colour is also kept for an outline not built yet, so it can be set before onAwake. With an
// existing outline this does not call its Update, unlike set_BorderColor.
void kplGui3dTavMapTemplateProController::set_lineColor(const engine::Color32& color) {
    m_lineColor = color;
    if (kplIGui3dLineBorderProController* border = m_border.get()) border->set_lineColor(color);
}

void kplGui3dTavMapTemplateProController::set_roundedCorner(bool rounded) {
    m_roundedCorner = rounded;
    update_presentation();
}

void kplGui3dTavMapTemplateProController::set_isReadOnly(bool readOnly) {
    m_isReadOnly = readOnly;
    update_presentation();
}

// Applies the canvas colour without a texture. It ends with the mesh's Update, so mesh changes
// made just before it take effect with it.
void kplGui3dTavMapTemplateProController::paint_canvas() {
    kplIGui3dItem* canvas = P::ItemOf(m_canvas.get());
    kplIGui3dMesh* mesh = canvas ? canvas->mesh() : nullptr;
    if (!mesh) return;
    mesh->set_texture(nullptr);
    mesh->set_color(m_canvasColor);
    mesh->Update();
}

void kplGui3dTavMapTemplateProController::move_to_layer(int layer) {
    for (std::size_t i = 0; i < m_items.size(); ++i)
        if (kplIGui3dBaseController* item = live_item(i)) kplGui3dPanelParts::MoveToLayer(item->item(), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_canvas.get()), layer);
    // the outline and the overlay go along: an overlay left on another layer than the
    // widgets it covers would take no tap meant for them
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_border.get()), layer);
    kplGui3dPanelParts::MoveToLayer(P::ItemOf(m_overlay.get()), layer);
}

// Computes everything from the stored design values and never from the last layout, so repeated
// calls do not add up. The order matters: the canvas size gives the scale for the widgets, and the
// widgets' depths give the overlay's.
void kplGui3dTavMapTemplateProController::update_presentation() {
    kplIGui3dItem* body = m_base->item();
    kplIGui3dItem* canvas = P::ItemOf(m_canvas.get());
    if (!body || !canvas) return;
    const Vector3 widget = body->size();
    // the design at one design pixel per screen pixel, shrunk to fit the widget
    kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    // Without a camera a design pixel counts as one unit. With a pixel size of 0.001, a design of
    // 800 by 600 asks for 0.8 by 0.6; in a widget of 0.4 by 0.6 it shrinks to 0.4 by 0.3.
    const engine::Vector2 pixel = camera ? camera->pixelSize() : engine::Vector2{1, 1};
    const Vector3 target{m_canvasSize.x * pixel.x, m_canvasSize.y * pixel.y, 0};
    const Vector3 fitted = kplMathUtility::LetterBox(widget, target);
    canvas->set_size({fitted.x, fitted.y, 0});
    const Vector3 w = canvas->size();
    // Half of the spare space goes on each side. A canvas 0.3 high in a widget 0.6 high starts at
    // y = -0.15, as y is negative downwards.
    canvas->transform()->set_localPosition({(widget.x - w.x) * 0.5f, (widget.y - w.y) * -0.5f, -0.001f});

    const float radius = m_roundedCorner ? kRadius : 0;
    const int steps = m_roundedCorner ? kCornerSteps : 0;
    if (kplIGui3dMesh* mesh = canvas->mesh()) {
        mesh->set_cornerRadius(radius);
        mesh->set_cornerResolution(steps);
    }
    if (kplIGui3dLineBorderProController* border = m_border.get()) {
        border->set_radius(radius);
        border->set_steps(steps);
    }
    // Must follow the corner settings above, as its mesh Update is what applies them.
    paint_canvas();

    // Finds the depth of the frontmost widget. Smaller z is nearer to the viewer, so the minimum
    // is taken, starting from 0 for an empty canvas.
    float front = 0;
    if (m_items.size() == m_itemPositions.size()) {
        // Real units per design unit. A design width of 800 shown at 0.4 gives 0.0005, so a widget
        // at x = 200 with width 100 lands at 0.1 and is 0.05 wide. A design size of zero gives
        // scale 0 instead of a division by zero.
        const float sx = m_canvasSize.x > 0 ? w.x / m_canvasSize.x : 0;
        const float sy = m_canvasSize.y > 0 ? w.y / m_canvasSize.y : 0;
        for (std::size_t i = 0; i < m_items.size(); ++i) {
            kplIGui3dBaseController* item = live_item(i);
            kplIGui3dItem* own = P::ItemOf(item);
            if (!own) continue;
            const Vector3& p = m_itemPositions[i];
            const Vector3& s = m_itemSizes[i];
            own->set_size({s.x * sx, s.y * sy, 0});
            own->transform()->set_localPosition({p.x * sx, -(p.y * sy), p.z});
            front = std::min(front, p.z);
            // The widget lays out its own content only after its new size is set.
            item->Update();
        }
    }
    if (kplIGui3dLineBorderProController* border = m_border.get(); border && border->item()) {
        border->item()->set_size({w.x, w.y, 0});
        // The outline is a child of the body, not of the canvas, so it has to copy the canvas's
        // position. Its depth of -0.005 puts it in front of the canvas at -0.001.
        const Vector3 at = canvas->transform()->localPosition();
        border->item()->transform()->set_localPosition({at.x, at.y, -0.005f});
        border->Update();
    }
    if (kplIGui3dItem* overlay = P::ItemOf(m_overlay.get())) {
        overlay->set_size({widget.x, widget.y, 0});
        // Widgets at z -0.02 and -0.1 put the overlay at -0.15. The margin of 0.05 also covers the
        // 0.001 by which the canvas, their parent, stands forward.
        overlay->transform()->set_localPosition({0, 0, front - 0.05f});
        overlay->set_isActive(m_isReadOnly);
    }
}
