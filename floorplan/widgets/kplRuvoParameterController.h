#pragma once
// kplRuvoParameterController: the parameter link a floor-plan widget owns (see
// kplIRuvoParameterController). A new link waits for its first answer. Every write
// goes as a Write frame of the overload's value type and raises the waiting flag
// first; a routed frame of scope Response or Physical clears it before the widget's
// own handlers run. Without a client nothing is sent and the flag stays as it was.
#include "floorplan/widgets/kplIRuvoParameterController.h"

class kplRuvoParameterController final : public kplIRuvoParameterController {
public:
    using PtrOnData = kplRuvoParameterControllerTypes::PtrOnData;

    kplRuvoParameterController();
    kplRuvoParameterController(const kplRuvoParameterController&) = delete;
    kplRuvoParameterController& operator=(const kplRuvoParameterController&) = delete;

    kplIRuvoClientController* ruvoDriver() const override { return _ruvoDriver; }
    void set_ruvoDriver(kplIRuvoClientController* client) override { _ruvoDriver = client; }
    std::uint32_t uid() const override { return _uid; }
    void set_uid(std::uint32_t uid) override { _uid = uid; }
    std::string tag() const override { return _tag; }
    void set_tag(std::string tag) override { _tag = std::move(tag); }
    bool withoutCache() const override { return _withoutCache; }
    void set_withoutCache(bool v) override { _withoutCache = v; }
    bool waitingResponse() const override { return _bWaitingResponse; }
    PtrOnData& onDataCallback() override { return _onDataCallback; }
    void set_onDataCallback(const PtrOnData& handlers) override { _onDataCallback = handlers; }

    void SendValue(const std::string& v) override;
    void SendValue(float v) override;
    void SendValue(std::uint8_t v) override;
    void SendValue(std::span<const std::uint8_t> v) override;
    void SendValue(std::uint32_t v);
    // A text literal is a text, not a pointer turned into a flag.
    void SendValue(const char* v) { SendValue(std::string(v)); }

private:
    void _onData(const kpl::Ruvo::IFrame& frame);
    template <class Send>
    void send(Send&& send);

    kplIRuvoClientController* _ruvoDriver = nullptr;
    std::uint32_t _uid = 0;
    std::string _tag;
    bool _withoutCache = false;
    bool _bWaitingResponse = true;
    PtrOnData _onDataCallback;
};
