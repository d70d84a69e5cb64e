#pragma once
// kpl::kplJson: the one door through which the system reads JSON, with its value model:
//   object  -> JsonObject (members in text order; a repeated key keeps its first
//              position and its last value)
//   array   -> JsonArray
//   string  -> std::string
//   number with '.', 'e' or 'E'                  -> double
//   other number, at most 19 characters, no '-'  -> std::int64_t (when it fits)
//   other number                                 -> JsonDecimal (its canonical digits)
//   true / false -> bool (text form "True" / "False"), null -> none
// The reader is lenient about commas: missing, repeated and trailing commas in objects
// and arrays read as if they stood right (ParseStrictValue holds to RFC 8259). Input is
// bounded in size and nesting depth; a malformed text gives none and one log line.
//
// kplJson::ParseDocument reads the same way into an arena of its own: the containers
// and their member lists are carved from its blocks while the text is read, nothing is
// given back one by one, and the arena goes in one step with the last pointer into the
// tree. Meant for a large document read once and dropped whole (the project): a part
// of it that is kept keeps the whole arena, and a container that grows after the read
// takes its new room from the arena too (copies go to the heap).
//
// kpl::JsonWriter writes JSON texts in the order the caller gives, escaping text.
//
// process-wide: the limits, because every reader of the process shares them.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <variant>
#include <vector>

namespace kpl {

class JsonObject;
class JsonArray;

namespace detail {
// The arena of one document read by kplJson::ParseDocument (kplJson.cpp).
class JsonArena;
void* JsonArenaAllocate(JsonArena* arena, std::size_t bytes);
void JsonArenaDeallocate(JsonArena* arena, void* p, std::size_t bytes);
void JsonArenaRetain(JsonArena* arena) noexcept;
void JsonArenaRelease(JsonArena* arena) noexcept;
} // namespace detail

// The allocator of the containers' storage: the heap, or the arena of a document read
// by ParseDocument, of which every storage taken from it holds a share. A copied
// container goes to the heap.
template <class T>
class JsonAllocator {
public:
    using value_type = T;
    using propagate_on_container_copy_assignment = std::false_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;
    using is_always_equal = std::false_type;

    JsonAllocator() noexcept = default;
    explicit JsonAllocator(detail::JsonArena* arena) noexcept : m_arena(arena) { retain(); }
    JsonAllocator(const JsonAllocator& o) noexcept : m_arena(o.m_arena) { retain(); }
    template <class U>
    JsonAllocator(const JsonAllocator<U>& o) noexcept : m_arena(o.arena()) {
        retain();
    }
    JsonAllocator& operator=(const JsonAllocator& o) noexcept {
        if (m_arena != o.m_arena) {
            JsonAllocator keep(o);
            std::swap(m_arena, keep.m_arena);
        }
        return *this;
    }
    ~JsonAllocator() {
        if (m_arena) detail::JsonArenaRelease(m_arena);
    }

    T* allocate(std::size_t n) {
        if (!m_arena) return std::allocator<T>{}.allocate(n);
        static_assert(alignof(T) <= alignof(std::max_align_t));
        return static_cast<T*>(detail::JsonArenaAllocate(m_arena, n * sizeof(T)));
    }
    void deallocate(T* p, std::size_t n) noexcept {
        if (!m_arena)
            std::allocator<T>{}.deallocate(p, n);
        else
            detail::JsonArenaDeallocate(m_arena, p, n * sizeof(T));
    }
    JsonAllocator select_on_container_copy_construction() const noexcept { return JsonAllocator(); }

    detail::JsonArena* arena() const noexcept { return m_arena; }
    template <class U>
    friend bool operator==(const JsonAllocator& a, const JsonAllocator<U>& b) noexcept {
        return a.m_arena == b.arena();
    }

private:
    void retain() noexcept {
        if (m_arena) detail::JsonArenaRetain(m_arena);
    }
    detail::JsonArena* m_arena = nullptr;
};

using JsonObjectPtr = std::shared_ptr<JsonObject>;
using JsonArrayPtr = std::shared_ptr<JsonArray>;

// A number that is no 64-bit integer of the model: negative, too long, or a 19-digit
// integer beyond the 64-bit range (9223372036854775808 and up).
struct JsonDecimal {
    std::string digits; // canonical: optional '-', no leading zeros
    friend bool operator==(const JsonDecimal&, const JsonDecimal&) = default;
};

class JsonValue {
public:
    using Storage =
        std::variant<std::monostate, bool, std::int64_t, JsonDecimal, double, std::string, JsonArrayPtr, JsonObjectPtr>;

    JsonValue() = default;
    JsonValue(std::nullptr_t) {}
    JsonValue(bool b) : m_v(b) {}
    JsonValue(std::int64_t i) : m_v(i) {}
    JsonValue(int i) : m_v(static_cast<std::int64_t>(i)) {}
    JsonValue(double d) : m_v(d) {}
    JsonValue(JsonDecimal d) : m_v(std::move(d)) {}
    JsonValue(std::string s) : m_v(std::move(s)) {}
    JsonValue(const char* s) : m_v(std::string(s)) {}
    JsonValue(JsonArrayPtr a) : m_v(std::move(a)) {}
    JsonValue(JsonObjectPtr o) : m_v(std::move(o)) {}

    bool isNull() const { return std::holds_alternative<std::monostate>(m_v); }
    bool isBool() const { return std::holds_alternative<bool>(m_v); }
    bool isInt() const { return std::holds_alternative<std::int64_t>(m_v); }
    bool isDecimal() const { return std::holds_alternative<JsonDecimal>(m_v); }
    bool isDouble() const { return std::holds_alternative<double>(m_v); }
    bool isNumber() const { return isInt() || isDecimal() || isDouble(); }
    bool isString() const { return std::holds_alternative<std::string>(m_v); }
    bool isArray() const { return std::holds_alternative<JsonArrayPtr>(m_v); }
    bool isObject() const { return std::holds_alternative<JsonObjectPtr>(m_v); }

    const bool* asBool() const { return std::get_if<bool>(&m_v); }
    const std::int64_t* asInt() const { return std::get_if<std::int64_t>(&m_v); }
    const JsonDecimal* asDecimal() const { return std::get_if<JsonDecimal>(&m_v); }
    const double* asDouble() const { return std::get_if<double>(&m_v); }
    const std::string* asString() const { return std::get_if<std::string>(&m_v); }
    JsonArrayPtr asArray() const {
        auto p = std::get_if<JsonArrayPtr>(&m_v);
        return p ? *p : nullptr;
    }
    JsonObjectPtr asObject() const {
        auto p = std::get_if<JsonObjectPtr>(&m_v);
        return p ? *p : nullptr;
    }

    // The value's text form (strings as they are, numbers in invariant digits,
    // booleans "True"/"False"); none for null, objects and arrays.
    std::optional<std::string> TextForm() const;

    const Storage& storage() const { return m_v; }

private:
    Storage m_v;
};

class JsonObject {
public:
    using Member = std::pair<std::string, JsonValue>;
    using Members = std::vector<Member, JsonAllocator<Member>>;

    JsonObject() = default;
    explicit JsonObject(const JsonAllocator<Member>& allocator) : m_members(allocator) {}
    JsonObject(const JsonObject& o) : m_members(o.m_members) {
        if (o.m_index) build_index();
    }
    JsonObject& operator=(const JsonObject& o) {
        if (this != &o) {
            m_members = o.m_members;
            m_index.reset();
            if (o.m_index) build_index();
        }
        return *this;
    }
    JsonObject(JsonObject&&) noexcept = default;
    JsonObject& operator=(JsonObject&&) noexcept = default;

    std::size_t size() const { return m_members.size(); }
    bool empty() const { return m_members.empty(); }
    bool contains(std::string_view key) const { return find(key) != nullptr; }
    // nullptr when the key is absent.
    const JsonValue* find(std::string_view key) const;
    // The value of the key, or a null value when absent.
    const JsonValue& operator[](std::string_view key) const;
    // Sets a key: a new key goes last, an existing one keeps its place.
    void set(std::string key, JsonValue value);
    // Room for `n` members (and their key index, when that many need one), so that
    // filling an object of known size allocates once.
    void reserve(std::size_t n);

    auto begin() const { return m_members.begin(); }
    auto end() const { return m_members.end(); }
    const Members& members() const { return m_members; }

private:
    void build_index();
    Members m_members;
    // Key -> position, kept once an object has many members so that reading a large
    // object stays linear.
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view k) const { return std::hash<std::string_view>{}(k); }
    };
    std::unique_ptr<std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>> m_index;
};

class JsonArray {
public:
    using Items = std::vector<JsonValue, JsonAllocator<JsonValue>>;

    JsonArray() = default;
    explicit JsonArray(const JsonAllocator<JsonValue>& allocator) : m_items(allocator) {}

    std::size_t size() const { return m_items.size(); }
    bool empty() const { return m_items.empty(); }
    const JsonValue& operator[](std::size_t i) const { return m_items[i]; }
    const JsonValue& at(std::size_t i) const { return m_items.at(i); }
    void push_back(JsonValue v) { m_items.push_back(std::move(v)); }
    void reserve(std::size_t n) { m_items.reserve(n); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }
    const Items& items() const { return m_items; }

private:
    Items m_items;
};

// Bounds on untrusted text. A project document of several megabytes stays far below
// them; a hostile one cannot make the reader allocate without end.
struct JsonLimits {
    std::size_t maxBytes = 64u * 1024u * 1024u;
    int maxDepth = 512;
    std::size_t maxValues = 8u * 1024u * 1024u; // values of every kind in one document
};

class kplJson {
public:
    // The root object, or none when the root is no object or the text is malformed
    // (a malformed text is logged as "Json Parse " and the error).
    static JsonObjectPtr Parse(std::string_view jsonData);
    // As Parse, the tree in an arena of its own (see above).
    static JsonObjectPtr ParseDocument(std::string_view jsonData);
    // The root array, or none.
    static JsonArrayPtr ParseAsArray(std::string_view jsonData);
    // The root value whatever its kind; nullopt (and a log line) on a malformed text.
    static std::optional<JsonValue> ParseValue(std::string_view jsonData, std::string* error = nullptr);
    // As ParseValue, the syntax held to RFC 8259: one comma between two members or
    // elements and none elsewhere, no leading zero in a number, no control character or
    // invalid UTF-8 in a string, no unpaired surrogate escape. Nothing is logged: `error`
    // says why, and the caller says what failed.
    static std::optional<JsonValue> ParseStrictValue(std::string_view jsonData, std::string* error = nullptr);

    static JsonObjectPtr GetNode(const JsonValue& value) { return value.asObject(); }
    static JsonArrayPtr GetArray(const JsonValue& node) { return node.asArray(); }
    // The element at `index` when it is an object, else none. An index outside the
    // list throws std::out_of_range to the caller.
    static JsonObjectPtr GetNodeAt(const JsonArray& array, int index);
    static std::optional<std::string> GetValueAsString(const JsonValue& value) { return value.TextForm(); }

    static const JsonLimits& limits();
    static void set_limits(const JsonLimits& l);
};

// Appends JSON in the order of the calls; commas are placed automatically.
class JsonWriter {
public:
    JsonWriter& BeginObject();
    JsonWriter& EndObject();
    JsonWriter& BeginArray();
    JsonWriter& EndArray();
    JsonWriter& Key(std::string_view key);
    JsonWriter& String(std::string_view value);
    JsonWriter& Int(std::int64_t value);
    JsonWriter& UInt(std::uint64_t value);
    JsonWriter& Double(double value); // invariant round-trip form
    JsonWriter& Bool(bool value);     // true / false
    JsonWriter& Null();
    // Inserts an already-written JSON value as it stands.
    JsonWriter& Raw(std::string_view json);

    // Key and string value in one call.
    JsonWriter& Member(std::string_view key, std::string_view value) { return Key(key).String(value); }

    const std::string& str() const { return m_out; }
    std::string Take() { return std::move(m_out); }

    // The JSON string literal of `text`, quotes included.
    static std::string Quote(std::string_view text);
    static void AppendEscaped(std::string& out, std::string_view text);

private:
    void before_value();
    std::string m_out;
    std::vector<bool> m_first; // per open container: no member written yet
    bool m_afterKey = false;
};

// The invariant round-trip text of a double (the "R" format of platform/NumberFormat.h):
// shortest digits that read back the same, exponent form "1E+20" / "1E-05" for very
// large and very small values.
std::string DoubleToInvariantString(double v);

} // namespace kpl
