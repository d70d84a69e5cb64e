/*
 * Keeps typed settings in memory and mirrors them to one text file. A store loads its file on
 * construction, setters change the map and mark it dirty, and Save writes the whole map through a
 * replaceable writer. Public methods take the mutex, and the _locked helpers rely on the caller
 * holding it, except in the constructor, where no other thread has the object yet. The static
 * Preferences accessors forward to one shared store made on first use.
 */
#include "engine/Preferences.h"

#include <charconv>
#include <cstdio>
#include <memory>

#include "engine/Log.h"
#include "platform/Files.h"
#include "platform/Paths.h"

namespace engine {
namespace fs = std::filesystem;

// File format, text:
//   tav-preferences 1\n
//   one record per entry: <type> <key length>:<key> <value>\n
//     type i: value is a decimal integer; f: a float in shortest round-trip form;
//     s: <length>:<bytes>
//   end\n
// Lengths make keys and texts free to hold any byte, newlines included. A file that
// lacks the end line was cut short.
namespace {
constexpr std::string_view kHeader = "tav-preferences 1\n";
constexpr std::string_view kTrailer = "end\n";
constexpr std::size_t kMaxFileBytes = 16u << 20;

// The count is in bytes, not characters: "score" becomes 5:score.
void AppendCounted(std::string& out, std::string_view s) {
    out += std::to_string(s.size());
    out += ':';
    out += s;
}

// On success pos ends just past the counted bytes: for "3:abc 7" from 0, out is "abc" and pos is
// 5. On failure pos may already have moved, so callers give up on the text.
bool ReadCounted(std::string_view text, std::size_t& pos, std::string& out) {
    std::size_t len = 0;
    const char* b = text.data() + pos;
    const char* e = text.data() + text.size();
    auto [p, ec] = std::from_chars(b, e, len);
    if (ec != std::errc() || p == b || p >= e || *p != ':') return false;
    pos = static_cast<std::size_t>(p - text.data()) + 1;
    // Compared by subtraction because pos + len could wrap around for a huge length; pos cannot
    // exceed the size here, as the colon was inside the text.
    if (len > text.size() - pos) return false;
    out.assign(text.substr(pos, len));
    pos += len;
    return true;
}

std::string FormatFloat(float v) {
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same float,
    // and it ignores the locale.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return ec == std::errc() ? std::string(buf, p) : std::string("0");
}
} // namespace

PreferencesStore::PreferencesStore(fs::path file, Writer writer)
    : m_file(std::move(file)), m_writer(std::move(writer)) {
    if (!m_writer) {
        m_writer = [](const fs::path& f, std::string_view bytes, std::string* error) {
            return platform::WriteFileAtomic(f, bytes, error, true);
        };
    }
    // No file is the normal first run: the store starts empty and nothing is logged.
    if (!platform::FileExists(m_file)) return;
    std::string error;
    auto bytes = platform::ReadAllBytes(m_file, &error, kMaxFileBytes);
    if (!bytes) {
        Log::Error("preferences: cannot read " + m_file.string() + ": " + error);
        return;
    }
    // The result is not needed: damage is logged inside, and the entries read before it stay in
    // the map.
    parse_locked(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
    // Loading is not a change, so Save writes nothing until a setter, a deletion or Parse marks
    // the store dirty.
    m_dirty = false;
}

bool PreferencesStore::Parse(std::string_view text) {
    std::lock_guard lock(m_mutex);
    // Set whatever the outcome, since damaged text may have added entries before the parse
    // stopped.
    m_dirty = true;
    return parse_locked(text);
}

bool PreferencesStore::parse_locked(std::string_view text) {
    auto damaged = [&](const char* why) {
        Log::Error(std::string("preferences: ") + m_file.string() + " is damaged (" + why +
                   "); the entries before the damage are kept");
        return false;
    };
    // Text shorter than the header yields a shorter piece and fails here too, the empty text
    // included.
    if (text.substr(0, kHeader.size()) != kHeader) return damaged("unknown header");
    std::size_t pos = kHeader.size();
    while (pos < text.size()) {
        // The whole remainder must equal the trailer. With bytes after it, "en" is read as the
        // start of a record and refused as a bad record.
        if (text.substr(pos) == kTrailer) return true;
        if (pos + 2 > text.size() || text[pos + 1] != ' ') return damaged("bad record");
        const char type = text[pos];
        // Steps over the type letter and its space. In "i 5:score 42" the key is then read from
        // the 5, and the value begins after the next space.
        pos += 2;
        std::string key;
        if (!ReadCounted(text, pos, key) || pos >= text.size() || text[pos] != ' ') return damaged("bad key");
        ++pos;
        Value value;
        // A text is read by its count because it may contain newlines; numbers cannot, so they run
        // up to the next one.
        if (type == 's') {
            std::string s;
            if (!ReadCounted(text, pos, s)) return damaged("bad text");
            value = std::move(s);
        } else {
            const std::size_t nl = text.find('\n', pos);
            if (nl == std::string_view::npos) return damaged("cut short");
            const char* b = text.data() + pos;
            const char* e = text.data() + nl;
            if (type == 'i') {
                int v = 0;
                auto [p, ec] = std::from_chars(b, e, v);
                // Requiring p == e refuses trailing characters such as "12x"; a number too large
                // for int is reported through ec.
                if (ec != std::errc() || p != e) return damaged("bad number");
                value = v;
            } else if (type == 'f') {
                float v = 0;
                auto [p, ec] = std::from_chars(b, e, v);
                if (ec != std::errc() || p != e) return damaged("bad number");
                value = v;
            } else {
                return damaged("unknown type");
            }
            // Leaves pos on the newline, where ReadCounted leaves it for a whole text record, so
            // one check below serves every type.
            pos = nl;
        }
        if (pos >= text.size() || text[pos] != '\n') return damaged("cut short");
        ++pos;
        // Stored only once the whole record, newline included, has been checked. A repeated key
        // takes the later value.
        m_values[std::move(key)] = std::move(value);
    }
    // Reached when the records run out with no end line, as in a file cut exactly between two
    // records.
    return damaged("cut short");
}

std::string PreferencesStore::Serialize() const {
    std::lock_guard lock(m_mutex);
    return serialize_locked();
}

std::string PreferencesStore::serialize_locked() const {
    std::string out(kHeader);
    for (const auto& [key, value] : m_values) {
        // The letters written here must match those parse_locked accepts; a further value type
        // needs a branch in both. The last branch takes whatever is left to be a string.
        if (auto* i = std::get_if<int>(&value)) {
            out += "i ";
            AppendCounted(out, key);
            out += ' ';
            out += std::to_string(*i);
        } else if (auto* f = std::get_if<float>(&value)) {
            out += "f ";
            AppendCounted(out, key);
            out += ' ';
            out += FormatFloat(*f);
        } else {
            out += "s ";
            AppendCounted(out, key);
            out += ' ';
            AppendCounted(out, std::get<std::string>(value));
        }
        out += '\n';
    }
    out += kTrailer;
    return out;
}

int PreferencesStore::GetInt(std::string_view key, int defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    // A value of another type is not converted: after SetInt on a key, GetFloat on it returns the
    // default.
    return defaultValue;
}

float PreferencesStore::GetFloat(std::string_view key, float defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return defaultValue;
}

std::string PreferencesStore::GetString(std::string_view key, std::string_view defaultValue) const {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    if (it == m_values.end()) return std::string(defaultValue);
    // Returns a copy, made under the lock, so the caller's text is unaffected by later changes.
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return std::string(defaultValue);
}

void PreferencesStore::SetInt(std::string_view key, int value) {
    std::lock_guard lock(m_mutex);
    // Replaces a value of any type, so a key can change type. The store becomes dirty even if the
    // value is the same.
    m_values.insert_or_assign(std::string(key), Value(value));
    m_dirty = true;
}

void PreferencesStore::SetFloat(std::string_view key, float value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), Value(value));
    m_dirty = true;
}

void PreferencesStore::SetString(std::string_view key, std::string_view value) {
    std::lock_guard lock(m_mutex);
    m_values.insert_or_assign(std::string(key), Value(std::string(value)));
    m_dirty = true;
}

bool PreferencesStore::HasKey(std::string_view key) const {
    std::lock_guard lock(m_mutex);
    return m_values.find(key) != m_values.end();
}

void PreferencesStore::DeleteKey(std::string_view key) {
    std::lock_guard lock(m_mutex);
    auto it = m_values.find(key);
    // Deleting an unknown key leaves the dirty flag alone and so causes no write.
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(m_mutex);
    if (m_values.empty()) return;
    m_values.clear();
    m_dirty = true;
}

std::size_t PreferencesStore::size() const {
    std::lock_guard lock(m_mutex);
    return m_values.size();
}

bool PreferencesStore::Save() {
    std::lock_guard lock(m_mutex);
    // Nothing to write counts as success.
    if (!m_dirty) return true;
    std::error_code ec;
    // A failure here is not reported itself; the outcome is judged by the write below.
    if (m_file.has_parent_path()) fs::create_directories(m_file.parent_path(), ec);
    std::string error;
    // The lock is held through the write, so no setter can slip in between the snapshot and the
    // clearing of m_dirty and have its change lost. Other threads using the store wait meanwhile.
    if (!m_writer(m_file, serialize_locked(), &error)) {
        Log::Error("preferences: cannot save " + m_file.string() + ": " + error);
        // m_dirty stays set, so the next Save tries again.
        return false;
    }
    m_dirty = false;
    return true;
}

namespace {
std::mutex g_storeMutex;
std::unique_ptr<PreferencesStore> g_store;
} // namespace

PreferencesStore& Preferences::store() {
    // Guards only the creation and the pointer; once the reference is returned, the store's own
    // mutex protects its contents.
    std::lock_guard lock(g_storeMutex);
    if (!g_store) g_store = std::make_unique<PreferencesStore>(platform::UserDataDir() / "preferences.dat");
    return *g_store;
}

void Preferences::Reset() {
    std::lock_guard lock(g_storeMutex);
    // Ends the life of any reference store() handed out, so none may be in use. The next access
    // builds a new store and reads the file again.
    g_store.reset();
}

int Preferences::GetInt(std::string_view key, int d) { return store().GetInt(key, d); }
float Preferences::GetFloat(std::string_view key, float d) { return store().GetFloat(key, d); }
std::string Preferences::GetString(std::string_view key, std::string_view d) { return store().GetString(key, d); }
void Preferences::SetInt(std::string_view key, int v) { store().SetInt(key, v); }
void Preferences::SetFloat(std::string_view key, float v) { store().SetFloat(key, v); }
void Preferences::SetString(std::string_view key, std::string_view v) { store().SetString(key, v); }
bool Preferences::HasKey(std::string_view key) { return store().HasKey(key); }
void Preferences::DeleteKey(std::string_view key) { store().DeleteKey(key); }
void Preferences::DeleteAll() { store().DeleteAll(); }
bool Preferences::Save() { return store().Save(); }

} // namespace engine
