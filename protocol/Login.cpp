#include "protocol/Login.h"

namespace kpl::Ruvo {

kpl::Bytes Login::Scramble(std::string_view text) {
    kpl::Bytes out(text.begin(), text.end());
    for (auto& b : out) b ^= kLoginScrambleByte;
    return out;
}

std::shared_ptr<Frame> Login::BuildLoginFrame(kpl::ERuvoSystemParameters role, std::string_view user,
                                              std::string_view password) {
    std::string text;
    text.reserve(user.size() + 1 + password.size());
    text.append(user).append("|").append(password);
    kpl::Bytes payload = Scramble(text);
    auto frame = std::make_shared<Frame>();
    frame->SetAsData(payload);
    frame->SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    frame->SetParameterID(role);
    std::fill(payload.begin(), payload.end(), 0);
    std::fill(text.begin(), text.end(), '\0');
    return frame;
}

std::optional<Login::Credentials> Login::ParseLoginFrame(const IFrame& frame) {
    const auto id = frame.parameterID();
    if (id != static_cast<std::uint32_t>(kpl::ERuvoSystemParameters::Monitor) &&
        id != static_cast<std::uint32_t>(kpl::ERuvoSystemParameters::Command))
        return std::nullopt;
    if (frame.typeValue() != kpl::EValue::BinaryData) return std::nullopt;
    auto buffer = frame.bufferPtr();
    std::string text;
    if (buffer.size() > Frame::_S_HEADER_SIZE) {
        for (std::size_t i = Frame::_S_HEADER_SIZE; i < buffer.size(); ++i)
            text.push_back(static_cast<char>(buffer[i] ^ kLoginScrambleByte));
    }
    Credentials c{static_cast<kpl::ERuvoSystemParameters>(id), {}, {}};
    const auto bar = text.find('|');
    if (bar == std::string::npos) {
        c.user = text;
    } else {
        c.user = text.substr(0, bar);
        c.password = text.substr(bar + 1);
    }
    return c;
}

Frame Login::BuildAnswer(kpl::ERuvoSystemParameters role, std::uint8_t result, std::uint32_t uid) {
    const std::uint8_t payload[5] = {result, static_cast<std::uint8_t>(uid), static_cast<std::uint8_t>(uid >> 8),
                                     static_cast<std::uint8_t>(uid >> 16), static_cast<std::uint8_t>(uid >> 24)};
    Frame f;
    f.SetAsData(payload);
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
    f.SetParameterID(role);
    return f;
}

} // namespace kpl::Ruvo
