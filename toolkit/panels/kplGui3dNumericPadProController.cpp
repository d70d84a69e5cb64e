/*
 * Builds a grid of digit buttons on one scene object and keeps their places, colours and numeral
 * size in step with it. onAwake creates the parts once and hands the item three callbacks, for
 * layout, layer and transparency, through which later changes reach the parts. State events of the
 * digit buttons run into on_key_state, which colours them; clicks store the digit and raise the
 * pad's own event. A part that could not be created stays an empty reference, so the loops test
 * each one before use. Until onAwake has built the item, a layout pass does nothing.
 */
#include "toolkit/panels/kplGui3dNumericPadProController.h"

#include "engine/Component.h"
#include "engine/Quaternion.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/charts/kplGui3dMeshChart.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>
#include <string>
#include <vector>

using engine::Vector3;
using EGfxState = kplGui3dButtonProControllerEGfxState;

kplGui3dNumericPadProController::kplGui3dNumericPadProController() = default;
kplGui3dNumericPadProController::~kplGui3dNumericPadProController() = default;

void kplGui3dNumericPadProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;

    // The callbacks hold a bare this, so the item must not call them once the pad is gone. A
    // layout that arrives before the keys exist does no harm, because update_presentation skips
    // empty references.
    m_baseItem = kplGui3dPanelParts::CreateItem(*obj, this,
                                                {.layout = [this] { update_presentation(); },
                                                 .layer = [this](int layer) { move_to_layer(layer); },
                                                 .transparency = [this](float t) { set_transparency(t); }});

    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh(); mesh && skin) {
        mesh->set_color(skin->backgroundColor());
        mesh->set_texture(skin->backgroundTexture());
    }

    m_textItem = kplGui3dPanelParts::CreateLabel(*obj, "", -0.001f);

    for (int d = 0; d < 10; ++d) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* key = ref.get();
        kplIGui3dItem* item = key ? key->item() : nullptr;
        if (!item) break; // no button installed: logged by the system
        const std::string name = std::to_string(d);
        item->set_name(name);
        item->transform()->SetParent(&obj->transform(), false);
        item->transform()->set_localPosition({0, 0, -0.001f});
        item->set_layer(obj->layer());
        key->set_label(name);
        // Read once, from the "0" key, before a layout can change it. update_presentation starts
        // from this value each time, so a numeral raised for a small pad returns to its own size
        // when the pad grows again.
        if (kplIGui3dMeshText* label = key->text(); label && d == 0) m_numeralSize = label->fontSize();
        if (kplIGui3dMesh* mesh = item->mesh(); mesh && skin) mesh->set_texture(skin->itemBackgroundTexture());
        // Connected before key->Update(), so a state raised by that first update already reaches
        // on_key_state. This handler is added to the key's event, whereas create_free_key replaces
        // the whole event.
        m_stateConnections[static_cast<std::size_t>(d)] = key->onGfxStateCallback().Connect(
            [this](kplIGui3dButtonProController* sender, EGfxState state) { on_key_state(sender, state); });
        key->Update(); // the resting look: the digit without its picture
        m_numbers[static_cast<std::size_t>(d)] = std::move(ref);
    }
    for (int d = 0; d < 10; ++d) {
        kplIGui3dButtonProController* key = m_numbers[static_cast<std::size_t>(d)].get();
        if (!key) continue;
        m_clickConnections[static_cast<std::size_t>(d)] =
            key->onClickedCallback().Connect([this, d](kplIGui3dButtonProController*) {
                // The digit is stored before the event is raised, so a listener that reads
                // lastNumber() inside its handler gets the digit just clicked and not the one
                // before.
                m_lastNumber = d;
                m_onNumberCallback(this);
            });
    }

    m_lines = std::make_unique<kplGui3dMeshChart>(0);
    m_lines->Init();
    if (engine::SceneObject* lines = m_lines->gameObject()) {
        lines->set_name("_lines");
        engine::Transform& t = lines->transform();
        t.SetParent(&obj->transform(), false);
        t.set_localPosition({0, 0, -0.001f});
        // the chart draws a point (x, y) at (y, -x); a quarter turn puts it back at (x, y)
        t.set_localRotation(engine::Quaternion::Euler(0, 0, 90));
        lines->set_layer(obj->layer());
    }
    m_lines->set_eType(EChartType::MixedLine);
    if (skin) m_lines->set_color(skin->lineColor());
    // Eight entries are two end points for each of four lines. The colours keep this white for
    // good; the points are rewritten by each layout.
    m_linesColors.fill(engine::Color::white());
    m_linesPoints.fill(Vector3{0, 0, 0});

    m_optionLeft = create_free_key(*obj, "_optionLeft");
    m_optionRight = create_free_key(*obj, "_optionRight");
}

kplControllerRef<kplIGui3dButtonProController>
kplGui3dNumericPadProController::create_free_key(engine::SceneObject& parent, const char* name) {
    kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
    kplIGui3dButtonProController* key = ref.get();
    kplIGui3dItem* item = key ? key->item() : nullptr;
    // The reference is returned even when it is empty or has no item; the layout, layer and
    // transparency code test for that.
    if (!item) return ref;
    item->set_name(name);
    item->transform()->SetParent(&parent.transform(), false);
    item->set_layer(parent.layer());
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color(engine::Color::clear());
    }
    // Assigning an empty event drops every handler the button came with, which leaves
    // IgnoreGfxState as the only one. Otherwise a press could paint over the clear colour set
    // above.
    key->onGfxStateCallback() = kplGui3dButtonProGfxEvent{};
    key->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    key->set_label("");
    if (kplIGui3dMeshText* label = key->text()) label->Update();
    item->set_isActive(true);
    return ref;
}

// The connections go first, so no key can call into the pad while its parts are being terminated.
// The free keys need no such step, since their handler is a plain function that does not hold the
// pad. The tests cover a pad whose onAwake returned early.
void kplGui3dNumericPadProController::onDestroy() {
    for (auto& c : m_stateConnections) c.Reset();
    for (auto& c : m_clickConnections) c.Reset();
    if (m_lines) m_lines->Term();
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dNumericPadProController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dNumericPadProController::text() const { return m_textItem.get(); }

// The index is the digit. The pointers do not own the keys, and an entry is null where no button
// could be created.
std::array<kplIGui3dButtonProController*, 10> kplGui3dNumericPadProController::numbers() const {
    std::array<kplIGui3dButtonProController*, 10> out{};
    for (std::size_t d = 0; d < out.size(); ++d) out[d] = m_numbers[d].get();
    return out;
}

void kplGui3dNumericPadProController::on_key_state(kplIGui3dButtonProController* key, EGfxState state) {
    kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dItem* item = key ? key->item() : nullptr;
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    kplIGui3dMeshText* label = key ? key->text() : nullptr;
    // Picture and numeral change together or not at all: with any of the three missing, the key
    // keeps its present look.
    if (!skin || !mesh || !label) return;
    switch (state) {
    case EGfxState::Selected:
        mesh->set_isTrasparent(false);
        mesh->set_color(skin->backgroundSelectedColor());
        label->set_color(skin->textSelectedColor());
        break;
    case EGfxState::NotSelected:
        mesh->set_isTrasparent(true);
        mesh->set_color(skin->backgroundColor());
        label->set_color(skin->textColor());
        break;
    // LongDown and Disable leave the transparency flag alone, so it stays as the last Selected or
    // NotSelected set it.
    case EGfxState::LongDown:
        mesh->set_color(skin->backgroundColor() * 0.5f);
        label->set_color(kplGui3dPanelParts::HeldTextColor(*skin));
        break;
    case EGfxState::Disable:
        mesh->set_color(skin->backgroundDisabledColor());
        label->set_color(kplGui3dPanelParts::DisabledTextColor(*skin, mesh));
        break;
    default: return; // not a look
    }
    label->Update();
}

// Runs as the item's layer callback and passes the layer on to the parts, each of which is a scene
// object of its own.
void kplGui3dNumericPadProController::move_to_layer(int layer) {
    for (const auto& k : m_numbers)
        if (kplIGui3dButtonProController* key = k.get()) kplGui3dPanelParts::MoveToLayer(key->item(), layer);
    if (m_textItem) kplGui3dPanelParts::MoveToLayer(m_textItem->gameObject(), layer);
    if (m_lines) kplGui3dPanelParts::MoveToLayer(m_lines->gameObject(), layer);
    for (kplIGui3dButtonProController* key : {m_optionLeft.get(), m_optionRight.get()})
        if (key) kplGui3dPanelParts::MoveToLayer(key->item(), layer);
}

void kplGui3dNumericPadProController::set_transparency(float t) {
    for (const auto& k : m_numbers)
        if (kplIGui3dButtonProController* key = k.get(); key && key->item()) key->item()->set_transparency(t);
    if (m_textItem) m_textItem->set_transparency(t);
    if (m_lines) m_lines->set_transparency(t);
    for (kplIGui3dButtonProController* key : {m_optionLeft.get(), m_optionRight.get()})
        if (key && key->item()) key->item()->set_transparency(t);
}

// Works in the item's local units with the origin at its top-left corner, so x grows to the right
// and rows go down into negative y. The whole grid follows from the item's size: 300 by 200 gives
// cells of 100 by 50.
void kplGui3dNumericPadProController::update_presentation() {
    if (!m_baseItem) return;
    const Vector3 size = m_baseItem->size();
    if (m_textItem) {
        m_textItem->set_containerSize(size);
        m_textItem->Update();
    }
    const float a = size.x / 3, b = 0.25f * size.y;
    // a square picture with the side of the cell's shorter edge (none for a flat cell)
    Vector3 scale{1, 1, 1};
    // For a cell of 100 by 50 the scale is 0.5 in x, which makes the picture 50 by 50. The test
    // keeps a zero edge out of the division.
    if (a > 0 && b > 0) scale = a >= b ? Vector3{b / a, 1, 1} : Vector3{1, a / b, 1};
    const float side = std::min(a, b);
    // the label's own size; under a legible em on the screen (the small keys of a scaled
    // pad) raised to it, as far as its key holds it
    float numeral = m_numeralSize;
    const kplIGui3dOrthogonalCameraProController* camera = kpl::Stage::Gui::System::mainCamera();
    const float scaleY = m_baseItem->transform() ? m_baseItem->transform()->lossyScale().y : 1.0f;
    // Dividing by the scale turns screen pixels into the pad's own units. With a pixel of 0.01 and
    // a scale of 0.5, ten pixels are 0.2; a key side of 0.3 caps that at 0.18, so a numeral of 0.1
    // becomes 0.18. One of 0.25 stays, as the outer max never shrinks it.
    if (camera && scaleY > 0 && side > 0)
        numeral = std::max(numeral, std::min(kNumeralPixels * camera->pixelSize().y / scaleY, 0.6f * side));
    auto place = [&](kplIGui3dButtonProController* key, float x, float y) {
        kplIGui3dItem* item = key ? key->item() : nullptr;
        if (!item) return;
        item->set_size({a, b, size.z});
        item->transform()->set_localPosition({x, y, -0.001f});
    };
    for (int d = 0; d < 10; ++d) {
        kplIGui3dButtonProController* key = m_numbers[static_cast<std::size_t>(d)].get();
        if (!key || !key->item()) continue;
        if (kplIGui3dMesh* mesh = key->item()->mesh()) {
            mesh->set_scale(scale);
            mesh->Update();
        }
        if (kplIGui3dMeshText* label = key->text()) {
            label->set_fontSize(numeral);
            label->Update();
        }
        if (d == 0) {
            place(key, a, -3 * b);
        } else {
            // Digit 6 gives column 2 and row 1, so it goes to (2a, -b). Zero does not fit this
            // formula and is placed on its own above.
            const int column = (d - 1) % 3, row = (d - 1) / 3;
            place(key, column * a, -row * b);
        }
    }

    // Line i uses entries 2i and 2i + 1. With b = 50 the lines lie at 0, -50, -100 and -150; none
    // is drawn along the bottom edge.
    for (int i = 0; i < 4; ++i) {
        const float y = -i * b;
        m_linesPoints[static_cast<std::size_t>(2 * i)] = {0, y, 0};
        m_linesPoints[static_cast<std::size_t>(2 * i + 1)] = {size.x, y, 0};
    }
    if (m_lines) {
        // The chart gets fresh copies on each layout, so rewriting the member arrays later cannot
        // change data it still holds.
        m_lines->SetMixedLine(std::make_shared<std::vector<Vector3>>(m_linesPoints.begin(), m_linesPoints.end()),
                              std::make_shared<std::vector<engine::Color>>(m_linesColors.begin(), m_linesColors.end()));
        m_lines->Update();
    }

    place(m_optionLeft.get(), 0, -3 * b);
    place(m_optionRight.get(), 2 * a, -3 * b);
}
