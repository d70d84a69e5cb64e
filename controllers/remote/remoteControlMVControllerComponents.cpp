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

// Turns one scene node into a list row with a child controller behind it. CreateGfxComponent calls
// create_kind, which looks up a row recipe by the node's kind, sets the label and then has
// make_child build the controller. The row recipe writes into the same ChildArgs that the child
// recipe reads, so rows must come first. Makers installed in the map returned here take precedence
// over the built-in child recipes; it is created on first use, so installing may happen at any
// time from start-up on. An exception in a recipe replaces the row with an error row.
std::map<EType, remoteControlMVController::ChildMaker>& Makers() {
    static std::map<EType, remoteControlMVController::ChildMaker> makers;
    return makers;
}

// Recipes report failure by throwing, never by a null row; CreateGfxComponent catches it and shows
// an error row.
[[noreturn]] void Fail(const std::string& what) { throw kpl::kplException(kpl::EError::InvalidPointer, what); }

template <class T>
T& Need(T* p, const char* what) {
    // Gives back a reference, so the caller needs no null test of its own.
    if (!p) Fail(what);
    return *p;
}

template <class T>
T& As(SG::Base& node) {
    // The kind comes from eType() and the class from the object itself. Should the two disagree,
    // the node ends as an error row and is not used through a wrong cast.
    auto* typed = dynamic_cast<T*>(&node);
    if (!typed) Fail("the node is not of its kind's class");
    return *typed;
}

// Icon `k` of the node; throws (OutOfRange) when it has none.
const SG::Icon& IconAt(const SG::Base& node, std::size_t k) {
    // A node with one icon passes for k = 0 and throws for k = 1, so a Switch with a single icon
    // is shown as an error row.
    if (k >= node.icons.size())
        throw kpl::kplException(kpl::EError::OutOfRange,
                                "the node " + node.reference + " (" + node.name + ") has no icon " + std::to_string(k));
    return node.icons[k];
}

IconModel::Texture TextureOf(const Resources* resources, const std::string& key) {
    // Without a manager the texture is null, but the icon record is still made with its sizes and
    // colours.
    return resources ? resources->GetTexture2D(key) : nullptr;
}

// ---- the row recipes

IconModel SingleIcon(const SG::Base& node, std::size_t k, const Resources* r) {
    // Fills the normal half of the record only; the selected half gets no texture and the clear
    // colour.
    const SG::Icon& icon = IconAt(node, k);
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                vnIconRecipe::NodeColor(icon, vnIconRecipe::White()), nullptr, {}, {},
                                vnIconRecipe::Clear());
}

IconModel IconPair(const SG::Base& node, const Resources* r) {
    const SG::Icon& normal = IconAt(node, 0);
    // Both icons are fetched before anything is built: index 0 is the normal look, index 1 the
    // selected one, and a node lacking either throws.
    const SG::Icon& selected = IconAt(node, 1);
    return vnIconRecipe::Record(TextureOf(r, normal.srcId), vnIconRecipe::Size(normal), vnIconRecipe::Offset(normal),
                                vnIconRecipe::NodeColor(normal, vnIconRecipe::White()), TextureOf(r, selected.srcId),
                                vnIconRecipe::Size(selected), vnIconRecipe::Offset(selected),
                                vnIconRecipe::NodeColor(selected, vnIconRecipe::SelectionColor()));
}

IconModel SameIcon(const SG::Base& node, std::size_t k, const Resources* r) {
    // One icon serves both states with the same texture, size and offset; only the colour tells
    // normal from selected. One icon in the node is therefore enough.
    const SG::Icon& icon = IconAt(node, k);
    const engine::Color32 normal = vnIconRecipe::NodeColor(icon, vnIconRecipe::White());
    const engine::Color32 selected = vnIconRecipe::NodeColor(icon, vnIconRecipe::SelectionColor());
    const IconModel::Texture texture = TextureOf(r, icon.srcId);
    return vnIconRecipe::Record(texture, vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon), normal, texture,
                                vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon), selected);
}

IconModel SwitchOn(const SG::Base& node, const IconModel& pair, const Resources* r) {
    // The switch row takes a second record besides the pair: the selected icon on its own, in the
    // selected colour the pair has already worked out, so the two cannot differ.
    const SG::Icon& icon = IconAt(node, 1);
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                pair.IconSelectedTextureColor(), nullptr, {1, 1, 1}, {}, vnIconRecipe::Clear());
}

IconModel ShutterIcon(const SG::Icon& icon, const Resources* r) {
    // The selected texture is looked up under a derived key: an icon with the key "blind" uses
    // "blind_selected". The normal half is plain white and ignores the node's own colour.
    return vnIconRecipe::Record(TextureOf(r, icon.srcId), vnIconRecipe::Size(icon), vnIconRecipe::Offset(icon),
                                vnIconRecipe::White(), TextureOf(r, icon.srcId + "_selected"), vnIconRecipe::Size(icon),
                                vnIconRecipe::Offset(icon),
                                vnIconRecipe::NodeColor(icon, vnIconRecipe::TavSelectionColor()));
}

// A node that belongs to no scene counts as list style.
bool IsMapStyle(const SG::Base& node) { return node.scene() && node.scene()->isGuiMapStyle; }

// The style step: the map style with the node's background flag, or the list style.
void Style(kplGui3dTavRowProController& base, const SG::Base& node) {
    if (IsMapStyle(node)) {
        base.set_isMapStyle(true);
        base.set_withoutBackground(node.disableCircle);
    } else {
        // The background flag is left as the factory set it; only the map style takes it from the
        // node.
        base.set_isMapStyle(false);
    }
}

// Writing the text and redrawing it are separate steps, because some kinds leave one or both to
// their own controller. A row without a text is passed over.
void Label(kplIGui3dBaseController& row, const SG::Base& node, bool set, bool refresh) {
    kplIGui3dMeshText* text = row.text();
    if (!text) return;
    if (set) text->set_text(node.name);
    if (refresh) text->Update();
}

// Takes the colour as a pointer to the skin's getter, so that the missing skin is handled in one
// place, with opaque white.
engine::Color SkinColor(engine::Color (kplIGui3dSkinPro::*color)() const) {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? (skin->*color)() : engine::Color(1, 1, 1, 1);
}

template <class Row>
Row* RowOf(kplIGui3dBaseController* row) {
    // Unlike As this does not throw: a row of another class becomes a null row for the child
    // controller.
    return dynamic_cast<Row*>(row);
}

// The kinds' own child controllers.
using Args = remoteControlMVController::ChildArgs;
using ChildRecipe = std::unique_ptr<IBaseMVController> (*)(const Args& a);

// The child recipes share one shape: the node goes through As where the controller wants a typed
// node, the row through RowOf, and the rest comes from the arguments. The browser controller takes
// the base node, so its class is not checked.
std::unique_ptr<IBaseMVController> ChildBrowser(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<browserMVController>(&n, a.tav, RowOf<kplIGui3dTavRowBrowserProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildSwitch(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<switchMVController>(&As<SG::Switch>(n), a.tav,
                                                RowOf<kplIGui3dTavRowSwitchProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildPulse(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<pulseMVController>(&As<SG::Pulse>(n), a.tav,
                                               RowOf<kplIGui3dTavRowPulseProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildLock(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<lockMVController>(&As<SG::Lock>(n), a.tav, RowOf<kplIGui3dTavRowLockProController>(a.row),
                                              nullptr);
}

std::unique_ptr<IBaseMVController> ChildShutter(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<shutterMVController>(&As<SG::Shutter>(n), a.tav,
                                                 RowOf<kplIGui3dTavRowShutterProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildSlider(const Args& a) {
    SG::Base& n = *a.node;
    // The resources here are not the ones passed to CreateGfxComponent: RowSlider has replaced
    // them with the controller's own manager.
    return std::make_unique<sliderMVController>(&As<SG::Slider>(n), a.tav,
                                                RowOf<kplIGui3dTavRowSliderProController>(a.row), a.resources, nullptr);
}

std::unique_ptr<IBaseMVController> ChildTuner(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<tunerMVController>(&As<SG::Tuner>(n), a.tav,
                                               RowOf<kplIGui3dTavRowTunerProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildThermostat(const Args& a) {
    SG::Base& n = *a.node;
    // Cast to the tuner's interface on purpose, because RowThermostat builds its row with
    // CreateTuner.
    return std::make_unique<thermostatMVController>(&As<SG::Thermostat>(n), a.tav,
                                                    RowOf<kplIGui3dTavRowTunerProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildTimedThermostat(const Args& a) {
    SG::Base& n = *a.node;
    // Pop-up icon and icon pair were put into the arguments by RowTimedThermostat; without a pair
    // the controller would get an empty record.
    return std::make_unique<chronothermostatMVController>(
        &As<SG::TimedThermostat>(n), a.tav, RowOf<kplIGui3dTavRowChronothermostatProController>(a.row), a.resources,
        a.popUpIcon, a.iconSwitch.value_or(IconModel{}), true, nullptr);
}

std::unique_ptr<IBaseMVController> ChildCombo(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<comboMVController>(
        &As<SG::Combo>(n), a.tav, RowOf<kplIGui3dTavRowDropDownProController>(a.row), a.resources, nullptr, false);
}

std::unique_ptr<IBaseMVController> ChildInfo(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<infoMVController>(&n, a.tav, RowOf<kplIGui3dTavRowInfoProController>(a.row), nullptr,
                                              false);
}

std::unique_ptr<IBaseMVController> ChildInfoColor(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<infoColorMVController>(&n, a.tav, RowOf<kplIGui3dTavRowInfoColorProController>(a.row),
                                                   nullptr, false);
}

std::unique_ptr<IBaseMVController> ChildInfoText(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<infoTextMVController>(&n, a.tav, RowOf<kplIGui3dTavRowInfoColorTextProController>(a.row),
                                                  nullptr, false);
}

std::unique_ptr<IBaseMVController> ChildRGBLight(const Args& a) {
    SG::Base& n = *a.node;
    // The pop-up icon was filled in by RowRGBLight; kinds whose row recipe does not copy it leave
    // it empty.
    return std::make_unique<rgbLightMVController>(&As<SG::RGBLight>(n), a.tav,
                                                  RowOf<kplIGui3dTavRowRGBProController>(a.row), a.resources,
                                                  a.popUpIcon, true, nullptr);
}

std::unique_ptr<IBaseMVController> ChildChart(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<chartMVController>(&n, a.tav, RowOf<kplIGui3dTavRowChartProController>(a.row), a.resources,
                                               nullptr, nullptr);
}

std::unique_ptr<IBaseMVController> ChildScenario(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<scenarioMVController>(&As<SG::Scenario>(n), a.tav,
                                                  RowOf<kplIGui3dTavRowScenarioProController>(a.row), nullptr, nullptr);
}

std::unique_ptr<IBaseMVController> ChildSeeker(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<seekerMVController>(&As<SG::Seeker>(n), a.tav,
                                                RowOf<kplIGui3dTavRowSeekerProController>(a.row), nullptr);
}

std::unique_ptr<IBaseMVController> ChildWeekTimerCalendar(const Args& a) {
    SG::Base& n = *a.node;
    return std::make_unique<weekTimerCalendarMVController>(
        &n, a.tav, RowOf<kplIGui3dTavRowWeekTimerCalendarProController>(a.row), a.resources, nullptr);
}

std::unique_ptr<IBaseMVController> ChildWeb(const Args& a) {
    SG::Base& n = *a.node;
    // Web shares the browser's row, built by RowBrowserWeb, and differs only in the controller
    // behind it.
    return std::make_unique<webMVController>(&n, a.tav, RowOf<kplIGui3dTavRowBrowserProController>(a.row), nullptr,
                                             false);
}

std::unique_ptr<IBaseMVController> ChildClima(const Args& a) {
    SG::Base& n = *a.node;
    // Gets its pop-up icon from RowClima, and the resources as they were passed to
    // CreateGfxComponent.
    return std::make_unique<climaMVController>(&As<SG::Clima>(n), a.tav,
                                               RowOf<kplIGui3dTavRowClimaProController>(a.row), a.resources,
                                               a.popUpIcon, false, nullptr);
}

const std::map<EType, ChildRecipe>& ChildRecipes() {
    // Holds the same twenty kinds as RowRecipes, and the two have to stay in step. A kind with a
    // row but neither recipe nor installed maker here makes create_kind throw and shows as an
    // error row.
    static const std::map<EType, ChildRecipe> recipes{
        {EType::Browser, &ChildBrowser},
        {EType::Switch, &ChildSwitch},
        {EType::Pulse, &ChildPulse},
        {EType::Lock, &ChildLock},
        {EType::Shutter, &ChildShutter},
        {EType::Slider, &ChildSlider},
        {EType::Tuner, &ChildTuner},
        {EType::Thermostat, &ChildThermostat},
        {EType::TimedThermostat, &ChildTimedThermostat},
        {EType::Combo, &ChildCombo},
        {EType::Info, &ChildInfo},
        {EType::InfoColor, &ChildInfoColor},
        {EType::InfoText, &ChildInfoText},
        {EType::RGBLight, &ChildRGBLight},
        {EType::Chart, &ChildChart},
        {EType::Scenario, &ChildScenario},
        {EType::Seeker, &ChildSeeker},
        {EType::WeekTimerCalendar, &ChildWeekTimerCalendar},
        {EType::Web, &ChildWeb},
        {EType::Clima, &ChildClima},
    };
    return recipes;
}

// ---- the rows of the list's kinds

// What a row recipe works on: the node, the child controller's arguments it fills, the
// row made so far (for the clean-up of a failure) and the label steps left to the end.
struct RowBuild {
    SG::Base& node;
    // The manager passed to CreateGfxComponent, used for the textures; it may be null, in which
    // case the icons have no texture.
    Resources* resources;
    Resources* ownResources; // the controller's own resources manager
    // Copied into the arguments by the kinds that need it: TimedThermostat, RGBLight and Clima.
    const std::optional<remoteControlMVController::Icon>& tmpIcon;
    // Refers to the local of create_kind, so what a recipe writes here is what the child
    // controller is made from.
    remoteControlMVController::ChildArgs& args;
    // Refers to the pointer in CreateGfxComponent, which outlives the recipe and lets the catch
    // block there find a half-built row.
    kplIGui3dBaseController*& made;
    // Both are read only after the recipe has returned, so a recipe may clear them at any point.
    bool setLabel = true;
    bool refreshLabel = true;
};

// Step 1, the row by the kind's creator; step 2 ignoreOptions; steps 3 and 4 the icons.
template <class Row>
kplGui3dTavRowProController& Frame(RowBuild& b, Row* row, const char* what) {
    // Throws before `made` is set, so there is nothing to destroy in this case.
    if (!row) Fail(std::string(what) + " gave no row");
    // Recorded before the base row is checked: a row that fails that check, or any later icon
    // step, is then still destroyed.
    b.made = row;
    b.args.row = row;
    kplGui3dTavRowProController& base = Need(row->baseItemRow(), "the row has no base row");
    // Clima is the one kind here that keeps its options.
    if (b.node.eType() != EType::Clima) base.set_ignoreOptions(true);
    return base;
}

kplIGui3dBaseController* RowBrowserWeb(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    // The factory's handle is let go at once. From here on the row is known by its plain pointer,
    // and b.made is what a failure finds it by.
    auto* r = vnFactory::CreateBrowser(node.name).get();
    Style(Frame(b, r, "CreateBrowser"), node);
    // A missing icon throws here with the row already recorded by Frame, so the row is removed and
    // an error row takes its place.
    r->SetIcon(SingleIcon(node, 0, resources));
    return r;
}

kplIGui3dBaseController* RowSwitch(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateSwitch(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateSwitch");
    // Kept in a local because SwitchOn reads the selected colour back from it.
    const IconModel pair = IconPair(node, resources);
    r->SetIcon(pair, SwitchOn(node, pair, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowPulse(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreatePulse(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreatePulse");
    // Needs two icons, normal and selected, as the lock and the RGB light do.
    r->SetIcon(IconPair(node, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowLock(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateLock(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateLock");
    r->SetIcon(IconPair(node, resources));
    Style(base, node);
    // Only the writing is switched off; the later label step still refreshes the text.
    b.setLabel = false; // the controller sets it
    return r;
}

kplIGui3dBaseController* RowShutter(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateShutter(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateShutter");
    std::optional<IconModel> icons[3];
    // Does not go through IconAt, so missing icons are no failure. A node with two icons fills
    // places 0 and 1 and leaves an empty record in place 2; a fourth icon is ignored.
    for (std::size_t i = 0; i < 3 && i < node.icons.size(); ++i) icons[i] = ShutterIcon(node.icons[i], resources);
    EShutterState state = EShutterState::center;
    // The row starts in the position that matches the node's present value: Close is left, Open is
    // right and any other value stays at center.
    switch (As<SG::Shutter>(node).value()) {
    case SG::EShutterValue::Close: state = EShutterState::left; break;
    case SG::EShutterValue::Open: state = EShutterState::right; break;
    default: break;
    }
    r->SetIcons(icons[0].value_or(IconModel{}), icons[1].value_or(IconModel{}), icons[2].value_or(IconModel{}), state);
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowSlider(RowBuild& b) {
    SG::Base& node = b.node;
    auto* r = vnFactory::CreateSlider(node.name).get();
    Style(Frame(b, r, "CreateSlider"), node);
    // Changes the manager for the child controller only. The slider row has no icon, so
    // b.resources is not used in this recipe.
    b.args.resources = b.ownResources;
    return r;
}

kplIGui3dBaseController* RowTuner(RowBuild& b) {
    SG::Base& node = b.node;
    // Checked before the row is made, because the factory call already needs the node's range,
    // step, digits and suffix.
    const SG::Tuner& tuner = As<SG::Tuner>(node);
    auto* r = vnFactory::CreateTuner(node.name, tuner.min, tuner.max, tuner.step, tuner.digits, tuner.suffix).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateTuner");
    r->set_zHeigthNumericPad(-1);
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowThermostat(RowBuild& b) {
    SG::Base& node = b.node;
    const SG::Thermostat& thermostat = As<SG::Thermostat>(node);
    // Same factory as the tuner, but with one digit and the unit fixed. The literal is the UTF-8
    // form of the degree sign and is split before the C, since C is a hex digit and would
    // otherwise be read as part of the escape.
    auto* r = vnFactory::CreateTuner(node.name, thermostat.min, thermostat.max, thermostat.step, 1,
                                     "\xC2\xB0"
                                     "C")
                  .get();
    Style(Frame(b, r, "CreateTuner"), node);
    return r;
}

kplIGui3dBaseController* RowTimedThermostat(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateChronotermostatRow(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateChronotermostatRow");
    // Writes the text already here and without a redraw; the two flags cleared below then keep
    // create_kind from touching the label again.
    Label(*r, node, true, false);
    const IconModel pair = IconPair(node, resources);
    r->SetIcon(pair);
    // The row and its controller get the same record, so the pair is built only once.
    b.args.iconSwitch = pair;
    b.args.popUpIcon = b.tmpIcon;
    Style(base, node);
    b.setLabel = b.refreshLabel = false;
    return r;
}

kplIGui3dBaseController* RowCombo(RowBuild& b) {
    SG::Base& node = b.node;
    auto* r = vnFactory::CreateDropDown(node.name).get();
    // No icon is asked for, so a Combo node without icons still gets an ordinary row. The same
    // holds for Info, InfoText, Slider, Tuner and Thermostat.
    Style(Frame(b, r, "CreateDropDown"), node);
    return r;
}

kplIGui3dBaseController* RowInfo(RowBuild& b) {
    SG::Base& node = b.node;
    auto* r = vnFactory::CreateInfo(node.name).get();
    Style(Frame(b, r, "CreateInfo"), node);
    return r;
}

kplIGui3dBaseController* RowInfoColor(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateInfoColor(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateInfoColor");
    // A single icon is enough here, as both states are drawn from it. The record is handed over by
    // address and lives until this recipe returns.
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
    return r;
}

kplIGui3dBaseController* RowInfoText(RowBuild& b) {
    SG::Base& node = b.node;
    auto* r = vnFactory::CreateInfoColorText(node.name).get();
    Style(Frame(b, r, "CreateInfoColorText"), node);
    return r;
}

kplIGui3dBaseController* RowRGBLight(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateRGBRow(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateRGBRow");
    r->SetIcon(IconPair(node, resources));
    Style(base, node);
    // Unlike most kinds, the RGB light needs the pop-up icon, so it is passed on to its
    // controller.
    b.args.popUpIcon = b.tmpIcon;
    b.setLabel = b.refreshLabel = false; // the controller sets it
    return r;
}

kplIGui3dBaseController* RowChart(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateChartRow(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateChartRow");
    // One icon with no selected look; the week timer calendar does the same.
    r->SetIcon(SingleIcon(node, 0, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowScenario(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateScenario(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateScenario");
    // The scenario shows selection by colour alone, so one icon in the node is enough.
    r->SetIcon(SameIcon(node, 0, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowSeeker(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateSeeker(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateSeeker");
    // Two separate icons, each with its own normal and selected colour, and not one
    // normal/selected pair. The node therefore needs two icons; with one the second lookup throws.
    r->SetIcon(SameIcon(node, 0, resources), SameIcon(node, 1, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowWeekTimerCalendar(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateWeekTimerCalendarRow(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateWeekTimerCalendarRow");
    r->SetIcon(SingleIcon(node, 0, resources));
    Style(base, node);
    return r;
}

kplIGui3dBaseController* RowClima(RowBuild& b) {
    SG::Base& node = b.node;
    Resources* resources = b.resources;
    auto* r = vnFactory::CreateRowClima(node.name).get();
    kplGui3dTavRowProController& base = Frame(b, r, "CreateRowClima");
    r->SetIcon(SameIcon(node, 0, resources));
    Style(base, node);
    // The arrow appears only for a node with children; a Clima node without any keeps the row as
    // the factory made it.
    if (node.ChildCount() > 0) r->set_isArrowSubMenuVisible(true);
    b.args.popUpIcon = b.tmpIcon;
    // The text is still written by create_kind, but not redrawn there.
    b.refreshLabel = false;
    return r;
}

using RowRecipe = kplIGui3dBaseController* (*)(RowBuild& b);

// Decides which kinds the list shows at all, since HasRow reads this table. A new kind needs an
// entry here and one in ChildRecipes, or an installed maker.
const std::map<EType, RowRecipe>& RowRecipes() {
    static const std::map<EType, RowRecipe> recipes{
        {EType::Browser, &RowBrowserWeb},
        {EType::Web, &RowBrowserWeb},
        {EType::Switch, &RowSwitch},
        {EType::Pulse, &RowPulse},
        {EType::Lock, &RowLock},
        {EType::Shutter, &RowShutter},
        {EType::Slider, &RowSlider},
        {EType::Tuner, &RowTuner},
        {EType::Thermostat, &RowThermostat},
        {EType::TimedThermostat, &RowTimedThermostat},
        {EType::Combo, &RowCombo},
        {EType::Info, &RowInfo},
        {EType::InfoColor, &RowInfoColor},
        {EType::InfoText, &RowInfoText},
        {EType::RGBLight, &RowRGBLight},
        {EType::Chart, &RowChart},
        {EType::Scenario, &RowScenario},
        {EType::Seeker, &RowSeeker},
        {EType::WeekTimerCalendar, &RowWeekTimerCalendar},
        {EType::Clima, &RowClima},
    };
    return recipes;
}

} // namespace

void remoteControlMVController::InstallChildMaker(EType kind, ChildMaker maker) {
    // An empty function removes the entry, after which make_child falls back to the built-in
    // recipe. Controllers already made are not affected; the change counts from the next row on.
    if (maker)
        Makers()[kind] = std::move(maker);
    else
        Makers().erase(kind);
}

std::unique_ptr<IBaseMVController> remoteControlMVController::make_child(EType kind, const ChildArgs& args) const {
    // Installed makers are asked first, so they can replace a built-in controller or supply one
    // for a kind without a child recipe.
    const auto it = Makers().find(kind);
    if (it != Makers().end()) {
        const ChildMaker maker = it->second; // a copy: a maker may install makers again
        return maker(args);
    }
    const auto recipe = ChildRecipes().find(kind);
    // A null result is not an error at this point; create_kind turns it into an exception.
    return recipe != ChildRecipes().end() ? recipe->second(args) : nullptr;
}

bool remoteControlMVController::HasRow(EType kind) { return RowRecipes().count(kind) != 0; }

bool remoteControlMVController::HasOwnChild(EType kind) { return ChildRecipes().count(kind) != 0; }

// Gives the finished row its background and moves the colour on. Starting at A, three rows come
// out as A, B, A, and an error row takes its turn like any other.
void remoteControlMVController::finish_row(kplIGui3dBaseController& row) {
    if (kplIGui3dItem* item = row.item())
        if (kplIGui3dMesh* mesh = item->mesh()) {
            kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
            // Without a skin the texture stays as it is, while the colour below becomes white.
            if (skin) mesh->set_texture(skin->tavBackgroundTexture());
            mesh->set_color(SkinColor(m_bkgColorA ? &kplIGui3dSkinPro::tavBackgroundColorA
                                                  : &kplIGui3dSkinPro::tavBackgroundColorB));
        }
    // Changes even when the row has no item or mesh, so the pattern follows the number of rows and
    // not the number painted.
    m_bkgColorA = !m_bkgColorA;
}

kplIGui3dBaseController* remoteControlMVController::CreateGfxComponent(Node* node, Resources* resources) {
    if (!node) return nullptr;
    const EType kind = node->eType();
    // A kind without a row is left out quietly: no error row, no log line and no change of the
    // alternating colour.
    if (!HasRow(kind)) return nullptr;
    // Declared outside both try blocks, so an error row made before a later exception is still
    // returned at the end.
    kplIGui3dBaseController* errorRow = nullptr;
    // The outer block guards the clean-up itself: destroying the row, logging or making the error
    // row may throw too. If that happens before an error row exists, the caller gets null and no
    // exception.
    try {
        kplIGui3dBaseController* made = nullptr;
        try {
            kplIGui3dBaseController* row = create_kind(*node, resources, made);
            finish_row(*row);
            return row;
        } catch (const std::exception& e) {
            // Still null when the failure came before Frame recorded a row, for example when the
            // node was not of its kind's class.
            remote_parts::DestroyObject(made);
            kpl::Console::WriteLine("exception on CreateGfxComponent [" + kpl::Ruvo::ToString(kind) + "]: " + e.what());
            errorRow = vnFactory::CreateErrorRow().get();
            if (!errorRow) return nullptr;
        }
    } catch (const std::exception& e) {
        platform::EngineLog::Write(std::string("remote control CreateGfxComponent: ") + e.what());
    }
    if (!errorRow) return nullptr;
    // The error row is painted like a normal one, so the rows after it keep the alternation.
    finish_row(*errorRow);
    return errorRow;
}

// Returns a row only when its child controller exists as well; every other outcome is an
// exception, with the row left in `made` for the caller to destroy.
kplIGui3dBaseController* remoteControlMVController::create_kind(Node& node, Resources* resources,
                                                                kplIGui3dBaseController*& made) {
    const EType kind = node.eType();
    ChildArgs args;
    args.node = &node;
    args.tav = m_tav;
    args.resources = resources;
    const auto recipe = RowRecipes().find(kind);
    // CreateGfxComponent has tested the kind already; the check here keeps the end iterator from
    // being used if create_kind is ever called another way.
    if (recipe == RowRecipes().end()) Fail("no row for this kind");
    // Carries both managers, the caller's for the icons and the controller's own for the slider,
    // and passes `made` on by reference.
    RowBuild b{node, resources, m_resources, m_tmpIcon, args, made};
    kplIGui3dBaseController* row = recipe->second(b);
    // Has to follow the recipe, which decides through the two flags how much of the label is left
    // to do.
    Label(*row, node, b.setLabel, b.refreshLabel);
    // Last: the child controller sees the finished row.
    std::unique_ptr<IBaseMVController> child = make_child(kind, args);
    // Thrown before the list is touched, so a kind without a controller leaves no empty entry
    // behind.
    if (!child) Fail("no controller for this kind");
    // From here the list owns the controller, and Clean destroys it. The row is not owned by the
    // list and goes back to the caller.
    m_mvcList.push_back(std::move(child));
    return row;
}
