#pragma once
// One entry of a media server's browse answer: a folder or an item, with the details
// of an item when its folder data holds them.
#include "link/UPnPItemModel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

enum class EUPnPItemType : std::int32_t { Folder = 0, Item = 1, Unknown = 2 };
std::string ToString(EUPnPItemType type);

class UPnPFolderItem {
public:
    UPnPFolderItem(std::string name, std::string id, std::string parent_id, EUPnPItemType itemType,
                   std::optional<UPnPItemModel> foldersInfo);

    // The entries of a browse answer (a JSON array of objects), ordered by name as
    // people read them (equal names keep their order); empty when the text is empty or
    // no array. An entry lacking one of "name", "id", "parent_id", "folder_data" and
    // "item_type" is skipped. The details come from "folder_data", a text holding a
    // JSON object with "item_folder_type", "artist", "genre", "album", "duration",
    // "item_uri" and "album_art_uri" (and optionally "uri_metadata", Base64 of the
    // metadata text); an empty text, another JSON value or an object lacking a member
    // gives no details. Throws kplException for no valid JSON, an element that is no
    // object, a member holding null or no text, a folder data text that is no JSON and
    // metadata that is no Base64.
    static std::vector<UPnPFolderItem> GetFolderItems(const std::string& json);

    const std::string& Name() const { return m_Name; }
    void set_Name(std::string v) { m_Name = std::move(v); }
    const std::string& Id() const { return m_Id; }
    void set_Id(std::string v) { m_Id = std::move(v); }
    const std::string& Parent_id() const { return m_Parent_id; }
    void set_Parent_id(std::string v) { m_Parent_id = std::move(v); }
    EUPnPItemType Type() const { return m_Type; }
    // None for a folder, or an item whose folder data held no details.
    const std::optional<UPnPItemModel>& FoldersInfo() const { return m_FoldersInfo; }
    void set_FoldersInfo(std::optional<UPnPItemModel> v) { m_FoldersInfo = std::move(v); }

private:
    std::string m_Name;
    std::string m_Id;
    std::string m_Parent_id;
    EUPnPItemType m_Type;
    std::optional<UPnPItemModel> m_FoldersInfo;
};
