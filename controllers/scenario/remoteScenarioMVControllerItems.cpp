// remoteScenarioMVController: the recorded-item row of one recorded step, with the
// step's device row by its node's kind.
#include "controllers/scenario/remoteScenarioMVController.h"

#include "controllers/scenario/vnSummaryIcons.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "engine/SceneObject.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnIconRecipe.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "widgets/events/kplIGui3dRemoteScenarioEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <algorithm>
#include <exception>
#include <map>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using EType = SG::EType;
using Icons = vnSummaryIcons;
using Resources = remoteScenarioMVController::Resources;
using Item = kplIGui3dRemoteScenarioEventSummaryProController;

namespace {

void DestroyObjectOf(kplIGui3dBaseController* widget) {
    kplIGui3dItem* item = widget ? widget->item() : nullptr;
    engine::SceneObject* obj = item ? item->gameObject() : nullptr;
    if (obj && !obj->isDestroyRequested()) obj->Destroy();
}

// The icons a kind needs: building fails without them.
void Need(const SG::Base& node, std::size_t count) {
    if (node.icons.size() < count)
        throw kpl::kplException(kpl::EError::InvalidArgument, "the node has " + std::to_string(node.icons.size()) +
                                                                  " icons, " + std::to_string(count) + " are needed");
}

template <class Row>
Row* Made(kplControllerRef<Row> ref, const char* creator) {
    Row* row = ref.get();
    if (!row) throw kpl::kplException(kpl::EError::InvalidPointer, std::string(creator) + " gave no row");
    return row;
}

template <class Row>
void Finish(Row& row, kplGui3dItemEVisualStyle style) {
    if (kplGui3dTavRowProController* base = row.baseItemRow()) base->set_withoutBackground(true);
    if (kplIGui3dItem* item = row.item()) item->set_eVisualStyle(style);
}

engine::Color32 ColorOfPacked(std::uint32_t value) {
    return vnUtility::colorToColor32(kplMathUtility::ColorFromUint32(value));
}

EShutterState ShutterStateOf(int value) {
    switch (value) {
    case 1: return EShutterState::left;
    case 3: return EShutterState::right;
    default: return EShutterState::center;
    }
}

// The device rows of a recorded item: each builds the row of `node` into `item`; `made`
// holds the device row as soon as it exists, so that a later failure can destroy it too.
// False: no row for this node.
using EmbedFn = bool (*)(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made);

bool EmbedSwitch(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Switch*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreateSwitch(node.name), "CreateSwitch");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 1, resources), Icons::SwitchOn(node, resources));
    row->SetValue(n->value() == 1);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedPulse(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Pulse*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreatePulse(node.name), "CreatePulse");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 1, resources));
    row->SetValue(n->value() == 1);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedLock(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Lock*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreateLock(node.name), "CreateLock");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 1, resources));
    row->SetValue(n->value() == 1);
    // the digest only: the code itself never leaves the node
    row->set_password(vnUtility::CalculateMD5Hash(n->password));
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedShutter(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Shutter*>(&node);
    if (!n) return false;
    Need(node, 3);
    auto* row = Made(vnFactory::CreateShutter(node.name), "CreateShutter");
    made = row;
    const int value = static_cast<int>(n->value());
    const EShutterState state = ShutterStateOf(value);
    row->SetIcons(Icons::ShutterButton(Icons::At(node, 0), resources),
                  Icons::ShutterButton(Icons::At(node, 1), resources),
                  Icons::ShutterButton(Icons::At(node, 2), resources), state);
    row->SetValue(value >= 1 && value <= 3 ? value : 2);
    row->set_isTimerRow(true);
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedSlider(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Slider*>(&node);
    if (!n) return false;
    auto* row = Made(vnFactory::CreateSlider(node.name), "CreateSlider");
    made = row;
    row->set_digits(n->digits);
    row->set_suffix(n->suffix);
    row->set_max(n->max);
    row->set_min(n->min);
    row->set_step(n->step);
    row->set_zHeigthNumericPad(-2);
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    // the step holds a fraction of the slider's range
    const float f = std::clamp(n->value(), 0.0f, 1.0f);
    row->SetValue(n->min + (n->max - n->min) * f);
    row->Update();
    item.AddComponent(row);
    return true;
}

bool EmbedTunerThermostat(Item& item, const SG::Base& node, const Resources* resources,
                          kplIGui3dBaseController*& made) {
    const bool thermostat = node.eType() == EType::Thermostat;
    const auto* tuner = dynamic_cast<const SG::Tuner*>(&node);
    const auto* thermo = dynamic_cast<const SG::Thermostat*>(&node);
    if (thermostat ? !thermo : !tuner) return false;
    auto* row = Made(vnFactory::CreateTuner(node.name), "CreateTuner");
    made = row;
    const float step = thermostat ? thermo->step : tuner->step;
    const int digits = thermostat ? 1 : tuner->digits;
    const auto& formats = thermostat ? thermo->TextFormat() : tuner->TextFormat();
    row->set_increment(step);
    row->set_maxValue(thermostat ? thermo->max : tuner->max);
    row->set_minValue(thermostat ? thermo->min : tuner->min);
    row->set_numberOfDigit(digits);
    if (!formats.empty())
        row->set_TextFormat(vnUtility::AsVNTextFormat(formats));
    else
        row->set_measurementUnit(thermostat ? "\xC2\xB0"
                                              "C"
                                            : tuner->suffix);
    row->SetValue(vnUtility::RoundWithStep(thermostat ? thermo->value() : tuner->value(), step, digits));
    row->set_zHeigthNumericPad(-2);
    row->set_isTimerRow(true);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedTimedThermostat(Item& item, const SG::Base& node, const Resources* resources,
                          kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::TimedThermostat*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreateChronotermostatRow(node.name), "CreateChronotermostatRow");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 1, resources));
    row->SetValue(n->mode() == 1);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedCombo(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Combo*>(&node);
    if (!n) return false;
    Need(node, n->descriptions.size());
    auto* row = Made(vnFactory::CreateDropDown(node.name), "CreateDropDown");
    made = row;
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    row->Update();
    const bool map = node.scene() && node.scene()->isGuiMapStyle;
    if (map) row->DisableDropDownArrow(true);
    for (std::size_t i = 0; i < n->descriptions.size(); ++i) {
        const SG::Icon& icon = node.icons[i];
        const engine::Color32 c = vnIconRecipe::NodeColor(icon, vnIconRecipe::White());
        row->AddItem(map ? std::string() : n->descriptions[i], engine::Color(c),
                     Icons::TextureOf(resources, icon.srcId),
                     vnUtility::textureTransform(icon.textureTransform.size, icon.textureTransform.offset));
    }
    row->set_selectedItem(n->value());
    row->Update();
    item.AddComponent(row);
    return true;
}

bool EmbedRGBLight(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::RGBLight*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreateRGBRow(node.name), "CreateRGBRow");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 1, resources));
    row->setColor(ColorOfPacked(n->value()), true);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    std::vector<engine::Color32> presets;
    if (SG::Scene* scene = node.scene())
        for (const SG::ColorPreset* preset : scene->colorPresets())
            if (preset) presets.push_back(ColorOfPacked(preset->value()));
    item.AddComponent(row, presets, node.name);
    return true;
}

bool EmbedScenario(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    if (!dynamic_cast<const SG::Scenario*>(&node)) return false;
    Need(node, 1);
    auto* row = Made(vnFactory::CreateScenario(node.name), "CreateScenario");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 0, resources));
    row->SetValue(false);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    item.AddComponent(row);
    return true;
}

bool EmbedSeeker(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    auto* n = dynamic_cast<const SG::Seeker*>(&node);
    if (!n) return false;
    Need(node, 2);
    auto* row = Made(vnFactory::CreateSeeker(node.name), "CreateSeeker");
    made = row;
    row->SetIcon(Icons::Selecting(node, 0, 0, resources), Icons::Selecting(node, 1, 1, resources));
    row->set_interactionMode(ESeekerInteractionMode::Selection);
    row->SetValue(n->value());
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    item.AddComponent(row);
    return true;
}

struct DeviceRow {
    const char* logName; // the kind's name in the failure's log line
    EmbedFn embed;
};

const std::map<EType, DeviceRow>& DeviceRows() {
    static const std::map<EType, DeviceRow> rows{
        {EType::Switch, {"Switch", &EmbedSwitch}},
        {EType::Pulse, {"Pulse", &EmbedPulse}},
        {EType::Lock, {"Lock", &EmbedLock}},
        {EType::Shutter, {"Shutter", &EmbedShutter}},
        {EType::Slider, {"Slider", &EmbedSlider}},
        {EType::Tuner, {"Tuner", &EmbedTunerThermostat}},
        {EType::Thermostat, {"Thermostat", &EmbedTunerThermostat}},
        {EType::TimedThermostat, {"TimedThermostat", &EmbedTimedThermostat}},
        {EType::Combo, {"DropDown", &EmbedCombo}},
        {EType::RGBLight, {"RGBLight", &EmbedRGBLight}},
        {EType::Scenario, {"Scenario", &EmbedScenario}},
        {EType::Seeker, {"Seeker", &EmbedSeeker}},
    };
    return rows;
}

} // namespace

Item* remoteScenarioMVController::CreateGfxComponent(const SG::Base& node, const Resources* resources) {
    Item* item = vnFactory::CreateRemoteScenarioEventSummary("").get();
    if (!item) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteScenarioEventSummary gave no row");
    if (kplIGui3dItem* it = item->item()) it->set_name("event_summary_" + node.name);
    item->set_id(node.reference);
    item->setOptionIcon(IconModel::DeleteIcon());
    item->set_componentLabel(node.name);
    const auto row = DeviceRows().find(node.eType());
    const char* kind = row != DeviceRows().end() ? row->second.logName : nullptr;
    kplIGui3dBaseController* made = nullptr;
    bool embedded = false;
    if (kind) {
        try {
            embedded = row->second.embed(*item, node, resources, made);
        } catch (const std::exception& e) {
            kpl::Console::WriteLine(std::string("exception on CreateGfxComponent in RemoteScenarioMVC [") + kind +
                                    "]: " + e.what());
            embedded = false;
        }
    }
    if (embedded) return item;
    // a device row made before the failure goes with the half-built item
    DestroyObjectOf(made);
    DestroyObjectOf(item);
    return nullptr;
}

const char* remoteScenarioMVController::DeviceRowName(SG::EType kind) {
    const auto row = DeviceRows().find(kind);
    return row != DeviceRows().end() ? row->second.logName : nullptr;
}
