#pragma once
// DravioScreenshot: a tool component for store screenshots. While it runs, the keys 1
// to 5 each start a sequence over ten store resolutions: for each one the screen is
// letter-boxed to the resolution's shape within the screen size the sequence started
// on, and after one second the tool's camera is rendered at the full resolution and
// written as a PNG file into "Screenshots/" below the process's current directory.
//
// One sequence runs at a time: a key pressed while one runs is ignored, since two
// sequences would resize the screen against each other. The two textures made for
// each file are released once the file is written. A file that cannot be written ends
// the sequence with a log line; the files written before stay.
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"
#include "services/screenshotData.h"

#include <string>
#include <vector>

namespace engine {
class Camera;
}

class DravioScreenshot final : public engine::Component {
public:
    DravioScreenshot();

    // The camera rendered for every file.
    engine::Camera* camera() const { return m_oCam.get(); }
    // The output folder: the current directory at construction, the screenshot folder
    // once a sequence has started.
    const std::string& path() const { return m_path; }
    // The five sequences (index 0 for the key 1).
    const std::vector<screenshotData>& scene(int index) const;
    bool isRunning() const { return m_running; }

protected:
    void OnCreate() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    engine::Routine co_TakeResolution(std::vector<screenshotData> list);

    std::string m_path;
    engine::Handle<engine::Camera> m_oCam;
    std::vector<screenshotData> m_firstScene;
    std::vector<screenshotData> m_secondScene;
    std::vector<screenshotData> m_thirdScene;
    std::vector<screenshotData> m_fourthScene;
    std::vector<screenshotData> m_fifthScene;
    bool m_running = false;
};
