// Decoding frames from a byte stream, beside a plain memcpy of the same bytes in the
// same run. Each decode benchmark reports "x_memcpy": its time per pass divided by
// the time of one memcpy of the whole stream.
//   - one million small frames (9 bytes each, the common case of value updates)
//   - big frames of 1 MiB (project-database pieces), through the reader's copy path
//     and received in place (the path the monitor connection takes for big payloads)
#include "protocol/Frame.h"
#include "protocol/FrameReader.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <vector>

namespace {

using kpl::Ruvo::Frame;
using kpl::Ruvo::FrameReader;
using Bytes = std::vector<std::uint8_t>;

Bytes SmallStream(std::size_t count) {
    Bytes s;
    s.reserve(count * 9);
    for (std::size_t i = 0; i < count; ++i) {
        Frame f;
        f.SetAsUInt(static_cast<std::uint32_t>(i));
        f.SetFrameScope(kpl::EProtocolDataFrameScope::Response);
        f.SetParameterID(static_cast<std::uint32_t>(i % 5000));
        s.insert(s.end(), f.bufferPtr().begin(), f.bufferPtr().end());
    }
    return s;
}

Bytes BigStream(std::size_t count, std::size_t payload) {
    Bytes s;
    Bytes data(payload);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 31);
    for (std::size_t i = 0; i < count; ++i) {
        Frame f;
        f.SetAsData(data);
        f.SetParameterID(1010006);
        s.insert(s.end(), f.bufferPtr().begin(), f.bufferPtr().end());
    }
    return s;
}

// Time of one memcpy of `bytes`, the best of a few runs.
double MemcpySeconds(const Bytes& bytes) {
    Bytes dst(bytes.size());
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        std::memcpy(dst.data(), bytes.data(), bytes.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

// Feeds the stream in 64 KiB pieces, as the receiving thread gets it from the socket.
std::size_t DecodeCopying(const Bytes& stream) {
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

// Big payloads go straight into the frame's buffer (one copy, as from the socket).
std::size_t DecodeInPlace(const Bytes& stream) {
    FrameReader reader;
    std::size_t frames = 0;
    std::size_t at = 0;
    while (at < stream.size()) {
        auto pending = reader.PendingPayload();
        if (!pending.empty()) {
            std::memcpy(pending.data(), stream.data() + at, pending.size());
            at += pending.size();
            if (reader.CommitPayload(pending.size()) == FrameReader::EResult::Frame) {
                auto f = reader.TakeFrame();
                benchmark::DoNotOptimize(f.get());
                ++frames;
            }
            continue;
        }
        const std::uint8_t* p = stream.data() + at;
        const std::uint8_t* end = p + std::min<std::size_t>(9, stream.size() - at);
        if (reader.Read(p, end) == FrameReader::EResult::Frame) {
            auto f = reader.TakeFrame();
            benchmark::DoNotOptimize(f.get());
            ++frames;
        }
        at = static_cast<std::size_t>(p - stream.data());
    }
    return frames;
}

template <class Decode>
void Run(benchmark::State& state, const Bytes& stream, std::size_t expected, Decode decode) {
    const double memcpySeconds = MemcpySeconds(stream);
    double total = 0;
    for (auto _ : state) {
        const auto t0 = std::chrono::steady_clock::now();
        const std::size_t n = decode(stream);
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (n != expected) state.SkipWithError("wrong frame count");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
    state.counters["frames"] = static_cast<double>(expected);
    state.counters["x_memcpy"] = (total / static_cast<double>(state.iterations())) / memcpySeconds;
}

void BM_DecodeMillionSmallFrames(benchmark::State& state) {
    static const Bytes stream = SmallStream(1000000);
    Run(state, stream, 1000000, DecodeCopying);
}

void BM_DecodeBigFrames(benchmark::State& state) {
    static const Bytes stream = BigStream(64, 1 << 20);
    Run(state, stream, 64, DecodeCopying);
}

void BM_DecodeBigFramesInPlace(benchmark::State& state) {
    static const Bytes stream = BigStream(64, 1 << 20);
    Run(state, stream, 64, DecodeInPlace);
}

void BM_MemcpySmallFrameStream(benchmark::State& state) {
    static const Bytes stream = SmallStream(1000000);
    Bytes dst(stream.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

void BM_MemcpyBigFrameStream(benchmark::State& state) {
    static const Bytes stream = BigStream(64, 1 << 20);
    Bytes dst(stream.size());
    for (auto _ : state) {
        std::memcpy(dst.data(), stream.data(), stream.size());
        benchmark::DoNotOptimize(dst.data());
        benchmark::ClobberMemory();
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * stream.size()));
}

BENCHMARK(BM_DecodeMillionSmallFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpySmallFrameStream)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBigFrames)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DecodeBigFramesInPlace)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MemcpyBigFrameStream)->Unit(benchmark::kMillisecond);

} // namespace
