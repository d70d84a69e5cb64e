#pragma once
// kplRuvoOpenBrowser: a link button of the floor-plan map ("browser") that binds no
// parameter and opens kplUrl (the component's "url/browser-url") in the system browser
// when clicked, unless its look is read-only. Only http and https addresses are opened
// (platform::SystemBrowser); an empty or other address (file:, javascript:, a path)
// opens nothing and is logged. Pressed, the icon is drawn at alpha 0.5, read-only or
// not. The icon is the standard state 0 of the frame.
#include "floorplan/widgets/kplRuvoWidgetFrame.h"

class kplRuvoOpenBrowser final : public kplRuvoWidgetFrame {
public:
    kplRuvoOpenBrowser();

    const std::string& kplUrl() const { return m_url; }
    void set_kplUrl(std::string url) { m_url = std::move(url); }

    // The alpha of the pressed icon.
    static constexpr float kPressedAlpha = 0.5f;

protected:
    void on_created() override;

private:
    std::string m_url;
    std::vector<kpl::ScopedConnection> m_buttonHandlers;
};
