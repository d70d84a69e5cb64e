#pragma once
// vnUtility: the application utilities that the scene graph's nodes use to show their
// numbers with the nodes' lists of number formats.
#include "scene/SceneGraph.h"
#include "scene/vnTextFormat.h"

#include <string>
#include <vector>

class vnUtility {
public:
    // The same formats as the application's records, in the same order.
    static std::vector<vnTextFormat> AsVNTextFormat(const std::vector<kpl::Ruvo::SceneGraph::TextFormat>& formats);

    // The number at the start of `value` shown with the first format that fits its
    // count of integer digits: divided by the format's divisor, written with digit
    // grouping and the format's decimals in the text locale's culture (falling back to
    // "en-us"), then one blank and the suffix. `value` comes back unchanged when it
    // starts with no number, the list is empty or no format fits. Never fails.
    static std::string AsTextFormatString(const std::string& value, const std::vector<vnTextFormat>& formats);

    // The culture the numbers are written in: the locale of the text meshes, which the
    // GUI toolkit sets at start-up ("en-US" until then).
    static std::string textMeshesLocale();
    static void set_textMeshesLocale(std::string name);

    // `number` in the standard numeric format "N<decimals>" of the named culture
    // ("en-us" when that culture is unknown).
    static std::string FormatNumber(double number, int decimals, const std::string& cultureName);
};
