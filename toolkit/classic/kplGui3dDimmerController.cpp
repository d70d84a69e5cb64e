/*
 * Builds the panel, title, two switches and slider once in onAwake, and from then on reacts to
 * callbacks. A size change or Update runs update_presentation, which places the parts from the
 * current panel size, while a screen change refreshes only the title. Switch clicks pass through
 * select_button before they reach the outer delegate; slider changes are forwarded directly. A
 * part that could not be created leaves its reference empty, and the layout and highlight code
 * skips it.
 */
#include "toolkit/classic/kplGui3dDimmerController.h"

#include "engine/Component.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/NumberFormat.h"
#include "toolkit/classic/kplGui3dClassicParts.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/core/kplGui3dItem.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"

using engine::Vector3;

namespace {

constexpr const char* kOwner = "kplGui3dDimmer";
constexpr float kButtonHeight = 0.4f;
constexpr float kSliderHeight = 0.2f;

// Sets the size before the position; a part with no item or transform is left out of the layout
// without an error.
void Place(kplIGui3dBaseController* part, const Vector3& size, float x, float y) {
    kplIGui3dItem* item = kplGui3dClassicParts::ItemOf(part);
    if (!item || !item->transform()) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, -0.01f});
}

} // namespace

kplGui3dDimmerController::kplGui3dDimmerController() = default;
kplGui3dDimmerController::~kplGui3dDimmerController() = default;

// Without a component or scene object nothing is built, and the layout methods then return early
// because m_baseItem is empty.
void kplGui3dDimmerController::onAwake(engine::Component* behaviour) {
    engine::SceneObject* obj = behaviour ? behaviour->sceneObject() : nullptr;
    if (!obj) return;
    m_baseItem = kplGui3dClassicParts::CreateItem(*obj, this);
    // These handlers are registered before the title and parts exist, so they must cope with empty
    // members if an event arrives during construction.
    m_baseItem->onScreenChangedCallback() += [this](float, float) { update_title(); };
    m_baseItem->onLayerChangedCallback() += [this](engine::SceneObject* o, int) {
        if (!o) return;
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_intensity.get()), o->layer());
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_switchOff.get()), o->layer());
        kplGui3dClassicParts::MoveToLayer(kplGui3dClassicParts::ItemOf(m_switchOn.get()), o->layer());
        if (m_textItem) kplGui3dClassicParts::MoveToLayer(m_textItem->gameObject(), o->layer());
    };
    m_baseItem->onSizeChangedCallback() += [this](kplIGui3dItem*, Vector3, Vector3) {
        update_title();
        update_presentation();
    };

    // Without a skin the mesh keeps its own colour and texture but still gets the widget corners.
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    if (kplIGui3dMesh* mesh = m_baseItem->mesh()) {
        if (skin) {
            mesh->set_color(skin->backgroundColor());
            mesh->set_texture(skin->backgroundTexture());
        }
        kplGui3dClassicParts::SetWidgetCorners(*mesh);
        mesh->Update();
    }

    m_textItem = kplGui3dClassicParts::CreateText(*obj, -0.01f);
    m_textItem->set_editable(false);
    m_textItem->set_anchor(engine::TextAnchor::UpperCenter);
    m_textItem->set_offset({0, -0.01f, 0});
    m_textItem->set_text("Dimmer Light");
    if (skin) m_textItem->set_color(skin->textColor());
    m_textItem->Update();

    const struct {
        kplControllerRef<kplIGui3dButtonController>* button;
        const char* name;
        // The id is what select_button stores and what onSwitchChanged reports: 1 for on, 0 for
        // off.
        std::uint8_t id;
    } switches[] = {{&m_switchOn, "_switchOn", 1}, {&m_switchOff, "_switchOff", 0}};
    for (const auto& s : switches) {
        *s.button = kplGui3dClassicParts::CreateButton(*obj, s.name, -0.01f, kOwner);
        kplIGui3dButtonController* button = s.button->get();
        // An empty button is skipped so that the other switch and the slider are still built.
        if (!button) continue;
        kplIGui3dItem* item = button->item();
        if (kplIGui3dMesh* mesh = item->mesh()) {
            kplGui3dClassicParts::SetWidgetCorners(*mesh);
            mesh->Update();
        }
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            // The id is captured by value because the switches table is gone once onAwake returns.
            // Selecting before notifying lets a listener that reads selectedSwitch see the new
            // value.
            callbacks->onClickedCallback() += [this, id = s.id](const kplSelectionManager::SelectionDataPtr&) {
                select_button(id);
                m_onSwitchChanged(id);
            };
        }
        if (kplIGui3dMeshText* caption = button->text()) {
            caption->set_anchor(engine::TextAnchor::LowerCenter);
            caption->set_editable(false);
            // Moves the caption down by its own height, as measured here: a height of 0.08 gives a
            // y offset of -0.08.
            caption->set_offset({0, -caption->textBounds().size().y, 0});
            caption->Update();
        }
    }

    m_intensity = kplGui3dClassicParts::CreateSlider(*obj, "_intensity", -0.01f, kOwner);
    if (kplIGui3dSliderController* slider = m_intensity.get()) {
        slider->onChangedCallback() += [this](float v) { m_onIntensityChanged(v); };
        if (kplSelectionCallbacks* callbacks = slider->item()->selectionCallbacks()) {
            // Fetches the slider again at release, so an empty reference is skipped and the
            // reported value is the one current at that moment.
            callbacks->onUpCallback() += [this](const kplSelectionManager::SelectionDataPtr&) {
                if (kplIGui3dSliderController* s = m_intensity.get()) m_onIntensityChangedEnd(s->value());
            };
        }
        slider->set_step(0.01f);
        slider->set_min(0);
        slider->set_max(1);
        slider->set_value(0);
        // Assigned with =, not added with +=, because this callback returns the text to show: 0.07
        // becomes "7 %".
        slider->onFormatInfoCallback() = [](float v) { return platform::FormatNumber(v * 100, "F0") + " %"; };
    }

    // Runs last, when all the parts have been created, so that they get a first layout without
    // waiting for a size change.
    update_presentation();
}

// Neither pointer is reset, so item() and text() go on returning the terminated objects until the
// controller is destroyed.
void kplGui3dDimmerController::onDestroy() {
    if (m_textItem) m_textItem->Term();
    if (m_baseItem) m_baseItem->Term();
}

kplIGui3dItem* kplGui3dDimmerController::item() const { return m_baseItem.get(); }
kplIGui3dMeshText* kplGui3dDimmerController::text() const { return m_textItem.get(); }

// Does not raise onSwitchChanged, so setting selectedSwitch from code is silent. The id is stored
// unchecked: 5 would be returned by selectedSwitch while both highlights stay as they were.
void kplGui3dDimmerController::select_button(std::uint8_t id) {
    m_selectedSwitch = id;
    const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    // With no skin the selected colour equals the cleared one, so the two switches look alike.
    const engine::Color selected = skin ? skin->selectionColor() : engine::Color(0, 0, 0, 0);
    const engine::Color cleared(0, 0, 0, 0);
    auto paint = [](kplIGui3dButtonController* b, const engine::Color& c) {
        kplIGui3dMesh* mesh = b && b->item() ? b->item()->mesh() : nullptr;
        if (mesh) mesh->set_alphaColor(c);
    };
    if (id == 1) {
        paint(m_switchOn.get(), selected);
        paint(m_switchOff.get(), cleared);
    } else if (id == 0) {
        paint(m_switchOn.get(), cleared);
        paint(m_switchOff.get(), selected);
    }
    for (kplIGui3dButtonController* b : {m_switchOn.get(), m_switchOff.get()})
        if (b && b->text()) b->text()->Update();
}

void kplGui3dDimmerController::update_title() {
    if (!m_textItem || !m_baseItem) return;
    m_textItem->set_containerSize(m_baseItem->size());
    m_textItem->Update();
}

void kplGui3dDimmerController::update_presentation() {
    if (!m_baseItem) return;
    update_title();
    const Vector3 size = m_baseItem->size();
    // For a panel 2 wide each button is 0.8 wide: off spans 0.1 to 0.9 and on spans 1.1 to 1.9,
    // leaving 0.1 at each side and 0.2 between them. The y values are negative because the parts
    // are placed downward from the panel's origin.
    const Vector3 button{0.4f * size.x, kButtonHeight, 0.4f * size.z};
    Place(m_switchOff.get(), button, 0.05f * size.x, -0.1f * size.y);
    Place(m_switchOn.get(), button, 0.55f * size.x, -0.1f * size.y);
    Place(m_intensity.get(), {0.9f * size.x, kSliderHeight, 0.9f * size.z}, 0.05f * size.x, -0.7f * size.y);
    // The slider updates after Place has given it its new size.
    if (kplIGui3dSliderController* slider = m_intensity.get()) slider->Update();
}
