// Encoding and decoding frames of 9 bytes (a small value) and of 64 KiB (a
// project-database piece), each beside a memcpy of the same bytes into a buffer of the
// same size, allocated the same way (fresh where the frame is fresh, reused where the
// frame is reused). Each benchmark times a batch of both in every iteration; the
// figure is "x_memcpy": the frame work's time over the memcpy's in the same run.
//   Encode9B          a new 9-byte frame (scope, identifier, value) per frame
//   Encode64KiB       a new 64 KiB frame per frame (allocation and copy)
//   Encode64KiBReused one frame set again with the next 64 KiB
//   Decode9B          a stream of 9-byte frames through the reader, fed 64 KiB at a time
//   Decode64KiB       a stream of 64 KiB frames through the reader
#include "protocol/Frame.h"
#include "protocol/FrameReader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <span>
#include <vector>

namespace {

using kpl::Ruvo::Frame;
using kpl::Ruvo::FrameReader;
using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

constexpr std::size_t kBig = 64u << 10;

double Seconds(Clock::time_point from, Clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

Bytes Payload(std::size_t n) {
    Bytes data(n);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
    return data;
}

Bytes SmallStream(std::size_t count) {
    Bytes s;
    s.reserve(count * Frame::_S_HEADER_SIZE);
    for (std::size_t i = 0; i < count; ++i) {
        Frame f;
        f.SetAsUInt(static_cast<std::uint32_t>(i));
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(i % 5000));
        s.insert(s.end(), f.bufferPtr().begin(), f.bufferPtr().end());
    }
    return s;
}

Bytes BigStream(std::size_t count) {
    Bytes s;
    const Bytes data = Payload(kBig);
    for (std::size_t i = 0; i < count; ++i) {
        Frame f;
        f.SetAsData(data);
        f.SetParameterID(1010006);
        s.insert(s.end(), f.bufferPtr().begin(), f.bufferPtr().end());
    }
    return s;
}

// A copy whose destination trails its source by less than 64 bytes modulo a page runs
// several times slower than any other. The payload the encoders copy from therefore
// sits half a page away from where a fresh frame buffer lands, and a reference buffer
// is moved on by 64 bytes where it would fall into that case.
std::uint8_t* Unaliased(std::uint8_t* buffer, const std::uint8_t* src) {
    const auto gap = (reinterpret_cast<std::uintptr_t>(buffer) - reinterpret_cast<std::uintptr_t>(src)) % 4096;
    return gap < 64 || gap > 4096 - 64 ? buffer + 64 : buffer;
}

// 64 KiB of payload (see Unaliased).
const std::uint8_t* BigPayload() {
    static Bytes store(kBig + 4096);
    static const std::uint8_t* start = [] {
        std::uintptr_t probe = 0;
        {
            auto fresh = std::make_unique_for_overwrite<std::uint8_t[]>(kBig + Frame::_S_HEADER_SIZE);
            probe = reinterpret_cast<std::uintptr_t>(fresh.get()) + Frame::_S_HEADER_SIZE;
        }
        const std::uintptr_t base = reinterpret_cast<std::uintptr_t>(store.data());
        std::uint8_t* p = store.data() + (probe - 2048 - base) % 4096;
        for (std::size_t i = 0; i < kBig; ++i) p[i] = static_cast<std::uint8_t>(i * 31);
        return p;
    }();
    return start;
}

// Runs `work` and `reference` once per iteration (each a batch), timing both; the
// reported time is the work's.
template <class Work, class Reference>
void Paired(benchmark::State& state, std::size_t bytesPerBatch, Work work, Reference reference) {
    double ours = 0, ref = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        work();
        const auto t1 = Clock::now();
        reference();
        const auto t2 = Clock::now();
        ours += Seconds(t0, t1);
        ref += Seconds(t1, t2);
        state.SetIterationTime(Seconds(t0, t1));
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesPerBatch));
    state.counters["memcpy_us"] = ref > 0 ? 1e6 * ref / static_cast<double>(state.iterations()) : 0;
    state.counters["x_memcpy"] = ref > 0 ? ours / ref : 0;
}

void BM_Encode9B(benchmark::State& state) {
    constexpr std::size_t kBatch = 4096;
    std::vector<std::uint8_t> out(Frame::_S_HEADER_SIZE), ref(Frame::_S_HEADER_SIZE);
    static const Bytes source = SmallStream(1);
    Paired(
        state, kBatch * Frame::_S_HEADER_SIZE,
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                Frame f;
                f.SetAsUInt(static_cast<std::uint32_t>(i));
                f.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
                f.SetParameterID(static_cast<std::uint32_t>(i));
                std::memcpy(out.data(), f.bufferPtr().data(), Frame::_S_HEADER_SIZE);
                benchmark::DoNotOptimize(out.data());
                benchmark::ClobberMemory();
            }
        },
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                std::memcpy(ref.data(), source.data(), Frame::_S_HEADER_SIZE);
                benchmark::DoNotOptimize(ref.data());
                benchmark::ClobberMemory();
            }
        });
}
BENCHMARK(BM_Encode9B)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Encode64KiB(benchmark::State& state) {
    constexpr std::size_t kBatch = 64;
    const std::span<const std::uint8_t> data(BigPayload(), kBig);
    Paired(
        state, kBatch * kBig,
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                auto f = std::make_unique<Frame>();
                f->SetAsData(data);
                f->SetParameterID(1010006);
                benchmark::DoNotOptimize(f->bufferPtr().data());
                benchmark::ClobberMemory();
            }
        },
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(data.size() + Frame::_S_HEADER_SIZE);
                std::memcpy(buffer.get() + Frame::_S_HEADER_SIZE, data.data(), data.size());
                benchmark::DoNotOptimize(buffer.get());
                benchmark::ClobberMemory();
            }
        });
}
BENCHMARK(BM_Encode64KiB)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Encode64KiBReused(benchmark::State& state) {
    constexpr std::size_t kBatch = 64;
    const std::span<const std::uint8_t> data(BigPayload(), kBig);
    Frame f;
    std::vector<std::uint8_t> buffer(kBig + Frame::_S_HEADER_SIZE + 64);
    std::uint8_t* const dst = Unaliased(buffer.data() + Frame::_S_HEADER_SIZE, data.data());
    Paired(
        state, kBatch * kBig,
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                f.SetAsData(data);
                f.SetParameterID(1010006);
                benchmark::DoNotOptimize(f.bufferPtr().data());
                benchmark::ClobberMemory();
            }
        },
        [&] {
            for (std::size_t i = 0; i < kBatch; ++i) {
                std::memcpy(dst, data.data(), data.size());
                benchmark::DoNotOptimize(dst);
                benchmark::ClobberMemory();
            }
        });
}
BENCHMARK(BM_Encode64KiBReused)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Feeds the stream in 64 KiB pieces, as the receiving thread gets it from the socket.
std::size_t Decode(const Bytes& stream) {
    FrameReader reader;
    std::size_t frames = 0;
    constexpr std::size_t piece = 64 * 1024;
    for (std::size_t at = 0; at < stream.size(); at += piece) {
        const std::uint8_t* p = stream.data() + at;
        const std::uint8_t* end = stream.data() + std::min(stream.size(), at + piece);
        while (reader.Read(p, end) == FrameReader::EResult::Frame) {
            auto f = reader.TakeFrame();
            benchmark::DoNotOptimize(f.get());
            ++frames;
        }
    }
    return frames;
}

// The reference of a decode: each frame's bytes copied into a buffer of the frame's
// size, fresh per frame as the reader makes a fresh frame.
void CopyFrames(const Bytes& stream, std::size_t frameSize) {
    for (std::size_t at = 0; at + frameSize <= stream.size(); at += frameSize) {
        auto buffer = std::make_unique_for_overwrite<std::uint8_t[]>(frameSize + 64);
        std::memcpy(Unaliased(buffer.get(), stream.data() + at), stream.data() + at, frameSize);
        benchmark::DoNotOptimize(buffer.get());
        benchmark::ClobberMemory();
    }
}

void BM_Decode9B(benchmark::State& state) {
    constexpr std::size_t kFrames = 65536;
    static const Bytes stream = SmallStream(kFrames);
    std::size_t frames = 0;
    Paired(
        state, stream.size(), [&] { frames = Decode(stream); }, [&] { CopyFrames(stream, Frame::_S_HEADER_SIZE); });
    if (frames != kFrames) state.SkipWithError("wrong frame count");
}
BENCHMARK(BM_Decode9B)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_Decode64KiB(benchmark::State& state) {
    constexpr std::size_t kFrames = 64;
    static const Bytes stream = BigStream(kFrames);
    std::size_t frames = 0;
    Paired(
        state, stream.size(), [&] { frames = Decode(stream); },
        [&] { CopyFrames(stream, Frame::_S_HEADER_SIZE + kBig); });
    if (frames != kFrames) state.SkipWithError("wrong frame count");
}
BENCHMARK(BM_Decode64KiB)->UseManualTime()->Unit(benchmark::kMicrosecond);

} // namespace
