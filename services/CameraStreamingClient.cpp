/*
 * Registers a factory that gives the camera streams a new client, owned by the caller, for the
 * requested format.
 */
#include "services/CameraStreamingClient.h"

#include "services/VideoStreaming.h"

void InstallCameraClients() {
    VideoStreaming::set_clientFactory(
        [](VideoStreaming::EIPCameraFormat format) -> std::unique_ptr<IVideoStreamingClient> {
            switch (format) {
            case VideoStreaming::EIPCameraFormat::Mjpeg: return std::make_unique<MjpegStreamingClient>();
            case VideoStreaming::EIPCameraFormat::Jpeg: return std::make_unique<ImageStreamingClient>();
            // Other formats have no client here, so the factory's caller must handle null.
            default: return nullptr;
            }
        });
}
