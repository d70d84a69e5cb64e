// kpl::kplJson on arbitrary bytes: never crashes, the document reader reads what the
// heap reader reads, and whatever it reads, written back with kpl::JsonWriter, reads
// again, and a second writing gives the same text.
#include "core/kplJson.h"

#include "platform/EngineLog.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string_view>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Write(kpl::JsonWriter& w, const kpl::JsonValue& v, int depth) {
    Check(depth < 10000);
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
        for (const auto& e : *a) Write(w, e, depth + 1);
        w.EndArray();
    } else if (auto o = v.asObject()) {
        w.BeginObject();
        for (const auto& [k, e] : *o) {
            w.Key(k);
            Write(w, e, depth + 1);
        }
        w.EndObject();
    }
    // every leaf has a text form or is none
    if (!v.isArray() && !v.isObject() && !v.isNull()) Check(v.TextForm().has_value());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    auto v = kpl::kplJson::ParseValue(text);
    auto object = kpl::kplJson::Parse(text);
    kpl::kplJson::ParseAsArray(text);
    // The document reader (an arena per text) reads what the heap reader reads.
    auto document = kpl::kplJson::ParseDocument(text);
    Check((object == nullptr) == (document == nullptr));
    if (object) {
        kpl::JsonWriter a, b;
        Write(a, kpl::JsonValue(object), 0);
        Write(b, kpl::JsonValue(document), 0);
        Check(a.str() == b.str());
    }
    // What the strict reader takes, the lenient one reads alike.
    if (auto strict = kpl::kplJson::ParseStrictValue(text)) {
        Check(v.has_value());
        kpl::JsonWriter a, b;
        Write(a, *strict, 0);
        Write(b, *v, 0);
        Check(a.str() == b.str());
    }
    if (!v) return 0;
    kpl::JsonWriter w1;
    Write(w1, *v, 0);
    auto again = kpl::kplJson::ParseValue(w1.str());
    Check(again.has_value());
    kpl::JsonWriter w2;
    Write(w2, *again, 0);
    // The first writing may settle a number's kind ("-0.0" is written "-0", which reads
    // as an integer); from then on the text is stable.
    auto third = kpl::kplJson::ParseValue(w2.str());
    Check(third.has_value());
    kpl::JsonWriter w3;
    Write(w3, *third, 0);
    Check(w2.str() == w3.str());
    if (auto a = v->asArray()) {
        for (int i = 0; i < static_cast<int>(a->size()) && i < 4; ++i) kpl::kplJson::GetNodeAt(*a, i);
    }
    return 0;
}
