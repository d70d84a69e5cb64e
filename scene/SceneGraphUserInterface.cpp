// The user's interface as the scene graph reads it from the chosen user's record: the
// style and the scene-wide settings. The interface tree itself (list and map style
// entries) is read by parse_user_ui.
#include "scene/SceneGraph.h"

#include "core/Console.h"
#include "core/Utility.h"
#include "core/kplException.h"
#include "core/storage/LocalUI.h"
#include "platform/LogText.h"
#include "platform/StringCompare.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"

#include <cmath>
#include <limits>
#include <variant>
#include <vector>

namespace kpl::Ruvo {

namespace sj = scenejson;

namespace {

// A hexadecimal colour text RRGGBB (blanks around allowed); none when it is no number.
std::optional<std::uint32_t> ParseHex(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty() || text.size() > 8) return std::nullopt;
    std::uint32_t v = 0;
    for (char c : text) {
        unsigned d;
        if (c >= '0' && c <= '9')
            d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            d = static_cast<unsigned>(c - 'A' + 10);
        else
            return std::nullopt;
        v = v * 16 + d;
    }
    return v;
}

void SetRgb(SceneGraph::ColorByte& color, std::uint32_t v) {
    color.r = static_cast<std::uint8_t>((v >> 16) & 255);
    color.g = static_cast<std::uint8_t>((v >> 8) & 255);
    color.b = static_cast<std::uint8_t>(v & 255);
}

} // namespace

void SceneGraph::parse_user_ui_style() {
    m_scene->isGuiMapStyle = true;
    try {
        const JsonObject& user = *m_jsonCurrentUser;
        if (user.contains("userInterfaceStyle")) {
            m_scene->isGuiMapStyle = sj::Text(user, "userInterfaceStyle") != "classic";
            return;
        }
        bool listStyle = false;
        for (const auto& entry : *sj::Array(user, "UI")) {
            auto object = entry.asObject();
            if (object && object->contains("parentUid")) {
                listStyle = true;
                break;
            }
        }
        m_scene->isGuiMapStyle = !listStyle;
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

void SceneGraph::parse_user_root() {
    try {
        const JsonObject& user = *m_jsonCurrentUser;
        Scene& scene = *m_scene;
        scene.name = sj::Text(user, "name");
        scene.description = sj::Text(user, "description");
        scene.isArabic = false;
        if (auto text = sj::OptText(user, "isArabic")) scene.isArabic = sj::TryBool(*text).value_or(false);
        scene.locale = "en-US";
        if (auto text = sj::OptText(user, "locale")) scene.locale = *text;
        auto iconOf = [&](const char* key, MainBar* holder) {
            auto record = sj::Require(user, key).asObject();
            holder->icons.push_back(parse_icon(record.get(), holder));
        };
        iconOf("logoutIcon", scene.logoutIcon);
        iconOf("homeIcon", scene.homeIcon);

        // "<style>mainmenutextvisible" present: the flag is the value of "mainmenutextvisible".
        auto menuFlags = [&](const char* prefix, bool& main, bool& sub, bool& bar) {
            const std::string p(prefix);
            if (user.contains(p + "mainmenutextvisible")) main = sj::Bool(user, "mainmenutextvisible");
            if (user.contains(p + "submenutextvisible")) sub = sj::Bool(user, "submenutextvisible");
            if (user.contains(p + "barmenutextvisible")) bar = sj::Bool(user, "barmenutextvisible");
        };
        if (!scene.isGuiMapStyle) {
            menuFlags("classic", scene.isClassicMainMenuTextVisible, scene.isClassicSubMenuTextVisible,
                      scene.isClassicBarMenuTextVisible);
            return;
        }

        scene.mainBarFontSize = 18;
        try {
            if (auto text = sj::OptText(user, "primaryBarFontsHeight"))
                scene.mainBarFontSize = sj::TryInt32(*text).value_or(18);
        } catch (const std::exception&) {
            Console::WriteLine("1");
        }
        try {
            scene.canvas.w = sj::Int32(*sj::Object(user, "canvas"), "w");
        } catch (const std::exception&) {
            Console::WriteLine("2");
        }
        try {
            scene.canvas.h = sj::Int32(*sj::Object(user, "canvas"), "h");
        } catch (const std::exception&) {
            Console::WriteLine("3");
        }
        // A canvas of no height has no aspect ratio; the ratio then stays as it was.
        if (scene.canvas.h != 0)
            scene.aspectRatio = static_cast<float>(scene.canvas.w) / static_cast<float>(scene.canvas.h);
        else
            Console::WriteLine("4");
        if (user.contains("leftBar")) {
            try {
                scene.mainBarWidth = sj::Int32(user, "leftBar");
            } catch (const std::exception&) {
                Console::WriteLine("5");
            }
            try {
                scene.tabBarHeight = sj::Int32(user, "topBar");
            } catch (const std::exception&) {
                Console::WriteLine("6");
            }
            scene.isMainBarFlipped = sj::Bool(user, "flipLeftBar");
            scene.isTabBarFlipped = sj::Bool(user, "flipTopBar");
        }
        if (auto text = sj::OptText(user, "barColor")) SetRgb(scene.barsColors, ParseHex(*text).value_or(0));
        scene.barsColors.a = 255;
        if (auto text = sj::OptText(user, "barAlpha"); text && !text->empty()) {
            const float percent = sj::ToFloat(*text, "barAlpha");
            const double alpha = std::trunc(static_cast<double>(percent) / 100.0 * 255.0);
            const auto wide = std::isfinite(alpha) && std::fabs(alpha) < 4.0e18 ? static_cast<std::int64_t>(alpha) : 0;
            scene.barsColors.a = static_cast<std::uint8_t>(wide & 0xFF);
        }
        if (auto text = sj::OptText(user, "barBlur")) scene.isBlurred = sj::ToBool(*text, "barBlur");
        if (auto text = sj::OptText(user, "backgroundImage")) {
            auto image = std::make_shared<SourceImage>();
            image->id = *text;
            image->path = parse_resource_id(*text);
            if (!image->id.empty()) {
                if (auto* known = scene.images.find(image->id))
                    image = *known;
                else
                    scene_add_reference_image(&scene, image->id, image);
            }
            scene.sceneBackgroundImage = image;
        }
        if (auto text = sj::OptText(user, "backgroundColor")) {
            if (text->empty())
                SetRgb(scene.sceneBackgroundColor, 0);
            else if (auto v = ParseHex(*text))
                SetRgb(scene.sceneBackgroundColor, *v);
        }
        if (auto text = sj::OptText(user, "backgroundLetterBox"))
            scene.sceneBackgroundImageLetterBox = sj::ToBool(*text, "backgroundLetterBox");
        menuFlags("map", scene.isMapMainMenuTextVisible, scene.isMapSubMenuTextVisible, scene.isMapBarMenuTextVisible);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

namespace {

bool IsRuleReference(const std::string& text) {
    return !text.empty() && !platform::EqualsOrdinalIgnoreCase(text, "never") &&
           !platform::EqualsOrdinalIgnoreCase(text, "always");
}

SceneGraph::EComponentGuiViewMode ViewModeOf(std::int32_t v, bool sevenIsCenter) {
    using M = SceneGraph::EComponentGuiViewMode;
    if (v >= -1 && v <= 6) return static_cast<M>(v);
    if (v == 7 && sevenIsCenter) return M::Center;
    return M::Unknown;
}

} // namespace

// The disable and hide rules (all four keys present) and the blink rule (both keys):
// their references go to the node's link list.
static void ReadRules(SceneGraph& graph, SceneGraph::Base* node, const JsonObject& entry, bool blink) {
    auto link = [&](const std::string& reference) {
        if (IsRuleReference(reference)) graph.guiLinkedComponents()[node].push_back(reference);
    };
    if (entry.contains("disableIconComponent") && entry.contains("disableIconComponentValue") &&
        entry.contains("hideIconComponent") && entry.contains("hideIconComponentValue")) {
        node->disableIcon = sj::Text(entry, "disableIconComponent");
        node->disableIconValue = sj::Text(entry, "disableIconComponentValue");
        node->hideIcon = sj::Text(entry, "hideIconComponent");
        node->hideIconValue = sj::Text(entry, "hideIconComponentValue");
        link(node->disableIcon);
        link(node->hideIcon);
    }
    if (blink && entry.contains("blinkIconComponent") && entry.contains("blinkIconComponentValue")) {
        node->blinkIcon = sj::Text(entry, "blinkIconComponent");
        node->blinkIconValue = sj::Text(entry, "blinkIconComponentValue");
        link(node->blinkIcon);
    }
}

static void ReadAccess(SceneGraph::Base* node, const JsonObject& entry) {
    if (auto password = sj::OptText(entry, "accesspassword")) node->accessPassword = *password;
    if (auto levels = sj::OptText(entry, "userlevel")) node->userlevel = SceneGraph::ParseUserLevels(*levels);
}

void SceneGraph::parse_user_ui() {
    // Every node this parse attaches is entered in the scene's full-name table once the
    // tree stands (so its name is the whole path), an entry of the same name replaced;
    // also when the parse stops on a bad entry, for the nodes attached until then.
    std::vector<Base*> attached;
    struct EnterAttached {
        Scene* scene;
        std::vector<Base*>& nodes;
        ~EnterAttached() {
            if (scene) scene->add_fullname_references(nodes);
        }
    } enter{m_scene, attached};
    auto attach = [this, &attached](kpl::Tree* parent, Base* child) {
        if (attach_child(parent, child)) attached.push_back(child);
    };
    try {
        if (!m_jsonCurrentUser || !m_jsonCurrentUser->contains("UI")) return;
        const JsonArrayPtr ui = sj::Array(*m_jsonCurrentUser, "UI");
        Scene& scene = *m_scene;
        auto bindRename = [this](Base* node) { node->set_editUIStore(this); };
        auto oneIcon = [this](Base* node, const JsonObject& entry) {
            node->icons.push_back(parse_icon(&sj::ObjectAt(entry, "icon"), node));
        };
        auto enterEdited = [&scene](Base* node) {
            if (!node->guiUUID.empty() && !scene.editedUIComponents.contains(node->guiUUID))
                scene.editedUIComponents.set(node->guiUUID, node);
        };
        if (!scene.isGuiMapStyle) {
            OrderedMap<std::string, Base*> ids;
            OrderedMap<std::string, std::string> parents;
            ids.reserve(ui->size());
            parents.reserve(ui->size());
            attached.reserve(ui->size());
            for (const JsonValue& value : *ui) {
                const JsonObject* entryPtr = sj::ObjectIn(value);
                if (!entryPtr) throw kplException(EError::Failed, "Invalid interface entry");
                const JsonObject& entry = *entryPtr;
                const std::string uid = sj::Text(entry, "UId");
                if (ids.contains(uid)) throw kplException(EError::Failed, "Duplicate interface entry " + uid);
                const std::string guiUUID = sj::OptText(entry, "guiUUID").value_or(std::string());
                Base* node = nullptr;
                if (const JsonValue* parentUid = entry.find("parentUid")) {
                    const bool iconLevel = sj::OptText(entry, "UILevel") == "level-12";
                    const std::int32_t level = iconLevel ? 1 : 2;
                    if (entry.contains("referenceUId")) {
                        node = parse_user_list_component(entry);
                        if (!node) throw kplException(EError::InvalidPointer, "component == null");
                    } else {
                        node = m_scene->Adopt(std::make_unique<TabBar>(m_scene));
                        node->Init();
                        oneIcon(node, entry);
                        ReadRules(*this, node, entry, false);
                    }
                    node->name = sj::Text(entry, "name");
                    node->guiUUID = guiUUID;
                    bindRename(node);
                    ReadAccess(node, entry);
                    ids.set(uid, node);
                    enterEdited(node);
                    node->eGfxStyle = level == 1 ? EGfxStyle::Icon : EGfxStyle::Row;
                    node->uiLevel = level;
                    parents.set(uid, parentUid->asString() ? *parentUid->asString() : sj::Text(entry, "parentUid"));
                } else {
                    if (entry.contains("referenceUId")) {
                        node = parse_user_list_component(entry);
                        if (!node) throw kplException(EError::InvalidPointer, "component == null");
                    } else {
                        node = m_scene->Adopt(std::make_unique<MainBar>(m_scene));
                        node->Init();
                        oneIcon(node, entry);
                        ReadRules(*this, node, entry, false);
                    }
                    node->uiLevel = 0;
                    node->userlevel = {};
                    node->eGfxStyle = EGfxStyle::Icon;
                    node->name = sj::Text(entry, "name");
                    node->guiUUID = guiUUID;
                    bindRename(node);
                    ReadAccess(node, entry);
                    if (!node->userlevel.empty()) {
                        Console::WriteLine("mainItem.userlevel");
                        for (const auto& level : node->userlevel) Console::WriteLine(platform::EscapeLogText(level));
                    }
                    attach(m_scene, node);
                    ids.set(uid, node);
                    enterEdited(node);
                }
            }
            for (const auto& [uid, parentUid] : parents) {
                Base* const* parent = ids.find(parentUid);
                if (!parent) throw kplException(EError::Failed, "No interface entry " + parentUid);
                attach(*parent, *ids.find(uid));
            }
            return;
        }
        std::int32_t m = 0;
        for (const JsonValue& value : *ui) {
            ++m;
            const JsonObjectPtr entryPtr = value.asObject();
            if (!entryPtr) throw kplException(EError::Failed, "Invalid interface entry");
            const JsonObject& entry = *entryPtr;
            Base* mainItem = m_scene->Adopt(std::make_unique<MainBar>(m_scene));
            mainItem->Init();
            oneIcon(mainItem, entry);
            mainItem->name = sj::Text(entry, "name");
            ReadAccess(mainItem, entry);
            ReadRules(*this, mainItem, entry, true);
            attach(m_scene, mainItem);
            std::int32_t t = 0;
            for (const JsonValue& mapValue : *sj::Array(entry, "maps")) {
                ++t;
                const JsonObjectPtr mapPtr = mapValue.asObject();
                if (!mapPtr) throw kplException(EError::Failed, "Invalid map entry");
                const JsonObject& map = *mapPtr;
                auto* tab = m_scene->Adopt(std::make_unique<TabBar>(m_scene));
                tab->Init();
                oneIcon(tab, map);
                tab->name = sj::Text(map, "name");
                if (auto password = sj::OptText(map, "accesspassword")) tab->accessPassword = *password;
                tab->userlevel = mainItem->userlevel;
                ReadRules(*this, tab, map, false);
                const JsonObjectPtr color = sj::Object(map, "color");
                tab->color.r = sj::Byte(*color, "R");
                tab->color.g = sj::Byte(*color, "G");
                tab->color.b = sj::Byte(*color, "B");
                tab->color.a = 255;
                if (auto background = sj::OptText(map, "background"); background && !background->empty()) {
                    auto image = std::make_shared<SourceImage>();
                    image->id = *background;
                    image->path = parse_resource_id(*background);
                    if (auto* known = scene.images.find(image->id))
                        image = *known;
                    else
                        scene_add_reference_image(tab, image->id, image);
                    tab->background = image;
                }
                try {
                    tab->isTransparent = sj::Bool(map, "trasparent");
                    tab->isBackgroundVisible = sj::Bool(map, "imageVisible");
                    tab->isGesturable = sj::Bool(map, "gesturable");
                } catch (const std::exception& e) {
                    Console::WriteLine(e);
                }
                if (auto isDefault = sj::OptText(map, "defaulttab");
                    isDefault && sj::TryBool(*isDefault).value_or(false)) {
                    scene.defaultLocaltion.x = m;
                    scene.defaultLocaltion.y = t;
                }
                attach(mainItem, tab);
                if (!map.contains("components")) continue;
                for (const JsonValue& placed : *sj::Array(map, "components")) {
                    const JsonObjectPtr placedPtr = placed.asObject();
                    Base* node = placedPtr ? parse_user_map_component(*placedPtr) : nullptr;
                    if (!node) throw kplException(EError::InvalidPointer, "component == null");
                    attach(tab, node);
                }
            }
        }
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

SceneGraph::Base* SceneGraph::parse_user_list_component(const JsonObject& entry) {
    Base* node = nullptr;
    bool failed = false;
    try {
        const std::string reference = sj::Text(entry, "referenceUId");
        const JsonObjectPtr* found = m_jsonComponents.find(reference);
        if (!found) throw kplException(EError::Failed, "No component " + reference + " found");
        const JsonObject& record = **found;
        const std::string type = sj::Text(record, "type");
        const bool withoutCache = record.contains("cache") && sj::Bool(record, "cache");
        std::optional<std::vector<std::string>> tags;
        if (auto text = sj::OptText(record, "tags"); text && !text->empty()) tags = ParseTags(*text);
        const JsonValue& icons = sj::Require(record, "icons");
        const std::string guiUUID = sj::OptText(record, "guiUUID").value_or(std::string());
        node = parse_component(type, &record);
        if (!node) return nullptr;
        node->reference = reference;
        node->guiUUID = guiUUID;
        node->tags = tags;
        node->withoutCache = withoutCache;
        node->set_editUIStore(this);
        try {
            if (const auto* list = std::get_if<JsonArrayPtr>(&icons.storage()); list && *list) {
                node->icons.reserve(node->icons.size() + (*list)->size());
                for (const JsonValue& icon : **list) {
                    const JsonObject* iconObject = sj::ObjectIn(icon);
                    if (!iconObject) throw kplException(EError::Failed, "Invalid icon record");
                    node->icons.push_back(parse_icon(iconObject, node));
                }
            } else {
                node->icons.push_back(parse_icon(&sj::ObjectAt(entry, "icon"), node));
            }
        } catch (const std::exception& e) {
            throw kplException(EError::Failed, "Icon parse error for item " + reference + "\n" + e.what());
        }
        node->viewMode = entry.contains("viewmode") ? ViewModeOf(sj::Int32(entry, "viewmode"), true)
                                                    : EComponentGuiViewMode::Classic;
        ReadRules(*this, node, entry, true);
        scene_update_component_reference(reference, node);
    } catch (const std::exception& e) {
        failed = true;
        Console::WriteLine(e);
    }
    (void)failed;
    if (node && !node->guiUUID.empty() && !m_scene->editedUIComponents.contains(node->guiUUID))
        m_scene->editedUIComponents.set(node->guiUUID, node);
    return node;
}

SceneGraph::Base* SceneGraph::parse_user_map_component(const JsonObject& entry) {
    Base* node = nullptr;
    try {
        const JsonArrayPtr icons = sj::Array(entry, "icons");
        const JsonObjectPtr position = sj::Object(entry, "position");
        const std::string reference = sj::Text(entry, "reference");
        const JsonObject* record = nullptr;
        std::string type;
        bool withoutCache = false;
        std::optional<std::vector<std::string>> tags;
        if (const JsonObjectPtr* found = m_jsonComponents.find(reference)) {
            record = found->get();
            type = sj::Text(*record, "type");
            withoutCache = record->contains("cache") && sj::Bool(*record, "cache");
            if (auto text = sj::OptText(*record, "tags"); text && !text->empty()) tags = ParseTags(*text);
        }
        node = parse_component(type, record);
        if (!node) return nullptr;
        node->tags = tags;
        node->reference = reference;
        node->withoutCache = withoutCache;
        for (const JsonValue& icon : *icons) {
            const JsonObjectPtr iconObject = icon.asObject();
            if (!iconObject) throw kplException(EError::Failed, "Invalid icon record");
            node->icons.push_back(parse_icon(iconObject.get(), node));
        }
        node->name = sj::Text(entry, "name");
        node->position.x = sj::Int32(*position, "x");
        node->position.y = sj::Int32(*position, "y");
        node->scaleFactor = sj::Float(entry, "scaleFactor");
        node->scaleSize.w = sj::Float(entry, "scaleFactorWidth");
        node->scaleSize.h = sj::Float(entry, "scaleFactorHeight");
        if (auto bold = sj::OptText(entry, "bold")) node->boldText = sj::TryBool(*bold).value_or(false);
        node->viewMode = entry.contains("viewmode") ? ViewModeOf(sj::Int32(entry, "viewmode"), false)
                                                    : EComponentGuiViewMode::Unknown;
        ReadRules(*this, node, entry, true);
        if (auto text = sj::OptText(entry, "uiReadOnly")) node->readOnly = sj::ToBool(*text, "uiReadOnly");
        if (auto text = sj::OptText(entry, "uiDisableCircle"))
            node->disableCircle = sj::ToBool(*text, "uiDisableCircle");
        if (auto levels = sj::OptText(entry, "userlevel")) node->userlevel = ParseUserLevels(*levels);
        node->ComputeGuiBehaviour();
        scene_update_component_reference(reference, node);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
    return node;
}

void SceneGraph::save_editUI(Base* sender, EditUIModel* editUI) {
    if (!sender || !editUI) return;
    // The new name is shown to the user anyway; it is no secret.
    Console::WriteLine("SAVE " + platform::EscapeLogText(sender->guiUUID) + " with new name " +
                       platform::EscapeLogText(editUI->Name()));
    kpl::Storage::Data::LocalUI::UI row;
    row.set_USER(m_scene->name + "_" + sender->guiUUID);
    row.set_GUI_UUID(sender->guiUUID);
    row.set_JSON_UI("{\"name\":\"" + kpl::Utility::Base64Encode(editUI->Name()) + "\"}");
    try {
        kpl::Storage::Data::LocalUI::SaveUI(row);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

} // namespace kpl::Ruvo
