/*
 * Builds an error row from a base item, a label, three child meshes and a line chart, and lays
 * them out by the item's visual style. onAwake creates the parts and ties the item's layout, layer
 * and transparency changes to update_presentation, on_layer and on_transparency, so that the
 * children follow the item. A click goes from the item's selection callbacks, through a conversion
 * to a local x, to on_clicked, which raises the row's event if the point lies in the active
 * region. Before onAwake the part pointers are null, and update_presentation then does nothing.
 */
#include "widgets/page/kplGui3dTavErrorRowProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "services/vnUtility.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <vector>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using SD = kplSelectionManager::SelectionDataPtr;

namespace {

// Local z of the children; negative, so that they lie in front of the background mesh.
constexpr float kDepth = -0.007f;

void SetActive(engine::SceneObject* o, bool active) {
    if (o) o->set_active(active);
}
// A missing mesh or a mesh without an object counts as not active, so the visibility getters
// answer false before onAwake.
bool IsActive(const kplGui3dMesh* mesh) {
    const engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr;
    return o && o->active();
}
void SetLocal(kplGui3dMesh* mesh, const Vector3& p) {
    if (engine::SceneObject* o = mesh ? mesh->gameObject() : nullptr) o->transform().set_localPosition(p);
}

// Makes a named child object under `parent` with a mesh on it. The `false` in SetParent keeps the
// local transform instead of the world one, so the local position set next is relative to the row.
// The layer is copied once here; later changes arrive through on_layer. The caller owns the mesh
// and has to call Term on it, as onDestroy does.
std::unique_ptr<kplGui3dMesh> Part(engine::SceneObject& parent, const char* name, engine::Color color) {
    engine::SceneObject* obj = engine::SceneObject::Create(name);
    obj->transform().SetParent(&parent.transform(), false);
    obj->transform().set_localPosition({0, 0, kDepth});
    obj->set_layer(parent.layer());
    auto mesh = std::make_unique<kplGui3dMesh>(0);
    mesh->Init(obj);
    mesh->set_color(color);
    return mesh;
}

} // namespace

kplGui3dTavErrorRowProController::kplGui3dTavErrorRowProController() = default;
kplGui3dTavErrorRowProController::~kplGui3dTavErrorRowProController() = default;

// Without a component or scene object nothing is built and the parts stay null. The base item
// comes first because the click hook, the background and the starting sizes are taken from it.
void kplGui3dTavErrorRowProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { on_layer(layer); },
                                                 .transparency = [this](float t) { on_transparency(t); }});
    if (kplSelectionCallbacks* callbacks = m_baseItem->selectionCallbacks())
        callbacks->onClickedCallback() += [this](const SD& data) {
            // The hit point is turned from world space into the item's own space, because
            // on_clicked measures x from the row's left edge. The m_baseItem test also covers
            // on_clicked, which uses the item without a check of its own.
            if (!data || !data->selectionManager || !m_baseItem) return;
            on_clicked(m_baseItem->transform()->InverseTransformPoint(data->selectionManager->kplHitInfo().point).x);
        };

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->tavBackgroundTexture());
    }
    const Vector3 size = m_baseItem->size();

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, kLabel, kDepth);
    m_textItem->set_anchor(engine::TextAnchor::MiddleLeft);
    if (skin) m_textItem->set_color(skin->textColor());
    m_textItem->set_overflow(false);
    m_textItem->set_overflowScale({0.5f, 1, 0});
    m_textItem->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);

    // The bar and the arrow start at the item's full size and hidden; the row layout gives them
    // their real sizes, and the visibility setters turn them on.
    m_feedbackBar = Part(*obj, "_feedbackBar", skin ? skin->tavFeedbackColor() : engine::Color::white());
    m_feedbackBar->set_size(size);
    SetActive(m_feedbackBar->gameObject(), false);
    m_arrowSubMenu = Part(*obj, "_arrowSubMenu", engine::Color::white());
    m_arrowSubMenu->set_size(size);
    if (skin)
        if (const std::shared_ptr<kplGui3dAtlas> icons = skin->icons()) {
            m_arrowSubMenu->set_texture(icons->texture());
            // The atlas cell packs two pairs: x and y are the size of the icon's part of the
            // texture, z and w its offset.
            const engine::Vector4 cell = icons->Get("arrow_right");
            m_arrowSubMenu->set_textureSize({cell.x, cell.y});
            m_arrowSubMenu->set_textureOffset({cell.z, cell.w});
        }
    SetActive(m_arrowSubMenu->gameObject(), false);
    m_errorIcon = Part(*obj, "_error", engine::Color::white());
    if (skin) m_errorIcon->set_texture(skin->tavErrorTexture());

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, kDepth});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    m_lines->set_color(engine::Color::white());
    // One colour for each end of the separator, both the same, so the line has no gradient; white
    // when there is no skin.
    m_linesColors.fill(skin ? skin->tavLineColor() : engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});
    m_zHeight = kDepth;
}

// Ends the children before the base item, whose scene object is their parent, and then drops the
// click listeners. Parts that were never built are skipped, so the call is valid without a
// completed onAwake. The pointers themselves stay set until the controller is destroyed.
void kplGui3dTavErrorRowProController::onDestroy() {
    if (m_lines) m_lines->Term();
    if (m_arrowSubMenu) m_arrowSubMenu->Term();
    if (m_feedbackBar) m_feedbackBar->Term();
    if (m_errorIcon) m_errorIcon->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
    m_onClickedCallback.Clear();
}

kplIGui3dItem* kplGui3dTavErrorRowProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dTavErrorRowProController::text() const { return m_textItem.get(); }

bool kplGui3dTavErrorRowProController::isFeedbackBarVisible() const { return IsActive(m_feedbackBar.get()); }
void kplGui3dTavErrorRowProController::set_isFeedbackBarVisible(bool v) {
    if (m_feedbackBar) SetActive(m_feedbackBar->gameObject(), v);
}
bool kplGui3dTavErrorRowProController::isArrowSubMenuVisible() const { return IsActive(m_arrowSubMenu.get()); }
void kplGui3dTavErrorRowProController::set_isArrowSubMenuVisible(bool v) {
    if (m_arrowSubMenu) SetActive(m_arrowSubMenu->gameObject(), v);
}

Vector3 kplGui3dTavErrorRowProController::overflowScale() const {
    return m_textItem ? m_textItem->overflowScale() : Vector3{0, 0, 0};
}
// Updates the label at once, so the new scale shows without waiting for the next row layout.
void kplGui3dTavErrorRowProController::set_overflowScale(const Vector3& scale) {
    if (!m_textItem) return;
    m_textItem->set_overflowScale(scale);
    m_textItem->Update();
}

std::string kplGui3dTavErrorRowProController::label() const { return m_textItem ? m_textItem->text() : ""; }
void kplGui3dTavErrorRowProController::set_label(const std::string& text) {
    if (m_textItem) m_textItem->set_text(text);
}

// Raises the click event when the point lies in the left part of the row, whose width is
// m_percentualAreaRegion percent of the item's. A region of 0 or less, above 100 or NaN fails the
// range test and turns clicks off.
void kplGui3dTavErrorRowProController::on_clicked(float localX) {
    if (m_onClickedCallback.Empty()) return;
    if (!(m_percentualAreaRegion > 0 && m_percentualAreaRegion <= 100)) return;
    // With a width of 4 and the default region of 50 the limit is 2: a click at x = 1.9 raises the
    // event, one at exactly 2 does not.
    const float limit = m_percentualAreaRegion / 100.0f * m_baseItem->size().x;
    if (localX >= 0 && localX < limit) m_onClickedCallback(this);
}

// Passes a layer change of the item on to the children, which took their layer when they were
// built. The null tests matter because the hook is registered before the children exist.
void kplGui3dTavErrorRowProController::on_layer(int layer) {
    for (kplGui3dMesh* mesh : {m_feedbackBar.get(), m_arrowSubMenu.get(), m_errorIcon.get()})
        if (mesh) kplGui3dPanelParts::MoveToLayer(mesh->gameObject(), layer);
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
}

void kplGui3dTavErrorRowProController::on_transparency(float t) {
    for (kplGui3dMesh* mesh : {m_feedbackBar.get(), m_arrowSubMenu.get(), m_errorIcon.get()})
        if (mesh) mesh->set_transparency(t);
    if (m_textItem) m_textItem->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
}

// Places the parts for the item's current style. Font, arrow and error icon scale with the
// standard row height r, while the label's container, the bar's height and the separator follow
// the item's real size W by H. Positions count from the item's top-left corner with y upwards, so
// places inside the row have a negative y.
void kplGui3dTavErrorRowProController::update_presentation() {
    if (!m_baseItem || !m_textItem) return;
    const Vector3 size = m_baseItem->size();
    const float W = size.x, H = size.y;
    const float r = vnUtility::CalculateHeightRow(0);
    const float z = m_baseItem->transform()->localPosition().z;
    switch (m_baseItem->eVisualStyle()) {
    case EStyle::RowStyle: {
        m_textItem->set_containerSize({W, H, 0});
        m_textItem->set_fontSize(0.3f * r);
        m_textItem->set_offset({0.4f * r, 0, 0});
        // Written on every row layout, because the icon style blanks the label and a row coming
        // back from it needs the text again.
        m_textItem->set_text(kLabel);
        m_textItem->Update();

        m_feedbackBar->set_size({0.005f, H, 0});
        m_feedbackBar->Update();

        m_arrowSubMenu->set_size({0.4f * r, 0.4f * r, 0});
        m_arrowSubMenu->set_scale({0.5f, 0.5f, 0});
        const Vector3 arrow = m_arrowSubMenu->size();
        SetLocal(m_arrowSubMenu.get(), {0.25f * 0.4f * r - 0.25f * arrow.x, arrow.y * 0.5f - H * 0.5f, m_zHeight});
        m_arrowSubMenu->Update();

        // The icon is half a standard row high, leaves a gap of half its own width at the right
        // and is centred vertically. With r = H = 1 and W = 4, e is 0.5, x is 3.25 and y is -0.25,
        // so it spans 3.25 to 3.75 across and -0.25 to -0.75 down.
        const float e = 0.5f * r;
        m_errorIcon->set_size({e, e, 0});
        SetLocal(m_errorIcon.get(), {W - e - 0.5f * e, 0.5f * e - 0.5f * H, z - 0.001f});
        m_errorIcon->Update();

        // The icon style switches the separator off, so a row has to switch it on again.
        if (engine::SceneObject* lines = m_lines->gameObject(); lines && !lines->active()) lines->set_active(true);
        // The separator runs along the bottom edge: for W = 4 and H = 1 from (0, -1) to (4, -1).
        // The chart draws the second point at (-1, -4), and the quarter turn set in onAwake brings
        // it back to (4, -1).
        m_linesPoints[0] = {0, -H, 0};
        m_linesPoints[1] = {W, -H, 0};
        // The chart gets fresh copies of the points and colours, so later writes to the member
        // arrays do not reach it until the next layout.
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
        break;
    }
    // The tile swaps the background for the item texture and its own colour when there is a skin,
    // and lets the error icon cover the whole area. The feedback bar and the arrow are not touched
    // here.
    case EStyle::IconStyle: {
        m_textItem->set_text("");
        m_textItem->Update();
        if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
            if (kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
                mesh->set_texture(skin->itemBackgroundTexture());
                mesh->set_color(skin->tavBackgroundColorB());
            }
            mesh->Update();
        }
        m_errorIcon->set_size({W, H, 0});
        SetLocal(m_errorIcon.get(), {0, 0, z - 0.001f});
        m_errorIcon->Update();
        if (engine::SceneObject* lines = m_lines->gameObject(); lines && lines->active()) lines->set_active(false);
        break;
    }
    case EStyle::SummaryStyle: break;
    }
}
