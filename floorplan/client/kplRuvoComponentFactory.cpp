/*
 * Turns one JSON component definition and its placement into a 3D button carrying the widget,
 * parameter links and saved icon looks of its type. Create reads the placement flags, makes the
 * button, fills a Build record and hands it to the row function that Table holds for the "type"
 * text. The rows share Build's helpers for view, links and icon states, and their order of calls
 * decides what exists when a later step fails. The key readers report bad input by throwing
 * through Fail; Create catches that, logs it and returns the button as far as it was built.
 */
#include "floorplan/client/kplRuvoComponentFactory.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "engine/Log.h"
#include "engine/SceneObject.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "floorplan/widgets/kplRuvoBarGraph.h"
#include "floorplan/widgets/kplRuvoChart.h"
#include "floorplan/widgets/kplRuvoColor.h"
#include "floorplan/widgets/kplRuvoCombo.h"
#include "floorplan/widgets/kplRuvoDatePicker.h"
#include "floorplan/widgets/kplRuvoDummy.h"
#include "floorplan/widgets/kplRuvoDynamic.h"
#include "floorplan/widgets/kplRuvoGoTo.h"
#include "floorplan/widgets/kplRuvoHDScenario.h"
#include "floorplan/widgets/kplRuvoInfoColor.h"
#include "floorplan/widgets/kplRuvoInfoText.h"
#include "floorplan/widgets/kplRuvoInfoTextColor.h"
#include "floorplan/widgets/kplRuvoLabel.h"
#include "floorplan/widgets/kplRuvoLock.h"
#include "floorplan/widgets/kplRuvoOpenBrowser.h"
#include "floorplan/widgets/kplRuvoPulse.h"
#include "floorplan/widgets/kplRuvoRemoteScenario.h"
#include "floorplan/widgets/kplRuvoSeat.h"
#include "floorplan/widgets/kplRuvoSeeker.h"
#include "floorplan/widgets/kplRuvoShutter.h"
#include "floorplan/widgets/kplRuvoSlider.h"
#include "floorplan/widgets/kplRuvoSwitch.h"
#include "floorplan/widgets/kplRuvoThermoWeek.h"
#include "floorplan/widgets/kplRuvoThermostat.h"
#include "floorplan/widgets/kplRuvoTime.h"
#include "floorplan/widgets/kplRuvoTuner.h"
#include "floorplan/widgets/kplRuvoVRScenario.h"
#include "floorplan/widgets/kplRuvoVideoStream.h"
#include "floorplan/widgets/kplRuvoWThermostat.h"
#include "floorplan/widgets/kplRuvoWidgetDimmer.h"
#include "floorplan/widgets/kplRuvoYearTimer.h"
#include "platform/LogText.h"
#include "platform/NumberFormat.h"
#include "platform/StringCompare.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dClimaController.h"
#include "toolkit/classic/kplIGui3dDimmerController.h"
#include "toolkit/classic/kplIGui3dSliderController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/classic/kplIGui3dTunerWeekController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <cmath>
#include <functional>
#include <limits>
#include <unordered_map>

namespace kplRuvoComponentFactory {

namespace {

using kpl::JsonArrayPtr;
using kpl::JsonObject;
using kpl::JsonValue;

[[noreturn]] void Fail(const std::string& message) { throw kpl::kplException(kpl::EError::Failed, message); }

// ---- reading keys: every value is read through its text

std::optional<std::string> OptText(const JsonObject& o, const char* key) {
    // An absent key gives none, but a key that is present with no text form fails. Optional
    // therefore means "may be left out", not "may be malformed"; the other Opt readers keep the
    // same rule.
    const JsonValue* v = o.find(key);
    if (!v) return std::nullopt;
    std::optional<std::string> t = v->TextForm();
    if (!t) Fail(std::string("\"") + key + "\" is no value");
    return t;
}

std::string Text(const JsonObject& o, const char* key) {
    std::optional<std::string> t = OptText(o, key);
    if (!t) Fail(std::string("no \"") + key + "\"");
    return *t;
}

bool BoolOf(const JsonValue& v, const char* key) {
    // A real boolean is taken directly, otherwise the text has to be "true" or "false" in any
    // letter case. A 1 or a "yes" fails instead of counting as true.
    if (const bool* b = v.asBool()) return *b;
    const std::optional<std::string> t = v.TextForm();
    if (t && platform::EqualsOrdinalIgnoreCase(*t, "true")) return true;
    if (t && platform::EqualsOrdinalIgnoreCase(*t, "false")) return false;
    Fail(std::string("\"") + key + "\" is no boolean");
}

std::optional<bool> OptBool(const JsonObject& o, const char* key) {
    const JsonValue* v = o.find(key);
    if (!v) return std::nullopt;
    return BoolOf(*v, key);
}

bool Bool(const JsonObject& o, const char* key) {
    std::optional<bool> b = OptBool(o, key);
    if (!b) Fail(std::string("no \"") + key + "\"");
    return *b;
}

// A JSON number is taken as it is; a text is read in the device's number format.
double NumberOf(const JsonValue& v, const char* key) {
    // The order matters: integers and doubles need no parsing, and a number held as a decimal is
    // parsed with the invariant culture, so its point is not taken for a group separator on a
    // device that writes decimals with a comma. Only what is left over is parsed in the device's
    // own format.
    if (const std::int64_t* i = v.asInt()) return static_cast<double>(*i);
    if (const double* d = v.asDouble()) return *d;
    const std::optional<std::string> t = v.TextForm();
    double out = 0;
    if (t && v.isDecimal() && platform::TryParseDouble(*t, out, platform::Culture::Invariant())) return out;
    if (t && platform::TryParseDouble(*t, out)) return out;
    Fail(std::string("\"") + key + "\" is no number");
}

double Number(const JsonObject& o, const char* key) {
    const JsonValue* v = o.find(key);
    if (!v) Fail(std::string("no \"") + key + "\"");
    return NumberOf(*v, key);
}

std::optional<float> OptFloat(const JsonObject& o, const char* key) {
    const JsonValue* v = o.find(key);
    if (!v) return std::nullopt;
    return static_cast<float>(NumberOf(*v, key));
}

int Int(const JsonObject& o, const char* key) {
    const JsonValue* v = o.find(key);
    if (!v) Fail(std::string("no \"") + key + "\"");
    const double d = NumberOf(*v, key);
    // The comparison is negated so that NaN, which equals nothing, is rejected too. 3.5 fails
    // because its floor is 3; 3.0 passes as 3. The range is tested before the cast, since
    // converting an out-of-range double to int is undefined.
    if (!(std::floor(d) == d) || d < std::numeric_limits<int>::min() || d > std::numeric_limits<int>::max())
        Fail(std::string("\"") + key + "\" is no whole number");
    return static_cast<int>(d);
}

// The strict form of ParameterId for ids a row cannot do without: it fails where ParameterId
// returns none. `what` only names the value in the message.
std::uint32_t Id(const JsonValue& v, const char* what) {
    const std::optional<std::uint32_t> id = ParameterId(v);
    if (!id) Fail(std::string(what) + " is no parameter id");
    return *id;
}

JsonArrayPtr List(const JsonObject& o, const char* key) {
    const JsonValue* v = o.find(key);
    if (!v) Fail(std::string("no \"") + key + "\"");
    JsonArrayPtr list = v->asArray();
    if (!list) Fail(std::string("\"") + key + "\" is no list");
    return list;
}

const JsonObject& ObjectOf(const JsonValue& v, const char* what) {
    // The local pointer ends with this function, so the returned reference is good only while the
    // value itself keeps the object alive. The rows use it while the definition is still held by
    // the request.
    const kpl::JsonObjectPtr o = v.asObject();
    if (!o) Fail(std::string(what) + " is no object");
    return *o;
}

// Writes a value recursively for the log. Members with the key "password" are replaced by *** at
// every object level, whatever the type of their value; the key is compared exactly, so "Password"
// would be written out.
void WriteValue(kpl::JsonWriter& w, const JsonValue& v) {
    if (v.isNull())
        w.Null();
    else if (const bool* b = v.asBool())
        w.Bool(*b);
    else if (const std::int64_t* i = v.asInt())
        w.Int(*i);
    else if (const std::string* s = v.asString())
        w.String(*s);
    else if (JsonArrayPtr a = v.asArray()) {
        w.BeginArray();
        for (const JsonValue& e : *a) WriteValue(w, e);
        w.EndArray();
    } else if (kpl::JsonObjectPtr o = v.asObject()) {
        w.BeginObject();
        for (const auto& [key, member] : o->members()) {
            w.Key(key);
            if (key == "password")
                w.String("***");
            else
                WriteValue(w, member);
        }
        w.EndObject();
    } else {
        // Reached by numbers that are not integers. Their own text is written raw, so the log
        // shows the digits of the definition and not a rounded conversion.
        w.Raw(v.TextForm().value_or("null")); // a number in its own form
    }
}

// ---- one component being built

enum class Icons { M, MV, MT, TM, T, Own, None };

// The working state of one Create call. It holds references to the scene, the request and the
// definition, so nothing that outlives the call may keep a Build. `button` and `text` stay null
// until Create has checked them; the helpers and rows dereference them without a test.
struct Build {
    kplRuvoScenePlantController& scene;
    const Request& r;
    const JsonObject& def;
    kplIGui3dButtonController* button = nullptr;
    kplIGui3dMeshText* text = nullptr;
    bool readOnly = false, circle = true;
    std::optional<std::uint32_t> id; // the parsed "UId"
    JsonArrayPtr icons;
    bool iconsGiven = false;
    std::string type;

    engine::SceneObject& object() const { return *button->item()->gameObject(); }
    kplIGui3dMesh& mesh() const { return *button->item()->mesh(); }
    float textSize() const { return kplGui3dSystem::fontSize(); }
    float scaledTextSize() const { return kplGui3dSystem::fontSize() * r.scaleFactor; }
    kpl::kplIRecorder* recorder() const { return &scene.recorder(); }

    template <class W>
    W& Add() {
        return *object().AddComponent<W>();
    }

    // The standard view set-up; `full` false leaves read-only and the circle alone.
    void View(kplRuvoWidgetFrame& w, bool full = true) {
        // Call it after the widget is added and before the icon states. The scene is handed the
        // address of the widget's look together with the two ids that control hiding and
        // interaction, so the look has to live inside the widget and not in a local copy.
        kplRuvoConponentGui& look = w.componentGui();
        look.set_viewMode(r.viewMode);
        if (full) {
            look.set_readOnly(readOnly);
            look.set_enableCircle(circle);
        }
        look.SetHideMode(r.hideMode, r.hideID, r.hideValue);
        look.SetInteractiveMode(r.interactiveMode, r.interactiveID, r.interactiveValue);
        scene.scene_add_ruvo_view_logic(r.hideID, r.interactiveID, &look);
    }

    // The standard link set-up, in its two halves (a slider or tuner sets itself up between).
    void LinkFirst(::kplIRuvoParameterController& link, std::uint32_t parameter) {
        // "cache" is mandatory: without it Bool fails and the row ends here, before LinkLast
        // registers the link. "tag" may be left out and then keeps the link's own value.
        link.set_uid(parameter);
        link.set_withoutCache(Bool(def, "cache"));
        if (std::optional<std::string> tag = OptText(def, "tag")) link.set_tag(*tag);
    }
    void LinkLast(::kplIRuvoParameterController& link) {
        // The driver is set before the link enters the scene's map, so whoever finds it there sees
        // a finished link. Without a client the link is still registered, only with no driver set.
        if (kplIRuvoClientController* client = scene.client()) link.set_ruvoDriver(client);
        scene.scene_add_ruvo_controller_to_map(&link);
    }
    void Link(::kplIRuvoParameterController& link, std::uint32_t parameter) {
        LinkFirst(link, parameter);
        LinkLast(link);
    }
    // The main link with the component's "UId"; a "UId" that is no parameter id gets no
    // link at all (it would write to parameter 0).
    bool MainIdKnown() {
        // Logs on each call that finds no id. Rows that need the answer twice keep it in a local,
        // so that the log gets one line per component.
        if (id) return true;
        kpl::Console::WriteLine("[floor-plan] component " + platform::EscapeLogText(r.name) +
                                ": its \"UId\" is no parameter id, no link is set up");
        return false;
    }
    void MainLink(::kplIRuvoParameterController& link) {
        if (MainIdKnown()) Link(link, *id);
    }

    const kpl::JsonObject* IconAt(std::size_t i) const {
        // Returns null for an entry that is no object. The raw pointer stays valid because the
        // icon list shares ownership of the record; `icons` has to be set and `i` within it.
        const kpl::JsonObjectPtr o = (*icons)[i].asObject();
        return o.get();
    }
    bool SetMesh(std::size_t i, bool& colored) {
        // Cleared first, so that a caller who ignores the result still saves a defined value when
        // the entry is no icon record.
        colored = false;
        const kpl::JsonObject* icon = IconAt(i);
        if (!icon) {
            kpl::Console::WriteLine("[floor-plan] component " + platform::EscapeLogText(r.name) + ": icon " +
                                    std::to_string(i) + " is no icon record");
            return false;
        }
        return scene.scene_set_mesh_from_icon(*r.resources, *icon, button, colored);
    }
    void SaveMesh(int i, bool colored) {
        // The flag has to be set before the save, or state i would store the flag of the icon
        // before it.
        mesh().set_isColored(colored); // kept in the saved look
        mesh().SaveCurrentGraphicStateAs(i);
    }
    void SaveText(int i) {
        text->Update();
        text->SaveCurrentGraphicStateAs(i);
    }

    // The icon states of the common forms.
    void IconStates(Icons form, kplRuvoWidgetFrame* w) {
        // M saves the mesh, T the text, MT and TM both in the order of the letters, and MV the
        // mesh plus a state in the widget's own look. None and Own return before the list is
        // tested, so they need no icons.
        if (form == Icons::None || form == Icons::Own) return;
        if (!icons) Fail("the placement's \"icons\" is no list");
        for (std::size_t n = 0; n < icons->size(); ++n) {
            const int i = static_cast<int>(n);
            bool colored = false;
            // The result is ignored on purpose of the numbering: state i belongs to icon i even
            // when that icon is bad. With the icons [record, 5, record], state 1 is saved from
            // what the mesh still shows after icon 0, and state 2 keeps its place.
            SetMesh(n, colored);
            switch (form) {
            case Icons::M: SaveMesh(i, colored); break;
            case Icons::MV:
                SaveMesh(i, colored);
                if (w) w->componentGui().AddCurrentStateAs(i);
                break;
            case Icons::MT:
                SaveMesh(i, colored);
                SaveText(i);
                break;
            case Icons::TM:
                SaveText(i);
                SaveMesh(i, colored);
                break;
            case Icons::T: SaveText(i); break;
            default: break;
            }
        }
    }

    void ReadReversed() {
        // read when given (the value is not used); optional, so that a switch or a lock
        // without it keeps its looks
        if (def.find("reversed")) (void)Bool(def, "reversed");
    }
};

using Row = std::function<void(Build&)>;

// The recorder is set before the link is registered, so the widget has it by the time the link can
// be found in the scene. Timers need a parameter, so a switch without a valid "UId" gets neither
// link nor timers but keeps its icon looks.
void Switch(Build& b) {
    auto& w = b.Add<kplRuvoSwitch>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    if (b.id) {
        // A scene without a client passes null as the logic controller; the timers are set up all
        // the same.
        kpl::Ruvo::IRuvoLogicController* logic = b.scene.client() ? &b.scene.client()->driver().logic() : nullptr;
        kplRuvoSwitch::SetUpTimers(w, b.scene.timers(), logic);
    }
    b.ReadReversed();
    b.IconStates(Icons::M, &w);
}

// The common row: recorder when wanted, view, main link, icon states. A type belongs here only if
// it needs no keys of its own; whatever reads more of the definition has a row function.
template <class W>
void Plain(Build& b, Icons form, bool recorder) {
    auto& w = b.Add<W>();
    if (recorder) w.set_kplIRecorder(b.recorder());
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    b.IconStates(form, &w);
}

void Combo(Build& b) {
    auto& w = b.Add<kplRuvoCombo>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    const JsonArrayPtr choices = List(b.def, "values");
    if (!b.icons) Fail("the placement's \"icons\" is no list");
    // Each icon n is paired with choice n, so the list may be longer than the icons but not
    // shorter. Three choices for two icons leave the third without a state; two choices for three
    // icons fail here, before any state is saved but after the link has been registered.
    if (choices->size() < b.icons->size()) Fail("\"values\" holds fewer choices than the placement has icons");
    for (std::size_t n = 0; n < b.icons->size(); ++n) {
        const int i = static_cast<int>(n);
        bool colored = false;
        b.SetMesh(n, colored);
        // A choice without a "description" saves only its mesh, so no text state with that index
        // is written.
        if (const kpl::JsonObjectPtr choice = (*choices)[n].asObject(); choice && choice->find("description")) {
            b.text->set_text(Text(*choice, "description"));
            b.SaveText(i);
        }
        b.SaveMesh(i, colored);
    }
    // The loop leaves the last description in the text, so it is blanked, and only now is the
    // scaled font size applied: the states above were saved with the size Create had set.
    b.text->set_text("");
    b.text->set_fontSize(b.scaledTextSize());
    b.text->Update();
}

void Info(Build& b) {
    // This variant is a bare caption: the mesh is emptied, and the row returns without a widget, a
    // link or icon states. The gateway is compared exactly here, while the rows for tuner and
    // scenario ignore letter case.
    if (OptText(b.def, "gateway") == std::optional<std::string>("tav-gui")) {
        b.mesh().set_isEmpty(true);
        b.button->item()->set_isInteractive(false);
        b.mesh().Update();
        b.text->set_color(b.r.color);
        b.text->set_anchor(engine::TextAnchor::UpperLeft);
        b.text->set_offset({0, 0, 0});
        b.text->set_fontSize(b.scaledTextSize());
        b.text->Update();
        return;
    }
    b.button->item()->set_isInteractive(false);
    // A placeholder that stands until a value is shown.
    b.text->set_text("n.d.");
    b.text->set_fontSize(b.scaledTextSize());
    b.text->set_offset({0, 0, 0});
    auto& w = b.Add<kplRuvoInfoText>();
    // A missing "textFormat", or one without a "format" list, simply gives no formats. Once there
    // is a list it is read strictly: an entry that is no object, or that lacks one of its four
    // keys, ends the row before the view and the link are set up.
    if (const JsonValue* format = b.def.find("textFormat"); format && format->asObject())
        if (const JsonValue* list = format->asObject()->find("format"); list && list->asArray())
            for (const JsonValue& e : *list->asArray()) {
                const JsonObject& f = ObjectOf(e, "a text format");
                const int digits = Int(f, "digits"), decimals = Int(f, "decimals");
                // Both counts are stored in eight bits, so they are checked before the cast; 256
                // would otherwise be stored as 0.
                if (digits < 0 || digits > 255 || decimals < 0 || decimals > 255)
                    Fail("a text format's digits are out of range");
                w.componentGui().textFormats().push_back({static_cast<std::uint8_t>(digits),
                                                          static_cast<std::uint8_t>(decimals), Number(f, "div"),
                                                          Text(f, "suffix")});
            }
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void InfoColor(Build& b) {
    b.button->item()->set_isInteractive(false);
    auto& w = b.Add<kplRuvoInfoColor>();
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    // Both colours are mandatory. They are read after the link is registered, so a bad colour
    // leaves a linked widget without icon states.
    w.set_kplColor0(ColorText(Text(b.def, "color-0")));
    w.set_kplColor1(ColorText(Text(b.def, "color-1")));
    b.IconStates(Icons::M, &w);
}

void InfoTextRow(Build& b) {
    b.button->item()->set_isInteractive(false);
    auto& w = b.Add<kplRuvoInfoTextColor>();
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    if (!b.icons) Fail("the placement's \"icons\" is no list");
    for (std::size_t n = 0; n < b.icons->size(); ++n) {
        const int i = static_cast<int>(n);
        bool colored = false;
        b.SetMesh(n, colored);
        b.SaveMesh(i, colored);
        // The index builds the key names: icon 1 needs "text-1" and "color-1". A missing one stops
        // the loop there; the states before it are complete, and this one has its mesh saved but
        // no text.
        const std::string index = std::to_string(i);
        b.text->set_text(Text(b.def, ("text-" + index).c_str()));
        b.text->set_color(ColorText(Text(b.def, ("color-" + index).c_str())));
        b.SaveText(i);
    }
}

// "min", "max" and "step" of a slider or tuner, each when given.
template <class C>
void Limits(const JsonObject& def, C& control) {
    // Each limit left out keeps the control's own value, while one that is present but no number
    // fails and leaves the later ones unset.
    if (std::optional<float> v = OptFloat(def, "min")) control.set_min(*v);
    if (std::optional<float> v = OptFloat(def, "max")) control.set_max(*v);
    if (std::optional<float> v = OptFloat(def, "step")) control.set_step(*v);
}

void Slider(Build& b) {
    auto& w = b.Add<kplRuvoSlider>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    // The link is prepared here and registered only after the limits, suffix, label and ranges are
    // set, so that it is not in the scene's map while the slider is half configured. A failure
    // between the two halves leaves it unregistered.
    const bool known = b.MainIdKnown();
    if (known) b.LinkFirst(*w.kplIRuvoParameterController(), *b.id);
    const bool noLabel = OptBool(b.def, "nolabel").value_or(false);
    kplIGui3dSliderController* s = w.kplIGui3dSliderController();
    Limits(b.def, *s);
    if (std::optional<std::string> t = OptText(b.def, "suffix")) s->set_suffix(*t);
    if (b.def.find("digits")) s->onFormatInfoCallback() = kplRuvoSlider::DigitsLabel(Int(b.def, "digits"));
    // Assigned after the digits label on purpose: both write the same callback, so "nolabel" wins
    // when a definition has both.
    if (noLabel) s->onFormatInfoCallback() = kplRuvoSlider::NoLabel();
    if (b.def.find("values")) {
        // Only the upper end of each range is read. The list [{"to": 30}, {"to": 100}] becomes
        // {30, 100}, in the order of the definition; RangesUpTo makes the ranges from it.
        std::vector<float> to;
        for (const JsonValue& e : *List(b.def, "values"))
            to.push_back(static_cast<float>(Number(ObjectOf(e, "a range"), "to")));
        w.set_kplRanges(kplRuvoSlider::RangesUpTo(to));
    }
    if (known) b.LinkLast(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void Tuner(Build& b) {
    auto& w = b.Add<kplRuvoTuner>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    // "ghost/updateonchange" is looked at only for the "tav-ghost" gateway, because the tests
    // short-circuit. With any other gateway even a malformed value of it does no harm.
    const std::optional<std::string> gateway = OptText(b.def, "gateway");
    if (gateway && platform::EqualsOrdinalIgnoreCase(*gateway, "tav-ghost") &&
        OptBool(b.def, "ghost/updateonchange").value_or(false))
        w.kplSetUpdateOnChange(true);
    const bool known = b.MainIdKnown();
    if (known) b.LinkFirst(*w.kplIRuvoParameterController(), *b.id);
    const bool noLabel = OptBool(b.def, "nolabel").value_or(false);
    kplIGui3dTunerController* t = w.kplIGui3dTunerController();
    Limits(b.def, *t);
    if (std::optional<std::string> s = OptText(b.def, "suffix")) t->set_suffix(*s);
    // The formatter is also given the controller, so the controller's limits and suffix are set
    // first. The "nolabel" line below replaces it, as for the slider.
    if (b.def.find("digits")) t->tuner()->onFormatInfoCallback() = kplRuvoTuner::DigitsLabel(Int(b.def, "digits"), *t);
    if (noLabel) t->tuner()->onFormatInfoCallback() = kplRuvoSlider::NoLabel();
    // Applies the settings before the link is registered.
    t->Update();
    if (known) b.LinkLast(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void Thermostat(Build& b) {
    auto& w = b.Add<kplRuvoThermostat>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    const bool known = b.MainIdKnown();
    if (known) b.LinkFirst(*w.kplIRuvoParameterController(), *b.id);
    kplIGui3dTunerController* t = w.kplIGui3dTunerController();
    // The unit is fixed, so a "suffix" in the definition is not read. "digits" and "nolabel" have
    // no effect here either; only the limits are taken over.
    t->set_suffix("°C");
    Limits(b.def, *t);
    if (known) b.LinkLast(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void ThermoWeek(Build& b) {
    auto& w = b.Add<kplRuvoThermoWeek>();
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    // All limits go in with one call, so each needs a fallback here: 5 to 40 in steps of 0.5. A
    // definition with only "max": 30 gives 5 to 30 in steps of 0.5.
    w.kplIGui3dTunerWeekController()->SetParameters(
        OptFloat(b.def, "min").value_or(5), OptFloat(b.def, "max").value_or(40), OptFloat(b.def, "step").value_or(0.5f),
        "", &kplRuvoThermoWeek::kpl_OnFormatSliderValue);
    b.IconStates(Icons::M, &w);
}

void DatePicker(Build& b) {
    auto& w = b.Add<kplRuvoDatePicker>();
    b.text->set_fontSize(b.scaledTextSize());
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void Seeker(Build& b) {
    auto& w = b.Add<kplRuvoSeeker>();
    b.View(w);
    const JsonArrayPtr ids = List(b.def, "widget/components");
    // Two ids are needed to step back and forth. [12, 15] links the previous scene to 12 and the
    // next to 15; [12] alone links nothing, and entries after the second are ignored. The
    // component's own "UId" is not linked.
    if (ids->size() > 1) {
        b.Link(*w.kplIRuvoParameterControllerPrev(), Id((*ids)[0], "the first scene"));
        b.Link(*w.kplIRuvoParameterControllerNext(), Id((*ids)[1], "the second scene"));
    }
    b.IconStates(Icons::M, &w);
}

void Label(Build& b) {
    auto& w = b.Add<kplRuvoLabel>();
    b.View(w);
    // The caption replaces the text, anchor and offset that Create prepared. It has to be complete
    // before the icon states, because form T saves the text as it stands then, once for each icon.
    b.text->set_text(b.r.name);
    b.text->set_fontSize(b.scaledTextSize());
    b.text->set_anchor(engine::TextAnchor::UpperLeft);
    b.text->set_offset({0, 0, 0});
    b.mesh().set_isTrasparent(true);
    b.button->item()->set_isInteractive(false);
    b.IconStates(Icons::T, &w);
}

void Browser(Build& b) {
    auto& w = b.Add<kplRuvoOpenBrowser>();
    b.View(w);
    // The key has to be there, but its text may be empty; then the widget's own address is left as
    // it is.
    if (const std::string url = Text(b.def, "url/browser-url"); !url.empty()) w.set_kplUrl(url);
    b.IconStates(Icons::MV, &w);
}

void Time(Build& b) {
    b.text->set_fontSize(b.scaledTextSize());
    b.text->set_offset({0, 0, 0});
    b.button->item()->set_isInteractive(false);
    b.text->set_text("n.d.");
    auto& w = b.Add<kplRuvoTime>();
    // The placement's read-only and circle flags are not passed on for this type; only the view
    // mode and the hide and interactive modes are.
    b.View(w, false);
    b.MainLink(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
}

void WeekTimer(Build& b) {
    auto& w = b.Add<kplRuvoDummy>();
    b.View(w);
    (void)OptBool(b.def, "gui/default");
    // No link is made for this type. A "gui/default" that is no boolean fails just before this
    // step, so the component then has no icon states and keeps its interaction.
    b.IconStates(Icons::MV, &w);
    b.button->item()->set_isInteractive(false);
}

void YearTimer(Build& b) {
    auto& w = b.Add<kplRuvoYearTimer>();
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    b.IconStates(Icons::M, &w);
    // The calendar is made from the scene's timers as the last step, so a failure in the icon
    // states leaves the widget without it.
    w.set_kplTimerWeekCollectionCalendar(kpl::kplTimerWeekCollectionCalendar(b.scene.timers()));
}

void Image(Build& b) {
    const std::string key = Text(b.def, "gui/src");
    std::shared_ptr<engine::Texture2D> picture;
    // An empty key leaves the picture null, and the null is set on the mesh. The type saves no
    // icon states, so the placement's "icons" has to exist for Create but need not be a list.
    if (!key.empty()) {
        picture = b.scene.LoadImageResource(key);
    }
    b.mesh().set_texture(picture);
    auto& w = b.Add<kplRuvoDummy>();
    b.View(w);
}

void WThermostat(Build& b) {
    auto& w = b.Add<kplRuvoWThermostat>();
    b.View(w);
    if (const JsonValue* list = b.def.find("gui/components"); list && list->asArray())
        for (const JsonValue& e : *list->asArray()) {
            const kpl::JsonObjectPtr entry = e.asObject();
            const JsonValue* temperature = entry ? entry->find("gui/temperature") : nullptr;
            // Entries without a temperature are skipped, and so is parameter 0, which is treated
            // as "none". A value that is no parameter id at all fails and ends the row.
            if (!temperature) continue;
            const std::uint32_t parameter = Id(*temperature, "\"gui/temperature\"");
            if (parameter == 0) continue;
            // The project's components are keyed by the decimal text of the id. The key is made
            // from the parsed number, so "042" in the definition looks for "42".
            if (!b.r.components || !b.r.components->count(std::to_string(parameter)))
                Fail("component " + std::to_string(parameter) + " is not in the project");
            b.Link(w.ruvoTemperature(), parameter);
            // The temperature line is shown only when there is a parameter for it, with a starting
            // text until a value comes.
            if (kplIGui3dButtonController* line = w.widget() ? w.widget()->temperature() : nullptr) {
                line->item()->set_isActive(true);
                line->text()->set_text("0.0 °C");
                line->Update();
            }
        }
    b.IconStates(Icons::M, &w);
}

void GoTo(Build& b) {
    // Blanked before the icon states, because form TM saves the text into each of them.
    b.text->set_text("");
    b.text->Update();
    auto& w = b.Add<kplRuvoGoTo>();
    b.View(w);
    b.IconStates(Icons::TM, &w);
    // Unlike Int this reader is lenient: a missing key, or a text that is no whole 32-bit number,
    // gives 0 instead of failing, so navigation is added in any case.
    auto item = [&](const char* key) {
        const JsonValue* v = b.def.find(key);
        const std::optional<std::string> t = v ? v->TextForm() : std::nullopt;
        std::int32_t n = 0;
        return t && platform::TryParseInt32(*t, n) ? n : 0;
    };
    const int menu = item("gui/menu_item_id"), tab = item("gui/tab_item_id");
    kplRuvoGoTo::AddNavigation(w, b.scene, tab, menu);
}

// Reached from Create for the "widget" type with the subtype "dimmer", not through the table. It
// links no "UId"; its two links come from the entries of "widget/components", one for the switch
// and one for the intensity.
void Dimmer(Build& b) {
    auto& w = b.Add<kplRuvoWidgetDimmer>();
    b.View(w);
    kplIGui3dDimmerController* d = w.kplIGui3dDimmerController();
    if (d && d->text()) {
        d->text()->set_text(b.r.name);
        d->Update();
    }
    w.set_kplIRecorder(b.recorder());
    for (const JsonValue& e : *List(b.def, "widget/components")) {
        const JsonObject& entry = ObjectOf(e, "a dimmer component");
        // An entry counts as a switch or as an intensity, never both: with both keys present only
        // "switch" is used. An entry with neither is skipped.
        if (const JsonValue* sw = entry.find("switch")) {
            const std::uint32_t parameter = Id(*sw, "\"switch\"");
            b.Link(*w.kplIRuvoParameterControllerSwitch(), parameter);
            const auto found = b.r.components ? b.r.components->find(std::to_string(parameter))
                                              : kplRuvoScenePlantController::Components::const_iterator();
            // The missing map is tested first, because `found` is then a default-made iterator
            // that may not be compared or read. The link is already registered when this fails.
            if (!b.r.components || found == b.r.components->end())
                Fail("component " + std::to_string(parameter) + " is not in the project");
            // The project may list the component with a null definition; the link is then kept and
            // the two switch looks stay as they are.
            if (found->second && d) {
                const JsonArrayPtr looks = List(*found->second, "icons");
                if (looks->size() < 2) Fail("the dimmer's switch has fewer than two icons");
                // The dimmer borrows the looks of the switch it controls: its first icon becomes
                // the off look and its second the on look.
                b.scene.scene_set_mesh_from_icon(*b.r.resources, ObjectOf((*looks)[0], "an icon"), d->switchOff());
                b.scene.scene_set_mesh_from_icon(*b.r.resources, ObjectOf((*looks)[1], "an icon"), d->switchOn());
            }
        } else if (const JsonValue* intensity = entry.find("intensity")) {
            b.Link(*w.kplIRuvoParameterControllerIntensity(), Id(*intensity, "\"intensity\""));
        }
    }
    if (!b.icons) Fail("the placement's \"icons\" is no list");
    for (std::size_t n = 0; n < b.icons->size(); ++n) {
        kplRuvoWidgetDimmer::State state;
        // The mesh serves as a scratch area: each icon is applied to it and the result copied into
        // a state of the widget. IconStates is not used because these states also carry the text
        // colour. An entry that is no icon record yields a copy of the look before it.
        b.SetMesh(n, state.isColored);
        state.textureOffset = b.mesh().textureOffset();
        state.textureSize = b.mesh().textureSize();
        state.texture = b.mesh().texture();
        state.color = b.mesh().color();
        state.textColor = b.text->color();
        w.componentGui().AddState(static_cast<int>(n), state);
    }
}

void Pulse(Build& b) {
    auto& w = b.Add<kplRuvoPulse>();
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    // optional as for the switch and the lock: a pulse without it is not reversed
    w.set_kplReversed(OptBool(b.def, "reversed").value_or(false));
    // Rich text has to be on for the <b> tags to be read as bold and not shown as letters.
    b.text->set_richText(true);
    b.text->set_text("<b>" + b.r.name + "</b>");
    b.text->set_fontSize(b.scaledTextSize());
    b.text->set_anchor(engine::TextAnchor::UpperLeft);
    b.text->set_offset({0, 0, 0});
    b.text->Update();
    b.IconStates(Icons::M, &w);
}

void Lock(Build& b) {
    auto& w = b.Add<kplRuvoLock>();
    w.set_kplIRecorder(b.recorder());
    // Read before the view and the link: a lock without "password" fails here, so it never gets a
    // registered link.
    w.set_kplPassword(Text(b.def, "password"));
    b.View(w);
    b.MainLink(*w.kplIRuvoParameterController());
    b.ReadReversed();
    b.IconStates(Icons::M, &w);
}

void Scenario(Build& b) {
    const std::string gateway = OptText(b.def, "gateway").value_or("");
    const JsonValue* ghost = b.def.find("ghost");
    // A non-empty "ghost" list is enough for the VR widget, and so is the "tav-ghost" gateway
    // without a list. An empty list with another gateway gives the HD widget. Both branches only
    // fill `w` and `link`, so the steps after them are shared.
    const bool ghosts = ghost && ghost->asArray() && !ghost->asArray()->empty();
    kplRuvoWidgetFrame* w = nullptr;
    ::kplIRuvoParameterController* link = nullptr;
    if (ghosts || platform::EqualsOrdinalIgnoreCase(gateway, "tav-ghost")) {
        auto& vr = b.Add<kplRuvoVRScenario>();
        w = &vr;
        link = vr.kplIRuvoParameterController();
    } else {
        auto& hd = b.Add<kplRuvoHDScenario>();
        w = &hd;
        link = hd.kplIRuvoParameterController();
    }
    b.View(*w);
    b.MainLink(*link);
    b.IconStates(Icons::M, w);
}

void RemoteScenario(Build& b) {
    // Long presses are switched on for this type, with the threshold taken from the toolkit's
    // settings.
    if (kplSelectionCallbacks* callbacks = b.button->item()->selectionCallbacks()) {
        callbacks->set_enableLongDown(true);
        callbacks->set_downThresholdTime(kplGui3dSystem::downThresholdTime());
    }
    auto& w = b.Add<kplRuvoRemoteScenario>();
    w.set_kplIRecorder(b.recorder());
    b.View(w);
    // set up but not registered: the widget learns its state through the logic channel
    ::kplIRuvoParameterController& link = *w.kplIRuvoParameterController();
    if (b.MainIdKnown()) {
        b.LinkFirst(link, *b.id);
        link.set_ruvoDriver(b.scene.client());
        // Tested before the next line dereferences the client. A failure here also skips the icon
        // states, whereas a bad "UId" skips only this block and still saves them.
        if (!b.scene.client()) Fail("no connection for the remote scenario");
        b.scene.client()->driver().logic().AddReference(link.uid(), link.uid(), w.logicGeneralCallbacks());
    }
    b.IconStates(Icons::M, &w);
}

void BarGraph(Build& b) {
    auto& w = b.Add<kplRuvoBarGraph>();
    b.View(w);
    const JsonArrayPtr parts = List(b.def, "gui/components");
    if (parts->empty()) Fail("\"gui/components\" is empty");
    // Only the first entry is read; further ones have no effect. Its "value" is the parameter that
    // gets linked, not the component's "UId".
    const JsonObject& first = ObjectOf((*parts)[0], "a bar graph component");
    const JsonValue* value = first.find("value");
    if (!value) Fail("no \"value\"");
    b.Link(*w.kplIRuvoParameterController(), Id(*value, "\"value\""));
    b.IconStates(Icons::MT, &w);
    kplIGui3dBarGraphController* bar = w.kplIGui3dBarGraphController();
    // The link and the icon states are already in place, so without a bar controller only the
    // graph settings are left out.
    if (!bar) return;
    if (std::optional<float> v = OptFloat(b.def, "gui/range-min")) bar->set_min(*v);
    if (std::optional<float> v = OptFloat(b.def, "gui/range-max")) bar->set_max(*v);
    // A missing key counts as 0, but a value that is there and is no whole number fails.
    auto integer = [&](const char* key) { return b.def.find(key) ? Int(b.def, key) : 0; };
    if (kplIGui3dMeshBarGraph* mesh = bar->meshBarGraph()) {
        // The limits are set before the bars are rebuilt, and the default colours after, so that
        // they apply to the new bars.
        mesh->Rebuild(integer("gui/number-bars"), static_cast<EBarGraphVisual>(integer("gui/mode")),
                      static_cast<EBarGraphOrientation>(integer("gui/direction")));
        mesh->SetDefaultColors();
        mesh->Update();
    }
}

void Seat(Build& b) {
    auto& w = b.Add<kplRuvoSeat>();
    b.View(w);
    for (const JsonValue& e : *List(b.def, "gui/components")) {
        const JsonObject& part = ObjectOf(e, "a seat component");
        // Each entry feeds one link, and the first key found decides. [{"dynamic": 7}, {"uid": 8},
        // {"name": 9}] sets up all three; a single entry with all three keys would link only
        // "dynamic".
        if (const JsonValue* dynamic = part.find("dynamic"))
            b.Link(*w.ruvoDynamic(), Id(*dynamic, "\"dynamic\""));
        else if (const JsonValue* uid = part.find("uid"))
            b.Link(*w.ruvoSeatID(), Id(*uid, "\"uid\""));
        else if (const JsonValue* name = part.find("name"))
            b.Link(*w.ruvoSeatName(), Id(*name, "\"name\""));
    }
    b.IconStates(Icons::MT, &w);
}

void Unknown(Build& b) {
    // The definition goes to the log through LoggedDefinition, which masks "password" members. The
    // component still appears, as a captioned button without a link, so a type the table does not
    // know stays visible on the plan.
    kpl::Console::WriteLine(LoggedDefinition(b.def));
    engine::Log::Error("Unknown component type " + b.type);
    b.text->set_text(b.r.name);
    // the name a full line under the icon, as the other captions, not across it
    b.text->set_offset(kplRuvoWidgetFrame::full_line_below(*b.text));
    b.text->Update();
    auto& w = b.Add<kplRuvoDummy>();
    b.View(w);
    b.IconStates(Icons::TM, &w);
}

const std::unordered_map<std::string, Row>& Table() {
    // Built once, on the first call, and shared afterwards. The keys are matched exactly,
    // including case, as in "remoteScenario". The type "widget" is absent because Create handles
    // it before looking here; a new type needs one line here and, unless Plain is enough, a row
    // function.
    static const std::unordered_map<std::string, Row> table = {
        {"switch", Switch},
        {"shutter", [](Build& b) { Plain<kplRuvoShutter>(b, Icons::M, true); }},
        {"rgb-light", [](Build& b) { Plain<kplRuvoColor>(b, Icons::M, true); }},
        {"slider", Slider},
        {"combo", Combo},
        {"info", Info},
        {"info-color", InfoColor},
        {"info-text", InfoTextRow},
        {"tuner", Tuner},
        {"thermostat", Thermostat},
        {"timed-thermostat", ThermoWeek},
        {"datepicker", DatePicker},
        {"seeker", Seeker},
        {"label", Label},
        {"browser", Browser},
        {"time", Time},
        {"weektimer", WeekTimer},
        {"weektimercalendar", YearTimer},
        {"image", Image},
        {"w-thermostat", WThermostat},
        {"goto", GoTo},
        {"pulse", Pulse},
        {"lock", Lock},
        {"scenario", Scenario},
        {"remoteScenario", RemoteScenario},
        {"ipcamera", [](Build& b) { Plain<kplRuvoVideoStream>(b, Icons::M, false); }},
        {"dynamic", [](Build& b) { Plain<kplRuvoDynamic>(b, Icons::M, false); }},
        {"chart", [](Build& b) { Plain<kplRuvoChart>(b, Icons::MV, false); }},
        {"bargraph", BarGraph},
        {"seat", Seat},
    };
    return table;
}

} // namespace

std::optional<std::uint32_t> ParameterId(const JsonValue& value) {
    // A negative integer or one above 4294967295 is rejected instead of being wrapped by the cast.
    if (const std::int64_t* i = value.asInt())
        return *i >= 0 && *i <= std::numeric_limits<std::uint32_t>::max()
                   ? std::optional(static_cast<std::uint32_t>(*i))
                   : std::nullopt;
    const std::string* t = value.asString();
    // Ten digits are enough for the largest id, 4294967295, and keep the sum below far from the
    // 64-bit limit. Signs, blanks and points are refused, leading zeros are not: "007" gives 7,
    // while "4294967296" passes the length test and fails the last one.
    if (!t || t->empty() || t->size() > 10) return std::nullopt;
    std::uint64_t n = 0;
    for (char c : *t) {
        if (c < '0' || c > '9') return std::nullopt;
        n = n * 10 + static_cast<std::uint64_t>(c - '0');
    }
    if (n > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
    return static_cast<std::uint32_t>(n);
}

// The top level is written here because WriteValue takes a value and not an object; the password
// test is repeated for that reason, and the two have to stay alike.
std::string LoggedDefinition(const JsonObject& definition) {
    kpl::JsonWriter w;
    w.BeginObject();
    for (const auto& [key, member] : definition.members()) {
        w.Key(key);
        if (key == "password")
            w.String("***");
        else
            WriteValue(w, member);
    }
    w.EndObject();
    return w.Take();
}

// Every # is dropped wherever it stands, then the first three pairs of digits are read and
// anything after them is ignored, an alpha pair included. "#FF8000" gives 255, 128 and 0, that is
// 1, about 0.502 and 0, with alpha fixed at 1. Bad text throws, so callers need a handler.
engine::Color ColorText(const std::string& text) {
    std::string hex;
    for (char c : text)
        if (c != '#') hex += c;
    if (hex.size() < 6) Fail("colour " + text + " has fewer than six digits");
    float channel[3];
    for (int i = 0; i < 3; ++i) {
        std::uint64_t v = 0;
        if (!platform::TryParseHex(std::string_view(hex).substr(static_cast<std::size_t>(2 * i), 2), v))
            Fail("colour " + text + " is no hexadecimal colour");
        channel[i] = static_cast<float>(v) / 255.0f;
    }
    return {channel[0], channel[1], channel[2], 1};
}

// Null means that there is no button: no definition, a malformed placement flag, or a widget the
// toolkit did not supply in full. After that point errors are only logged and the button is
// returned as far as it got, so a caller cannot tell from the result that a row failed.
kplIGui3dButtonController* Create(kplRuvoScenePlantController& scene, const Request& request) {
    if (!request.component) return nullptr;
    Build b{scene, request, *request.component};
    try {
        // 1. the placement's two flags, before anything exists
        if (request.placement) {
            // These reads have a try block of their own so that a bad flag returns before a button
            // is made and none is left behind in the scene.
            b.readOnly = OptBool(*request.placement, "uiReadOnly").value_or(false);
            const bool noCircle = OptBool(*request.placement, "uiDisableCircle").value_or(false);
            const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
            const bool sorel = skin && static_cast<int>(skin->eSkin()) == 1;
            // Either the placement or the skin can take the circle away; neither can force it on
            // against the other.
            b.circle = !(noCircle || sorel);
        } else if (const kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
                   skin && static_cast<int>(skin->eSkin()) == 1) {
            b.circle = false;
        }
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] component " + platform::EscapeLogText(request.name) + ": " + e.what());
        return nullptr;
    }
    // 2.-4. the button, named after the placement, its colour and its text under the icon
    kplGui3dSystem::Widget made = kplGui3dSystem::Create3dButton();
    b.button = dynamic_cast<kplIGui3dButtonController*>(made.controller);
    // The rows use the button, its item and its text without further checks, so this test has to
    // stay ahead of them.
    if (!b.button || !b.button->item() || !b.button->text()) return nullptr;
    try {
        b.object().set_name(request.name);
        b.mesh().set_color(request.color);
        b.text = b.button->text();
        b.text->set_anchor(engine::TextAnchor::LowerCenter);
        b.text->set_fontSize(b.textSize());
        b.text->Update();
        b.text->set_editable(false);
        // Moves the text down by its own height: with bounds 0.02 high the offset is -0.02. The
        // bounds are read after the font size is set and Update has run, since they depend on the
        // size.
        b.text->set_offset({0, -b.text->textBounds().size().y, 0});
        // 5. the parameter id
        const JsonValue* uid = b.def.find("UId");
        if (!uid) Fail("no \"UId\"");
        // A "UId" has to be present, but one that cannot be parsed only leaves the id empty. Types
        // that do not link it, such as labels, are then built as usual; the others log it through
        // MainIdKnown.
        b.id = ParameterId(*uid);
        // 6. the icon list
        const JsonValue* icons = request.placement ? request.placement->find("icons") : nullptr;
        if (!icons) Fail("the placement has no \"icons\"");
        // Null when "icons" is no list. That is not an error yet: the rows that need the list fail
        // on it themselves.
        b.icons = icons->asArray();
        // 7. read-only of the item
        if (std::optional<bool> ro = OptBool(b.def, "read-only")) b.button->item()->set_readOnly(*ro);
        // 8. the row of the type
        b.type = Text(b.def, "type");
        if (b.type == "widget") {
            // Widgets leave before the table is consulted, so a subtype other than "dimmer" is not
            // reported as unknown.
            if (OptText(b.def, "widget/type").value_or("") == "dimmer") Dimmer(b);
            return b.button; // any other widget is the bare button
        }
        const auto& table = Table();
        if (auto row = table.find(b.type); row != table.end())
            row->second(b);
        else
            Unknown(b);
    } catch (const std::exception& e) {
        // What the row did before it failed is not undone: added widgets and registered links
        // remain, and the button is returned with them.
        kpl::Console::WriteLine("[floor-plan] component " + platform::EscapeLogText(request.name) + ": " + e.what());
    }
    return b.button;
}

} // namespace kplRuvoComponentFactory
