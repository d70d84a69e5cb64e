/*
 * Takes a series of screenshots in store sizes when one of the keys 1 to 5 is pressed. The key
 * picks one of five lists that share the same sizes and differ in the digit of their file names.
 * OnUpdate starts the routine co_TakeResolution, which renders each entry through a camera made in
 * OnCreate and writes it as a PNG into the "Screenshots" folder. m_running is shared by both and
 * keeps a second series from starting while one runs.
 */
#include "services/DravioScreenshot.h"

#include "core/Console.h"
#include "engine/SceneObject.h"
#include "engine/Screen.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "toolkit/core/Factory.h"
#include "toolkit/core/kplMathUtility.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace {

// The stem keeps file names apart where sizes do not: two entries are 2048 x 2732 but end in
// different files.
struct StoreResolution {
    int width;
    int height;
    const char* stem; // the file name without the list's digit and ".png"
};

// The store resolutions, in order; 1536 x 2008 and 1269 x 2304 are the stores' own sizes.
constexpr std::array<StoreResolution, 10> kResolutions{{
    {640, 960, "_3_5_"},
    {640, 1136, "_4_0_"},
    {750, 1334, "_4_7_"},
    {1242, 2208, "_5_5_"},
    {1536, 2008, "_ipad_"},
    {2048, 2732, "_ipad_pro_"},
    {1080, 1920, "_play_store_mobile_"},
    {1269, 2304, "_play_store_tablet_"},
    {1242, 2688, "_6_5_"},
    {2048, 2732, "_ipad_pro_3gen_"},
}};

std::vector<screenshotData> MakeList(int digit) {
    std::vector<screenshotData> list;
    for (const auto& r : kResolutions)
        list.emplace_back(r.width, r.height, std::string(r.stem) + std::to_string(digit) + ".png");
    return list;
}

// Clears the running flag however the sequence ends (done, failed, stopped).
struct RunningFlag {
    // A reference to the owner's member, so the owner must outlive the routine that holds this
    // object.
    bool& flag;
    explicit RunningFlag(bool& f) : flag(f) { flag = true; }
    ~RunningFlag() { flag = false; }
    // A copy would clear the flag when it is destroyed, while the series is still running.
    RunningFlag(const RunningFlag&) = delete;
    RunningFlag& operator=(const RunningFlag&) = delete;
};

bool WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        error = "cannot open " + file.string();
        return false;
    }
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // Closing before the check flushes the buffer, so a failure that shows only then, such as a
    // full disk, is still reported.
    out.close();
    if (!out) {
        error = "cannot write " + file.string();
        return false;
    }
    return true;
}

} // namespace

DravioScreenshot::DravioScreenshot()
    : m_firstScene(MakeList(0)), m_secondScene(MakeList(1)), m_thirdScene(MakeList(2)), m_fourthScene(MakeList(3)),
      m_fifthScene(MakeList(4)) {
    std::error_code ec;
    // The error_code form gives an empty path on failure where the plain one would throw. The
    // routine later replaces this value with the screenshot folder.
    m_path = std::filesystem::current_path(ec).string();
}

const std::vector<screenshotData>& DravioScreenshot::scene(int index) const {
    switch (index) {
    case 1: return m_secondScene;
    case 2: return m_thirdScene;
    case 3: return m_fourthScene;
    case 4: return m_fifthScene;
    // Index 0 and every index outside 1 to 4 give the first list.
    default: return m_firstScene;
    }
}

void DravioScreenshot::OnCreate() {
    engine::Camera* camera = kpl::Stage::Factory::CreateCamera(nullptr);
    camera->transform().set_position({0, 0, -100});
    camera->set_orthographic(true);
    camera->set_orthographicSize(1);
    camera->set_clearFlags(engine::CameraClearFlags::Depth);
    camera->set_backgroundColor({0, 0, 0, 1});
    camera->set_rect(engine::Rect(0, 0, 1, 1));
    camera->set_depth(1000);
    // occlusion culling does not exist in our renderer
    m_oCam = camera;
}

void DravioScreenshot::OnUpdate() {
    static constexpr std::array<engine::KeyCode, 5> kKeys{engine::KeyCode::Alpha1, engine::KeyCode::Alpha2,
                                                          engine::KeyCode::Alpha3, engine::KeyCode::Alpha4,
                                                          engine::KeyCode::Alpha5};
    for (int i = 0; i < static_cast<int>(kKeys.size()); ++i) {
        // The keys are tested in order and the first one pressed ends the update, so two keys in
        // one frame start one series, that of the lower digit.
        if (!engine::Input::GetKeyDown(kKeys[static_cast<std::size_t>(i)])) continue;
        if (m_running) {
            kpl::Console::WriteLine("DravioScreenshot: a sequence is running; key ignored");
            return;
        }
        StartRoutine("co_TakeResolution", co_TakeResolution(scene(i)));
        return;
    }
}

void DravioScreenshot::OnDestroy() {
    // The whole scene object goes, not just the camera on it; the handle may already be empty.
    if (engine::Camera* camera = m_oCam.get()) engine::Destroy(camera->sceneObject());
}

// The list is taken by value so that the routine owns its copy across the pauses.
engine::Routine DravioScreenshot::co_TakeResolution(std::vector<screenshotData> list) {
    RunningFlag running(m_running);
    std::error_code ec;
    const std::filesystem::path folder = std::filesystem::current_path(ec) / "Screenshots";
    m_path = folder.string() + "/";
    std::filesystem::create_directories(folder, ec);
    // A folder that already exists is no error, so this catches only a real failure, and it stops
    // the series before any resizing.
    if (ec) {
        kpl::Console::WriteLine("DravioScreenshot: cannot create " + folder.string() + ": " + ec.message());
        co_return;
    }
    // Every entry is fitted into the screen the sequence started on, so the screen does
    // not shrink from entry to entry.
    const engine::Vector3 container{static_cast<float>(engine::Screen::width()),
                                    static_cast<float>(engine::Screen::height()), 0};
    for (const screenshotData& entry : list) {
        const engine::Vector3 fitted = kplMathUtility::LetterBox(
            container, {static_cast<float>(entry.Width()), static_cast<float>(entry.Height()), 0});
        // The screen only takes the entry's proportions; the picture gets its full size from the
        // render texture below.
        engine::Screen::SetSize(static_cast<int>(fitted.x), static_cast<int>(fitted.y));
        co_await engine::WaitSeconds{1.0f};

        // Fetched again after each pause, because the camera may have been destroyed in the
        // meantime.
        engine::Camera* camera = m_oCam.get();
        if (!camera) {
            kpl::Console::WriteLine("DravioScreenshot: the camera is gone");
            co_return;
        }
        auto target = engine::RenderTexture::Create(entry.Width(), entry.Height(), 24);
        auto picture = engine::Texture2D::Create(entry.Width(), entry.Height(), engine::TextureFormat::RGB24, false);
        camera->set_targetTexture(target);
        camera->Render();
        // ReadPixels reads from the active render texture, so the target has to be active before
        // it is called.
        engine::RenderTexture::set_active(target);
        picture->ReadPixels(engine::Rect(0, 0, static_cast<float>(entry.Width()), static_cast<float>(entry.Height())),
                            0, 0);
        // Camera and active texture let go of the target before it is destroyed below.
        camera->set_targetTexture(nullptr);
        engine::RenderTexture::set_active(nullptr);

        const std::vector<std::uint8_t> png = picture->EncodeToPNG();
        // the two textures go as soon as the file is written
        target->Destroy();
        picture->Destroy();
        target.reset();
        picture.reset();

        std::string error;
        if (png.empty()) error = "no picture for " + entry.Name();
        // The return value is not needed: a non-empty error marks the failure. It ends the whole
        // series, and pictures already written stay.
        if (error.empty()) WriteFile(folder / entry.Name(), png, error);
        if (!error.empty()) {
            kpl::Console::WriteLine("DravioScreenshot: " + error);
            co_return;
        }
    }
}
