#include "tools/make-project/ProjectBuilder.h"

#include "platform/Crypto.h"
#include "tools/glyphs/FontFace.h"
#include "tools/make-project/FloorPlanProject.h"
#include "tools/make-project/ProjectPictures.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>

namespace tav {

namespace {

// ---- JSON text ----

void WriteValue(kpl::JsonWriter& w, const kpl::JsonValue& v) {
    if (v.isNull())
        w.Null();
    else if (auto b = v.asBool())
        w.Bool(*b);
    else if (auto i = v.asInt())
        w.Int(*i);
    else if (auto d = v.asDecimal())
        w.Raw(d->digits);
    else if (auto r = v.asDouble())
        w.Double(*r);
    else if (auto s = v.asString())
        w.String(*s);
    else if (auto a = v.asArray()) {
        w.BeginArray();
        for (const auto& item : *a) WriteValue(w, item);
        w.EndArray();
    } else if (auto o = v.asObject()) {
        w.BeginObject();
        for (const auto& [key, value] : *o) {
            w.Key(key);
            WriteValue(w, value);
        }
        w.EndObject();
    }
}

int IntOf(const kpl::JsonObject& o, const char* key, int fallback) {
    const kpl::JsonValue* v = o.find(key);
    if (!v) return fallback;
    if (auto i = v->asInt()) return static_cast<int>(*i);
    if (auto d = v->asDouble()) return static_cast<int>(*d);
    return fallback;
}

// The fonts the drawn pictures take their glyphs from, opened on first use.
struct Fonts {
    const std::string& iconFile;
    const std::string& textFile;
    FontFace icons, text;
    const FontFace* Icons(std::string* error) { return Open(icons, iconFile, error); }
    const FontFace* Text(std::string* error) { return Open(text, textFile, error); }

private:
    static const FontFace* Open(FontFace& face, const std::string& file, std::string* error) {
        if (!face.isOpen() && !face.Open(file, error)) return nullptr;
        return &face;
    }
};

bool ReadResources(const kpl::JsonValue* list, const char* kind, bool images, Fonts& fonts,
                   std::vector<std::pair<std::string, kpl::Bytes>>& out, std::string* error) {
    if (!list) return true;
    auto array = list->asArray();
    if (!array) {
        if (error) *error = std::string("\"") + kind + "\" is no array";
        return false;
    }
    for (const auto& item : *array) {
        auto entry = item.asObject();
        const std::string* path = entry ? (*entry)["path"].asString() : nullptr;
        if (!path) {
            if (error) *error = std::string("an entry of \"") + kind + "\" has no \"path\"";
            return false;
        }
        kpl::Bytes data;
        if (auto b64 = (*entry)["bytes"].asString()) {
            auto decoded = platform::Base64Decode(*b64);
            if (!decoded) {
                if (error) *error = "\"bytes\" of " + *path + " is no Base64";
                return false;
            }
            data = std::move(*decoded);
        } else if (auto sheet = (*entry)["icons"].asObject(); images && sheet) {
            std::string reason;
            const FontFace* face = fonts.Icons(&reason);
            if (!face || !ProjectPictures::DrawIconSheet(*sheet, *face, data, &reason)) {
                if (error) *error = "the icon sheet " + *path + ": " + reason;
                return false;
            }
        } else if (auto plan = (*entry)["plan"].asObject(); images && plan) {
            std::string reason;
            const FontFace* face = fonts.Text(&reason);
            if (!face || !ProjectPictures::DrawPlan(*plan, *face, data, &reason)) {
                if (error) *error = "the plan " + *path + ": " + reason;
                return false;
            }
        } else if (auto draw = (*entry)["draw"].asObject(); images && draw) {
            ProjectBuilder::Rgba fill{200, 200, 200, 255}, accent{40, 40, 40, 255};
            if (auto t = (*draw)["fill"].asString(); t && !ProjectBuilder::ParseColor(*t, fill)) {
                if (error) *error = "bad fill colour for " + *path;
                return false;
            }
            if (auto t = (*draw)["accent"].asString(); t && !ProjectBuilder::ParseColor(*t, accent)) {
                if (error) *error = "bad accent colour for " + *path;
                return false;
            }
            const int w = IntOf(*draw, "width", 16), h = IntOf(*draw, "height", 16);
            if (w < 1 || h < 1 || w > 4096 || h > 4096) {
                if (error) *error = "picture size out of range for " + *path;
                return false;
            }
            data = ProjectBuilder::DrawPng(w, h, fill, accent, IntOf(*draw, "grid", 0));
        } else if (auto tone = (*entry)["tone"].asObject(); !images && tone) {
            data = ProjectBuilder::MakeTone(std::clamp(IntOf(*tone, "ms", 40), 1, 10000),
                                            std::clamp(IntOf(*tone, "hz", 440), 1, 4000));
        }
        out.emplace_back(*path, std::move(data));
    }
    return true;
}

} // namespace

bool ProjectBuilder::ParseColor(std::string_view text, Rgba& color) {
    if (!text.empty() && text.front() == '#') text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return false;
    std::uint8_t parts[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size() / 2; ++i) {
        unsigned v = 0;
        for (char c : text.substr(i * 2, 2)) {
            unsigned d;
            if (c >= '0' && c <= '9')
                d = static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                d = static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                d = static_cast<unsigned>(c - 'A' + 10);
            else
                return false;
            v = v * 16 + d;
        }
        parts[i] = static_cast<std::uint8_t>(v);
    }
    color = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

std::string ProjectBuilder::ToJsonText(const kpl::JsonValue& value) {
    kpl::JsonWriter w;
    WriteValue(w, value);
    return w.Take();
}

bool ProjectBuilder::LoadDescription(std::string_view descriptionJson, std::string* error) {
    auto root = kpl::kplJson::Parse(descriptionJson);
    if (!root) {
        if (error) *error = "the description is no JSON object";
        return false;
    }
    const kpl::JsonValue* project = root->find("project");
    // the floor-plan form: expanded into the project and the pictures it names
    std::optional<kpl::JsonValue> expanded;
    std::vector<kpl::JsonObjectPtr> floorPlanImages;
    if (const kpl::JsonValue* fp = root->find("floorplan"); fp && fp->isObject() && !project) {
        kpl::JsonObjectPtr p;
        if (!FloorPlanProject::Expand(*fp->asObject(), p, floorPlanImages, error)) return false;
        expanded = kpl::JsonValue(p);
        project = &*expanded;
    }
    if (!project || !project->isObject()) {
        if (error) *error = "the description has no \"project\" object";
        return false;
    }
    std::vector<std::pair<std::string, kpl::Bytes>> images, audios;
    Fonts fonts{m_iconFontFile, m_textFontFile, {}, {}};
    if (!floorPlanImages.empty()) {
        auto list = std::make_shared<kpl::JsonArray>();
        for (auto& i : floorPlanImages) list->push_back(i);
        const kpl::JsonValue listValue(list);
        if (!ReadResources(&listValue, "images", true, fonts, images, error)) return false;
    }
    if (!ReadResources(root->find("images"), "images", true, fonts, images, error)) return false;
    if (!ReadResources(root->find("audios"), "audios", false, fonts, audios, error)) return false;
    m_projectJson = ToJsonText(*project);
    for (auto& image : images) m_images.push_back(std::move(image));
    for (auto& audio : audios) m_audios.push_back(std::move(audio));
    return true;
}

void ProjectBuilder::AddRow(std::string type, std::string info, kpl::Bytes data) {
    m_rows.push_back({std::move(type), std::move(info), std::move(data)});
}

bool ProjectBuilder::Write(const std::string& dbPath, std::string* error) const {
    try {
        std::error_code ignored;
        std::filesystem::remove(dbPath, ignored);
        SQLite::Database db(dbPath, SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
        db.exec("CREATE TABLE tav_project(type TEXT, info TEXT, data BLOB)");
        SQLite::Transaction transaction(db);
        SQLite::Statement insert(db, "INSERT INTO tav_project(type, info, data) VALUES(?, ?, ?)");
        auto add = [&](const std::string& type, const std::string& info, const kpl::Bytes& data) {
            insert.bind(1, type);
            insert.bind(2, info);
            if (data.empty())
                insert.bind(3);
            else
                insert.bind(3, data.data(), static_cast<int>(data.size()));
            insert.exec();
            insert.reset();
            insert.clearBindings();
        };
        add("objects", m_projectJson, {});
        for (const auto& [path, data] : m_images) add("image", path, data);
        for (const auto& [path, data] : m_audios) add("audio", path, data);
        for (const auto& row : m_rows) add(row.type, row.info, row.data);
        transaction.commit();
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
}

kpl::Bytes ProjectBuilder::DrawPng(int width, int height, Rgba fill, Rgba accent, int grid) {
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * static_cast<std::size_t>(width) * 4);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool useAccent = grid > 0 && ((x / grid) + (y / grid)) % 2 == 1;
            const Rgba& c = useAccent ? accent : fill;
            raw.insert(raw.end(), {c.r, c.g, c.b, c.a});
        }
    return ProjectPictures::EncodePng(raw.data(), width, height, 4);
}

kpl::Bytes ProjectBuilder::MakeTone(int milliseconds, int hertz) {
    const std::uint32_t rate = 8000;
    const std::uint32_t samples = rate * static_cast<std::uint32_t>(milliseconds) / 1000;
    kpl::Bytes wav;
    wav.reserve(44 + samples); // the header and the samples
    auto u32le = [&](std::uint32_t v) {
        for (int i = 0; i < 4; ++i) wav.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
    };
    auto u16le = [&](std::uint16_t v) {
        wav.push_back(static_cast<std::uint8_t>(v));
        wav.push_back(static_cast<std::uint8_t>(v >> 8));
    };
    wav.insert(wav.end(), {'R', 'I', 'F', 'F'});
    u32le(36 + samples);
    wav.insert(wav.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    u32le(16);
    u16le(1); // PCM
    u16le(1); // mono
    u32le(rate);
    u32le(rate);
    u16le(1);
    u16le(8);
    wav.insert(wav.end(), {'d', 'a', 't', 'a'});
    u32le(samples);
    for (std::uint32_t i = 0; i < samples; ++i) {
        const double s = std::sin(2.0 * 3.14159265358979 * hertz * i / rate);
        wav.push_back(static_cast<std::uint8_t>(128 + std::lround(100 * s)));
    }
    return wav;
}

namespace {
// The generated sheet's cells: from kKindCell on one glyph per kind of component (in the
// order of the generated components' kinds), from kRoomCell one per room (the tabs), from
// kAreaCell one per part of the home (the menus, again in the cells up to the last two),
// a way out for the user's log-out button, a shutter's buttons; the last two the minus and plus signs the
// thermostats' buttons show.
constexpr int kKindCell = 0, kRoomCell = 10, kAreaCell = 20, kLogoutCell = 30, kMinusCell = 62, kPlusCell = 63;
// a shutter's three buttons: up, stop and down
constexpr int kUpCell = 31, kStopCell = 32, kDownCell = 33;
// switch: a bulb; slider: sliders; info: a thermometer; shutter: a window; pulse: a bell;
// dimmer: a bulb; thermostat: a flame; scenario: a wand; combo (fan speed): a dial;
// label (a group of lights): a bulb
constexpr const char* kKindGlyphs[] = {"f0eb", "f1de", "f2c9", "f2d0", "f0f3", "f0eb", "f06d", "f0d0", "f0e4", "f0eb"};
// kitchen, living room, bedroom, bathroom, study, dining room, hall, nursery, laundry,
// guest room
constexpr const char* kRoomGlyphs[] = {"f0f5", "f26c", "f236", "f2cd", "f02d", "f0f5", "f090", "f1ae", "f043", "f007"};
// house, garden, garage, attic, cellar, annex, studio, office, loft, porch
constexpr const char* kAreaGlyphs[] = {"f015", "f06c", "f1b9", "f1ad", "f187", "f1ad", "f03e", "f0b1", "f1ad", "f090"};
} // namespace

bool ProjectBuilder::AddLargeProjectIconSheet(std::string* error) {
    // 64 cells of building-automation glyphs: the icon records of the generated project
    // take them by what they stand for (a component's kind, a room, a part of the home)
    kpl::JsonWriter w;
    w.BeginObject().Key("width").Int(512).Key("height").Int(512).Key("cell").Int(64).Key("glyphPixels").Int(44);
    w.Key("cells").BeginArray();
    for (int i = 0; i < 64; ++i) {
        const char* glyph = i == kMinusCell    ? "f068"
                            : i == kPlusCell   ? "f067"
                            : i == kLogoutCell ? "f08b"
                            : i == kUpCell     ? "f062"
                            : i == kStopCell   ? "f256"
                            : i == kDownCell   ? "f063"
                            : i >= kAreaCell   ? kAreaGlyphs[(i - kAreaCell) % 10]
                            : i >= kRoomCell   ? kRoomGlyphs[i - kRoomCell]
                                               : kKindGlyphs[i - kKindCell];
        w.BeginObject().Member("glyph", glyph).EndObject();
    }
    w.EndArray().EndObject();
    const auto description = kpl::kplJson::Parse(w.Take());
    Fonts fonts{m_iconFontFile, m_textFontFile, {}, {}};
    std::string reason;
    const FontFace* face = fonts.Icons(&reason);
    kpl::Bytes png;
    if (!description || !face || !ProjectPictures::DrawIconSheet(*description, *face, png, &reason)) {
        if (error) *error = "the generated icon sheet: " + reason;
        return false;
    }
    AddImage("img/sheet.png", std::move(png));
    return true;
}

std::string ProjectBuilder::MakeLargeProjectJson(int count, int tabRows) {
    if (tabRows < 1) tabRows = 1;
    const int menuRows = tabRows * 10;
    static const char* const kinds[] = {"switch", "slider",     "info",     "shutter", "pulse",
                                        "dimmer", "thermostat", "scenario", "combo",   "label"};
    kpl::JsonWriter w;
    // the icon record of the sheet's cell `index`, for the look `status` (0 the normal one,
    // 1 the one of the on state)
    auto icon = [&](int index, int status) {
        w.BeginObject();
        w.Key("position").BeginObject().Key("x").Int(-(index % 8) * 64).Key("y").Int(-(index / 8 % 8) * 64).EndObject();
        w.Key("color").BeginObject().Key("R").Int(255).Key("G").Int(255).Key("B").Int(255).EndObject();
        w.Key("size").BeginObject().Key("w").Int(64).Key("h").Int(64).EndObject();
        w.Key("setSize").BeginObject().Key("w").Int(512).Key("h").Int(512).EndObject();
        w.Key("scaleFactor").Double(1.0);
        w.Key("enableColors").String("false");
        w.Key("status").Int(status);
        w.Member("srcId", "sheet");
        w.EndObject();
    };
    w.BeginObject();
    w.Key("Application").BeginObject().Key("iconsPans").BeginArray();
    // the same picture for the selected icons, as a project without its own selected sheet
    w.BeginObject().Member("id", "sheet").Member("path", "img/sheet.png").Member("pathSelected", "img/sheet.png");
    w.Key("Pan").BeginObject().Key("params").BeginObject();
    w.Key("imgHeight").Int(512).Key("imgWidth").Int(512).Key("iconsHeight").Int(64).Key("iconsWidth").Int(64);
    w.EndObject().EndObject().EndObject();
    w.EndArray().EndObject();
    w.Key("Components").BeginArray();
    for (int i = 0; i < count; ++i) {
        const int uid = 1000 + i;
        w.BeginObject();
        w.Member("UId", std::to_string(uid));
        w.Member("type", kinds[i % 10]);
        w.Member("name", "Component " + std::to_string(i));
        if (i % 10 == 2 || i % 10 == 7) w.Member("gateway", "knx");
        if (i % 10 == 2) {
            // a room temperature, one decimal and its unit
            w.Key("textFormat").BeginObject().Key("format").BeginArray();
            w.BeginObject()
                .Member("decimals", "1")
                .Member("digits", "0")
                .Member("div", "1")
                .Member("suffix", "\xC2\xB0"
                                  "C");
            w.EndObject().EndArray().EndObject();
        }
        if (i % 10 == 0 || i % 10 == 4) w.Member("reversed", "false");
        // a lamp level from 0 to 100 in steps of 10: without a range the row has no span
        // to show its value in, its knob at the left whatever the level
        if (i % 10 == 1) w.Member("min", "0").Member("max", "100").Member("step", "10");
        // a dimmer is its power and its level: the switch and the slider of its own ten
        // (without them its row has nothing to show or set)
        if (i % 10 == 5) {
            const int first = 1000 + i - 5;
            w.Member("gui/switch", std::to_string(first)).Member("gui/slider", std::to_string(first + 1));
        }
        if (i % 10 == 8) {
            w.Member("read-only", "false");
            // two modes to choose from: the field shows the one the value selects
            w.Key("values").BeginArray();
            for (const char* mode : {"Off", "On"}) w.BeginObject().Member("description", mode).EndObject();
            w.EndArray();
        }
        if (i % 10 != 0 && i >= 10) w.Member("parentUId", std::to_string(1000 + (i / 10) * 10));
        w.Member("tags", i % 3 == 0 ? "light|floor" + std::to_string(i % 4) : "");
        // two icons, the glyph of its kind for both looks; a thermostat draws four: its own,
        // the minus button, a second look and the plus button (the sheet's last two cells);
        // a shutter three, the pictures of its up, stop and down buttons
        const int kindCell = kKindCell + i % 10;
        w.Key("icons").BeginArray();
        if (i % 10 == 3) {
            icon(kUpCell, 0);
            icon(kStopCell, 1);
            icon(kDownCell, 0);
        } else {
            icon(kindCell, 0);
            if (i % 10 == 6) icon(kMinusCell, 0);
            icon(kindCell, 1);
            if (i % 10 == 6) icon(kPlusCell, 1);
        }
        w.EndArray();
        w.EndObject();
    }
    w.EndArray();
    w.Key("Users").BeginArray();
    w.BeginObject().Member("name", "user").Member("id", "1").Member("description", "generated");
    w.Member("userInterfaceStyle", "classic").Member("locale", "en-US").Member("userlevel", "");
    w.Key("logoutIcon");
    icon(kLogoutCell, 0);
    w.Key("homeIcon");
    icon(kAreaCell, 0);
    // Every component is placed: a menu per ten tabs, a tab per `tabRows` components, a
    // row per component.
    auto named = [](const char* prefix, int n) {
        std::string text(prefix);
        text += std::to_string(n);
        return text;
    };
    // The captions a building would have: parts of a home for the menus (short, as the folded
    // main bar shows them), rooms for the tabs and, for
    // the rows, what each kind of component is in a room; from the second round of names on,
    // a number follows ("Kitchen 2").
    static const char* const kAreas[] = {"House", "Garden", "Garage", "Attic", "Cellar",
                                         "Annex", "Studio", "Office", "Loft",  "Porch"};
    static const char* const kRooms[] = {"Kitchen",     "Living room", "Bedroom", "Bathroom", "Study",
                                         "Dining room", "Hall",        "Nursery", "Laundry",  "Guest room"};
    static const char* const kThings[] = {"Ceiling light", "Lamp level", "Temperature", "Blind",     "Door bell",
                                          "Wall lamp",     "Heating",    "Evening",     "Fan speed", "Lights"};
    auto caption = [](const char* const* names, int n) {
        std::string text(names[n % 10]);
        if (n >= 10) text += " " + std::to_string(n / 10 + 1);
        return text;
    };
    w.Key("UI").BeginArray();
    for (int i = 0; i < count; ++i) {
        const int uid = 1000 + i;
        if (i % menuRows == 0) {
            w.BeginObject().Member("UId", named("m", i / menuRows));
            w.Member("name", caption(kAreas, i / menuRows));
            w.Key("icon");
            icon(kAreaCell + i / menuRows % 10, 0);
            w.EndObject();
        }
        if (i % tabRows == 0) {
            w.BeginObject().Member("UId", named("t", i / tabRows));
            w.Member("parentUid", named("m", i / menuRows)).Member("UILevel", "level-12");
            w.Member("name", caption(kRooms, i / tabRows));
            w.Key("icon");
            icon(kRoomCell + i / tabRows % 10, 0);
            w.EndObject();
        }
        w.BeginObject().Member("UId", named("r", i));
        w.Member("parentUid", named("t", i / tabRows)).Member("UILevel", "level-2");
        w.Member("name", caption(kThings, i)).Member("referenceUId", std::to_string(uid));
        w.Member("guiUUID", named("g-", uid));
        w.Key("icon");
        icon(kKindCell + i % 10, 0);
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    w.EndArray();
    w.EndObject();
    return w.Take();
}

} // namespace tav
