#include "link/UPnPFolderItem.h"

#include "core/Console.h"
#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "platform/StringCompare.h"

#include <utility>

namespace {

// The text of a member that every entry of a valid answer holds as text.
std::string Text(const kpl::JsonValue* v) { return v ? v->TextForm().value_or("") : std::string(); }

EUPnPItemFolderType FolderTypeOf(const std::string& text) {
    const std::string lower = platform::ToLowerInvariant(text);
    if (lower == "audio") return EUPnPItemFolderType::Audio;
    if (lower == "image") return EUPnPItemFolderType::Image;
    if (lower == "video") return EUPnPItemFolderType::Video;
    return EUPnPItemFolderType::Other;
}

std::optional<UPnPItemModel> DetailsOf(const std::string& name, const kpl::JsonValue& folderData) {
    const std::optional<std::string> text = folderData.TextForm();
    if (!text) {
        kpl::Console::WriteLine("UPnPFolderItem: the folder data of \"" + name + "\" is no text; no details");
        return std::nullopt;
    }
    if (text->empty()) return std::nullopt;
    auto o = kpl::kplJson::Parse(*text);
    if (!o) return std::nullopt;
    static constexpr const char* kRequired[] = {"item_folder_type", "artist",   "genre",        "album",
                                                "duration",         "item_uri", "album_art_uri"};
    for (const char* key : kRequired)
        if (!o->contains(key)) return std::nullopt;
    std::string metadata;
    if (const kpl::JsonValue* m = o->find("uri_metadata")) {
        if (auto bytes = platform::Base64Decode(m->TextForm().value_or("")))
            metadata.assign(bytes->begin(), bytes->end());
        else
            kpl::Console::WriteLine("UPnPFolderItem: the metadata of \"" + name + "\" is no Base64; left empty");
    }
    return UPnPItemModel(name, "", Text(o->find("artist")), Text(o->find("genre")), Text(o->find("album")),
                         Text(o->find("duration")), Text(o->find("item_uri")), Text(o->find("album_art_uri")),
                         FolderTypeOf(Text(o->find("item_folder_type"))), std::move(metadata));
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
    auto array = kpl::kplJson::ParseAsArray(json);
    if (!array) return items;
    for (const auto& element : *array) {
        auto o = element.asObject();
        if (!o) continue;
        const kpl::JsonValue *name = o->find("name"), *id = o->find("id"), *parent = o->find("parent_id"),
                             *folderData = o->find("folder_data"), *itemType = o->find("item_type");
        if (!name || !id || !parent || !folderData || !itemType) continue;
        const std::string lowerType = platform::ToLowerInvariant(Text(itemType));
        const EUPnPItemType type = lowerType == "folder" ? EUPnPItemType::Folder
                                   : lowerType == "item" ? EUPnPItemType::Item
                                                         : EUPnPItemType::Unknown;
        const std::string entryName = Text(name);
        items.emplace_back(entryName, Text(id), Text(parent), type, DetailsOf(entryName, *folderData));
    }
    return items;
}
