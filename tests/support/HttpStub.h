#pragma once
// tavtest::HttpStub: a loopback HTTP server for the tests of the app's web clients. It
// listens on 127.0.0.1 and an ephemeral port, records every request and answers each
// path (any method) as the test set it:
//
//   stub.Answer("/snap.jpg", 200, "jpeg bytes");
//   stub.ProtectWithDigest("/snap.jpg", {"user", "secret"});   // 401 until a right answer
//   stub.Redirect("/old", 302, stub.Url("/new"));              // empty location: none sent
//   stub.AnswerSlowly("/slow", "body");                        // held until Release()
//   stub.AnswerEndlessly("/stream");                           // a body without end
//   stub.Handle("/custom", [](const auto& req, auto& res) { ... });
//
// An unknown path answers 404. A multipart form (POST) is recorded part by part in the
// order sent. Every public method is safe from any thread.
#include <httplib.h>

#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace tavtest {

class HttpStub {
public:
    // One part of a multipart form as received.
    struct Part {
        std::string name;
        std::string filename;
        std::string contentType;
        std::string content;
    };

    struct Request {
        std::string method;
        std::string target; // path and query as sent
        std::string path;
        std::string body; // empty for a multipart form: see parts
        std::vector<std::pair<std::string, std::string>> headers;
        std::vector<Part> parts;
        // A multipart form that read to its closing delimiter (with at least one part).
        bool multipartRead = false;
        // The first header of that name (any letter case), "" when there is none.
        std::string Header(const std::string& name) const;
        bool HasHeader(const std::string& name) const;
    };

    // What a path protected by Digest authentication challenges with and accepts.
    struct Digest {
        std::string user;
        std::string password;
        std::string realm = "camera@stub";
        std::string nonce = "5f3c9a1e7b2d4c6a8e0f1a3b5c7d9e1f";
        std::string qop = "auth";
        std::optional<std::string> opaque = std::string("0123456789abcdef0123456789abcdef");
        // When set, sent as the "WWW-Authenticate" value instead of the one made from the
        // fields above (which are still what a right answer must use).
        std::optional<std::string> challenge;

        std::string ChallengeText() const;
    };

    using Handler = std::function<void(const httplib::Request&, httplib::Response&)>;

    HttpStub();
    ~HttpStub();
    HttpStub(const HttpStub&) = delete;
    HttpStub& operator=(const HttpStub&) = delete;

    int port() const { return m_port; }
    // "http://[userInfo@]127.0.0.1:port" + path.
    std::string Url(const std::string& path, const std::string& userInfo = "") const;

    void Answer(const std::string& path, int status, std::string body = {},
                std::string contentType = "application/octet-stream");
    void Redirect(const std::string& path, int status, std::string location);
    // From now on the path answers 401 with the challenge until a request carries a
    // right Digest answer for the request's method and target; such a request gets the
    // path's own answer (200 with an empty body unless set).
    void ProtectWithDigest(const std::string& path, Digest digest);
    // Answers 200 with `body` once Release() is called (or the stub goes).
    void AnswerSlowly(const std::string& path, std::string body);
    // Answers 200 with a body that never ends: chunks of 64 KiB until the client goes.
    void AnswerEndlessly(const std::string& path);
    void Handle(const std::string& path, Handler handler);

    void Release();
    std::vector<Request> requests() const;
    std::size_t requestCount() const;
    // Waits until at least `n` requests have arrived (bounded); false on time-out.
    bool WaitRequests(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
    // Bytes sent by AnswerEndlessly so far, and the number of its answers that ended
    // because the client went.
    std::size_t endlessBytes() const;
    bool WaitEndlessClosed(std::size_t n, std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;

private:
    struct Route {
        int status = 200;
        std::string body;
        std::string contentType = "application/octet-stream";
        std::optional<std::string> location;
        bool redirect = false;
        bool slow = false;
        bool endless = false;
        std::optional<Digest> digest;
        Handler handler;
    };

    void dispatch(const httplib::Request& req, httplib::Response& res, std::vector<Part> parts = {},
                  bool multipartRead = false);
    static bool DigestAccepts(const Digest& digest, const httplib::Request& req);

    httplib::Server m_server;
    int m_port = 0;
    std::thread m_thread;
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_cv;
    std::map<std::string, Route> m_routes;
    std::vector<Request> m_requests;
    bool m_released = false;
    std::size_t m_endlessBytes = 0;
    std::size_t m_endlessClosed = 0;
};

} // namespace tavtest
