#pragma once
// The media device graph that the server's media plug-in reports. Only what the logic
// data tunnel needs is here: the graph keeps the device tree as the plug-in sent it;
// the media subsystem reads devices out of it.
#include "core/kplJson.h"

#include <memory>
#include <optional>
#include <string>

class UPnPGraph {
public:
    UPnPGraph() = default;
    // Rebuilds the tree from the plug-in's graph text; an empty or unreadable text
    // leaves the graph unchanged.
    void Init(const std::string& json);
    // The tree's root; empty (null) until a graph was read.
    const kpl::JsonValue& root() const { return m_root; }

private:
    kpl::JsonValue m_root;
};
