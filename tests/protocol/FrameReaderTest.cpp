/*
 * Checks that a reader turns a byte stream back into the exact frames it was built from, stops at
 * a bad header and can take payload bytes in place. SampleStream joins the bytes of five frames,
 * ReadAll feeds them to the reader piece by piece and copies out the finished frames, and the
 * tests compare those copies with the originals. A frame is a nine-byte header, followed for big
 * types by a payload whose length stands in the header.
 */
#include "protocol/FrameReader.h"

#include "tests/support/testing/LogCapture.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using kpl::EProtocolDataFrameScope;
using kpl::Ruvo::Frame;
using kpl::Ruvo::FrameReader;
using Bytes = std::vector<std::uint8_t>;

void Append(Bytes& stream, const Frame& f) {
    auto b = f.bufferPtr();
    stream.insert(stream.end(), b.begin(), b.end());
}

// The frames take 9, 15, 309, 9 and 9 bytes. BadCheckByteIsAStreamError relies on this order when
// it computes an offset into the second one.
Bytes SampleStream(std::vector<Frame>& frames) {
    Frame a;
    a.SetAsUChar(1);
    a.SetParameterID(10);
    Frame b;
    b.SetAsString("hello");
    b.SetFrameScope(EProtocolDataFrameScope::Response);
    b.SetParameterID(1010017);
    Frame c;
    c.SetAsData(Bytes(300, 0x5C));
    c.SetParameterID(11);
    Frame d;
    d.SetAsData(Bytes{}); // a big type with payload length 0
    d.SetParameterID(12);
    Frame e;
    e.SetAsFloat(-1.5f);
    e.SetParameterID(13);
    frames = {a, b, c, d, e};
    Bytes stream;
    for (auto& f : frames) Append(stream, f);
    return stream;
}

// Read moves p past what it consumed, so the inner loop can take several frames from one piece and
// ends on NeedMore or Error. A piece of 0 would never advance the outer loop. failed is only ever
// set to true, so the caller must start it at false.
std::vector<Bytes> ReadAll(FrameReader& reader, const Bytes& stream, std::size_t piece, bool* failed = nullptr) {
    std::vector<Bytes> out;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const std::uint8_t* p = stream.data() + at;
        const std::uint8_t* end = stream.data() + std::min(stream.size(), at + piece);
        while (true) {
            auto r = reader.Read(p, end);
            if (r == FrameReader::EResult::Frame) {
                auto f = reader.TakeFrame();
                out.emplace_back(f->bufferPtr().begin(), f->bufferPtr().end());
            } else {
                if (r == FrameReader::EResult::Error && failed) *failed = true;
                break;
            }
        }
    }
    return out;
}

TEST(FrameReader, CutsAStreamIntoFramesHoweverItArrives) {
    std::vector<Frame> frames;
    const Bytes stream = SampleStream(frames);
    // Pieces of 8, 9 and 10 bytes end just before, at and just after the end of the first header;
    // the whole stream delivers five frames from one piece.
    for (std::size_t piece : {std::size_t{1}, std::size_t{2}, std::size_t{8}, std::size_t{9}, std::size_t{10},
                              std::size_t{64}, stream.size()}) {
        SCOPED_TRACE(piece);
        FrameReader reader;
        auto got = ReadAll(reader, stream, piece);
        ASSERT_EQ(got.size(), frames.size());
        for (std::size_t i = 0; i < frames.size(); ++i)
            EXPECT_EQ(got[i], Bytes(frames[i].bufferPtr().begin(), frames[i].bufferPtr().end())) << i;
        EXPECT_TRUE(reader.atFrameStart());
    }
}

TEST(FrameReader, BadCheckByteIsAStreamError) {
    tavtest::LogCapture log;
    std::vector<Frame> frames;
    Bytes stream = SampleStream(frames);
    stream[9 + 8] ^= 0xFF; // the second frame's check byte
    FrameReader reader;
    bool failed = false;
    auto got = ReadAll(reader, stream, stream.size(), &failed);
    EXPECT_TRUE(failed);
    EXPECT_EQ(got.size(), 1u);
    EXPECT_EQ(reader.errorCode(), 2);
    EXPECT_EQ(reader.errorText(), "[2]Invalid Data: a frame's check byte is wrong");
    // the reader stays failed
    const std::uint8_t* p = stream.data();
    // These bytes begin with a frame that was read correctly before, so the error comes from the
    // kept state, not from the input.
    EXPECT_EQ(reader.Read(p, stream.data() + stream.size()), FrameReader::EResult::Error);
    reader.Reset();
    EXPECT_EQ(reader.errorCode(), 0);
}

TEST(FrameReader, OversizedLengthIsRefusedWithoutAllocation) {
    FrameReader reader(1024);
    Frame f;
    f.SetAsData(Bytes(1025, 1));
    // Only the header is handed over: the refusal must come from the announced 1025 bytes, before
    // any payload arrives.
    Bytes header(f.bufferPtr().begin(), f.bufferPtr().begin() + 9);
    const std::uint8_t* p = header.data();
    EXPECT_EQ(reader.Read(p, header.data() + header.size()), FrameReader::EResult::Error);
    EXPECT_EQ(reader.errorCode(), 3);
    EXPECT_EQ(reader.errorText().rfind("[3]Invalid Data", 0), 0u) << reader.errorText();
    EXPECT_TRUE(reader.PendingPayload().empty());

    // a 4 GiB length with the default bound of 64 MiB
    FrameReader byDefault;
    Bytes huge = {0xD1, 0x10, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF, 0};
    // The check byte must be right, or the header would fail with code 2 before its length
    // mattered.
    huge[8] = Frame::GetChk(huge.data());
    p = huge.data();
    EXPECT_EQ(byDefault.Read(p, huge.data() + huge.size()), FrameReader::EResult::Error);
    EXPECT_EQ(byDefault.errorCode(), 3);
}

TEST(FrameReader, PayloadCanBeReceivedInPlace) {
    Frame f;
    f.SetAsData(Bytes(100000, 0xAB));
    f.SetParameterID(77);
    auto bytes = f.bufferPtr();
    FrameReader reader;
    const std::uint8_t* p = bytes.data();
    EXPECT_EQ(reader.Read(p, bytes.data() + 9 + 10), FrameReader::EResult::NeedMore);
    auto pending = reader.PendingPayload();
    ASSERT_EQ(pending.size(), 100000u - 10u);
    // Offset 19 is the header plus the 10 payload bytes Read already took. The rest goes straight
    // into the reader's own buffer, and CommitPayload then reports how much was written.
    std::copy(bytes.begin() + 19, bytes.end(), pending.begin());
    ASSERT_EQ(reader.CommitPayload(pending.size()), FrameReader::EResult::Frame);
    auto got = reader.TakeFrame();
    EXPECT_TRUE(std::equal(got->bufferPtr().begin(), got->bufferPtr().end(), bytes.begin(), bytes.end()));
}

} // namespace
