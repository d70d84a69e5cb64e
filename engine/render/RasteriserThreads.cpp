/*
 * Sets the software rasteriser's thread count from the machine's cores.
 */
#include "engine/render/RasteriserThreads.h"

#include <algorithm>
#include <cstdlib>
#include <string>
#include <thread>

namespace engine::render_detail {

int RasteriserThreadsFor(unsigned cores) {
    if (cores == 0) return 2;
    // 16 cores give 8, cut to 4; one gives 0, raised to 1.
    return std::clamp(static_cast<int>(cores / 2), 1, 4);
}

void ChooseRasteriserThreads() {
    const std::string count = std::to_string(RasteriserThreadsFor(std::thread::hardware_concurrency()));
    setenv("LP_NUM_THREADS", count.c_str(), 0);
}

} // namespace engine::render_detail
