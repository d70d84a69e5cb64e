// remoteControlMVController::CreateGfxComponent: the row and child controller of one
// component of a device's list of further components.
#include "controllers/remote/remoteControlMVController.h"
#include "controllers/remote/remoteControlMVControllerParts.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/lockMVController.h"
#include "controllers/actuators/pulseMVController.h"
#include "controllers/actuators/seekerMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/actuators/switchMVController.h"
#include "controllers/features/browserMVController.h"
#include "controllers/features/chartMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/webMVController.h"
#include "controllers/features/weekTimerCalendarMVController.h"
#include "controllers/scenario/scenarioMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/climaMVController.h"
#include "controllers/setpoints/rgbLightMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/Console.h"
#include "core/kplException.h"
#include "platform/EngineLog.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnIconRecipe.h"
#include "toolkit/core/ResourcesManager.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/page/kplIGui3dTavErrorRowProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBrowserProController.h"
#include "widgets/rows/kplIGui3dTavRowChartProController.h"
#include "widgets/rows/kplIGui3dTavRowClimaProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowLockProController.h"
#include "widgets/rows/kplIGui3dTavRowPulseProController.h"
#include "widgets/rows/kplIGui3dTavRowScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowSwitchProController.h"
#include "widgets/rows/kplIGui3dTavRowWeekTimerCalendarProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowRGBProController.h"
#include "widgets/values/kplIGui3dTavRowSeekerProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <exception>
#include <map>

using SG = kpl::Ruvo::SceneGraph;
using EType = kpl::Ruvo::SceneGraph::EType;
using Resources = kpl::Stage::ResourcesManager;

namespace {

std::map<EType, remoteControlMVController::ChildMaker>& Makers() {
    static std::map<EType, remoteControlMVController::ChildMaker> makers;
    return makers;
}

[[noreturn]] void Fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

template <class T>
T& Need(T* p, const char* what) {
    if (!p) Fail(what);
    return *p;
}

template <class T>
T& As(SG::Base& node) {
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed) Fail("the node is not of its kind's class");
    return *typed;
}

// Icon `k` of the node; throws (OutOfRange) when it has none.
const SG::Icon& IconAt(const SG::Base& node, std::size_t k) {
    if (k >= node.icons.size())
        throw kpl::kplException(kpl::EError::OutOfRange,
                                "the node " + node.reference + " (" + node.name + ") has no icon " + std::to_string(k));
    return node.icons[k];
}

IconModel::Texture TextureOf(const Resources* resources, const std::string& key) {
    return resources ? resources->GetTexture2D(key) : nullptr;
}

// ---- the row recipes

IconModel SingleIcon(const SG::Base& node, std::size_t k, const Resources* r) {
    const SG::Icon& icon = IconAt(node, k);
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                vnIconRecipe::NodeColor(icon, vnIconRecipe::White()), nullptr, {}, {},
                                vnIconRecipe::Clear());
}

IconModel IconPair(const SG::Base& node, const Resources* r) {
    const SG::Icon& normal = IconAt(node, 0);
    const SG::Icon& selected = IconAt(node, 1);
    return vnIconRecipe::Record(TextureOf(r, normal.srcId), vnIconRecipe::Size(normal), vnIconRecipe::Offset(normal),
                                vnIconRecipe::NodeColor(normal, vnIconRecipe::White()), TextureOf(r, selected.srcId),
                                vnIconRecipe::Size(selected), vnIconRecipe::Offset(selected),
                                vnIconRecipe::NodeColor(selected, vnIconRecipe::SelectionColor()));
}

IconModel SameIcon(const SG::Base& node, std::size_t k, const Resources* r) {
    const SG::Icon& icon = IconAt(node, k);
    const engine::Color32 normal = vnIconRecipe::NodeColor(icon, vnIconRecipe::White());
    const engine::Color32 selected = vnIconRecipe::NodeColor(icon, vnIconRecipe::SelectionColor());
    const IconModel::Texture texture = TextureOf(r, icon.srcId);
    return vnIconRecipe::Record(texture, vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon), normal, texture,
                                vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon), selected);
}

IconModel SwitchOn(const SG::Base& node, const IconModel& pair, const Resources* r) {
    const SG::Icon& icon = IconAt(node, 1);
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                pair.IconSelectedTextureColor(), nullptr, {1, 1, 1}, {}, vnIconRecipe::Clear());
}

IconModel ShutterIcon(const SG::Icon& icon, const Resources* r) {
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                vnIconRecipe::White(), TextureOf(r, icon.srcId + "_selected"), vnIconRecipe::Size(icon),
                                vnIconRecipe::Offset(icon),
                                vnIconRecipe::NodeColor(icon, vnIconRecipe::TavSelectionColor()));
}

bool IsMapStyle(const SG::Base& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// The style step: the map style with the node's background flag, or the list style.
void Style(kplGui3dTavRowProController& base, const SG::Base& node) {
    if (IsMapStyle(node)) {
        base.set_isMapStyle(true);
        base.set_withoutBackground(node.disableCircle);
    } else {
        base.set_isMapStyle(false);
    }
}

void Label(kplIGui3dBaseController& row, const SG::Base& node, bool set, bool refresh) {
    kplIGui3dMeshText* text = row.text();
    if (!text) return;
    if (set) text->set_text(node.name);
    if (refresh) text->Update();
}

engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color(1, 1, 1, 1);
}

template <class Row>
Row* RowOf(kplIGui3dBaseController* row) {
    return dynamic_cast<Row*>(row);
}

// The kinds' own child controllers.
std::unique_ptr<IBaseMVController> DefaultChild(EType kind, const remoteControlMVController::ChildArgs& a) {
    SG::Base& n = *a.node;
    switch (kind) {
    case EType::Browser:
        return std::make_unique<browserMVController>(&n, a.tav, RowOf<kplIGui3dTavRowBrowserProController>(a.row),
                                                     nullptr);
    case EType::Switch:
        return std::make_unique<switchMVController>(&As<SG::Switch>(n), a.tav,
                                                    RowOf<kplIGui3dTavRowSwitchProController>(a.row), nullptr);
    case EType::Pulse:
        return std::make_unique<pulseMVController>(&As<SG::Pulse>(n), a.tav,
                                                   RowOf<kplIGui3dTavRowPulseProController>(a.row), nullptr);
    case EType::Lock:
        return std::make_unique<lockMVController>(&As<SG::Lock>(n), a.tav,
                                                  RowOf<kplIGui3dTavRowLockProController>(a.row), nullptr);
    case EType::Shutter:
        return std::make_unique<shutterMVController>(&As<SG::Shutter>(n), a.tav,
                                                     RowOf<kplIGui3dTavRowShutterProController>(a.row), nullptr);
    case EType::Slider:
        return std::make_unique<sliderMVController>(
            &As<SG::Slider>(n), a.tav, RowOf<kplIGui3dTavRowSliderProController>(a.row), a.resources, nullptr);
    case EType::Tuner:
        return std::make_unique<tunerMVController>(&As<SG::Tuner>(n), a.tav,
                                                   RowOf<kplIGui3dTavRowTunerProController>(a.row), nullptr);
    case EType::Thermostat:
        return std::make_unique<thermostatMVController>(&As<SG::Thermostat>(n), a.tav,
                                                        RowOf<kplIGui3dTavRowTunerProController>(a.row), nullptr);
    case EType::TimedThermostat:
        return std::make_unique<chronothermostatMVController>(
            &As<SG::TimedThermostat>(n), a.tav, RowOf<kplIGui3dTavRowChronothermostatProController>(a.row), a.resources,
            a.popUpIcon, a.iconSwitch.value_or(IconModel{}), true, nullptr);
    case EType::Combo:
        return std::make_unique<comboMVController>(
            &As<SG::Combo>(n), a.tav, RowOf<kplIGui3dTavRowDropDownProController>(a.row), a.resources, nullptr, false);
    case EType::Info:
        return std::make_unique<infoMVController>(&n, a.tav, RowOf<kplIGui3dTavRowInfoProController>(a.row), nullptr,
                                                  false);
    case EType::InfoColor:
        return std::make_unique<infoColorMVController>(&n, a.tav, RowOf<kplIGui3dTavRowInfoColorProController>(a.row),
                                                       nullptr, false);
    case EType::InfoText:
        return std::make_unique<infoTextMVController>(
            &n, a.tav, RowOf<kplIGui3dTavRowInfoColorTextProController>(a.row), nullptr, false);
    case EType::RGBLight:
        return std::make_unique<rgbLightMVController>(&As<SG::RGBLight>(n), a.tav,
                                                      RowOf<kplIGui3dTavRowRGBProController>(a.row), a.resources,
                                                      a.popUpIcon, true, nullptr);
    case EType::Chart:
        return std::make_unique<chartMVController>(&n, a.tav, RowOf<kplIGui3dTavRowChartProController>(a.row),
                                                   a.resources, nullptr, nullptr);
    case EType::Scenario:
        return std::make_unique<scenarioMVController>(
            &As<SG::Scenario>(n), a.tav, RowOf<kplIGui3dTavRowScenarioProController>(a.row), nullptr, nullptr);
    case EType::Seeker:
        return std::make_unique<seekerMVController>(&As<SG::Seeker>(n), a.tav,
                                                    RowOf<kplIGui3dTavRowSeekerProController>(a.row), nullptr);
    case EType::WeekTimerCalendar:
        return std::make_unique<weekTimerCalendarMVController>(
            &n, a.tav, RowOf<kplIGui3dTavRowWeekTimerCalendarProController>(a.row), a.resources, nullptr);
    case EType::Web:
        return std::make_unique<webMVController>(&n, a.tav, RowOf<kplIGui3dTavRowBrowserProController>(a.row), nullptr,
                                                 false);
    case EType::Clima:
        return std::make_unique<climaMVController>(&As<SG::Clima>(n), a.tav,
                                                   RowOf<kplIGui3dTavRowClimaProController>(a.row), a.resources,
                                                   a.popUpIcon, false, nullptr);
    default: return nullptr;
    }
}

bool HasRow(EType kind) {
    switch (kind) {
    case EType::Browser:
    case EType::Switch:
    case EType::Pulse:
    case EType::Lock:
    case EType::Shutter:
    case EType::Slider:
    case EType::Tuner:
    case EType::Thermostat:
    case EType::TimedThermostat:
    case EType::Combo:
    case EType::Info:
    case EType::InfoColor:
    case EType::InfoText:
    case EType::RGBLight:
    case EType::Chart:
    case EType::Scenario:
    case EType::Seeker:
    case EType::WeekTimerCalendar:
    case EType::Web:
    case EType::Clima: return true;
    default: return false;
    }
}

} // namespace

void remoteControlMVController::InstallChildMaker(EType kind, ChildMaker maker) {
    if (maker)
        Makers()[kind] = std::move(maker);
    else
        Makers().erase(kind);
}

std::unique_ptr<IBaseMVController> remoteControlMVController::make_child(EType kind, const ChildArgs& args) const {
    const auto it = Makers().find(kind);
    if (it != Makers().end()) {
        const ChildMaker maker = it->second; // a copy: a maker may install makers again
        return maker(args);
    }
    return DefaultChild(kind, args);
}

void remoteControlMVController::finish_row(kplIGui3dBaseController& row) {
    if (kplIGui3dItem* item = row.item())
        if (kplIGui3dMesh* mesh = item->mesh()) {
            kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            if (skin) mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(SkinColor(m_bkgColorA ? &kplIGui3dSkinPro::tavBackgroundColorA
                                                  : &kplIGui3dSkinPro::tavBackgroundColorB));
        }
    m_bkgColorA = !m_bkgColorA;
}

kplIGui3dBaseController* remoteControlMVController::CreateGfxComponent(Node* node, Resources* resources) {
    if (!node) return nullptr;
    const EType kind = node->eType();
    if (!HasRow(kind)) return nullptr;
    kplIGui3dBaseController* errorRow = nullptr;
    try {
        kplIGui3dBaseController* made = nullptr;
        try {
            kplIGui3dBaseController* row = create_kind(*node, resources, made);
            finish_row(*row);
            return row;
        } catch (const std::exception& e) {
            remote_parts::DestroyObject(made);
            kpl::Console::WriteLine("exception on CreateGfxComponent [" + kpl::Ruvo::ToString(kind) + "]: " + e.what());
            errorRow = vnFactory::CreateErrorRow().get();
            if (!errorRow) return nullptr;
        }
    } catch (const std::exception& e) {
        platform::EngineLog::Write(std::string("remote control CreateGfxComponent: ") + e.what());
    }
    if (!errorRow) return nullptr;
    finish_row(*errorRow);
    return errorRow;
}

kplIGui3dBaseController* remoteControlMVController::create_kind(Node& node, Resources* resources,
                                                                kplIGui3dBaseController*& made) {
    const EType kind = node.eType();
    ChildArgs args;
    args.node = &node;
    args.tav = m_tav;
    args.resources = resources;
    // Step 1, the row by the kind's creator; step 2 ignoreOptions; steps 3 and 4 the icons.
    auto frame = [&](auto* row, const char* what) -> kplGui3dTavRowProController& {
        if (!row) Fail(std::string(what) + " gave no row");
        made = row;
        args.row = row;
        kplGui3dTavRowProController& base = Need(row->baseItemRow(), "the row has no base row");
        if (kind != EType::Clima) base.set_ignoreOptions(true);
        return base;
    };
    kplIGui3dBaseController* row = nullptr;
    bool setLabel = true;
    bool refreshLabel = true;
    switch (kind) {
    case EType::Browser:
    case EType::Web: {
        auto* r = vnFactory::CreateBrowser(node.name).get();
        Style(frame(r, "CreateBrowser"), node);
        r->SetIcon(SingleIcon(node, 0, resources));
        row = r;
        break;
    }
    case EType::Switch: {
        auto* r = vnFactory::CreateSwitch(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateSwitch");
        const IconModel pair = IconPair(node, resources);
        r->SetIcon(pair, SwitchOn(node, pair, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::Pulse: {
        auto* r = vnFactory::CreatePulse(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreatePulse");
        r->SetIcon(IconPair(node, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::Lock: {
        auto* r = vnFactory::CreateLock(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateLock");
        r->SetIcon(IconPair(node, resources));
        Style(base, node);
        setLabel = false; // the controller sets it
        row = r;
        break;
    }
    case EType::Shutter: {
        auto* r = vnFactory::CreateShutter(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateShutter");
        std::optional<IconModel> icons[3];
        for (std::size_t i = 0; i < 3 && i < node.icons.size(); ++i) icons[i] = ShutterIcon(node.icons[i], resources);
        EShutterState state = EShutterState::center;
        switch (As<SG::Shutter>(node).value()) {
        case SG::EShutterValue::Close: state = EShutterState::left; break;
        case SG::EShutterValue::Open: state = EShutterState::right; break;
        default: break;
        }
        r->SetIcons(icons[0].value_or(IconModel{}), icons[1].value_or(IconModel{}), icons[2].value_or(IconModel{}),
                    state);
        Style(base, node);
        row = r;
        break;
    }
    case EType::Slider: {
        auto* r = vnFactory::CreateSlider(node.name).get();
        Style(frame(r, "CreateSlider"), node);
        args.resources = m_resources;
        row = r;
        break;
    }
    case EType::Tuner: {
        const SG::Tuner& tuner = As<SG::Tuner>(node);
        auto* r = vnFactory::CreateTuner(node.name, tuner.min, tuner.max, tuner.step, tuner.digits, tuner.suffix).get();
        kplGui3dTavRowProController& base = frame(r, "CreateTuner");
        r->set_zHeigthNumericPad(-1);
        Style(base, node);
        row = r;
        break;
    }
    case EType::Thermostat: {
        const SG::Thermostat& thermostat = As<SG::Thermostat>(node);
        auto* r = vnFactory::CreateTuner(node.name, thermostat.min, thermostat.max, thermostat.step, 1,
                                         "\xC2\xB0"
                                         "C")
                      .get();
        Style(frame(r, "CreateTuner"), node);
        row = r;
        break;
    }
    case EType::TimedThermostat: {
        auto* r = vnFactory::CreateChronotermostatRow(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateChronotermostatRow");
        Label(*r, node, true, false);
        const IconModel pair = IconPair(node, resources);
        r->SetIcon(pair);
        args.iconSwitch = pair;
        args.popUpIcon = m_tmpIcon;
        Style(base, node);
        setLabel = refreshLabel = false;
        row = r;
        break;
    }
    case EType::Combo: {
        auto* r = vnFactory::CreateDropDown(node.name).get();
        Style(frame(r, "CreateDropDown"), node);
        row = r;
        break;
    }
    case EType::Info: {
        auto* r = vnFactory::CreateInfo(node.name).get();
        Style(frame(r, "CreateInfo"), node);
        row = r;
        break;
    }
    case EType::InfoColor: {
        auto* r = vnFactory::CreateInfoColor(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateInfoColor");
        const IconModel icon = SameIcon(node, 0, resources);
        r->SetIcon(&icon, 0.75f);
        // The other way round from the other rows: the list style takes the node's
        // background flag, the map style keeps the factory's.
        if (IsMapStyle(node)) {
            base.set_isMapStyle(true);
        } else {
            base.set_isMapStyle(false);
            base.set_withoutBackground(node.disableCircle);
        }
        row = r;
        break;
    }
    case EType::InfoText: {
        auto* r = vnFactory::CreateInfoColorText(node.name).get();
        Style(frame(r, "CreateInfoColorText"), node);
        row = r;
        break;
    }
    case EType::RGBLight: {
        auto* r = vnFactory::CreateRGBRow(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateRGBRow");
        r->SetIcon(IconPair(node, resources));
        Style(base, node);
        args.popUpIcon = m_tmpIcon;
        setLabel = refreshLabel = false; // the controller sets it
        row = r;
        break;
    }
    case EType::Chart: {
        auto* r = vnFactory::CreateChartRow(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateChartRow");
        r->SetIcon(SingleIcon(node, 0, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::Scenario: {
        auto* r = vnFactory::CreateScenario(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateScenario");
        r->SetIcon(SameIcon(node, 0, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::Seeker: {
        auto* r = vnFactory::CreateSeeker(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateSeeker");
        r->SetIcon(SameIcon(node, 0, resources), SameIcon(node, 1, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::WeekTimerCalendar: {
        auto* r = vnFactory::CreateWeekTimerCalendarRow(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateWeekTimerCalendarRow");
        r->SetIcon(SingleIcon(node, 0, resources));
        Style(base, node);
        row = r;
        break;
    }
    case EType::Clima: {
        auto* r = vnFactory::CreateRowClima(node.name).get();
        kplGui3dTavRowProController& base = frame(r, "CreateRowClima");
        r->SetIcon(SameIcon(node, 0, resources));
        Style(base, node);
        if (node.ChildCount() > 0) r->set_isArrowSubMenuVisible(true);
        args.popUpIcon = m_tmpIcon;
        refreshLabel = false;
        row = r;
        break;
    }
    default: Fail("no row for this kind");
    }
    Label(*row, node, setLabel, refreshLabel);
    // Last: the child controller sees the finished row.
    std::unique_ptr<IBaseMVController> child = make_child(kind, args);
    if (!child) Fail("no controller for this kind");
    m_mvcList.push_back(std::move(child));
    return row;
}
