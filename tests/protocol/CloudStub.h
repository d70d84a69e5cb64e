#pragma once
// A loopback stand-in for the cloud lookup service (tests link cpp-httplib).
#include "protocol/TcpClientTavConnector.h"

#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace link_test {

// A loopback stand-in for the cloud service: records every request and answers with
// the body that the test sets (per serial when given).
class CloudStub {
public:
    struct Request {
        std::string method, path, body, contentType, userAgent, data;
    };

    CloudStub() {
        m_server.Post(kpl::Ruvo::TcpClientTavConnector::kCloudPath,
                      [this](const httplib::Request& req, httplib::Response& res) {
                          Request r{req.method,
                                    req.path,
                                    req.body,
                                    req.get_header_value("Content-Type"),
                                    req.get_header_value("User-Agent"),
                                    req.get_param_value("data")};
                          std::unique_lock lock(m_mutex);
                          m_requests.push_back(r);
                          m_cv.notify_all();
                          if (m_holdAll || r.data.find("SLOW") != std::string::npos)
                              m_cv.wait(lock, [this] { return m_release; });
                          res.status = m_status;
                          res.set_content(m_body, "text/html");
                      });
        m_port = m_server.bind_to_any_port("127.0.0.1");
        m_thread = std::thread([this] { m_server.listen_after_bind(); });
        // A stop before the listening loop runs would be lost and the join would hang.
        while (!m_server.is_running()) std::this_thread::yield();
    }
    ~CloudStub() {
        Release();
        m_server.stop();
        m_thread.join();
    }
    std::string endpoint() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    void Answer(std::string body, int status = 200) {
        std::lock_guard lock(m_mutex);
        m_body = std::move(body);
        m_status = status;
    }
    // Every request is held, as those with "SLOW" are, until Release.
    void HoldAll() {
        std::lock_guard lock(m_mutex);
        m_holdAll = true;
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_release = true;
        m_cv.notify_all();
    }
    bool WaitRequests(std::size_t n) {
        std::unique_lock lock(m_mutex);
        return m_cv.wait_for(lock, std::chrono::seconds(10), [&] { return m_requests.size() >= n; });
    }
    std::vector<Request> requests() const {
        std::lock_guard lock(m_mutex);
        return m_requests;
    }

private:
    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    std::condition_variable m_cv;
    std::vector<Request> m_requests;
    std::string m_body = "{}";
    int m_status = 200;
    bool m_release = false;
    bool m_holdAll = false;
};

} // namespace link_test
