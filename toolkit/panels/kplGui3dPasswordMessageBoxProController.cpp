/*
 * Builds a password prompt out of a panel button that serves as backdrop and three parts made by
 * the GUI system: a frame, a text field and a line border. onAwake makes the body first,
 * subscribes to its item's changes and then hangs the parts under it; it gives them no size or
 * place. That is left to the layout, which runs on each screen or size change and on Update. A tap
 * on the backdrop and the end of keyboard input meet in one event, whose handlers fetch the text
 * with GetValue. A part that could not be made is none, and the layout and the triggers pass over
 * it.
 */
#include "toolkit/panels/kplGui3dPasswordMessageBoxProController.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"

using Action = kplKeyboardManagerControllerEKeybordAction;
using engine::Vector3;

namespace {

// Takes none and answers none, so the triggers and the layout can name parts that do not exist yet
// or were never made.
kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// A part made by the GUI system, named, under the body, on its layer.
void Adopt(kplIGui3dBaseController* part, kplIGui3dItem& body, const std::string& name) {
    // Needed once per part, right after it is made: later layer changes reach it through the
    // trigger subscribed in onAwake, but the body's present layer does not.
    kplIGui3dItem* item = ItemOf(part);
    if (!item) return;
    item->set_name(name);
    item->transform()->SetParent(body.transform(), false);
    item->set_layer(body.layer());
}

void Place(kplIGui3dItem* item, const Vector3& size, const Vector3& localPosition) {
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition(localPosition);
}

} // namespace

// The callbacks made in onAwake hold a bare `this`, so the controller must stay where it is and
// outlive the events it subscribed to.
kplGui3dPasswordMessageBoxProController::kplGui3dPasswordMessageBoxProController() = default;
kplGui3dPasswordMessageBoxProController::~kplGui3dPasswordMessageBoxProController() = default;

void kplGui3dPasswordMessageBoxProController::onAwake(engine::Component* behaviour) {
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    // Without a body nothing is subscribed and no part is made; GetValue then answers an empty
    // string and the layout returns at once.
    if (!body) return;

    // the backdrop keeps its look when pressed; a tap on it confirms
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    m_base.onClickedCallback() += [this](kplIGui3dButtonProController*) { confirm(); };

    // Subscribed before the parts exist. That works because the handlers read the member refs when
    // they run, not now.
    kplGui3dPanelParts::Follow(
        *body, {.layout = [this] { update_presentation(); },
                .layer =
                    [this](int layer) {
                        engine::Log::Info("SET LAYER " + std::to_string(layer) + " TO PASSWORD MESSAGE BOX");
                        kplGui3dPanelParts::MoveToLayer(ItemOf(m_message.get()), layer);
                        kplGui3dPanelParts::MoveToLayer(ItemOf(m_input.get()), layer);
                        kplGui3dPanelParts::MoveToLayer(ItemOf(m_border.get()), layer);
                    },
                .transparency =
                    [this](float t) {
                        for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
                                 m_message.get(), m_input.get(), m_border.get()})
                            if (kplIGui3dItem* i = ItemOf(part)) i->set_transparency(t);
                    }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_text("");
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    // None before the GUI system has a skin; the frame then keeps the look it was made with.
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();

    m_message = kpl::Stage::Gui::System::CreateButtonRef();
    if (kplIGui3dButtonProController* frame = m_message.get()) {
        Adopt(frame, *body, "_message");
        // With its look frozen, a press on the frame does not replace the texture and colour set
        // below.
        frame->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
        if (kplIGui3dMesh* mesh = frame->item()->mesh(); mesh && skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorC());
        }
        frame->set_label("");
    }

    m_input = kpl::Stage::Gui::System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_input.get()) {
        Adopt(field, *body, "_input");
        // The field is as large as the frame and lies in front of it, so its picture is removed
        // here and its background made fully transparent below; otherwise it would cover the
        // frame.
        if (kplIGui3dMesh* mesh = field->item()->mesh()) mesh->set_texture(nullptr);
        field->set_editable(true);
        if (kplIGui3dMeshText* label = field->text()) label->set_password(true);
        field->set_backgroundColor({0, 0, 0, 0});
        field->set_textValue("");
        field->set_placeholderValue("Password");
        field->Update();
        if (kplKeyboardManagerEvent* keyboard = field->onKeyboardCallback()) {
            *keyboard += [this](kplIKeyboardManagerController*, Action a, kplIGui3dTextProController*) {
                // Handlers cannot tell the two endings apart, as both lead to the same event.
                // Other keyboard actions are ignored.
                if (a == Action::Done || a == Action::Cancel) confirm();
            };
        }
    }

    m_border = kpl::Stage::Gui::System::CreateLineBorderRef();
    if (kplIGui3dLineBorderProController* border = m_border.get()) {
        Adopt(border, *body, "_border");
        border->set_lineColor({255, 255, 255, 255});
        border->set_radius(0);
    }

    m_zHeight = m_base.zHeight() - 0.001f;
}

std::string kplGui3dPasswordMessageBoxProController::GetValue() const {
    const kplIGui3dTextProController* field = m_input.get();
    return field ? field->textValue() : std::string();
}

void kplGui3dPasswordMessageBoxProController::Update() {
    // The layout comes second, so the backdrop's picture and colour written there are the last
    // ones set.
    m_base.Update();
    update_presentation();
}

void kplGui3dPasswordMessageBoxProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();

    // the backdrop
    if (kplIGui3dMesh* mesh = body->mesh()) {
        if (kplGui3dPanelParts::useFX()) {
            // These are filled by the call below and used only when it answers true; the starting
            // layer 0 is never applied by itself.
            int layer = 0;
            std::shared_ptr<engine::RenderTexture> blurred;
            engine::Vector2 offset, textureSize;
            if (kpl::Stage::Gui::System::GetBluredTextureSetting(this, layer, blurred, offset, textureSize)) {
                // Changing the body's layer sets off the layer trigger from onAwake, which takes
                // the frame, field and border along.
                body->set_layer(layer);
                mesh->set_textureRender(blurred);
            }
            mesh->set_color(engine::Color::white());
        } else {
            mesh->set_color(engine::Color32(0, 0, 0, 210));
            mesh->set_texture(nullptr);
        }
    }

    // the frame, two rows high and centred; its pattern repeats once per row height
    const float row = kplGui3dPanelParts::RowHeight();
    // With a body of 2.2 x 2 and a row of 0.2 the frame is 2.0 x 0.4, and `at` becomes (0.1,
    // -0.8): the offsets count from the body's upper left corner, with y running down as negative.
    const Vector3 frameSize{size.x / 1.1f, 2 * row, 0};
    const Vector3 at{(size.x - frameSize.x) / 2, -(size.y - frameSize.y) / 2, 0};
    if (kplIGui3dItem* frame = ItemOf(m_message.get())) {
        // For any positive row this gives 2 repeats, as the frame is two rows high; a row of 0
        // falls back to 1 instead of dividing by zero.
        if (kplIGui3dMesh* mesh = frame->mesh()) mesh->set_textureSize({1, row > 0 ? frameSize.y / row : 1});
        Place(frame, frameSize, {at.x, at.y, -0.001f});
    }

    if (kplIGui3dTextProController* field = m_input.get()) {
        // Smaller z is nearer to the viewer: -0.005 puts the field in front of the frame and
        // border, which share -0.001.
        Place(field->item(), frameSize, {at.x, at.y, -0.005f});
        if (kplIGui3dMeshText* label = field->text())
            label->set_fontSize(
                kplGui3dPanelParts::FontSize({frameSize.x, frameSize.y}, kplIGui3dAppUtility::EFontSize::medium, 1));
        field->Update();
    }

    Place(ItemOf(m_border.get()), frameSize, {at.x, at.y, -0.001f});
}

// The typed text is neither checked nor passed along, so an empty entry is reported like any
// other.
void kplGui3dPasswordMessageBoxProController::confirm() { m_onConfirmPassword(this); }
