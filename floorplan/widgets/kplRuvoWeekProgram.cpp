#include "floorplan/widgets/kplRuvoWeekProgram.h"

#include "core/Console.h"
#include "protocol/IFrame.h"

#include <bit>

namespace {

void Refuse(const std::string& who, const std::string& why) {
    kpl::Console::WriteLine("[floor-plan] " + who + ": " + why + "; the program is left as it was");
}

float LittleEndianFloat(const std::uint8_t* p) {
    const std::uint32_t bits = static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
                               static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
    return std::bit_cast<float>(bits);
}

} // namespace

kplRuvoWeekProgram::ERead kplRuvoWeekProgram::Read(const kpl::Ruvo::IFrame& frame, const std::string& who) {
    const kpl::EValue type = frame.typeValue();
    if (type == kpl::EValue::UChar) {
        const std::uint8_t mode = frame.GetAsUChar();
        return Read(type, std::span<const std::uint8_t>(&mode, 1), who);
    }
    const std::span<const std::uint8_t> buffer = frame.bufferPtr();
    const std::size_t at = frame.dataPtrIndex(), size = frame.dataSize();
    if (at > buffer.size() || size > buffer.size() - at) {
        Refuse(who, "a value that does not fit its frame");
        return ERead::Refused;
    }
    return Read(type, buffer.subspan(at, size), who);
}

kplRuvoWeekProgram::ERead kplRuvoWeekProgram::Read(kpl::EValue type, std::span<const std::uint8_t> value,
                                                   const std::string& who) {
    if (type == kpl::EValue::UChar) {
        if (value.size() != 1) {
            Refuse(who, "a mode of " + std::to_string(value.size()) + " bytes");
            return ERead::Refused;
        }
        m_mode = value[0];
        return ERead::Mode;
    }
    if (type != kpl::EValue::BinaryData) {
        Refuse(who, "a value of type " + kpl::ToString(type));
        return ERead::Refused;
    }
    if (value.size() == 1) {
        m_mode = value[0];
        return ERead::Mode;
    }
    if (value.size() != kFrameBytes) {
        Refuse(who, "a block of " + std::to_string(value.size()) + " bytes (a program has " +
                        std::to_string(kFrameBytes) + ")");
        return ERead::Refused;
    }
    m_mode = value[0];
    for (std::size_t i = 0; i < kHours; ++i) m_values[i] = LittleEndianFloat(value.data() + 1 + 4 * i);
    m_hasValues = true;
    return ERead::Program;
}

std::vector<std::uint8_t> kplRuvoWeekProgram::ToBytes(bool running, const Values& values) {
    std::vector<std::uint8_t> out(kFrameBytes);
    out[0] = running ? 1 : 0;
    for (std::size_t i = 0; i < kHours; ++i) {
        const std::uint32_t bits = std::bit_cast<std::uint32_t>(values[i]);
        for (int b = 0; b < 4; ++b) out[1 + 4 * i + b] = static_cast<std::uint8_t>(bits >> (8 * b));
    }
    return out;
}
