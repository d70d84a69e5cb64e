#include "protocol/logic/RuvoLogicProtocol.h"

#include <mutex>
#include <random>

#include "core/kplException.h"
#include "core/kplJson.h"
#include "platform/Clock.h"

namespace kpl::Ruvo {

namespace {

std::mutex& StateMutex() {
    static std::mutex m;
    return m;
}

std::string& SourceName() {
    static std::string s;
    return s;
}

// Created on first use, seeded with the wall clock's tick count truncated to 32 bits.
std::mt19937& Generator() {
    static std::mt19937 gen(static_cast<std::uint32_t>(platform::DefaultClock().WallNow().time_since_epoch().count()));
    return gen;
}

} // namespace

std::string RuvoLogicProtocol::name() {
    std::lock_guard lock(StateMutex());
    return SourceName();
}

void RuvoLogicProtocol::set_name(std::string_view value) {
    std::lock_guard lock(StateMutex());
    SourceName().assign(value);
}

std::int32_t RuvoLogicProtocol::GetRandomID() {
    std::lock_guard lock(StateMutex());
    return static_cast<std::int32_t>(Generator()() >> 1) + m_rnd_add;
}

std::string_view RuvoLogicProtocol::CheckedArgs(std::string_view jsonArgs) {
    if (jsonArgs.empty()) return "{}";
    auto v = kplJson::ParseValue(jsonArgs);
    if (!v || !v->isObject())
        throw kplException(EError::InvalidArgument, "Invalid logic arguments: not one JSON object");
    return jsonArgs;
}

std::string RuvoLogicProtocol::build_text(std::string_view src, std::int32_t fid, std::int32_t mid,
                                          std::string_view cmd, std::string_view args) {
    JsonWriter w;
    w.BeginObject()
        .Member("src", src)
        .Member("fid", std::to_string(fid))
        .Key("msg")
        .BeginObject()
        .Member("mid", std::to_string(mid))
        .Member("cmd", cmd)
        .Key("args")
        .Raw(CheckedArgs(args))
        .EndObject()
        .EndObject();
    return w.Take();
}

void RuvoLogicProtocol::BuildMessage(std::string_view strCmdName, std::string_view jsonArgs, std::int32_t& fid,
                                     std::int32_t& mid, std::string& frame) {
    fid = GetRandomID();
    mid = GetRandomID();
    frame = build_text(name(), fid, mid, strCmdName, jsonArgs);
}

void RuvoLogicProtocol::BuildMessageReturn(std::string_view strCmdName, std::string_view jsonArgs, std::int32_t mid,
                                           std::int32_t& fid, std::string& frame) {
    fid = GetRandomID();
    frame = build_text(name(), fid, mid, strCmdName, jsonArgs);
}

std::string RuvoLogicProtocol::BuildMessageAck(std::int32_t fid) {
    JsonWriter w;
    w.BeginObject().Member("src", name()).Member("fid", std::to_string(fid)).EndObject();
    return w.Take();
}

} // namespace kpl::Ruvo
