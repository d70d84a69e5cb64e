#pragma once
// kpl::Ruvo::Login: the login exchange that opens each server connection.
//
// The client sends one frame: scope Write, identifier Monitor (1000001) or Command
// (1000002) by the connection's role, value BinaryData holding "user|password" in
// UTF-8 with every byte combined by exclusive or with kLoginScrambleByte. The server
// answers on the same socket with a BinaryData frame of the same identifier: payload
// byte 0 is the result (0 accepted, 1 too many clients, anything else refused),
// bytes 1-4 the connection's identifier (unsigned 32-bit, little-endian).
//
// The scrambling only hides the text from a casual look; it is the protocol the
// server speaks, not a protection. The login frame is never written to the log.
#include "core/Value.h"
#include "protocol/ERuvoSystemParameters.h"
#include "protocol/Frame.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace kpl::Ruvo {

// The byte the login text is scrambled with; client and server share it.
inline constexpr std::uint8_t kLoginScrambleByte = 0xA7;

class Login {
public:
    static constexpr std::uint8_t kResultAccepted = 0;
    static constexpr std::uint8_t kResultMaxClients = 1;

    // "user|password" scrambled (or unscrambled: the operation is its own inverse).
    static kpl::Bytes Scramble(std::string_view text);

    static std::shared_ptr<Frame> BuildLoginFrame(kpl::ERuvoSystemParameters role, std::string_view user,
                                                  std::string_view password);

    struct Credentials {
        kpl::ERuvoSystemParameters role;
        std::string user;
        std::string password;
    };
    // The server's reading of a login frame; none when the frame is not one. The
    // user ends at the first "|".
    static std::optional<Credentials> ParseLoginFrame(const IFrame& frame);

    // The server's answer to a login.
    static Frame BuildAnswer(kpl::ERuvoSystemParameters role, std::uint8_t result, std::uint32_t uid);
};

} // namespace kpl::Ruvo
