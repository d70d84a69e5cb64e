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

// The kind's name in the failure's log line.
const char* LogName(EType kind) {
    switch (kind) {
    case EType::Switch: return "Switch";
    case EType::Pulse: return "Pulse";
    case EType::Lock: return "Lock";
    case EType::Shutter: return "Shutter";
    case EType::Slider: return "Slider";
    case EType::Tuner: return "Tuner";
    case EType::Thermostat: return "Thermostat";
    case EType::TimedThermostat: return "TimedThermostat";
    case EType::Combo: return "DropDown";
    case EType::RGBLight: return "RGBLight";
    case EType::Scenario: return "Scenario";
    case EType::Seeker: return "Seeker";
    default: return nullptr;
    }
}

// Builds the device row of `node` into `item`; `made` holds the device row as soon as
// it exists, so that a later failure can destroy it too. False: no row for this node.
bool Embed(Item& item, const SG::Base& node, const Resources* resources, kplIGui3dBaseController*& made) {
    switch (node.eType()) {
    case EType::Switch: {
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
    case EType::Pulse: {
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
    case EType::Lock: {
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
    case EType::Shutter: {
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
    case EType::Slider: {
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
    case EType::Tuner:
    case EType::Thermostat: {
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
    case EType::TimedThermostat: {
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
    case EType::Combo: {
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
    case EType::RGBLight: {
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
    case EType::Scenario: {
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
    case EType::Seeker: {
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
    default: return false;
    }
}

} // namespace

Item* remoteScenarioMVController::CreateGfxComponent(const SG::Base& node, const Resources* resources) {
    Item* item = vnFactory::CreateRemoteScenarioEventSummary("").get();
    if (!item) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateRemoteScenarioEventSummary gave no row");
    if (kplIGui3dItem* it = item->item()) it->set_name("event_summary_" + node.name);
    item->set_id(node.reference);
    item->setOptionIcon(IconModel::DeleteIcon());
    item->set_componentLabel(node.name);
    const char* kind = LogName(node.eType());
    kplIGui3dBaseController* made = nullptr;
    bool embedded = false;
    if (kind) {
        try {
            embedded = Embed(*item, node, resources, made);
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
