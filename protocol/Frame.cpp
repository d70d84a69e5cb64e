#include "protocol/Frame.h"

#include "core/Console.h"
#include "core/Globals.h"
#include "core/kplException.h"
#include "platform/LogText.h"

#include <fmt/format.h>
#include <utf8.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <mutex>
#include <shared_mutex>
#include <unordered_set>

namespace kpl::Ruvo {
namespace {

struct SecretParameters {
    std::shared_mutex mutex;
    std::unordered_set<std::uint32_t> ids;
};

SecretParameters& Secrets() {
    static SecretParameters* s = new SecretParameters; // lives to the end of the process
    return *s;
}

std::uint32_t ReadLe32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

void WriteLe32(std::uint8_t* p, std::uint32_t v) {
    p[0] = static_cast<std::uint8_t>(v);
    p[1] = static_cast<std::uint8_t>(v >> 8);
    p[2] = static_cast<std::uint8_t>(v >> 16);
    p[3] = static_cast<std::uint8_t>(v >> 24);
}

// Whether every byte is ASCII and none is NUL, eight bytes at a time: such a text
// decodes to itself.
bool IsPlainAscii(const std::uint8_t* p, std::size_t n) {
    constexpr std::uint64_t kLow = 0x0101010101010101ULL;
    constexpr std::uint64_t kHigh = 0x8080808080808080ULL;
    std::size_t i = 0;
    for (; i + 8 <= n; i += 8) {
        std::uint64_t w = 0;
        std::memcpy(&w, p + i, sizeof w);
        // a byte with its top bit set, or a zero byte
        if ((w & kHigh) != 0 || ((w - kLow) & ~w & kHigh) != 0) return false;
    }
    for (; i < n; ++i)
        if (p[i] == 0 || p[i] >= 0x80) return false;
    return true;
}

// Text of a payload: UTF-8 (invalid sequences replaced), every NUL removed.
std::string DecodeText(const std::uint8_t* p, std::size_t n) {
    // The common case: plain ASCII, perhaps with its terminating zero.
    const std::size_t plain = n > 0 && p[n - 1] == 0 ? n - 1 : n;
    if (IsPlainAscii(p, plain)) return std::string(reinterpret_cast<const char*>(p), plain);
    std::string raw(reinterpret_cast<const char*>(p), n);
    std::string text;
    text.reserve(raw.size());
    try {
        utf8::replace_invalid(raw.begin(), raw.end(), std::back_inserter(text));
    } catch (...) {
        text = raw;
    }
    std::erase(text, '\0');
    return text;
}

// A UTF-16 code unit as UTF-8 text (a lone surrogate becomes U+FFFD).
std::string CharText(char16_t c) {
    std::string out;
    std::uint32_t cp = c;
    if (cp >= 0xD800 && cp <= 0xDFFF) cp = 0xFFFD;
    utf8::append(static_cast<std::uint32_t>(cp), std::back_inserter(out));
    return out;
}

std::string GeneralFormat(double v, int digits) {
    if (std::isnan(v)) return "NaN";
    if (std::isinf(v)) return v > 0 ? "Infinity" : "-Infinity";
    return fmt::format("{:.{}G}", v, digits);
}

std::string HexBytes(std::span<const std::uint8_t> bytes, int maxIndex) {
    std::string out;
    out.reserve(bytes.size() * 5);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        out += fmt::format("0x{:02X} ", bytes[i]);
        if (maxIndex >= 0 && i == static_cast<std::size_t>(maxIndex)) {
            out += "...";
            break;
        }
    }
    return out;
}

} // namespace

Frame::Frame() { update_chk(); }

Frame::Frame(const Frame& other) : m_size(other.m_size) {
    if (other.m_heap) {
        m_heap = std::make_unique_for_overwrite<std::uint8_t[]>(m_size);
        std::memcpy(m_heap.get(), other.m_heap.get(), m_size);
    } else {
        m_inline = other.m_inline;
    }
}

Frame& Frame::operator=(const Frame& other) {
    if (this != &other) {
        Frame copy(other);
        *this = std::move(copy);
    }
    return *this;
}

Frame::Frame(Frame&& other) noexcept : m_inline(other.m_inline), m_heap(std::move(other.m_heap)), m_size(other.m_size) {
    other.m_size = _S_HEADER_SIZE;
    other.m_inline.fill(0);
}

Frame& Frame::operator=(Frame&& other) noexcept {
    if (this != &other) {
        m_inline = other.m_inline;
        m_heap = std::move(other.m_heap);
        m_size = other.m_size;
        other.m_size = _S_HEADER_SIZE;
        other.m_inline.fill(0);
    }
    return *this;
}

void Frame::Reset() {
    m_heap.reset();
    m_inline.fill(0);
    m_size = _S_HEADER_SIZE;
    update_chk();
}

void Frame::adjust_buffer(std::uint32_t size) {
    if (size < _S_HEADER_SIZE) size = _S_HEADER_SIZE;
    if (size == m_size) return;
    std::uint8_t head[4];
    std::memcpy(head, data(), 4);
    if (size <= kInline) {
        m_heap.reset();
        m_inline.fill(0);
    } else {
        // Not zero-filled: every caller writes the whole payload (a setter copies it in,
        // a receiver fills it before the frame is handed on).
        m_heap = std::make_unique_for_overwrite<std::uint8_t[]>(size);
        std::memset(m_heap.get() + 4, 0, _S_HEADER_SIZE - 4);
    }
    m_size = size;
    if (size > _S_HEADER_SIZE) WriteLe32(data() + 4, size - _S_HEADER_SIZE);
    std::memcpy(data(), head, 4);
}

std::uint32_t Frame::dataSize() const { return m_size > _S_HEADER_SIZE ? ReadLe32(data() + 4) : 4; }

std::span<const std::uint8_t> Frame::payload() const {
    if (m_size <= _S_HEADER_SIZE) return {};
    return {data() + _S_HEADER_SIZE, m_size - _S_HEADER_SIZE};
}

std::span<std::uint8_t> Frame::payloadForReceive() {
    if (m_size <= _S_HEADER_SIZE) return {};
    return {data() + _S_HEADER_SIZE, m_size - _S_HEADER_SIZE};
}

std::uint32_t Frame::read_u32_at_data(std::uint32_t bytes) const {
    const std::uint32_t index = dataPtrIndex();
    if (static_cast<std::uint64_t>(index) + bytes > m_size)
        throw kplException(EError::OutOfRange, "Frame value is outside the buffer");
    std::uint32_t v = 0;
    for (std::uint32_t i = 0; i < bytes; ++i) v |= static_cast<std::uint32_t>(data()[index + i]) << (8 * i);
    return v;
}

std::int16_t Frame::GetAsShort() const { return static_cast<std::int16_t>(read_u32_at_data(2)); }
std::uint16_t Frame::GetAsUShort() const { return static_cast<std::uint16_t>(read_u32_at_data(2)); }
std::int32_t Frame::GetAsInt() const { return static_cast<std::int32_t>(read_u32_at_data(4)); }
std::uint32_t Frame::GetAsUInt() const { return read_u32_at_data(4); }
std::int64_t Frame::GetAsLong() const { return static_cast<std::int32_t>(read_u32_at_data(4)); }
std::uint64_t Frame::GetAsULong() const { return read_u32_at_data(4); }
float Frame::GetAsFloat() const { return std::bit_cast<float>(read_u32_at_data(4)); }

double Frame::GetAsDouble() const {
    if (typeValue() != EValue::Double) return 0;
    if (m_size < _S_HEADER_SIZE + 8) throw kplException(EError::OutOfRange, "Frame value is outside the buffer");
    std::uint64_t raw = 0;
    for (int i = 0; i < 8; ++i) raw |= static_cast<std::uint64_t>(data()[_S_HEADER_SIZE + i]) << (8 * i);
    return std::bit_cast<double>(raw);
}

std::optional<std::vector<std::uint32_t>> Frame::GetDataAsUInt32Array() const {
    if (typeValue() != EValue::BinaryData) return std::nullopt;
    auto p = payload();
    std::vector<std::uint32_t> out(p.size() / 4);
    for (std::size_t i = 0; i < out.size(); ++i) out[i] = ReadLe32(p.data() + 4 * i);
    return out;
}

std::string Frame::GetAsString() const {
    switch (typeValue()) {
    case EValue::Bool: return GetAsBool() ? "True" : "False";
    case EValue::Char: return CharText(GetAsChar());
    case EValue::UChar: return std::to_string(GetAsUChar());
    case EValue::Short: return std::to_string(GetAsShort());
    case EValue::UShort: return std::to_string(GetAsUShort());
    case EValue::Int: return std::to_string(GetAsInt());
    case EValue::UInt: return std::to_string(GetAsUInt());
    case EValue::Long: return std::to_string(GetAsLong());
    case EValue::ULong: return std::to_string(GetAsULong());
    case EValue::Float: return GeneralFormat(GetAsFloat(), 7);
    case EValue::Double: return GeneralFormat(GetAsDouble(), 15);
    case EValue::CharString: {
        auto p = payload();
        return DecodeText(p.data(), p.size());
    }
    case EValue::BinaryData: return HexBytes(payload(), -1);
    default: return "UnKnown";
    }
}

kpl::Value Frame::GetAsObject() const {
    switch (typeValue()) {
    case EValue::Bool: return GetAsBool();
    case EValue::Char: return GetAsChar();
    case EValue::UChar: return GetAsUChar();
    case EValue::Short: return GetAsShort();
    case EValue::UShort: return GetAsUShort();
    case EValue::Int: return GetAsInt();
    case EValue::UInt: return GetAsUInt();
    case EValue::Long: return GetAsLong();
    case EValue::ULong: return GetAsULong();
    case EValue::Float: return GetAsFloat();
    case EValue::Double: return GetAsDouble();
    case EValue::CharString: {
        auto p = payload();
        // every byte but the terminating zero
        return DecodeText(p.data(), p.empty() ? 0 : p.size() - 1);
    }
    case EValue::BinaryData: {
        auto p = payload();
        return kpl::Bytes(p.begin(), p.end());
    }
    default: return std::monostate{};
    }
}

std::string Frame::value_text() const {
    const kpl::Value v = GetAsObject();
    return std::visit(
        [this](const auto& x) -> std::string {
            using T = std::decay_t<decltype(x)>;
            if constexpr (std::is_same_v<T, std::monostate>)
                return "";
            else if constexpr (std::is_same_v<T, std::string>)
                return x;
            else if constexpr (std::is_same_v<T, kpl::Bytes>)
                return HexBytes(payload(), -1);
            else
                return GetAsString();
        },
        v);
}

std::string Frame::Dump(int maxDataLength) const {
    const std::uint32_t id = parameterID();
    std::string out;
    out.reserve(96);
    out += isSmall() ? "[Small][" : "[Big][";
    out += kpl::ToString(scope());
    out += "][";
    out += kpl::ToString(typeValue());
    out += "]";
    if (id >= 1000001 && id < 1010000)
        out += "[" + kpl::ToString(static_cast<ERuvoSystemParameters>(id)) + "]";
    else if (id < 1010001)
        out += "[id][" + std::to_string(id) + "]";
    else
        out += "[" + kpl::ToString(static_cast<ETavCommand>(id)) + "]";
    out += "[size][" + std::to_string(dataSize()) + "]";
    out += fmt::format("[chk][0x{:02X}][", chk());
    const EValue type = typeValue();
    const bool secretType = type == EValue::CharString || type == EValue::BinaryData;
    if (secretType && IsSecretParameter(id)) {
        out += "<" + kpl::ToString(type) + " " + std::to_string(payload().size()) + " bytes>";
    } else if (type == EValue::BinaryData) {
        out += HexBytes(payload(), maxDataLength);
    } else {
        try {
            out += platform::EscapeLogText(value_text()); // a server's text stays on one line
        } catch (const std::exception&) {
            // a received value shorter than its type (a Double of fewer than 8 bytes)
            out += "<" + kpl::ToString(type) + " " + std::to_string(payload().size()) + " bytes, invalid>";
        }
    }
    out += "]";
    return out;
}

int Frame::SetFromHeader(std::span<const std::uint8_t> p9bytes, std::uint32_t maxDataSize) {
    if (p9bytes.size() != _S_HEADER_SIZE) return kHeaderWrongSize;
    m_heap.reset();
    m_inline.fill(0);
    m_size = _S_HEADER_SIZE;
    std::memcpy(data(), p9bytes.data(), _S_HEADER_SIZE);
    if (!hasValidChk()) {
        kpl::Console::WriteLine("[Invalid Checksum][" + Dump(32) + "]");
        return kHeaderBadChk;
    }
    if (!isSmall()) {
        const std::uint32_t length = ReadLe32(data() + 4);
        if (length > maxDataSize) return kHeaderTooLarge;
        adjust_buffer(_S_HEADER_SIZE + length);
        update_chk();
    }
    return kHeaderOk;
}

void Frame::SetFrameScope(EProtocolDataFrameScope s) {
    data()[0] = static_cast<std::uint8_t>((data()[0] & 0xF0) | (static_cast<std::uint8_t>(s) & 0x0F));
    update_chk();
}

void Frame::SetTypeValue(std::uint8_t type) {
    data()[0] = static_cast<std::uint8_t>((data()[0] & 0x0F) | ((type & 0x0F) << 4));
    data()[1] = static_cast<std::uint8_t>((data()[1] & 0xF0) | ((type >> 4) & 0x0F));
    update_chk();
}

void Frame::SetParameterID(std::uint32_t prmID) {
    data()[1] = static_cast<std::uint8_t>((data()[1] & 0x0F) | ((prmID & 0x0F) << 4));
    data()[2] = static_cast<std::uint8_t>(prmID >> 4);
    data()[3] = static_cast<std::uint8_t>(prmID >> 12);
    update_chk();
}

void Frame::set_small_value(EValue type, std::uint32_t raw) {
    adjust_buffer(_S_HEADER_SIZE);
    SetTypeValue(type);
    WriteLe32(data() + 4, raw);
    update_chk();
}

void Frame::SetAsBool(bool v) { set_small_value(EValue::Bool, v ? 1u : 0u); }
void Frame::SetAsChar(char16_t v) { set_small_value(EValue::Char, static_cast<std::uint8_t>(v)); }
void Frame::SetAsUChar(std::uint8_t v) { set_small_value(EValue::UChar, v); }
void Frame::SetAsShort(std::int16_t v) { set_small_value(EValue::Short, static_cast<std::uint16_t>(v)); }
void Frame::SetAsUShort(std::uint16_t v) { set_small_value(EValue::UShort, v); }
void Frame::SetAsInt(std::int32_t v) { set_small_value(EValue::Int, static_cast<std::uint32_t>(v)); }
void Frame::SetAsUInt(std::uint32_t v) { set_small_value(EValue::UInt, v); }
void Frame::SetAsLong(std::int64_t v) { set_small_value(EValue::Long, static_cast<std::uint32_t>(v)); }
void Frame::SetAsULong(std::uint64_t v) { set_small_value(EValue::ULong, static_cast<std::uint32_t>(v)); }
void Frame::SetAsFloat(float v) { set_small_value(EValue::Float, std::bit_cast<std::uint32_t>(v)); }

void Frame::SetAsDouble(double v) {
    adjust_buffer(_S_HEADER_SIZE + 8);
    SetTypeValue(EValue::Double);
    const auto raw = std::bit_cast<std::uint64_t>(v);
    for (int i = 0; i < 8; ++i) data()[_S_HEADER_SIZE + i] = static_cast<std::uint8_t>(raw >> (8 * i));
    update_chk();
}

void Frame::SetAsString(std::string_view text) {
    if (text.size() >= 0xFFFFFFFFu - _S_HEADER_SIZE)
        throw kplException(EError::OutOfRange, "Text too long for a frame");
    adjust_buffer(static_cast<std::uint32_t>(_S_HEADER_SIZE + text.size() + 1));
    SetTypeValue(EValue::CharString);
    std::memcpy(data() + _S_HEADER_SIZE, text.data(), text.size());
    data()[_S_HEADER_SIZE + text.size()] = 0;
    update_chk();
}

void Frame::SetAsData(std::span<const std::uint8_t> bytes) {
    if (bytes.size() > 0xFFFFFFFFu - _S_HEADER_SIZE)
        throw kplException(EError::OutOfRange, "Data too long for a frame");
    adjust_buffer(static_cast<std::uint32_t>(_S_HEADER_SIZE + bytes.size()));
    SetTypeValue(EValue::BinaryData);
    if (!bytes.empty()) std::memcpy(data() + _S_HEADER_SIZE, bytes.data(), bytes.size());
    update_chk();
}

int Frame::SetValueWithCast(const kpl::Value& val) {
    if (std::holds_alternative<std::monostate>(val)) return -1;
    auto need = [&val]<class T>(T*) -> const T& {
        if (auto* p = std::get_if<T>(&val)) return *p;
        throw kplException(EError::InvalidArgument, "Specified cast is not valid");
    };
    switch (typeValue()) {
    case EValue::Bool: SetAsBool(need((bool*)nullptr)); break;
    case EValue::Char: SetAsChar(need((char16_t*)nullptr)); break;
    case EValue::UChar: SetAsUChar(need((std::uint8_t*)nullptr)); break;
    case EValue::Short: SetAsShort(need((std::int16_t*)nullptr)); break;
    case EValue::UShort: SetAsUShort(need((std::uint16_t*)nullptr)); break;
    case EValue::Int: SetAsInt(need((std::int32_t*)nullptr)); break;
    case EValue::UInt: SetAsUInt(need((std::uint32_t*)nullptr)); break;
    case EValue::Long: SetAsLong(need((std::int64_t*)nullptr)); break;
    case EValue::ULong: SetAsULong(need((std::uint64_t*)nullptr)); break;
    case EValue::Float: SetAsFloat(need((float*)nullptr)); break;
    case EValue::Double: SetAsDouble(need((double*)nullptr)); break;
    case EValue::CharString: {
        // the value's text form
        std::string text = std::visit(
            [](const auto& x) -> std::string {
                using T = std::decay_t<decltype(x)>;
                if constexpr (std::is_same_v<T, std::monostate>)
                    return "";
                else if constexpr (std::is_same_v<T, std::string>)
                    return x;
                else if constexpr (std::is_same_v<T, bool>)
                    return x ? "True" : "False";
                else if constexpr (std::is_same_v<T, char16_t>)
                    return CharText(x);
                else if constexpr (std::is_same_v<T, float>)
                    return GeneralFormat(x, 7);
                else if constexpr (std::is_same_v<T, double>)
                    return GeneralFormat(x, 15);
                else if constexpr (std::is_same_v<T, kpl::Bytes>)
                    return "System.Byte[]";
                else
                    return std::to_string(x);
            },
            val);
        SetAsString(text);
        break;
    }
    case EValue::BinaryData: SetAsData(need((kpl::Bytes*)nullptr)); break;
    default: return -1;
    }
    return 0;
}

std::uint8_t Frame::GetChk(const std::uint8_t* p8) {
    std::uint8_t c = p8[0];
    for (int i = 1; i < 8; ++i) c ^= p8[i];
    return c;
}

std::uint8_t Frame::GetChk(std::span<const std::uint8_t> p8) {
    if (p8.size() < 8) throw kplException(EError::OutOfRange, "GetChk needs 8 bytes");
    return GetChk(p8.data());
}

std::uint32_t Frame::GetParameterID(std::uint8_t byte1, std::uint8_t byte2, std::uint8_t byte3) {
    return (static_cast<std::uint32_t>(kpl::Globals::MakeWord(byte2, byte3)) << 4) | ((byte1 >> 4) & 0x0F);
}

std::uint32_t Frame::GetDataSize(std::uint8_t byte4, std::uint8_t byte5, std::uint8_t byte6, std::uint8_t byte7) {
    return kpl::Globals::MakeDWord(kpl::Globals::MakeWord(byte4, byte5), kpl::Globals::MakeWord(byte6, byte7));
}

void Frame::AddSecretParameter(std::uint32_t prmID) {
    auto& s = Secrets();
    std::unique_lock lock(s.mutex);
    s.ids.insert(prmID);
}

void Frame::RemoveSecretParameter(std::uint32_t prmID) {
    auto& s = Secrets();
    std::unique_lock lock(s.mutex);
    s.ids.erase(prmID);
}

void Frame::ClearSecretParameters() {
    auto& s = Secrets();
    std::unique_lock lock(s.mutex);
    s.ids.clear();
}

bool Frame::IsSecretParameter(std::uint32_t prmID) {
    if (prmID == static_cast<std::uint32_t>(ERuvoSystemParameters::Monitor) ||
        prmID == static_cast<std::uint32_t>(ERuvoSystemParameters::Command))
        return true;
    auto& s = Secrets();
    std::shared_lock lock(s.mutex);
    return s.ids.count(prmID) != 0;
}

} // namespace kpl::Ruvo
