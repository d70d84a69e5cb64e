/*
 * Turns a browse answer into a list of entries ordered by name. GetFolderItems parses the outer
 * array, maps each entry's type text and hands its folder data, itself a JSON text, to DetailsOf
 * for a second parse. The list stays local until it is returned, so a fault in one entry also
 * discards the entries read before it.
 */
#include "link/UPnPFolderItem.h"

#include "core/kplException.h"
#include "core/kplJson.h"
#include "link/vnMediaJson.h"
#include "platform/StringCompare.h"

#include <utility>

namespace {

EUPnPItemFolderType FolderTypeOf(const std::string& text) {
    const std::string lower = platform::ToLowerInvariant(text);
    if (lower == "audio") return EUPnPItemFolderType::Audio;
    if (lower == "image") return EUPnPItemFolderType::Image;
    if (lower == "video") return EUPnPItemFolderType::Video;
    return EUPnPItemFolderType::Other;
}

std::optional<UPnPItemModel> DetailsOf(const std::string& name, const std::string& folderData) {
    if (folderData.empty()) return std::nullopt;
    constexpr const char* what = "browse: \"folder_data\"";
    const kpl::JsonValue value = vnMediaJson::Parse(folderData, what);
    const kpl::JsonObjectPtr o = value.asObject();
    // Valid JSON of another shape, such as [] or an object without "genre", means no details
    // rather than a fault; the entry itself is still listed.
    if (!o || !vnMediaJson::HasAll(
                  *o, {"item_folder_type", "artist", "genre", "album", "duration", "item_uri", "album_art_uri"}))
        return std::nullopt;
    // Metadata is optional: without the member it stays an empty string and the details are still
    // given.
    std::string metadata;
    if (o->contains("uri_metadata"))
        metadata = vnMediaJson::DecodeBase64(vnMediaJson::Text(*o, "uri_metadata", what), "browse: \"uri_metadata\"");
    return UPnPItemModel(name, "", vnMediaJson::Text(*o, "artist", what), vnMediaJson::Text(*o, "genre", what),
                         vnMediaJson::Text(*o, "album", what), vnMediaJson::Text(*o, "duration", what),
                         vnMediaJson::Text(*o, "item_uri", what), vnMediaJson::Text(*o, "album_art_uri", what),
                         FolderTypeOf(vnMediaJson::Text(*o, "item_folder_type", what)), std::move(metadata));
}

} // namespace

std::string ToString(EUPnPItemType type) {
    switch (type) {
    case EUPnPItemType::Folder: return "Folder";
    case EUPnPItemType::Item: return "Item";
    case EUPnPItemType::Unknown: return "Unknown";
    }
    return std::to_string(static_cast<int>(type));
}

UPnPFolderItem::UPnPFolderItem(std::string name, std::string id, std::string parent_id, EUPnPItemType itemType,
                               std::optional<UPnPItemModel> foldersInfo)
    : m_Name(std::move(name)), m_Id(std::move(id)), m_Parent_id(std::move(parent_id)), m_Type(itemType),
      m_FoldersInfo(std::move(foldersInfo)) {}

std::vector<UPnPFolderItem> UPnPFolderItem::GetFolderItems(const std::string& json) {
    std::vector<UPnPFolderItem> items;
    if (json.empty()) return items;
    const kpl::JsonValue value = vnMediaJson::Parse(json, "browse");
    const kpl::JsonArrayPtr array = value.asArray();
    if (!array) return items;
    for (const auto& element : *array) {
        const kpl::JsonObjectPtr o = element.asObject();
        // A null element is a fault here, unlike in UPnPGraph::Init, which passes over nulls.
        if (!o) throw kpl::kplException(kpl::EError::InvalidArgument, "browse: an entry is no object");
        if (!vnMediaJson::HasAll(*o, {"name", "id", "parent_id", "folder_data", "item_type"})) continue;
        // Case is ignored, and an unlisted type keeps its entry: "FOLDER" gives Folder,
        // "container" gives Unknown.
        const std::string lowerType = platform::ToLowerInvariant(vnMediaJson::Text(*o, "item_type", "browse"));
        const EUPnPItemType type = lowerType == "folder" ? EUPnPItemType::Folder
                                   : lowerType == "item" ? EUPnPItemType::Item
                                                         : EUPnPItemType::Unknown;
        std::string name = vnMediaJson::Text(*o, "name", "browse");
        // The details are read whatever the item type is. This has to happen before name is moved
        // into the new entry below, because DetailsOf puts the name into the item model as well.
        std::optional<UPnPItemModel> details = DetailsOf(name, vnMediaJson::Text(*o, "folder_data", "browse"));
        items.emplace_back(std::move(name), vnMediaJson::Text(*o, "id", "browse"),
                           vnMediaJson::Text(*o, "parent_id", "browse"), type, std::move(details));
    }
    // The explicit return type makes the lambda hand out a reference to the stored name; without
    // it each call would return a copy.
    vnMediaJson::SortByName<UPnPFolderItem>(items,
                                            [](const UPnPFolderItem& i) -> const std::string& { return i.Name(); });
    return items;
}
