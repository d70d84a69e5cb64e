// mapTemplateMVController::ChildTable: the kinds a map template shows, each made by its
// block (see vnContainerChildren; the shared ones of vnContainerBlocks, or its own below
// where the map template differs) in the compact map look: options off, the skin's
// second background colour, rows in map style; the controller's end step then puts every
// widget in icon style.
#include "controllers/containers/mapTemplateMVController.h"

#include "controllers/actuators/comboMVController.h"
#include "controllers/actuators/shutterMVController.h"
#include "controllers/actuators/sliderMVController.h"
#include "controllers/containers/vnContainerBlocks.h"
#include "controllers/features/barGraphMVController.h"
#include "controllers/features/datePickerMVController.h"
#include "controllers/features/eventListViewMVController.h"
#include "controllers/features/imageMVController.h"
#include "controllers/features/infoColorMVController.h"
#include "controllers/features/infoMVController.h"
#include "controllers/features/infoTextMVController.h"
#include "controllers/features/inputMVController.h"
#include "controllers/features/timeIntervalMVController.h"
#include "controllers/scenario/remoteScenarioMVController.h"
#include "controllers/scenario/timerEditorMVController.h"
#include "controllers/setpoints/chronothermostatMVController.h"
#include "controllers/setpoints/thermostatMVController.h"
#include "controllers/setpoints/tunerMVController.h"
#include "core/kplException.h"
#include "engine/Color.h"
#include "scene/SceneGraphAll.h"
#include "services/vnFactory.h"
#include "services/vnSceneIcons.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "widgets/containers/kplIGui3dTavLabelProController.h"
#include "widgets/page/kplIGui3dTavEventListViewProController.h"
#include "widgets/page/kplIGui3dTavImageProController.h"
#include "widgets/page/kplIGui3dTavInputTextProController.h"
#include "widgets/rows/kplGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowBarGraphProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoColorTextProController.h"
#include "widgets/rows/kplIGui3dTavRowInfoProController.h"
#include "widgets/rows/kplIGui3dTavRowProController.h"
#include "widgets/rows/kplIGui3dTavRowRemoteScenarioProController.h"
#include "widgets/rows/kplIGui3dTavRowTimerEditorProController.h"
#include "widgets/timers/kplIGui3dTavRowDatePickerProController.h"
#include "widgets/timers/kplIGui3dTavRowTimeIntervalProController.h"
#include "widgets/values/kplIGui3dTavRowChronothermostatProController.h"
#include "widgets/values/kplIGui3dTavRowDropDownProController.h"
#include "widgets/values/kplIGui3dTavRowShutterProController.h"
#include "widgets/values/kplIGui3dTavRowSliderProController.h"
#include "widgets/values/kplIGui3dTavRowTunerProController.h"

#include <memory>

namespace {

using SG = kpl::Ruvo::SceneGraph;
using C = vnContainerChildren;
using Block = C::Block;
using ELabel = C::ELabel;
using Icons = vnSceneIcons;

// The depth of a value row's numeric pad over the page.
constexpr float kNumericPadDepth = -1.5f;

// Used on widgets whose item or mesh may be absent; then the colour is dropped without an error.
void SetMeshColor(kplIGui3dBaseController& widget, engine::Color color) {
    if (kplIGui3dItem* item = widget.item())
        if (kplIGui3dMesh* mesh = item->mesh()) mesh->set_color(color);
}

// The skin is asked each time a widget is built, so a widget takes the skin current at that
// moment. Without a skin the background is opaque white.
engine::Color BackgroundB() {
    kplIGui3dSkinPro* skin = kpl::Stage::Gui::System::skin();
    return skin ? skin->tavBackgroundColorB() : engine::Color(1, 1, 1, 1);
}

// The map look: the skin's second background colour, map style, no circle where the
// node asks for none.
void MapLook(Block& b, kplIGui3dBaseController& row, kplIGui3dTavRowProController& base) {
    // The signature, block, widget and base row, is the one the shared blocks expect of a look,
    // which lets this function serve both them and the blocks below. The widget and its base row
    // are separate arguments since the colour goes to the widget's mesh and the flags to the base
    // row.
    SetMeshColor(row, BackgroundB());
    base.set_isMapStyle(true);
    base.set_withoutBackground(b.node.disableCircle);
}

// A tuner's record of icon `index`: no selected picture; the selected colour is the
// icon's own (selection colour by default) for the component, the selection colour for
// the arrows.
IconModel TunerRecord(const SG::Base& node, std::size_t index, const C::Resources* resources) {
    IconModel record = Icons::Single(node, index, resources);
    // Icon 0 takes its own colour, with the selection colour as the fallback handed to NodeColor.
    // For indexes 1 and 3 the icon's colour is not consulted at all, so both arrows look alike
    // whatever the node says.
    record.set_IconSelectedTextureColor(index == 0 ? Icons::NodeColor(Icons::At(node, 0), Icons::SelectionColor())
                                                   : Icons::SelectionColor());
    return record;
}

// The text-scale step of the context, when the container gave one.
void TextScale(Block& b, kplIGui3dBaseController& widget, std::function<void(float)> set) {
    // The container decides the scale; this only passes on the node, the widget and a setter.
    // Without a step in the context the setter is never called and the widget keeps its scale. The
    // setters passed in hold their widget by reference, so they are good only while that widget
    // lives.
    if (b.context.textScale) b.context.textScale(b.node, widget, std::move(set));
}

// This block does not go through C::Made, so it does the null check, and the recording in
// b.widget, by hand. CreateImage takes no name either, which is why the item is named afterwards.
kplIGui3dBaseController* Image(Block& b) {
    kplIGui3dTavImageProController* image = vnFactory::CreateImage();
    if (!image || !image->item()) throw kpl::kplException(kpl::EError::InvalidPointer, "CreateImage gave no image");
    b.widget = image;
    // The mesh is made transparent and the picture tint white, so the picture is seen without a
    // background and in its own colours.
    SetMeshColor(*image, engine::Color::clear());
    image->set_imageColor(engine::Color::white());
    // The image takes no input itself.
    image->item()->set_isInteractive(false);
    image->item()->set_name(b.node.name);
    b.controller = std::make_unique<imageMVController>(&b.node, b.context.tav, image, b.resources, nullptr);
    return image;
}

// The first three icons (left, hand, right); one the node lacks shows no picture.
kplIGui3dBaseController* Shutter(Block& b) {
    auto& node = C::As<SG::Shutter>(b.node);
    auto& row = C::Made(b, vnFactory::CreateShutter(node.name), "CreateShutter");
    auto& base = C::OptionsOff(row);
    // The lookup gives three optional records, in the order left, hand, right. With only two icons
    // on the node, records[2] is empty and value_or hands the row a default IconModel, so SetIcons
    // gets three models either way.
    const auto records = Icons::Shutter(node, b.resources);
    row.SetIcons(records[0].value_or(IconModel{}), records[1].value_or(IconModel{}), records[2].value_or(IconModel{}),
                 C::ShutterState(node.value()));
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<shutterMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Unlike the list view's slider, the controller here gets b.resources, the manager passed in for
// this call, and the look is the map one in place of a style step.
kplIGui3dBaseController* Slider(Block& b) {
    auto& node = C::As<SG::Slider>(b.node);
    auto& row = C::Made(b, vnFactory::CreateSlider(node.name), "CreateSlider");
    auto& base = C::OptionsOff(row);
    row.set_zHeigthNumericPad(kNumericPadDepth);
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<sliderMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

// Tuner and thermostat: icons 0 (component), 1 (left) and 3 (right), map style without
// the map look's colour and circle. The row shows its node's value as the controller
// set it.
void TunerLook(Block& b, kplIGui3dTavRowTunerProController& row) {
    // Expects a row just created by the caller and leaves the controller to it, because tuner and
    // thermostat differ only there and in how the row is created. MapLook is deliberately not
    // called: it would also set the mesh colour and the circle.
    auto& base = C::OptionsOff(row);
    row.set_zHeigthNumericPad(kNumericPadDepth);
    const IconModel component = TunerRecord(b.node, 0, b.resources);
    const IconModel left = TunerRecord(b.node, 1, b.resources);
    const IconModel right = TunerRecord(b.node, 3, b.resources);
    base.set_isMapStyle(true);
    C::Label(row, b.node, ELabel::Full);
    // Mind the argument order: component, right, left, which is not the order the records are
    // built in. Swapping the last two would exchange the arrow pictures without any compile error,
    // as all three have the same type.
    row.setIcons(component, right, left);
}

// The node's own digits and suffix are used here, as against the thermostat below, which fixes
// both. The controller is bound after the look, so that it finds the row with its icons and label
// in place.
kplIGui3dBaseController* Tuner(Block& b) {
    auto& node = C::As<SG::Tuner>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTuner(node.name, node.min, node.max, node.step, node.digits, node.suffix),
                        "CreateTuner");
    TunerLook(b, row);
    b.controller = std::make_unique<tunerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

kplIGui3dBaseController* Thermostat(Block& b) {
    auto& node = C::As<SG::Thermostat>(b.node);
    // The suffix is the degree sign as two UTF-8 bytes followed by C, and the literal must stay
    // split. A hex escape takes in every hex digit that follows, and C is one, so joined up the
    // compiler would read \xB0C as a single value too large for a char.
    auto& row = C::Made(b,
                        vnFactory::CreateTuner(node.name, node.min, node.max, node.step, 1,
                                               "\xC2\xB0"
                                               "C"),
                        "CreateTuner");
    TunerLook(b, row);
    b.controller = std::make_unique<thermostatMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// The base row comes from baseItemRow through BaseOf rather than from OptionsOff, so this block
// does not itself switch the options off. The label is only set, not updated, before the icons and
// the look are applied.
kplIGui3dBaseController* TimedThermostat(Block& b) {
    auto& node = C::As<SG::TimedThermostat>(b.node);
    auto& row = C::Made(b, vnFactory::CreateChronotermostatRow(node.name), "CreateChronotermostatRow");
    auto& base = C::BaseOf(row.baseItemRow());
    C::Label(row, node, ELabel::SetOnly);
    // One pair is looked up and used twice, for the row and for the controller, so both start from
    // the same pictures. The context's tmpIcon goes to the controller as well.
    const IconModel pair = Icons::Pair(node, b.resources);
    row.SetIcon(pair);
    MapLook(b, row, base);
    b.controller = std::make_unique<chronothermostatMVController>(&node, b.context.tav, &row, b.resources,
                                                                  b.context.tmpIcon, pair, false, nullptr);
    return &row;
}

// The only block written out here that hands on the scene controller; the others pass null in that
// place or take none. The row gets no icon from this block.
kplIGui3dBaseController* Combo(Block& b) {
    auto& node = C::As<SG::Combo>(b.node);
    auto& row = C::Made(b, vnFactory::CreateDropDown(node.name), "CreateDropDown");
    auto& base = C::OptionsOff(row);
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller =
        std::make_unique<comboMVController>(&node, b.context.tav, &row, b.resources, b.context.sceneController, false);
    return &row;
}

// A label has no controller: nothing is listed for it.
kplIGui3dBaseController* Label(Block& b) {
    auto& node = C::As<SG::Label>(b.node);
    auto& label = C::Made(b, vnFactory::CreateLabel(node.name), "CreateLabel");
    kplIGui3dMeshText* text = label.text();
    // A label without a text mesh cannot show anything, so the block gives up before touching it.
    // The pointer is used unchecked from here on.
    if (!text) throw kpl::kplException(kpl::EError::InvalidPointer, "the label has no text");
    label.set_isInMapTemplate(true);
    text->set_text(node.name);
    // Scale and horizontal size are set before the first Update, so that it works with the final
    // measures.
    TextScale(b, label, [&label](float scale) { label.set_textScaleFactor(scale); });
    label.set_mapHSize(b.context.mapHSize);
    label.Update();
    const SG::ColorByte c = node.GetColor();
    text->set_color(engine::Color32(c.r, c.g, c.b, c.a));
    text->set_fontStyle(node.boldText ? engine::FontStyle::Bold : engine::FontStyle::Normal);
    // Colour and font style were changed after the first Update, and bold text can take more room
    // than normal text, so the label is updated once more.
    label.Update();
    return &label;
}

// The map flag is set first, then the horizontal size and the text scale, and only then the label,
// so the text is laid out with its final measures. Moving the label step up would have it work
// with the defaults.
kplIGui3dBaseController* Info(Block& b) {
    auto& node = C::As<SG::Info>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfo(node.name), "CreateInfo");
    row.set_isInMapTemplate(true);
    auto& base = C::OptionsOff(row);
    MapLook(b, row, base);
    row.set_mapHSize(b.context.mapHSize);
    TextScale(b, row, [&row](float scale) { row.set_textScaleFactor(scale); });
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<infoMVController>(&node, b.context.tav, &row, nullptr, true);
    return &row;
}

// The label is handled in two halves: SetOnly before the size and scale are known to the row,
// UpdateOnly after them. Joining them into one step at the first place would update the text with
// the old size.
kplIGui3dBaseController* InfoColor(Block& b) {
    auto& node = C::As<SG::InfoColor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColor(node.name), "CreateInfoColor");
    auto& base = C::OptionsOff(row);
    const IconModel record = Icons::Doubled(node, 0, b.resources);
    row.SetIcon(&record, 0.75f);
    // The colour and map style are set directly in place of MapLook, so the node's disableCircle
    // is not passed to the row.
    SetMeshColor(row, BackgroundB());
    base.set_isMapStyle(true);
    C::Label(row, node, ELabel::SetOnly);
    row.set_mapHSize(b.context.mapHSize);
    // The scale is the node's own scaleFactor; the container's text-scale step has no say here, as
    // it does for the Info and InfoText rows.
    row.set_textScaleFactor(node.scaleFactor);
    C::Label(row, node, ELabel::UpdateOnly);
    b.controller = std::make_unique<infoColorMVController>(&node, b.context.tav, &row, nullptr, true);
    return &row;
}

// Follows the same order as Info, for the same reason, but with its own row kind and controller. A
// change to the measuring steps in one most likely belongs in the other.
kplIGui3dBaseController* InfoText(Block& b) {
    auto& node = C::As<SG::InfoText>(b.node);
    auto& row = C::Made(b, vnFactory::CreateInfoColorText(node.name), "CreateInfoColorText");
    row.set_isInMapTemplate(true);
    auto& base = C::OptionsOff(row);
    MapLook(b, row, base);
    row.set_mapHSize(b.context.mapHSize);
    TextScale(b, row, [&row](float scale) { row.set_textScaleFactor(scale); });
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<infoTextMVController>(&node, b.context.tav, &row, nullptr, true);
    return &row;
}

// The date-picker and time-interval rows show no icon, but the node needs its first.
kplIGui3dBaseController* DatePicker(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateDatePickerRow(node.name), "CreateDatePickerRow");
    auto& base = C::BaseOf(row.baseItemRow());
    // The returned model is dropped on purpose: the call is made for the requirement stated above,
    // not for a picture. It looks like dead code but should not be removed as such.
    Icons::Single(node, 0, b.resources);
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<datePickerMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Built step for step like the date picker, including the icon lookup whose result is not used.
// The node is passed on as the plain base type; no cast is needed for this controller.
kplIGui3dBaseController* TimeInterval(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateTimeIntervalRow(node.name), "CreateTimeIntervalRow");
    auto& base = C::BaseOf(row.baseItemRow());
    Icons::Single(node, 0, b.resources);
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<timeIntervalMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Not in map style; the circle goes where the node asks for none.
kplIGui3dBaseController* RemoteScenario(Block& b) {
    auto& node = C::As<SG::RemoteScenario>(b.node);
    auto& row = C::Made(b, vnFactory::CreateRemoteScenario(node.name), "CreateRemoteScenario");
    auto& base = C::OptionsOff(row);
    row.SetIcon(Icons::Single(node, 0, b.resources));
    // These three lines repeat MapLook with one flag turned round, map style false. They are
    // written out so that the flag is set once to its final value; a new step in MapLook has to be
    // added here too if this row should follow it.
    SetMeshColor(row, BackgroundB());
    base.set_isMapStyle(false);
    base.set_withoutBackground(node.disableCircle);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<remoteScenarioMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

// No icon is looked up, so nothing here asks the node for one. The label is set without an update.
kplIGui3dBaseController* BarGraph(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateBarGraphRow(node.name), "CreateBarGraphRow");
    auto& base = C::BaseOf(row.baseItemRow());
    MapLook(b, row, base);
    C::Label(row, node, ELabel::SetOnly);
    b.controller = std::make_unique<barGraphMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// The node stays in view mode KeepOpened from the moment its row exists.
kplIGui3dBaseController* TextEntry(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateInputText(node.name), "CreateInputText");
    // This writes to the node, not to the widget, so the mode outlasts the row and is seen by
    // whatever else reads the node. It comes after the row is made, and before the controller,
    // which therefore finds the mode already changed.
    node.viewMode = SG::EComponentGuiViewMode::KeepOpened;
    auto& base = C::BaseOf(row.baseItemRow());
    row.SetIcon(Icons::SingleSelected(node, b.resources));
    MapLook(b, row, base);
    C::Label(row, node, ELabel::Full);
    b.controller = std::make_unique<inputMVController>(&node, b.context.tav, &row, nullptr);
    return &row;
}

// Here the label goes first and the look last, the reverse of most blocks in this file. Icon 0 is
// doubled into one model, so a single picture on the node is enough for the row.
kplIGui3dBaseController* TimerEditor(Block& b) {
    auto& node = C::As<SG::TimerEditor>(b.node);
    auto& row = C::Made(b, vnFactory::CreateTimerEditorRow(node.name), "CreateTimerEditorRow");
    auto& base = C::BaseOf(row.baseItemRow());
    C::Label(row, node, ELabel::Full);
    row.SetIcon(Icons::Doubled(node, 0, b.resources));
    MapLook(b, row, base);
    b.controller = std::make_unique<timerEditorMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

// Like the timer editor, labelled before the icon and the look, but with SetOnly, so no label
// update follows in this block. The controller receives b.resources for its own lookups.
kplIGui3dBaseController* EventList(Block& b) {
    auto& node = b.node;
    auto& row = C::Made(b, vnFactory::CreateEventListViewRow(node.name), "CreateEventListViewRow");
    auto& base = C::BaseOf(row.baseItemRow());
    C::Label(row, node, ELabel::SetOnly);
    row.SetIcon(Icons::Single(node, 0, b.resources));
    MapLook(b, row, base);
    b.controller = std::make_unique<eventListViewMVController>(&node, b.context.tav, &row, b.resources, nullptr);
    return &row;
}

} // namespace

// The table is built on the first call and shared afterwards. It covers the list view's eighteen
// kinds and nine more: Image, TimedThermostat, Label, DatePicker, TimeInterval, BarGraph,
// TextEntry, TimerEditor and EventList. Entries that give no third value take the default failure
// mode; those with F::None opt out of it, so a new entry needs a conscious choice. The text is not
// always the kind's name: TextEntry is listed as Input and Dimmer as WidgetDimmer.
const vnContainerChildren::Table& mapTemplateMVController::ChildTable() {
    using F = C::EFailure;
    using B = vnContainerBlocks;
    // The shared blocks receive the same function the local blocks call directly, so a change to
    // MapLook reaches both groups. The exceptions are the tuner, thermostat, InfoColor and
    // RemoteScenario rows, which set their own flags, and the image and label, which have no base
    // row here.
    const B::Look look = &MapLook;
    static const vnContainerChildren::Table table{
        {SG::EType::Image, {"Image", &Image}},
        {SG::EType::Browser, {"Browser", B::Browser(look)}},
        {SG::EType::Switch, {"Switch", B::Switch(look)}},
        {SG::EType::Pulse, {"Pulse", B::Pulse(look)}},
        {SG::EType::Lock, {"Lock", B::Lock(look)}},
        {SG::EType::Shutter, {"Shutter", &Shutter}},
        {SG::EType::Slider, {"Slider", &Slider}},
        {SG::EType::Tuner, {"Tuner", &Tuner}},
        {SG::EType::Thermostat, {"Thermostat", &Thermostat}},
        {SG::EType::TimedThermostat, {"TimedThermostat", &TimedThermostat, F::None}},
        {SG::EType::Combo, {"Combo", &Combo}},
        {SG::EType::Label, {"Label", &Label}},
        {SG::EType::Info, {"Info", &Info}},
        {SG::EType::InfoColor, {"InfoColor", &InfoColor}},
        {SG::EType::InfoText, {"InfoText", &InfoText}},
        {SG::EType::DatePicker, {"DatePicker", &DatePicker, F::None}},
        {SG::EType::TimeInterval, {"TimeInterval", &TimeInterval, F::None}},
        {SG::EType::RGBLight, {"RGBLight", B::RGBLight(look)}},
        {SG::EType::RemoteScenario, {"RemoteScenario", &RemoteScenario}},
        {SG::EType::Scenario, {"Scenario", B::Scenario(look)}},
        {SG::EType::Seeker, {"Seeker", B::Seeker(look)}},
        {SG::EType::BarGraph, {"BarGraph", &BarGraph, F::None}},
        {SG::EType::Web, {"Web", B::Web(look), F::None}},
        {SG::EType::TextEntry, {"Input", &TextEntry, F::None}},
        {SG::EType::TimerEditor, {"TimerEditor", &TimerEditor, F::None}},
        {SG::EType::Dimmer, {"WidgetDimmer", B::Dimmer(look)}},
        {SG::EType::EventList, {"EventList", &EventList, F::None}},
    };
    return table;
}
