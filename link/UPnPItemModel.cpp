/*
 * Names the item kinds and fills the record by moving each text argument into its field.
 */
#include "link/UPnPItemModel.h"

#include <utility>

std::string ToString(EUPnPItemFolderType type) {
    switch (type) {
    case EUPnPItemFolderType::Audio: return "Audio";
    case EUPnPItemFolderType::Video: return "Video";
    case EUPnPItemFolderType::Image: return "Image";
    case EUPnPItemFolderType::Other: return "Other";
    }
    // The switch has no default, so a number outside the enum's four kinds ends up here and is
    // given as digits: 7 cast to the type yields "7".
    return std::to_string(static_cast<int>(type));
}

UPnPItemModel::UPnPItemModel(std::string title, std::string creator, std::string artist, std::string genre,
                             std::string albumName, std::string duration, std::string itemURL, std::string imageUrl,
                             EUPnPItemFolderType type, std::string uriMetadata)
    : m_Title(std::move(title)), m_Creator(std::move(creator)), m_Artist(std::move(artist)), m_Genre(std::move(genre)),
      m_AlbumName(std::move(albumName)), m_Duration(std::move(duration)), m_ItemURL(std::move(itemURL)),
      m_ImageUrl(std::move(imageUrl)), m_Type(type), m_UriMetadata(std::move(uriMetadata)) {}
