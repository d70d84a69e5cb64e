#include "toolkit/panels/MyItemController.h"

#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/text/TextTypes.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplContrast.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectable.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

#include <vector>

using engine::Vector3;
using Style = kplGui3dDropDownProControllerEVisualItemsStyle;

namespace {

// Where a colour drawn with its alpha on `face` comes out.
engine::Color DrawnOn(const engine::Color& c, const engine::Color& face) {
    return {face.r + (c.r - face.r) * c.a, face.g + (c.g - face.g) * c.a, face.b + (c.b - face.b) * c.a, 1};
}

// A random colour, every channel and alpha drawn from 0 to 1, kept where it reads on each
// of `faces` (the field's face and the list's rows); else the colour it draws there, made
// opaque and moved by the least step that reads on all of them (a dark or all but clear
// colour would vanish on the dark rows).
engine::Color RandomColorReadableOn(const std::vector<engine::Color>& faces) {
    const engine::Color wanted = kplMathUtility::CreateRandomColor(false);
    if (faces.empty()) return wanted;
    bool reads = true;
    for (const engine::Color& face : faces)
        reads = reads && kplContrast::Ratio(DrawnOn(wanted, face), face) >= kplContrast::kText;
    return reads ? wanted : kplContrast::ReadableOnAll(DrawnOn(wanted, faces.front()), faces);
}

} // namespace

MyItemController::MyItemController() : _feedbackBar(std::make_unique<kplGui3dMesh>(0)) {}
MyItemController::~MyItemController() = default;

void MyItemController::onAwake(engine::Component* behaviour) {
    _base.onAwake(behaviour);
    // with a look handler present the button leaves its restyling to the row: one look
    // when pressed, selected or disabled
    _base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplIGui3dItem* item = _base.item();
    if (!item) return;
    kplGui3dPanelParts::Follow(*item, {.layout = [this] { update_presentation(); },
                                       .layer =
                                           [this](int) {
                                               kplIGui3dItem* row = _base.item();
                                               const int layer = row ? row->gameObject()->layer() : 0;
                                               kplGui3dPanelParts::MoveToLayer(_feedbackBar->gameObject(), layer);
                                               if (kplIGui3dDropDownProController* d = _dropdown.get())
                                                   kplGui3dPanelParts::MoveToLayer(d->item(), layer);
                                           },
                                       .transparency =
                                           [this](float t) {
                                               _feedbackBar->set_transparency(t);
                                               if (kplIGui3dDropDownProController* d = _dropdown.get(); d && d->item())
                                                   d->item()->set_transparency(t);
                                           }});
    if (kplIGui3dMeshText* label = _base.text()) {
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    engine::SceneObject* obj = item->gameObject();
    const float depth = _base.zHeight();
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    engine::SceneObject* bar = engine::SceneObject::Create("_feedbackBar");
    bar->transform().SetParent(&obj->transform(), false);
    bar->transform().set_localPosition({0, 0, depth - 0.001f});
    bar->set_layer(obj->layer());
    _feedbackBar->Init(bar);
    _feedbackBar->set_color(skin ? skin->warningColor() : engine::Color::yellow());
    _feedbackBar->set_size(item->size());
    _feedbackBar->Update();
    bar->set_active(false);

    _dropdown = kpl::Stage::Gui::System::CreateDropDownRef();
    kplIGui3dDropDownProController* dropdown = _dropdown.get();
    if (dropdown && dropdown->item()) {
        m_selection = dropdown->onSelectionChangedCallback().Connect(
            [this](kplIGui3dDropDownProController*) { set_isFeedbackBarVisible(true); });
        kplIGui3dItem* field = dropdown->item();
        if (kplIGui3dMesh* mesh = field->mesh(); mesh && skin) mesh->set_color(skin->backgroundColor());
        field->transform()->SetParent(&obj->transform(), false);
        field->transform()->set_localPosition({0, 0, depth - 0.002f});
        kplGui3dPanelParts::MoveToLayer(field, obj->layer());
        add_entries();
        if (kplSelectionCallbacks* callbacks = field->selectionCallbacks())
            m_click = callbacks->onClickedCallback().Connect([this](const auto&) {
                kplIGui3dDropDownProController* d = _dropdown.get();
                if (!d) return;
                d->set_eVisualItemsStyle(d->eVisualItemsStyle() == Style::TavClassic ? Style::Normal
                                                                                     : Style::TavClassic);
            });
    }

    // presses on the feedback bar or the drop-down count as presses on the row
    if (kplSelectable* selectable = item->selectable())
        m_children = selectable->onChildrenNotify().Connect([this](const kplSelectionManager::SelectionDataPtr& d) {
            kplIGui3dItem* row = _base.item();
            if (kplSelectionCallbacks* cb = row ? row->selectionCallbacks() : nullptr) cb->Parse(d, row->gameObject());
        });

    _zHeight = (depth - 0.002f) + (dropdown ? dropdown->zHeight() : 0.0f);
}

void MyItemController::add_entries() {
    kplIGui3dDropDownProController* dropdown = _dropdown.get();
    dropdown->AddItem("...", engine::Color::gray());
    if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) {
        const std::vector<engine::Color> faces = {skin->backgroundColor(), skin->tavBackgroundColorA(),
                                                  skin->tavBackgroundColorB()};
        const auto add = [dropdown, &faces](const std::vector<std::string>& names,
                                            const std::shared_ptr<kplGui3dAtlas>& atlas) {
            for (const std::string& name : names)
                dropdown->AddItem(name, RandomColorReadableOn(faces), atlas ? atlas->texture() : nullptr,
                                  atlas ? atlas->Get(name) : engine::Vector4{0, 0, 0, 0});
        };
        add(skin->iconsNames(), skin->icons());
        add(skin->tavIconsNames(), skin->tavIcons());
    }
    dropdown->AddItem(kLastEntry, engine::Color::white());
}

void MyItemController::onDestroy() {
    m_selection.Disconnect();
    m_click.Disconnect();
    m_children.Disconnect();
    _feedbackBar->Term();
    _base.onDestroy();
}

bool MyItemController::isFeedbackBarVisible() const {
    const engine::SceneObject* bar = _feedbackBar->gameObject();
    return bar && bar->active();
}

void MyItemController::set_isFeedbackBarVisible(bool visible) {
    if (engine::SceneObject* bar = _feedbackBar->gameObject()) bar->set_active(visible);
}

void MyItemController::Update() {
    _base.Update();
    update_presentation();
}

void MyItemController::update_presentation() {
    kplIGui3dItem* item = _base.item();
    if (!item) return;
    const Vector3 size = item->size();
    const float w = size.x, h = size.y;
    _feedbackBar->set_size({0.005f, h, 0});
    _feedbackBar->Update();
    if (kplIGui3dMeshText* label = _base.text()) {
        label->set_offset({0.01f, 0, 0});
        label->Update();
    }
    if (kplIGui3dDropDownProController* dropdown = _dropdown.get(); dropdown && dropdown->item()) {
        kplIGui3dItem* field = dropdown->item();
        field->set_size({0.5f * w, 0.9f * h, 0});
        engine::Transform* t = field->transform();
        t->set_localPosition({0.5f * w - 0.05f * h, -0.05f * h, t->localPosition().z});
        dropdown->Update();
    }
}
