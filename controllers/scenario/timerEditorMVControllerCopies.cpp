// timerEditorMVController: the summary copies of a controlled node and the reading of an
// event's value into them.
#include "controllers/scenario/timerEditorMVController.h"

#include "controllers/actuators/sliderMVController.h"
#include "controllers/scenario/vnSummaryIcons.h"
#include "core/Console.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "scene/SceneGraphAll.h"
#include "services/IconModelScene.h"
#include "services/vnFactory.h"
#include "services/vnIconRecipe.h"
#include "services/vnUtility.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "widgets/events/kplIGui3dTavEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <map>
#include <system_error>

namespace R = kpl::Ruvo;
using SG = kpl::Ruvo::SceneGraph;
using Icon = kpl::Ruvo::SceneGraph::Icon;
using Resources = timerEditorMVController::Resources;

namespace {

void Log(const std::string& text) { kpl::Console::WriteLine(text); }

const Icon* IconAt(const SG::Base& node, std::size_t index) { return vnSummaryIcons::At(node, index); }

IconModel::Texture TextureOf(const Resources* resources, const std::string& id) {
    return vnSummaryIcons::TextureOf(resources, id);
}

IconModel Selecting(const SG::Base& node, std::size_t a, std::size_t b, const Resources* resources) {
    return vnSummaryIcons::Selecting(node, a, b, resources);
}

IconModel Alone(const Icon* icon, engine::Color32 color, engine::Vector3 selectedSize, const Resources* resources) {
    return vnSummaryIcons::Alone(icon, color, selectedSize, resources);
}

IconModel ShutterButton(const Icon* icon, const Resources* resources) {
    return vnSummaryIcons::ShutterButton(icon, resources);
}

// The last steps every copy shares.
template <class Row>
void Finish(Row& row, kplGui3dItemEVisualStyle style) {
    if (kplGui3dTavRowProController* base = row.baseItemRow()) base->set_withoutBackground(true);
    if (kplIGui3dItem* item = row.item()) item->set_eVisualStyle(style);
}

template <class Row>
Row* Made(kplControllerRef<Row> ref, const char* kind) {
    Row* row = ref.get();
    if (!row) Log(std::string("timer editor: no ") + kind + " copy could be made");
    return row;
}

EShutterState ShutterStateOf(int value) {
    switch (value) {
    case 1: return EShutterState::left;
    case 3: return EShutterState::right;
    default: return EShutterState::center;
    }
}

engine::Color32 ColorOfPacked(std::uint32_t value) {
    return vnUtility::colorToColor32(kplMathUtility::ColorFromUint32(value));
}

} // namespace

// ---- event value texts

std::optional<std::uint8_t> timerEditorMVController::ReadByte(const std::string& text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 255) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

std::optional<std::uint32_t> timerEditorMVController::ReadUInt32(const std::string& text) {
    std::uint32_t value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<double> timerEditorMVController::ReadNumber(const std::string& text) {
    double value = 0;
    if (!platform::TryParseDouble(text, value, platform::Culture::Invariant()) || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// ---- copies

kplIGui3dTavRowSwitchProController* timerEditorMVController::CloneComponentSwitch(const SG::Switch& node,
                                                                                  const Resources* resources) {
    auto* row = Made(vnFactory::CreateSwitch(node.name), "switch");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources), vnSummaryIcons::SwitchOn(node, resources));
    row->SetValue(node.value() != 0);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowChronothermostatProController*
timerEditorMVController::CloneComponentChronothermostat(const SG::TimedThermostat& node, const Resources* resources) {
    auto* row = Made(vnFactory::CreateChronotermostatRow(node.name), "chronothermostat");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources));
    row->SetValue(node.mode() != 0);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowRemoteScenarioProController*
timerEditorMVController::CloneComponentRemoteScenario(const SG::RemoteScenario& node, const Resources* resources) {
    auto* row = Made(vnFactory::CreateRemoteScenario(node.name), "recorded-scenario");
    if (!row) return nullptr;
    const Icon* icon = IconAt(node, 0);
    row->SetIcon(Alone(icon, icon ? vnIconRecipe::NodeColor(*icon, vnIconRecipe::White()) : vnIconRecipe::Clear(),
                       {0, 0, 0}, resources));
    row->SetValue(node.value());
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowRGBProController* timerEditorMVController::CloneComponentRGB(const SG::RGBLight& node,
                                                                            const Resources* resources) {
    auto* row = Made(vnFactory::CreateRGBRow(node.name), "colour-light");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources));
    row->setColor(ColorOfPacked(node.value()), true);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowLockProController* timerEditorMVController::CloneComponentLock(const SG::Lock& node,
                                                                              const Resources* resources) {
    auto* row = Made(vnFactory::CreateLock(node.name), "lock");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources));
    row->SetValue(node.value() != 0);
    if (kplGui3dTavRowProController* base = row->baseItemRow()) base->set_withoutBackground(true);
    row->set_password(vnUtility::CalculateMD5Hash(node.password));
    if (kplIGui3dItem* item = row->item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowPulseProController* timerEditorMVController::CloneComponentPulse(const SG::Pulse& node,
                                                                                const Resources* resources) {
    auto* row = Made(vnFactory::CreatePulse(node.name), "pulse");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources));
    row->SetValue(node.value() != 0);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowDropDownProController* timerEditorMVController::CloneComponentDropDown(const SG::Combo& node,
                                                                                      const Resources* resources) {
    auto* row = Made(vnFactory::CreateDropDown(node.name), "choice-list");
    if (!row) return nullptr;
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    row->Update();
    const bool map = node.scene() && node.scene()->isGuiMapStyle;
    if (map) row->DisableDropDownArrow(true);
    // Every description gets its item (enabled or not), so an item's index is its
    // description's; a description without an icon gets an item without a picture.
    for (std::size_t i = 0; i < node.descriptions.size(); ++i) {
        const std::string name = map ? std::string() : node.descriptions[i];
        const Icon* icon = IconAt(node, i);
        if (!icon) {
            row->AddItem(name);
            continue;
        }
        const engine::Color32 c = vnIconRecipe::NodeColor(*icon, vnIconRecipe::White());
        row->AddItem(name, engine::Color(c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f),
                     TextureOf(resources, icon->srcId),
                     vnUtility::textureTransform(icon->textureTransform.size, icon->textureTransform.offset));
    }
    row->set_selectedItem(node.value());
    row->Update();
    return row;
}

kplIGui3dTavRowScenarioProController* timerEditorMVController::CloneComponentScenario(const SG::Scenario& node,
                                                                                      const Resources* resources) {
    auto* row = Made(vnFactory::CreateScenario(node.name), "scenario");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 1, resources));
    row->SetValue(node.value() != 0);
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    return row;
}

kplIGui3dTavRowSeekerProController* timerEditorMVController::CloneComponentSeeker(const SG::Seeker& node,
                                                                                  const Resources* resources) {
    auto* row = Made(vnFactory::CreateSeeker(node.name), "seeker");
    if (!row) return nullptr;
    row->SetIcon(Selecting(node, 0, 0, resources), Selecting(node, 1, 1, resources));
    row->SetValue(node.value());
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    return row;
}

kplIGui3dTavRowShutterProController* timerEditorMVController::CloneComponentShutter(const SG::Shutter& node,
                                                                                    const Resources* resources) {
    auto* row = Made(vnFactory::CreateShutter(node.name), "shutter");
    if (!row) return nullptr;
    const int value = static_cast<int>(node.value());
    row->SetIcons(ShutterButton(IconAt(node, 0), resources), ShutterButton(IconAt(node, 1), resources),
                  ShutterButton(IconAt(node, 2), resources), ShutterStateOf(value));
    if (value >= 1 && value <= 3) row->SetValue(value);
    row->set_isTimerRow(true);
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    return row;
}

kplIGui3dTavRowSliderProController* timerEditorMVController::CloneComponentSlider(const SG::Slider& node) {
    auto* row = Made(vnFactory::CreateSlider(node.name), "slider");
    if (!row) return nullptr;
    row->set_digits(node.digits);
    row->set_suffix(node.suffix);
    row->set_max(node.max);
    row->set_min(node.min);
    row->set_step(node.step);
    row->set_zHeigthNumericPad(-2);
    // The node holds a fraction of its range; the copy shows it in the node's units once
    // the range is set.
    row->SetValue(sliderMVController::ToRow(node.value(), node.min, node.max));
    Finish(*row, kplGui3dItemEVisualStyle::IconStyle);
    return row;
}

kplIGui3dTavRowTunerProController* timerEditorMVController::CloneComponentTuner(const SG::Tuner& node) {
    auto* row = Made(vnFactory::CreateTuner(node.name), "tuner");
    if (!row) return nullptr;
    row->set_increment(node.step);
    row->set_maxValue(node.max);
    row->set_minValue(node.min);
    row->set_numberOfDigit(node.digits);
    row->set_measurementUnit(node.suffix);
    row->set_zHeigthNumericPad(-2);
    row->SetValue(node.value());
    Finish(*row, kplGui3dItemEVisualStyle::SummaryStyle);
    row->set_isTimerRow(true);
    return row;
}

// ---- listing

namespace {

void Unread(const SG::Base& node, const std::string& value) {
    Log("timer editor: the event value \"" + value + "\" does not read for " + node.name + " (" + node.reference +
        "); its line shows the current value");
}

template <class Copy, class Apply>
void Fill(kplIGui3dTavEventSummaryProController& line, Copy* copy, Apply apply) {
    if (!copy) return;
    apply(*copy);
    line.AddComponent(copy);
}

} // namespace

namespace {

using Line = kplIGui3dTavEventSummaryProController;
using LineFill = void (*)(Line&, SG::Base&, const std::string&, const Resources*);

// `use` with the value read as a byte, or the unread line.
template <class Use>
void WithByte(const SG::Base& node, const std::string& value, Use use) {
    if (const std::optional<std::uint8_t> v = timerEditorMVController::ReadByte(value))
        use(*v);
    else
        Unread(node, value);
}

// The summary copy of each kind an event line shows, with the event's value set on it.
const std::map<SG::EType, LineFill>& LineFills() {
    using T = timerEditorMVController;
    static const std::map<SG::EType, LineFill> fills{
        {SG::EType::Switch,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentSwitch(static_cast<SG::Switch&>(node), resources),
                  [&](auto& c) { WithByte(node, value, [&](std::uint8_t v) { c.SetValue(v != 0); }); });
         }},
        {SG::EType::Lock,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentLock(static_cast<SG::Lock&>(node), resources),
                  [&](auto& c) { WithByte(node, value, [&](std::uint8_t v) { c.SetValue(v != 0); }); });
         }},
        {SG::EType::TimedThermostat,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentChronothermostat(static_cast<SG::TimedThermostat&>(node), resources),
                  [&](auto& c) { WithByte(node, value, [&](std::uint8_t v) { c.SetValue(v != 0); }); });
         }},
        {SG::EType::Pulse,
         [](Line& line, SG::Base& node, const std::string&, const Resources* resources) {
             Fill(line, T::CloneComponentPulse(static_cast<SG::Pulse&>(node), resources),
                  [](auto& c) { c.SetValue(false); });
         }},
        {SG::EType::Scenario,
         [](Line& line, SG::Base& node, const std::string&, const Resources* resources) {
             Fill(line, T::CloneComponentScenario(static_cast<SG::Scenario&>(node), resources),
                  [](auto& c) { c.SetValue(false); });
         }},
        {SG::EType::RemoteScenario,
         [](Line& line, SG::Base& node, const std::string&, const Resources* resources) {
             Fill(line, T::CloneComponentRemoteScenario(static_cast<SG::RemoteScenario&>(node), resources),
                  [](auto& c) { c.SetValue(R::ESceneRecorderState::Stop); });
         }},
        {SG::EType::Shutter,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentShutter(static_cast<SG::Shutter&>(node), resources),
                  [&](auto& c) { WithByte(node, value, [&](std::uint8_t v) { c.SetValue(v); }); });
         }},
        {SG::EType::Seeker,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentSeeker(static_cast<SG::Seeker&>(node), resources), [&](auto& c) {
                 const std::optional<std::uint8_t> v = T::ReadByte(value);
                 if (v && *v <= 4)
                     c.SetValue(static_cast<SG::ESeekerValue>(*v));
                 else
                     Unread(node, value);
             });
         }},
        {SG::EType::Combo,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             Fill(line, T::CloneComponentDropDown(static_cast<SG::Combo&>(node), resources),
                  [&](auto& c) { WithByte(node, value, [&](std::uint8_t v) { c.set_selectedItem(v); }); });
         }},
        {SG::EType::RGBLight,
         [](Line& line, SG::Base& node, const std::string& value, const Resources* resources) {
             auto* copy = T::CloneComponentRGB(static_cast<SG::RGBLight&>(node), resources);
             if (!copy) return;
             if (const std::optional<std::uint32_t> v = T::ReadUInt32(value))
                 copy->setColor(ColorOfPacked(*v), true);
             else
                 Unread(node, value);
             std::vector<engine::Color32> presets;
             if (SG::Scene* scene = node.scene())
                 for (const SG::ColorPreset* preset : scene->colorPresets())
                     if (preset) presets.push_back(ColorOfPacked(preset->value()));
             line.AddComponent(copy, presets, node.name);
         }},
        {SG::EType::Slider,
         [](Line& line, SG::Base& node, const std::string& value, const Resources*) {
             Fill(line, T::CloneComponentSlider(static_cast<SG::Slider&>(node)), [&](auto& c) {
                 if (const std::optional<double> v = T::ReadNumber(value))
                     c.SetValue(static_cast<float>(*v * c.max()));
                 else
                     Unread(node, value);
             });
         }},
        {SG::EType::Tuner,
         [](Line& line, SG::Base& node, const std::string& value, const Resources*) {
             Fill(line, T::CloneComponentTuner(static_cast<SG::Tuner&>(node)), [&](auto& c) {
                 if (const std::optional<double> v = T::ReadNumber(value))
                     c.SetValue(*v);
                 else
                     Unread(node, value);
             });
         }},
    };
    return fills;
}

} // namespace

bool timerEditorMVController::FillsLineOf(SG::EType kind) { return LineFills().count(kind) != 0; }

void timerEditorMVController::FillLine(kplIGui3dTavEventSummaryProController& line, SG::Base& controlled,
                                       const std::string& value, const Resources* resources) {
    const auto it = LineFills().find(controlled.eType());
    if (it == LineFills().end()) return;
    try {
        it->second(line, controlled, value, resources);
    } catch (const std::exception& e) {
        Log(std::string("timer editor: no copy of ") + controlled.name + " for an event line: " + e.what());
    }
}
