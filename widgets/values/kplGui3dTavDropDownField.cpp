/*
 * Builds the drop-down field and the button over it, then passes entry and selection calls on to
 * the field's controller. Create has to run first: until then, or when the GUI system gives no
 * field, queries answer with a default and changes do nothing. Entries and selection are read from
 * the toolkit controller on each call and not copied here, so there is no second state to keep in
 * step. The static helpers hold no state either, and the row also uses them on parts of its own,
 * such as its text label.
 */
#include "widgets/values/kplGui3dTavDropDownField.h"

#include "core/Console.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <algorithm>

using engine::Vector3;
using System = kpl::Stage::Gui::System;

namespace {

constexpr float kPartDepth = -0.001f;

// Gives null both for a ref that holds no controller and for a controller without an item, so
// callers need a single test.
template <class Ref>
kplIGui3dItem* ItemOf(const Ref& ref) {
    auto* c = ref.get();
    return c ? c->item() : nullptr;
}

} // namespace

// Keeps the x and y the part has once it is under the row and replaces only z. The layer is copied
// at this moment; a later change of the row's layer does not pass through here.
void kplGui3dTavDropDownField::Parent(kplIGui3dItem& part, kplIGui3dItem& row, float z) {
    part.transform()->SetParent(row.transform(), false);
    const Vector3 p = part.transform()->localPosition();
    part.transform()->set_localPosition({p.x, p.y, z});
    part.set_layer(row.layer());
}

void kplGui3dTavDropDownField::Place(kplIGui3dItem* item, Vector3 size, float x, float y, float z) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, z});
}

void kplGui3dTavDropDownField::SetActive(kplIGui3dButtonProController* button, bool active) {
    if (kplIGui3dItem* item = button ? button->item() : nullptr) item->set_isActive(active);
}

kplIGui3dItem* kplGui3dTavDropDownField::field_item() const { return ItemOf(m_dropDown); }
kplIGui3dItem* kplGui3dTavDropDownField::over_item() const { return ItemOf(m_overButton); }

// Both callbacks are moved into the toolkit's handlers and called without a test, so they must
// hold a callable, and whatever they capture must live as long as the parts can raise them. The
// field is made before the over button because the button takes its x and y from it.
void kplGui3dTavDropDownField::Create(kplIGui3dItem& row, EItemsStyle style, std::function<void()> onSelection,
                                      std::function<void()> onOverTap, std::string_view who) {
    m_dropDown = System::CreateDropDownRef();
    if (kplIGui3dItem* field = field_item()) {
        field->set_name("_dropDown");
        Parent(*field, row, kPartDepth);
        m_dropDown->set_eVisualItemsStyle(style);
        m_dropDown->onSelectionChangedCallback() +=
            [onSelection = std::move(onSelection)](kplIGui3dDropDownProController*) { onSelection(); };
        if (kplIGui3dMesh* mesh = field->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.01f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
    } else {
        // A missing field does not end the set-up: the over button is still made and keeps its own
        // x and y.
        kpl::Console::WriteLine(std::string(who) + ": no drop-down field installed, the row has no field");
    }

    m_overButton = System::CreateButtonRef();
    if (kplIGui3dItem* over = over_item()) {
        over->set_name("_dropDownOverButton");
        Parent(*over, row, kPartDepth);
        if (kplIGui3dItem* field = field_item()) {
            const Vector3 f = field->transform()->localPosition();
            over->transform()->set_localPosition({f.x, f.y, kPartDepth});
        }
        if (kplIGui3dMesh* mesh = over->mesh()) mesh->set_isEmpty(true);
        over->set_isInteractive(false);
        m_overButton->set_label("");
        m_overButton->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        m_overButton->Update();
        m_overButton->onClickedCallback() +=
            [onOverTap = std::move(onOverTap)](kplIGui3dButtonProController*) { onOverTap(); };
    }
}

int kplGui3dTavDropDownField::selectedItem() const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    return d ? d->selectedItem() : -1;
}

void kplGui3dTavDropDownField::Select(int value) {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    if (!d) return;
    const int count = d->countItems();
    // With 3 entries, 7 selects entry 2, 1 stays 1 and -4 gives -1; with no entries each value
    // gives -1.
    d->set_selectedItem(count == 0 || value < 0 ? -1 : std::min(value, count - 1));
    d->Update();
}

int kplGui3dTavDropDownField::countItems() const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    return d ? d->countItems() : 0;
}

void kplGui3dTavDropDownField::ClearAllItems() {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->ClearAllItems();
}

void kplGui3dTavDropDownField::AddItem(const std::string& name) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name);
}

void kplGui3dTavDropDownField::AddItem(const std::string& name, const engine::Color& color) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name, color);
}

void kplGui3dTavDropDownField::AddItem(const std::string& name, std::shared_ptr<engine::Texture2D> texture,
                                       const engine::Vector4& textureTransform) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get()) d->AddItem(name, std::move(texture), textureTransform);
}

void kplGui3dTavDropDownField::AddItem(const std::string& name, const engine::Color& color,
                                       std::shared_ptr<engine::Texture2D> texture,
                                       const engine::Vector4& textureTransform) {
    if (kplIGui3dDropDownProController* d = m_dropDown.get())
        d->AddItem(name, color, std::move(texture), textureTransform);
}

std::optional<kplGui3dDropDownProControllerItem> kplGui3dTavDropDownField::GetItem(int index) const {
    kplIGui3dDropDownProController* d = m_dropDown.get();
    // The range test comes before the toolkit call, so a caller can pass selectedItem() straight
    // in: -1, for no selection, yields no entry.
    if (!d || index < 0 || index >= d->countItems()) return std::nullopt;
    return d->GetItem(index);
}
