#pragma once
// Pieces of the login widgets' tests: scripted input whose frame numbers count from the
// current frame, strokes of 100 pixels, and a small PNG picture.
#include "tests/support/VideoFixtures.h"
#include "tests/support/testing/TempFolder.h"
#include "tests/widgets/WidgetsTestSupport.h"

#include "core/storage/Setting.h"
#include "core/storage/kplAccount.h"
#include "core/storage/kplAccounts.h"
#include "engine/Time.h"
#include "engine/render/Texture2D.h"
#include "platform/Paths.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dSkinPro.h"
#include "toolkit/core/kplIGui3dImageProController.h"
#include "toolkit/core/kplIGui3dOrthogonalCameraProController.h"

#include <cstdint>
#include <filesystem>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace login_test {

// A script whose frame numbers count from the current frame, as text for Script().
inline std::string FromNow(const std::string& script) {
    const std::int64_t base = engine::Time::frameCount();
    std::istringstream in(script);
    std::string line, out;
    while (std::getline(in, line)) {
        if (line.empty()) continue;
        const auto space = line.find(' ');
        out += std::to_string(base + std::stoll(line.substr(0, space))) + line.substr(space) + "\n";
    }
    return out;
}

// A stroke of 100 pixels left (dx -25) or right (dx 25) from the pixel `from` ("x y"),
// starting at `frame`.
inline std::string Swipe(int frame, const std::string& from, int dx) {
    const auto space = from.find(' ');
    int x = std::stoi(from.substr(0, space));
    const std::string y = from.substr(space + 1);
    std::string s = std::to_string(frame) + " mouse down 0 " + from + "\n";
    for (int i = 1; i <= 4; ++i) {
        x += dx;
        s += std::to_string(frame + i) + " mouse move " + std::to_string(x) + " " + y + "\n";
    }
    return s + std::to_string(frame + 5) + " mouse up 0 " + std::to_string(x) + " " + y + "\n";
}

// The PNG bytes of a small picture of one colour.
inline std::vector<std::uint8_t> PngOf(engine::Color color, int w = 8, int h = 4) {
    engine::Texture2D picture(w, h, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.SetPixel(x, y, color);
    picture.Apply();
    return picture.EncodeToPNG();
}

// The PNG bytes of a picture drawn by `pattern` (rows from the top).
inline std::vector<std::uint8_t> PngOf(const tavtest::PixelPattern& pattern, int w, int h) {
    engine::Texture2D picture(w, h, engine::TextureFormat::RGBA32, false);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) picture.SetPixel(x, h - 1 - y, pattern(x, y));
    picture.Apply();
    return picture.EncodeToPNG();
}

// A settings database in a fresh temporary user data folder for the lifetime of the
// object; Save stores a saved connection in it.
class SavedConnections {
public:
    SavedConnections() {
        // Letters only: the PIN tests look for digits in the log, which logs paths.
        m_dir = tavtest::NewTempFolder("tav-login-");
        platform::SetUserDataDir(m_dir);
        kpl::Storage::Data::Setting::set_pathDb((m_dir / "setting.ruvo").string());
        kpl::Storage::Data::Setting::Create();
    }
    ~SavedConnections() {
        kpl::Storage::Data::Setting::set_pathDb("");
        platform::SetUserDataDir({});
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    SavedConnections(const SavedConnections&) = delete;
    SavedConnections& operator=(const SavedConnections&) = delete;

    static kpl::kplAccount Account(const std::string& name, bool favourite = false) {
        kpl::kplAccount a;
        a.set_name(name);
        a.set_host(name + ".example");
        a.set_user("operator");
        a.set_password("pw-" + name);
        a.set_isFavorite(favourite);
        a.set_color("FFFFFFFF");
        a.set_colorName("FFFFFFFF");
        a.set_notification("true");
        a.set_isEditable("true");
        return a;
    }
    static bool Save(const kpl::kplAccount& account) { return kpl::kplAccounts().AddStorage(account); }
    // The stored account of that name, as a fresh load reads it; none without one.
    static std::shared_ptr<kpl::kplIAccount> Stored(const std::string& name) {
        kpl::kplAccounts accounts;
        accounts.LoadStorage();
        for (const auto& a : accounts.allAccounts())
            if (a->name() == name) return a;
        return nullptr;
    }

private:
    std::filesystem::path m_dir;
};

// Loads the skin of another edition into the running GUI system; the main camera's
// background shows the new skin's scene picture.
inline void UseEdition(kplEGui3dSkinPro edition) {
    auto* skin = dynamic_cast<kplGui3dSkinPro*>(kpl::Stage::Gui::System::skin());
    if (!skin) return;
    skin->Init(edition);
    if (auto* camera = kpl::Stage::Gui::System::mainCamera())
        if (kplIGui3dImageProController* background = camera->background())
            background->set_image(skin->backgroundSceneTexture());
}

// The app area is what the main camera shows, as the app's screen manager makes it.
inline void UseCameraAppArea() {
    const engine::Vector3 view = kpl::Stage::Gui::System::mainCamera()->worldViewDelta();
    vnScreen::SetAppWidth(view.x, false);
    vnScreen::SetAppHeight(view.y, false);
}

} // namespace login_test
