/*
 * Turns a received JSON object into a localized date and time and puts it into the host's text.
 * kpl_ruvo_OnData passes the frame's value and a clock to TimeText, which needs no widget state,
 * then refreshes the look. refresh_gui and on_first_frame decide how much of the icon is shown
 * around the text.
 */
#include "floorplan/widgets/kplRuvoTime.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/Culture.h"
#include "platform/DateTime.h"
#include "platform/NumberFormat.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

kplRuvoTime::kplRuvoTime() : kplRuvoWidgetFrame(Steps{}) { bind_link(_ruvoController); }

std::string kplRuvoTime::TimeText(const std::string& value, const platform::IClock& clock) {
    if (value.empty()) return {};
    // The raw value is the result until an object has been found: "abc" or a bare 5 comes back
    // unchanged. Once text is cleared below, a failure yields an empty string instead.
    std::string text = value;
    try {
        std::string error;
        const std::optional<kpl::JsonValue> root = kpl::kplJson::ParseValue(value, &error);
        if (!root) return text; // the reader logged why
        const kpl::JsonObjectPtr o = root->asObject();
        if (!o) throw kpl::kplException(kpl::EError::Failed, "No Main Data Found.");
        text.clear();
        // parts, keys and nowParts share one index order, from seconds up to years; changing one
        // means changing all three.
        int parts[6] = {}; // s, m, h, md, ym, y
        const char* keys[6] = {"s", "m", "h", "md", "ym", "y"};
        for (int i = 0; i < 6; ++i) {
            const kpl::JsonValue* v = o->find(keys[i]);
            if (!v) throw kpl::kplException(kpl::EError::Failed, std::string("no member \"") + keys[i] + "\"");
            const std::string t = v->TextForm().value_or("");
            if (!platform::TryParseInt32(t, parts[i], platform::Culture::Invariant()))
                throw kpl::kplException(kpl::EError::Failed,
                                        std::string("member \"") + keys[i] + "\" is no whole number");
        }
        // One reading serves all the parts, so a minute change between two readings cannot mix old
        // seconds with a new minute.
        const platform::DateTime now = platform::DateTime::FromSystemTime(clock.WallNow(), true);
        const int nowParts[6] = {now.Second(), now.Minute(), now.Hour(), now.Day(), now.Month(), now.Year()};
        // With y, ym and md at -1, h 7, m 30 and s 0, the result is today at 07:30:00.
        for (int i = 0; i < 6; ++i)
            if (parts[i] == -1) parts[i] = nowParts[i];
        // Checked after the substitution, so md 31 with ym -1 passes in a month of 31 days and
        // fails in a shorter one.
        const std::optional<platform::DateTime> at =
            platform::DateTime::FromParts(parts[5], parts[4], parts[3], parts[2], parts[1], parts[0]);
        if (!at) throw kpl::kplException(kpl::EError::Failed, "no such date and time");
        (void)kplGui3dMeshText::locale(); // the floor-plan's culture becomes the current one
        text = at->ToString("g", platform::Culture::Current());
    } catch (const std::exception& e) {
        kpl::Console::WriteLine("[floor-plan] time: " + std::string(e.what()));
    }
    return text;
}

void kplRuvoTime::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    const std::string text = TimeText(ValueAsText(frame), m_clock ? *m_clock : platform::DefaultClock());
    if (kplIGui3dMeshText* t = host_text()) {
        t->set_text(text);
        t->Update();
    }
    refresh_status();
}

void kplRuvoTime::on_first_frame() {
    // TextOnly empties the mesh and stops the icon taking input once, at the first frame;
    // refresh_gui then just updates the text.
    if (view_mode() == kplERuvoConponentGuiViewMode::TextOnly) {
        if (kplIGui3dMesh* mesh = host_mesh()) {
            mesh->set_isEmpty(true);
            _btn->item()->set_isInteractive(false);
            mesh->Update();
        }
        if (kplIGui3dMeshText* text = host_text()) {
            text->set_anchor(engine::TextAnchor::UpperLeft);
            text->Update();
        }
    }
    refresh_gui();
}

void kplRuvoTime::refresh_gui() {
    restore_look();
    const kplERuvoConponentGuiViewMode mode = view_mode();
    if (mode == kplERuvoConponentGuiViewMode::Classic || mode == kplERuvoConponentGuiViewMode::Modal ||
        mode == kplERuvoConponentGuiViewMode::TextOnly) {
        if (kplIGui3dMeshText* text = host_text()) text->Update();
    } else {
        icon_refresh(0);
    }
    display_visibility();
    // Runs last, over the look built above. Hidden is left out, as it has nothing to dim.
    if (mode != kplERuvoConponentGuiViewMode::Hidden && !_componentGui.isInteractive()) apply_disabled(true);
}
