#pragma once
// One media service of the media plug-in's services answer.
#include <string>
#include <vector>

class vnServiceModel {
public:
    // Entries need "name", "type" and "iconURL"; empty when the text is no JSON array.
    static std::vector<vnServiceModel> GetServiceModel(const std::string& json);

    std::string name;
    std::string type;
    std::string iconURL;
};
