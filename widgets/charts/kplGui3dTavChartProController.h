#pragma once
// kplGui3dTavChartProController: the chart panel (kplIGui3dTavChartProController). Its item (a
// panel button that draws nothing) covers the panel; the axes box takes W / 1.2 by H / 1.2 with the
// plot (the stencil chart "_stencilChart") on its plot area, the date label along the top, the
// date-picker button in the top right corner, the view selector in the bottom right corner and the
// arrows halfway down the left and right edges. The first document makes the time line's knob
// ("_timeLineButton") under the plot, its line ("_timeLine") over the plot while the knob is held
// and the track it runs along; dragging the knob fills the legend ("_chartInfo") with the time
// under the line and the values of every series there.
//
// The panel never changes its own date or view: an arrow raises onDateChange with the current date
// stepped by the view (calendar months and years: 31 January plus one month is the end of
// February), a picked day raises it with that day at midnight (and keeps it as the current date);
// the label changes only when the host sets currentDate. Day and month names come from the text
// locale's culture ("en-US" when it names none).
//
// Built by onAwake (from its shell, kplGui3dTavChartPro); main thread only.
#include "platform/Culture.h"
#include "toolkit/core/kplControllerRef.h"
#include "widgets/charts/EAxisXType.h"
#include "widgets/charts/kplIGui3dTavChartProController.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Component;
}

class kplGui3dButtonProController;
class kplIGui3dButtonProController;
class kplIGui3dChartProController;
class kplIGui3dImageProController;
class kplIGui3dTavAxisProController;
class kplIGui3dTavChartInfoProController;
class kplIGui3dTextProController;
class kplIGui3dYearCalendarProController;

class kplGui3dTavChartProController final : public kplIGui3dTavChartProController {
public:
    kplGui3dTavChartProController();
    ~kplGui3dTavChartProController() override;
    kplGui3dTavChartProController(const kplGui3dTavChartProController&) = delete;
    kplGui3dTavChartProController& operator=(const kplGui3dTavChartProController&) = delete;

    void onAwake(engine::Component* behaviour);
    // Destroys an open calendar, then releases the base button.
    void onDestroy();

    kplIGui3dItem* item() const override;
    kplIGui3dMeshText* text() const override;
    float zHeight() const override { return m_zHeight; }
    void Update() override;

    void SetData(const std::string& jsonData) override;
    kplIGui3dDropDownProController* viewSelector() const override { return m_viewSelector.get(); }
    void SetDatePickerButton(std::shared_ptr<engine::Texture2D> texture, engine::Color32 textureColor,
                             const engine::Vector3& textureSize, const engine::Vector3& textureOffset,
                             const engine::Vector2& contentSize) override;
    kplIGui3dTavChartCalendarProEvent& onDateChange() override { return m_onDateChange; }
    platform::DateTime currentDate() const override { return m_currentDate; }
    void set_currentDate(const platform::DateTime& date) override;
    bool isZoomable() const override;
    void set_isZoomable(bool value) override;
    bool IsMapStyle() const override { return m_isMapStyle; }
    void set_IsMapStyle(bool value) override;
    void SetColor(engine::Color32 color) override;
    EvnChartViewType defaultView() const override { return m_defaultView; }
    void set_defaultView(EvnChartViewType view) override { m_defaultView = view; }

    kplGui3dButtonProController* baseItemRow() const { return m_baseItem.get(); }

    // The legend's first row for the place r on the view's span (0..24 hours, 0..7 days, 0..31
    // days, 0..365 days): name and value, none for Unknown and for a day past the month's end.
    static std::optional<std::pair<std::string, std::string>>
    FirstLegendRow(Assets::vn::Extension::EAxisXType type, float r, const platform::DateTime& currentDate,
                   const std::array<std::string, 7>& weekNames, const platform::Culture& culture);

    // The knob's pointer steps (the toolkit reports a move before the drag step).
    void onTimeLineDown();
    void onTimeLineMove();
    void onTimeLineDrag();
    void onTimeLineUp();
    // Refills the legend for the line's place, making it first when there is none.
    void updateChartInfo();
    // The arrows' clicks.
    void StepNext() { step(+1); }
    void StepPrev() { step(-1); }
    // The date-picker button's click: opens the calendar (once).
    void OpenDatePicker();
    // The calendar's day click.
    void onDaySelected();

    // For the library's own code and tests.
    kplIGui3dChartProController* chart() const { return m_chart.get(); }
    kplIGui3dTavAxisProController* axis() const { return m_axis.get(); }
    kplIGui3dTavChartInfoProController* charInfo() const { return m_charInfo.get(); }
    kplIGui3dButtonProController* timeLine() const { return m_timeLine.get(); }
    kplIGui3dImageProController* timeLineButton() const { return m_timeLineButton.get(); }
    kplIGui3dButtonProController* arrowNext() const { return m_arrowNext.get(); }
    kplIGui3dButtonProController* arrowPrev() const { return m_arrowPrev.get(); }
    kplIGui3dImageProController* datePickerButton() const { return m_datePickerButton.get(); }
    kplIGui3dTextProController* dateLabel() const { return m_dateLabel.get(); }
    kplIGui3dImageProController* track() const { return m_timeLineLine.get(); }
    kplIGui3dYearCalendarProController* datePikerCalendar() const { return m_datePikerCalendar.get(); }
    const std::array<std::string, 7>& weekNames() const { return m_weekNames; }
    bool isOnDrag() const { return m_isOnDrag; }
    // The line's x in the panel (P) and its fraction of the plot's width.
    float linePosition() const;
    float lineFraction() const;

private:
    void update_presentation();
    void set_axis(const std::string& jsonData);
    void create_time_line();
    void step(int direction);
    void close_calendar();
    // The legend's height: `share` of a row per series.
    float legend_height(float share) const;
    void on_layer_changed(int layer);
    void on_transparency_changed(float t);
    std::vector<kplIGui3dBaseController*> parts() const;

    std::unique_ptr<kplGui3dButtonProController> m_baseItem;
    kplControllerRef<kplIGui3dChartProController> m_chart;
    kplControllerRef<kplIGui3dTavAxisProController> m_axis;
    kplControllerRef<kplIGui3dTavChartInfoProController> m_charInfo;
    kplControllerRef<kplIGui3dButtonProController> m_timeLine;
    kplControllerRef<kplIGui3dButtonProController> m_arrowNext;
    kplControllerRef<kplIGui3dButtonProController> m_arrowPrev;
    kplControllerRef<kplIGui3dImageProController> m_timeLineButton;
    kplControllerRef<kplIGui3dYearCalendarProController> m_datePikerCalendar;
    kplControllerRef<kplIGui3dImageProController> m_datePickerButton;
    kplControllerRef<kplIGui3dDropDownProController> m_viewSelector;
    kplControllerRef<kplIGui3dTextProController> m_dateLabel;
    kplControllerRef<kplIGui3dImageProController> m_timeLineLine;
    const platform::Culture* m_culture = nullptr;
    std::array<std::string, 7> m_weekNames;
    kplIGui3dTavChartCalendarProEvent m_onDateChange;
    platform::DateTime m_currentDate;
    bool m_isOnDrag = false;
    bool m_isMapStyle = false;
    EvnChartViewType m_defaultView = EvnChartViewType::Unknown;
    float m_zHeight = 0;
    float m_handleDrop = 0; // how far the knob and the track stand under their place to clear the x labels
    std::vector<kpl::ScopedConnection> m_connections;
};
