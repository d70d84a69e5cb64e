#pragma once
// Pictures and video made in the test with FFmpeg's encoders: JPEG pictures (as camera
// clients queue them) and a short MPEG-4 video in an MPEG transport stream (as a camera
// serves it over HTTP).
#include "engine/Color32.h"
#include "platform/Crypto.h"

#include <functional>
#include <vector>

namespace tavtest {

// Colour of the pixel at (x, y), y from the top.
using PixelPattern = std::function<engine::Color32(int x, int y)>;

// A baseline JPEG of width x height, or empty bytes when encoding fails.
platform::Bytes EncodeJpeg(int width, int height, const PixelPattern& pattern);
platform::Bytes EncodeJpeg(int width, int height, engine::Color32 color);

// MPEG-4 video in an MPEG transport stream: one frame per colour, `fps` frames a
// second, every frame a key frame. Empty bytes when encoding fails.
platform::Bytes EncodeMpeg4Stream(int width, int height, const std::vector<engine::Color32>& frames, int fps = 25);

// A camera's view of a house's porch, drawn at any size: sky, the front wall with a lit
// lamp, the door with its glass and handle, a window with its frame, the steps and the
// lawn. `frame` moves a cloud across the sky (a stream's pictures differ one from the
// next); without it the cloud rests.
PixelPattern PorchPicture(int width, int height, int frame = 0);
// A camera's view over a garden: sky, a wooden fence with a tree and a hedge before it, the
// lawn with a flower bed and a stepping-stone path. `frame` moves a cloud as above.
PixelPattern GardenPicture(int width, int height, int frame = 0);
// A camera's view down a driveway: sky, the garage with its up-and-over door and a lamp, the
// paved drive narrowing towards the garage with a car parked on it, and the lawn either
// side. `frame` moves a cloud as above.
PixelPattern DrivewayPicture(int width, int height, int frame = 0);

// `fine` (a picture drawn `factor` times as wide and as high) brought down to its size by
// averaging each `factor` x `factor` block: the edges of its shapes come out smooth, as in a
// camera's picture, instead of stepped from one pixel to the next.
PixelPattern Smoothed(PixelPattern fine, int factor);

// True when every channel differs by at most `tolerance` (lossy video and JPEG).
bool Near(engine::Color32 a, engine::Color32 b, int tolerance = 12);

} // namespace tavtest
