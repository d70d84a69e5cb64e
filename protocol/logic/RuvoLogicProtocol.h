#pragma once
// kpl::Ruvo::RuvoLogicProtocol: the three texts of the logic channel and its identifiers.
//
//   command / return:  {"src":"S","fid":"F","msg":{"mid":"M","cmd":"C","args":A}}
//   acknowledgement:   {"src":"S","fid":"F"}
//
// Keys in this order, no white space; F and M are decimal integers inside quotes; S and
// C are escaped as JSON strings. A is the caller's argument text, inserted as it stands:
// it must be one complete JSON object (callers build it with kpl::JsonWriter), an empty
// text standing for "{}". Anything else is refused with a kplException (InvalidArgument),
// so an argument text can never add members to the message around it.
//
// process-wide: the source name and the identifier generator, shared by every logic frame.
#include <cstdint>
#include <string>
#include <string_view>

namespace kpl::Ruvo {

class RuvoLogicProtocol {
public:
    RuvoLogicProtocol() = delete;

    // The source name put into every text ("<user>@tavremote" once a client started;
    // empty before the first login). Process-wide.
    static std::string name();
    static void set_name(std::string_view value);

    // The next value of the process-wide generator (non-negative, 31 bits) plus m_rnd_add.
    static std::int32_t GetRandomID();

    // Draws fid, then mid, and gives the command text.
    static void BuildMessage(std::string_view strCmdName, std::string_view jsonArgs, std::int32_t& fid,
                             std::int32_t& mid, std::string& frame);
    // Draws fid and gives the return text for message `mid`.
    static void BuildMessageReturn(std::string_view strCmdName, std::string_view jsonArgs, std::int32_t mid,
                                   std::int32_t& fid, std::string& frame);
    // The acknowledgement text of the text with frame identifier `fid`.
    static std::string BuildMessageAck(std::int32_t fid);

    // The argument text as it goes into a message: "{}" for an empty text, the text itself
    // when it is one JSON object; otherwise throws kplException(InvalidArgument).
    static std::string_view CheckedArgs(std::string_view jsonArgs);

    static constexpr std::int32_t m_rnd_add = 0;
    // Appended to the user name to make the source name of a client.
    static constexpr std::string_view SourceSuffix = "@tavremote";

private:
    static std::string build_text(std::string_view src, std::int32_t fid, std::int32_t mid, std::string_view cmd,
                                  std::string_view args);
};

} // namespace kpl::Ruvo
