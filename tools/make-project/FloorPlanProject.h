#pragma once
// tav::FloorPlanProject: the floor-plan project form of a description ("floorplan"
// instead of "project"), written as a person would describe it and expanded into the
// project JSON the floor-plan scene reads ("Application" with "iconsPans", "Users",
// "Components") and the pictures it needs (icon sheets, their "selected_" variants and
// the map backgrounds, as "image" rows):
//   {"floorplan": {
//     "sheets": [{"id": "fp", "path": "img/fp-icons.png", "cell": 64, "columns": 4,
//                 "color": "FFFFFF", "selectedColor": "FFD54F",
//                 "icons": [{"name": "home", "glyph": "f015"}, ...]}],
//     "components": [ component objects, as they stand but their "icons" (as below), and
//                     "cache" "false" where they have none ],
//     "users": [{"name": "anna", "leftBar": 230, "topBar": 180, "canvas": {"w": 1920, "h": 1080},
//                "logout": "power",           (absent: no logout item)
//                ... other user keys as they stand (defaults below) ...,
//                "dock": [{"name": "Ground", "icon": "home",
//                          "maps": [{"name": "Living", "icon": "sofa", "color": "2A3038",
//                                    "plan": { a floor plan, see ProjectPictures } or
//                                    "draw": { a filled picture },
//                                    "components": [{"name": "Lamp", "reference": "1000",
//                                                    "x": 400, "y": 300, "w": 96, "h": 96,
//                                                    "icons": ["lamp", "lamp_on"], ...}]}]}]}]}}
// An icon is a name of a sheet's icon, or {"name", "color", "scaleFactor", "enableColors"};
// it becomes the icon object of the project (its sheet id, its cell's offset as negative
// pixels, the cell's size, its colour). A placement is as large as w x h canvas pixels
// through its width and height scale factors; its other keys stand as they are.
#include "core/kplJson.h"

#include <string>
#include <vector>

namespace tav {

class FloorPlanProject {
public:
    // Expands `floorplan` into the project and the image entries of a description (in
    // the "images" form of ProjectBuilder); false (with the reason in `error`) when the
    // description is malformed.
    static bool Expand(const kpl::JsonObject& floorplan, kpl::JsonObjectPtr& project,
                       std::vector<kpl::JsonObjectPtr>& images, std::string* error);
    // The path of the selected variant of a picture ("img/a.png": "img/selected_a.png").
    static std::string SelectedPath(const std::string& path);
};

} // namespace tav
