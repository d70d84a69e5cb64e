#pragma once
// kpl::Ruvo::IFrame: one protocol frame as the rest of the system passes it around
// (sending queues, received-frame callbacks, events, the scene graph's setters).
#include "core/Value.h"
#include "protocol/EProtocolDataFrameScope.h"
#include "protocol/EValue.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class IFrame {
public:
    virtual ~IFrame() = default;

    // One-line description for the log. A value of a parameter that may carry a
    // secret is shown only as its type and size.
    virtual std::string Dump(int maxDataLength) const = 0;
    virtual std::uint8_t chk() const = 0;
    virtual bool hasValidChk() const = 0;
    virtual bool isSmall() const = 0;
    // The frame's own bytes as they travel on the wire (no copy).
    virtual std::span<const std::uint8_t> bufferPtr() const = 0;
    virtual std::uint32_t bufferSize() const = 0;
    virtual kpl::EProtocolDataFrameScope scope() const = 0;
    virtual kpl::EValue typeValue() const = 0;
    virtual std::uint32_t parameterID() const = 0;
    virtual std::uint32_t dataPtrIndex() const = 0;
    virtual std::uint32_t dataSize() const = 0;
    virtual std::optional<std::vector<std::uint32_t>> GetDataAsUInt32Array() const = 0;
    virtual bool GetAsBool() const = 0;
    virtual char16_t GetAsChar() const = 0;
    virtual std::uint8_t GetAsUChar() const = 0;
    virtual std::int16_t GetAsShort() const = 0;
    virtual std::uint16_t GetAsUShort() const = 0;
    virtual std::int32_t GetAsInt() const = 0;
    virtual std::uint32_t GetAsUInt() const = 0;
    virtual std::int64_t GetAsLong() const = 0;
    virtual std::uint64_t GetAsULong() const = 0;
    virtual std::string GetAsString() const = 0;
    virtual float GetAsFloat() const = 0;
    virtual double GetAsDouble() const = 0;
    // The typed value boxed; text for CharString, bytes for BinaryData, none otherwise.
    virtual kpl::Value GetAsObject() const = 0;
};

using IFramePtr = std::shared_ptr<IFrame>;

} // namespace kpl::Ruvo
