// favoritesMVController::ChildTable and CreateGfxComponent: the kinds a favourite entry
// holds, each row made by its own block (see vnContainerChildren), and the entry around
// it. Every row takes the row style, the node's name as label and a swipe-out delete
// option; the child controllers get the favourites' server client and no scene
// controller.
#include "controllers/containers/favoritesMVController.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/features/browserMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/webMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "engine/SceneObject.h"
#include "platform/LogText.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "services/vnUtility.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplMathUtility.h"
#include "widgets/events/kplIGui3dFavoriteEventSummaryProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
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
#include <memory>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using C = vnContainerChildren;
using Block = C::Block;
using Icons = vnSceneIcons;

// The depth of a value row's numeric pad over the pop-up.
constexpr float kNumericPadDepth = -2.0f;

// Tolerates a missing widget, item or scene object, because the failure paths of
// CreateGfxComponent call it with whatever exists by then.
void DestroyObject(kplIGui3dBaseController* widget) {
    if (widget && widget->item() && widget->item()->gameObject()) widget->item()->gameObject()->Destroy();
}

// Works on the common controller type, so one helper serves all the row kinds. A row without an
// item is left unstyled instead of failing.
void RowStyle(kplIGui3dBaseController& row) {
    if (kplIGui3dItem* item = row.item()) item->set_eVisualStyle(kplGui3dItemEVisualStyle::RowStyle);
}

// For blocks that know their row's class at compile time; BaseRowOf below does the same for a row
// known only by its common type.
template <class Row>
kplGui3dTavRowProController& BaseOf(Row& row) {
    return C::BaseOf(row.baseItemRow());
}

// The icon's own colour counts where the node has an icon at this index and that icon enables
// colours; otherwise the fallback does. With one icon in the node, index 1 gives the fallback
// without reading past the list.
engine::Color IconOr(const SG::Base& node, std::size_t index, const SG::ColorByte& fallback) {
    const SG::Icon* icon = index < node.icons.size() ? &node.icons[index] : nullptr;
    const SG::ColorByte& c = icon && icon->enableColors
                                 ? SG::ColorByte{icon->color.r, icon->color.g, icon->color.b, icon->color.a}
                                 : fallback;
    return engine::Color(engine::Color32(c.r, c.g, c.b, c.a));
}

// The node is passed on as the general scene node, without the C::As step of the typed kinds,
// since nothing specific to a browser is read here.
kplIGui3dBaseController* Browser(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateBrowser(node.name), "CreateBrowser");
    row.SetIcon(Icons::Single(node, 0, b.resources));
    RowStyle(row);
    b.controller = std::make_unique<browserMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Makes its row with the same factory call as Browser, so the two share one class in BaseRowOf;
// they differ in the controller that drives the row.
kplIGui3dBaseController* Web(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateBrowser(node.name), "CreateBrowser");
    row.SetIcon(Icons::Single(node, 0, b.resources));
    RowStyle(row);
    b.controller = std::make_unique<webMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* Switch(Block& b) {
    auto& node = C::As<SG::Switch>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSwitch(node.name), "CreateSwitch");
    IconModel on = Icons::SwitchOn(node, b.resources);
    row.SetIcon(Icons::Pair(node, b.resources), on);
    // Exactly 1 reads as on; any other number shows the switch off.
    row.SetValue(node.value() == 1);
    RowStyle(row);
    b.controller = std::make_unique<switchMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Shows the pattern many kinds follow: typed node, made row, icon and value, background off,
// style, and the controller last, so that it is built on a row that already shows the node's
// state.
kplIGui3dBaseController* Pulse(Block& b) {
    auto& node = C::As<SG::Pulse>(b.node);
    auto& row = C::Made(b, vnFactory::CreatePulse(node.name), "CreatePulse");
    auto& base = BaseOf(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    row.SetValue(node.value() == 1);
    base.set_withoutBackground(true);
    RowStyle(row);
    b.controller = std::make_unique<pulseMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Lock(Block& b) {
    auto& node = C::As<SG::Lock>(b.node);
    auto& row = C::Made(b, vnFactory::CreateLock(node.name), "CreateLock");
    auto& base = BaseOf(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    row.SetValue(node.value() == 1);
    base.set_withoutBackground(true);
    // The row holds the digest only and checks a typed code against it in constant time.
    row.set_password(vnUtility::CalculateMD5Hash(node.password));
    RowStyle(row);
    b.controller = std::make_unique<lockMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Shutter(Block& b) {
    auto& node = C::As<SG::Shutter>(b.node);
    auto& row = C::Made(b, vnFactory::CreateShutter(node.name), "CreateShutter");
    auto& base = BaseOf(row);
    // A record may be empty, and SetIcons below dereferences all three, so a missing one ends the
    // block by exception before that. No controller has been made at this point.
    const auto records = Icons::Shutter(node, b.resources);
    for (const auto& record : records)
        if (!record) throw kpl::kplException(kpl::EError::OutOfRange, "the shutter needs three icons");
    // These starting values stay when the node reports none of the three known positions: the row
    // is then centred with value -1. Stop is centred as well but has value 2, so the two cases
    // remain distinct.
    EShutterState state = EShutterState::center;
    int value = -1;
    // Close, Stop and Open become the values 1, 2 and 3 and the states left, center and right. An
    // Open node, for example, gives right and 3.
    switch (node.value()) {
    case SG::EShutterValue::Close: state = EShutterState::left, value = 1; break;
    case SG::EShutterValue::Stop: state = EShutterState::center, value = 2; break;
    case SG::EShutterValue::Open: state = EShutterState::right, value = 3; break;
    default: break;
    }
    row.SetIcons(*records[0], *records[1], *records[2], state);
    row.SetValue(value);
    base.set_withoutBackground(true);
    row.set_isTimerRow(true);
    RowStyle(row);
    b.controller = std::make_unique<shutterMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Slider(Block& b) {
    auto& node = C::As<SG::Slider>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSlider(node.name), "CreateSlider");
    auto& base = BaseOf(row);
    row.set_digits(node.digits);
    row.set_suffix(node.suffix);
    row.set_max(node.max);
    row.set_min(node.min);
    row.set_step(node.step);
    row.set_zHeigthNumericPad(kNumericPadDepth);
    base.set_withoutBackground(true);
    RowStyle(row);
    // The node's value is a fraction of the range and not a number in the row's units, so it is
    // clamped to 0..1 and then scaled. With min 10, max 30 and value 0.25 the row gets 15; a value
    // of 1.4 counts as 1 and gives 30.
    const float fraction = std::clamp(node.value(), 0.0f, 1.0f);
    row.SetValue(node.min + (node.max - node.min) * fraction);
    row.Update();
    // This controller gets the favourites' own resources from the context, where the combo and
    // colour light controllers get the ones handed to the block.
    b.controller = std::make_unique<sliderMVController>(&node, b.context.tav, &row, b.context.ownResources, nullptr);
    return &row;
}

// The tuner's and thermostat's common settings: the text formats replace the unit.
void TunerSettings(kplIGui3dTavRowTunerProController& row, float step, float max, float min, int digits,
                   const std::string& unit, const std::vector<SG::TextFormat>& formats, float value) {
    // The parameters step, max and min are neighbouring floats, so a call that mixes them up still
    // compiles; the order is step, maximum, minimum.
    row.set_increment(step);
    row.set_maxValue(max);
    row.set_minValue(min);
    row.set_numberOfDigit(digits);
    // With one or more formats the unit is not handed to the row at all, so the thermostat's fixed
    // unit counts only for a node without formats.
    if (formats.empty())
        row.set_measurementUnit(unit);
    else
        row.set_TextFormat(vnUtility::AsVNTextFormat(formats));
    // Rounded with the same step and digits the row was given above, so the starting value and the
    // row's increment agree.
    row.SetValue(vnUtility::RoundWithStep(value, step, digits));
    row.set_zHeigthNumericPad(kNumericPadDepth);
    C::BaseOf(row.baseItemRow()).set_withoutBackground(true);
    row.set_isTimerRow(true);
    RowStyle(row);
}

kplIGui3dBaseController* Tuner(Block& b) {
    auto& node = C::As<SG::Tuner>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name), "CreateTuner");
    TunerSettings(row, node.step, node.max, node.min, node.digits, node.suffix, node.TextFormat(), node.value());
    b.controller = std::make_unique<tunerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Thermostat(Block& b) {
    auto& node = C::As<SG::Thermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name), "CreateTuner");
    // The digit count and the unit are fixed here, where Tuner takes both from its node. The row
    // class is the same for the two kinds.
    TunerSettings(row, node.step, node.max, node.min, 1, "°C", node.TextFormat(), node.value());
    b.controller = std::make_unique<thermostatMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* TimedThermostat(Block& b) {
    auto& node = C::As<SG::TimedThermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateChronotermostatRow(node.name), "CreateChronotermostatRow");
    auto& base = BaseOf(row);
    // Kept in a variable because the same pair goes to the row and, further down, to the
    // controller.
    const IconModel pair = Icons::Pair(node, b.resources);
    row.SetIcon(pair);
    // On means mode 1: the node's mode decides here, where the switch, pulse and lock rows read
    // value().
    row.SetValue(node.mode() == 1);
    base.set_withoutBackground(true);
    RowStyle(row);
    b.controller = std::make_unique<chronothermostatMVController>(&node, b.context.tav, &row, b.resources,
                                                                  node.icons.front(), pair, false, nullptr);
    return &row;
}

kplIGui3dBaseController* Combo(Block& b) {
    auto& node = C::As<SG::Combo>(b.node);
    auto& row = C::Made(b, vnFactory::CreateDropDown(node.name), "CreateDropDown");
    auto& base = BaseOf(row);
    RowStyle(row);
    // The row is updated once after the style and again after the selection, so the second call
    // runs with the selected item already set.
    row.Update();
    base.set_withoutBackground(true);
    row.set_selectedItem(node.value());
    row.Update();
    b.controller = std::make_unique<comboMVController>(&node, b.context.tav, &row, b.resources, nullptr, false);
    return &row;
}

kplIGui3dBaseController* Info(Block& b) {
    auto& node = C::As<SG::Info>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfo(node.name), "CreateInfo");
    row.SetValue(node.value());
    RowStyle(row);
    b.controller = std::make_unique<infoMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* InfoColor(Block& b) {
    auto& node = C::As<SG::InfoColor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColor(node.name), "CreateInfoColor");
    const IconModel record = Icons::Pair(node, b.resources);
    row.SetIcon(&record, 0.75f);
    row.SetValue(node.value());
    RowStyle(row);
    b.controller = std::make_unique<infoColorMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* InfoText(Block& b) {
    auto& node = C::As<SG::InfoText>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColorText(node.name), "CreateInfoColorText");
    // Value 0 picks the first colour and text, value 1 the second. For another value neither
    // branch runs, and this block sets no colour or text.
    if (node.value() == 0) {
        row.SetColor(IconOr(node, 0, node.color0));
        row.SetText(node.text0, -1);
    } else if (node.value() == 1) {
        // With value 1 and a second icon whose enableColors is false, the row gets color1 together
        // with text1.
        row.SetColor(IconOr(node, 1, node.color1));
        row.SetText(node.text1, -1);
    }
    RowStyle(row);
    b.controller = std::make_unique<infoTextMVController>(&node, b.context.tav, &row, nullptr, false);
    return &row;
}

kplIGui3dBaseController* RGBLight(Block& b) {
    auto& node = C::As<SG::RGBLight>(b.node);
    auto& row = C::Made(b, vnFactory::CreateRGBRow(node.name), "CreateRGBRow");
    auto& base = BaseOf(row);
    row.SetIcon(Icons::Pair(node, b.resources));
    // The node holds the colour packed in one integer; it is unpacked to a Color and then turned
    // into the Color32 form for the row.
    row.setColor(vnUtility::colorToColor32(kplMathUtility::ColorFromUint32(node.value())), true);
    base.set_withoutBackground(true);
    RowStyle(row);
    b.controller = std::make_unique<rgbLightMVController>(&node, b.context.tav, &row, b.resources, node.icons.front(),
                                                          false, nullptr);
    return &row;
}

kplIGui3dBaseController* Scenario(Block& b) {
    auto& node = C::As<SG::Scenario>(b.node);
    auto& row = C::Made(b, vnFactory::CreateScenario(node.name), "CreateScenario");
    auto& base = BaseOf(row);
    row.SetIcon(Icons::Doubled(node, 0, b.resources));
    // A scenario row starts off whatever the node holds; no node value is read for it.
    row.SetValue(false);
    base.set_withoutBackground(true);
    RowStyle(row);
    b.controller = std::make_unique<scenarioMVController>(&node, b.context.tav, &row, nullptr, nullptr);
    return &row;
}

kplIGui3dBaseController* Seeker(Block& b) {
    auto& node = C::As<SG::Seeker>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSeeker(node.name), "CreateSeeker");
    auto& base = BaseOf(row);
    // The two models come from the node's first and second icons, so the order of the node's icons
    // decides which model goes to which argument.
    row.SetIcon(Icons::Doubled(node, 0, b.resources), Icons::Doubled(node, 1, b.resources));
    row.set_interactionMode(ESeekerInteractionMode::Selection);
    row.SetValue(node.value());
    base.set_withoutBackground(true);
    RowStyle(row);
    b.controller = std::make_unique<seekerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// The base row of the first of `Rows` that `row` is (none when it is none of them).
template <class... Rows>
kplGui3dTavRowProController* FirstBaseRow(kplIGui3dBaseController& row) {
    kplGui3dTavRowProController* base = nullptr;
    // Returns whether the cast matched, not whether a base row was found: a matching row with a
    // null base also ends the search and leaves the result null.
    const auto take = [&base](auto* typed) {
        if (typed) base = typed->baseItemRow();
        return typed != nullptr;
    };
    // The fold over || tries the classes in the listed order and stops at the first match, so the
    // order decides if a row fits more than one of them. The cast to void discards the unused
    // result.
    static_cast<void>((take(dynamic_cast<Rows*>(&row)) || ...));
    return base;
}

// The base row of any row the table makes.
kplGui3dTavRowProController& BaseRowOf(kplIGui3dBaseController& row) {
    // The 17 kinds in ChildTable need 15 classes here, since Web shares the browser row and
    // Thermostat the tuner row. A new kind with a row class of its own must be added to this list
    // too, or FirstBaseRow finds nothing and hands C::BaseOf a null pointer.
    return C::BaseOf(FirstBaseRow<kplIGui3dTavRowBrowserProController, kplIGui3dTavRowSwitchProController,
                                  kplIGui3dTavRowPulseProController, kplIGui3dTavRowLockProController,
                                  kplIGui3dTavRowShutterProController, kplIGui3dTavRowSliderProController,
                                  kplIGui3dTavRowTunerProController, kplIGui3dTavRowChronothermostatProController,
                                  kplIGui3dTavRowDropDownProController, kplIGui3dTavRowInfoProController,
                                  kplIGui3dTavRowInfoColorProController, kplIGui3dTavRowInfoColorTextProController,
                                  kplIGui3dTavRowRGBProController, kplIGui3dTavRowScenarioProController,
                                  kplIGui3dTavRowSeekerProController>(row));
}

} // namespace

// Serves twice in CreateGfxComponent: as the filter for the kinds a favourite can show, and as the
// source of the blocks that make them. Using one table for both means that a kind let through has
// a block.
const vnContainerChildren::Table& favoritesMVController::ChildTable() {
    using E = C::EFailure;
    // Built on the first call and shared by the later ones; the language makes that first
    // initialization thread-safe. The blocks are plain functions, so the table holds nothing of a
    // particular controller.
    static const vnContainerChildren::Table table{
        {SG::EType::Browser, {"Browser", &Browser, E::None}},
        {SG::EType::Switch, {"Switch", &Switch, E::None}},
        {SG::EType::Pulse, {"Pulse", &Pulse, E::None}},
        {SG::EType::Lock, {"Lock", &Lock, E::None}},
        {SG::EType::Shutter, {"Shutter", &Shutter, E::None}},
        {SG::EType::Slider, {"Slider", &Slider, E::None}},
        {SG::EType::Tuner, {"Tuner", &Tuner, E::None}},
        {SG::EType::Thermostat, {"Thermostat", &Thermostat, E::None}},
        {SG::EType::TimedThermostat, {"TimedThermostat", &TimedThermostat, E::None}},
        {SG::EType::Combo, {"Combo", &Combo, E::None}},
        {SG::EType::Info, {"Info", &Info, E::None}},
        {SG::EType::InfoColor, {"InfoColor", &InfoColor, E::None}},
        {SG::EType::InfoText, {"InfoText", &InfoText, E::None}},
        {SG::EType::RGBLight, {"RGBLight", &RGBLight, E::None}},
        {SG::EType::Scenario, {"Scenario", &Scenario, E::None}},
        {SG::EType::Seeker, {"Seeker", &Seeker, E::None}},
        {SG::EType::Web, {"Web", &Web, E::None}},
    };
    return table;
}

// Builds the frame of one favourite first and then has vnContainerChildren::Create make the row
// inside it. Gives null when the kind has no block or a step fails, and then leaves no record of
// the entry behind. The caller still has to add the returned entry to the row's list and set the
// list position in its record.
kplIGui3dFavoriteEventSummaryProController* favoritesMVController::CreateGfxComponent(Node* node,
                                                                                      Resources* resources) {
    // A kind without a block is neither an error nor logged. onPopUpOpened has noted the reference
    // by then, so such a favourite is not shown but stays in the saved list.
    if (!node || !ChildTable().count(node->eType())) return nullptr;
    kplIGui3dFavoriteEventSummaryProController* entry = nullptr;
    try {
        entry = vnFactory::CreateFavoriteEventSummary("").get();
        // The item is dereferenced right after the try block, so it must exist. Throwing sends a
        // missing one down the same path of log line and null result as an exception from the
        // factory.
        if (!entry || !entry->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "no favourite entry");
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(std::string("favourites: no entry for ") + platform::EscapeLogText(node->name) + ": " +
                                e.what());
        DestroyObject(entry);
        return nullptr;
    }
    kplIGui3dItem& item = *entry->item();
    item.set_name("event_summary_" + node->name);
    entry->set_id(node->reference);
    entry->setOptionIcon(IconModel::DeleteIcon());
    // A colour light gets twice the height that CalculateHeightRow(0) gives, while the width stays
    // as it was.
    if (node->eType() == SG::EType::RGBLight) item.set_size({item.size().x, vnUtility::CalculateHeightRow(0) * 2, 0});

    vnContainerChildren::Context context;
    context.tav = m_tav;
    // The context takes the controller's member, while the `resources` parameter goes to Create as
    // an argument of its own; the two need not be the same object.
    context.ownResources = m_resources;
    context.tmpIcon = m_tmpIcon;
    context.runEndStep = false;
    // The controllers end up owned by m_mvcList, which Clean empties and from which remove_entry
    // takes single ones. An empty pointer is not stored.
    context.list = [this](std::unique_ptr<IBaseMVController> controller) {
        if (controller) m_mvcList.push_back(std::move(controller));
    };
    // The entry pointer is captured by value, here and in the removal handler, because that
    // handler can run long after this method has returned and its local variable is gone.
    context.finish = [this, entry](Block& b, kplIGui3dBaseController& row) {
        kplGui3dTavRowProController& base = BaseRowOf(row);
        base.set_label(b.node.name);
        // A separate model for the swipe option: colouring it white leaves the delete icon set on
        // the entry above unchanged.
        IconModel remove = IconModel::DeleteIcon();
        remove.set_IconTextureColor(engine::Color32(255, 255, 255, 255));
        base.SetOptions({remove});
        base.set_ignoreOptions(false);
        entry->AddComponent(&row);
        auto record = std::make_unique<Entry>();
        record->entry = entry;
        // A plain pointer that does not own the controller. Moving a unique_ptr keeps the address,
        // so remove_entry can later find the owner in m_mvcList by comparing it.
        record->controller = b.controller.get();
        // The handler finds its record again through the entry pointer, which therefore acts as
        // the key of m_entries.
        record->removal = base.onOptionElementClicked().Connect(
            [this, entry](kplIGui3dTavRowProController*, EEditMode) { remove_entry(entry); });
        // Appended at the end, which onPopUpOpened relies on when it gives the last record its
        // list position.
        m_entries.push_back(std::move(record));
    };
    if (!vnContainerChildren::Create(ChildTable(), node, resources, context)) {
        // The block's row and controller are gone already; the entry goes with them.
        const auto it = std::find_if(m_entries.begin(), m_entries.end(),
                                     [&](const std::unique_ptr<Entry>& e) { return e && e->entry == entry; });
        // There is no record if the failure came before the finish step. If there is one, it goes
        // before the entry is destroyed, so m_entries keeps no pointer to a destroyed entry.
        if (it != m_entries.end()) m_entries.erase(it);
        DestroyObject(entry);
        return nullptr;
    }
    return entry;
}
