#pragma once
// The upload state of a session. Uploading is not implemented: the state exists,
// is renewed with the download state and stays idle.
#include <cstdint>
#include <memory>
#include <string>

namespace kpl::Ruvo::tcp_client_tav {

class IUploadConfiguration {
public:
    virtual ~IUploadConfiguration() = default;
    virtual bool isEnd() const = 0;
    virtual std::int32_t error() const = 0;
    virtual std::string info() const = 0;
    virtual std::uint64_t clientBytes() const = 0;
    virtual std::uint64_t sentBytes() const = 0;
    virtual float percentage() const = 0;
    virtual std::string clientFile() const = 0;
    virtual std::string clientMd5File() const = 0;
    virtual std::string serverMd5File() const = 0;
    virtual std::unique_ptr<IUploadConfiguration> Clone() const = 0;
};

class UploadConfiguration final : public IUploadConfiguration {
public:
    static constexpr std::uint64_t kDefaultBlockSize = 524288;

    UploadConfiguration() { init(); }
    void init() { *this = Fields{}; }

    bool isEnd() const override { return !m.bInProcess; }
    std::int32_t error() const override { return m.iError; }
    std::string info() const override { return m.strError; }
    std::uint64_t clientBytes() const override { return m.ulFileSourceSize; }
    std::uint64_t sentBytes() const override { return m.ulOffset; }
    float percentage() const override { return m.fPercentage; }
    std::string clientFile() const override { return m.strFileSource; }
    std::string clientMd5File() const override { return m.strClientMd5; }
    std::string serverMd5File() const override { return m.strServerMd5; }
    std::unique_ptr<IUploadConfiguration> Clone() const override {
        auto c = std::make_unique<UploadConfiguration>();
        c->m = m;
        return c;
    }

private:
    struct Fields {
        bool bInProcess = false;
        std::uint64_t ulBlockSize = kDefaultBlockSize;
        std::uint64_t ulOffset = 0;
        float fPercentage = 0.0f;
        std::int32_t iError = 0;
        std::string strError;
        std::uint64_t ulServerMaxDbBytes = 0;
        std::uint64_t ulFileSourceSize = 0;
        std::string strFileSource;
        std::string strServerDbFile;
        std::string strClientMd5;
        std::string strServerMd5;
    };
    UploadConfiguration& operator=(const Fields& f) {
        m = f;
        return *this;
    }
    Fields m;
};

} // namespace kpl::Ruvo::tcp_client_tav
