#pragma once
// A stand-in of the component factory for the widgets built so far, for the screens of
// the sample's widget map: per placement a classic button dressed as the factory does
// (text below the icon, the type's own settings), the widget of its type added, the
// look, the link and the icon looks filled in the factory's order.
#include "core/kplJson.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplRuvoScenePlantBuild.h"
#include "floorplan/client/kplRuvoScenePlantController.h"
#include "floorplan/widgets/kplRuvoDummy.h"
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
#include "floorplan/widgets/kplRuvoTime.h"
#include "floorplan/widgets/kplRuvoVRScenario.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMesh.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplMathUtility.h"
#include "toolkit/core/kplSelectionCallbacks.h"

#include <algorithm>
#include <cctype>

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
        enum class Icons { M, T, TM, None } icons = Icons::M;
        if (type == "info") {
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
        if (link) {
            link->set_uid(static_cast<std::uint32_t>(std::stoul(Text(def, "UId"))));
            link->set_ruvoDriver(scene.client());
            scene.scene_add_ruvo_controller_to_map(link);
        }
        if (const kpl::JsonValue* list = place.find("icons"); list && list->asArray() && icons != Icons::None) {
            int i = 0;
            for (const kpl::JsonValue& e : *list->asArray()) {
                bool colored = false;
                scene.scene_set_mesh_from_icon(*r.resources, *e.asObject(), b, colored);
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
                if (type == "browser") look.AddCurrentStateAs(i);
                ++i;
            }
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
