#pragma once
// The demo project's climate icon sheet ("img/demo-w90.png", srcId "sheet-w90"), drawn
// from the icon font as the project generator draws it, for screens that show what a
// timed thermostat's own icons look like (link with project_builder). Its cells, 6 x 2
// of 128 pixels: 0 programme off, 1 programme on, 2 copy, 3 paste, 4 edit, 5 climate
// unit, 6 heat, 7 cool, 8 fan, 9 fan low, 10 fan high, 11 power.
#include "core/kplJson.h"
#include "scene/SceneGraph.h"
#include "services/vnIconRecipe.h"
#include "tests/support/SampleProject.h"
#include "toolkit/core/IconModel.h"
#include "toolkit/core/ResourcesManager.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/ProjectPictures.h"

#include <string>

namespace tavtest {

inline constexpr const char* kDemoClimateSheet = "sheet-w90";

// Caches the drawn sheet in `resources` under kDemoClimateSheet; false with the reason.
inline bool LoadDemoClimateSheet(kpl::Stage::ResourcesManager& resources, std::string* error) {
    const kpl::JsonObjectPtr demo = kpl::kplJson::Parse(SampleDescription("demo.json"));
    const kpl::JsonValue* images = demo ? demo->find("images") : nullptr;
    const kpl::JsonArrayPtr list = images ? images->asArray() : nullptr;
    if (!list) {
        if (error) *error = "demo.json has no images";
        return false;
    }
    tav::FontFace font;
    if (!font.Open(tav::kIconFontFile, error)) return false;
    for (const auto& entry : *list) {
        const kpl::JsonObjectPtr picture = entry.asObject();
        const kpl::JsonValue* path = picture ? picture->find("path") : nullptr;
        if (!path || path->TextForm() != std::optional<std::string>("img/demo-w90.png")) continue;
        const kpl::JsonValue* icons = picture->find("icons");
        kpl::Bytes png;
        if (!icons || !icons->asObject() || !tav::ProjectPictures::DrawIconSheet(*icons->asObject(), font, png, error))
            return false;
        return resources.CreateTexture2D(kDemoClimateSheet, png) != nullptr;
    }
    if (error) *error = "demo.json has no img/demo-w90.png";
    return false;
}

// A node icon of the sheet's cell `cell`.
inline kpl::Ruvo::SceneGraph::Icon DemoClimateCell(int cell) {
    kpl::Ruvo::SceneGraph::Icon icon;
    icon.srcId = kDemoClimateSheet;
    icon.size.w = icon.size.h = 128;
    icon.canvasSize.w = 768;
    icon.canvasSize.h = 256;
    icon.position.x = -128 * (cell % 6);
    icon.position.y = -128 * (cell / 6);
    icon.ComputeTextureTransform();
    return icon;
}

// A button record of one cell: white, no selected look.
inline IconModel DemoClimateRecord(const kpl::Stage::ResourcesManager& resources, int cell) {
    const kpl::Ruvo::SceneGraph::Icon icon = DemoClimateCell(cell);
    return vnIconRecipe::Record(resources.GetTexture2D(kDemoClimateSheet), vnIconRecipe::Size(icon),
                                vnIconRecipe::Offset(icon), vnIconRecipe::White(), nullptr, {}, {},
                                vnIconRecipe::Clear());
}

} // namespace tavtest
