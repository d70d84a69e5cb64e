/*
 * Builds a number entry overlay from a text field, a twelve-key matrix, a minus button and a save
 * button, and edits the number as text. Key taps go through onKey and minus taps through onMinus;
 * both read the field with textValue and write it back with set_text, so the field is the one
 * place the number is kept. GetValue and SetText convert between that text and a double in the
 * culture chosen by onAwake, which therefore has to run before them. Saving and closing are only
 * reported through callbacks. Each Update lays the parts out again from the body's size.
 */
#include "widgets/entry/kplGui3dTavNumericPadProController.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/render/RenderTexture.h"
#include "platform/Decimal.h"
#include "services/vnBackdrop.h"
#include "services/vnFactory.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplGui3dMeshBorder.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/panels/kplIGui3dTavButtonMatrixProController.h"
#include "toolkit/panels/kplIGui3dTavButtonPresetProController.h"

#include <algorithm>
#include <cctype>

using engine::Vector3;
using kpl::Stage::Gui::System;
using KeyState = kplGui3dTavButtonPresetProControllerEGfxState;

namespace {

// Local z of the parts relative to the pad's body, so that they do not share its plane.
constexpr float kChildDepth = -0.001f;
// the ninths of the layout, as single-precision constants
constexpr float kNinth = 0.11111111f;
constexpr float kTwoNinths = 0.22222222f;
// Down the pad's height the ninths add up as 1 free, 2 for the text, 4 for the keys, 1 for the
// bottom row and 1 free.
constexpr float kFourNinths = 0.44444445f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// A part made by the GUI system or the factory, named, under the pad, on its layer.
void Adopt(kplIGui3dBaseController* part, kplIGui3dItem& body, const std::string& name) {
    kplIGui3dItem* item = ItemOf(part);
    if (!item) return;
    item->set_name(name);
    item->transform()->SetParent(body.transform(), false);
    // Only z is changed here; x and y stay as they are until update_presentation places the part.
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kChildDepth});
    item->set_layer(body.layer());
}

void Place(kplIGui3dItem* item, const Vector3& size, float x, float y) {
    // A part that could not be made is skipped, and the others keep their places.
    if (!item) return;
    item->set_size(size);
    item->transform()->set_localPosition({x, y, kChildDepth});
}

// The tiled background look of the pad's fields.
void TiledLook(kplIGui3dMesh* mesh, const engine::Color& color, float height) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    if (!mesh) return;
    if (skin) mesh->set_texture(skin->tavBackgroundTexture());
    mesh->set_color(color);
    // The vertical repeat is the height in rows: a field 0.4 high with rows of 0.2 shows the
    // texture twice.
    mesh->set_textureSize({1, height / vnUtility::CalculateHeightRow(0)});
    mesh->Update();
}

// Prefers the culture of the text meshes' locale and falls back to en-US when that is unknown,
// invariant or its lookup throws. onAwake keeps the address of the result, so the culture has to
// outlive the pad.
const platform::Culture& PadCulture() {
    try {
        if (const platform::Culture* c = platform::Culture::Get(kplGui3dMeshText::locale()); c && !c->isInvariant())
            return *c;
    } catch (...) {}
    return platform::Culture::GetOr("en-US");
}

bool Contains(const std::string& text, const std::string& part) {
    // An empty part counts as not contained, whereas std::string::find alone would report it at
    // position 0.
    return !part.empty() && text.find(part) != std::string::npos;
}

} // namespace

kplGui3dTavNumericPadProController::kplGui3dTavNumericPadProController() = default;
kplGui3dTavNumericPadProController::~kplGui3dTavNumericPadProController() = default;

void kplGui3dTavNumericPadProController::onAwake(engine::Component* behaviour) {
    // Comes first because the key labels below need the decimal separator, and the text methods
    // dereference this pointer without a test.
    m_cultureInfo = &PadCulture();
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float R = vnUtility::CalculateHeightRow(0);

    m_base.onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
    if (kplIGui3dMesh* mesh = body->mesh()) {
        mesh->set_texture(nullptr);
        mesh->set_color({0, 0, 0, 1});
        mesh->Update();
    }
    body->set_transparency(0);
    // A tap beside the keys only raises the callback; taking the pad down is left to the listener.
    m_base.onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onCloseNumericPad(this); };
    // Registered before the parts exist, so the handlers fetch each part when they are called.
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { move_to_layer(layer); },
                                       .transparency = [this](float t) { set_transparency(t); }});
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_text("");
        label->Update();
    }

    // the key matrix
    try {
        m_numPad = vnFactory::CreateButtonMatrix();
    } catch (const kpl::kplException& e) {
        kpl::Console::WriteLine(e);
    }
    if (kplIGui3dTavButtonMatrixProController* matrix = m_numPad.get()) {
        Adopt(matrix, *body, "_numPad");
        matrix->CreateMatrix(3, 4);
        // The height of 2 is provisional: update_presentation tiles the matrix again with its real
        // height, and does the same for the text field.
        if (skin) TiledLook(matrix->item()->mesh(), skin->tavBackgroundColorA(), 2);
        // One entry per matrix button, in the order of buttons(). The null entry stands for the
        // decimal separator, which depends on the culture: "." for en-US, "," for de-DE.
        static const char* const kKeys[12] = {"7", "8", "9", "4", "5", "6", "1", "2", "3", nullptr, "0", "C"};
        const std::vector<kplIGui3dTavButtonPresetProController*> keys = matrix->buttons();
        // Bounded by both the buttons there are and the twelve labels, so a matrix of another size
        // cannot read past kKeys.
        for (std::size_t i = 0; i < keys.size() && i < 12; ++i) {
            kplIGui3dTavButtonPresetProController* key = keys[i];
            if (!key) continue;
            const std::string id = kKeys[i] ? kKeys[i] : m_cultureInfo->decimalSeparator;
            key->onGfxStateCallback().Set(
                [this](kplIGui3dTavButtonPresetProController* k, KeyState s) { on_key_look(k, s); });
            if (kplIGui3dMesh* mesh = ItemOf(key)->mesh()) {
                mesh->set_texture(nullptr);
                mesh->set_color({0, 0, 0, 0});
                mesh->Update();
            }
            // The second image is the fill that on_key_look turns on for a selected key; it starts
            // out clear.
            if (kplGui3dMesh* shade = key->secondImage()) {
                shade->set_texture(nullptr);
                shade->set_color({0, 0, 0, 0});
                shade->Update();
            }
            key->set_label(id);
            // The ID is what the click handler passes to onKey, so it has to be exactly the digit,
            // the separator or "C" that onKey compares with.
            key->set_ID(id);
            if (kplIGui3dMeshText* label = key->text()) {
                label->set_fontSize(0.4f * R);
                if (skin) label->set_color(skin->textColor());
                label->Update();
            }
            key->onClickedCallback() += [this](kplIGui3dTavButtonPresetProController* k) {
                if (k) onKey(k->ID());
            };
        }
    }

    // the text field
    m_textValue = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_textValue.get()) {
        Adopt(field, *body, "_textValue");
        if (skin) TiledLook(field->item()->mesh(), skin->tavBackgroundColorB(), 2);
        // A starting size only; update_presentation replaces it at the next layout.
        field->item()->set_size({1, 0.25f, 0});
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_overflow(false);
            t->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLine);
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            if (skin) t->set_color(skin->textColor());
            t->set_fontSize(0.9f * R);
            t->set_text("");
            t->Update();
        }
    }

    // the save key and the minus button
    m_saveButton = System::CreateButtonRef();
    if (kplIGui3dButtonProController* save = m_saveButton.get()) {
        Adopt(save, *body, "_saveButton");
        save->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        if (kplIGui3dMesh* mesh = save->item()->mesh()) {
            mesh->set_texture(nullptr);
            if (skin) mesh->set_color(skin->tavSelectionColor());
            mesh->Update();
        }
        std::string label = vnUtility::Translate("Set");
        // Works byte by byte. The unsigned char parameter matters because toupper is undefined for
        // negative values other than EOF, and a byte of a non-ASCII letter is negative where char
        // is signed.
        std::transform(label.begin(), label.end(), label.begin(), [](unsigned char c) { return std::toupper(c); });
        save->set_label(label);
        if (kplIGui3dMeshText* t = save->text()) {
            t->set_color({0, 0, 0, 1});
            t->set_fontSize(0.3f * R);
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            t->Update();
        }
        // Raised without looking at the text; a listener learns from GetValue whether it is a
        // number.
        save->onClickedCallback() += [this](kplIGui3dButtonProController*) { m_onSaveNumericPad(this); };
    }
    m_minusButton = System::CreateButtonRef();
    if (kplIGui3dButtonProController* minus = m_minusButton.get()) {
        Adopt(minus, *body, "_minusButton");
        minus->onGfxStateCallback().Set(&kplGui3dPanelParts::IgnoreGfxState);
        minus->set_label("-");
        if (kplIGui3dMeshText* t = minus->text()) {
            if (skin) t->set_color(skin->textColor());
            t->set_fontSize(0.4f * R);
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            t->Update();
        }
        minus->onClickedCallback() += [this](kplIGui3dButtonProController*) { onMinus(); };
        if (skin) TiledLook(minus->item()->mesh(), skin->tavBackgroundColorA(), 2);
    }

    // the border around the block
    m_border = std::make_unique<kplGui3dMeshBorder>(0);
    m_border->Init(nullptr);
    if (engine::SceneObject* b = m_border->gameObject()) {
        b->set_name("_border");
        // Hangs from the component's scene object and not from the body item, so
        // update_presentation adds the body's local position when it places the border.
        b->transform().SetParent(&behaviour->sceneObject()->transform(), false);
        b->transform().set_localPosition({0, 0, 0});
        b->set_layer(body->layer());
    }
    if (skin) m_border->set_color(skin->tavLineColor());
    m_border->set_isInner(true);
    kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    // One camera pixel wide, or 0.001 when there is no main camera.
    m_border->set_thickness(camera ? camera->pixelSize().x : 0.001f);
    m_border->set_cornerMask(0);
    m_border->set_cornerRadius(0);
    m_border->set_cornerResolution(0);
    m_border->Update();

    m_zHeight = m_base.zHeight() + kChildDepth;
    set_background();
}

void kplGui3dTavNumericPadProController::onDestroy() {
    // The border was started by hand with Init and is not one of the toolkit's controllers, so it
    // is ended by hand before it is released. The null test lets a second call pass over it.
    if (m_border) m_border->Term();
    m_border.reset();
    m_base.onDestroy();
}

void kplGui3dTavNumericPadProController::Update() {
    m_base.Update();
    update_presentation();
}

void kplGui3dTavNumericPadProController::set_withBlur(bool value) {
    m_withBlur = value;
    // The layout applies the backdrop with the new value. Before onAwake there is no body, so the
    // value is only stored, and onAwake uses it when it sets the background.
    update_presentation();
}

void kplGui3dTavNumericPadProController::set_background() {
    vnBackdrop::Apply(this, m_base.item(), m_base.text(), m_withBlur);
}

void kplGui3dTavNumericPadProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    set_background();
    const Vector3 size = body->size();
    const float W = size.x;
    const float H = size.y;

    kplIGui3dItem* field = ItemOf(m_textValue.get());
    kplIGui3dItem* matrix = ItemOf(m_numPad.get());
    kplIGui3dItem* minus = ItemOf(m_minusButton.get());
    kplIGui3dItem* save = ItemOf(m_saveButton.get());

    // Example with W = 0.9 and H = 1.8: the text is 0.8 by 0.4 at (0.05, -0.2), the keys 0.8 by
    // 0.8 at y = -0.6, and the bottom row is 0.2 high at y = -1.4. There the minus button takes a
    // third of the width, about 0.267, and the save button the other 0.533. The block ends at
    // -1.6, which leaves 0.2 below as above.
    const Vector3 textSize{W - W * kNinth, H * kTwoNinths, 0};
    const Vector3 matrixSize{W - W * kNinth, H * kFourNinths, 0};
    const Vector3 minusSize{matrixSize.x / 3, H * kNinth, 0};
    const Vector3 saveSize{matrixSize.x - minusSize.x, H * kNinth, 0};
    const float textX = (W - textSize.x) * 0.5f;
    const float textY = -H * kNinth;
    const float matrixY = textY - textSize.y;
    const float minusY = matrixY - matrixSize.y;

    if (kplIGui3dTextProController* f = m_textValue.get()) {
        // Set ahead of the field's Update below, so that the text is fitted to the new size and
        // not to the previous one.
        if (kplIGui3dMeshText* t = f->text()) t->set_containerSize(textSize);
    }
    Place(field, textSize, textX, textY);
    Place(matrix, matrixSize, textX, matrixY);
    Place(minus, minusSize, textX, minusY);
    Place(save, saveSize, textX + minusSize.x, minusY);
    if (kplIGui3dTextProController* f = m_textValue.get()) {
        f->Update();
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        // Tiled again at each layout because the number of repeats follows from the height, which
        // changes with the body's size.
        if (skin) TiledLook(field->mesh(), skin->tavBackgroundColorB(), textSize.y);
    }
    if (kplIGui3dTavButtonMatrixProController* m = m_numPad.get()) {
        m->Update();
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (skin) TiledLook(matrix->mesh(), skin->tavBackgroundColorA(), matrixSize.y);
    }
    if (kplIGui3dButtonProController* b = m_minusButton.get()) b->Update();
    if (kplIGui3dButtonProController* b = m_saveButton.get()) b->Update();
    if (m_border) {
        // Encloses the text, the keys and the bottom row together; the save button's height stands
        // for that row, as the minus button has the same.
        m_border->set_size({textSize.x, textSize.y + matrixSize.y + saveSize.y, 0});
        if (engine::SceneObject* b = m_border->gameObject()) {
            const Vector3 bodyLocal = body->transform()->localPosition();
            // The additional -0.01 puts the border beyond the parts: they lie at -0.001 from the
            // body and the border at -0.011, so the parts do not cover its lines.
            b->transform().set_localPosition(
                {bodyLocal.x + textX, bodyLocal.y + textY, bodyLocal.z + kChildDepth - 0.01f});
        }
        m_border->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavNumericPadProController::move_to_layer(int layer) {
    for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
             m_numPad.get(), m_saveButton.get(), m_minusButton.get(), m_textValue.get()})
        kplGui3dPanelParts::MoveToLayer(ItemOf(part), layer);
    // The border is a plain scene object without a controller, so the loop over the parts cannot
    // include it.
    if (m_border) kplGui3dPanelParts::MoveToLayer(m_border->gameObject(), layer);
}

void kplGui3dTavNumericPadProController::set_transparency(float t) {
    for (kplIGui3dBaseController* part : std::initializer_list<kplIGui3dBaseController*>{
             m_numPad.get(), m_saveButton.get(), m_minusButton.get(), m_textValue.get()})
        if (kplIGui3dItem* item = ItemOf(part)) item->set_transparency(t);
    if (m_border) m_border->set_transparency(t);
}

// ---- the text

std::string kplGui3dTavNumericPadProController::textValue() const {
    // Without a field the text reads as empty.
    const kplIGui3dTextProController* field = m_textValue.get();
    return field ? field->textValue() : std::string();
}

void kplGui3dTavNumericPadProController::set_text(const std::string& text) {
    if (kplIGui3dTextProController* field = m_textValue.get()) {
        // Leaves firstClick alone, so a number put in by SetText is still replaced as a whole by
        // the next key while firstClick is set.
        field->set_textValue(text);
        field->Update();
    }
    engine::Redraw::MarkSceneChanged();
}

void kplGui3dTavNumericPadProController::onKey(const std::string& key) {
    // The first key starts a new number instead of extending the one on show: with "25" in the
    // field, 7 gives "7". A first C therefore clears everything and then returns on the empty
    // text.
    if (firstClick) {
        set_text("");
        firstClick = false;
    }
    std::string text = textValue();
    const std::string& S = m_cultureInfo->decimalSeparator;
    if (key == "C") {
        if (text.empty()) return;
        // the last character, never half of a UTF-8 sequence
        std::size_t end = text.size() - 1;
        while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
        text.erase(end);
    } else if (text.size() >= 2 && text[0] == '0' && text.compare(1, S.size(), S) == 0 && key == "0") {
        // Zeros after a leading "0" and separator are added as plain text, without the number
        // conversion below: "0.0" becomes "0.00".
        text += "0";
    } else {
        // Other keys are tried as part of a number and the result is written anew, which drops a
        // leading zero: "0" and 5 parse as "05" and give "5". If the parse fails, the text stays
        // as it was.
        if (auto d = platform::Decimal::Parse(text + key, *m_cultureInfo)) {
            std::string written = d->ToString();
            const std::size_t point = written.find('.');
            // The written form is searched for ".", so the culture's own separator is put back in
            // its place; otherwise the next key would be parsed with the wrong one.
            if (point != std::string::npos) written.replace(point, 1, S);
            // Keeps a sign that the conversion lost: for "-" followed by 0, a result written as
            // "0" becomes "-0", so the digits typed next still make a negative number.
            const bool keepMinus = Contains(text, "-") && !Contains(written, "-");
            text = (keepMinus ? "-" : "") + written;
        }
        // A separator at the end may not survive the conversion, so it is added here: "12" becomes
        // "12.". A text that already has one, or is still empty, gets none.
        if (key == S && !Contains(text, S) && !text.empty()) text += S;
    }
    set_text(text);
}

void kplGui3dTavNumericPadProController::onMinus() {
    std::string text = textValue();
    // Toggles the sign: "5" becomes "-5" and "-5" becomes "5". An empty text becomes "-", and a
    // text of nothing but minus signs becomes empty again.
    if (Contains(text, "-")) {
        const std::size_t first = text.find_first_not_of('-');
        if (first == std::string::npos) {
            text.clear();
        } else {
            // Cuts minus signs from both ends and keeps what lies between the first and the last
            // other character.
            const std::size_t last = text.find_last_not_of('-');
            text = text.substr(first, last - first + 1);
        }
    } else {
        text = "-" + text;
    }
    set_text(text);
}

double kplGui3dTavNumericPadProController::GetValue(bool& correctValue) const {
    double value = 0;
    correctValue = platform::TryParseNumber(textValue(), value, *m_cultureInfo);
    // A text that is no number also returns 0, so only correctValue tells it from an entered 0.
    return correctValue ? value : 0;
}

void kplGui3dTavNumericPadProController::SetText(double value) {
    // Formats with the same culture that onKey and GetValue parse with, so the separator is the
    // one they look for.
    set_text(platform::FormatPlainNumber(value, 15, *m_cultureInfo));
}

// ---- the keys' look

void kplGui3dTavNumericPadProController::on_key_look(kplIGui3dTavButtonPresetProController* key, KeyState state) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    // The colours come from the skin, so without one the key keeps its present look.
    if (!key || !skin) return;
    kplGui3dMesh* shade = key->secondImage();
    kplIGui3dMeshText* label = key->text();
    const engine::Color text = skin->textColor();
    if (state == KeyState::Selected) {
        if (shade) {
            shade->set_texture(skin->itemBackgroundTexture());
            shade->set_color(text);
            shade->Update();
        }
        // The label takes the complement of the text colour because the fill now has the text
        // colour itself: 0.9 in each channel gives a label of 0.1, with alpha unchanged.
        if (label) label->set_color({1 - text.r, 1 - text.g, 1 - text.b, text.a});
    } else if (state == KeyState::NotSelected) {
        if (shade) {
            shade->set_texture(nullptr);
            shade->set_color({0, 0, 0, 0});
            shade->Update();
        }
        if (label) label->set_color(text);
    } else {
        // Other states leave the key as it is and ask for no redraw.
        return;
    }
    if (label) label->Update();
    engine::Redraw::MarkSceneChanged();
}
