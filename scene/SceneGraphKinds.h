#pragma once
// The node kinds of kpl::Ruvo::SceneGraph.
//
// A kind listed in TAV_SCENE_BARE_KINDS has only its number, its text form and its
// Clone: it takes the common keys and the base's value handling until its own keys and
// value are built. A kind that gets its own fields moves out of that list into a class
// of its own below (or into a header of its own included here).
#include "core/Value.h"
#include "scene/SceneGraphActuators.h"
#include "scene/SceneGraphBase.h"
#include "scene/SceneGraphDisplays.h"
#include "scene/SceneGraphLights.h"
#include "scene/SceneGraphSetPoints.h"
#include "scene/SceneWeekTimerCollection.h"
#include "scene/SceneWeekTimerCollectionCalendar.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

namespace kpl::Ruvo {

#define TAV_SCENE_BARE_KINDS(X) X(Shell)

#define TAV_SCENE_DEFINE_BARE_KIND(kind)               \
    class SceneGraph::kind : public SceneGraph::Base { \
    public:                                            \
        using Base::Base;                              \
        TAV_SCENE_KIND_IDENTITY(kind)                  \
    };
TAV_SCENE_BARE_KINDS(TAV_SCENE_DEFINE_BARE_KIND)
#undef TAV_SCENE_DEFINE_BARE_KIND

// A week timer of the project: its timers are the base's week timers.
class SceneGraph::WeekTimer : public SceneGraph::Base {
public:
    using Base::Base;
    EType eType() const override { return EType::WeekTimer; }
    std::string ToString() const override;
    std::unique_ptr<Base> Clone() const override { return CloneAs<WeekTimer>(); }
    void Init() override;
    // "gui/default", when present, read as a boolean (another text ends the component).
    void ParseComponentKeys(SceneGraph& graph, const JsonObject& record) override;

    bool isDefault = false;
};

// Assigns the week timers of its collection to calendar dates; its server value is the
// calendar's JSON text.
class SceneGraph::WeekTimerCalendar : public SceneGraph::Base {
public:
    using Base::Base;
    using Base::SetValue;
    TAV_SCENE_KIND_IDENTITY(WeekTimerCalendar)
    void Init() override;
    std::string ValueToString() const override { return m_value; }
    // A CharString value: stored, and the calendar's days are rebuilt from it.
    void SetValue(const IFrame& frame) override;
    // Nothing when the text equals the stored one; otherwise stored, the days rebuilt,
    // then the Model callback.
    void SetValue(const std::string& value);
    // SetValue of the calendar's JSON text.
    void SetValue(const SceneWeekTimerCollectionCalendar& value);

    // A new calendar over that collection.
    void SetWeekTimerCollection(const SceneWeekTimerCollection& collection);
    const std::string& value() const { return m_value; }
    SceneWeekTimerCollectionCalendar& timersCalendar() { return m_timersCalendar; }

    // Read by the project parse: the references of the week timers the calendar holds
    // ("gui/weeks") and of the components they control ("gui/componentstocontrol").
    std::vector<std::string> weeks;
    std::vector<std::string> componentsToControl;

protected:
    SceneWeekTimerCollectionCalendar m_timersCalendar;
    std::string m_value;
};

// A Bluetooth iBeacon of the project.
class SceneGraph::IBeacon : public SceneGraph::Base {
public:
    using Base::Base;
    TAV_SCENE_KIND_IDENTITY(IBeacon)
    void Init() override;

    const std::string& value() const { return m_value; }
    const std::string& UUID() const { return m_uuid; }
    void set_UUID(std::string v) { m_uuid = std::move(v); }
    const std::string& Major() const { return m_major; }
    void set_Major(std::string v) { m_major = std::move(v); }
    const std::string& Minor() const { return m_minor; }
    void set_Minor(std::string v) { m_minor = std::move(v); }
    float StatusLevel() const { return m_statusLevel; }
    void set_StatusLevel(float v) { m_statusLevel = v; }
    const std::vector<std::string>& Users() const { return m_users; }
    void set_Users(std::vector<std::string> v) { m_users = std::move(v); }
    Switch* Status() const { return m_status; }
    void set_Status(Switch* v) { m_status = v; }

protected:
    std::string m_value;
    std::string m_uuid;
    std::string m_major;
    std::string m_minor;
    float m_statusLevel = std::numeric_limits<float>::lowest();
    std::vector<std::string> m_users;
    Switch* m_status = nullptr;
};

} // namespace kpl::Ruvo

// The kinds with content of their own beyond the actuators.
#include "scene/SceneGraphContainers.h"
#include "scene/SceneGraphFeatureKinds.h"
