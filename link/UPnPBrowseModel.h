#pragma once
// UPnPBrowseModel: the browse list of one media server (no reader fills it).
#include "link/UPnPFolderItem.h"

#include <string>
#include <vector>

class UPnPBrowseModel {
public:
    UPnPBrowseModel(std::string udn, std::vector<UPnPFolderItem> folderData)
        : m_Udn(std::move(udn)), m_FolderData(std::move(folderData)) {}
    const std::string& Udn() const { return m_Udn; }
    const std::vector<UPnPFolderItem>& FolderData() const { return m_FolderData; }
    void set_FolderData(std::vector<UPnPFolderItem> v) { m_FolderData = std::move(v); }
    // The record has no text form of its own.
    std::string ToString() const { return {}; }

private:
    std::string m_Udn;
    std::vector<UPnPFolderItem> m_FolderData;
};
