#pragma once
// tavSelector: the entry component on the app's first scene object. When it is made it
// sets one vertical sync per frame and the invariant culture, takes the device's
// identifier, adds the web page manager and attaches the main controller the stored
// visual style asks for: the dashboard multiTAV for "Dashboard" in any letter case, the
// single-server tav_model for anything else.
//
// process-wide: the device identifier, because the app runs on one device.
#include "engine/Component.h"

#include <queue>
#include <string>
#include <string_view>

// The app's visual styles.
enum class AppVisualStyle { Normal = 0, Dashboard = 1 };
std::string ToString(AppVisualStyle style);

class tavSelector : public engine::Component {
public:
    tavSelector();

    // The device's identifier, taken when the entry component was made ("" before).
    static const std::string& DevID();
    // The style a stored "AppVisualStyle" text selects.
    static AppVisualStyle StyleOf(std::string_view stored);

protected:
    void OnCreate() override;

private:
    std::queue<std::string> m_errors;
};
