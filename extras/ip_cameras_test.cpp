/*
 * Builds a grid of video tiles and buttons, each of which may be left out, and runs one player on
 * the picture object of each tile. Configure has to come before the component is created: OnCreate
 * hooks the log, copies the links and builds the controls, OnStart connects the buttons and adds
 * the players, and OnUpdate shows a picture while its player is ready. No player pointer is
 * stored; each use finds it through the tile, so the tiles must outlive the players. Methods count
 * streams from 1 to 4, the arrays from 0 to 3.
 */
#include "extras/ip_cameras_test.h"

#include "app/factory/vnFactoryCreators.h"
#include "core/Console.h"
#include "core/kplJson.h"
#include "core/storage/DataFolder.h"
#include "engine/Device.h"
#include "engine/RequiredResources.h"
#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "engine/video/VideoPlayer.h"
#include "platform/Crypto.h"
#include "platform/Files.h"
#include "platform/LogText.h"
#include "platform/UrlUserInfo.h"
#include "platform/Utf8.h"
#include "services/vnUtility.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplAlignUtility.h"
#include "toolkit/core/kplEGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"
#include "toolkit/panels/kplGui3dPanels.h"

#include <algorithm>
#include <filesystem>
#include <sstream>

using kpl::Stage::Gui::System;
using Align = kplAlignUtility::EMode;

namespace {

ip_cameras_test::Settings& TheSettings() {
    static ip_cameras_test::Settings settings;
    return settings;
}

engine::Vector3 ViewSize() {
    const kplIGui3dOrthogonalCameraProController* camera = System::mainCamera();
    // A view of 2 x 2 stands in when there is no camera, so that layout still has a size to
    // divide.
    return camera ? camera->worldViewDelta() : engine::Vector3{2, 2, 0};
}

// `text` as the inside of a JSON string (bytes that are no UTF-8 become U+FFFD).
std::string Escaped(std::string_view text) {
    std::string out;
    // Repaired before escaping, since the writer's output has to be valid UTF-8 for the JSON line.
    // The surrounding quotes are left to the caller.
    kpl::JsonWriter::AppendEscaped(out, platform::RepairUtf8(text));
    return out;
}

// The item's top-left corner at (x, y) from the screen's top-left corner, world units.
void PlaceFromTopLeft(kplIGui3dItem& item, float x, float y) {
    // Aligning first resets the position, so calling this again for a new layout does not add up
    // offsets. World y grows upwards, which is why y is subtracted; z is kept.
    item.AlignToScreen(Align::TopLeft);
    engine::Transform* t = item.transform();
    const engine::Vector3 p = t->position();
    t->set_position({p.x + x, p.y - y, p.z});
}

} // namespace

// Links are copied and the switches read while the component is being created, so a later call
// does not change a scene that already runs.
void ip_cameras_test::Configure(Settings settings) { TheSettings() = std::move(settings); }
const ip_cameras_test::Settings& ip_cameras_test::settings() { return TheSettings(); }

// Checks the file's kind and permissions before opening it, then parses line by line straight into
// `settings`. A key that appears twice keeps its last value, and keys that are absent leave the
// earlier value alone. When a line is refused, the values of the lines before it have already been
// stored.
bool ip_cameras_test::ReadSettingsFile(const std::string& path, Settings& settings, std::string& error) {
    const std::string shown = platform::BoundLogText(path);
    std::error_code ec;
    const std::filesystem::file_status status = std::filesystem::status(path, ec);
    if (ec) {
        error = "cannot read the cameras file " + shown + ": " + ec.message();
        return false;
    }
    if (!std::filesystem::is_regular_file(status)) {
        error = "the cameras file " + shown + " is no regular file";
        return false;
    }
    using std::filesystem::perms;
    // One permission bit for group or others is enough to refuse: 0640 leaves the group's read bit
    // in the mask, 0600 leaves nothing.
    if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none) {
        error = "the cameras file " + shown +
                " can be read or changed by other users; make it readable by you only: chmod 600 " + shown;
        return false;
    }
    std::string why;
    const auto bytes = platform::ReadAllBytes(path, &why, 64 * 1024);
    if (!bytes) {
        error = "cannot read the cameras file " + shown + " (" + platform::BoundLogText(why) + ")";
        return false;
    }
    std::istringstream in(std::string(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Takes '\r' off as well, so files with Windows line ends read the same. A string of blanks
    // only has no first character to keep and becomes empty.
    auto trim = [](std::string s) {
        const auto first = s.find_first_not_of(" \t\r");
        const auto last = s.find_last_not_of(" \t\r");
        return first == std::string::npos ? std::string() : s.substr(first, last - first + 1);
    };
    int number = 0;
    for (std::string line; std::getline(in, line);) {
        ++number;
        line = trim(line);
        if (line.empty() || line.front() == '#') continue;
        // Splits at the first '=' only, so a value may hold more of them: "link2 = a?b=c" gives
        // the value "a?b=c". A line without '=' matches no branch below and is an error.
        const auto eq = line.find('=');
        const std::string key = eq == std::string::npos ? line : trim(line.substr(0, eq));
        const std::string value = eq == std::string::npos ? std::string() : trim(line.substr(eq + 1));
        // The length test keeps out names such as link10; the digit then picks the slot, link3
        // going to index 2.
        if (eq != std::string::npos && key.size() == 5 && key.rfind("link", 0) == 0 && key[4] >= '1' && key[4] <= '4') {
            settings.links[static_cast<std::size_t>(key[4] - '1')] = value;
        } else if (eq != std::string::npos && key == "collector") {
            settings.collector = value;
        } else {
            // Gives the line's number and not its text, because the text could hold a password.
            error = "the cameras file " + shown + ", line " + std::to_string(number) +
                    ": no link1 .. link4 = URL or collector = address";
            return false;
        }
    }
    return true;
}

// User information is removed before the encoding, because it could no longer be recognized in
// Base64. The Base64 text needs no escaping, as its alphabet has neither quotes nor backslashes.
std::string ip_cameras_test::LogLine(std::string_view message, std::string_view stackTrace, engine::LogType type) {
    // The layout of the line, blanks included, is the collector's.
    return "{\"error\":\"" + Escaped(platform::RemoveUserInfo(message)) + "\",\"stackTrace\":\"" +
           platform::Base64Encode(platform::RemoveUserInfo(stackTrace)) + "\", \"logType\":\"" +
           Escaped(engine::ToString(type)) + "\", \"deviceID\":\"" + Escaped(engine::Device::uniqueIdentifier()) +
           "\"}";
}

ip_cameras_test::ip_cameras_test() = default;
ip_cameras_test::~ip_cameras_test() = default;

// Numbers outside 1 to 4 give null, as does a tile that was switched off, so callers need a single
// check.
kplIGui3dImageProController* ip_cameras_test::view(int n) const {
    return n >= 1 && n <= kViews ? m_view[static_cast<std::size_t>(n - 1)].get() : nullptr;
}
kplIGui3dButtonProController* ip_cameras_test::reload(int n) const {
    return n >= 1 && n <= kViews ? m_reload[static_cast<std::size_t>(n - 1)].get() : nullptr;
}

// The picture inside the tile, not the tile itself: its object carries the player and is also what
// the player draws on.
engine::SceneObject* ip_cameras_test::view_object(int n) const {
    kplIGui3dImageProController* v = view(n);
    kplIGui3dItem* picture = v ? v->letterBoxImage() : nullptr;
    return picture ? picture->gameObject() : nullptr;
}

engine::VideoPlayer* ip_cameras_test::player(int n) const {
    engine::SceneObject* obj = view_object(n);
    return obj ? obj->GetComponent<engine::VideoPlayer>() : nullptr;
}

void ip_cameras_test::OnCreate() {
    // 1. forwarding, then the handler of every log message
    kpl::Console::ForwardTo(settings().collector, kCollectorPort);
    // The handler captures nothing, so a message from another thread touches no member of this
    // component. It is installed ahead of the set-up below so that messages logged during that are
    // forwarded too.
    m_log = engine::Log::MessageReceivedThreaded(
        [](std::string_view message, std::string_view stackTrace, engine::LogType type) {
            kpl::Console::WriteLine(LogLine(message, stackTrace, type));
        });
    // The scene's own copy, which reloads read again.
    m_link = settings().links;
    try {
        kpl::Storage::DataFolder::Prepare();
        kplGui3dPanels::InstallCreators();
        vnFactoryCreators::Install();
        vnUtility::InstallToolkitHooks();
        // Set before Init, so that OnDestroy calls Term even when Init throws or a resource is
        // missing.
        m_booted = true;
        System::Init(this, 60, false, kplEGui3dSkinPro::Tav, 0);
        if (engine::RequiredResources::failed()) return;
        build();
    } catch (const std::exception& e) {
        kpl::Console::WriteLine(e);
    }
}

// Creates just the controls the settings ask for; the rest stay empty references, which the other
// methods skip. All controls have to exist before layout, which sizes and places them together.
void ip_cameras_test::build() {
    const engine::Color black{0, 0, 0, 1};
    for (int n = 1; n <= kViews; ++n) {
        const auto i = static_cast<std::size_t>(n - 1);
        if (settings().views[i]) {
            m_view[i] = System::CreateImageRef();
            if (kplIGui3dImageProController* v = m_view[i].get()) {
                v->item()->set_name("view" + std::to_string(n));
                v->set_backgroundColor(black);
                v->set_letterBox(true);
                v->set_letterBoxContentSize({4, 3});
                // a tile without an address says so; the picture shows once a frame is there
                if (kplIGui3dMeshText* caption = v->text())
                    caption->set_text(m_link[i].empty() ? "No stream address" : "");
                if (kplIGui3dItem* picture = v->letterBoxImage()) {
                    picture->gameObject()->set_name("view" + std::to_string(n) + "_picture");
                    // Hidden until OnUpdate finds the player ready; the black tile and its caption
                    // are seen meanwhile.
                    picture->set_isActive(false);
                }
            }
        }
        if (settings().reloads[i]) {
            m_reload[i] = System::CreateButtonRef();
            if (kplIGui3dButtonProController* b = m_reload[i].get()) {
                b->item()->set_name("reload" + std::to_string(n));
                b->set_label("Reload " + std::to_string(n));
            }
        }
    }
    if (settings().reloadAll) {
        m_reloadAll = System::CreateButtonRef();
        if (kplIGui3dButtonProController* b = m_reloadAll.get()) {
            b->item()->set_name("reloadAll");
            b->set_label("Reload all");
        }
    }
    layout();
    // Any control follows screen changes through the first one there is.
    for (const auto& b : m_reload)
        if (b) {
            // The return after the first button keeps this to one subscription, so a screen change
            // runs layout once and not once per button.
            b->item()->onScreenChangedCallback() += [this](float, float) { layout(); };
            return;
        }
    if (m_reloadAll) m_reloadAll->item()->onScreenChangedCallback() += [this](float, float) { layout(); };
}

// Works in world units from the current view, so it can run again at any time. Take a view of 4 x
// 2 with row height r = 0.2: the margin m is 0.04, and one row of five buttons needs 0.28. Tiles
// fitted to the width would be 1.94 x 1.455, too high for the 1.72 left, so the height decides:
// 0.8 high and about 1.067 wide.
void ip_cameras_test::layout() {
    const engine::Vector3 v = ViewSize();
    const float r = vnUtility::CalculateHeightRow(0);
    const float m = 0.2f * r;
    const bool wide = v.x > v.y;
    const int cols = wide ? 5 : 2;
    const int buttonRows = wide ? 1 : 3;
    const float buttonsHeight = static_cast<float>(buttonRows) * (r + m) + m;
    // 2 x 2 tiles of 4 : 3 as large as the room above the buttons allows
    float tw = (v.x - 3 * m) / 2;
    float th = tw * 3 / 4;
    if (2 * th + 3 * m > v.y - buttonsHeight) {
        th = (v.y - buttonsHeight - 3 * m) / 2;
        tw = th * 4 / 3;
    }
    const float left = (v.x - (2 * tw + m)) / 2;
    // tiles and buttons together in the middle of the screen, as much room above as below
    const float content = 2 * th + m + static_cast<float>(buttonRows) * (r + m);
    const float top0 = std::max(0.0f, (v.y - content) / 2 - m);
    for (int n = 0; n < kViews; ++n) {
        kplIGui3dImageProController* tile = m_view[static_cast<std::size_t>(n)].get();
        if (!tile) continue;
        tile->item()->set_size({tw, th, 0});
        // n % 2 is the column and n / 2 the row, so n = 2 is the lower left tile. The place
        // depends on n alone: a missing tile leaves a gap and the others do not move up.
        PlaceFromTopLeft(*tile->item(), left + static_cast<float>(n % 2) * (tw + m),
                         top0 + m + static_cast<float>(n / 2) * (th + m));
        tile->Update();
    }
    const float top = top0 + 2 * th + 3 * m;
    const float bw = (v.x - static_cast<float>(cols + 1) * m) / static_cast<float>(cols);
    // One round more than there are views: n = 4 is the button for all. In a wide view it is the
    // fifth of the single row; in a tall one 4 / 2 = 2 puts it alone in the third row.
    for (int n = 0; n <= kViews; ++n) {
        kplIGui3dButtonProController* b = n < kViews ? m_reload[static_cast<std::size_t>(n)].get() : m_reloadAll.get();
        if (!b) continue;
        float x = m + static_cast<float>(n % cols) * (bw + m);
        float w = bw;
        const int row = n / cols;
        if (!wide && n == kViews) { // the last one across the whole row
            x = m;
            w = v.x - 2 * m;
        }
        b->item()->set_size({w, r, 0});
        PlaceFromTopLeft(*b->item(), x, top + static_cast<float>(row) * (r + m));
        b->Update();
    }
}

void ip_cameras_test::OnUpdate() {
    for (int n = 1; n <= kViews; ++n) {
        kplIGui3dImageProController* v = view(n);
        kplIGui3dItem* picture = v ? v->letterBoxImage() : nullptr;
        if (!picture) continue;
        const engine::VideoPlayer* p = player(n);
        // Asked each frame, so a picture also disappears again while a reloaded player has no
        // frame yet, or when there is no player.
        const bool shown = p && p->isReady();
        if (picture->isActive() != shown) picture->set_isActive(shown);
    }
}

void ip_cameras_test::OnStart() {
    // 3. the buttons that are there, then a player on every view
    for (int n = 1; n <= kViews; ++n)
        if (kplIGui3dButtonProController* b = reload(n))
            b->onClickedCallback() += [this, n](kplIGui3dButtonProController*) { OnClickReload(n); };
    if (m_reloadAll) m_reloadAll->onClickedCallback() += [this](kplIGui3dButtonProController*) { OnClickReloadAll(); };
    for (int n = 1; n <= kViews; ++n)
        if (view_object(n)) add_player(n);
}

// Takes the address from m_link, so a reload starts with the same one as the first start. The
// player is attached to the object it renders to, where player(n) looks for it.
void ip_cameras_test::add_player(int n) {
    engine::SceneObject* obj = view_object(n);
    if (!obj) return;
    auto* player = obj->AddComponent<engine::VideoPlayer>();
    player->set_mute(true);
    player->set_path(m_link[static_cast<std::size_t>(n - 1)]);
    player->set_renderTargets({obj});
    // auto-play; an empty address plays nothing
    if (!player->path().empty()) player->Play();
}

// Does nothing without a tile or a player, so it may be called for each number. Release comes
// before Destroy, while the player is still a valid object.
void ip_cameras_test::release_player(int n) {
    engine::SceneObject* obj = view_object(n);
    if (!obj) return;
    if (auto* player = obj->GetComponent<engine::VideoPlayer>()) {
        player->Release();
        engine::Destroy(player);
    }
}

// Replaces the player and then reports the new one. The two lines go through the engine's log and
// so reach the handler set in OnCreate. A number without a tile returns before anything is logged.
void ip_cameras_test::OnClickReload(int n) {
    engine::SceneObject* obj = view_object(n);
    if (!obj) return;
    release_player(n);
    add_player(n);
    const std::string tag = "Reload_" + std::to_string(n) + ": ";
    engine::VideoPlayer* p = player(n);
    engine::Log::Info(tag + "Url-->" + platform::RemoveUserInfo(p ? p->path() : std::string()));
    std::string names;
    if (p)
        for (engine::SceneObject* target : p->renderTargets()) names += "[" + target->name() + "]";
    engine::Log::Info(tag + "RenderingObj-->" + names);
}

void ip_cameras_test::OnClickReloadAll() {
    for (int n = 1; n <= kViews; ++n) OnClickReload(n);
}

// The order matters: the players are found through the tiles, so they go before Term ends the GUI
// system. The log handler is dropped after them, so that messages from their release are still
// forwarded. Clearing m_booted keeps Term from being called twice.
void ip_cameras_test::OnDestroy() {
    for (int n = 1; n <= kViews; ++n) release_player(n);
    m_log.Reset();
    if (m_booted) System::Term();
    m_booted = false;
}
