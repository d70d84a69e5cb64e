#pragma once
// The chart panel's legend box: a framed column of rows, each a name in a colour and a value text
// (see kplGui3dTavChartInfoProController).
#include "engine/Color.h"
#include "toolkit/core/kplIGui3dBaseController.h"

#include <string>

class kplIGui3dTavChartInfoProController : public virtual kplIGui3dBaseController {
public:
    // Appends a row showing chartName in chartColor and chartValue in chartValueColor, then lays the
    // box out (the earlier rows share the height with it at once).
    virtual void addRow(const std::string& chartName, const engine::Color& chartColor, const std::string& chartValue,
                        const engine::Color& chartValueColor) = 0;
    // Removes every row; the next row takes background A again.
    virtual void RemoveAllRow() = 0;
};
