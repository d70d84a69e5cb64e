/*
 * Shows programme names over a carousel by means of two buttons that are moved along with its two
 * tab slots. BuildFollowing creates the labels through Build and connects three carousel events to
 * Follow, which sets each label's visibility, text, position and rotation from the reported
 * arrays. The labels are held in m_labels, whose slots stay empty if Build stops early, so the
 * other methods test each one before use.
 */
#include "toolkit/time/kplGui3dTimerNames.h"

#include "engine/SceneObject.h"
#include "engine/Transform.h"
#include "toolkit/core/System.h"
#include "toolkit/core/kplGui3dAtlas.h"
#include "toolkit/core/kplIGui3dItem.h"
#include "toolkit/core/kplIGui3dMesh.h"
#include "toolkit/core/kplIGui3dMeshText.h"
#include "toolkit/core/kplIGui3dSkinPro.h"
#include "toolkit/panels/kplGui3dPanelParts.h"
#include "toolkit/time/kplGui3dTimeParts.h"

namespace {

// The state argument is ignored, which keeps a name looking the same whatever state the button
// reports. Without an iconsSelected atlas the mesh keeps its texture.
void NameLook(kplIGui3dButtonProController* button, kplGui3dButtonProControllerEGfxState) {
    const kplIGui3dSkinPro* skin = kplGui3dPanelParts::skin();
    kplIGui3dMesh* mesh = button && button->item() ? button->item()->mesh() : nullptr;
    if (!skin || !mesh) return;
    mesh->set_color(skin->backgroundSelectedColor());
    if (skin->iconsSelected()) mesh->set_texture(skin->iconsSelected()->texture());
}

} // namespace

void kplGui3dTimerNames::BuildFollowing(kplIGui3dTabProController& tab, float z,
                                        std::vector<kpl::ScopedConnection>& connections) {
    Build(tab, z);
    // Makes one handler per event, with glide fixed at connection time: false for start and drag,
    // true for the end. The handlers hold this object's address.
    auto follow = [this](bool glide) {
        return
            [this, glide](kplIGui3dTabProController* t, const std::array<int, 2>& indices, const std::array<float, 2>&,
                          const std::array<float, 2>& positions, const std::array<engine::Quaternion, 2>& rotations) {
                if (t) Follow(*t, indices, positions, rotations, glide);
            };
    };
    connections.push_back(tab.onInteractStartCallback().Connect(follow(false)));
    connections.push_back(tab.onInteractCallback().Connect(follow(false)));
    connections.push_back(tab.onInteractEndCallback().Connect(follow(true)));
}

void kplGui3dTimerNames::Build(kplIGui3dTabProController& tab, float z) {
    engine::SceneObject* parent = tab.item() ? tab.item()->gameObject() : nullptr;
    if (!parent) return;
    for (int k = 0; k < 2; ++k) {
        kplControllerRef<kplIGui3dButtonProController> ref = kpl::Stage::Gui::System::CreateButtonRef();
        kplIGui3dButtonProController* label = ref.get();
        if (!label || !label->item()) return;
        label->set_label("");
        label->onGfxStateCallback() += &NameLook;
        label->item()->set_isInteractive(false);
        if (kplIGui3dMesh* mesh = label->item()->mesh()) mesh->set_isEmpty(true);
        kplGui3dTimeParts::Adopt(*label->item(), *parent, k == 0 ? "_timerShadow0" : "_timerShadow1", z);
        // Stays hidden until the first Follow call that reports a tab for this slot.
        label->item()->set_isActive(false);
        m_labels[static_cast<std::size_t>(k)] = std::move(ref);
    }
}

void kplGui3dTimerNames::Follow(kplIGui3dTabProController& tab, const std::array<int, 2>& indices,
                                const std::array<float, 2>& positions,
                                const std::array<engine::Quaternion, 2>& rotations, bool glide) {
    for (std::size_t k = 0; k < 2; ++k) {
        kplIGui3dButtonProController* label = m_labels[k].get();
        kplIGui3dItem* item = label ? label->item() : nullptr;
        if (!item) continue;
        // An index of -1 means the slot shows no tab. With indices {2, -1} and glide true, label 0
        // takes the name of tab 2 and moves over 0.5 s, while label 1 is emptied, hidden and
        // placed with 0 s.
        const bool shown = indices[k] != -1;
        item->set_isActive(shown);
        label->set_label(shown ? tab.GetTabName(indices[k]) : std::string());
        const engine::Vector3 at = item->transform()->position();
        const float seconds = glide && shown ? kGlideSeconds : 0.0f;
        // Only x comes from the carousel; y and z are read back from the label, so the depth given
        // in Build is kept.
        item->TranslateInTime({positions[k], at.y, at.z}, seconds);
        item->RotateInTime(rotations[k], seconds);
    }
}

void kplGui3dTimerNames::Size(const kplIGui3dTabProController& tab) {
    for (const auto& ref : m_labels)
        if (kplIGui3dButtonProController* label = ref.get(); label && label->item())
            label->item()->set_size(tab.visibleSize());
}

void kplGui3dTimerNames::MoveToLayer(int layer) {
    for (const auto& ref : m_labels)
        if (ref) kplGui3dPanelParts::MoveToLayer(ref->item(), layer);
}

void kplGui3dTimerNames::SetTransparency(float t) {
    for (const auto& ref : m_labels)
        if (ref && ref->item()) ref->item()->set_transparency(t);
}
