/*
 * Reads single typed values out of a JSON object for the check-in records. Each reader first gets
 * the value's text form through present_text, then converts it, so a number and a string with the
 * same text are treated alike. A missing key counts as success and leaves the output as it was; a
 * failed conversion returns false with a reason.
 */
#include "services/CheckInJson.h"

#include "services/RecordJson.h"

namespace checkinjson {

namespace {

// The text form of a present key: true with the text, or false with the reason.
bool present_text(const kpl::JsonObject& object, std::string_view key, std::optional<std::string>& text,
                  std::string& error) {
    const kpl::JsonValue* value = object.find(key);
    // `text` stays unset, which is how callers tell a missing key from an empty string.
    if (!value) return true;
    text = value->TextForm();
    if (!text) {
        // The message names the key but not the value, since messages end up in the log.
        error = fmt::format("\"{}\" holds no text", key);
        return false;
    }
    return true;
}

} // namespace

bool ReadText(const kpl::JsonObject& object, std::string_view key, std::string& out, std::string& error) {
    std::optional<std::string> text;
    if (!present_text(object, key, text, error)) return false;
    if (text) out = std::move(*text);
    return true;
}

bool ReadDate(const kpl::JsonObject& object, std::string_view key, platform::DateTime& out, std::string& error) {
    std::optional<std::string> text;
    if (!present_text(object, key, text, error)) return false;
    // Absent is not an error: the record keeps its default date.
    if (!text) return true;
    const auto value = recordjson::ParseDateTime(*text);
    if (!value) {
        error = fmt::format("\"{}\" is no date and time", key);
        return false;
    }
    // Assigned only after a successful parse, so a failure leaves `out` untouched.
    out = *value;
    return true;
}

bool ReadInt32(const kpl::JsonObject& object, std::string_view key, std::int32_t& out, std::string& error) {
    std::optional<std::string> text;
    if (!present_text(object, key, text, error)) return false;
    if (!text) return true;
    const auto value = recordjson::ParseInt32(*text);
    // Fails the read rather than storing a substitute number, so the list reader skips that
    // element.
    if (!value) {
        error = fmt::format("\"{}\" is no 32-bit integer", key);
        return false;
    }
    out = *value;
    return true;
}

bool ReadFlag(const kpl::JsonObject& object, std::string_view key, bool& out, std::string& error) {
    std::optional<std::string> text;
    if (!present_text(object, key, text, error)) return false;
    if (!text) return true;
    const auto value = recordjson::ParseFlag(*text);
    if (!value) {
        error = fmt::format("\"{}\" is neither true nor false", key);
        return false;
    }
    out = *value;
    return true;
}

} // namespace checkinjson
