#include "widgets/climate/kplGui3dTavClimaProController.h"

#include "engine/Bounds.h"
#include "engine/Color.h"
#include "engine/Component.h"
#include "engine/Redraw.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/Vector4.h"
#include "services/vnFactory.h"
#include "services/vnScreen.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dDropDownProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dTextProController.h"
#include "toolkit/core/kplSelectionCallbacks.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "widgets/climate/kplGui3dTavClimaPro.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <cmath>

using engine::Vector3;
using EStyle = kplGui3dItemEVisualStyle;
using System = kpl::Stage::Gui::System;

namespace {

// Depths in front of the panel.
constexpr float kTileDepth = -0.001f;
constexpr float kPlateDepth = -0.001f;
constexpr float kCaptionBehindPlate = -0.002f;
constexpr float kControlDepth = -0.005f;
constexpr float kArrowDepth = -0.007f;
constexpr float kOwnDepth = -0.001f;

const engine::Color kClear{0, 0, 0, 0};

kplIGui3dItem* ItemOf(const kplIGui3dBaseController* c) { return c ? c->item() : nullptr; }

// Makes a part's item a child of the panel, named after its field, on the panel's layer.
void Adopt(kplIGui3dItem* part, kplIGui3dItem& panel, const char* name) {
    if (!part) return;
    part->set_name(name);
    part->transform()->SetParent(panel.transform(), false);
    part->set_layer(panel.layer());
}

void Place(kplIGui3dItem* item, float w, float h, float x, float y, float z) {
    if (!item) return;
    item->set_size({w, h, 0});
    item->transform()->set_localPosition({x, y, z});
}

Vector3 PosOf(const kplIGui3dItem* item) { return item ? item->transform()->localPosition() : Vector3{}; }
Vector3 SizeOf(const kplIGui3dItem* item) { return item ? item->size() : Vector3{}; }

void Rebuild(kplIGui3dMeshText* text, float fontSize) {
    if (!text) return;
    text->set_fontSize(fontSize);
    text->Update();
}

// The caption at `fontSize`, or smaller when it would be wider than `room` on one line:
// a caption stands inside its disc, never past its rim.
void FitCaption(kplIGui3dMeshText* text, float fontSize, float room) {
    if (!text || fontSize <= 0) return;
    Rebuild(text, fontSize);
    // measured in world units: the room too
    const float across = room * std::fabs(text->transform()->lossyScale().x);
    const float width = text->MeasureText(text->text()).x;
    if (across > 0 && width > across) Rebuild(text, fontSize * across / width);
}

// The text at `fontSize`, or smaller where its drawn ink would be wider than `room`: a
// text whose glyphs must stay inside a plate is sized by what it draws, not by its
// advance, so that it is as large as the plate allows.
void FitInk(kplIGui3dMeshText* text, float fontSize, float room) {
    if (!text || fontSize <= 0) return;
    Rebuild(text, fontSize);
    const float across = room * std::fabs(text->transform()->lossyScale().x);
    if (across <= 0) return;
    // the ink does not scale exactly with the font (hinting, snapped glyph edges): a few
    // steps, each a hair under the ratio, until it fits
    float size = fontSize;
    for (int i = 0; i < 4; ++i) {
        const float ink = text->textBounds().size().x;
        if (ink <= across) return;
        size *= 0.99f * across / ink;
        Rebuild(text, size);
    }
}

// The longest entry name of a drop-down ("" when every entry is a picture alone).
std::string LongestName(const kplIGui3dDropDownProController& dropDown, kplIGui3dMeshText& text) {
    std::string longest;
    float widest = 0;
    for (int i = 0; i < dropDown.countItems(); ++i) {
        const std::string name = dropDown.GetItem(i).name;
        if (name.empty()) continue;
        const float width = text.MeasureText(name).x;
        if (longest.empty() || width > widest) {
            longest = name;
            widest = width;
        }
    }
    return longest;
}

// A text part: no texture, a clear background, anchored as given, with `text`.
void SetUpText(kplIGui3dTextProController* field, engine::TextAnchor anchor, const std::string& text) {
    if (!field) return;
    if (kplIGui3dMesh* mesh = ItemOf(field) ? field->item()->mesh() : nullptr) {
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    field->set_backgroundColor(kClear);
    if (kplIGui3dMeshText* t = field->text()) {
        t->set_anchor(anchor);
        t->set_text(text);
        t->Update();
    }
}

// A caption: middle left, kept inside its box and wrapped between words.
void SetUpCaption(kplIGui3dTextProController* field, const std::string& text) {
    SetUpText(field, engine::TextAnchor::MiddleLeft, text);
    if (kplIGui3dMeshText* t = field ? field->text() : nullptr) {
        t->set_overflow(false);
        t->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        t->Update();
    }
}

// A tile in the top row: no background of its own, a letter-boxed feedback bar, drawn as
// an icon tile with its caption at the bottom.
void SetUpTile(kplIGui3dBaseController* tile, kplGui3dTavRowProController* row, kplIGui3dMeshText* caption) {
    if (row) {
        row->set_withoutBackground(true);
        row->set_LetterBoxFeedbackBar(true);
    }
    if (kplIGui3dItem* item = ItemOf(tile)) item->set_eVisualStyle(EStyle::IconStyle);
    if (caption) {
        caption->set_text("");
        caption->set_anchor(engine::TextAnchor::LowerCenter);
        caption->Update();
    }
}

// A drop-down: no texture, the plain item list, its arrow hidden.
void SetUpDropDown(kplIGui3dDropDownProController* dropDown) {
    if (!dropDown) return;
    if (kplIGui3dMesh* mesh = ItemOf(dropDown) ? dropDown->item()->mesh() : nullptr) {
        mesh->set_texture(nullptr);
        mesh->Update();
    }
    dropDown->set_eVisualItemsStyle(kplGui3dDropDownProControllerEVisualItemsStyle::Normal);
    if (kplIGui3dItem* arrow = ItemOf(dropDown->Arrow())) arrow->set_isActive(false);
}

// A button whose look the panel keeps: presses do not restyle it.
void Freeze(kplIGui3dButtonProController* button) {
    if (!button) return;
    button->onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    button->set_label("");
}

// An arrow picture: white, the atlas cell `cell` of the skin's icons, taking no touches.
void SetUpArrow(kplIGui3dButtonProController* button, const char* cell) {
    Freeze(button);
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return;
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color({1, 1, 1, 1});
        const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
        if (const std::shared_ptr<kplGui3dAtlas> atlas = skin ? skin->icons() : nullptr) {
            const engine::Vector4 c = atlas->Get(cell);
            mesh->set_texture(atlas->texture());
            mesh->set_textureSize({c.x, c.y});
            mesh->set_textureOffset({c.z, c.w});
        }
        mesh->Update();
    }
    item->set_isInteractive(false);
}

// The switch tile's two looks made of one record: off from its normal look, on from its
// selected look, each without a selected look of its own.
IconModel SwitchLook(const IconModel& record, bool on) {
    IconModel look;
    look.Init(on ? record.IconSelected() : record.Icon(),
              on ? record.IconSelectedTextureSize() : record.IconTextureSize(),
              on ? record.IconSelectedTextureOffset() : record.IconTextureOffset(),
              on ? record.IconSelectedTextureColor() : record.IconTextureColor(), nullptr, {1, 1, 0}, {0, 0, 0},
              engine::Color32{0, 0, 0, 0}, "", false, false, -1, EEditMode::Normal);
    return look;
}

} // namespace

kplGui3dTavClimaProController::kplGui3dTavClimaProController() = default;
kplGui3dTavClimaProController::~kplGui3dTavClimaProController() = default;

std::array<kplIGui3dBaseController*, kplGui3dTavClimaProController::kParts>
kplGui3dTavClimaProController::parts() const {
    return {m_switchOnScenario.get(),
            m_switchOffScenario.get(),
            m_switchOnOff.get(),
            m_textPower.get(),
            m_textTemperature.get(),
            m_textTemperatureValue.get(),
            m_modeDropDown.get(),
            m_textMode.get(),
            m_fanSpeedDropDown.get(),
            m_textFanSpeed.get(),
            m_verticalVanePosDropDown.get(),
            m_textVerticalVanePos.get(),
            m_horizontalVanePosDropDown.get(),
            m_textHorizontalVanePos.get(),
            m_seasonDropDown.get(),
            m_textSeason.get(),
            m_tuner.get(),
            m_roundBackground.get(),
            m_plusButton.get(),
            m_plusButtonGfx.get(),
            m_minusButton.get(),
            m_minusButtonGfx.get(),
            m_chronothermostat.get()};
}

// ---- building

void kplGui3dTavClimaProController::make_touch_area(kplControllerRef<kplIGui3dButtonProController>& area,
                                                    const char* name, int direction) {
    area = System::CreateButtonRef();
    kplIGui3dButtonProController* button = area.get();
    kplIGui3dItem* item = ItemOf(button);
    if (!item) return;
    Adopt(item, *m_base.item(), name);
    Freeze(button);
    if (kplIGui3dMesh* mesh = item->mesh()) {
        mesh->set_color(kClear);
        mesh->Update();
    }
    // The panel's press and release replace the button's own: the release comes wherever
    // the pointer goes up.
    if (kplSelectionCallbacks* callbacks = item->selectionCallbacks()) {
        callbacks->onDownCallback().Set(
            [this, direction](const kplSelectionManager::SelectionDataPtr&) { on_press(direction); });
        callbacks->onUpCallback().Set(
            [this, direction](const kplSelectionManager::SelectionDataPtr&) { on_release(direction); });
    }
    button->Update();
}

void kplGui3dTavClimaProController::onAwake(engine::Component* behaviour) {
    m_behaviour = behaviour;
    m_base.onAwake(behaviour);
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    m_base.onGfxStateCallback() += &kplGui3dPanelParts::IgnoreGfxState;
    kplGui3dPanelParts::Follow(*body, {.layout = [this] { update_presentation(); },
                                       .layer = [this](int layer) { onLayerChanged(layer); },
                                       .transparency = [this](float t) { onTransparencyChanged(t); }});

    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    const float r = vnUtility::CalculateHeightRow(0);
    m_base.set_label("");
    if (kplIGui3dMesh* mesh = body->mesh()) {
        if (skin) {
            mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(skin->tavBackgroundColorB());
        }
        mesh->set_textureSize({1, r > 0 ? vnScreen::AppHeight() / r : 1});
        mesh->Update();
    }
    if (kplIGui3dMeshText* label = m_base.text()) {
        label->set_text("");
        label->set_anchor(engine::TextAnchor::MiddleLeft);
        label->Update();
    }

    // 1-3: the top row's tiles
    m_switchOnScenario = vnFactory::CreateScenario("_switchOn");
    m_switchOffScenario = vnFactory::CreateScenario("_switchOff");
    for (auto [tile, name] :
         {std::pair{&m_switchOnScenario, "_switchOnScenario"}, std::pair{&m_switchOffScenario, "_switchOffScenario"}}) {
        kplIGui3dTavRowScenarioProController* scenario = tile->get();
        if (!scenario) continue;
        Adopt(scenario->item(), *body, name);
        SetUpTile(scenario, scenario->baseItemRow(), scenario->scenarioText());
    }
    m_switchOnOff = vnFactory::CreateSwitch("_switchOnOff");
    if (kplIGui3dTavRowSwitchProController* sw = m_switchOnOff.get()) {
        Adopt(sw->item(), *body, "_switchOnOff");
        SetUpTile(sw, sw->baseItemRow(), sw->switchText());
    }

    // 4-6: the unused text, the temperature caption and plate
    m_textPower = System::CreateTextRef();
    if (kplIGui3dItem* item = ItemOf(m_textPower.get())) {
        Adopt(item, *body, "_textPower");
        SetUpText(m_textPower.get(), engine::TextAnchor::MiddleCenter, "");
        item->set_isActive(false);
    }
    m_textTemperature = System::CreateTextRef();
    if (kplIGui3dItem* item = ItemOf(m_textTemperature.get())) {
        Adopt(item, *body, "_textTemperature");
        SetUpText(m_textTemperature.get(), engine::TextAnchor::MiddleCenter, "");
        if (kplIGui3dMeshText* t = m_textTemperature->text()) {
            t->set_overflow(true);
            t->Update();
        }
    }
    m_textTemperatureValue = System::CreateTextRef();
    if (kplIGui3dItem* item = ItemOf(m_textTemperatureValue.get())) {
        Adopt(item, *body, "_textTemperatureValue");
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin) {
                mesh->set_texture(skin->tavBackgroundTexture());
                mesh->set_color(skin->tavBackgroundColorA());
            }
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.1f);
            mesh->set_cornerResolution(20);
            mesh->Update();
        }
        if (kplIGui3dMeshText* t = m_textTemperatureValue->text()) {
            t->set_text("");
            t->set_anchor(engine::TextAnchor::MiddleCenter);
            t->Update();
        }
    }

    // 7-16: the drop-downs, each followed by its caption
    struct Row {
        kplControllerRef<kplIGui3dDropDownProController>* dropDown;
        const char* dropDownName;
        kplControllerRef<kplIGui3dTextProController>* caption;
        const char* captionName;
        const char* text;
    };
    const Row rows[] = {
        {&m_modeDropDown, "_modeDropDown", &m_textMode, "_textMode", "Mode"},
        {&m_fanSpeedDropDown, "_fanSpeedDropDown", &m_textFanSpeed, "_textFanSpeed", "Fan speed"},
        {&m_verticalVanePosDropDown, "_verticalVanePosDropDown", &m_textVerticalVanePos, "_textVerticalVanePos",
         "Vertical vane position"},
        {&m_horizontalVanePosDropDown, "_horizontalVanePosDropDown", &m_textHorizontalVanePos, "_textHorizontalVanePos",
         "Horizontal vane position"},
        {&m_seasonDropDown, "_seasonDropDown", &m_textSeason, "_textSeason", "Season"},
    };
    for (const Row& row : rows) {
        *row.dropDown = System::CreateDropDownRef();
        if (kplIGui3dDropDownProController* dropDown = row.dropDown->get()) {
            Adopt(dropDown->item(), *body, row.dropDownName);
            SetUpDropDown(dropDown);
        }
        *row.caption = System::CreateTextRef();
        if (kplIGui3dTextProController* caption = row.caption->get()) {
            Adopt(caption->item(), *body, row.captionName);
            // the unit's own names come later through SetDropDownText: these stay as written
            SetUpCaption(caption, row.text);
        }
    }
    if (kplIGui3dMeshText* t = m_horizontalVanePosDropDown ? m_horizontalVanePosDropDown->text() : nullptr) {
        t->set_overflow(true);
        t->set_eOverflow(kplGui3dMeshTextEOverFlow::AddNewLineWithoutBreak);
        t->Update();
    }

    // 17: the set-point row
    m_tuner = vnFactory::CreateTuner("_tuner");
    if (kplIGui3dTavRowTunerProController* tuner = m_tuner.get()) {
        Adopt(tuner->item(), *body, "_tuner");
        if (kplGui3dTavRowProController* row = tuner->baseItemRow()) {
            row->set_ignoreOptions(true);
            if (kplIGui3dMesh* mesh = row->item() ? row->item()->mesh() : nullptr) {
                mesh->set_color({0, 0, 0, 1});
                mesh->Update();
            }
        }
        tuner->set_forceTextValueFontSize(true);
        tuner->set_isTimerRow(true);
    }

    // 18: its plate
    m_roundBackground = System::CreateButtonRef();
    if (kplIGui3dItem* item = ItemOf(m_roundBackground.get())) {
        Adopt(item, *body, "_roundBackground");
        item->set_isInteractive(false);
        Freeze(m_roundBackground.get());
        if (kplIGui3dMesh* mesh = item->mesh()) {
            if (skin) {
                mesh->set_texture(skin->tavBackgroundTexture());
                mesh->set_color(skin->tavBackgroundColorA());
            }
            mesh->set_cornerMask(15);
            mesh->set_cornerRadius(0.1f);
            mesh->set_cornerResolution(10);
            mesh->Update();
        }
    }

    // 19-22: the touch areas and their pictures
    make_touch_area(m_plusButton, "_plusButton", +1);
    m_plusButtonGfx = System::CreateButtonRef();
    if (kplIGui3dItem* item = ItemOf(m_plusButtonGfx.get())) {
        Adopt(item, *body, "_plusButtonGfx");
        SetUpArrow(m_plusButtonGfx.get(), "arrow_up");
    }
    make_touch_area(m_minusButton, "_minusButton", -1);
    m_minusButtonGfx = System::CreateButtonRef();
    if (kplIGui3dItem* item = ItemOf(m_minusButtonGfx.get())) {
        Adopt(item, *body, "_minusButtonGfx");
        SetUpArrow(m_minusButtonGfx.get(), "arrow_down");
    }

    // 23: the chronothermostat tile
    m_chronothermostat = vnFactory::CreateChronotermostatRow("_chronothermostat");
    if (kplIGui3dTavRowChronothermostatProController* chrono = m_chronothermostat.get()) {
        Adopt(chrono->item(), *body, "_chronothermostat");
        SetUpTile(chrono, chrono->baseItemRow(), chrono->switchLabel());
    }

    m_zHeight = m_base.zHeight() + kOwnDepth;
}

void kplGui3dTavClimaProController::onDestroy() { m_base.onDestroy(); }

void kplGui3dTavClimaProController::Update() {
    m_base.Update();
    update_presentation();
}

// ---- the interface

void kplGui3dTavClimaProController::SetDropDownText(const std::string& textMode, const std::string& textFanSpeed,
                                                    const std::string& textVerticalVanePos,
                                                    const std::string& textHorizontalVanePos,
                                                    const std::string& textSeason) {
    const std::pair<const std::string*, kplIGui3dTextProController*> captions[] = {
        {&textMode, m_textMode.get()},
        {&textFanSpeed, m_textFanSpeed.get()},
        {&textVerticalVanePos, m_textVerticalVanePos.get()},
        {&textHorizontalVanePos, m_textHorizontalVanePos.get()},
        {&textSeason, m_textSeason.get()},
    };
    for (const auto& [value, caption] : captions) {
        kplIGui3dMeshText* t = caption ? caption->text() : nullptr;
        if (value->empty() || !t) continue;
        t->set_text(*value);
        t->Update();
    }
}

void kplGui3dTavClimaProController::SetIcon(std::optional<IconModel> powerOffIcon, std::optional<IconModel> powerOnIcon,
                                            std::optional<IconModel> chronoThermostatIcon,
                                            std::optional<IconModel> /*iconCopy*/,
                                            std::optional<IconModel> /*iconPaste*/,
                                            std::optional<IconModel> /*iconEdit*/, std::optional<IconModel> iconSwitch,
                                            bool chronoThermostatState, bool switchState) {
    m_powerOffIcon = powerOffIcon;
    m_switchOnOffIcon = iconSwitch;
    const auto scenario = [](kplIGui3dTavRowScenarioProController* tile, const std::optional<IconModel>& icon) {
        if (!tile || !icon) return;
        tile->SetIcon(icon);
        if (kplIGui3dMeshText* caption = tile->scenarioText()) {
            caption->set_text(icon->text());
            caption->Update();
        }
    };
    scenario(m_switchOffScenario.get(), powerOffIcon);
    m_powerOnIcon = powerOnIcon;
    scenario(m_switchOnScenario.get(), powerOnIcon);

    m_chronoThermostatIcon = chronoThermostatIcon;
    if (kplIGui3dTavRowChronothermostatProController* chrono = m_chronothermostat.get();
        chrono && chronoThermostatIcon) {
        // the row paints its state with the record, so the record goes first
        chrono->SetIcon(chronoThermostatIcon);
        chrono->SetValue(chronoThermostatState);
        if (kplIGui3dMeshText* caption = chrono->switchLabel()) {
            caption->set_text(chronoThermostatIcon->text());
            caption->Update();
        }
    }

    if (kplIGui3dTavRowSwitchProController* sw = m_switchOnOff.get(); sw && iconSwitch) {
        sw->SetIcon(SwitchLook(*iconSwitch, false), SwitchLook(*iconSwitch, true));
        sw->SetValue(switchState);
        if (kplIGui3dMeshText* caption = sw->switchText()) {
            caption->set_text(iconSwitch->text());
            caption->Update();
        }
    }
}

std::string kplGui3dTavClimaProController::temperatureLabel() const {
    kplIGui3dMeshText* t = m_textTemperature ? m_textTemperature->text() : nullptr;
    return t ? t->text() : std::string();
}

void kplGui3dTavClimaProController::set_temperatureLabel(const std::string& value) {
    kplIGui3dMeshText* t = m_textTemperature ? m_textTemperature->text() : nullptr;
    if (!t) return;
    t->set_text(value);
    t->Update();
    FitCaption(t, m_captionFontSize, m_captionRoom);
}

void kplGui3dTavClimaProController::set_isTemperatureEnabled(bool value) {
    if (kplIGui3dItem* caption = ItemOf(m_textTemperature.get())) caption->set_isActive(value);
    if (kplIGui3dItem* plate = ItemOf(m_textTemperatureValue.get())) plate->set_isActive(value);
    m_isTemperatureEnabled = value;
}

// ---- the item's changes

void kplGui3dTavClimaProController::onScreenChanged(float, float) { update_presentation(); }
void kplGui3dTavClimaProController::onSizeChanged() { update_presentation(); }

void kplGui3dTavClimaProController::onLayerChanged(int layer) {
    const auto all = parts();
    kplGui3dPanelParts::MoveToLayer(all, layer);
}

void kplGui3dTavClimaProController::onTransparencyChanged(float transparency) {
    const auto all = parts();
    kplGui3dPanelParts::SetTransparency(all, transparency);
}

// ---- hold-to-repeat

void kplGui3dTavClimaProController::co_Manager(ECommandTuner eCommand) {
    auto* shell = dynamic_cast<kplGui3dTavClimaPro*>(m_behaviour.get());
    if (!shell) return;
    switch (eCommand) {
    case ECommandTuner::MouseUpPlus:
    case ECommandTuner::MouseUpMinus: shell->StopAllRoutines(); break;
    case ECommandTuner::MouseDownPlus: shell->StartRoutine("co_Increment", shell->co_Increment()); break;
    case ECommandTuner::MouseDownMinus: shell->StartRoutine("co_Decrement", shell->co_Decrement()); break;
    }
}

void kplGui3dTavClimaProController::repeat_step(int direction) {
    kplIGui3dTavRowTunerProController* tuner = m_tuner.get();
    if (!tuner) return;
    tuner->SetValue(tuner->GetValue() + direction * static_cast<double>(tuner->increment()));
}

void kplGui3dTavClimaProController::on_press(int direction) {
    co_Manager(direction > 0 ? ECommandTuner::MouseDownPlus : ECommandTuner::MouseDownMinus);
    repeat_step(direction);
}

void kplGui3dTavClimaProController::on_release(int direction) {
    co_Manager(direction > 0 ? ECommandTuner::MouseUpPlus : ECommandTuner::MouseUpMinus);
    if (kplIGui3dTavRowTunerProController* tuner = m_tuner.get()) tuner->DispatchEvents();
}

// ---- layout

void kplGui3dTavClimaProController::update_presentation() {
    kplIGui3dItem* body = m_base.item();
    if (!body) return;
    const Vector3 size = body->size();
    const float W = size.x, H = size.y;
    const float r = vnUtility::CalculateHeightRow(0);
    const float t = r * 1.2f;
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    const float p = camera ? camera->pixelSize().y : 0;

    const float topRow = layout_top_row(W, t);

    // the temperature zone: the plate under the top row, its caption over the plate's top
    kplIGui3dItem* plate = ItemOf(m_textTemperatureValue.get());
    const float plateY = -topRow;
    const float plateH = H * 0.5f - r;
    if (plate) {
        Place(plate, W, plateH, (W - W) * 0.5f, plateY, kPlateDepth);
        if (kplIGui3dMesh* mesh = plate->mesh()) {
            const Vector3 scale = vnUtility::CalculateScale(plate->size(), 1);
            mesh->set_scale(scale);
            mesh->set_cornerRadius(W * scale.x * 0.5f);
            mesh->set_textureSize({1, r > 0 ? plateH / r : 1});
        }
        Rebuild(m_textTemperatureValue->text(), 0.2f * std::min(W, plateH));
        if (kplIGui3dMesh* mesh = plate->mesh()) mesh->Update();
    }
    const Vector3 platePos = PosOf(plate);
    const Vector3 plateSize = SizeOf(plate);
    if (kplIGui3dItem* caption = ItemOf(m_textTemperature.get())) {
        Place(caption, W, plateSize.y * 0.5f, platePos.x, platePos.y - plateSize.y * 0.125f,
              platePos.z + kCaptionBehindPlate);
        // the disc is the plate's shorter side across; the caption keeps a margin of a tenth
        // of it on either side, where the rim curves in above the centre line
        m_captionFontSize = 0.25f * std::min(W, plateSize.y * 0.5f);
        m_captionRoom = 0.8f * std::min(plateSize.x, plateSize.y);
        FitCaption(m_textTemperature->text(), m_captionFontSize, m_captionRoom);
        if (kplIGui3dMeshText* value = m_textTemperatureValue ? m_textTemperatureValue->text() : nullptr) {
            value->set_offset({0, caption->size().y * -0.25f, 0});
            value->Update();
        }
    }

    // the height left under the plate
    const float R = H - plateSize.y + platePos.y;
    layout_set_point(W, H, r, R);
    layout_drop_downs(W, H, r, t, p);
    engine::Redraw::MarkSceneChanged();
}

float kplGui3dTavClimaProController::layout_top_row(float W, float t) {
    const bool S = m_switchOnOffIcon.has_value(), C = m_chronoThermostatIcon.has_value();
    const bool N = m_powerOnIcon.has_value(), F = m_powerOffIcon.has_value();
    kplIGui3dBaseController* sw = m_switchOnOff.get();
    kplIGui3dBaseController* chrono = m_chronothermostat.get();
    kplIGui3dBaseController* on = m_switchOnScenario.get();
    kplIGui3dBaseController* off = m_switchOffScenario.get();

    std::vector<kplIGui3dBaseController*> row;
    if (S) {
        row.push_back(sw);
        if (C) row.push_back(chrono);
        if (C && N && F) row.insert(row.end(), {on, off});
    } else {
        if (N) row.push_back(on);
        if (F) row.push_back(off);
        if (C) row.push_back(chrono);
    }
    for (kplIGui3dBaseController* tile : {sw, chrono, on, off}) {
        const bool shown = std::find(row.begin(), row.end(), tile) != row.end();
        kplIGui3dItem* item = ItemOf(tile);
        if (item && !shown) item->set_isActive(false);
    }
    if (row.empty()) return 0;

    // each tile W / n x t, its picture over the whole tile, its caption in it
    const float n = static_cast<float>(row.size());
    const float cell = W / n;
    const float fontSize = vnUtility::CalculateFontSize({cell, t}, vnUtility::EFontSize::small, 1);
    for (std::size_t i = 0; i < row.size(); ++i) {
        kplIGui3dItem* item = ItemOf(row[i]);
        if (!item) continue;
        item->set_isActive(true);
        Place(item, cell, t, static_cast<float>(i) * cell, 0, kTileDepth);
        item->set_eVisualStyle(EStyle::IconStyle);
        kplIGui3dMeshText* caption = nullptr;
        if (row[i] == sw) caption = m_switchOnOff->switchText();
        if (row[i] == chrono) caption = m_chronothermostat->switchLabel();
        if (row[i] == on) caption = m_switchOnScenario->scenarioText();
        if (row[i] == off) caption = m_switchOffScenario->scenarioText();
        if (caption) Rebuild(caption, vnUtility::RaiseToReadable(*caption, caption->text(), fontSize, {cell, t}));
        row[i]->Update();
    }
    return t;
}

void kplGui3dTavClimaProController::layout_set_point(float W, float H, float r, float R) {
    // the set-point row: a square right of the centre, vertically centred in R
    const float s = W > H ? H * 0.25f : W * 0.25f;
    const float top = -(H - R);
    if (kplIGui3dTavRowTunerProController* tuner = m_tuner.get(); tuner && tuner->item()) {
        Place(tuner->item(), s, s, W * 0.5f + (W * 0.5f - s * 0.5f) * 0.5f, top - (R - s) * 0.5f, kControlDepth);
        tuner->item()->set_eVisualStyle(EStyle::IconStyle);
        if (kplGui3dTavRowProController* row = tuner->baseItemRow()) row->set_backgroundColor({0, 0, 0, 255});
        tuner->set_zHeigthNumericPad(-1);
        tuner->Update();
        // the value at three tenths of the row, at most of a row height, and no smaller than
        // the readable size; smaller only where its ink would run past its plate (three
        // quarters of the row wide)
        if (kplIGui3dMeshText* value = tuner->textValue()) {
            const float size =
                vnUtility::RaiseToReadable(*value, value->text(), std::min(0.3f * s, 0.3f * r), {0.75f * s, s});
            FitInk(value, size, 0.75f * s);
        }
    }
    const Vector3 tunerPos = PosOf(ItemOf(m_tuner.get()));
    const float tunerW = SizeOf(ItemOf(m_tuner.get())).x;
    const float tunerCentre = tunerPos.y - SizeOf(ItemOf(m_tuner.get())).y * 0.5f;

    // its plate: three quarters of the row wide, 0.9 R high, on the row's centre line
    const float bw = tunerW * 0.75f, bh = R + R / -10;
    const float xB = W * 0.5f + (W * 0.5f - bw + tunerW * 0.5f) * 0.5f;
    const float yB = top - (R - bh) * 0.5f;
    if (kplIGui3dItem* plate = ItemOf(m_roundBackground.get())) {
        Place(plate, bw, bh, xB, yB, kControlDepth);
        if (kplIGui3dMesh* mesh = plate->mesh()) {
            mesh->set_cornerRadius(bw / 2.5f);
            mesh->set_textureSize({1, r > 0 ? vnScreen::AppHeight() / r : 1});
            mesh->Update();
        }
    }

    // The touch areas: a quarter of the panel high from the plate's top (plus) and bottom
    // (minus) edge, each clipped at the row's centre line, so that the two never overlap
    // and a press steps the way its half of the plate shows.
    const float plusH = std::max(0.f, std::min(H * 0.25f, yB - tunerCentre));
    const float minusH = std::max(0.f, std::min(H * 0.25f, tunerCentre - (yB - bh)));
    Place(ItemOf(m_plusButton.get()), tunerW * 0.75f, plusH, xB, yB, kControlDepth);
    Place(ItemOf(m_minusButton.get()), tunerW * 0.75f, minusH, xB, yB - bh + minusH, kControlDepth);

    // the arrows in the strips of the plate above and below the row
    const float gh = (bh - SizeOf(ItemOf(m_tuner.get())).y) * 0.5f;
    for (auto [gfx, y] : {std::pair{m_plusButtonGfx.get(), yB}, std::pair{m_minusButtonGfx.get(), yB - bh + gh}}) {
        kplIGui3dItem* item = ItemOf(gfx);
        if (!item) continue;
        Place(item, tunerW * 0.75f, gh, xB, y, kArrowDepth);
        if (kplIGui3dMesh* mesh = item->mesh()) {
            mesh->set_scale(vnUtility::CalculateScale(item->size(), 0.75f));
            mesh->Update();
        }
    }
}

void kplGui3dTavClimaProController::layout_drop_downs(float W, float H, float r, float t, float p) {
    (void)t;
    // the block's top: 4 pixels under the plate, or under the top row without temperature
    const kplIGui3dItem* reference = nullptr;
    if (m_isTemperatureEnabled) {
        reference = ItemOf(m_textTemperatureValue.get());
    } else {
        for (const kplIGui3dBaseController* tile : std::initializer_list<const kplIGui3dBaseController*>{
                 m_switchOnOff.get(), m_switchOffScenario.get(), m_switchOnScenario.get(), m_chronothermostat.get()})
            if (const kplIGui3dItem* item = ItemOf(tile); item && item->isActive()) {
                reference = item;
                break;
            }
    }
    float D = 4 * p, A = H - 4 * p;
    if (reference) {
        const float h = reference->size().y, y = reference->transform()->localPosition().y;
        D = h - y + 4 * p;
        A = H - h + y - 4 * p;
    }
    const float L = (A / 10) * 2;
    const float m = r * 0.5f;

    const std::pair<kplIGui3dTextProController*, kplIGui3dDropDownProController*> rows[] = {
        {m_textMode.get(), m_modeDropDown.get()},
        {m_textFanSpeed.get(), m_fanSpeedDropDown.get()},
        {m_textVerticalVanePos.get(), m_verticalVanePosDropDown.get()},
        {m_textHorizontalVanePos.get(), m_horizontalVanePosDropDown.get()},
        {m_textSeason.get(), m_seasonDropDown.get()},
    };
    float y = -D;
    // A caption runs from the left margin to half a margin before its drop-down: a quarter
    // of the panel less the margin is too narrow for "Horizontal vane position" at 0.3 R,
    // whose words were cut and whose lines ran into the rows around it.
    const float side = L * 0.75f;
    const float captionW = std::max(W * 0.25f - m, (W - side) * 0.5f - m * 1.5f);
    // A field grows to the right up to half a margin before the set-point plate.
    const kplIGui3dItem* plate = ItemOf(m_roundBackground.get());
    const float widest = std::max(side, (plate ? PosOf(plate).x : W) - m * 0.5f - (W - side) * 0.5f);
    for (const auto& [caption, dropDown] : rows) {
        kplIGui3dItem* captionItem = ItemOf(caption);
        kplIGui3dItem* dropDownItem = ItemOf(dropDown);
        Place(captionItem, captionW, L, m, y, kControlDepth);
        if (caption) Rebuild(caption->text(), r * 0.3f);
        if (dropDownItem) {
            // An entry without a picture shows its text (a choice with fewer icons than
            // entries): such a field keeps no picture square before its text, which the
            // square field would leave no room at all, and grows to its longest entry at the
            // readable size.
            kplIGui3dMeshText* text = dropDown->text();
            const std::string longest = text ? LongestName(*dropDown, *text) : std::string();
            dropDown->set_keepIcon(longest.empty());
            float width = side;
            float fontSize = r * 0.3f;
            if (!longest.empty()) {
                fontSize = vnUtility::RaiseToReadable(*text, "", fontSize, {0, side});
                text->set_fontSize(fontSize);
                text->Update();
                const float sx = std::fabs(text->transform()->lossyScale().x);
                const float drawn = sx > 0 ? text->MeasureText(longest).x / sx : 0;
                width = std::clamp(drawn + side * 0.5f, side, widest);
            }
            dropDownItem->set_size({width, side, 0});
            if (kplIGui3dMesh* mesh = dropDownItem->mesh()) {
                if (const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin())
                    mesh->set_texture(skin->itemBackgroundTexture());
                mesh->set_scale({1, 1, 0});
                mesh->Update();
            }
            dropDownItem->transform()->set_localPosition({(W - side) * 0.5f, y - (L - side) * 0.5f, kControlDepth});
            dropDown->Update();
            // the text starts a quarter of the height in; one longer than the widest field
            // is cut at the field's end rather than drawn too small to read
            if (text && !longest.empty())
                Rebuild(text, fontSize);
            else if (text)
                Rebuild(text, vnUtility::RaiseToReadable(*text, text->text(), fontSize, {side * 0.7f, side}));
            if (kplIGui3dItem* arrow = ItemOf(dropDown->Arrow()))
                if (kplIGui3dMesh* mesh = arrow->mesh()) {
                    mesh->set_scale(vnUtility::CalculateScale(arrow->size(), 0.5f));
                    mesh->Update();
                }
        }
        const bool shown = dropDown && dropDown->countItems() > 0;
        if (dropDownItem) dropDownItem->set_isActive(shown);
        if (captionItem) captionItem->set_isActive(shown);
        y -= L;
    }
}
