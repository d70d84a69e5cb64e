#pragma once
// How many threads Mesa's software rasteriser draws with. It reads its environment
// ("LP_NUM_THREADS") once, when the first context is made, and otherwise takes one
// thread per core, which for the app's pictures costs more (waking and joining every
// thread for each frame) than it gains. An interactive app takes half the cores, at
// most four; a value the user set stays.
namespace engine::render_detail {

// The count for a machine of `cores` cores (0: unknown).
int RasteriserThreadsFor(unsigned cores);
// Sets the environment before the first context, unless the user set it.
void ChooseRasteriserThreads();

} // namespace engine::render_detail
