#pragma once
// kplGui3dTimerNames: the two name labels of a programme carousel ("_timerShadow0" and
// "_timerShadow1"). The carousel's tabs carry no text; these non-interactive buttons with
// an empty mesh show the names of its two visible tabs and follow them: at once while
// the carousel is dragged, gliding into place over 0.5 s when it is let go (a label whose
// slot shows no tab is hidden and put there at once).
#include "platform/Delegate.h"
#include "toolkit/core/kplControllerRef.h"
#include "toolkit/core/kplIGui3dButtonProController.h"
#include "toolkit/core/kplIGui3dTabProController.h"

#include <array>
#include <vector>

class kplGui3dTimerNames {
public:
    // Seconds of the glide when a drag ends.
    static constexpr float kGlideSeconds = 0.5f;

    // Makes both labels under the carousel's item at (0, 0, z), hidden; their look is
    // backgroundSelectedColor on the iconsSelected atlas in every state.
    void Build(kplIGui3dTabProController& tab, float z);
    // Build, then follow the carousel's drags; the connections go into `connections`,
    // which must not outlive this object.
    void BuildFollowing(kplIGui3dTabProController& tab, float z, std::vector<kpl::ScopedConnection>& connections);
    // The carousel's report: `glide` at the end of a drag.
    void Follow(kplIGui3dTabProController& tab, const std::array<int, 2>& indices,
                const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations, bool glide);
    // Both labels take the carousel's visible size.
    void Size(const kplIGui3dTabProController& tab);
    void MoveToLayer(int layer);
    void SetTransparency(float t);
    kplIGui3dButtonProController* label(int k) const { return m_labels[static_cast<std::size_t>(k)].get(); }

private:
    std::array<kplControllerRef<kplIGui3dButtonProController>, 2> m_labels;
};
