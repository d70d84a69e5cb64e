#pragma once
// One radio station of the media plug-in's radios answer.
#include <string>
#include <vector>

class vnRadioModel {
public:
    vnRadioModel(std::string name, std::string url, std::string iconURL, bool isStreamingURL)
        : m_name(std::move(name)), m_url(std::move(url)), m_iconURL(std::move(iconURL)),
          m_isStreamingURL(isStreamingURL) {}

    // The stations of the answer (a JSON array), in answer order; entries need "name",
    // "url", "iconURL" and "isStreamingURL" (else skipped), null elements are skipped.
    // Empty for no valid JSON (logged) or another root; throws kplException for an
    // element that is neither null nor an object and for a member holding null or no
    // text.
    static std::vector<vnRadioModel> GetRadioModel(const std::string& json);

    const std::string& name() const { return m_name; }
    const std::string& url() const { return m_url; }
    const std::string& iconURL() const { return m_iconURL; }
    // The url plays directly; otherwise a radio search looks it up further.
    bool isStreamingURL() const { return m_isStreamingURL; }
    // {"name","url","iconURL","isStreamingURL" ("True"/"False")}
    std::string ToString() const;

private:
    std::string m_name;
    std::string m_url;
    std::string m_iconURL;
    bool m_isStreamingURL;
};
