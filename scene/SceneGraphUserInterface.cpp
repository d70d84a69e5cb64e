// The user's interface as the scene graph reads it from the chosen user's record: the
// style and the scene-wide settings. The interface tree itself (list and map style
// entries) is read by parse_user_ui.
#include "scene/SceneGraph.h"

#include "core/Console.h"
#include "scene/SceneGraphAll.h"
#include "scene/SceneJson.h"

#include <cmath>
#include <limits>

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
        if (c >= '0' && c <= '9') d = static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f') d = static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F') d = static_cast<unsigned>(c - 'A' + 10);
        else return std::nullopt;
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
                if (auto* known = scene.images.find(image->id)) image = *known;
                else scene_add_reference_image(&scene, image->id, image);
            }
            scene.sceneBackgroundImage = image;
        }
        if (auto text = sj::OptText(user, "backgroundColor")) {
            if (text->empty()) SetRgb(scene.sceneBackgroundColor, 0);
            else if (auto v = ParseHex(*text)) SetRgb(scene.sceneBackgroundColor, *v);
        }
        if (auto text = sj::OptText(user, "backgroundLetterBox"))
            scene.sceneBackgroundImageLetterBox = sj::ToBool(*text, "backgroundLetterBox");
        menuFlags("map", scene.isMapMainMenuTextVisible, scene.isMapSubMenuTextVisible, scene.isMapBarMenuTextVisible);
    } catch (const std::exception& e) {
        Console::WriteLine(e);
    }
}

void SceneGraph::parse_user_ui() {
    // The list- and map-style interface tree is read here; until it is, the scene has
    // no interface entries below its root.
}

} // namespace kpl::Ruvo
