/*
 * Gives scene nodes their start state and carries a calendar's text both ways. A calendar keeps
 * its JSON text and the days built from it side by side: each new text, from a frame or the app,
 * is stored first and then parsed into days.
 */
#include "scene/SceneGraphKinds.h"

#include "protocol/Frame.h"
#include "scene/SceneJson.h"

#include <fmt/format.h>

namespace kpl::Ruvo {

std::string SceneGraph::WeekTimer::ToString() const {
    return KindText("WeekTimer") + fmt::format(",default={}", isDefault ? "True" : "False");
}

void SceneGraph::WeekTimer::Init() {
    Base::Init();
    isDefault = false;
    set_isLogicComponent(false);
}

void SceneGraph::WeekTimer::ParseComponentKeys(SceneGraph&, const JsonObject& record) {
    if (auto text = scenejson::OptText(record, "gui/default")) isDefault = scenejson::ToBool(*text, "gui/default");
}

void SceneGraph::WeekTimerCalendar::Init() {
    Base::Init();
    m_value.clear();
    m_timersCalendar.RemoveAllTimers();
    weeks.clear();
    componentsToControl.clear();
}

void SceneGraph::WeekTimerCalendar::SetWeekTimerCollection(const SceneWeekTimerCollection& collection) {
    m_timersCalendar = SceneWeekTimerCollectionCalendar(collection);
}

void SceneGraph::WeekTimerCalendar::SetValue(const IFrame& frame) {
    ReceiveFrame(frame, kpl::EValue::CharString, [&] {
        m_value = frame.GetAsString();
        m_timersCalendar.BuildDaysFromJsonData(m_value);
    });
}

void SceneGraph::WeekTimerCalendar::SetValue(const std::string& value) {
    // An equal text stops here, so the days are not rebuilt and no Model change is raised.
    if (value == m_value) return;
    m_value = value;
    m_timersCalendar.BuildDaysFromJsonData(m_value);
    ChangedByModel(std::nullopt);
}

void SceneGraph::WeekTimerCalendar::SetValue(const SceneWeekTimerCollectionCalendar& value) {
    // Only the text is taken over: the days are parsed from it again, and a calendar that gives
    // the stored text changes nothing.
    SetValue(value.ToString());
}

void SceneGraph::IBeacon::Init() {
    Base::Init();
    // For float, min() would be the smallest positive normal number; lowest() is below every other
    // finite level.
    m_statusLevel = std::numeric_limits<float>::lowest();
    m_uuid.clear();
    m_major.clear();
    m_minor.clear();
    m_users = {};
    m_status = nullptr;
}

} // namespace kpl::Ruvo
