#pragma once
// Finding and tapping the widget gallery's parts by name, for a fixture with a world and
// scripted input (the widgets' plain or screen fixture).
#include "engine/Bounds.h"
#include "engine/SceneObject.h"
#include "engine/World.h"
#include "engine/physics/BoxCollider.h"

#include <gtest/gtest.h>

#include <string>

namespace widgets_test {

template <class Base>
class GalleryTaps : public Base {
protected:
    // The active object named `name`, none when there is none.
    engine::SceneObject* Active(const std::string& name) const {
        for (engine::SceneObject* o : this->world->objects())
            if (o->name() == name && o->activeInHierarchy() && !o->isDestroyRequested()) return o;
        return nullptr;
    }
    // Taps the row named `name` a quarter in from its left edge (a row takes the taps on
    // its left half) and runs the frames.
    // A click on the row `name`, `across` of its width from its left edge.
    void TapRow(const std::string& name, float across = 0.25f) {
        engine::SceneObject* row = Active(name);
        ASSERT_NE(nullptr, row) << name;
        const engine::Bounds b = row->GetComponent<engine::BoxCollider>()->bounds();
        const engine::Vector3 at{b.min().x + across * b.size().x, b.center().y, b.center().z};
        this->Script(std::to_string(this->world->time().frameCount + 1) + " click " + this->Px(at) + "\n");
        this->Frames(4);
    }
};

} // namespace widgets_test
