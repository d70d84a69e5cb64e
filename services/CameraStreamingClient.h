#pragma once
// CameraStreamingClient<Client>: a toolkit camera client (kpl::Video::MjpegStream or
// kpl::Video::ImageStream) as the app's camera streams drive it (IVideoStreamingClient).
// It only forwards: the client's errors reach this adapter's error callback with the
// adapter as sender.
//
// InstallCameraClients fills the camera streams' client factory with them: an MJPEG
// stream for Mjpeg cameras, a snapshot client for Jpeg ones. The app calls it at start.
#include "services/IVideoStreamingClient.h"
#include "toolkit/video/ImageStream.h"
#include "toolkit/video/MjpegStream.h"

template <class Client>
class CameraStreamingClient final : public IVideoStreamingClient {
public:
    CameraStreamingClient() {
        m_client.onErrorCallback() += [this](auto*, const std::string& info) { m_onErrorCallback(this, info); };
    }
    ~CameraStreamingClient() override { m_client.Stop(); }

    PtrOnErrorCallback& onErrorCallback() override { return m_onErrorCallback; }
    std::string source() const override { return m_client.source(); }
    void set_source(const std::string& url) override { m_client.set_source(url); }
    void Start(kpl::Ruvo::AddressFamily family) override { m_client.Start(family); }
    std::optional<platform::Bytes> DequeueFrame() override { return m_client.DequeueFrame(); }
    void DeleteAllFrames() override { m_client.DeleteAllFrames(); }
    void Stop() override { m_client.Stop(); }

    Client& client() { return m_client; }

private:
    PtrOnErrorCallback m_onErrorCallback;
    Client m_client;
};

using MjpegStreamingClient = CameraStreamingClient<kpl::Video::MjpegStream>;
using ImageStreamingClient = CameraStreamingClient<kpl::Video::ImageStream>;

// Fills VideoStreaming's client factory with the two camera clients.
void InstallCameraClients();
