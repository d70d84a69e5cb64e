#include "floorplan/client/kplRuvoScenePlantBuild.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/storage/Ruvo.h"
#include "engine/SceneObject.h"
#include "engine/render/Texture2D.h"
#include "floorplan/client/DriverTav.h"
#include "floorplan/client/kplIRuvoClientController.h"
#include "platform/InvariantNumber.h"
#include "platform/LogText.h"
#include "protocol/logic/RuvoLogicShellCallback.h"
#include "toolkit/classic/kplGui3dSystem.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/classic/kplIGui3dTabListController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/core/kplMathUtility.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>

using engine::Color;
using engine::Vector2;
using engine::Vector3;

namespace kplRuvoScenePlantBuild {

namespace {

[[noreturn]] void Fail(const std::string& message) { throw kpl::kplException(kpl::EError::Failed, message); }

std::string Text(const kpl::JsonValue& v, const char* key) {
    std::optional<std::string> t = v.TextForm();
    if (!t) Fail(std::string("key \"") + key + "\" holds no value");
    return *t;
}

bool ParseInteger(const std::string& t, long long& out) {
    const char* b = t.data();
    const char* e = b + t.size();
    if (b != e && *b == '+') ++b;
    const auto r = std::from_chars(b, e, out);
    return b != e && r.ec == std::errc() && r.ptr == e;
}

} // namespace

const kpl::JsonValue& ValueAt(const kpl::JsonObject& o, const char* key) {
    const kpl::JsonValue* v = o.find(key);
    if (!v) Fail(std::string("key \"") + key + "\" not found");
    return *v;
}

const kpl::JsonObject& ObjectAt(const kpl::JsonObject& o, const char* key) {
    kpl::JsonObjectPtr p = ValueAt(o, key).asObject();
    if (!p) Fail(std::string("key \"") + key + "\" is no object");
    return *p;
}

kpl::JsonArrayPtr ArrayAt(const kpl::JsonObject& o, const char* key) {
    kpl::JsonArrayPtr p = ValueAt(o, key).asArray();
    if (!p) Fail(std::string("key \"") + key + "\" is no list");
    return p;
}

std::string TextAt(const kpl::JsonObject& o, const char* key) { return Text(ValueAt(o, key), key); }

float RealAt(const kpl::JsonObject& o, const char* key) {
    const std::string t = TextAt(o, key);
    double d = 0;
    if (!platform::ParseInvariantReal(t, d) || !std::isfinite(d) || std::fabs(d) > 1e30)
        Fail(std::string("key \"") + key + "\" is no number");
    return static_cast<float>(d);
}

long long IntAt(const kpl::JsonObject& o, const char* key) {
    const std::string t = TextAt(o, key);
    long long n = 0;
    if (!ParseInteger(t, n)) Fail(std::string("key \"") + key + "\" is no integer");
    return n;
}

std::optional<bool> ParseFlag(const std::string& text) {
    std::string t;
    for (char c : text) t += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    if (t == "true") return true;
    if (t == "false") return false;
    return std::nullopt;
}

bool BoolAt(const kpl::JsonObject& o, const char* key) {
    std::optional<bool> b = ParseFlag(TextAt(o, key));
    if (!b) Fail(std::string("key \"") + key + "\" is no flag");
    return *b;
}

Color ColorAt(const kpl::JsonObject& o) {
    auto byte = [&](const char* key) {
        const long long n = IntAt(o, key);
        if (n < 0 || n > 255) Fail(std::string("key \"") + key + "\" is no byte");
        return static_cast<float>(n) / 255.0f;
    };
    return {byte("R"), byte("G"), byte("B"), 1};
}

std::string BarAlphaText(const kpl::JsonValue* barAlpha) {
    if (!barAlpha) return "FF";
    const std::string t = barAlpha->TextForm().value_or("");
    long long v = 0;
    if (t.empty() || !ParseInteger(t, v)) return "FF";
    long long byte = static_cast<long long>(std::floor(static_cast<double>(v) / 100.0 * 255.0));
    byte = std::max(0LL, std::min(255LL, byte));
    char buf[3];
    std::snprintf(buf, sizeof buf, "%02llX", byte);
    return buf;
}

namespace {

// The text of a rule key, empty when absent or no text.
std::string RuleText(const kpl::JsonObject& placement, const char* key) {
    const kpl::JsonValue* v = placement.find(key);
    return v && v->asString() ? *v->asString() : std::string();
}

kpl::Value RuleValue(const kpl::JsonObject& placement, const char* key) {
    const kpl::JsonValue* v = placement.find(key);
    if (v && v->asString() && !v->asString()->empty()) return kpl::Value(*v->asString());
    return {};
}

bool RuleID(const std::string& text, std::uint32_t& id) {
    if (text.empty() || text.front() == '+' || text.front() == '-') return false;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), id);
    return r.ec == std::errc() && r.ptr == text.data() + text.size();
}

} // namespace

void ReadHideRule(const kpl::JsonObject& placement, kplRuvoScenePlantController::ComponentRequest& r) {
    const std::string t = RuleText(placement, "hideIconComponent");
    std::uint32_t id = 0;
    r.hideID = 0;
    r.hideValue = {};
    if (t == "always") {
        r.hideMode = kplERuvoComponentGuiHideMode::Always;
    } else if (RuleID(t, id)) {
        r.hideMode = kplERuvoComponentGuiHideMode::Logic;
        r.hideID = id;
        r.hideValue = RuleValue(placement, "hideIconComponentValue");
    } else {
        r.hideMode = kplERuvoComponentGuiHideMode::Never;
        if (!t.empty() && t != "never") r.hideValue = RuleValue(placement, "hideIconComponentValue");
    }
}

void ReadInteractiveRule(const kpl::JsonObject& placement, kplRuvoScenePlantController::ComponentRequest& r) {
    const std::string t = RuleText(placement, "disableIconComponent");
    std::uint32_t id = 0;
    r.interactiveID = 0;
    r.interactiveValue = {};
    if (t == "always") {
        r.interactiveMode = kplERuvoComponentGuiInteractiveMode::Never;
    } else if (RuleID(t, id)) {
        r.interactiveMode = kplERuvoComponentGuiInteractiveMode::Logic;
        r.interactiveID = id;
        r.interactiveValue = RuleValue(placement, "disableIconComponentValue");
    } else {
        r.interactiveMode = kplERuvoComponentGuiInteractiveMode::Always;
        if (!t.empty() && t != "never") r.interactiveValue = RuleValue(placement, "disableIconComponentValue");
    }
}

} // namespace kplRuvoScenePlantBuild

using namespace kplRuvoScenePlantBuild;

namespace {
bool g_trace = false;
}

std::vector<std::string>& kplRuvoScenePlantController::BuildRoutine::Trace() {
    static std::vector<std::string> trace;
    return trace;
}

void kplRuvoScenePlantController::BuildRoutine::set_traceEnabled(bool on) {
    g_trace = on;
    Trace().clear();
}

void kplRuvoScenePlantController::BuildRoutine::trace(const char* step) {
    if (!g_trace) return;
    if (!m_frameSteps.empty()) m_frameSteps += ' ';
    m_frameSteps += step;
}

bool kplRuvoScenePlantController::BuildRoutine::Step() {
    m_frameSteps.clear();
    bool more = true;
    try {
        switch (m_next) {
        case 1: step_project(); break;
        case 2: step_resources(); break;
        case 3: step_components(); break;
        case 4: step_user_settings(); break;
        case 5:
        case 8: step_entries(); break;
        case 6: step_tab(); break;
        case 7: step_placements(); break;
        default: break;
        }
        more = m_next != 0;
    } catch (const std::exception& e) {
        more = false;
        m_next = 0;
        if (g_trace) Trace().push_back(m_frameSteps + " failed");
        m_frameSteps.clear();
        // the scene may be gone after the report
        m_scene.build_failed(e.what());
        return false;
    }
    if (g_trace && !m_frameSteps.empty()) Trace().push_back(m_frameSteps);
    return more;
}

void kplRuvoScenePlantController::BuildRoutine::step_project() {
    trace("1");
    const std::string text = kpl::Storage::Data::Ruvo::LoadProject(m_scene.m_dbPath);
    std::optional<kpl::JsonValue> root = text.empty() ? std::nullopt : kpl::kplJson::ParseValue(text);
    if (!root || !root->isObject()) Fail("No Main Data Found.");
    m_root = root->asObject();
    const kpl::JsonValue* app = m_root->find("Application");
    if (!app || !app->isObject()) Fail("No Application Found.");
    const kpl::JsonValue* users = m_root->find("Users");
    if (!users || !users->isArray()) Fail("No Users Found.");
    for (const kpl::JsonValue& u : *users->asArray()) {
        kpl::JsonObjectPtr user = u.asObject();
        if (!user) continue;
        const kpl::JsonValue* name = user->find("name");
        const std::string n = name ? name->TextForm().value_or("") : "";
        if (!n.empty() && n == m_scene.m_userName) {
            m_user = user;
            break;
        }
    }
    if (!m_user) Fail("User " + m_scene.m_userName + " Not Found.");
    m_next = 2;
}

void kplRuvoScenePlantController::BuildRoutine::step_resources() {
    trace("2");
    const kpl::JsonObject& app = ObjectAt(*m_root, "Application");
    const kpl::JsonValue& pans = ValueAt(app, "iconsPans");
    if (kpl::JsonArrayPtr list = pans.asArray()) {
        for (const kpl::JsonValue& v : *list) {
            kpl::JsonObjectPtr sheet = v.asObject();
            if (!sheet) Fail("icon sheet is no object");
            const std::string id = TextAt(*sheet, "id");
            if (id.empty()) continue;
            m_resources.emplace(id, TextAt(*sheet, "path"));
        }
    }
    const kpl::JsonValue* ui = m_user->find("UI");
    if (!ui || !ui->isArray()) Fail("No UI data for user " + m_scene.m_userName);
    for (const kpl::JsonValue& e : *ui->asArray()) {
        kpl::JsonObjectPtr entry = e.asObject();
        if (!entry) Fail("main-dock entry is no object");
        for (const kpl::JsonValue& m : *ArrayAt(*entry, "maps")) {
            kpl::JsonObjectPtr map = m.asObject();
            if (!map) Fail("map is no object");
            const std::string bg = TextAt(*map, "background");
            if (bg.empty()) continue;
            if (bg.size() < 2) Fail("background " + bg + " is too short");
            m_resources.emplace(bg, bg.substr(2));
        }
    }
    m_next = 3;
}

void kplRuvoScenePlantController::BuildRoutine::step_components() {
    trace("3");
    for (const kpl::JsonValue& v : *ArrayAt(*m_root, "Components")) {
        kpl::JsonObjectPtr c = v.asObject();
        if (!c) Fail("component is no object");
        const std::string uid = TextAt(*c, "UId");
        if (!m_components.emplace(uid, c).second) Fail("component " + uid + " is there twice");
        const std::string type = TextAt(*c, "type");
        if (type != "weektimer" && type != "shell") continue;
        const long long n = IntAt(*c, "UId");
        if (n < 0 || n > std::numeric_limits<std::uint32_t>::max()) Fail("component " + uid + " is no parameter id");
        const auto id = static_cast<std::uint32_t>(n);
        if (type == "weektimer") {
            m_scene.m_timers.AddTimerWeek(TextAt(*c, "name"), id, BoolAt(*c, "gui/default"));
        } else {
            auto shell = std::make_shared<kpl::Ruvo::RuvoLogicShellCallback>(id);
            shell->onCommandCallback() += kpl::Bind(&m_scene, &kplRuvoScenePlantController::on_shell_command);
            if (m_scene.m_logicShellCallback) m_scene.m_logicShellCallback->onCommandCallback().Clear();
            m_scene.m_logicShellCallback = shell;
            if (m_scene.m_client) m_scene.m_client->driver().logic().AddReference(id, id, shell);
        }
    }
    m_next = 4;
}

void kplRuvoScenePlantController::BuildRoutine::step_user_settings() {
    trace("4");
    const kpl::JsonObject& user = *m_user;
    kplRuvoScenePlantController& s = m_scene;
    const kpl::JsonValue* arabic = user.find("isArabic");
    kplGui3dMeshText::set_isArabic(arabic && ParseFlag(arabic->TextForm().value_or("")).value_or(false));
    if (const kpl::JsonValue* locale = user.find("locale"))
        if (std::optional<std::string> l = locale->TextForm()) kplGui3dMeshText::set_locale(*l);

    long long leftBar = IntAt(user, "leftBar");
    long long topBar = IntAt(user, "topBar");
    s.m_mainDockVisible = leftBar != 0;
    s.m_tabVisible = topBar != 0;
    if (leftBar == 0) leftBar = 230;
    if (topBar == 0) topBar = 180;
    s.m_mainDockFlip = BoolAt(user, "flipLeftBar");
    s.m_tabFlip = BoolAt(user, "flipTopBar");

    const std::string alpha = BarAlphaText(user.find("barAlpha"));
    if (const kpl::JsonValue* color = user.find("barColor")) {
        const std::string c = color->TextForm().value_or("");
        if (!c.empty()) {
            s.m_mainDockColor = kplMathUtility::ColorFromHex(c + alpha);
            kplGui3dSystem::set_blurMaskColorWeight(0);
            kplGui3dSystem::set_blurMaskColor({0, 0, 0, 1});
        }
    }

    const kpl::JsonObject& canvas = ObjectAt(user, "canvas");
    const float w = RealAt(canvas, "w"), h = RealAt(canvas, "h");
    if (!(w > 0) || !(h > 0)) Fail("canvas without size");
    std::string backgroundImage = TextAt(user, "backgroundImage");
    const kpl::JsonValue& logout = ValueAt(user, "logoutIcon");
    m_logout = logout.asObject();
    std::shared_ptr<engine::Texture2D> background;
    if (kplIGui3dSkinPro* skin = kplGui3dSystem::skin()) background = skin->backgroundSceneTexture();
    if (!backgroundImage.empty()) {
        for (std::size_t p; (p = backgroundImage.find("../")) != std::string::npos;) backgroundImage.replace(p, 3, "/");
        if (!backgroundImage.empty()) background = s.LoadImage(backgroundImage);
    }
    s.m_mainDockFontScale = 0.9f;
    s.m_tabFontScale = 0.9f;
    s.scene_begin({w, h}, static_cast<float>(leftBar) / w, static_cast<float>(topBar) / h, background);
    m_ui = ArrayAt(user, "UI");
    m_next = 5;
}

void kplRuvoScenePlantController::BuildRoutine::step_entries() {
    kplRuvoScenePlantController& s = m_scene;
    if (m_next == 8) {
        trace("8");
        s.m_navigatorRanges += "\"" + std::to_string(m_maps ? m_maps->size() : 0) + "\",";
        ++m_entry;
    }
    if (!m_navigatorOpened) {
        trace("5");
        s.m_navigatorRanges = "{";
        m_navigatorOpened = true;
    } else if (m_entry < m_ui->size()) {
        trace("5");
    }
    if (m_entry >= m_ui->size()) {
        step_end();
        return;
    }
    kpl::JsonObjectPtr entry = (*m_ui)[m_entry].asObject();
    if (!entry) Fail("main-dock entry is no object");
    s.m_navigatorRanges += "\"" + std::to_string(m_entry + 1) + "\":";
    m_maps = ArrayAt(*entry, "maps");
    const kpl::JsonObject& icon = ObjectAt(*entry, "icon");
    const std::string name = TextAt(*entry, "name");
    const std::string srcId = TextAt(icon, "srcId");
    auto found = m_resources.find(srcId);
    if (found == m_resources.end()) Fail("Can not found resource " + srcId);
    if (found->second.empty()) Fail("no picture for resource " + srcId);
    std::shared_ptr<engine::Texture2D> sheet = s.LoadImage(found->second);
    std::shared_ptr<engine::Texture2D> selected = s.LoadSelectedImage(found->second);
    m_entryScale = RealAt(icon, "scaleFactor");
    const Color color = BoolAt(icon, "enableColors") ? ColorAt(ObjectAt(icon, "color")) : Color{1, 1, 1, 1};
    kplIGui3dItem* item = s.scene_add_item_to_dock(name, {m_entryScale, m_entryScale, 0}, color, sheet, selected);
    if (item && item->mesh()) {
        Vector2 ts, to;
        IconTextureRect(RealAt(ObjectAt(icon, "position"), "x"), RealAt(ObjectAt(icon, "position"), "y"),
                        RealAt(ObjectAt(icon, "size"), "w"), RealAt(ObjectAt(icon, "size"), "h"),
                        static_cast<float>(sheet->width()), static_cast<float>(sheet->height()), ts, to);
        item->mesh()->set_textureSize(ts);
        item->mesh()->set_textureOffset(to);
    }
    m_tabList = s.scene_add_tablist_to_item_maindock(item);
    m_map = 0;
    m_next = m_maps->empty() ? 8 : 6;
}

void kplRuvoScenePlantController::BuildRoutine::step_tab() {
    trace("6");
    kplRuvoScenePlantController& s = m_scene;
    m_mapObject = (*m_maps)[m_map].asObject();
    if (!m_mapObject) Fail("map is no object");
    const kpl::JsonObject& map = *m_mapObject;
    const std::string name = TextAt(map, "name");
    const std::string background = TextAt(map, "background");
    const bool trasparent = BoolAt(map, "trasparent");
    const bool imageVisible = BoolAt(map, "imageVisible");
    const kpl::JsonValue* g = map.find("gesturable");
    const bool gesturable = g ? ParseFlag(g->TextForm().value_or("")).value_or(true) : true;
    const kpl::JsonObject& icon = ObjectAt(map, "icon");
    const Color mapColor = ColorAt(ObjectAt(map, "color"));
    ArrayAt(map, "components");
    (void)RealAt(icon, "scaleFactor");
    const std::string srcId = TextAt(icon, "srcId");
    auto found = m_resources.find(srcId);
    if (found == m_resources.end()) {
        std::string list = "Can not found resource " + srcId + " in this list:";
        for (const auto& [k, v] : m_resources) list += "\n" + k + " -> " + v;
        kpl::Console::WriteLine(list);
        Fail("Can not found resource " + srcId);
    }
    if (found->second.empty()) Fail("no picture for resource " + srcId);
    std::shared_ptr<engine::Texture2D> sheet = s.LoadImage(found->second);
    std::shared_ptr<engine::Texture2D> selected = s.LoadSelectedImage(found->second);
    const Color color = BoolAt(icon, "enableColors") ? ColorAt(ObjectAt(icon, "color")) : Color{1, 1, 1, 1};
    kplIGui3dBaseController* tab =
        s.scene_add_tab_to_tabList(m_tabList, name, {m_entryScale, m_entryScale, 0}, color, sheet, selected);
    if (tab && tab->item() && tab->item()->mesh()) {
        Vector2 ts, to;
        IconTextureRect(RealAt(ObjectAt(icon, "position"), "x"), RealAt(ObjectAt(icon, "position"), "y"),
                        RealAt(ObjectAt(icon, "size"), "w"), RealAt(ObjectAt(icon, "size"), "h"),
                        static_cast<float>(sheet->width()), static_cast<float>(sheet->height()), ts, to);
        tab->item()->mesh()->set_textureSize(ts);
        tab->item()->mesh()->set_textureOffset(to);
    }
    std::shared_ptr<engine::Texture2D> picture;
    if (!background.empty()) {
        auto bg = m_resources.find(background);
        if (bg != m_resources.end() && !bg->second.empty()) {
            const bool fresh = !s.m_mapTextures.count(bg->second);
            picture = s.LoadImage(bg->second);
            if (fresh && picture) picture->set_wrapMode(engine::TextureWrapMode::Clamp);
        }
    }
    m_background =
        s.scene_add_background_to_tab(m_tabList, tab, name, mapColor, trasparent, imageVisible, picture, gesturable);
    m_next = 7;
}

void kplRuvoScenePlantController::BuildRoutine::step_placements() {
    trace("7");
    kplRuvoScenePlantController& s = m_scene;
    const kpl::JsonObject& map = *m_mapObject;
    float depth = -1;
    if (!s.create_component) {
        kpl::Console::WriteLine("[floor-plan] map " + platform::BoundLogText(TextAt(map, "name")) +
                                ": no component factory, no widgets placed");
    } else {
        for (const kpl::JsonValue& v : *ArrayAt(map, "components")) {
            kpl::JsonObjectPtr placement = v.asObject();
            if (!placement) Fail("placement is no object");
            const kpl::JsonObject& p = *placement;
            ComponentRequest r;
            r.resources = &m_resources;
            r.components = &m_components;
            r.placement = placement;
            r.name = TextAt(p, "name");
            const std::string reference = TextAt(p, "reference");
            const kpl::JsonObject& position = ObjectAt(p, "position");
            const Vector2 pixelPosition{RealAt(position, "x"), RealAt(position, "y")};
            kpl::JsonArrayPtr icons = ArrayAt(p, "icons");
            if (icons->empty()) Fail("placement " + r.name + " without icons");
            kpl::JsonObjectPtr first = (*icons)[0].asObject();
            if (!first) Fail("icon is no object");
            const kpl::JsonObject& size = ObjectAt(*first, "size");
            const Vector2 pixelSize{RealAt(size, "w"), RealAt(size, "h")};
            const bool colored = BoolAt(*first, "enableColors");
            const Color iconColor = ColorAt(ObjectAt(*first, "color"));
            r.color = colored ? iconColor : Color{1, 1, 1, 1};
            r.scaleFactor = RealAt(p, "scaleFactor");
            r.scaleFactorWidth = RealAt(p, "scaleFactorWidth");
            r.scaleFactorHeight = RealAt(p, "scaleFactorHeight");
            r.viewMode = p.find("viewmode") ? static_cast<kplERuvoConponentGuiViewMode>(IntAt(p, "viewmode"))
                                            : kplERuvoConponentGuiViewMode::Classic;
            ReadHideRule(p, r);
            ReadInteractiveRule(p, r);
            auto component = m_components.find(reference);
            if (component == m_components.end()) continue;
            r.component = component->second;
            kplIGui3dButtonController* widget = s.create_component(s, r);
            if (!widget) continue;
            s.scene_add_component_to_tab_background(m_background, widget, pixelPosition, pixelSize, r.scaleFactor,
                                                    r.scaleFactorWidth, r.scaleFactorHeight, depth);
            depth -= 1;
        }
    }
    ++m_map;
    m_next = m_map < m_maps->size() ? 6 : 8;
}

void kplRuvoScenePlantController::BuildRoutine::step_end() {
    trace("9");
    kplRuvoScenePlantController& s = m_scene;
    kplIGui3dSkinPro* skin = kplGui3dSystem::skin();
    const bool sorel = skin && static_cast<int>(skin->eSkin()) == 1;
    if (!sorel && m_logout) {
        const kpl::JsonObject& icon = *m_logout;
        const std::string srcId = TextAt(icon, "srcId");
        auto found = m_resources.find(srcId);
        if (found == m_resources.end() || found->second.empty()) Fail("Can not found resource " + srcId);
        std::shared_ptr<engine::Texture2D> sheet = s.LoadImage(found->second);
        const float scale = RealAt(icon, "scaleFactor");
        const kpl::JsonValue* c = icon.find("color");
        const Color color = c && c->isObject() ? ColorAt(*c->asObject()) : Color{1, 1, 1, 1};
        kplIGui3dItem* item = s.scene_add_logout_item_to_maindock("", {scale, scale, 0}, color, sheet);
        item->set_name("Logout");
        if (item->mesh()) {
            Vector2 ts, to;
            IconTextureRect(RealAt(ObjectAt(icon, "position"), "x"), RealAt(ObjectAt(icon, "position"), "y"),
                            RealAt(ObjectAt(icon, "size"), "w"), RealAt(ObjectAt(icon, "size"), "h"),
                            static_cast<float>(sheet->width()), static_cast<float>(sheet->height()), ts, to);
            item->mesh()->set_textureSize(ts);
            item->mesh()->set_textureOffset(to);
        }
    }
    if (!s.m_uiNavigatorRuvoSids.empty() && !s.m_navigatorSubscribed) {
        s.m_onNavigatorChangeCallback += kpl::Bind(&s, &kplRuvoScenePlantController::on_navigator_change);
        s.m_navigatorSubscribed = true;
    }
    m_next = 0;
    s.scene_end();
}
