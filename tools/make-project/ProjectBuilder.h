#pragma once
// tav::ProjectBuilder: makes project databases like the ones the server sends: an
// SQLite file whose table tav_project(type, info, data) holds the project JSON (type
// "objects", the text in info) and the pictures and sounds (types "image" and "audio",
// found by their path in info, the bytes in data).
//
// A description is a JSON object:
//   {
//     "project": { "Application": {...}, "Components": [...], "Users": [...] },
//     "images": [ {"path": "img/icons.png", "icons": {...}},
//                 {"path": "img/plan.png", "plan": {...}},
//                 {"path": "img/fill.png",
//                  "draw": {"width": 64, "height": 64, "fill": "3060C0", "accent": "FFFFFF", "grid": 16}} ],
//     "audios": [ {"path": "snd/bell.wav", "tone": {"ms": 40, "hz": 880}} ]
//   }
// Pictures are drawn here: icon sheets from the icon font and floor plans
// (tools/make-project/ProjectPictures.h), or a filled PNG ("draw", with "grid" a
// checker of fill and accent cells); sounds are short sine tones as 8-bit PCM WAV.
// "bytes" (Base64) gives a resource's bytes as they are instead.
// A floor-plan project may be described as "floorplan" instead of "project": its users,
// dock entries, maps and placements by name, expanded with its pictures (see
// tools/make-project/FloorPlanProject.h).
#include "core/Value.h"
#include "core/kplJson.h"
#include "tools/glyphs/FontFace.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace tav {

class ProjectBuilder {
public:
    struct Rgba {
        std::uint8_t r = 0, g = 0, b = 0, a = 255;
    };

    ProjectBuilder() = default;

    // The fonts the icon sheets and the plans' texts are drawn from (by default the
    // packaged icon font and text font, tav::kIconFontFile and tav::kTextFontFile).
    void SetFontFiles(std::string iconFont, std::string textFont) {
        m_iconFontFile = std::move(iconFont);
        m_textFontFile = std::move(textFont);
    }

    // Reads a description and draws its pictures; false (with the reason in `error`)
    // when it is malformed or a font it needs cannot be read.
    bool LoadDescription(std::string_view descriptionJson, std::string* error);

    void SetProjectJson(std::string text) { m_projectJson = std::move(text); }
    const std::string& projectJson() const { return m_projectJson; }
    void AddImage(std::string path, kpl::Bytes data) { m_images.emplace_back(std::move(path), std::move(data)); }
    void AddAudio(std::string path, kpl::Bytes data) { m_audios.emplace_back(std::move(path), std::move(data)); }
    // Adds a row as it stands (for tests of unusual databases).
    void AddRow(std::string type, std::string info, kpl::Bytes data);

    // Writes the database, replacing a file of that name; false (with the reason in
    // `error`) on failure.
    bool Write(const std::string& dbPath, std::string* error = nullptr) const;

    // A PNG of width x height pixels: `fill`, or with a grid a checker of fill and
    // accent cells of `grid` pixels.
    static kpl::Bytes DrawPng(int width, int height, Rgba fill, Rgba accent, int grid);
    // A mono 8 kHz 8-bit WAV of a sine tone.
    static kpl::Bytes MakeTone(int milliseconds, int hertz);
    // "RRGGBB" or "RRGGBBAA" with or without "#"; false when it is no colour.
    static bool ParseColor(std::string_view text, Rgba& color);
    // The JSON text of a value, members in their order.
    static std::string ToJsonText(const kpl::JsonValue& value);

    // The project JSON text of a generated project: one icon sheet "sheet", `count`
    // components of the common kinds (UIds 1000, 1001, ...; the combos with the modes
    // "Off" and "On", each dimmer made of the switch and the slider of its ten), every tenth inside a group, and one
    // list-style user "user" whose interface places every component (a tab per `tabRows` components, a menu per ten
    // tabs, a row each: with the default of ten, a menu per hundred).
    static std::string MakeLargeProjectJson(int count, int tabRows = 10);
    // Adds the icon sheet that project names ("img/sheet.png": 512 x 512, 64-pixel
    // cells, each cell a glyph of the icon font, so no icon shows as a plain square);
    // false (with the reason in `error`) when the icon font cannot be read.
    bool AddLargeProjectIconSheet(std::string* error = nullptr);

private:
    std::string m_iconFontFile = kIconFontFile;
    std::string m_textFontFile = kTextFontFile;
    std::string m_projectJson;
    std::vector<std::pair<std::string, kpl::Bytes>> m_images;
    std::vector<std::pair<std::string, kpl::Bytes>> m_audios;
    struct Row {
        std::string type, info;
        kpl::Bytes data;
    };
    std::vector<Row> m_rows;
};

} // namespace tav
