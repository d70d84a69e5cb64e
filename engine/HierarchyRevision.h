#pragma once
// A count of the changes to the scene hierarchy that can take an object out of the place
// it had: a destroy request, a destruction and a new parent, in every world. Code that
// keeps objects by place (a list keeping its rows) checks them again only when the count
// moved. Main thread only.
#include <cstdint>

namespace engine {

std::uint64_t HierarchyRevision();
// Called by the engine at each such change.
void BumpHierarchyRevision();

} // namespace engine
