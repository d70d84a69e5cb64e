#pragma once
// What the camera clients' and camera views' tests share: waiting on a condition the
// clients' thread makes true, recording error callbacks, and small test pictures.
#include "platform/Crypto.h"
#include "tests/support/VideoFixtures.h"

#include <chrono>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace toolkit_test {

// Polls `condition` until it holds (true) or 10 s have passed (false).
inline bool Eventually(const std::function<bool()>& condition,
                       std::chrono::milliseconds limit = std::chrono::milliseconds(10000)) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > end) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The texts an error callback received, from any thread.
class ErrorLog {
public:
    void Add(const std::string& info) {
        std::lock_guard lock(m_mutex);
        m_errors.push_back(info);
    }
    std::vector<std::string> errors() const {
        std::lock_guard lock(m_mutex);
        return m_errors;
    }
    std::size_t size() const {
        std::lock_guard lock(m_mutex);
        return m_errors.size();
    }
    std::string last() const {
        std::lock_guard lock(m_mutex);
        return m_errors.empty() ? std::string() : m_errors.back();
    }

private:
    mutable std::mutex m_mutex;
    std::vector<std::string> m_errors;
};

// `size` bytes that end with the JPEG end marker (the clients do not decode).
inline platform::Bytes MarkedBytes(std::size_t size, std::uint8_t fill = 0x11) {
    platform::Bytes b(size, fill);
    if (size >= 2) {
        b[0] = 0xFF, b[1] = 0xD8;
        b[size - 2] = 0xFF, b[size - 1] = 0xD9;
    }
    return b;
}

inline platform::Bytes SolidJpeg(int w, int h, engine::Color32 c) { return tavtest::EncodeJpeg(w, h, c); }

} // namespace toolkit_test
