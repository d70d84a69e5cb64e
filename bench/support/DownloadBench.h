#pragma once
// What the download benchmarks share: a 20 MB pseudo-random project database, a
// scratch user-data folder (removed when the program ends), and the plain reference: the same bytes over a loopback
// socket in the same pieces into a file.
#include "bench/support/ScratchFolder.h"
#include "platform/Paths.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/write.hpp>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

namespace benchsupport {

inline constexpr std::size_t kDownloadSize = 20u << 20;

// The same bytes for every call with the same seed.
inline std::vector<std::uint8_t> PseudoRandomBytes(std::size_t size, std::uint32_t seed) {
    std::vector<std::uint8_t> d(size);
    std::uint32_t x = seed;
    for (auto& v : d) {
        x = x * 1103515245u + 12345u;
        v = static_cast<std::uint8_t>(x >> 16);
    }
    return d;
}

// A scratch folder of this run under the temporary directory, made the user-data folder;
// it goes with everything in it when the program ends.
inline const std::filesystem::path& UserDataFolder(const std::string& name) {
    static const ScratchFolder folder(name);
    platform::SetUserDataDir(folder.path());
    return folder.path();
}

// Seconds to send `data` over a loopback socket in `piece`-sized writes and write it to
// `file` as it comes.
inline double PlainCopySeconds(const std::vector<std::uint8_t>& data, std::size_t piece,
                               const std::filesystem::path& file) {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    const auto port = acceptor.local_endpoint().port();
    const auto start = std::chrono::steady_clock::now();
    std::thread sender([&] {
        asio::io_context sio;
        asio::ip::tcp::socket s(sio);
        s.connect({asio::ip::make_address("127.0.0.1"), port});
        for (std::size_t off = 0; off < data.size(); off += piece)
            asio::write(s, asio::buffer(data.data() + off, std::min(piece, data.size() - off)));
    });
    asio::ip::tcp::socket r(io);
    acceptor.accept(r);
    std::FILE* f = std::fopen(file.c_str(), "wb");
    std::vector<std::uint8_t> buffer(std::max<std::size_t>(piece, 64u << 10));
    std::size_t total = 0;
    while (total < data.size()) {
        std::error_code ec;
        const std::size_t n = r.read_some(asio::buffer(buffer), ec);
        if (ec) break;
        if (f) std::fwrite(buffer.data(), 1, n, f);
        total += n;
    }
    if (f) std::fclose(f);
    sender.join();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

} // namespace benchsupport
