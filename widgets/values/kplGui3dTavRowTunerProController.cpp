/*
 * Shows a number that two buttons step and a numeric pad replaces, and lays it out for the row
 * item's current style. Input of either kind ends in SetValue, which rounds, clamps, stores and
 * draws; owners are told separately, when a button is released or the pad answers.
 * update_presentation chooses the layout, and the icon and summary layouts decide anew through
 * show_value or hide_value what the value field shows. m_areLateralButtonsActive says whether the
 * map tile has its buttons out; it is changed before the strip opens or closes, because the
 * layouts read it.
 */
#include "widgets/values/kplGui3dTavRowTunerProController.h"

#include "engine/Log.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dButtonProController.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/entry/kplIGui3dTavNumericPadProController.h"
#include "widgets/values/kplGui3dTavRowTunerPro.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using EFontSize = kplIGui3dAppUtility::EFontSize;
using GfxState = kplGui3dButtonProControllerEGfxState;
using kpl::Stage::Gui::System;
using SD = kplSelectionManager::SelectionDataPtr;

std::string ToString(ECommandTuner command) {
    switch (command) {
    case ECommandTuner::MouseDownPlus: return "MouseDownPlus";
    case ECommandTuner::MouseDownMinus: return "MouseDownMinus";
    case ECommandTuner::MouseUpPlus: return "MouseUpPlus";
    case ECommandTuner::MouseUpMinus: return "MouseUpMinus";
    }
    return std::to_string(static_cast<int>(command));
}

namespace {

constexpr float kButtonDepth = -0.001f;
constexpr float kIconScale = 0.75f;
// Summary style: the share of the width the value may take without the lateral buttons.
constexpr float kValueRoom = 0.8f;

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// An atlas cell on a mesh: its size as texture size, its offset as texture offset.
void ShowCell(kplIGui3dMesh& mesh, const std::shared_ptr<kplGui3dAtlas>& atlas, const char* cell) {
    if (!atlas) return;
    const engine::Vector4 c = atlas->Get(cell);
    mesh.set_texture(atlas->texture());
    mesh.set_textureSize({c.x, c.y});
    mesh.set_textureOffset({c.z, c.w});
}

void ShowIcon(kplIGui3dMesh& mesh, const IconModel& icon) {
    const Vector3 size = icon.IconTextureSize();
    const Vector3 offset = icon.IconTextureOffset();
    mesh.set_texture(icon.Icon());
    mesh.set_color(engine::Color(icon.IconTextureColor()));
    mesh.set_textureOffset({offset.x, offset.y});
    mesh.set_textureSize({size.x, size.y});
    mesh.Update();
}

void Move(kplIGui3dItem* item, float x, float y, float z) {
    if (item) item->transform()->set_localPosition({x, y, z});
}

float LocalY(kplIGui3dItem* item) { return item ? item->transform()->localPosition().y : 0; }

void ScaleMesh(kplIGui3dItem* item) {
    // Works from the item's size, so it has to follow set_size; each layout calls it after sizing
    // a button.
    if (!item) return;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_scale(vnUtility::CalculateScale(item->size(), kIconScale));
        mesh->Update();
    }
}

} // namespace

kplGui3dTavRowTunerProController::kplGui3dTavRowTunerProController() = default;
kplGui3dTavRowTunerProController::~kplGui3dTavRowTunerProController() = default;

// ---- building

kplControllerRef<kplIGui3dButtonProController>
kplGui3dTavRowTunerProController::create_button(const char* name, const char* icon, bool plus) {
    kplIGui3dItem* row = m_baseItem.item();
    auto ref = System::CreateButtonRef();
    kplIGui3dButtonProController* button = ref.get();
    kplIGui3dItem* item = ItemOf(button);
    if (!row || !item) {
        engine::Log::Warning("tuner row: no button installed, the row has no " + std::string(name));
        return ref;
    }
    item->set_name(name);
    item->transform()->SetParent(row->transform(), false);
    const Vector3 p = item->transform()->localPosition();
    item->transform()->set_localPosition({p.x, p.y, kButtonDepth});
    item->set_layer(row->layer());
    button->set_label("");
    if (kplIGui3dMesh* mesh = item->mesh()) {
        if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) ShowCell(*mesh, skin->tavIcons(), icon);
        mesh->set_scale({0.7f, 0.7f, 0});
        mesh->Update();
    }
    button->onGfxStateCallback().Set(
        [this, plus](kplIGui3dButtonProController* b, GfxState s) { on_button_look(b, s, plus); });
    const int direction = plus ? +1 : -1;
    button->onDownCallback() += [this, direction](kplIGui3dButtonProController*) { on_press(direction); };
    button->onUpCallback() += [this, direction](kplIGui3dButtonProController*) { on_release(direction); };
    return ref;
}

void kplGui3dTavRowTunerProController::onAwake(engine::Component* behaviour) {
    // Chosen before Awake receives the layout callback, because show_value reads the decimal
    // separator through this pointer. An invariant culture is replaced by en-US. The choice is
    // made once, while the row is built; a later change of locale does not reach it.
    m_cultureInfo = &platform::Culture::GetOr(kplGui3dMeshText::locale());
    if (m_cultureInfo->isInvariant()) m_cultureInfo = &platform::Culture::GetOr("en-US");
    m_row.Awake(
        behaviour, [this] { update_presentation(); }, [this] { on_screen_changed(); });
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;

    m_buttonLeft = create_button("_buttonLeft", "less", false);
    m_buttonRight = create_button("_buttonRight", "plus", true);

    m_textValue = System::CreateTextRef();
    if (kplIGui3dTextProController* field = m_textValue.get(); field && field->item()) {
        kplIGui3dItem* item = field->item();
        item->set_name("_textValue");
        item->transform()->SetParent(row->transform(), false);
        kplIGui3dItem* left = ItemOf(m_buttonLeft.get());
        const Vector3 p = left ? left->transform()->localPosition() : Vector3{0, 0, 0};
        item->transform()->set_localPosition({p.x, p.y, -0.002f});
        item->set_layer(row->layer());
        field->set_textValue("");
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_texture(nullptr);
            mesh->set_color({0, 0, 0, 0});
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = field->text()) {
            t->set_richText(true);
            if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin()) t->set_color(skin->tavSelectionColor());
            t->set_anchor(engine::TextAnchor::MiddleLeft);
            t->set_eOverflow(kplGui3dMeshTextEOverFlow::Continue);
            t->set_overflow(true);
            t->Update();
        }
        item->set_isInteractive(true);
        if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
            callbacks->set_enableLongDown(true);
            callbacks->onLongDownCallback() += [this](const SD&) { on_value_long_down(); };
            callbacks->onClickedCallback() += [this](const SD&) { on_value_clicked(); };
        }
    } else {
        engine::Log::Warning("tuner row: no text field installed, the row shows no value");
    }

    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_buttonLeft.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_buttonRight.get(); });
    m_row.AddPart([this]() -> kplIGui3dBaseController* { return m_textValue.get(); });

    // Handed to OpenStrip, for the end of the overlay. The flag is cleared first, so that the
    // layout finds the buttons gone; setBaseItemUIView then sees the summary style and closes the
    // strip.
    m_onOverlayEvent += [this] {
        m_areLateralButtonsActive = false;
        setBaseItemUIView();
    };
    m_zHeight = -0.001f;
}

void kplGui3dTavRowTunerProController::onDestroy() {
    // Summary style alone does not mean that this row opened the overlay: a forced-timer cell has
    // it too. Only an open strip of a row that is not a timer row hides the overlay. The test
    // needs the row item, so it comes before m_row.Destroy().
    if (kplIGui3dItem* row = m_baseItem.item();
        row && row->eVisualStyle() == EStyle::SummaryStyle && m_areLateralButtonsActive && !m_isTimerRow)
        System::ShowOverlayCamera(false, false);
    m_areLateralButtonsActive = false;
    m_row.Destroy();
}

kplIGui3dMeshText* kplGui3dTavRowTunerProController::textValue() const {
    kplIGui3dTextProController* field = m_textValue.get();
    return field ? field->text() : nullptr;
}

// ---- setters

void kplGui3dTavRowTunerProController::set_IsHide(bool value) {
    if (m_row.set_IsHide(value)) update_presentation();
}

void kplGui3dTavRowTunerProController::set_IsDisable(bool value) {
    if (!m_row.set_IsDisable(value)) return;
    DisableAllInteraction(value);
    update_presentation();
}

void kplGui3dTavRowTunerProController::DisableAllInteraction(bool value) {
    m_baseItem.set_IsDisable(value);
    m_row.DisableAllInteraction(value);
}

// With the flag set a map tile shows its number all the time, where it would otherwise show the
// component icon; see layout_icon and setIcons.
void kplGui3dTavRowTunerProController::set_keepOpen(bool value) {
    m_keepOpen = value;
    update_presentation();
}

void kplGui3dTavRowTunerProController::set_zHeigthNumericPad(float value) {
    m_zHeigthNumericPad = value;
    update_presentation();
}

// ---- value

int kplGui3dTavRowTunerProController::digits() const { return std::clamp(m_numberOfDigit, 0, 15); }

double kplGui3dTavRowTunerProController::round_value(double value, int d) const {
    if (m_increment > 0) return kplMathUtility::RoundWithStep(value, static_cast<double>(m_increment), d);
    // no step: to the digits only, half to even
    const double scale = std::pow(10.0, d);
    // With d = 1, 1.25 becomes 12.5, then 12, then 1.2, while 1.75 gives 1.8. If the scaling
    // overflows, the quotient is not finite and the value is returned unrounded.
    const double r = std::nearbyint(value * scale) / scale;
    return std::isfinite(r) ? r : value;
}

void kplGui3dTavRowTunerProController::SetValue(double newValue) {
    // Rounding comes before the limits, so a limit wins even where it is no multiple of the step:
    // with a maximum of 10, anything that rounds to 12 is stored as 10. No event is raised;
    // callers do that.
    double value = round_value(newValue, digits());
    if (value < m_minValue)
        value = m_minValue;
    else if (value > m_maxValue)
        value = m_maxValue;
    m_actualValue = value;
    setVisualValue(value);
}

double kplGui3dTavRowTunerProController::GetValue() const {
    if (m_actualValue < m_minValue) return m_minValue;
    if (m_actualValue > m_maxValue) return m_maxValue;
    return m_actualValue;
}

void kplGui3dTavRowTunerProController::DispatchEvents() { m_onValueChangeCallback(this); }

std::string kplGui3dTavRowTunerProController::number_text(double value) const {
    // Fifteen significant digits hide the tail of binary fractions: 0.1 + 0.2 reads 0.3. The
    // invariant culture gives a point as separator, which show_value looks for.
    return platform::FormatNumber(value, "G15", platform::Culture::Invariant());
}

void kplGui3dTavRowTunerProController::setVisualValue(double value) {
    std::string text;
    // A format, when set, takes full charge of the text, and the unit is not added. Without one,
    // map styles start empty. In row style this text stays; the other styles replace it during
    // update_presentation below, through show_value or hide_value.
    if (!m_textFormat.empty()) {
        text = vnUtility::AsTextFormatString(number_text(value), m_textFormat);
    } else if (!m_baseItem.isMapStyle()) {
        text = number_text(value);
        if (!m_measurementUnit.empty()) text += " " + m_measurementUnit;
    }
    if (kplIGui3dTextProController* field = m_textValue.get()) {
        field->set_textValue(text);
        field->Update();
    }
    update_presentation();
}

void kplGui3dTavRowTunerProController::show_value() {
    // Stores the clamped value back, so narrowed limits take hold here. This runs inside a layout,
    // so it writes to the field directly: SetValue or setVisualValue would lay out again and never
    // end.
    m_actualValue = GetValue();
    std::string text;
    if (!m_textFormat.empty()) {
        text = vnUtility::AsTextFormatString(number_text(m_actualValue), m_textFormat);
    } else {
        text = number_text(m_actualValue);
        // Advancing past the inserted separator keeps a separator that itself contains a point
        // from being found again. With a comma as separator, 12.5 and the unit "m" give "12,5 m".
        for (std::size_t at = text.find('.'); at != std::string::npos; at = text.find('.', at)) {
            text.replace(at, 1, m_cultureInfo->decimalSeparator);
            at += m_cultureInfo->decimalSeparator.size();
        }
        if (!m_measurementUnit.empty()) text += " " + m_measurementUnit;
    }
    kplIGui3dTextProController* field = m_textValue.get();
    if (!field) return;
    field->set_textValue(text);
    if (kplIGui3dMesh* mesh = field->item()->mesh()) {
        mesh->set_isEmpty(true);
        mesh->Update();
    }
    field->Update();
}

void kplGui3dTavRowTunerProController::hide_value() {
    kplIGui3dTextProController* field = m_textValue.get();
    if (!field) return;
    field->set_textValue("");
    field->Update();
    if (kplIGui3dMesh* mesh = field->item()->mesh()) {
        mesh->set_isEmpty(false);
        mesh->Update();
    }
    // Draws the stored icons again, since show_value may have marked the mesh empty. The arguments
    // are copies of the members, so setIcons can move them back into the same members.
    setIcons(m_componentIcon, m_rightIcon, m_leftIcon);
}

void kplGui3dTavRowTunerProController::setIcons(std::optional<IconModel> componentIcon,
                                                std::optional<IconModel> rightIcon, std::optional<IconModel> leftIcon) {
    m_componentIcon = std::move(componentIcon);
    m_rightIcon = std::move(rightIcon);
    m_leftIcon = std::move(leftIcon);
    // An empty icon replaces the stored one but leaves the button's mesh as it is; on_button_look
    // then goes back to the skin's cells at the next change of look. The component icon shares the
    // field with the number, so drawing it empties the text.
    if (m_leftIcon)
        if (kplIGui3dItem* item = ItemOf(m_buttonLeft.get()); item && item->mesh())
            ShowIcon(*item->mesh(), *m_leftIcon);
    if (m_rightIcon)
        if (kplIGui3dItem* item = ItemOf(m_buttonRight.get()); item && item->mesh())
            ShowIcon(*item->mesh(), *m_rightIcon);
    if (m_componentIcon && m_baseItem.isMapStyle() && !m_keepOpen) {
        if (kplIGui3dTextProController* field = m_textValue.get()) {
            if (kplIGui3dMesh* mesh = field->item()->mesh()) ShowIcon(*mesh, *m_componentIcon);
            field->set_textValue("");
            field->Update();
        }
    }
    engine::Redraw::MarkSceneChanged();
}

// ---- input

void kplGui3dTavRowTunerProController::on_press(int direction) {
    if (m_row.isTimerMode()) return;
    // Rounds to 6 places first and then, inside SetValue, to digits(); SetValue also clamps. The
    // first step is made here at once, and the routine started below adds the repeats.
    m_actualValue = m_actualValue + direction * static_cast<double>(m_increment);
    SetValue(round_value(m_actualValue, 6));
    co_Manager(direction > 0 ? ECommandTuner::MouseDownPlus : ECommandTuner::MouseDownMinus);
}

void kplGui3dTavRowTunerProController::on_release(int direction) {
    if (m_row.isTimerMode()) return;
    // The repeat is stopped before owners are told, so they read a value that no longer moves.
    // This one event covers the whole press, however many steps it made.
    co_Manager(direction > 0 ? ECommandTuner::MouseUpPlus : ECommandTuner::MouseUpMinus);
    m_onValueChangeCallback(this);
}

void kplGui3dTavRowTunerProController::repeat_step(int direction) {
    // Starts from the clamped value, so a button held at a limit stays there: at a maximum of 10
    // with step 1, 11 is cut back to 10 each time.
    SetValue(GetValue() + direction * static_cast<double>(m_increment));
}

void kplGui3dTavRowTunerProController::co_Manager(ECommandTuner command) {
    // The routines run on the component, so with any other behaviour a press still makes its
    // single step but does not repeat. A release stops every routine of the component, whichever
    // button started it.
    auto* shell = dynamic_cast<kplGui3dTavRowTunerPro*>(m_row.behaviour());
    if (!shell) return;
    switch (command) {
    case ECommandTuner::MouseUpPlus:
    case ECommandTuner::MouseUpMinus: shell->StopAllRoutines(); break;
    case ECommandTuner::MouseDownPlus: shell->StartRoutine(kIncrementRoutine, shell->co_Increment()); break;
    case ECommandTuner::MouseDownMinus: shell->StartRoutine(kDecrementRoutine, shell->co_Decrement()); break;
    }
}

void kplGui3dTavRowTunerProController::on_value_clicked() {
    // On a map tile a click opens or closes the strip; elsewhere it opens the pad unless one is
    // open. Timer mode does neither and reports a component click.
    if (m_baseItem.isMapStyle()) {
        if (m_row.isTimerMode()) {
            m_onClickComponentCallback();
        } else {
            m_areLateralButtonsActive = !m_areLateralButtonsActive;
            setBaseItemUIView();
        }
        update_presentation();
        return;
    }
    if (m_row.isTimerMode()) {
        m_onClickComponentCallback();
        return;
    }
    if (!m_row.numericPad()) open_numeric_pad();
}

void kplGui3dTavRowTunerProController::on_value_long_down() {
    if (m_baseItem.isMapStyle() && !m_row.isTimerMode() && !m_row.numericPad()) open_numeric_pad();
}

void kplGui3dTavRowTunerProController::open_numeric_pad() {
    // The handler gets the pad itself and asks for its number. correct tells whether the entry can
    // be used; if not, the value stays, but the event is raised all the same.
    const bool opened = m_row.OpenNumericPad(GetValue(), [this](kplIGui3dTavNumericPadProController& pad) {
        bool correct = false;
        const double value = pad.GetValue(correct);
        if (correct) SetValue(value);
        m_onValueChangeCallback(this);
    });
    if (!opened) return;
    update_presentation();
    if (kplIGui3dTavNumericPadProController* pad = m_row.numericPad()) pad->Update();
}

void kplGui3dTavRowTunerProController::on_button_look(kplIGui3dButtonProController* button, GfxState state, bool plus) {
    kplIGui3dItem* item = ItemOf(button);
    kplIGui3dMesh* mesh = item ? item->mesh() : nullptr;
    if (!mesh) return;
    // Timer mode keeps the look unchanged. An own icon changes only its colour, as its texture
    // serves both states; the skin's buttons change cell and colour together. Other states repaint
    // without a change.
    if (!m_row.isTimerMode()) {
        const std::optional<IconModel>& own = plus ? m_rightIcon : m_leftIcon;
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        const char* cell = plus ? "plus" : "less";
        if (own) {
            if (state == GfxState::Selected) mesh->set_color(engine::Color(own->IconSelectedTextureColor()));
            if (state == GfxState::NotSelected) mesh->set_color(engine::Color(own->IconTextureColor()));
        } else if (skin && state == GfxState::Selected) {
            ShowCell(*mesh, skin->tavIconsSelected(), cell);
            mesh->set_color(skin->tavSelectionColor());
        } else if (skin && state == GfxState::NotSelected) {
            ShowCell(*mesh, skin->tavIcons(), cell);
            mesh->set_color(engine::Color::white());
        }
    }
    mesh->Update();
    engine::Redraw::MarkSceneChanged();
}

// ---- map tile

void kplGui3dTavRowTunerProController::on_screen_changed() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row || m_isTimerRow || row->eVisualStyle() == EStyle::RowStyle) return;
    const bool wasOpen = row->eVisualStyle() == EStyle::SummaryStyle;
    m_areLateralButtonsActive = false;
    row->set_eVisualStyle(EStyle::IconStyle);
    row->set_layer(System::mainLayerID());
    if (wasOpen) System::ShowOverlayCamera(false, false);
}

void kplGui3dTavRowTunerProController::setBaseItemUIView() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row || m_isTimerRow || row->eVisualStyle() == EStyle::RowStyle) return;
    // The row's style, not the flag, decides between opening and closing. Both calls take the same
    // factor 4, which layout_summary's quarter-wide buttons match.
    if (row->eVisualStyle() == EStyle::IconStyle) {
        engine::Log::Info("Show");
        m_row.OpenStrip(4, m_onOverlayEvent);
    } else {
        engine::Log::Info("Hide");
        m_row.CloseStrip(4);
    }
    m_baseItem.Update();
}

// ---- layout

void kplGui3dTavRowTunerProController::font_rule(EFontSize size, float factor) {
    kplIGui3dTextProController* field = m_textValue.get();
    kplIGui3dMeshText* t = field ? field->text() : nullptr;
    if (!t) return;
    if (!m_forceTextValueFontSize) {
        // Uses the field's present size, which is why layout_row sets half the row's width before
        // calling. A forced font size is kept, though the anchor is still centred.
        const Vector3 s = field->item()->size();
        t->set_fontSize(vnUtility::CalculateFontSize({s.x, s.y}, size, factor));
    }
    t->set_anchor(engine::TextAnchor::MiddleCenter);
}

void kplGui3dTavRowTunerProController::fit_value_text(float room) {
    kplIGui3dTextProController* field = m_textValue.get();
    kplIGui3dMeshText* t = field ? field->text() : nullptr;
    if (!t || m_forceTextValueFontSize || room <= 0) return;
    // Brings the room to the scale of the measured width. Example at scale 1: room 120, width 150
    // and size 20 give 20 * 120 / 150 * 0.99 = 15.84, and the text, now about 118.8 wide, ends the
    // loop.
    const float across = room * std::fabs(t->transform()->lossyScale().x);
    // the drawn size follows whole pixels, so a second step takes what the first rounded
    for (int step = 0; step < 2; ++step) {
        const float width = t->MeasureText(t->text()).x;
        if (width <= across || width <= 0) break;
        t->set_fontSize(t->fontSize() * across / width * 0.99f);
        t->Update();
    }
}

void kplGui3dTavRowTunerProController::layout_icon(float W, float H, float Z) {
    kplIGui3dItem* plus = ItemOf(m_buttonRight.get());
    kplIGui3dItem* minus = ItemOf(m_buttonLeft.get());
    kplIGui3dTextProController* field = m_textValue.get();
    kplIGui3dItem* text = ItemOf(field);
    if (plus) {
        plus->set_isActive(m_areLateralButtonsActive);
        Move(plus, plus->size().x, LocalY(text), Z - 0.001f);
        plus->set_size({W, H, 0});
        ScaleMesh(plus);
    }
    // The number shows while the buttons are out, when the tile is kept open and in a timer row;
    // otherwise hide_value empties the field and a map tile gets its icon back.
    if (m_areLateralButtonsActive || m_keepOpen || m_isTimerRow)
        show_value();
    else
        hide_value();
    font_rule(EFontSize::medium, 1);
    if (text) {
        text->set_size({W, H, 0});
        Move(text, (W - W) / 2, H / 2 - H / 2, -0.005f);
        field->Update();
    }
    if (minus) {
        minus->set_isActive(m_areLateralButtonsActive);
        Move(minus, -minus->size().x, LocalY(text), Z - 0.001f);
        minus->set_size({W, H, 0});
        ScaleMesh(minus);
    }
}

void kplGui3dTavRowTunerProController::layout_row(float W, float H) {
    kplIGui3dItem* plus = ItemOf(m_buttonRight.get());
    kplIGui3dItem* minus = ItemOf(m_buttonLeft.get());
    kplIGui3dTextProController* field = m_textValue.get();
    kplIGui3dItem* text = ItemOf(field);
    const engine::Vector2 component = vnUtility::CalculateComponentSize(W, 1);
    float plusW = 0;
    if (plus) {
        plus->set_size({component.x, component.y, 0});
        plusW = component.x;
        Move(plus, W - plusW, -H / 2 + component.y / 2, plus->transform()->localPosition().z);
        ScaleMesh(plus);
    }
    float textW = 0;
    if (text) {
        // the value at the size of the row's label: sized on the field's last width it
        // followed the text it showed down to half the label's size
        text->set_size({W * 0.5f, H, 0});
        font_rule(EFontSize::large, 1);
        field->Update();
        kplIGui3dMeshText* t = field->text();
        const float d = t ? t->MeasureText(t->text()).x : 0;
        const float minusW = minus ? minus->size().x : 0;
        const float plusH = plus ? plus->size().y : 0;
        // Example with W = 400 and buttons of 40 by 40: the value has 200 - 80 = 120 to fit in. A
        // text 60 wide fits and gets a field of 60; one 150 wide gets 120 and is drawn smaller
        // below. The lower bound minusW, the minus button's width from before this layout, keeps a
        // short number from getting a narrower field than that button.
        const bool fits = d < W * 0.5f - 2 * plusH;
        if (fits)
            textW = std::max(d, minusW);
        else
            textW = W * 0.5f - 2 * std::min(plusW, plusH);
        text->set_size({textW, H, 0});
        Move(text, W - plusW - textW, -H / 2 + H / 2, -0.005f);
        field->Update();
        // a value too long for its room is drawn smaller
        if (!fits) fit_value_text(textW);
    }
    float minusW = 0;
    if (minus) {
        minus->set_size({component.x, component.y, 0});
        minusW = component.x;
        // Placed last, since it depends on the width chosen for the value. In the example above,
        // with a field of 60, plus starts at 360, the value at 300 and minus at 260.
        Move(minus, W - plusW - textW - minusW, -H / 2 + component.y / 2, minus->transform()->localPosition().z);
        ScaleMesh(minus);
    }
    if (kplIGui3dMeshText* label = m_baseItem.text()) {
        m_baseItem.set_overflowScale(vnUtility::TextOverFlowScale({label->offset().x, plusW, textW, minusW}, W));
        m_baseItem.set_PercentualAreaRegion(m_baseItem.overflowScale().x * 100);
        label->Update();
    }
}

void kplGui3dTavRowTunerProController::layout_summary(float W, float H, float Z) {
    kplIGui3dItem* plus = ItemOf(m_buttonRight.get());
    kplIGui3dItem* minus = ItemOf(m_buttonLeft.get());
    kplIGui3dTextProController* field = m_textValue.get();
    kplIGui3dItem* text = ItemOf(field);
    if (plus) {
        // In an open strip 400 wide each button takes 100 at its end, which leaves 200 between
        // them for the value. Without the flag the cell has no buttons, so plus is switched off.
        if (m_areLateralButtonsActive) {
            plus->set_isActive(true);
            Move(plus, W - plus->size().x, LocalY(text), Z - 0.001f);
            plus->set_size({W * 0.25f, H, 0});
            Move(plus, W - W * 0.25f, LocalY(text), Z - 0.001f);
        } else {
            plus->set_isActive(false);
            Move(plus, 0, LocalY(text), Z - 0.001f);
            plus->set_size({W, H, 0});
        }
        ScaleMesh(plus);
    }
    if (!m_areLateralButtonsActive && m_row.isTimerMode())
        hide_value();
    else
        show_value();
    font_rule(EFontSize::large, 1.3f);
    if (text) {
        text->set_size({W, H, 0});
        Move(text, 0, 0, -0.01f);
        // The text is updated at its new font size before fit_value_text measures it. A strip 400
        // wide leaves it 200 between the buttons, a cell 100 wide without buttons 80.
        field->Update();
        // a square cell (the value of a forced-timer row) is far narrower than the strip:
        // the value is drawn smaller there, whole, never cut at the cell's edge
        fit_value_text(m_areLateralButtonsActive ? 0.5f * W : kValueRoom * W);
    }
    if (minus) {
        minus->set_isActive(m_areLateralButtonsActive);
        minus->set_size(m_areLateralButtonsActive ? Vector3{W * 0.25f, H, 0} : Vector3{W, H, 0});
        Move(minus, 0, LocalY(text), Z - 0.001f);
        ScaleMesh(minus);
    }
}

void kplGui3dTavRowTunerProController::update_presentation() {
    kplIGui3dItem* row = m_baseItem.item();
    if (!row) return;
    const Vector3 size = row->size();
    const float Z = row->transform()->localPosition().z;
    switch (row->eVisualStyle()) {
    case EStyle::IconStyle: layout_icon(size.x, size.y, Z); break;
    case EStyle::RowStyle: layout_row(size.x, size.y); break;
    case EStyle::SummaryStyle: layout_summary(size.x, size.y, Z); break;
    }
    // The pad is placed on each pass, after the layout has settled the row, so a new pad height
    // takes effect as soon as set_zHeigthNumericPad asks for a layout.
    m_row.PlaceNumericPad(m_zHeigthNumericPad);
    m_row.FinishLayout();
    engine::Redraw::MarkSceneChanged();
}
