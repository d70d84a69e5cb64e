/*
 * Shows a received value as text, shortened by a format chosen from its number of integer digits.
 * FormatText does the choosing and kpl_ruvo_OnData writes the result to the host's text;
 * refresh_gui handles placement and visibility and never sets the text, so a redraw keeps the last
 * value.
 */
#include "floorplan/widgets/kplRuvoInfoText.h"

#include "core/Utility.h"
#include "platform/Culture.h"
#include "platform/NumberFormat.h"
#include "toolkit/classic/kplIGui3dButtonController.h"
#include "toolkit/core/kplGui3dMeshText.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"

#include <cmath>
#include <cstdio>

namespace {

// The count of decimal digits of the integer part of |v| (1 below 1).
std::size_t IntegerDigits(double v) {
    // Truncating first keeps the rounding of "%.0f" from adding a digit: 9.99 counts as 1 digit,
    // not as the 2 of "10". The largest double has 309 integer digits, which the buffer holds.
    const double a = std::trunc(std::fabs(v));
    if (a < 1) return 1;
    char buf[400];
    const int n = std::snprintf(buf, sizeof buf, "%.0f", a);
    return n > 0 ? static_cast<std::size_t>(n) : 1;
}

} // namespace

kplRuvoInfoText::kplRuvoInfoText() : kplRuvoWidgetFrame(Steps{}) { bind_link(_ruvoController); }

std::string kplRuvoInfoText::FormatText(const std::string& text,
                                        const std::vector<kplRuvoConponentGuiTextFormat>& formats,
                                        const std::string& locale) {
    if (formats.empty()) return text;
    double value = 0;
    if (!kpl::Utility::StringToDouble(text, value) || !std::isfinite(value)) return text;
    const std::size_t count = IntegerDigits(value);
    for (std::size_t i = 0; i < formats.size(); ++i) {
        const kplRuvoConponentGuiTextFormat& f = formats[i];
        if (f.digits > count) continue;
        // Formats are expected in ascending order of digits, and a later one that also fits wins.
        // With digits 1, 4 and 7, the value 12345 (5 digits) passes over the first, since 5 >= 4,
        // and takes the second; divisor 1000, one decimal and suffix "k" give "12.3 k" in en-us.
        if (i + 1 < formats.size() && count >= formats[i + 1].digits) continue;
        const platform::Culture* culture = platform::Culture::Get(locale);
        if (!culture) culture = &platform::Culture::GetOr("en-us");
        return platform::FormatNumber(value / f.divisor, "N" + std::to_string(f.decimals), *culture) + " " + f.suffix;
    }
    // Reached when the value has fewer digits than the formats ask for; the text is then shown as
    // received.
    return text;
}

void kplRuvoInfoText::kpl_ruvo_OnData(const kpl::Ruvo::IFrame& frame) {
    const std::string text =
        FormatText(ValueAsText(frame), _componentGui.textFormats(), kplGui3dMeshText::localeName());
    if (kplIGui3dMeshText* t = host_text()) {
        t->set_text(text);
        t->Update();
    }
    refresh_status();
}

void kplRuvoInfoText::refresh_gui() {
    restore_look();
    kplIGui3dMeshText* text = host_text();
    kplIGui3dMesh* mesh = host_mesh();
    kplIGui3dMesh* circleMesh = circle() && circle()->item() ? circle()->item()->mesh() : nullptr;
    if (text) {
        engine::Color c = text->color();
        c.a = 1;
        text->set_color(c);
    }
    const bool textOnly = view_mode() == kplERuvoConponentGuiViewMode::TextOnly;
    if (mesh) {
        mesh->set_isEmpty(textOnly);
        _btn->item()->set_isInteractive(false);
        mesh->Update();
    }
    if (text) {
        if (textOnly) {
            text->set_anchor(engine::TextAnchor::UpperLeft);
            text->set_offset({0, 0, 0});
        } else {
            text->set_anchor(engine::TextAnchor::LowerCenter);
            text->set_offset(full_line_below(*text));
        }
    }
    if (circleMesh) circleMesh->set_isTrasparent(textOnly);
    if (text) text->Update();
    icon_refresh(0);
    display_visibility();
    // Hidden is left out, as display_visibility has already dealt with it and a disabled look
    // would have nothing to show.
    if (view_mode() != kplERuvoConponentGuiViewMode::Hidden && !_componentGui.isInteractive()) apply_disabled(true);
}
