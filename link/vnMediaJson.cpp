/*
 * Supplies the steps by which the player, radio and service readers take JSON answers apart, and
 * the comparison behind SortByName. Failures take two routes: ParseArrayOrLog logs and returns
 * null, while Parse, Text and DecodeBase64 throw through Fail with the caller's `what` in front.
 * The collator is the only lasting state, built on first use and reached under the lock in
 * Compare.
 */
#include "link/vnMediaJson.h"

#include "core/Console.h"
#include "core/kplException.h"
#include "platform/Crypto.h"
#include "platform/StringCompare.h"

#include <unicode/coll.h>
#include <unicode/locid.h>
#include <unicode/stringpiece.h>

#include <memory>
#include <mutex>

namespace {

// Being noreturn, it lets callers use an optional or pointer right after the check. "radios" and
// "no Base64" give the message "radios: no Base64".
[[noreturn]] void Fail(std::string_view what, std::string_view fault) {
    throw kpl::kplException(kpl::EError::InvalidArgument, std::string(what) + ": " + std::string(fault));
}

// Built once, on the first call. A failed build is kept as null, so Compare then uses byte order
// for the rest of the process. Tertiary strength makes accents and case count.
icu::Collator* RootCollator() {
    static std::unique_ptr<icu::Collator> collator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::Collator> c(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status)) c.reset();
        if (c) c->setStrength(icu::Collator::TERTIARY);
        return c;
    }();
    return collator.get();
}

} // namespace

kpl::JsonValue vnMediaJson::Parse(std::string_view text, std::string_view what) {
    std::optional<kpl::JsonValue> value = kpl::kplJson::ParseStrictValue(text);
    if (!value) Fail(what, "no valid JSON");
    return std::move(*value);
}

kpl::JsonArrayPtr vnMediaJson::ParseArrayOrLog(std::string_view text) {
    std::optional<kpl::JsonValue> value = kpl::kplJson::ParseStrictValue(text);
    if (!value) {
        kpl::Console::WriteLine("Json Parse no valid JSON");
        return nullptr;
    }
    return value->asArray();
}

std::string vnMediaJson::Text(const kpl::JsonObject& object, std::string_view key, std::string_view what) {
    const kpl::JsonValue* v = object.find(key);
    // Missing, null and textless members are checked one after another so that each gets its own
    // message.
    if (!v) Fail(what, "\"" + std::string(key) + "\" is missing");
    if (v->isNull()) Fail(what, "\"" + std::string(key) + "\" is null");
    std::optional<std::string> text = v->TextForm();
    if (!text) Fail(what, "\"" + std::string(key) + "\" holds no text");
    return std::move(*text);
}

// Tests presence only; the values are judged later by Text. An empty key list gives true.
bool vnMediaJson::HasAll(const kpl::JsonObject& object, std::initializer_list<std::string_view> keys) {
    for (std::string_view key : keys)
        if (!object.contains(key)) return false;
    return true;
}

std::string vnMediaJson::DecodeBase64(std::string_view text, std::string_view what) {
    std::optional<platform::Bytes> bytes = platform::Base64Decode(text);
    if (!bytes) Fail(what, "no Base64");
    // Built from the byte range, so a zero byte doesn't cut the text short.
    return std::string(bytes->begin(), bytes->end());
}

// Keeps "neither" apart from false, so the caller chooses what a text such as "yes" means.
std::optional<bool> vnMediaJson::Flag(std::string_view text) {
    const std::string lower = platform::ToLowerInvariant(text);
    if (lower == "true") return true;
    if (lower == "false") return false;
    return std::nullopt;
}

int vnMediaJson::Compare(std::string_view a, std::string_view b) {
    static std::mutex mutex; // an ICU collator is not safe to share between threads
    // Held for one comparison at a time; SortByName's name callbacks run before it is taken.
    std::lock_guard lock(mutex);
    icu::Collator* collator = RootCollator();
    if (!collator) return platform::CompareOrdinal(a, b);
    UErrorCode status = U_ZERO_ERROR;
    const UCollationResult r =
        collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                              icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
    // A failed comparison falls back to byte order for this pair alone.
    if (U_FAILURE(status)) return platform::CompareOrdinal(a, b);
    return r == UCOL_LESS ? -1 : r == UCOL_GREATER ? 1 : 0;
}
