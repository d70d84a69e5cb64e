#pragma once
// The live picture of a device camera. This build has no camera source: the
// texture keeps the frame last given to it with `SetFrame` (tests, a future
// camera backend) and is never playing by itself.
//
// process-wide: whether the missing camera source was logged, because it is logged once.
#include "engine/render/Texture.h"
#include "engine/render/Texture2D.h"

#include <memory>
#include <string>

namespace engine {

class DeviceCameraTexture final : public Texture {
public:
    explicit DeviceCameraTexture(std::string deviceName = {}, int requestedWidth = 640, int requestedHeight = 480);

    Kind kind() const override { return Kind::DeviceCamera; }
    const std::string& deviceName() const { return m_deviceName; }
    bool isPlaying() const { return m_playing; }
    // Without a camera source these only log once and leave the texture stopped.
    void Play();
    void Stop() { m_playing = false; }

    // Replaces the current frame (copied).
    void SetFrame(const Texture2D& frame);
    // The current frame's pixels, bottom row first.
    std::vector<Color32> GetPixels32() const;
    // The pixels of the block of blockWidth x blockHeight whose lower-left corner is
    // (x, y), bottom row first (index = column + row x blockWidth). Empty when the
    // block does not lie wholly inside the frame (logged).
    std::vector<Color> GetPixels(int x, int y, int blockWidth, int blockHeight) const;

    unsigned glTexture() override;

private:
    void onDestroy() override;

    std::string m_deviceName;
    bool m_playing = false;
    std::unique_ptr<Texture2D> m_frame;
};

} // namespace engine
