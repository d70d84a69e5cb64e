#pragma once
// kpl::Ruvo::Frame: one frame of the server protocol, held as the exact bytes that
// travel on the wire, with typed getters and setters over them.
//
// Header (9 bytes): byte 0 scope (bits 0-3) and value type bits 0-3 (bits 4-7);
// byte 1 value type bits 4-7 (bits 0-3) and parameter identifier bits 0-3 (bits 4-7);
// bytes 2-3 identifier bits 4-19; bytes 4-7 the value of a small frame or the
// payload length of a big frame (little-endian); byte 8 the exclusive or of bytes 0-7.
// A big frame (type Double and above) is followed directly by its payload.
//
// Every setter recomputes the check byte last, so a frame built by the setters is
// always valid.
//
// process-wide: the secret parameter identifiers, never freed, because every frame's dump redacts them.
#include "protocol/ERuvoSystemParameters.h"
#include "protocol/ETavCommand.h"
#include "protocol/IFrame.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kpl::Ruvo {

class Frame final : public IFrame {
public:
    static constexpr std::uint32_t _S_HEADER_SIZE = 9;
    static std::uint32_t headerSize() { return _S_HEADER_SIZE; }
    // The largest payload a receiver accepts unless configured otherwise (64 MiB).
    static constexpr std::uint32_t kDefaultMaxDataSize = 64u * 1024u * 1024u;

    // Results of SetFromHeader.
    static constexpr int kHeaderOk = 0;
    static constexpr int kHeaderWrongSize = 1;
    static constexpr int kHeaderBadChk = 2;
    static constexpr int kHeaderTooLarge = 3; // payload length above the receiver's bound

    Frame();
    Frame(const Frame& other);
    Frame& operator=(const Frame& other);
    Frame(Frame&& other) noexcept;
    Frame& operator=(Frame&& other) noexcept;
    ~Frame() override = default;

    // IFrame
    std::string Dump(int maxDataLength) const override;
    std::uint8_t chk() const override { return data()[8]; }
    bool hasValidChk() const override { return GetChk(data()) == data()[8]; }
    bool isSmall() const override { return IsSmall(typeValue()); }
    std::span<const std::uint8_t> bufferPtr() const override { return {data(), m_size}; }
    std::uint32_t bufferSize() const override { return m_size; }
    kpl::EProtocolDataFrameScope scope() const override { return GetScope(data()[0]); }
    kpl::EValue typeValue() const override { return GetTypeValue(data()[0], data()[1]); }
    std::uint32_t parameterID() const override { return GetParameterID(data()[1], data()[2], data()[3]); }
    std::uint32_t dataPtrIndex() const override { return m_size > _S_HEADER_SIZE ? _S_HEADER_SIZE : 4; }
    std::uint32_t dataSize() const override;
    std::optional<std::vector<std::uint32_t>> GetDataAsUInt32Array() const override;
    bool GetAsBool() const override { return data()[4] != 0; }
    char16_t GetAsChar() const override { return static_cast<char16_t>(data()[4]); }
    std::uint8_t GetAsUChar() const override { return data()[4]; }
    std::int16_t GetAsShort() const override;
    std::uint16_t GetAsUShort() const override;
    std::int32_t GetAsInt() const override;
    std::uint32_t GetAsUInt() const override;
    std::int64_t GetAsLong() const override;
    std::uint64_t GetAsULong() const override;
    std::string GetAsString() const override;
    float GetAsFloat() const override;
    double GetAsDouble() const override;
    kpl::Value GetAsObject() const override;

    // Building and receiving
    void Reset();
    bool IsCommand(kpl::ETavCommand eCmdType) const { return parameterID() == static_cast<std::uint32_t>(eCmdType); }
    bool IsScope(kpl::EProtocolDataFrameScope s) const { return scope() == s; }
    // Loads a received header: 0 success, 1 not 9 bytes, 2 invalid check byte,
    // 3 payload length above maxDataSize (the buffer then stays at 9 bytes).
    int SetFromHeader(std::span<const std::uint8_t> p9bytes, std::uint32_t maxDataSize = kDefaultMaxDataSize);
    void SetFrameScope(kpl::EProtocolDataFrameScope s);
    void SetTypeValue(std::uint8_t type);
    void SetTypeValue(kpl::EValue type) { SetTypeValue(static_cast<std::uint8_t>(type)); }
    void SetParameterID(std::uint32_t prmID);
    void SetParameterID(kpl::ERuvoSystemParameters sysParameterID) {
        SetParameterID(static_cast<std::uint32_t>(sysParameterID));
    }
    void SetParameterID(kpl::ETavCommand cmd) { SetParameterID(static_cast<std::uint32_t>(cmd)); }

    void SetAsBool(bool v);
    void SetAsChar(char16_t v);
    void SetAsUChar(std::uint8_t v);
    void SetAsShort(std::int16_t v);
    void SetAsUShort(std::uint16_t v);
    void SetAsInt(std::int32_t v);
    void SetAsUInt(std::uint32_t v);
    void SetAsLong(std::int64_t v);   // the low 32 bits travel
    void SetAsULong(std::uint64_t v); // the low 32 bits travel
    void SetAsFloat(float v);
    void SetAsDouble(double v);
    void SetAsString(std::string_view text); // UTF-8 bytes and one zero byte
    void SetAsData(std::span<const std::uint8_t> bytes);
    // Sets a value given untyped, by the frame's current value type: 0 success, -1
    // refused (no value, or no defined type). A value of the wrong type throws a
    // kplException (InvalidArgument).
    int SetValueWithCast(const kpl::Value& val);

    // Writable view of the payload of a big frame (the receiver fills it).
    std::span<std::uint8_t> payloadForReceive();

    // Static helpers on raw header bytes.
    static std::uint8_t GetChk(const std::uint8_t* p8);
    static std::uint8_t GetChk(std::span<const std::uint8_t> p8);
    static kpl::EProtocolDataFrameScope GetScope(std::uint8_t byte0) {
        return static_cast<kpl::EProtocolDataFrameScope>(byte0 & 0x0F);
    }
    static kpl::EValue GetTypeValue(std::uint8_t byte0, std::uint8_t byte1) {
        return static_cast<kpl::EValue>(((byte0 >> 4) & 0x0F) | ((byte1 & 0x0F) << 4));
    }
    static std::uint32_t GetParameterID(std::uint8_t byte1, std::uint8_t byte2, std::uint8_t byte3);
    static std::uint32_t GetDataSize(std::uint8_t byte4, std::uint8_t byte5, std::uint8_t byte6, std::uint8_t byte7);
    static bool IsSmall(kpl::EValue v) { return static_cast<std::uint8_t>(v) < 11; }

    // Parameters whose values may carry a secret (PINs, lock codes, logins): their
    // CharString and BinaryData values are dumped only as type and size. The login
    // identifiers are always treated so. Safe from any thread.
    static void AddSecretParameter(std::uint32_t prmID);
    static void RemoveSecretParameter(std::uint32_t prmID);
    static void ClearSecretParameters();
    static bool IsSecretParameter(std::uint32_t prmID);

private:
    static constexpr std::uint32_t kInline = 24;

    std::uint8_t* data() { return m_heap ? m_heap.get() : m_inline.data(); }
    const std::uint8_t* data() const { return m_heap ? m_heap.get() : m_inline.data(); }
    void adjust_buffer(std::uint32_t size);
    void update_chk() { data()[8] = GetChk(data()); }
    void set_small_value(kpl::EValue type, std::uint32_t raw);
    // Payload of a big frame; empty for a 9-byte buffer.
    std::span<const std::uint8_t> payload() const;
    std::uint32_t read_u32_at_data(std::uint32_t bytes) const;
    std::string value_text() const;

    // m_pBuffer: the wire bytes, inline up to kInline bytes, on the heap above.
    std::array<std::uint8_t, kInline> m_inline{};
    std::unique_ptr<std::uint8_t[]> m_heap;
    std::uint32_t m_size = _S_HEADER_SIZE;
};

} // namespace kpl::Ruvo
