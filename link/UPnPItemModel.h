#pragma once
// The details of one browse item (a track, a video, a picture): what its folder data
// says about it. Read-only; its title is the entry's name.
#include <cstdint>
#include <string>

enum class EUPnPItemFolderType : std::int32_t { Audio = 0, Video = 1, Image = 2, Other = 3 };
std::string ToString(EUPnPItemFolderType type);

class UPnPItemModel {
public:
    UPnPItemModel(std::string title, std::string creator, std::string artist, std::string genre, std::string albumName,
                  std::string duration, std::string itemURL, std::string imageUrl, EUPnPItemFolderType type,
                  std::string uriMetadata);

    const std::string& Title() const { return m_Title; }
    const std::string& Creator() const { return m_Creator; }
    const std::string& Artist() const { return m_Artist; }
    const std::string& Genre() const { return m_Genre; }
    const std::string& AlbumName() const { return m_AlbumName; }
    const std::string& Duration() const { return m_Duration; }
    const std::string& ItemURL() const { return m_ItemURL; }
    const std::string& ImageUrl() const { return m_ImageUrl; }
    EUPnPItemFolderType Type() const { return m_Type; }
    // The item's metadata text, sent back when the item is played.
    const std::string& UriMetadata() const { return m_UriMetadata; }
    // The record has no text form of its own.
    std::string ToString() const { return {}; }

private:
    std::string m_Title;
    std::string m_Creator;
    std::string m_Artist;
    std::string m_Genre;
    std::string m_AlbumName;
    std::string m_Duration;
    std::string m_ItemURL;
    std::string m_ImageUrl;
    EUPnPItemFolderType m_Type;
    std::string m_UriMetadata;
};
