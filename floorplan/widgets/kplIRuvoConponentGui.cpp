/*
 * Gives the enumerator names of the view, hide and interactive modes as text, and the plain
 * decimal number for a value that has no enumerator.
 */
#include "floorplan/widgets/kplIRuvoConponentGui.h"

std::string ToString(kplERuvoConponentGuiViewMode e) {
    switch (e) {
    case kplERuvoConponentGuiViewMode::Widget: return "Widget";
    case kplERuvoConponentGuiViewMode::Classic: return "Classic";
    case kplERuvoConponentGuiViewMode::Modal: return "Modal";
    case kplERuvoConponentGuiViewMode::TextOnly: return "TextOnly";
    case kplERuvoConponentGuiViewMode::Hidden: return "Hidden";
    case kplERuvoConponentGuiViewMode::KeepOpened: return "KeepOpened";
    case kplERuvoConponentGuiViewMode::ClassicWithText: return "ClassicWithText";
    }
    // Reached by a value cast from an integer outside the enumerators, so 9 gives "9". The switch
    // has no default, which lets compilers warn when an enumerator is added without its case.
    return std::to_string(static_cast<int>(e));
}

std::string ToString(kplERuvoComponentGuiHideMode e) {
    switch (e) {
    case kplERuvoComponentGuiHideMode::Never: return "Never";
    case kplERuvoComponentGuiHideMode::Always: return "Always";
    case kplERuvoComponentGuiHideMode::Logic: return "Logic";
    }
    // Same fallback as for the view mode: 3 gives "3", which can't be mistaken for a named rule.
    return std::to_string(static_cast<int>(e));
}

std::string ToString(kplERuvoComponentGuiInteractiveMode e) {
    switch (e) {
    case kplERuvoComponentGuiInteractiveMode::Never: return "Never";
    case kplERuvoComponentGuiInteractiveMode::Always: return "Always";
    case kplERuvoComponentGuiInteractiveMode::Logic: return "Logic";
    }
    return std::to_string(static_cast<int>(e));
}
