#pragma once
// One entry of a media server's browse answer, as the media plug-in sent it.
#include "core/kplJson.h"

#include <string>
#include <vector>

class UPnPFolderItem {
public:
    // The entries of a browse answer (a JSON array of objects); empty when the text is
    // empty or no array; elements that are no object are skipped.
    static std::vector<UPnPFolderItem> GetFolderItems(const std::string& json);

    const kpl::JsonObjectPtr& data() const { return m_data; }

private:
    kpl::JsonObjectPtr m_data;
};
