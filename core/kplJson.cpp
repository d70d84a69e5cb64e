/*
 * Reads JSON text into a tree of JsonValue and writes JSON text piece by piece. The parse
 * functions meet in ReadText, which copies the shared limits, runs one Reader over the text and
 * turns its ParseError into an empty optional. Reader descends recursively with a single position
 * and parks members and elements on two stacks until their container closes. ParseDocument has its
 * containers carved from an arena that lives as long as somebody holds a share. JsonObject keeps
 * its members in order of first insertion and adds a hash index when it grows. JsonWriter appends
 * at once and leaves the order of calls to its user.
 */
#include "core/kplJson.h"

#include "core/Console.h"
#include "platform/InvariantNumber.h"
#include "platform/Utf8.h"

#include <atomic>
#include <charconv>
#include <cmath>
#include <cstring>
#include <mutex>
#include <stdexcept>

namespace kpl {

namespace {

// A function-local static, so it is constructed on first use even when that happens during
// start-up. It hands out the mutable object itself; lock g_limitsMutex before calling.
JsonLimits& Limits() {
    static JsonLimits l;
    return l;
}
std::mutex g_limitsMutex;

// One shared null that operator[] can return by reference for a missing key. Through it a missing
// member and an explicit null look alike; find tells them apart.
const JsonValue& NullValue() {
    static const JsonValue v;
    return v;
}

// Carries the finished message from any depth of the Reader up to ReadText. It does not derive
// from std::exception, so a handler for that type would not catch it.
struct ParseError {
    std::string message;
};

} // namespace

namespace detail {

// Blocks carved front to back while one document is read; nothing is given back until
// the last share goes, when every block goes at once. Blocks are small enough to come
// from the heap's own pool (which keeps them for the next document), except for one
// large member list or array, which gets a block of its own. After the read a
// container of the tree may still grow, on any thread: from then on carving is locked.
class JsonArena {
public:
    JsonArena() = default;
    JsonArena(const JsonArena&) = delete;
    JsonArena& operator=(const JsonArena&) = delete;
    // Gives back raw memory and runs no destructors, so objects carved from the blocks must be
    // destroyed before the last share is released.
    ~JsonArena() {
        for (void* block : m_blocks) ::operator delete(block);
    }

    // m_sealed is read without the lock. That works because seal() runs on the parsing thread
    // before the tree is returned, and the flag is never cleared again.
    void* allocate(std::size_t bytes) {
        if (!m_sealed) return carve(bytes);
        std::lock_guard lock(m_mutex);
        return carve(bytes);
    }
    void seal() { m_sealed = true; }

    // Relaxed order is enough here: whoever adds a share already holds one, so the count cannot
    // reach zero meanwhile.
    void retain() noexcept { m_shares.fetch_add(1, std::memory_order_relaxed); }
    void release() noexcept {
        // fetch_sub returns the count before the subtraction, so 1 means this was the last share.
        // The acquire-release order makes the other holders' writes visible before the blocks are
        // freed.
        if (m_shares.fetch_sub(1, std::memory_order_acq_rel) == 1) delete this;
    }

private:
    static constexpr std::size_t kBlock = 64 * 1024;

    void* carve(std::size_t bytes) {
        constexpr std::size_t align = alignof(std::max_align_t);
        // Rounds up to a multiple of the strictest ordinary alignment, which keeps m_used aligned
        // for the next request. With an alignment of 16, 40 bytes become 48 and 48 stay 48.
        bytes = (bytes + align - 1) & ~(align - 1);
        // Makes room for the pointer before the block is allocated, so the push_back below cannot
        // throw and lose a fresh block. The capacity goes from 0 to 16, then to 48.
        if (m_blocks.size() == m_blocks.capacity()) m_blocks.reserve(m_blocks.capacity() * 2 + 16);
        // A request above 16 KiB leaves m_current and m_used alone, so later small requests go on
        // filling the block in progress.
        if (bytes > kBlock / 4) {
            m_blocks.push_back(::operator new(bytes));
            return m_blocks.back();
        }
        // m_used never exceeds kBlock, so the subtraction cannot wrap. Before the first block
        // m_used is 0 and the room looks sufficient, hence the test for null. What is left of the
        // old block, less than 16 KiB, stays unused.
        if (kBlock - m_used < bytes || !m_current) {
            m_current = static_cast<char*>(::operator new(kBlock));
            m_blocks.push_back(m_current);
            m_used = 0;
        }
        void* p = m_current + m_used;
        m_used += bytes;
        return p;
    }

    std::vector<void*> m_blocks;
    char* m_current = nullptr;
    std::size_t m_used = 0; // of m_current
    bool m_sealed = false;
    std::mutex m_mutex;
    // Starts at 1 for the creator, whose share ReadText gives back when it leaves.
    std::atomic<std::size_t> m_shares{1};
};

// These plain functions serve code that knows JsonArena only as a pointer to an incomplete type;
// the class itself is defined only here.
void* JsonArenaAllocate(JsonArena* arena, std::size_t bytes) { return arena->allocate(bytes); }
void JsonArenaDeallocate(JsonArena*, void*, std::size_t) {} // the block goes whole
void JsonArenaRetain(JsonArena* arena) noexcept { arena->retain(); }
void JsonArenaRelease(JsonArena* arena) noexcept { arena->release(); }

} // namespace detail

namespace {

// Good for one document. Each read_ method starts on the first character of its construct and
// leaves m_pos just past the last one. A failure throws, and the half-filled stacks are destroyed
// with the Reader.
class Reader {
public:
    // `arena` null: the containers on the heap. `strict`: the syntax of RFC 8259 only.
    Reader(std::string_view text, int maxDepth, std::size_t maxValues, detail::JsonArena* arena, bool strict = false)
        : m_s(text), m_maxDepth(maxDepth), m_maxValues(maxValues), m_arena(arena), m_strict(strict) {}

    // Only blanks may follow the root: even the lenient reader rejects `[1],`, because commas are
    // skipped inside containers only. An empty text fails in read_value.
    JsonValue ReadDocument() {
        skip_bom();
        skip_ws();
        JsonValue v = read_value(0);
        skip_ws();
        if (m_pos != m_s.size()) fail("unexpected text after the root value");
        return v;
    }

private:
    // The position is a byte offset from the start of the text, a byte-order mark included. It
    // tells where the reader stood, which can be just past the offending character, as with a bad
    // escape.
    [[noreturn]] void fail(const std::string& what) const {
        throw ParseError{what + " at position " + std::to_string(m_pos)};
    }

    template <class T>
    std::shared_ptr<T> make() {
        if (!m_arena) return std::make_shared<T>();
        // allocate_shared places the container and its reference count in the arena. The second
        // allocator goes to the container's constructor, so that its own storage can come from
        // there too.
        return std::allocate_shared<T>(JsonAllocator<T>(m_arena), JsonAllocator<int>(m_arena));
    }

    void skip_bom() {
        // The casts matter where char is signed: the byte 0xEF would otherwise be negative and
        // never match.
        if (m_s.size() >= 3 && static_cast<unsigned char>(m_s[0]) == 0xEF &&
            static_cast<unsigned char>(m_s[1]) == 0xBB && static_cast<unsigned char>(m_s[2]) == 0xBF)
            m_pos = 3;
    }

    void skip_ws() {
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
                ++m_pos;
            else
                break;
        }
    }
    // Before a member or an element: the lenient reader passes any commas; the strict one
    // takes exactly one between two and none before the first or after the last.
    void skip_ws_and_commas(bool first) {
        // Nothing is consumed before the first entry or at a closing bracket, which the caller
        // then handles. In `[1,2]` the second call takes the comma; `[1 2]` fails for want of one,
        // and `[1,]` and `[1,,2]` fail on what follows it. If the text ends here, the caller
        // reports the unterminated container.
        if (m_strict) {
            skip_ws();
            if (m_pos >= m_s.size()) return;
            const char c = m_s[m_pos];
            const bool closing = c == '}' || c == ']';
            if (first || closing) {
                if (c == ',') fail("unexpected ','");
                return;
            }
            if (c != ',') fail("expected ','");
            ++m_pos;
            skip_ws();
            if (m_pos < m_s.size() && (m_s[m_pos] == '}' || m_s[m_pos] == ']' || m_s[m_pos] == ','))
                fail("unexpected ','");
            return;
        }
        // Commas count as blanks here, so `[1 2]` and `[,1,,2,]` both read as two elements.
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ',')
                ++m_pos;
            else
                break;
        }
    }

    // `depth` is the number of containers open around the value, 0 for the root.
    JsonValue read_value(int depth) {
        if (m_pos >= m_s.size()) fail("unexpected end of text");
        // Counts scalars and containers but not member names: `[1,2]` makes 3 values and passes
        // with a limit of 3.
        if (++m_values > m_maxValues) fail("too many values");
        char c = m_s[m_pos];
        switch (c) {
        case '{': return read_object(depth + 1);
        case '[': return read_array(depth + 1);
        case '"': return JsonValue(read_string());
        case 't': expect_word("true"); return JsonValue(true);
        case 'f': expect_word("false"); return JsonValue(false);
        case 'n': expect_word("null"); return JsonValue();
        default:
            if (c == '-' || (c >= '0' && c <= '9')) return read_number();
            fail(std::string("unexpected character '") + c + "'");
        }
    }

    void expect_word(std::string_view w) {
        // substr stops at the end of the text, so a cut-off `tru` compares unequal instead of
        // being read past the end. What follows the word is left to the caller.
        if (m_s.substr(m_pos, w.size()) != w) fail("invalid literal");
        m_pos += w.size();
    }

    JsonValue read_object(int depth) {
        // Checked before going deeper, so the limit also bounds the recursion on the call stack.
        // With a limit of 2, `[[1]]` passes and `[[[1]]]` fails at its third bracket.
        if (depth > m_maxDepth) fail("nesting too deep");
        ++m_pos; // '{'
        // Marks where this object's stretch of the shared stack begins. In `{"a":1,"b":{"c":2}}`
        // the inner object starts at 1, above "a"; it takes "c" off again when it closes, and only
        // then is "b" pushed at 1.
        const std::size_t first = m_members.size();
        for (;;) {
            skip_ws_and_commas(m_members.size() == first);
            if (m_pos >= m_s.size()) fail("unterminated object");
            if (m_s[m_pos] == '}') {
                ++m_pos;
                auto obj = make<JsonObject>();
                obj->reserve(m_members.size() - first);
                // Goes through set, so a repeated name overwrites the earlier value and keeps the
                // earlier place: `{"a":1,"b":2,"a":3}` gives a = 3, then b = 2.
                for (auto it = m_members.begin() + static_cast<std::ptrdiff_t>(first); it != m_members.end(); ++it)
                    obj->set(std::move(it->first), std::move(it->second));
                m_members.erase(m_members.begin() + static_cast<std::ptrdiff_t>(first), m_members.end());
                return JsonValue(std::move(obj));
            }
            if (m_s[m_pos] != '"') fail("expected a member name");
            std::string key = read_string();
            skip_ws();
            if (m_pos >= m_s.size() || m_s[m_pos] != ':') fail("expected ':'");
            ++m_pos;
            skip_ws();
            JsonValue v = read_value(depth);
            m_members.emplace_back(std::move(key), std::move(v));
        }
    }

    JsonValue read_array(int depth) {
        if (depth > m_maxDepth) fail("nesting too deep");
        ++m_pos; // '['
        // The same scheme as in read_object, on m_items. For `[1,[2,3]]` the inner array starts at
        // 1, takes 2 and 3 off the stack, and is then pushed itself as element 1.
        const std::size_t first = m_items.size();
        for (;;) {
            skip_ws_and_commas(m_items.size() == first);
            if (m_pos >= m_s.size()) fail("unterminated array");
            if (m_s[m_pos] == ']') {
                ++m_pos;
                auto arr = make<JsonArray>();
                arr->reserve(m_items.size() - first);
                for (auto it = m_items.begin() + static_cast<std::ptrdiff_t>(first); it != m_items.end(); ++it)
                    arr->push_back(std::move(*it));
                m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(first), m_items.end());
                return JsonValue(std::move(arr));
            }
            JsonValue v = read_value(depth);
            m_items.push_back(std::move(v));
        }
    }

    // Expects a code point that is no surrogate and at most 0x10FFFF; read_string sees to both.
    // 0x20AC takes the three-byte branch and becomes E2 82 AC.
    static void append_utf8(std::string& out, std::uint32_t cp) {
        if (cp < 0x80)
            out += static_cast<char>(cp);
        else if (cp < 0x800) {
            out += static_cast<char>(0xC0 | (cp >> 6));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            out += static_cast<char>(0xE0 | (cp >> 12));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (cp >> 18));
            out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Starts on the first digit and moves past all four; `20ac` and `20AC` both give 0x20AC.
    std::uint32_t read_hex4() {
        if (m_pos + 4 > m_s.size()) fail("short \\u escape");
        std::uint32_t v = 0;
        for (int i = 0; i < 4; ++i) {
            char c = m_s[m_pos++];
            v <<= 4;
            if (c >= '0' && c <= '9')
                v |= c - '0';
            else if (c >= 'a' && c <= 'f')
                v |= c - 'a' + 10;
            else if (c >= 'A' && c <= 'F')
                v |= c - 'A' + 10;
            else
                fail("bad \\u escape");
        }
        return v;
    }

    // Where the plain bytes of a string from `from` end: at its closing quote, at an
    // escape, or at the end of the text. Searched with memchr, not byte by byte: project
    // texts are long. The quote found is kept until the parse passes it, so a string of
    // many escapes is not searched to its end once for each.
    std::size_t string_run_end(std::size_t from) {
        // The remembered quote may be an escaped one. In `"a\"b"` the search from 1 finds the
        // quote at 3, but the backslash at 2 comes first and ends the run. After the escape the
        // search starts from 4, the quote at 3 lies behind, and a new search finds the one at 5.
        // If no quote is left, m_quote is the text's size and no further search is made.
        if (!m_quoteKnown || m_quote < from) {
            const void* quote = from < m_s.size() ? std::memchr(m_s.data() + from, '"', m_s.size() - from) : nullptr;
            m_quote = quote ? static_cast<std::size_t>(static_cast<const char*>(quote) - m_s.data()) : m_s.size();
            m_quoteKnown = true;
        }
        const void* escape = m_quote > from ? std::memchr(m_s.data() + from, '\\', m_quote - from) : nullptr;
        return escape ? static_cast<std::size_t>(static_cast<const char*>(escape) - m_s.data()) : m_quote;
    }

    // Alternates between copying a plain run whole and decoding one escape. The lenient reader
    // keeps raw line feeds and other control characters as they are.
    std::string read_string() {
        ++m_pos; // opening quote
        std::string out;
        for (;;) {
            const std::size_t start = m_pos;
            m_pos = string_run_end(start);
            if (m_strict) check_strict_run(m_s.substr(start, m_pos - start));
            out.append(m_s.data() + start, m_pos - start);
            if (m_pos >= m_s.size()) fail("unterminated string");
            // A run ends only at a quote, a backslash or the end of the text, so what is not a
            // quote here must be a backslash.
            char c = m_s[m_pos++];
            if (c == '"') return out; // bytes kept as they are (no UTF-8 repair)
            // escape
            if (m_pos >= m_s.size()) fail("unterminated escape");
            char e = m_s[m_pos++];
            switch (e) {
            case '"': out += '"'; break;
            case '\\': out += '\\'; break;
            case '/': out += '/'; break;
            case 'b': out += '\b'; break;
            case 'f': out += '\f'; break;
            case 'n': out += '\n'; break;
            case 'r': out += '\r'; break;
            case 't': out += '\t'; break;
            case 'u': {
                std::uint32_t cp = read_hex4();
                // In strict mode the result is either no surrogate at all or an already combined
                // pair from 0x10000 up, so neither surrogate branch below applies to it.
                if (m_strict) cp = strict_surrogates(cp);
                if (cp >= 0xD800 && cp <= 0xDBFF) {
                    if (m_pos + 6 <= m_s.size() && m_s[m_pos] == '\\' && m_s[m_pos + 1] == 'u') {
                        m_pos += 2;
                        std::uint32_t lo = read_hex4();
                        if (lo >= 0xDC00 && lo <= 0xDFFF)
                            cp = 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
                        else {
                            append_utf8(out, 0xFFFD);
                            cp = (lo >= 0xD800 && lo <= 0xDFFF) ? 0xFFFD : lo;
                        }
                    } else
                        cp = 0xFFFD;
                } else if (cp >= 0xDC00 && cp <= 0xDFFF)
                    cp = 0xFFFD;
                append_utf8(out, cp);
                break;
            }
            default: fail("bad escape");
            }
        }
    }

    // A run of plain string bytes (up to the next quote or escape): no control character
    // and valid UTF-8 (a run never splits a sequence: quotes and escapes are ASCII).
    void check_strict_run(std::string_view run) const {
        // Without the cast, bytes from 0x80 up would be negative where char is signed and would
        // count as control characters.
        for (char c : run)
            if (static_cast<unsigned char>(c) < 0x20) fail("control character in a string");
        if (!platform::IsValidUtf8(run)) fail("invalid UTF-8 in a string");
    }

    // A \u escape's code point with its pair: a high surrogate must be followed by an
    // escaped low one, and a low one cannot stand alone.
    std::uint32_t strict_surrogates(std::uint32_t cp) {
        if (cp >= 0xDC00 && cp <= 0xDFFF) fail("unpaired surrogate escape");
        if (cp < 0xD800 || cp > 0xDBFF) return cp;
        if (m_pos + 6 > m_s.size() || m_s[m_pos] != '\\' || m_s[m_pos + 1] != 'u') fail("unpaired surrogate escape");
        m_pos += 2;
        const std::uint32_t lo = read_hex4();
        if (lo < 0xDC00 || lo > 0xDFFF) fail("unpaired surrogate escape");
        return 0x10000 + ((cp - 0xD800) << 10) + (lo - 0xDC00);
    }

    JsonValue read_number() {
        std::size_t start = m_pos;
        bool isReal = false;
        // Takes every character that can occur in a number and leaves the order to valid_number.
        // So `1-2` is rejected as a whole instead of being split into 1 and -2.
        while (m_pos < m_s.size()) {
            char c = m_s[m_pos];
            if ((c >= '0' && c <= '9') || c == '-' || c == '+')
                ++m_pos;
            else if (c == '.' || c == 'e' || c == 'E') {
                isReal = true;
                ++m_pos;
            } else
                break;
        }
        std::string_view t = m_s.substr(start, m_pos - start);
        if (!valid_number(t)) fail("invalid number");
        if (m_strict) {
            // Relies on valid_number having found a digit after the optional minus. `0` and `-0.5`
            // pass, `-012` fails; the lenient reader takes `007` as 7.
            const std::string_view digits = t[0] == '-' ? t.substr(1) : t;
            if (digits.size() > 1 && digits[0] == '0' && digits[1] >= '0' && digits[1] <= '9')
                fail("leading zero in a number");
        }
        if (isReal) {
            double d = 0;
            // std::from_chars ignores the locale, so the decimal point is '.' whatever the user's
            // settings are.
            auto r = std::from_chars(t.data(), t.data() + t.size(), d);
            if (r.ec == std::errc::result_out_of_range) {
                // Overflow reads as infinity; underflow as zero.
                d = (t.find_first_of("eE") != std::string_view::npos && t[t.find_first_of("eE") + 1] == '-')
                        ? 0.0
                        : (t[0] == '-' ? -HUGE_VAL : HUGE_VAL);
            } else if (r.ec != std::errc() || r.ptr != t.data() + t.size())
                fail("invalid number");
            return JsonValue(d);
        }
        // The largest 64-bit integer, 9223372036854775807, has 19 digits. A larger number of 19
        // digits, such as 9999999999999999999, makes from_chars report an overflow and falls
        // through to the decimal form.
        if (t[0] != '-' && t.size() <= 19) {
            std::int64_t i = 0;
            auto r = std::from_chars(t.data(), t.data() + t.size(), i);
            if (r.ec == std::errc() && r.ptr == t.data() + t.size()) return JsonValue(i);
        }
        // Negative or too long for the 64-bit integer of the model.
        JsonDecimal d;
        bool neg = t[0] == '-';
        std::string_view digits = neg ? t.substr(1) : t;
        // Strips leading zeros so that equal numbers have equal digits: `-007` becomes "-7", and
        // `-0` becomes "0" without a sign. Even a small negative integer such as `-5` is kept as a
        // JsonDecimal.
        std::size_t nz = digits.find_first_not_of('0');
        if (nz == std::string_view::npos)
            d.digits = "0";
        else
            d.digits = std::string(neg ? "-" : "") + std::string(digits.substr(nz));
        return JsonValue(std::move(d));
    }

    // Accepts an optional minus, digits, an optional fraction and an optional exponent, each part
    // with at least one digit: `-`, `1.` and `1e+` fail. Leading zeros pass here, and anything
    // left over at the end makes it false.
    static bool valid_number(std::string_view t) {
        std::size_t i = 0;
        if (i < t.size() && t[i] == '-') ++i;
        std::size_t digits = 0;
        while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
            ++i;
            ++digits;
        }
        if (digits == 0) return false;
        if (i < t.size() && t[i] == '.') {
            ++i;
            std::size_t frac = 0;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
                ++i;
                ++frac;
            }
            if (frac == 0) return false;
        }
        if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
            ++i;
            if (i < t.size() && (t[i] == '+' || t[i] == '-')) ++i;
            std::size_t exp = 0;
            while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
                ++i;
                ++exp;
            }
            if (exp == 0) return false;
        }
        return i == t.size();
    }

    // A view, so the caller's text must outlive the parse; the strings in the tree are copies.
    std::string_view m_s;
    std::size_t m_pos = 0;
    int m_maxDepth;
    std::size_t m_maxValues;
    // Borrowed: the Reader itself neither takes nor releases a share.
    detail::JsonArena* m_arena;
    bool m_strict;
    std::size_t m_values = 0;
    std::size_t m_quote = 0; // the next quote at or after the last string_run_end, or the end
    bool m_quoteKnown = false;
    // The members and elements read so far of every open object and array, the
    // innermost last. A closing container takes its own stretch from the end, so it is
    // made at its final size in one allocation, and the room is kept for the next one.
    std::vector<JsonObject::Member> m_members;
    std::vector<JsonValue> m_items;
};

} // namespace

// Used by TextForm and by the writer, so a finite number has the same text in both.
std::string DoubleToInvariantString(double v) { return platform::FormatRoundTrip(v); }

// Null, arrays and objects give no text, which differs from the empty text of an empty string.
// Booleans are capitalised here, unlike in JsonWriter::Bool, so this form is not JSON.
std::optional<std::string> JsonValue::TextForm() const {
    struct V {
        std::optional<std::string> operator()(std::monostate) const { return std::nullopt; }
        std::optional<std::string> operator()(bool b) const { return std::string(b ? "True" : "False"); }
        std::optional<std::string> operator()(std::int64_t i) const { return std::to_string(i); }
        std::optional<std::string> operator()(const JsonDecimal& d) const { return d.digits; }
        std::optional<std::string> operator()(double d) const { return DoubleToInvariantString(d); }
        std::optional<std::string> operator()(const std::string& s) const { return s; }
        std::optional<std::string> operator()(const JsonArrayPtr&) const { return std::nullopt; }
        std::optional<std::string> operator()(const JsonObjectPtr&) const { return std::nullopt; }
    };
    return std::visit(V{}, m_v);
}

namespace {
// Up to this many members are searched one by one; set builds the index when the 17th arrives.
constexpr std::size_t kIndexThreshold = 16;

// The keys of a small object are compared one by one: the length and the first byte
// rule out most of them before the bytes are compared (short keys, nearly all of
// them, in place rather than through a call).
bool SameKey(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    // Has to come before the look at a[0], which an empty view does not have.
    if (a.empty()) return true;
    if (a[0] != b[0]) return false;
    if (a.size() > 16) return std::memcmp(a.data(), b.data(), a.size()) == 0;
    for (std::size_t i = 1; i < a.size(); ++i)
        if (a[i] != b[i]) return false;
    return true;
}
} // namespace

// Maps a copy of each key to its position, not to an address, so the entries stay right when
// m_members reallocates. They would go wrong if a member were removed or moved.
void JsonObject::build_index() {
    m_index = std::make_unique<std::unordered_map<std::string, std::size_t, KeyHash, std::equal_to<>>>();
    m_index->reserve(m_members.size() * 2);
    for (std::size_t i = 0; i < m_members.size(); ++i) m_index->emplace(m_members[i].first, i);
}

void JsonObject::reserve(std::size_t n) {
    m_members.reserve(n);
    if (n > kIndexThreshold) {
        // Building the index now, even over no members, spares a large object the linear searches
        // of its first 16 insertions.
        if (!m_index) build_index();
        m_index->reserve(n);
    }
}

// The pointer leads into m_members, so adding a member may invalidate it.
const JsonValue* JsonObject::find(std::string_view key) const {
    if (m_index) {
        auto it = m_index->find(key);
        return it == m_index->end() ? nullptr : &m_members[it->second].second;
    }
    for (const auto& m : m_members)
        if (SameKey(m.first, key)) return &m.second;
    return nullptr;
}

const JsonValue& JsonObject::operator[](std::string_view key) const {
    const JsonValue* v = find(key);
    return v ? *v : NullValue();
}

void JsonObject::set(std::string key, JsonValue value) {
    if (m_index) {
        auto it = m_index->find(key);
        if (it != m_index->end()) {
            m_members[it->second].second = std::move(value);
            return;
        }
        // Must precede the next line: the key is still intact for the index to copy, and size() is
        // still the position the new member is about to get.
        m_index->emplace(key, m_members.size());
        m_members.emplace_back(std::move(key), std::move(value));
        return;
    }
    for (auto& m : m_members) {
        if (SameKey(m.first, key)) {
            m.second = std::move(value);
            return;
        }
    }
    m_members.emplace_back(std::move(key), std::move(value));
    // The new member is already in place, so the index covers it too.
    if (m_members.size() > kIndexThreshold) build_index();
}

namespace {

// `inArena`: the tree in an arena of its own (ParseDocument). `strict`: RFC 8259 only,
// and nothing logged (ParseStrictValue).
std::optional<JsonValue> ReadText(std::string_view jsonData, std::string* error, bool inArena, bool strict = false) {
    // A private copy: the lock is held only for copying, and set_limits on another thread cannot
    // change the limits halfway through a parse.
    JsonLimits lim;
    {
        std::lock_guard lock(g_limitsMutex);
        lim = Limits();
    }
    try {
        if (jsonData.size() > lim.maxBytes) throw ParseError{"text too large"};
        if (!inArena) return Reader(jsonData, lim.maxDepth, lim.maxValues, nullptr, strict).ReadDocument();
        // Gives back the creator's share on success and on an exception alike. `root` is declared
        // later and so is destroyed earlier, before this share goes.
        struct Share {
            detail::JsonArena* arena;
            ~Share() { arena->release(); }
        } share{new detail::JsonArena};
        JsonValue root = Reader(jsonData, lim.maxDepth, lim.maxValues, share.arena).ReadDocument();
        // From here on the tree may reach other threads, so sealing must come before the return.
        share.arena->seal();
        return root;
    } catch (const ParseError& e) {
        // `error` is written on failure only; after a success it still holds what the caller had
        // in it.
        if (error) *error = e.message;
        if (!strict) Console::WriteLine("Json Parse " + e.message);
    } catch (const std::bad_alloc&) {
        // bad_alloc derives from std::exception, so its handler has to stand before the general
        // one.
        if (error) *error = "out of memory";
        if (!strict) Console::WriteLine("Json Parse out of memory");
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        if (!strict) Console::WriteLine(std::string("Json Parse ") + e.what());
    }
    return std::nullopt;
}

} // namespace

std::optional<JsonValue> kplJson::ParseValue(std::string_view jsonData, std::string* error) {
    return ReadText(jsonData, error, false);
}

std::optional<JsonValue> kplJson::ParseStrictValue(std::string_view jsonData, std::string* error) {
    return ReadText(jsonData, error, false, true);
}

// The returned object keeps the arena alive, so the memory of the whole document stays until the
// last container from it is gone.
JsonObjectPtr kplJson::ParseDocument(std::string_view jsonData) {
    auto v = ReadText(jsonData, nullptr, true);
    return v ? v->asObject() : nullptr;
}

JsonObjectPtr kplJson::Parse(std::string_view jsonData) {
    auto v = ParseValue(jsonData);
    return v ? v->asObject() : nullptr;
}

JsonArrayPtr kplJson::ParseAsArray(std::string_view jsonData) {
    auto v = ParseValue(jsonData);
    return v ? v->asArray() : nullptr;
}

JsonObjectPtr kplJson::GetNodeAt(const JsonArray& array, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= array.size())
        throw std::out_of_range("kplJson::GetNodeAt index out of range");
    return array[static_cast<std::size_t>(index)].asObject();
}

const JsonLimits& kplJson::limits() {
    std::lock_guard lock(g_limitsMutex);
    return Limits();
}

// Takes effect for parses that start later; those already running keep their copy.
void kplJson::set_limits(const JsonLimits& l) {
    std::lock_guard lock(g_limitsMutex);
    Limits() = l;
}

// ---- writer ----

void JsonWriter::AppendEscaped(std::string& out, std::string_view text) {
    static const char* hex = "0123456789abcdef";
    for (char ch : text) {
        // Unsigned, so that the bytes of multi-byte UTF-8 sequences are not taken for control
        // characters; they are copied unchanged and unchecked.
        unsigned char c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            if (c < 0x20) {
                out += "\\u00";
                out += hex[c >> 4];
                out += hex[c & 15];
            } else
                out += ch;
        }
    }
}

std::string JsonWriter::Quote(std::string_view text) {
    std::string out = "\"";
    AppendEscaped(out, text);
    out += '"';
    return out;
}

// Writes the comma due before a key or value. m_first holds one flag per open container, true
// until its first entry. For the calls BeginObject, Key a, Int 1, Key b, the first key finds true
// and writes none, the value after a key clears m_afterKey and writes none, and the second key
// finds false, which gives `{"a":1,"b":`. Outside any container no separator is written.
void JsonWriter::before_value() {
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_first.empty()) {
        if (!m_first.back()) m_out += ',';
        m_first.back() = false;
    }
}

JsonWriter& JsonWriter::BeginObject() {
    // Must run before the push, because a comma belongs to the surrounding container's flag and
    // not to the new one.
    before_value();
    m_out += '{';
    m_first.push_back(true);
    return *this;
}
JsonWriter& JsonWriter::EndObject() {
    m_out += '}';
    // The test avoids pop_back on an empty vector, which is undefined. Matching each End call to
    // its Begin call is left to the caller.
    if (!m_first.empty()) m_first.pop_back();
    return *this;
}
JsonWriter& JsonWriter::BeginArray() {
    before_value();
    m_out += '[';
    m_first.push_back(true);
    return *this;
}
JsonWriter& JsonWriter::EndArray() {
    m_out += ']';
    if (!m_first.empty()) m_first.pop_back();
    return *this;
}
// Must be followed by exactly one value, which may be a whole object or array. Repeated keys are
// not detected.
JsonWriter& JsonWriter::Key(std::string_view key) {
    before_value();
    m_out += '"';
    AppendEscaped(m_out, key);
    m_out += "\":";
    m_afterKey = true;
    return *this;
}
JsonWriter& JsonWriter::String(std::string_view value) {
    before_value();
    m_out += '"';
    AppendEscaped(m_out, value);
    m_out += '"';
    return *this;
}
JsonWriter& JsonWriter::Int(std::int64_t value) {
    before_value();
    m_out += std::to_string(value);
    return *this;
}
JsonWriter& JsonWriter::UInt(std::uint64_t value) {
    before_value();
    m_out += std::to_string(value);
    return *this;
}
JsonWriter& JsonWriter::Double(double value) {
    before_value();
    // JSON has no notation for infinity or NaN, so both become null. A number like `1e999`, which
    // the parser reads as infinity, is therefore written back as null.
    if (std::isfinite(value))
        m_out += DoubleToInvariantString(value);
    else
        m_out += "null";
    return *this;
}
JsonWriter& JsonWriter::Bool(bool value) {
    before_value();
    m_out += value ? "true" : "false";
    return *this;
}
JsonWriter& JsonWriter::Null() {
    before_value();
    m_out += "null";
    return *this;
}
// Appends the text unchecked and counts it as one value for the commas, so it must be exactly one
// complete JSON value; an empty text after a key would leave the key without one.
JsonWriter& JsonWriter::Raw(std::string_view json) {
    before_value();
    m_out += json;
    return *this;
}

} // namespace kpl
