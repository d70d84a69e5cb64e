#pragma once
// kpl::Ruvo::TcpClientDeviceInput: turns the phone into a track-pad and keyboard for a
// remote device behind an input gateway. It only sends small frames, over TCP or UDP:
//
//   [length: u16 LE, the bytes after this field][action: u8][payload]
//
// Mouse moves are scaled by `sensitivity`, scrolls are not. Nothing is ever read from
// the gateway; there is no handshake, acknowledgement or reconnection.
//
// Meant for one thread (the main thread). A TCP gateway is served by a worker thread
// of its own, which Stop ends: it completes the connect and then writes the frames,
// so a send never waits for the gateway. Every operation logs its failures (a failed
// TCP write on the worker, under the name of the send that made the frame); none
// throws. A TCP frame is sent only once the connect has completed: frames sent before
// that are dropped without a log line.
//
// Frames waiting for a slow gateway are kept in a queue bounded by kMaxQueuedBytes.
// Past it the oldest pointer moves (MouseMove and MouseScroll) are dropped; key and
// button frames are never dropped, so the queue outgrows its bound only by those,
// which come at the pace of a user's hands.
#include "protocol/EDeviceInputAction.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kpl::Ruvo {

class TcpClientDeviceInput {
public:
    static constexpr std::uint16_t kDefaultPort = 19000;
    // The longest text (UTF-8 bytes) one KeyboardString frame carries: its frame fits
    // the 16-bit length field and one UDP datagram. A longer text goes out as several
    // frames, cut between characters.
    static constexpr std::size_t kMaxTextFrameBytes = 65502;
    // The bytes of waiting TCP frames beyond which pointer moves are dropped.
    static constexpr std::size_t kMaxQueuedBytes = 64 * 1024;

    TcpClientDeviceInput();
    ~TcpClientDeviceInput();
    TcpClientDeviceInput(const TcpClientDeviceInput&) = delete;
    TcpClientDeviceInput& operator=(const TcpClientDeviceInput&) = delete;

    float sensitivity() const { return m_sensitivity; }
    void set_sensitivity(float value) { m_sensitivity = value; }

    const std::string& host() const { return m_host; }
    std::uint16_t port() const { return m_port; }
    const std::string& type() const { return m_type; }

    // Stores the gateway; the port keeps its low 16 bits. Exactly "tcp" selects TCP,
    // any other text UDP (where the host must be an IPv4 address). Takes effect at the
    // next Start.
    void SetGateway(const std::string& strHost, std::uint32_t port, const std::string& strType);

    // Opens the socket for the stored gateway; a TCP connect runs in the background.
    void Start();
    // Closes the socket (a TCP connection is reset at once) and abandons a pending connect.
    void Stop();

    // Any action value goes out as a one-byte frame.
    void SendMouseAction(EDeviceInputAction eAction);
    void SendMouseMove(float delta_x, float delta_y);
    void SendMouseScroll(float delta_x, float delta_y);
    void SendKeyboardText(const std::string& text);
    // Sends the low 16 bits of `vk` (an EVirtualKey code).
    void SendKeyboardVirtualKey(std::uint32_t vk);

    bool isStarted() const { return m_so != nullptr; }
    // True once a TCP connect has completed (always false for UDP).
    bool isConnected() const;
    // Bytes of TCP frames waiting for the gateway (not counting the one being written).
    std::size_t queuedBytes() const;

private:
    struct Socket;
    // `droppable`: a pointer move, which may give way to newer frames.
    void send(const char* operation, std::vector<std::uint8_t> frame, bool droppable = false);

    std::unique_ptr<Socket> m_so;
    std::string m_host;
    std::string m_type{"tcp"};
    std::uint16_t m_port = kDefaultPort;
    float m_sensitivity = 1.0f;
};

} // namespace kpl::Ruvo
