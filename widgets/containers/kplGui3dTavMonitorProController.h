#pragma once
// kplGui3dTavMonitorProController: the log monitor, a full-area panel that shows text
// lines as a growing list of user rows, newest at the bottom, under three buttons a
// third of its width each and one row height R high: "PAUSE" (a toggle: switching it on
// raises onPause, off onResume), "CLEAR" (removes every row) and "AUTOSCROLL" (a toggle
// that only changes its own look; the list never scrolls by itself). The buttons show
// the skin's selection colour while they are on or pressed.
//
// Each line becomes the row "logRow_<n>", n counting every line the monitor received
// (clears included), 1.5 R high, its text wrapped at any character when it is wider
// than the row; a wrapped line makes its row taller (half a row height more than the
// text), so it never runs over the rows around it. The rows' background alternates
// tavBackgroundColorA and tavBackgroundColorB across clears. At most 100 rows are kept: before a line joins a full
// list, the ten oldest go. The monitor keeps accepting lines while paused: stopping the flow is the owner's business.
//
// The layout runs on Update, on a size or screen change and after each added line.
// Built by onAwake (from its shell, kplGui3dTavMonitorPro); main thread only.
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dListProController.h"
#include "widgets/containers/kplIGui3dTavMonitorProController.h"

#include <cstdint>
#include <memory>

namespace engine {
class Component;
}

class kplGui3dButtonProController;

class kplGui3dTavMonitorProController final : public kplIGui3dTavMonitorProController {
public:
    // The most rows kept, and how many of the oldest go when a line joins a full list.
    static constexpr int kMaxRows = 100;
    static constexpr int kDropRows = 10;

    kplGui3dTavMonitorProController();
    ~kplGui3dTavMonitorProController() override;
    kplGui3dTavMonitorProController(const kplGui3dTavMonitorProController&) = delete;
    kplGui3dTavMonitorProController& operator=(const kplGui3dTavMonitorProController&) = delete;

    void onAwake(engine::Component* behaviour);
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override;
    void Update() override;

    void addLogToList(const std::string& text, ELogType logType) override;
    kplGui3dTavMonitorProEvent& onPause() override { return m_onPause; }
    void set_onPause(const kplGui3dTavMonitorProEvent& handler) override { m_onPause = handler; }
    kplGui3dTavMonitorProEvent& onResume() override { return m_onResume; }
    void set_onResume(const kplGui3dTavMonitorProEvent& handler) override { m_onResume = handler; }

    // The parts, for the library's own code and tests.
    kplIGui3dListProController* list() const { return m_list.get(); }
    kplIGui3dButtonProController* pauseButton() const { return m_pauseButton.get(); }
    kplIGui3dButtonProController* clearButton() const { return m_clearButton.get(); }
    kplIGui3dButtonProController* autoScrollButton() const { return m_autoScrollButton.get(); }

private:
    void update_presentation();
    // Sizes a row `width` wide and 1.5 row heights tall, taller when its wrapped line needs it.
    void fit_row(kplIGui3dBaseController& row, float width);
    kplControllerRef<kplIGui3dButtonProController> create_button(const char* name, const char* label, bool toggle);
    void on_pause_clicked();
    void clear_rows();

    std::unique_ptr<kplGui3dButtonProController> m_base;
    kplControllerRef<kplIGui3dButtonProController> m_pauseButton;
    kplControllerRef<kplIGui3dButtonProController> m_clearButton;
    kplControllerRef<kplIGui3dButtonProController> m_autoScrollButton;
    kplControllerRef<kplIGui3dListProController> m_list;
    std::int64_t m_lineCounter = -1;
    bool m_colorA = true;
    float m_zHeight = 0;
    kplGui3dTavMonitorProEvent m_onPause;
    kplGui3dTavMonitorProEvent m_onResume;
};
