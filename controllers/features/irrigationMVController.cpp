#include "controllers/features/irrigationMVController.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "link/ITavClientController.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "widgets/page/kplIGui3dTavIrrigationRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace {

using SG = kpl::Ruvo::SceneGraph;

constexpr vnDisplayMVController::Variant kVariant{vnDisplayMVController::EEditModeVariant::TimerOnly,
                                                  vnDisplayMVController::EOptionsVariant::EditOnly};

const GardenModel kNewProgram{0, 127, true, platform::TimeSpan{}};

} // namespace

irrigationMVController::irrigationMVController(Node* infoNode, kpl::Ruvo::ITavClientController* tav,
                                               kplIGui3dTavIrrigationRowProController* irrigationGfx,
                                               vnISceneController* sceneController)
    : vnDisplayMVController(kVariant, dynamic_cast<SG::Irrigation*>(infoNode), tav, irrigationGfx, sceneController),
      m_row(irrigationGfx) {
    follow_edit_mode();
    if (!has_node_and_widget()) return;
    SG::Irrigation& node = *IrrigationNode();
    if (kplGui3dTavRowProController* base = m_row->baseItemRow()) base->set_boldText(node.boldText);
    follow_behaviour();
    follow_value();
    compute_behaviour();
    follow_options(m_row->onClickComponentCallback());
    for (SG::Switch* zone : node.zonesList)
        if (zone)
            m_zoneConnections.push_back(zone->onValueChangeCallback().Connect(
                [this](Node* sender, EChanger changer) { onZoneValueChangeCallback(sender, changer); }));
    m_rowConnections.push_back(
        m_row->onIrrigationPopUpClose().Connect([this](kplIGui3dTavIrrigationRowProController*) { on_save(); }));
    m_rowConnections.push_back(
        m_row->onIrrigationPopUpClick().Connect([this](kplIGui3dTavIrrigationRowProController*) { on_fill(); }));
    m_rowConnections.push_back(m_row->onAddRowClickedCallback().Connect([this] { on_add(); }));
    m_row->set_isDisable(node.isWaitingResponse() || node.isDisable);
    set_feedback_bar(node.isWaitingResponse());
    m_row->Update();
}

irrigationMVController::~irrigationMVController() { Destroy(); }

SG::Irrigation* irrigationMVController::IrrigationNode() const { return static_cast<SG::Irrigation*>(m_node); }

// ---- zones

kplGui3dRowGardenZones irrigationMVController::ZoneTable(const SG::Irrigation& node) {
    kplGui3dRowGardenZones zones;
    for (const SG::Switch* zone : node.zonesList)
        if (zone) zones.add(zone->reference, zone->name);
    return zones;
}

SG::Switch* irrigationMVController::ZoneSwitch(const SG::Irrigation& node, int position) {
    const kplGui3dRowGardenZones zones = ZoneTable(node);
    if (position < 0 || static_cast<std::size_t>(position) >= zones.size()) return nullptr;
    const std::string& reference = zones.entries()[static_cast<std::size_t>(position)].first;
    for (SG::Switch* zone : node.zonesList)
        if (zone && zone->reference == reference) return zone;
    return nullptr;
}

void irrigationMVController::onZoneValueChangeCallback(Node* sender, EChanger changer) {
    if (!isValid() || !sender) return;
    if (changer == EChanger::Model) {
        m_tav->DispatchNodeValue(sender);
        return;
    }
    if (changer != EChanger::Tav) return;
    const std::optional<std::vector<kplIGui3dBaseController*>> rows = m_row->garderRows();
    if (!rows) return;
    for (kplIGui3dBaseController* item : *rows) {
        auto* garden = dynamic_cast<kplIGui3dRowGardenProController*>(item);
        if (!garden) continue;
        const SG::Switch* zone = ZoneSwitch(*IrrigationNode(), garden->selectedZone());
        if (!zone) {
            kpl::Console::WriteLine("irrigation: zone " + std::to_string(garden->selectedZone()) +
                                    " of a program is no zone switch");
            continue;
        }
        garden->set_manualState(zone->value() == 1);
    }
}

void irrigationMVController::on_zone_change(kplIGui3dRowGardenProController* garden) {
    if (!garden || !m_node) return;
    const SG::Switch* zone = ZoneSwitch(*IrrigationNode(), garden->selectedZone());
    garden->set_manualState(zone && zone->value() == 1);
}

void irrigationMVController::on_manual_change(kplIGui3dRowGardenProController* garden) {
    if (!garden || !m_node) return;
    if (SG::Switch* zone = ZoneSwitch(*IrrigationNode(), garden->selectedZone()))
        zone->SetValue(static_cast<std::uint8_t>(garden->manualState() ? 1 : 0));
}

// ---- the panel

kplIGui3dRowGardenProController* irrigationMVController::createRowGarden(const GardenModel& model) {
    if (!m_node) return nullptr;
    kplIGui3dRowGardenProController* garden = nullptr;
    try {
        garden = vnFactory::CreateRowGarden("_gardenRow").get();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("irrigation: a program row cannot be made: ") + e.what());
        return nullptr;
    }
    if (!garden) return nullptr;
    const SG::Irrigation& node = *IrrigationNode();
    garden->set_zones(ZoneTable(node));
    garden->onDeleteClicked().Set([this](kplIGui3dRowGardenProController* sender) {
        if (m_row) m_row->RemoveGardenRow(sender);
    });
    garden->SetData(model, model.duration() == platform::TimeSpan{},
                    node.timingType() == SG::EIrrigationTimingType::Minutes);
    garden->onZoneChange().Set([this](kplIGui3dRowGardenProController* sender) { on_zone_change(sender); });
    garden->onManualStateStateChange() += [this](kplIGui3dRowGardenProController* sender) { on_manual_change(sender); };
    on_zone_change(garden);
    return garden;
}

void irrigationMVController::on_fill() {
    m_shownText.reset();
    if (!m_row || !m_node) return;
    const SG::Irrigation& node = *IrrigationNode();
    const std::vector<GardenModel> programs = GardenModel::FromJSON(node.value());
    for (const GardenModel& program : programs) m_row->AddNewGardenRow(createRowGarden(program));
    // before the first value the node waits with an empty text
    if (node.value().empty() && node.isWaitingResponse()) {
        kpl::Console::WriteLine("irrigation: the programs have not arrived; the panel will not write them");
        return;
    }
    std::size_t listed = 0;
    if (const kpl::JsonArrayPtr array = kpl::kplJson::ParseAsArray(node.value()))
        listed = static_cast<std::size_t>(
            std::count_if(array->begin(), array->end(), [](const kpl::JsonValue& v) { return !v.isNull(); }));
    else if (!node.value().empty())
        listed = programs.size() + 1; // no list: nothing of it was read
    if (programs.size() != listed) {
        kpl::Console::WriteLine("irrigation: the programs were read only in part; the panel will not write them");
        return;
    }
    m_shownText = GardenModel::ToJSON(m_row->GetData());
}

void irrigationMVController::on_add() {
    if (m_row) m_row->AddNewGardenRow(createRowGarden(kNewProgram));
}

void irrigationMVController::on_save() {
    if (!m_row || !m_node) return;
    const std::optional<std::string> shown = std::exchange(m_shownText, std::nullopt);
    if (!shown) {
        kpl::Console::WriteLine("irrigation: the panel did not show the programs in full; nothing is written");
        return;
    }
    const std::string text = GardenModel::ToJSON(m_row->GetData());
    if (text == *shown) {
        kpl::Console::WriteLine("irrigation: the programs are unchanged; nothing is written");
        return;
    }
    if (IrrigationNode()->isWaitingResponse()) {
        // an earlier save is unanswered: this one follows the answer
        m_heldSave = text;
        kpl::Console::WriteLine("save garden data held until the server answers: " + text);
        return;
    }
    write(text);
}

void irrigationMVController::write(const std::string& text) {
    IrrigationNode()->SetValue(text);
    kpl::Console::WriteLine("save garden data: " + text);
}

// ---- the frame's steps

void irrigationMVController::set_timer_mode(bool on) {
    if (m_row) m_row->set_isTimerMode(on);
}

void irrigationMVController::set_feedback_bar(bool on) {
    if (kplGui3dTavRowProController* base = m_row ? m_row->baseItemRow() : nullptr) base->set_isFeedbackBarVisible(on);
}

void irrigationMVController::apply_behaviour(const Node& sender) {
    if (!m_row || !m_node) return;
    m_row->set_isHide(sender.isHide);
    m_row->set_isDisable(m_node->isWaitingResponse() || sender.isDisable);
}

void irrigationMVController::after_value(EChanger changer) {
    if (!m_row || !m_node) return;
    if (!m_node->isDisable) m_row->set_isDisable(m_node->isWaitingResponse());
    if (changer == EChanger::Tav && m_heldSave && !m_node->isWaitingResponse()) {
        const std::string text = std::move(*m_heldSave);
        m_heldSave.reset();
        write(text);
    }
}

void irrigationMVController::on_destroy() {
    m_zoneConnections.clear();
    m_rowConnections.clear();
    // the garden rows of a panel still open hold this controller's handlers: they go now,
    // so a later tap on one of them reaches nothing
    if (m_row)
        if (const std::optional<std::vector<kplIGui3dBaseController*>> rows = m_row->garderRows())
            for (kplIGui3dBaseController* item : *rows)
                if (auto* garden = dynamic_cast<kplIGui3dRowGardenProController*>(item)) {
                    garden->onDeleteClicked().Clear();
                    garden->onZoneChange().Clear();
                    garden->onManualStateStateChange().Clear();
                }
    m_heldSave.reset();
    m_shownText.reset();
    m_row = nullptr;
}
