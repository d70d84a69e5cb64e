// Fuzzes the frame reader with arbitrary bytes: the stream is fed in pieces whose
// sizes come from the input itself, every frame that comes out is read through each
// getter and dumped, and a frame must always be exactly its header plus the length
// its header names. Nothing may crash or read outside a buffer.
#include "core/kplException.h"
#include "platform/EngineLog.h"
#include "protocol/Frame.h"
#include "protocol/FrameReader.h"

#include <cstdint>
#include <cstdlib>
#include <span>

namespace {

void Check(bool ok) {
    if (!ok) std::abort();
}

void Exercise(const kpl::Ruvo::Frame& f) {
    Check(f.hasValidChk());
    Check(f.bufferSize() >= kpl::Ruvo::Frame::_S_HEADER_SIZE);
    if (!f.isSmall()) {
        const auto b = f.bufferPtr();
        const std::uint32_t length = kpl::Ruvo::Frame::GetDataSize(b[4], b[5], b[6], b[7]);
        Check(f.bufferSize() == kpl::Ruvo::Frame::_S_HEADER_SIZE + length);
    } else {
        Check(f.bufferSize() == kpl::Ruvo::Frame::_S_HEADER_SIZE);
    }
    (void)f.Dump(32);
    (void)f.Dump(-1);
    (void)f.GetDataAsUInt32Array();
    (void)f.GetAsBool();
    (void)f.GetAsChar();
    (void)f.GetAsUChar();
    try {
        (void)f.GetAsString();
        (void)f.GetAsObject();
    } catch (const kpl::kplException& e) {
        Check(e.errorNumber() == kpl::EError::OutOfRange);
    }
    try {
        (void)f.GetAsShort();
        (void)f.GetAsUShort();
        (void)f.GetAsInt();
        (void)f.GetAsUInt();
        (void)f.GetAsLong();
        (void)f.GetAsULong();
        (void)f.GetAsFloat();
        (void)f.GetAsDouble();
    } catch (const kpl::kplException& e) {
        Check(e.errorNumber() == kpl::EError::OutOfRange);
    }
    // a copy is the same frame
    kpl::Ruvo::Frame copy = f;
    Check(copy.bufferSize() == f.bufferSize());
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    platform::EngineLog::SetQuiet(true);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) return 0;
    // First byte: piece size (1 to 256 bytes); the rest is the stream.
    const std::size_t piece = static_cast<std::size_t>(data[0]) + 1;
    std::span<const std::uint8_t> stream(data + 1, size - 1);

    // A small bound keeps allocations small; larger lengths must be refused.
    kpl::Ruvo::FrameReader reader(4096);
    bool failed = false;
    for (std::size_t at = 0; at < stream.size() && !failed; at += piece) {
        const std::uint8_t* p = stream.data() + at;
        const std::uint8_t* end = stream.data() + std::min(stream.size(), at + piece);
        while (true) {
            const auto r = reader.Read(p, end);
            if (r == kpl::Ruvo::FrameReader::EResult::Frame) {
                auto f = reader.TakeFrame();
                Check(f != nullptr);
                Exercise(*f);
            } else {
                if (r == kpl::Ruvo::FrameReader::EResult::Error) {
                    failed = true;
                    Check(reader.errorCode() == 2 || reader.errorCode() == 3);
                }
                break;
            }
        }
        Check(p <= end);
    }

    // The header loader on its own, with every bound.
    if (stream.size() >= kpl::Ruvo::Frame::_S_HEADER_SIZE) {
        kpl::Ruvo::Frame f;
        const int r = f.SetFromHeader(stream.first(kpl::Ruvo::Frame::_S_HEADER_SIZE), 4096);
        Check(r == 0 || r == 2 || r == 3);
        if (r == 0) (void)f.Dump(32);
    }
    return 0;
}
