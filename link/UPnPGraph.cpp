#include "link/UPnPGraph.h"

void UPnPGraph::Init(const std::string& json) {
    if (json.empty()) return;
    if (auto value = kpl::kplJson::ParseValue(json)) m_root = std::move(*value);
}
