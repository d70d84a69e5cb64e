#pragma once
// A stand-in of the component factory for the widgets built so far, for the screens of
// the sample's widget map: per placement a classic button dressed as the factory does
// (text below the icon, the type's own settings), the widget of its type added, the
// look, the link and the icon looks filled in the factory's order.
#include "core/kplJson.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplRuvoScenePlantBuild.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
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
#include "floorplan/widgets/kplRuvoSeat.h"
#include "floorplan/widgets/kplRuvoPulse.h"
#include "floorplan/widgets/kplRuvoRemoteScenario.h"
#include "floorplan/widgets/kplRuvoSeeker.h"
#include "floorplan/widgets/kplRuvoShutter.h"
#include "floorplan/widgets/kplRuvoSlider.h"
#include "floorplan/widgets/kplRuvoSwitch.h"
#include "floorplan/widgets/kplRuvoThermoWeek.h"
#include "floorplan/widgets/kplRuvoThermostat.h"
#include "floorplan/widgets/kplRuvoTime.h"
#include "floorplan/widgets/kplRuvoTuner.h"
#include "floorplan/widgets/kplRuvoVideoStream.h"
#include "floorplan/widgets/kplRuvoVRScenario.h"
#include "floorplan/widgets/kplRuvoWThermostat.h"
#include "floorplan/widgets/kplRuvoWidgetDimmer.h"
#include "floorplan/widgets/kplRuvoYearTimer.h"
#include "platform/StringCompare.h"
#include "toolkit/charts/kplIGui3dMeshBarGraph.h"
#include "platform/StringCompare.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dClimaController.h"
#include "toolkit/classic/kplIGui3dTunerController.h"
#include "toolkit/classic/kplIGui3dTunerWeekController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>
#include <cctype>

#include <stdexcept>
#include <string>
#include <vector>

namespace floorplan_test {

struct WidgetCreator {
    std::vector<kplRuvoWidgetFrame*> widgets;
    const platform::IClock* clock = nullptr;

    kplRuvoScenePlantController::ComponentCreator Creator() {
        return [this](kplRuvoScenePlantController& scene,
                      const kplRuvoScenePlantController::ComponentRequest& r) -> kplIGui3dButtonController* {
            return Make(scene, r);
        };
    }

private:
    static std::string Text(const kpl::JsonObject& o, const char* key) {
        const kpl::JsonValue* v = o.find(key);
        return v ? v->TextForm().value_or("") : std::string();
    }
    static engine::Color Hex(const std::string& t) {
        engine::Color c = kplMathUtility::ColorFromHex(t + "FF");
        return c;
    }

    // The camera, the bar graph and chart, the seat and the dynamic list: the widget added;
    // links other than the one "UId" link are set up and registered here.
    static kplRuvoWidgetFrame* MakeStreamOrList(kplRuvoScenePlantController& scene, const std::string& type,
                                                const kpl::JsonObject& def, kplIGui3dButtonController& b,
                                                ::kplIRuvoParameterController*& link) {
        engine::SceneObject* obj = b.item()->gameObject();
        auto setUp = [&](::kplIRuvoParameterController* l, const std::string& id) {
            l->set_uid(static_cast<std::uint32_t>(std::stoul(id)));
            l->set_ruvoDriver(scene.client());
            scene.scene_add_ruvo_controller_to_map(l);
        };
        const kpl::JsonValue* parts = def.find("gui/components");
        const kpl::JsonArrayPtr list = parts ? parts->asArray() : nullptr;
        if (type == "ipcamera") {
            auto* w = obj->AddComponent<kplRuvoVideoStream>();
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "chart") {
            auto* w = obj->AddComponent<kplRuvoChart>();
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "dynamic") {
            auto* w = obj->AddComponent<kplRuvoDynamic>();
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "bargraph") {
            auto* w = obj->AddComponent<kplRuvoBarGraph>();
            if (!list || list->empty() || !(*list)[0].asObject())
                throw std::runtime_error("a bar graph needs \"gui/components\"");
            setUp(w->kplIRuvoParameterController(), Text(*(*list)[0].asObject(), "value"));
            kplIGui3dBarGraphController* bar = w->kplIGui3dBarGraphController();
            if (def.contains("gui/range-min")) bar->set_min(std::stof(Text(def, "gui/range-min")));
            if (def.contains("gui/range-max")) bar->set_max(std::stof(Text(def, "gui/range-max")));
            auto integer = [&](const char* key) { return def.contains(key) ? std::stoi(Text(def, key)) : 0; };
            bar->meshBarGraph()->Rebuild(integer("gui/number-bars"), static_cast<EBarGraphVisual>(integer("gui/mode")),
                                         static_cast<EBarGraphOrientation>(integer("gui/direction")));
            bar->meshBarGraph()->SetDefaultColors();
            bar->meshBarGraph()->Update();
            return w;
        }
        auto* w = obj->AddComponent<kplRuvoSeat>();
        for (const kpl::JsonValue& e : list ? list->items() : std::vector<kpl::JsonValue>{}) {
            if (!e.asObject()) continue;
            const kpl::JsonObject& part = *e.asObject();
            if (part.contains("dynamic"))
                setUp(w->ruvoDynamic(), Text(part, "dynamic"));
            else if (part.contains("uid"))
                setUp(w->ruvoSeatID(), Text(part, "uid"));
            else if (part.contains("name"))
                setUp(w->ruvoSeatName(), Text(part, "name"));
        }
        return w;
    }

    // ---- pulse, lock, scenarios and remote scenario: the widget added and its own
    // settings; the link (none: registered by the caller) and the icon looks follow.
    static bool Flag(const kpl::JsonObject& o, const char* key) {
        std::string t = Text(o, key);
        std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return std::tolower(c); });
        return t == "true" || t == "1";
    }
    static kplRuvoWidgetFrame* AddPulse(kplIGui3dButtonController* b, const kpl::JsonObject& def) {
        auto* w = b->item()->gameObject()->AddComponent<kplRuvoPulse>();
        w->set_kplReversed(Flag(def, "reversed"));
        kplIGui3dMeshText* text = b->text();
        text->set_richText(true);
        text->set_text("<b>" + Text(def, "name") + "</b>");
        text->set_anchor(engine::TextAnchor::UpperLeft);
        text->set_offset({0, 0, 0});
        text->Update();
        return w;
    }
    static kplRuvoWidgetFrame* AddLock(kplRuvoScenePlantController& scene, kplIGui3dButtonController* b,
                                       const kpl::JsonObject& def) {
        auto* w = b->item()->gameObject()->AddComponent<kplRuvoLock>();
        w->set_kplIRecorder(&scene.recorder());
        w->set_kplPassword(Text(def, "password"));
        return w;
    }
    static kplRuvoWidgetFrame* AddScenario(kplIGui3dButtonController* b, const kpl::JsonObject& def) {
        const kpl::JsonValue* ghost = def.find("ghost");
        std::string gateway = Text(def, "gateway");
        std::transform(gateway.begin(), gateway.end(), gateway.begin(),
                       [](unsigned char c) { return std::tolower(c); });
        const bool vr = (ghost && ghost->asArray() && !ghost->asArray()->empty()) || gateway == "tav-ghost";
        if (vr) return b->item()->gameObject()->AddComponent<kplRuvoVRScenario>();
        return b->item()->gameObject()->AddComponent<kplRuvoHDScenario>();
    }
    static kplRuvoWidgetFrame* AddRemoteScenario(kplRuvoScenePlantController& scene, kplIGui3dButtonController* b,
                                                 const kpl::JsonObject& def) {
        if (kplSelectionCallbacks* callbacks = b->item()->selectionCallbacks()) {
            callbacks->set_enableLongDown(true);
            callbacks->set_downThresholdTime(kplGui3dSystem::downThresholdTime());
        }
        auto* w = b->item()->gameObject()->AddComponent<kplRuvoRemoteScenario>();
        w->set_kplIRecorder(&scene.recorder());
        ::kplIRuvoParameterController* link = w->kplIRuvoParameterController();
        link->set_uid(static_cast<std::uint32_t>(std::stoul(Text(def, "UId"))));
        link->set_ruvoDriver(scene.client());
        if (scene.client())
            scene.client()->driver().logic().AddReference(link->uid(), link->uid(), w->logicGeneralCallbacks());
        return w;
    }

    // ---- switch, choice, shutter and seeker
    static void Link(kplRuvoScenePlantController& scene, const kpl::JsonObject& def,
                     ::kplIRuvoParameterController& link, std::uint32_t id) {
        link.set_uid(id);
        link.set_withoutCache(Text(def, "cache") == "true");
        if (def.find("tag")) link.set_tag(Text(def, "tag"));
        link.set_ruvoDriver(scene.client());
        scene.scene_add_ruvo_controller_to_map(&link);
    }
    static std::uint32_t Id(const std::string& t) { return static_cast<std::uint32_t>(std::stoul(t)); }
    // The widget of these types on the host (none for other types); `linked` tells that
    // its links are set up, `icons` its icon form.
    template <class Icons>
    static kplRuvoWidgetFrame* MakeChoiceKinds(kplRuvoScenePlantController& scene, const std::string& type,
                                               const kpl::JsonObject& def, kplIGui3dButtonController* b, bool& linked,
                                               Icons& icons) {
        engine::SceneObject* obj = b->item()->gameObject();
        if (type == "switch") {
            auto* w = obj->AddComponent<kplRuvoSwitch>();
            Link(scene, def, *w->kplIRuvoParameterController(), Id(Text(def, "UId")));
            kpl::Ruvo::IRuvoLogicController* logic = scene.client() ? &scene.client()->driver().logic() : nullptr;
            kplRuvoSwitch::SetUpTimers(*w, scene.timers(), logic);
            linked = true;
            return w;
        }
        if (type == "shutter") return obj->AddComponent<kplRuvoShutter>();
        if (type == "combo") {
            icons = Icons::Combo;
            return obj->AddComponent<kplRuvoCombo>();
        }
        if (type == "seeker") {
            auto* w = obj->AddComponent<kplRuvoSeeker>();
            if (const kpl::JsonValue* ids = def.find("widget/components");
                ids && ids->asArray() && ids->asArray()->size() > 1) {
                Link(scene, def, *w->kplIRuvoParameterControllerPrev(),
                     Id((*ids->asArray())[0].TextForm().value_or("0")));
                Link(scene, def, *w->kplIRuvoParameterControllerNext(),
                     Id((*ids->asArray())[1].TextForm().value_or("0")));
            }
            linked = true;
            return w;
        }
        return nullptr;
    }

    // ---- slider, tuner, dimmer, colour light and date picker
    static bool Has(const kpl::JsonObject& o, const char* key) { return o.find(key) != nullptr; }
    static float Float(const kpl::JsonObject& o, const char* key) { return std::stof(Text(o, key)); }
    kplRuvoWidgetFrame* MakeValueWidget(kplRuvoScenePlantController& scene,
                                        const kplRuvoScenePlantController::ComponentRequest& r, const std::string& type,
                                        kplIGui3dButtonController* b, ::kplIRuvoParameterController*& link,
                                        bool& ownIcons) {
        const kpl::JsonObject& def = *r.component;
        engine::SceneObject* obj = b->item()->gameObject();
        const bool noLabel = Text(def, "nolabel") == "true";
        if (type == "slider") {
            auto* w = obj->AddComponent<kplRuvoSlider>();
            kplIGui3dSliderController* s = w->kplIGui3dSliderController();
            if (Has(def, "min")) s->set_min(Float(def, "min"));
            if (Has(def, "max")) s->set_max(Float(def, "max"));
            if (Has(def, "step")) s->set_step(Float(def, "step"));
            if (Has(def, "suffix")) s->set_suffix(Text(def, "suffix"));
            if (Has(def, "digits"))
                s->onFormatInfoCallback() = kplRuvoSlider::DigitsLabel(std::stoi(Text(def, "digits")));
            if (noLabel) s->onFormatInfoCallback() = kplRuvoSlider::NoLabel();
            if (const kpl::JsonValue* values = def.find("values"); values && values->asArray()) {
                std::vector<float> to;
                for (const kpl::JsonValue& e : *values->asArray()) to.push_back(Float(*e.asObject(), "to"));
                w->set_kplRanges(kplRuvoSlider::RangesUpTo(to));
            }
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "tuner") {
            auto* w = obj->AddComponent<kplRuvoTuner>();
            if (platform::ToLowerInvariant(Text(def, "gateway")) == "tav-ghost" &&
                Text(def, "ghost/updateonchange") == "true")
                w->kplSetUpdateOnChange(true);
            kplIGui3dTunerController* t = w->kplIGui3dTunerController();
            if (Has(def, "min")) t->set_min(Float(def, "min"));
            if (Has(def, "max")) t->set_max(Float(def, "max"));
            if (Has(def, "step")) t->set_step(Float(def, "step"));
            if (Has(def, "suffix")) t->set_suffix(Text(def, "suffix"));
            if (Has(def, "digits"))
                t->tuner()->onFormatInfoCallback() = kplRuvoTuner::DigitsLabel(std::stoi(Text(def, "digits")), *t);
            if (noLabel) t->tuner()->onFormatInfoCallback() = kplRuvoSlider::NoLabel();
            t->Update();
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "rgb-light") {
            auto* w = obj->AddComponent<kplRuvoColor>();
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type == "datepicker") {
            auto* w = obj->AddComponent<kplRuvoDatePicker>();
            b->text()->set_fontSize(kplGui3dSystem::fontSize() * r.scaleFactor);
            link = w->kplIRuvoParameterController();
            return w;
        }
        if (type != "widget" || Text(def, "widget/type") != "dimmer") return nullptr;
        auto* w = obj->AddComponent<kplRuvoWidgetDimmer>();
        kplIGui3dDimmerController* d = w->kplIGui3dDimmerController();
        if (d && d->text()) {
            d->text()->set_text(r.name);
            d->Update();
        }
        if (const kpl::JsonValue* list = def.find("widget/components"); list && list->asArray())
            for (const kpl::JsonValue& e : *list->asArray()) {
                const kpl::JsonObject& entry = *e.asObject();
                const bool isSwitch = Has(entry, "switch");
                if (!isSwitch && !Has(entry, "intensity")) continue;
                const std::string id = Text(entry, isSwitch ? "switch" : "intensity");
                ::kplIRuvoParameterController* l =
                    isSwitch ? w->kplIRuvoParameterControllerSwitch() : w->kplIRuvoParameterControllerIntensity();
                l->set_uid(static_cast<std::uint32_t>(std::stoul(id)));
                l->set_ruvoDriver(scene.client());
                scene.scene_add_ruvo_controller_to_map(l);
                if (!isSwitch || !d || !r.components) continue;
                const auto found = r.components->find(id);
                const kpl::JsonValue* icons =
                    found != r.components->end() && found->second ? found->second->find("icons") : nullptr;
                if (icons && icons->asArray() && icons->asArray()->size() >= 2) {
                    scene.scene_set_mesh_from_icon(*r.resources, *(*icons->asArray())[0].asObject(), d->switchOff());
                    scene.scene_set_mesh_from_icon(*r.resources, *(*icons->asArray())[1].asObject(), d->switchOn());
                }
            }
        if (const kpl::JsonValue* list = r.placement->find("icons"); list && list->asArray()) {
            int i = 0;
            for (const kpl::JsonValue& e : *list->asArray()) {
                kplRuvoWidgetDimmer::State state;
                scene.scene_set_mesh_from_icon(*r.resources, *e.asObject(), b, state.isColored);
                kplIGui3dMesh* mesh = b->item()->mesh();
                state.textureOffset = mesh->textureOffset();
                state.textureSize = mesh->textureSize();
                state.texture = mesh->texture();
                state.color = mesh->color();
                state.textColor = b->text()->color();
                w->componentGui().AddState(i++, state);
            }
        }
        ownIcons = true;
        return w;
    }

    // The thermostats and the year timer: the widget, its own settings and its link
    // (none for "w-thermostat", whose temperature link is set up here from
    // "gui/components"); false for any other type.
    static bool Thermostats(const std::string& type, const kpl::JsonObject& def, kplRuvoScenePlantController& scene,
                            kplIGui3dButtonController* b, kplRuvoWidgetFrame*& w,
                            ::kplIRuvoParameterController*& link) {
        kpl::kplIRecorder* recorder = &scene.recorder();
        auto number = [&](const char* key, float fallback) {
            const std::string t = Text(def, key);
            return t.empty() ? fallback : std::stof(t);
        };
        if (type == "thermostat") {
            auto* t = b->item()->gameObject()->AddComponent<kplRuvoThermostat>();
            t->set_kplIRecorder(recorder);
            kplIGui3dTunerController* tuner = t->kplIGui3dTunerController();
            tuner->set_suffix("°C");
            if (def.find("min")) tuner->set_min(number("min", 5));
            if (def.find("max")) tuner->set_max(number("max", 40));
            if (def.find("step")) tuner->set_step(number("step", 0.5f));
            w = t;
            link = t->kplIRuvoParameterController();
        } else if (type == "timed-thermostat") {
            auto* t = b->item()->gameObject()->AddComponent<kplRuvoThermoWeek>();
            t->kplIGui3dTunerWeekController()->SetParameters(number("min", 5), number("max", 40), number("step", 0.5f),
                                                             "", &kplRuvoThermoWeek::kpl_OnFormatSliderValue);
            w = t;
            link = t->kplIRuvoParameterController();
        } else if (type == "weektimercalendar") {
            auto* t = b->item()->gameObject()->AddComponent<kplRuvoYearTimer>();
            t->set_kplTimerWeekCollectionCalendar(kpl::kplTimerWeekCollectionCalendar(scene.timers()));
            w = t;
            link = t->kplIRuvoParameterController();
        } else if (type == "w-thermostat") {
            auto* t = b->item()->gameObject()->AddComponent<kplRuvoWThermostat>();
            if (const kpl::JsonValue* list = def.find("gui/components"); list && list->asArray())
                for (const kpl::JsonValue& e : *list->asArray()) {
                    const std::string id = e.asObject() ? Text(*e.asObject(), "gui/temperature") : std::string();
                    if (id.empty() || std::stoul(id) == 0) continue;
                    t->ruvoTemperature().set_uid(static_cast<std::uint32_t>(std::stoul(id)));
                    t->ruvoTemperature().set_ruvoDriver(scene.client());
                    scene.scene_add_ruvo_controller_to_map(&t->ruvoTemperature());
                    if (kplIGui3dButtonController* line = t->widget() ? t->widget()->temperature() : nullptr) {
                        line->item()->set_isActive(true);
                        line->text()->set_text("0.0 °C");
                        line->Update();
                    }
                }
            w = t;
        } else {
            return false;
        }
        return true;
    }

    kplIGui3dButtonController* Make(kplRuvoScenePlantController& scene,
                                    const kplRuvoScenePlantController::ComponentRequest& r) {
        const kpl::JsonObject& def = *r.component;
        const kpl::JsonObject& place = *r.placement;
        const std::string type = Text(def, "type");
        auto made = kplGui3dSystem::Create3dButton();
        auto* b = dynamic_cast<kplIGui3dButtonController*>(made.controller);
        if (!b) return nullptr;
        b->item()->gameObject()->set_name(r.name);
        b->item()->mesh()->set_color(r.color);
        kplIGui3dMeshText* text = b->text();
        text->set_anchor(engine::TextAnchor::LowerCenter);
        text->set_fontSize(kplGui3dSystem::fontSize());
        text->set_editable(false);
        text->set_offset({0, -text->MeasureTextBounds("Ag").size().y, 0}); // a line below the icon
        const bool readOnly = Text(place, "uiReadOnly") == "true";
        const bool circle = Text(place, "uiDisableCircle") != "true";
        kplRuvoWidgetFrame* w = nullptr;
        ::kplIRuvoParameterController* link = nullptr;
        enum class Icons { M, T, TM, None, Combo } icons = Icons::M;
        bool linked = false;
        if (kplRuvoWidgetFrame* choice = MakeChoiceKinds(scene, type, def, b, linked, icons)) {
            w = choice;
            w->set_kplIRecorder(&scene.recorder());
            if (type == "shutter") link = static_cast<kplRuvoShutter*>(w)->kplIRuvoParameterController();
            if (type == "combo") link = static_cast<kplRuvoCombo*>(w)->kplIRuvoParameterController();
        } else if (type == "info") {
            b->item()->set_isInteractive(false);
            text->set_text("n.d.");
            text->set_offset({0, 0, 0});
            auto* info = b->item()->gameObject()->AddComponent<kplRuvoInfoText>();
            if (const kpl::JsonValue* tf = def.find("textFormat"); tf && tf->asObject())
                if (const kpl::JsonValue* list = tf->asObject()->find("format"); list && list->asArray())
                    for (const kpl::JsonValue& e : *list->asArray()) {
                        const kpl::JsonObject& f = *e.asObject();
                        info->componentGui().textFormats().push_back(
                            {static_cast<std::uint8_t>(std::stoi(Text(f, "digits"))),
                             static_cast<std::uint8_t>(std::stoi(Text(f, "decimals"))), std::stod(Text(f, "div")),
                             Text(f, "suffix")});
                    }
            w = info;
            link = info->kplIRuvoParameterController();
        } else if (type == "info-color") {
            b->item()->set_isInteractive(false);
            auto* info = b->item()->gameObject()->AddComponent<kplRuvoInfoColor>();
            info->set_kplColor0(Hex(Text(def, "color-0")));
            info->set_kplColor1(Hex(Text(def, "color-1")));
            w = info;
            link = info->kplIRuvoParameterController();
        } else if (type == "info-text") {
            b->item()->set_isInteractive(false);
            auto* info = b->item()->gameObject()->AddComponent<kplRuvoInfoTextColor>();
            w = info;
            link = info->kplIRuvoParameterController();
        } else if (type == "label") {
            w = b->item()->gameObject()->AddComponent<kplRuvoLabel>();
            text->set_text(r.name);
            text->set_anchor(engine::TextAnchor::UpperLeft);
            text->set_offset({0, 0, 0});
            b->item()->mesh()->set_isTrasparent(true);
            b->item()->set_isInteractive(false);
            icons = Icons::T;
        } else if (type == "time") {
            text->set_offset({0, 0, 0});
            b->item()->set_isInteractive(false);
            text->set_text("n.d.");
            auto* time = b->item()->gameObject()->AddComponent<kplRuvoTime>();
            if (clock) time->set_clock(clock);
            w = time;
            link = time->kplIRuvoParameterController();
        } else if (type == "goto") {
            text->set_text("");
            text->Update();
            w = b->item()->gameObject()->AddComponent<kplRuvoGoTo>();
            icons = Icons::TM;
        } else if (type == "browser") {
            auto* browser = b->item()->gameObject()->AddComponent<kplRuvoOpenBrowser>();
            if (const std::string url = Text(def, "url/browser-url"); !url.empty()) browser->set_kplUrl(url);
            w = browser;
        } else if (type == "image") {
            const std::string key = Text(def, "gui/src");
            if (!key.empty()) b->item()->mesh()->set_texture(scene.LoadImage(key.substr(2)));
            w = b->item()->gameObject()->AddComponent<kplRuvoDummy>();
            icons = Icons::None;
        } else if (type == "pulse") {
            w = AddPulse(b, def);
            link = static_cast<kplRuvoPulse*>(w)->kplIRuvoParameterController();
        } else if (type == "lock") {
            w = AddLock(scene, b, def);
            link = static_cast<kplRuvoLock*>(w)->kplIRuvoParameterController();
        } else if (type == "scenario") {
            w = AddScenario(b, def);
            if (auto* vr = dynamic_cast<kplRuvoVRScenario*>(w)) link = vr->kplIRuvoParameterController();
            if (auto* hd = dynamic_cast<kplRuvoHDScenario*>(w)) link = hd->kplIRuvoParameterController();
        } else if (type == "remoteScenario") {
            w = AddRemoteScenario(scene, b, def);
        } else if (bool own = false; (w = MakeValueWidget(scene, r, type, b, link, own))) {
            if (own) icons = Icons::None;
        } else if (Thermostats(type, def, scene, b, w, link)) {
        } else if (type == "ipcamera" || type == "bargraph" || type == "chart" || type == "seat" || type == "dynamic") {
            w = MakeStreamOrList(scene, type, def, *b, link);
            icons = type == "bargraph" || type == "seat" ? Icons::TM : Icons::M; // M+T saves the same looks
        } else {
            text->set_text(Text(def, "name"));
            text->Update();
            w = b->item()->gameObject()->AddComponent<kplRuvoDummy>();
            icons = Icons::TM;
        }
        kplRuvoConponentGui& look = w->componentGui();
        look.set_viewMode(r.viewMode);
        if (type != "time") {
            look.set_readOnly(readOnly);
            look.set_enableCircle(circle);
        }
        look.SetHideMode(r.hideMode, r.hideID, r.hideValue);
        look.SetInteractiveMode(r.interactiveMode, r.interactiveID, r.interactiveValue);
        scene.scene_add_ruvo_view_logic(r.hideID, r.interactiveID, &look);
        if (link && !linked) {
            link->set_uid(static_cast<std::uint32_t>(std::stoul(Text(def, "UId"))));
            link->set_ruvoDriver(scene.client());
            scene.scene_add_ruvo_controller_to_map(link);
        }
        if (const kpl::JsonValue* list = place.find("icons"); list && list->asArray() && icons != Icons::None) {
            int i = 0;
            for (const kpl::JsonValue& e : *list->asArray()) {
                bool colored = false;
                scene.scene_set_mesh_from_icon(*r.resources, *e.asObject(), b, colored);
                if (icons == Icons::Combo) { // the entry's description beside its icon
                    const kpl::JsonValue* values = def.find("values");
                    const kpl::JsonArrayPtr list = values ? values->asArray() : nullptr;
                    if (list && static_cast<std::size_t>(i) < list->size())
                        if (const kpl::JsonObjectPtr entry = (*list)[static_cast<std::size_t>(i)].asObject();
                            entry && entry->find("description")) {
                            text->set_text(Text(*entry, "description"));
                            text->Update();
                            text->SaveCurrentGraphicStateAs(i);
                        }
                }
                if (type == "info-text") {
                    text->set_text(Text(def, ("text-" + std::to_string(i)).c_str()));
                    text->set_color(Hex(Text(def, ("color-" + std::to_string(i)).c_str())));
                    text->Update();
                }
                if (icons == Icons::T || icons == Icons::TM || type == "info-text") {
                    text->Update();
                    text->SaveCurrentGraphicStateAs(i);
                }
                if (icons != Icons::T) {
                    b->item()->mesh()->set_isColored(colored);
                    b->item()->mesh()->SaveCurrentGraphicStateAs(i);
                }
                if (type == "browser" || type == "chart") look.AddCurrentStateAs(i);
                ++i;
            }
        }
        if (icons == Icons::Combo) {
            text->set_text("");
            text->Update();
        }
        if (type == "goto")
            kplRuvoGoTo::AddNavigation(*static_cast<kplRuvoGoTo*>(w), scene,
                                       std::atoi(Text(def, "gui/tab_item_id").c_str()),
                                       std::atoi(Text(def, "gui/menu_item_id").c_str()));
        widgets.push_back(w);
        return b;
    }
};

} // namespace floorplan_test
