/*
 * Expands a short floor-plan description into the full project JSON and a list of the pictures it
 * needs. Sheets come first, because they fill the table of icon names that every later icon is
 * looked up in; component definitions follow, then users with their dock entries, maps and
 * placements. Maps add their own pictures to the list that the sheets began. Malformed input
 * throws from whatever depth it is found at, and Expand turns that into an error text.
 */
#include "tools/make-project/FloorPlanProject.h"

#include "tools/make-project/ProjectBuilder.h"

#include <map>
#include <memory>
#include <stdexcept>

namespace tav {

namespace {

using kpl::JsonArray;
using kpl::JsonObject;
using kpl::JsonObjectPtr;
using kpl::JsonValue;

// Thrown for a fault in the description; as a std::exception it reaches the catch in Expand
// together with those of the standard library, such as std::stod's.
struct Fail : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Where an icon lies: the id of its sheet and the top-left corner and side of its square cell, in
// pixels.
struct Cell {
    std::string sheet;
    int x = 0, y = 0, size = 0;
};

JsonObjectPtr Obj() { return std::make_shared<JsonObject>(); }

// Only a missing key gives the fallback; a value of another type is an error, not converted.
std::string Str(const JsonObject& o, const char* key, const std::string& fallback = {}) {
    const JsonValue* v = o.find(key);
    if (!v) return fallback;
    if (!v->asString()) throw Fail(std::string("\"") + key + "\" is no text");
    return *v->asString();
}

// Accepts the whole, floating and decimal forms a JSON number may be held in; a number written as
// text fails.
double Num(const JsonObject& o, const char* key, double fallback) {
    const JsonValue* v = o.find(key);
    if (!v) return fallback;
    if (const auto* i = v->asInt()) return static_cast<double>(*i);
    if (const auto* d = v->asDouble()) return *d;
    if (v->asDecimal()) return std::stod(v->TextForm().value_or("0"));
    throw Fail(std::string("\"") + key + "\" is no number");
}

JsonObjectPtr ColorObject(const std::string& hex) {
    ProjectBuilder::Rgba c;
    if (!ProjectBuilder::ParseColor(hex, c)) throw Fail("\"" + hex + "\" is no colour");
    JsonObjectPtr o = Obj();
    o->set("R", static_cast<int>(c.r));
    o->set("G", static_cast<int>(c.g));
    o->set("B", static_cast<int>(c.b));
    return o;
}

// Holds the state of one expansion: the results and the icon table. Expand makes a new one for
// each description, so names don't carry over between projects.
class Expander {
public:
    JsonObjectPtr project = Obj();
    std::vector<JsonObjectPtr> images;

    // "sheets" and "users" are required lists, while a missing "components" just gives an empty
    // one.
    void Run(const JsonObject& fp) {
        auto pans = std::make_shared<JsonArray>();
        const JsonValue* sheets = fp.find("sheets");
        if (!sheets || !sheets->asArray()) throw Fail("\"sheets\" is no list");
        for (const JsonValue& s : *sheets->asArray()) {
            if (!s.asObject()) throw Fail("a sheet is no object");
            AddSheet(*s.asObject(), *pans);
        }
        JsonObjectPtr app = Obj();
        app->set("iconsPans", pans);
        project->set("Application", app);
        const JsonValue* components = fp.find("components");
        auto definitions = std::make_shared<JsonArray>();
        if (components && components->asArray())
            for (const JsonValue& c : *components->asArray()) definitions->push_back(Definition(c));
        project->set("Components", definitions);
        auto users = std::make_shared<JsonArray>();
        const JsonValue* list = fp.find("users");
        if (!list || !list->asArray()) throw Fail("\"users\" is no list");
        for (const JsonValue& u : *list->asArray()) {
            if (!u.asObject()) throw Fail("a user is no object");
            users->push_back(User(*u.asObject()));
        }
        project->set("Users", users);
    }

private:
    void AddSheet(const JsonObject& s, JsonArray& pans) {
        const std::string id = Str(s, "id"), path = Str(s, "path");
        if (id.empty() || path.empty()) throw Fail("a sheet needs \"id\" and \"path\"");
        const int cell = static_cast<int>(Num(s, "cell", 64));
        const int columns = static_cast<int>(Num(s, "columns", 4));
        const JsonValue* icons = s.find("icons");
        // Checked before the row and column arithmetic, which divides by `columns`. The lower
        // bound on `cell` also keeps the division in Placement away from zero.
        if (cell < 8 || columns < 1 || !icons || !icons->asArray()) throw Fail("sheet " + id + " is malformed");
        const int count = static_cast<int>(icons->asArray()->size());
        // Rounds up: 5 icons in 4 columns need (5 + 3) / 4 = 2 rows. An empty sheet still gets one
        // row, so its picture has a height.
        const int rows = std::max(1, (count + columns - 1) / columns);
        auto cells = std::make_shared<JsonArray>();
        int index = 0;
        for (const JsonValue& v : *icons->asArray()) {
            if (!v.asObject()) throw Fail("an icon of sheet " + id + " is no object");
            const std::string name = Str(*v.asObject(), "name");
            JsonObjectPtr c = Obj();
            c->set("glyph", Str(*v.asObject(), "glyph"));
            cells->push_back(c);
            // Cells fill row by row: with 4 columns of 64 pixels, icon 5 lands at x = 64, y = 64.
            // The names of all sheets share one table, so a repeated name means the icon defined
            // last.
            m_cells[name] = Cell{id, (index % columns) * cell, (index / columns) * cell, cell};
            ++index;
        }
        // Describes one picture of the sheet. The normal and the selected one differ only in
        // colour, so a cell position holds for both.
        auto sheet = [&](const std::string& color) {
            JsonObjectPtr d = Obj();
            d->set("width", columns * cell);
            d->set("height", rows * cell);
            d->set("cell", cell);
            d->set("color", color);
            d->set("cells", cells);
            return d;
        };
        JsonObjectPtr image = Obj();
        image->set("path", path);
        image->set("icons", sheet(Str(s, "color", "FFFFFF")));
        images.push_back(image);
        // The selected picture goes into the image list but not into "iconsPans"; its path follows
        // from the normal one by SelectedPath.
        if (s.find("selectedColor")) {
            JsonObjectPtr selected = Obj();
            selected->set("path", FloorPlanProject::SelectedPath(path));
            selected->set("icons", sheet(Str(s, "selectedColor")));
            images.push_back(selected);
        }
        JsonObjectPtr pan = Obj();
        pan->set("id", id);
        pan->set("path", path);
        pans.push_back(pan);
    }

    // Accepts a bare name or an object with its own settings. `scale` is the caller's default,
    // which the object's "scaleFactor" replaces.
    JsonObjectPtr Icon(const JsonValue& v, double scale = 1) {
        std::string name, color = "FFFFFF";
        bool colored = false;
        if (v.asString()) {
            name = *v.asString();
        } else if (v.asObject()) {
            const JsonObject& o = *v.asObject();
            name = Str(o, "name");
            if (o.find("color")) {
                color = Str(o, "color");
                // Giving a colour switches colouring on; an explicit "enableColors" is read
                // afterwards and has the last word.
                colored = true;
            }
            if (const JsonValue* e = o.find("enableColors"); e && e->asBool()) colored = *e->asBool();
            scale = Num(o, "scaleFactor", scale);
        } else {
            throw Fail("an icon is neither a name nor an object");
        }
        auto it = m_cells.find(name);
        if (it == m_cells.end()) throw Fail("no sheet has the icon \"" + name + "\"");
        const Cell& c = it->second;
        JsonObjectPtr icon = Obj();
        icon->set("srcId", c.sheet);
        JsonObjectPtr position = Obj();
        // Negative because it is the shift of the sheet behind the icon's window: the cell at (64,
        // 128) is shown by moving the sheet to (-64, -128).
        position->set("x", -c.x);
        position->set("y", -c.y);
        icon->set("position", position);
        JsonObjectPtr size = Obj();
        size->set("w", c.size);
        size->set("h", c.size);
        icon->set("size", size);
        icon->set("color", ColorObject(color));
        icon->set("enableColors", colored);
        icon->set("scaleFactor", scale);
        return icon;
    }

    // Builds the user in layers: defaults, then the description's own keys, then the parts
    // expanded here. A later layer overwrites an earlier one, so the order matters.
    JsonObjectPtr User(const JsonObject& u) {
        JsonObjectPtr user = Obj();
        const std::string name = Str(u, "name");
        // the keys the scene requires, with plain defaults
        user->set("name", name);
        user->set("isArabic", false);
        user->set("leftBar", 230);
        user->set("topBar", 180);
        user->set("flipLeftBar", false);
        user->set("flipTopBar", false);
        user->set("backgroundImage", "");
        user->set("logoutIcon", nullptr);
        // Copied over the defaults, so the description can change any of them. "dock" and "logout"
        // are held back because they appear in expanded form as "UI" and "logoutIcon".
        for (const auto& [key, value] : u.members())
            if (key != "dock" && key != "logout") user->set(key, value);
        if (!u.find("canvas")) throw Fail("user " + name + " has no \"canvas\"");
        if (const JsonValue* logout = u.find("logout")) user->set("logoutIcon", Icon(*logout, 0.8));
        auto ui = std::make_shared<JsonArray>();
        const JsonValue* dock = u.find("dock");
        if (!dock || !dock->asArray()) throw Fail("user " + name + " has no \"dock\" list");
        int k = 0;
        for (const JsonValue& e : *dock->asArray()) {
            if (!e.asObject()) throw Fail("a dock entry is no object");
            // The count starts at 1 and goes into the default file names of the entry's map
            // pictures.
            ui->push_back(Entry(*e.asObject(), name, ++k));
        }
        user->set("UI", ui);
        return user;
    }

    JsonObjectPtr Entry(const JsonObject& e, const std::string& user, int k) {
        JsonObjectPtr entry = Obj();
        entry->set("name", Str(e, "name"));
        const JsonValue* icon = e.find("icon");
        if (!icon) throw Fail("a dock entry has no \"icon\"");
        // Three levels of scale: the icon's own, else the entry's "scaleFactor", else 0.8.
        entry->set("icon", Icon(*icon, Num(e, "scaleFactor", 0.8)));
        auto maps = std::make_shared<JsonArray>();
        int m = 0;
        if (const JsonValue* list = e.find("maps"); list && list->asArray())
            for (const JsonValue& v : *list->asArray()) {
                if (!v.asObject()) throw Fail("a map is no object");
                maps->push_back(Map(*v.asObject(), user, k, ++m));
            }
        entry->set("maps", maps);
        return entry;
    }

    JsonObjectPtr Map(const JsonObject& mo, const std::string& user, int k, int m) {
        JsonObjectPtr map = Obj();
        const std::string name = Str(mo, "name");
        map->set("name", name);
        std::string background;
        for (const char* kind : {"plan", "draw"}) {
            const JsonValue* picture = mo.find(kind);
            if (!picture || !picture->asObject()) continue;
            // The default path is unique per user, entry and map: the first map in the second
            // entry of user "guest" gets img/map-guest-2-1.png. Moving an entry therefore renames
            // its pictures.
            const std::string path =
                Str(mo, "picture", "img/map-" + user + "-" + std::to_string(k) + "-" + std::to_string(m) + ".png");
            JsonObjectPtr image = Obj();
            image->set("path", path);
            // The drawing instructions are passed on unread under their own key, "plan" or "draw".
            image->set(kind, *picture);
            images.push_back(image);
            // The project refers to the picture relative to itself, with "./", while the image
            // list holds the bare path. Without a picture the background stays empty text.
            background = "./" + path;
        }
        map->set("background", background);
        map->set("trasparent", false);
        map->set("imageVisible", true);
        const JsonValue* icon = mo.find("icon");
        if (!icon) throw Fail("map " + name + " has no \"icon\"");
        map->set("icon", Icon(*icon));
        map->set("color", ColorObject(Str(mo, "color", "20262E")));
        // Only these three keys pass through, the first two over the defaults set above;
        // "gesturable" appears only if the description has it. Other keys of a map are not copied.
        for (const auto& [key, value] : mo.members())
            if (key == "trasparent" || key == "imageVisible" || key == "gesturable") map->set(key, value);
        auto components = std::make_shared<JsonArray>();
        if (const JsonValue* list = mo.find("components"); list && list->asArray())
            for (const JsonValue& v : *list->asArray()) {
                if (!v.asObject()) throw Fail("a placement is no object");
                components->push_back(Placement(*v.asObject()));
            }
        map->set("components", components);
        return map;
    }

    // A component definition as it stands, but its "icons" (a dimmer's switch dresses the
    // dimmer's buttons with them) as icon objects.
    // A component as the server's project holds it: its "icons" as icon objects, and its
    // "cache" (false unless the description says) as every definition carries it.
    JsonValue Definition(const JsonValue& c) {
        const JsonObjectPtr o = c.asObject();
        // An entry that is no object is handed on unchanged rather than refused.
        if (!o) return c;
        const JsonValue* list = o->find("icons");
        // Works on a new object, so the description itself isn't altered when "cache" and "icons"
        // are set.
        JsonObjectPtr out = Obj();
        for (const auto& [key, value] : o->members()) out->set(key, value);
        // The value is the text "false", not a JSON boolean.
        if (!o->find("cache")) out->set("cache", "false");
        if (list && list->asArray()) {
            auto icons = std::make_shared<JsonArray>();
            for (const JsonValue& v : *list->asArray()) icons->push_back(Icon(v));
            out->set("icons", icons);
        }
        return out;
    }

    JsonObjectPtr Placement(const JsonObject& p) {
        JsonObjectPtr out = Obj();
        out->set("name", Str(p, "name"));
        out->set("reference", Str(p, "reference"));
        JsonObjectPtr position = Obj();
        position->set("x", Num(p, "x", 0));
        position->set("y", Num(p, "y", 0));
        out->set("position", position);
        auto icons = std::make_shared<JsonArray>();
        const JsonValue* list = p.find("icons");
        if (!list || !list->asArray() || list->asArray()->empty()) throw Fail("a placement has no \"icons\"");
        int cell = 64;
        for (const JsonValue& v : *list->asArray()) {
            JsonObjectPtr icon = Icon(v);
            // Reads back the "size" that Icon has just written as a whole number. With several
            // icons the last one's cell is the measure for the scale factors below.
            cell = static_cast<int>(*(*(*icon)["size"].asObject())["w"].asInt());
            icons->push_back(icon);
        }
        out->set("icons", icons);
        out->set("scaleFactor", 1);
        // "w" and "h" are wished sizes in pixels, turned into factors of the cell: 128 on a cell
        // of 64 gives 2, 32 gives 0.5, and a missing value gives 1.
        out->set("scaleFactorWidth", Num(p, "w", cell) / cell);
        out->set("scaleFactorHeight", Num(p, "h", cell) / cell);
        out->set("viewmode", 0);
        // Runs last, so keys such as "viewmode" or "scaleFactor" in the description replace the
        // values set above. The excluded keys have already been used in another form.
        for (const auto& [key, value] : p.members())
            if (key != "x" && key != "y" && key != "w" && key != "h" && key != "icons" && key != "name" &&
                key != "reference")
                out->set(key, value);
        return out;
    }

    std::map<std::string, Cell> m_cells;
};

} // namespace

// Puts the prefix on the file name, not the folder: "img/icons.png" becomes
// "img/selected_icons.png", and a path without a slash gets it at the front.
std::string FloorPlanProject::SelectedPath(const std::string& path) {
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return "selected_" + path;
    return path.substr(0, slash + 1) + "selected_" + path.substr(slash + 1);
}

bool FloorPlanProject::Expand(const kpl::JsonObject& floorplan, kpl::JsonObjectPtr& project,
                              std::vector<kpl::JsonObjectPtr>& images, std::string* error) {
    try {
        Expander e;
        e.Run(floorplan);
        // The outputs are assigned only after Run has finished, so on failure the caller's
        // `project` and `images` keep their former values.
        project = e.project;
        images = std::move(e.images);
        return true;
    } catch (const std::exception& ex) {
        if (error) *error = std::string("floor-plan project: ") + ex.what();
        return false;
    }
}

} // namespace tav
