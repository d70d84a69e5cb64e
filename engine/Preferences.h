#pragma once
// A small key-value store (whole numbers, floats and texts) kept in one file of the
// user data folder. Changes live in memory until Save (the application saves at quit);
// a save writes the whole file atomically, so an interrupted save leaves the previous
// file as it was.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

class PreferencesStore {
public:
    // Writes `bytes` to `file` as one atomic replacement; true on success.
    using Writer = std::function<bool(const std::filesystem::path& file, std::string_view bytes, std::string* error)>;

    // Loads `file` when it exists. An unreadable or damaged file is logged; the entries
    // read before the damage are kept.
    explicit PreferencesStore(std::filesystem::path file, Writer writer = {});

    const std::filesystem::path& file() const { return m_file; }

    // A value of another type under the key reads as the default.
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();
    // Writes the file when something changed since the last save; false (and a log line)
    // when writing failed, in which case the values stay in memory and the old file stays.
    bool Save();
    std::size_t size() const;

    // The file's text for these values (exposed for tests and tools).
    std::string Serialize() const;
    // Reads the text into the store; false when it was damaged (entries before the
    // damage are kept).
    bool Parse(std::string_view text);

private:
    bool parse_locked(std::string_view text);
    std::string serialize_locked() const;

    using Value = std::variant<int, float, std::string>;
    mutable std::mutex m_mutex;
    std::filesystem::path m_file;
    Writer m_writer;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_dirty = false;
};

// The process-wide store, in the user data folder ("preferences.dat").
class Preferences {
public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetInt(std::string_view key, int value);
    static void SetFloat(std::string_view key, float value);
    static void SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    static bool Save();

    static PreferencesStore& store();
    // Drops the process store so that the next use loads it again from the (possibly
    // changed) user data folder. Unsaved changes are lost. For tests.
    static void Reset();
};

} // namespace engine
