#pragma once
// One radio station of the media plug-in's radios answer.
#include <string>
#include <vector>

class vnRadioModel {
public:
    // Entries need "name", "url", "iconURL" and "isStreamingURL"; empty when the text
    // is no JSON array.
    static std::vector<vnRadioModel> GetRadioModel(const std::string& json);

    std::string name;
    std::string url;
    std::string iconURL;
    bool isStreamingURL = false;
};
