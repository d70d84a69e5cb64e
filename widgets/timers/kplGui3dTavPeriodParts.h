#pragma once
// kplGui3dTavPeriodParts: what the rows with a start and an end date-time share (the
// forced-timer row and the schedule row): the start line (calendar button "_startButton",
// date text "_startDateText") and the end line ("_endButton", "_endDateText"), the two
// thin lines "_lines", the delete button "_deleteButton", and the date-time picker
// "_dateTimePicker" that a tap on a line's button or text opens for that side.
//
// The picker: one at a time (opening one destroys an open one without its handlers
// firing), an object of its own over the app area as the app aligns full-screen panels,
// 2 in front of the row, on the row's layer, on the side's date-time as the earliest day
// it offers. Its Cancel closes it; its Ok runs the row's handler, which reads the picked
// date-time through Picked (the period rules of kplGui3dTavPeriodRules) and closes it.
//
// The row owns one and calls these steps from its own onAwake, layout, setters and
// onDestroy. Main thread only.
#include "engine/Color.h"
#include "engine/Vector3.h"
#include "engine/text/TextTypes.h"
#include "platform/DateTime.h"
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class SceneObject;
class Texture2D;
} // namespace engine

class kplGui3dMeshChart;
class kplIGui3dBaseController;
class kplIGui3dButtonProController;
class kplIGui3dTextProController;
class kplIGui3dTavDateTimePickerProController;

class kplGui3dTavPeriodParts {
public:
    // `host` names the row in log lines ("forced-timer row", "schedule row").
    explicit kplGui3dTavPeriodParts(std::string host);
    ~kplGui3dTavPeriodParts();
    kplGui3dTavPeriodParts(const kplGui3dTavPeriodParts&) = delete;
    kplGui3dTavPeriodParts& operator=(const kplGui3dTavPeriodParts&) = delete;

    // Creates under `obj`, in this order, the start and end lines (a tap on a line runs
    // `open` with true for the start), the lines at local depth `linesZ` and the delete
    // button, whose tap runs `remove`.
    void Awake(engine::SceneObject& obj, float linesZ, std::function<void(bool isStart)> open,
               std::function<void()> remove);
    // Destroys an open picker (its handlers first), drops the parts' handlers and ends
    // the lines; harmless twice.
    void Destroy();

    // A button made by the GUI system under `parent`, named `name`, that keeps its look
    // in every state and shows `texture` tinted `color` (transparent: nothing drawn).
    static kplControllerRef<kplIGui3dButtonProController> Button(engine::SceneObject& parent, const char* name,
                                                                 std::shared_ptr<engine::Texture2D> texture,
                                                                 const engine::Color& color);
    // A button of `size` at `at`, its picture drawn at 0.6 of the shorter side.
    static void PlaceRect(kplIGui3dButtonProController* button, const engine::Vector3& size, const engine::Vector3& at);
    static void PlaceSquare(kplIGui3dButtonProController* button, float side, const engine::Vector3& at) {
        PlaceRect(button, {side, side, 0}, at);
    }
    // A text made by the GUI system under `parent`, named `name`, on a transparent
    // background, anchored `anchor`.
    static kplControllerRef<kplIGui3dTextProController> Field(engine::SceneObject& parent, const char* name,
                                                              engine::TextAnchor anchor);
    // Writes `text` into the field and draws it.
    static void ShowText(kplIGui3dTextProController* field, const std::string& text);
    // The date text of `value` in the app's "tav" pattern of the text locale.
    static std::string DateText(const platform::DateTime& value);

    // The lines through the four points (two segments), in the skin's line colour.
    void DrawLines(const std::array<engine::Vector3, 4>& points);
    // Every part (the open picker too) to `layer`, or at transparency `t`.
    void MoveToLayer(int layer);
    void SetTransparency(float t);

    // Opens the picker for the start or the end on `value`, on `layer`; `prepare` sets
    // the row's own options on it before the value. `ok` runs on its Ok. None opens
    // when no picker can be made (logged).
    void OpenPicker(bool isStart, const platform::DateTime& value, int layer,
                    const std::function<void(kplIGui3dTavDateTimePickerProController&)>& prepare,
                    std::function<void()> ok);
    // Lays an open picker over the app area again.
    void PlacePicker();
    void ClosePicker();
    // The date-time of the open picker for its side, taken by the period rules against
    // the other side: none when that side stays. With `anyStart` a start is taken
    // whatever the end (a row without an end).
    std::optional<platform::DateTime> Picked(const platform::DateTime& start, const platform::DateTime& end,
                                             bool anyStart = false) const;

    kplIGui3dButtonProController* startButton() const { return m_startButton.get(); }
    kplIGui3dButtonProController* endButton() const { return m_endButton.get(); }
    kplIGui3dButtonProController* deleteButton() const { return m_deleteButton.get(); }
    kplIGui3dTextProController* startText() const { return m_startDateText.get(); }
    kplIGui3dTextProController* endText() const { return m_endDateText.get(); }
    kplIGui3dTavDateTimePickerProController* picker() const { return m_dateTimePicker.get(); }
    bool pickerEditsStart() const { return m_pickerForStart; }
    const std::array<engine::Vector3, 4>& linesPoints() const { return m_linesPoints; }

private:
    std::array<kplIGui3dBaseController*, 6> parts() const;

    std::string m_host;
    kplControllerRef<kplIGui3dButtonProController> m_startButton;
    kplControllerRef<kplIGui3dTextProController> m_startDateText;
    kplControllerRef<kplIGui3dButtonProController> m_endButton;
    kplControllerRef<kplIGui3dTextProController> m_endDateText;
    kplControllerRef<kplIGui3dButtonProController> m_deleteButton;
    std::unique_ptr<kplGui3dMeshChart> m_lines;
    std::array<engine::Vector3, 4> m_linesPoints{};
    kplControllerRef<kplIGui3dTavDateTimePickerProController> m_dateTimePicker;
    bool m_pickerForStart = true;
    std::vector<kpl::ScopedConnection> m_connections;
    std::vector<kpl::ScopedConnection> m_pickerConnections;
};
