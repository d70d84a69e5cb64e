/*
 * Turns a project's JSON and a server version into ready Response frames, keyed by parameter id.
 * PlausibleValues walks the components, drops those without a usable id or whose kind talks to the
 * logic engine, and lets ValueFor choose a value by kind, fitted to the component's own bounds,
 * flags and number format. ReadProjectJson fetches the text PlausibleValues takes, while
 * SceneWideValues needs only a version. The week and hex functions convert binary values to bytes
 * and text. No changing state is shared between calls, so they may run in any order.
 */
#include "tests/support/TestServerValues.h"

#include "core/kplJson.h"
#include "protocol/EProtocolDataFrameScope.h"

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <bit>
#include <charconv>
#include <set>

namespace tavtest {

namespace {

using kpl::Ruvo::Frame;

// A number of the component's key, given as text or as a number.
std::optional<float> NumberKey(const kpl::JsonObject& component, std::string_view key) {
    const kpl::JsonValue* v = component.find(key);
    const std::optional<std::string> text = v ? v->TextForm() : std::nullopt;
    if (!text) return std::nullopt;
    float f = 0;
    const auto r = std::from_chars(text->data(), text->data() + text->size(), f);
    // The whole text must be a number: from_chars stops at the first character it can't use, so
    // "21.5" is taken while "21,5" and "21.5 C" count as no number, whatever the locale.
    if (text->empty() || r.ec != std::errc() || r.ptr != text->data() + text->size()) return std::nullopt;
    return f;
}

// `value` within the component's "min" and "max" (the given bounds where it has none).
float Within(const kpl::JsonObject& component, float value, float min, float max) {
    min = NumberKey(component, "min").value_or(min);
    max = NumberKey(component, "max").value_or(max);
    // std::clamp is undefined when the upper bound lies below the lower one, so crossed bounds
    // leave the value as it is.
    if (max < min) return value;
    return std::clamp(value, min, max);
}

// The suffix of the component's first number format ("textFormat"), empty without one.
std::string FormatSuffix(const kpl::JsonObject& component) {
    const kpl::JsonObjectPtr format = component["textFormat"].asObject();
    const kpl::JsonArrayPtr list = format ? (*format)["format"].asArray() : nullptr;
    // Only the first entry of the list is looked at; a missing or empty list reads as no suffix.
    if (!list || list->empty()) return {};
    const kpl::JsonObjectPtr first = (*list)[0].asObject();
    const std::string* suffix = first ? (*first)["suffix"].asString() : nullptr;
    return suffix ? *suffix : std::string();
}

bool IsTrue(const kpl::JsonObject& component, std::string_view key) {
    const kpl::JsonValue* v = component.find(key);
    const std::optional<std::string> text = v ? v->TextForm() : std::nullopt;
    // Three spellings count as true; a missing key or any other text is false.
    return text && (*text == "true" || *text == "True" || *text == "1");
}

// The kinds whose parameters speak the logic engine's messages (the app reads a frame
// of theirs as one): the engine's own plug-ins answer them, a plain value never does.
bool SpeaksLogic(const std::string& kind) {
    return kind == "weektimer" || kind == "remoteScenario" || kind == "logicdatatunnel";
}

// Picks the value type and content by kind and marks the frame as a Response. The parameter id is
// left to the caller, which must set it before the frame is used.
Frame ValueFor(const std::string& kind, const kpl::JsonObject& component) {
    Frame f;
    static const std::set<std::string> bytes0 = {"switch",       "pulse", "lock",       "scenario",  "seeker",
                                                 "combo",        "clima", "info-color", "info-text", "multimediadevice",
                                                 "remotecontrol"};
    if (bytes0.count(kind)) {
        f.SetAsUChar(0);
    } else if (kind == "shutter") {
        f.SetAsUChar(2);
    } else if (kind == "slider") {
        // a fraction of the slider's range, whatever its "min" and "max": the app shows
        // min + (max - min) x value, so 0.5 is the middle (a value in the slider's own
        // units, 50 of 0 to 100, would show it full)
        f.SetAsFloat(0.5f);
    } else if (kind == "thermostat") {
        // 21 unless the component's bounds exclude it: with a "max" of 18 the value becomes 18.
        f.SetAsFloat(Within(component, 21.0f, 5.0f, 40.0f));
    } else if (kind == "tuner") {
        // The given bounds equal the value, so only the component's own "min" and "max" can move
        // it: 30 to 50 gives 30.
        f.SetAsFloat(Within(component, 21.0f, 21.0f, 21.0f));
    } else if (kind == "timed-thermostat") {
        WeekSetPoints week = ComfortWeek();
        // Each of the 168 set-points is fitted on its own: with a "min" of 18 the eco hours rise
        // from 17 to 18 and the comfort hours stay at 21.
        for (float& t : week) t = Within(component, t, 5.0f, 40.0f);
        f.SetAsData(WeekProgrammeBytes(1, week));
    } else if (kind == "rgb-light") {
        // The same 32-bit type carries two colour forms, told apart by the component's "gui/hsb"
        // flag. 41215 is 0x00A0FF, so blue 0, green 160 and red 255.
        f.SetAsUInt(IsTrue(component, "gui/hsb") ? 6574145u : 41215u);
    } else if (kind == "info") {
        const std::string suffix = FormatSuffix(component);
        // The two bytes are the degree sign in UTF-8, so a suffix such as "°C" matches. It is
        // looked for before the percent sign and wins if both are there.
        if (suffix.find("\xC2\xB0") != std::string::npos)
            f.SetAsString("21.5");
        else if (suffix.find('%') != std::string::npos)
            f.SetAsString("50");
        else
            f.SetAsString("0");
    } else if (kind == "datepicker") {
        f.SetAsString("01/10/2030 08:00:00");
    } else if (kind == "time_interval") {
        f.SetAsString(R"({"years":"0","months":"0","days":"0","hours":"0","minutes":"15","seconds":"0"})");
    } else if (kind == "favorites" || kind == "irrigation" || kind == "eventlist") {
        f.SetAsString("[]");
    } else if (kind == "listview" || kind == "pinpad") {
        f.SetAsString("");
    } else {
        // No value of its own (a label, a link, a container, a chart, a camera, a page):
        // a byte 0, which the app takes as the answer that clears the
        // waiting look and leaves the node as it is.
        f.SetAsUChar(0);
    }
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    return f;
}

} // namespace

// Fills the week hour by hour from day 0, Monday. Both ends of a warm span are whole hours, so
// `hour <= 22` stays warm until 22:59.
WeekSetPoints ComfortWeek(float comfort, float eco) {
    WeekSetPoints week{};
    for (int day = 0; day < 7; ++day)
        for (int hour = 0; hour < 24; ++hour) {
            // Days 5 and 6 are Saturday and Sunday. Saturday 08:00 lands at index 5 * 24 + 8 = 128
            // and is the first warm hour of that day.
            const bool weekend = day >= 5;
            const bool warm =
                weekend ? hour >= 8 && hour <= 22 : (hour >= 6 && hour <= 8) || (hour >= 17 && hour <= 22);
            week[static_cast<std::size_t>(day * 24 + hour)] = warm ? comfort : eco;
        }
    return week;
}

std::vector<std::uint8_t> WeekProgrammeBytes(std::uint8_t mode, const WeekSetPoints& setPoints) {
    std::vector<std::uint8_t> out;
    out.reserve(1 + 4 * setPoints.size());
    out.push_back(mode);
    for (float t : setPoints) {
        // Shifting the bit pattern puts the lowest byte first on any host byte order: 21.0 is
        // 0x41A80000 and goes out as 00 00 A8 41.
        const auto raw = std::bit_cast<std::uint32_t>(t);
        for (int b = 0; b < 4; ++b) out.push_back(static_cast<std::uint8_t>(raw >> (8 * b)));
    }
    return out;
}

std::string ToHex(std::span<const std::uint8_t> bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(bytes.size() * 2);
    for (std::uint8_t b : bytes) {
        // The high half of the byte comes first: 0xA8 gives 'A', then '8'.
        out.push_back(kDigits[b >> 4]);
        out.push_back(kDigits[b & 0x0F]);
    }
    return out;
}

// Works on a local vector and hands it over at the end, so `bytes` keeps its old content when the
// text is refused. An empty text is accepted and empties `bytes`.
bool FromHex(std::string_view text, std::vector<std::uint8_t>& bytes) {
    if (text.size() % 2) return false;
    std::vector<std::uint8_t> out;
    out.reserve(text.size() / 2);
    for (std::size_t i = 0; i < text.size(); i += 2) {
        std::uint8_t b = 0;
        const auto r = std::from_chars(text.data() + i, text.data() + i + 2, b, 16);
        // Both characters must be used up: "1G" parses as 1 but stops at the G and is refused. Two
        // hex digits reach 255 at most, so a pair can't overflow the byte.
        if (r.ec != std::errc() || r.ptr != text.data() + i + 2) return false;
        out.push_back(b);
    }
    bytes = std::move(out);
    return true;
}

std::map<std::uint32_t, Frame> PlausibleValues(const std::string& projectJson) {
    std::map<std::uint32_t, Frame> values;
    const kpl::JsonObjectPtr project = kpl::kplJson::Parse(projectJson);
    const kpl::JsonArrayPtr components = project ? (*project)["Components"].asArray() : nullptr;
    // A text that doesn't parse and a project without a component list both end here with an empty
    // map.
    if (!components) return values;
    for (const kpl::JsonValue& item : *components) {
        const kpl::JsonObjectPtr component = item.asObject();
        if (!component) continue;
        const kpl::JsonValue* uid = component->find("UId");
        const std::string* kind = (*component)["type"].asString();
        const std::optional<std::string> uidText = uid ? uid->TextForm() : std::nullopt;
        if (!kind || !uidText || SpeaksLogic(*kind)) continue;
        std::uint32_t id = 0;
        const auto r = std::from_chars(uidText->data(), uidText->data() + uidText->size(), id);
        // An id counts only if the whole text is a number from 1 to 999999. "12a", "0" and a
        // number too large for 32 bits skip the component without stopping the walk.
        if (uidText->empty() || r.ec != std::errc() || r.ptr != uidText->data() + uidText->size() || id == 0 ||
            id >= 1000000)
            continue;
        Frame value = ValueFor(*kind, *component);
        value.SetParameterID(id);
        // emplace keeps the first entry, so of two components with the same id the earlier one
        // sets the value.
        values.emplace(id, value);
    }
    return values;
}

std::map<std::uint32_t, Frame> SceneWideValues(std::string_view serverVersion) {
    // The first two numbers of the version ("3.2.0"); a part that is no number counts 0.
    auto part = [&](std::size_t index) {
        std::size_t from = 0;
        for (std::size_t i = 0; i < index; ++i) {
            from = serverVersion.find('.', from);
            // A version with too few dots has no such part, and it counts as 0: "3" reads as 3.0.
            if (from == std::string_view::npos) return 0;
            ++from;
        }
        int v = 0;
        const char* begin = serverVersion.data() + from;
        const char* end = serverVersion.data() + serverVersion.size();
        // Parsing stops at the next dot, and a part without leading digits leaves v at 0.
        std::from_chars(begin, end, v);
        return v;
    };
    // Packs major and minor into one number that orders like the version: 3.2 is 3 * 256 + 2 =
    // 770, and 3.10 is 778, above 3.2.
    const int version = (part(0) % 256) * 256 + part(1) % 256;
    // 769 is 3 * 256 + 1, version 3.1, so numbering from 900001 starts with 3.2. An empty version
    // counts as 0 and gets the low range.
    const std::uint32_t base = version > 769 ? 900000u : 10000u;
    static constexpr std::uint32_t kPresets[12] = {4278223103u, 4278246655u, 4283484200u, 4278190335u,
                                                   4294952960u, 4294922280u, 4294917270u, 4291312895u,
                                                   4294967295u, 4289386239u, 4291362560u, 4282145535u};
    std::map<std::uint32_t, Frame> values;
    for (std::uint32_t i = 0; i < 12; ++i) {
        Frame f;
        f.SetAsUInt(kPresets[i]);
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        // Ids start one above the base, so the twelve presets end at 900012 or 10012.
        f.SetParameterID(base + 1 + i);
        values.emplace(base + 1 + i, f);
    }
    return values;
}

// A file that can't be opened, a missing table and a missing row all give the same empty result,
// so a caller can't tell them apart.
std::optional<std::string> ReadProjectJson(const std::string& databaseFile) {
    try {
        // Read-only mode doesn't create a missing file; opening it throws instead, and the catch
        // below turns that into no value.
        SQLite::Database db(databaseFile, SQLite::OPEN_READONLY);
        SQLite::Statement query(db, "SELECT info FROM tav_project WHERE type = 'objects' LIMIT 1");
        if (!query.executeStep()) return std::nullopt;
        return query.getColumn(0).getString();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

} // namespace tavtest
