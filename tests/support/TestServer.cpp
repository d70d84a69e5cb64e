/*
 * Runs a scriptable protocol server on a thread of its own. Accepted connections are read in a
 * loop that cuts the bytes into frames; a frame goes to the login step, then to a handler set by
 * the test, then to the built-in answers, and replies pass through one send queue per connection.
 * Public methods that change behaviour or send post their work to that thread, so connection state
 * needs no lock and the effect comes after the call returns. What tests observe is copied into
 * records under a mutex, and a change counter wakes waiting tests.
 */
#include "tests/support/TestServer.h"

#include "tests/support/TestServerValues.h"

#include "core/kplJson.h"
#include "platform/Crypto.h"
#include "protocol/FrameReader.h"
#include "protocol/Login.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/write.hpp>
#include <fmt/chrono.h>
#include <fmt/format.h>
#include <pugixml.hpp>

#include <array>
#include <condition_variable>
#include <deque>
#include <fstream>
#include <limits>
#include <map>
#include <mutex>
#include <sstream>
#include <thread>

namespace tavtest {

using asio::ip::tcp;
using kpl::EProtocolDataFrameScope;
using kpl::ERuvoSystemParameters;
using kpl::ETavCommand;
using kpl::EValue;
using kpl::Ruvo::Frame;

std::string ToString(Role r) {
    switch (r) {
    case Role::Unknown: return "Unknown";
    case Role::Monitor: return "Monitor";
    case Role::Command: return "Command";
    }
    return "?";
}

namespace {

// Marks a connection without a byte limit; send() leaves this value uncounted.
constexpr std::uint64_t kNoBudget = std::numeric_limits<std::uint64_t>::max();

// A fault whose role is Unknown applies to connections of every role, including those that have
// not logged in yet.
bool FaultMatches(const Fault& f, Role role) {
    return f.kind != Fault::Kind::None && (f.role == Role::Unknown || f.role == role);
}

std::vector<std::uint8_t> Bytes(const Frame& f) {
    auto b = f.bufferPtr();
    return {b.begin(), b.end()};
}

Frame ResponseText(std::uint32_t id, const std::string& text) {
    Frame f;
    f.SetAsString(text);
    f.SetFrameScope(EProtocolDataFrameScope::Response);
    f.SetParameterID(id);
    return f;
}

} // namespace

// State of one connection, used on the io thread. The connection map and the pending read and
// write callbacks share ownership, so it outlives its map entry until the last callback has run.
struct Conn : std::enable_shared_from_this<Conn> {
    explicit Conn(asio::io_context& io) : socket(io) {}
    tcp::socket socket;
    std::uint64_t id = 0;
    Role role = Role::Unknown;
    std::uint32_t uid = 0;
    bool loggedIn = false;
    bool closed = false;
    std::uint32_t relatedMonitorUid = 0;
    // Kept per connection so that a frame split over several reads can be completed by a later
    // one.
    kpl::Ruvo::FrameReader reader;
    std::array<std::uint8_t, 64 * 1024> buffer{};
    // The front element is the one being written. Appending to a deque leaves references to its
    // elements valid, so new frames can be queued during a write.
    std::deque<std::vector<std::uint8_t>> out;
    // True while a write is under way, so that a second one is not started and the bytes of two
    // frames cannot mix.
    bool writing = false;
    std::uint64_t budget = kNoBudget; // bytes still to send before closing
    bool closeAfterWrite = false;
};

struct TestServer::Impl {
    explicit Impl(ServerOptions o) : options(std::move(o)) {}

    ServerOptions options;
    asio::io_context io;
    tcp::acceptor acceptor{io};
    std::thread thread;
    std::uint16_t boundPort = 0;

    // io thread only
    std::map<std::uint64_t, std::shared_ptr<Conn>> conns;
    // Numbers are not reused, so the records of a closed connection stay distinct from those of
    // later ones.
    std::uint64_t nextConnId = 1;
    std::uint32_t nextUid = 1;
    std::map<Role, std::deque<LoginScript>> loginScripts;
    // Weak pointers, so a held answer does not keep its connection alive.
    std::vector<std::pair<std::weak_ptr<Conn>, Frame>> heldAnswers;
    Fault fault;
    std::map<std::uint32_t, Handler> handlers;
    // Values written by clients or set by the test; a read looks here before projectValues.
    std::map<std::uint32_t, Frame> values;
    std::map<std::uint32_t, Frame> projectValues; // the served project's plausible values
    std::string dbMd5;
    TestServer* owner = nullptr;

    // observation, under mutex
    mutable std::mutex mutex;
    mutable std::condition_variable changed;
    // Lets WaitFor notice a change that falls between its check and its wait.
    std::uint64_t changes = 0;
    std::vector<ReceivedFrame> received;
    std::map<std::uint64_t, ConnectionInfo> infos;
    std::map<std::uint64_t, std::vector<std::uint8_t>> raw;

    // The caller must hold the mutex, which guards the counter.
    void notify() {
        ++changes;
        changed.notify_all();
    }

    // Copies the io thread's view of a connection into its observable record. It takes the mutex
    // itself, and std::mutex is not recursive, so a caller must not hold it.
    void publish(const Conn& c) {
        std::lock_guard l(mutex);
        auto& i = infos[c.id];
        i.id = c.id;
        i.role = c.role;
        i.uid = c.uid;
        i.loggedIn = c.loggedIn;
        i.open = !c.closed;
        i.relatedMonitorUid = c.relatedMonitorUid;
        notify();
    }

    ConnectionInfo info_of(const Conn& c) {
        std::lock_guard l(mutex);
        return infos[c.id];
    }

    // --- accepting and reading (io thread) ---
    void accept() {
        // The socket of the next client is created ahead. One accept is pending at a time, and its
        // callback starts the next.
        auto c = std::make_shared<Conn>(io);
        acceptor.async_accept(c->socket, [this, c](const std::error_code& ec) {
            // Returning without a new accept ends the chain.
            if (ec) return; // closed
            c->id = nextConnId++;
            std::error_code ignored;
            c->socket.set_option(tcp::no_delay(true), ignored);
            conns[c->id] = c;
            {
                std::lock_guard l(mutex);
                infos[c->id].id = c->id;
            }
            publish(*c);
            read(c);
            accept();
        });
    }

    void read(const std::shared_ptr<Conn>& c) {
        c->socket.async_read_some(asio::buffer(c->buffer), [this, c](const std::error_code& ec, std::size_t n) {
            // The connection may have been closed by other work while this callback was already
            // queued with a good result, hence the second test.
            if (ec || c->closed) {
                close(c);
                return;
            }
            {
                std::lock_guard l(mutex);
                auto& r = raw[c->id];
                // Recorded before parsing, so bytes that the reader rejects show up in RawReceived
                // too.
                r.insert(r.end(), c->buffer.begin(), c->buffer.begin() + static_cast<std::ptrdiff_t>(n));
                infos[c->id].bytesReceived += n;
                notify();
            }
            const std::uint8_t* p = c->buffer.data();
            const std::uint8_t* end = p + n;
            // One read can carry several frames. Handling a frame may close the connection, for
            // instance after an unreadable login, and the rest of the buffer is then dropped.
            while (!c->closed) {
                const auto r = c->reader.Read(p, end);
                if (r == kpl::Ruvo::FrameReader::EResult::Frame) {
                    auto frame = c->reader.TakeFrame();
                    on_frame(c, *frame);
                } else if (r == kpl::Ruvo::FrameReader::EResult::Error) {
                    close(c);
                    return;
                } else {
                    break;
                }
            }
            if (!c->closed) read(c);
        });
    }

    void close(std::shared_ptr<Conn> c) { // by value: erasing the map entry must not free it
        // A failed read and a failed write can both end up here; the second call does nothing.
        if (c->closed) return;
        c->closed = true;
        std::error_code ignored;
        c->socket.shutdown(tcp::socket::shutdown_both, ignored);
        // Closing the socket completes pending operations with an error, and their callbacks then
        // stop at the check above.
        c->socket.close(ignored);
        conns.erase(c->id);
        publish(*c);
    }

    // --- sending (io thread) ---
    void send(const std::shared_ptr<Conn>& c, std::vector<std::uint8_t> bytes) {
        // Every outgoing byte passes here, raw test bytes included, so faults and the byte budget
        // apply to them as well.
        if (c->closed || bytes.empty()) return;
        if (FaultMatches(fault, c->role)) {
            if (fault.kind == Fault::Kind::Silence) return;
            if (fault.kind == Fault::Kind::BadCheckByte && bytes.size() >= Frame::_S_HEADER_SIZE) {
                // Flips some bits of one header byte (0x10 becomes 0x4A), then clears the fault,
                // so a single frame is damaged. Silence, in contrast, lasts until SetFault
                // replaces it.
                bytes[8] ^= 0x5A;
                fault = Fault{};
            }
        }
        if (c->budget != kNoBudget) {
            // With a budget of 10, a frame of 6 bytes leaves 4, and a following frame of 8 is cut
            // to 4 and marks the connection for closing. A frame that fits exactly closes it too.
            if (bytes.size() >= c->budget) {
                bytes.resize(static_cast<std::size_t>(c->budget));
                c->budget = 0;
                c->closeAfterWrite = true;
            } else {
                c->budget -= bytes.size();
            }
        }
        // Reached when the budget is already 0. With no write under way, no completion would come
        // to close the connection, so it is closed here; otherwise write_next does it after the
        // queue has drained.
        if (bytes.empty()) {
            if (c->closeAfterWrite && !c->writing) close(c);
            return;
        }
        c->out.push_back(std::move(bytes));
        if (!c->writing) write_next(c);
    }

    // Sends the queue one element at a time. The element is removed after its write completes,
    // because the socket reads straight from its memory until then.
    void write_next(const std::shared_ptr<Conn>& c) {
        if (c->out.empty()) {
            c->writing = false;
            if (c->closeAfterWrite) close(c);
            return;
        }
        c->writing = true;
        asio::async_write(c->socket, asio::buffer(c->out.front()), [this, c](const std::error_code& ec, std::size_t n) {
            if (ec) {
                close(c);
                return;
            }
            {
                std::lock_guard l(mutex);
                infos[c->id].bytesSent += n;
                notify();
            }
            c->out.pop_front();
            write_next(c);
        });
    }

    void send_frame(const std::shared_ptr<Conn>& c, const Frame& f) { send(c, Bytes(f)); }

    // Returns a list of its own, because sending may close a connection and erase it from the map,
    // which would break a loop over the map itself.
    std::vector<std::shared_ptr<Conn>> monitors() {
        std::vector<std::shared_ptr<Conn>> out;
        for (auto& [id, c] : conns)
            if (c->role == Role::Monitor && c->loggedIn && !c->closed) out.push_back(c);
        return out;
    }

    // Chooses who receives a reply. A monitor gets its own answer; a request from a command
    // connection is answered on the monitor whose uid it named by Relation, or on every logged-in
    // monitor if it named none or that one is gone.
    void answer(const ConnectionInfo& from, const Frame& f) {
        if (from.role == Role::Monitor) {
            auto it = conns.find(from.id);
            if (it != conns.end()) send_frame(it->second, f);
            return;
        }
        if (from.relatedMonitorUid != 0) {
            for (auto& m : monitors())
                if (m->uid == from.relatedMonitorUid) {
                    send_frame(m, f);
                    return;
                }
        }
        for (auto& m : monitors()) send_frame(m, f);
    }

    // Sets the limit once and does not refill one that is partly used.
    void apply_fault_budget(const std::shared_ptr<Conn>& c) {
        if (fault.kind == Fault::Kind::CloseAfterBytes && FaultMatches(fault, c->role) && c->budget == kNoBudget)
            c->budget = fault.bytes;
    }

    // --- protocol (io thread) ---
    void on_frame(const std::shared_ptr<Conn>& c, const Frame& f) {
        {
            // The frame is stored with the role known at this moment, so a first login frame is
            // recorded with role Unknown.
            std::lock_guard l(mutex);
            received.push_back(ReceivedFrame{c->id, c->role, f});
            notify();
        }
        // Until a login succeeds, each frame is taken as a login, so a refused client may try
        // again on the same connection.
        if (!c->loggedIn) {
            on_login(c, f);
            return;
        }
        const ConnectionInfo from = info_of(*c);
        if (auto it = handlers.find(f.parameterID()); it != handlers.end() && it->second) {
            Handler h = it->second;
            // The handler runs on the io thread without the mutex held, so it may call the
            // observing methods, but blocking in it stalls the whole server. Returning false hands
            // the frame on to builtin.
            if (h(*owner, from, f)) return;
        }
        builtin(c, from, f);
    }

    void on_login(const std::shared_ptr<Conn>& c, const Frame& f) {
        // A frame that does not parse as a login closes the connection without an answer.
        auto credentials = kpl::Ruvo::Login::ParseLoginFrame(f);
        if (!credentials) {
            close(c);
            return;
        }
        const Role role = credentials->role == ERuvoSystemParameters::Monitor ? Role::Monitor : Role::Command;
        c->role = role;
        {
            std::lock_guard l(mutex);
            infos[c->id].user = credentials->user;
        }
        LoginScript script;
        // Each login takes one script from its role's queue; with none left, the default script
        // applies.
        if (auto& q = loginScripts[role]; !q.empty()) {
            script = q.front();
            q.pop_front();
        }
        std::uint8_t result;
        // A scripted result skips both the client limit and the credentials check.
        if (script.result) {
            result = *script.result;
        } else {
            // The limit counts per role: with maxClients 2 and two monitors logged in, a third
            // monitor is refused while a command connection can still enter. This connection is
            // not counted, as it is not logged in yet. The limit is tested before the password.
            std::size_t logged = 0;
            for (auto& [id, other] : conns)
                if (other->role == role && other->loggedIn && !other->closed) ++logged;
            if (logged >= options.maxClients)
                result = kpl::Ruvo::Login::kResultMaxClients;
            else if (options.Accepts(credentials->user, credentials->password))
                result = 0;
            else
                result = 2;
        }
        // A login whose answer is withheld or held back still counts as logged in from here on.
        if (result == 0) {
            c->uid = nextUid++;
            c->loggedIn = true;
        }
        // Published before the answer is sent, so a test whose client has its answer already finds
        // the login recorded.
        publish(*c);
        // Comes before the answer, so the answer's bytes count against the budget.
        apply_fault_budget(c);
        if (script.noAnswer) return;
        if (script.smallFrameFirst) {
            Frame small;
            small.SetAsUChar(0);
            small.SetFrameScope(EProtocolDataFrameScope::Response);
            small.SetParameterID(static_cast<std::uint32_t>(credentials->role));
            send_frame(c, small);
        }
        // The script's changes are applied in order and later ones win: a CharString answerType
        // replaces the single byte of shortAnswer.
        Frame a = kpl::Ruvo::Login::BuildAnswer(credentials->role, result, c->uid);
        if (script.shortAnswer) {
            const std::uint8_t one[1] = {result};
            a.SetAsData(one);
        }
        if (script.answerType && *script.answerType == EValue::CharString)
            a.SetAsString("refused");
        else if (script.answerType && Frame::IsSmall(*script.answerType))
            a.SetAsUChar(result);
        if (script.answerId) a.SetParameterID(*script.answerId);
        if (script.held) {
            heldAnswers.emplace_back(c, a);
            return;
        }
        send_frame(c, a);
    }

    // Standard behaviour for frames that no handler took.
    void builtin(const std::shared_ptr<Conn>& c, const ConnectionInfo& from, const Frame& f) {
        const std::uint32_t id = f.parameterID();
        if (id == static_cast<std::uint32_t>(ERuvoSystemParameters::Relation)) {
            // Ties this connection to a monitor's uid; answer() uses it to route later replies.
            c->relatedMonitorUid = static_cast<std::uint32_t>(f.GetAsULong());
            publish(*c);
            return;
        }
        // Numbers below 1000000 are handled as parameter values, so 999999 is a value and 1000000
        // goes to the command switch.
        if (id < 1000000) {
            if (f.scope() == EProtocolDataFrameScope::Write || f.scope() == EProtocolDataFrameScope::Physical) {
                // A write is stored and echoed to the logged-in monitors, the writer included if
                // it is one. A later read returns the stored echo.
                Frame echo = f;
                echo.SetFrameScope(EProtocolDataFrameScope::Response);
                values[id] = echo;
                for (auto& m : monitors()) send_frame(m, echo);
            } else if (f.scope() == EProtocolDataFrameScope::Read) {
                // A stored value wins over the project's. The silentUnsetReads option holds back
                // project values alone; a number found in neither map gets no reply.
                if (auto it = values.find(id); it != values.end())
                    answer(from, it->second);
                else if (auto p = projectValues.find(id); p != projectValues.end() && !options.silentUnsetReads)
                    answer(from, p->second);
            }
            return;
        }
        if (f.scope() != EProtocolDataFrameScope::Read) return;
        switch (static_cast<ETavCommand>(id)) {
        case ETavCommand::CmdQueryDbMd5: answer(from, ResponseText(id, dbMd5)); break;
        case ETavCommand::CmdQueryServerSerial: answer(from, ResponseText(id, options.serial)); break;
        case ETavCommand::CmdQueryServerVersion: answer(from, ResponseText(id, options.version)); break;
        case ETavCommand::CmdQueryServerName: answer(from, ResponseText(id, options.name)); break;
        case ETavCommand::CmdQueryServerLicenseID: answer(from, ResponseText(id, options.licenseId)); break;
        case ETavCommand::CmdQueryServerTimeStamp: answer(from, ResponseText(id, owner->TimeStamp())); break;
        case ETavCommand::CmdQueryClientLevel: {
            Frame r;
            r.SetAsUChar(options.clientLevel);
            r.SetFrameScope(EProtocolDataFrameScope::Response);
            r.SetParameterID(id);
            answer(from, r);
            break;
        }
        case ETavCommand::CmdQueryParametersUID: {
            std::vector<std::uint8_t> ids;
            // Packs the numbers as four bytes each, lowest first: 258 becomes 2, 1, 0, 0.
            for (const auto& [uid, name] : options.parameterNames)
                for (int shift = 0; shift < 32; shift += 8) ids.push_back(static_cast<std::uint8_t>(uid >> shift));
            Frame r;
            r.SetAsData(ids);
            r.SetFrameScope(EProtocolDataFrameScope::Response);
            r.SetParameterID(id);
            answer(from, r);
            break;
        }
        case ETavCommand::CmdQueryParameterConfiguration: {
            const auto uid = static_cast<std::uint32_t>(f.GetAsULong());
            const auto it = options.parameterNames.find(uid);
            // An unknown parameter gets no reply.
            if (it == options.parameterNames.end()) break;
            pugi::xml_document doc;
            pugi::xml_node parameter = doc.append_child("parameter");
            parameter.append_attribute("id") = std::to_string(uid).c_str();
            parameter.append_child("name").append_child(pugi::node_pcdata).set_value(it->second.c_str());
            std::ostringstream xml;
            // Raw format leaves out indentation and line breaks, and pugixml escapes special
            // characters in the name.
            doc.save(xml, "", pugi::format_raw | pugi::format_no_declaration);
            answer(from, ResponseText(id, xml.str()));
            break;
        }
        // Reports ready for whatever number is asked, without looking it up.
        case ETavCommand::CmdQueryParameterReady: {
            kpl::JsonWriter w;
            w.BeginObject().Member("ready", "1").Member("id", std::to_string(f.GetAsULong())).EndObject();
            answer(from, ResponseText(id, w.str()));
            break;
        }
        default: break;
        }
    }
};

// As soon as the accounts list has an entry, the single user and password pair no longer counts.
bool ServerOptions::Accepts(const std::string& userName, const std::string& userPassword) const {
    if (accounts.empty()) return userName == user && userPassword == password;
    for (const auto& a : accounts)
        if (a.user == userName && a.password == userPassword) return true;
    return false;
}

// Opens no socket. Work posted before Start waits in the queue until the thread runs.
TestServer::TestServer(ServerOptions options) : m_impl(std::make_shared<Impl>(std::move(options))) {
    m_impl->owner = this;
    m_impl->nextUid = m_impl->options.firstUid;
    m_impl->dbMd5 = m_impl->options.dbMd5;
}

// Stop joins the thread, so no callback can use the owner pointer after this object is gone.
TestServer::~TestServer() { Stop(); }

// Does its setup before the thread exists, so it may touch the io thread's state directly. Calling
// it while the server runs changes nothing and returns true.
bool TestServer::Start(std::string* error) {
    auto& impl = *m_impl;
    if (impl.thread.joinable()) return true;
    try {
        if (!impl.options.databaseFile.empty()) {
            std::ifstream in(impl.options.databaseFile, std::ios::binary);
            if (!in) throw std::runtime_error("cannot read " + impl.options.databaseFile);
            platform::Md5Stream md5;
            std::vector<char> chunk(1 << 16);
            // The last chunk is usually short, so gcount gives the length: a file of 100000 bytes
            // is hashed as 65536 and then 34464.
            while (in) {
                in.read(chunk.data(), static_cast<std::streamsize>(chunk.size()));
                md5.Update(chunk.data(), static_cast<std::size_t>(in.gcount()));
            }
            // Replaces the hash given in the options. A SetDbMd5 posted before Start still wins,
            // as it runs later on the thread.
            impl.dbMd5 = platform::ToHexLower(md5.Final());
            if (const std::optional<std::string> project = ReadProjectJson(impl.options.databaseFile)) {
                impl.projectValues = PlausibleValues(*project);
                // a component's own value wins over a scene-wide one of the same number
                for (auto& [id, value] : SceneWideValues(impl.options.version)) impl.projectValues.emplace(id, value);
            }
        }
        const tcp::endpoint ep(asio::ip::make_address(impl.options.bindAddress), impl.options.port);
        impl.acceptor.open(ep.protocol());
        impl.acceptor.set_option(tcp::acceptor::reuse_address(true));
        impl.acceptor.bind(ep);
        impl.acceptor.listen();
        // Read back from the socket because port 0 in the options lets the system choose one.
        impl.boundPort = impl.acceptor.local_endpoint().port();
        // Must come before the thread starts: run() returns at once when no work is pending.
        impl.accept();
        impl.thread = std::thread([&impl] { impl.io.run(); });
        return true;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        std::error_code ignored;
        // Closing lets a later Start open the acceptor again.
        impl.acceptor.close(ignored);
        return false;
    }
}

// Does nothing if the server is not running. It must not be called from a handler, since the
// thread would then join itself. Records stay readable afterwards.
void TestServer::Stop() {
    auto& impl = *m_impl;
    if (!impl.thread.joinable()) return;
    asio::post(impl.io, [&impl] {
        std::error_code ignored;
        impl.acceptor.close(ignored);
        // A copy, because close() erases from the original map during the loop.
        auto conns = impl.conns;
        for (auto& [id, c] : conns) impl.close(c);
        impl.io.stop();
    });
    impl.thread.join();
}

std::uint16_t TestServer::port() const { return m_impl->boundPort; }
const ServerOptions& TestServer::options() const { return m_impl->options; }

// With a count of 3, the next three logins of this role follow the script, after those queued
// earlier.
void TestServer::ScriptLogin(Role role, LoginScript script, int count) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, role, script, count] {
        for (int i = 0; i < count; ++i) impl->loginScripts[role].push_back(script);
    });
}

void TestServer::ReleaseHeldLogins() {
    auto impl = m_impl;
    asio::post(impl->io, [impl] {
        auto held = std::move(impl->heldAnswers);
        impl->heldAnswers.clear();
        // Connections that no longer exist are skipped here; send() drops answers for closed ones
        // that still do.
        for (auto& [conn, answer] : held)
            if (auto c = conn.lock()) impl->send_frame(c, answer);
    });
}

// Lifts existing byte limits before applying the new fault, so its bytes count from now.
// Connections without a role get their limit at login.
void TestServer::SetFault(Fault fault) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, fault] {
        impl->fault = fault;
        for (auto& [id, c] : impl->conns) {
            c->budget = kNoBudget;
            if (c->role != Role::Unknown) impl->apply_fault_budget(c);
        }
    });
}

// Replaces an earlier handler; an empty one brings back the built-in behaviour.
void TestServer::SetHandler(std::uint32_t parameterId, Handler handler) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, parameterId, handler] { impl->handlers[parameterId] = handler; });
}

// Overwrites scope and number on its copy, so the caller's frame needs just a value. Nothing is
// sent: monitors see it on their next read.
void TestServer::SetParameterValue(std::uint32_t parameterId, const Frame& value) {
    auto impl = m_impl;
    Frame v = value;
    v.SetFrameScope(EProtocolDataFrameScope::Response);
    v.SetParameterID(parameterId);
    asio::post(impl->io, [impl, parameterId, v] { impl->values[parameterId] = v; });
}

void TestServer::SetDbMd5(const std::string& md5) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, md5] { impl->dbMd5 = md5; });
}

void TestServer::Send(std::uint64_t connection, const Frame& frame) { SendRaw(connection, Bytes(frame)); }

// The bytes need not form a frame. An unknown or closed connection is ignored.
void TestServer::SendRaw(std::uint64_t connection, std::vector<std::uint8_t> bytes) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, connection, bytes = std::move(bytes)]() mutable {
        if (auto it = impl->conns.find(connection); it != impl->conns.end()) impl->send(it->second, std::move(bytes));
    });
}

void TestServer::SendToMonitors(const Frame& frame) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, frame] {
        for (auto& m : impl->monitors()) impl->send_frame(m, frame);
    });
}

namespace {

// Unasked messages go out in Write scope, unlike the Response scope of answers.
Frame NoticeText(kpl::ETavCommand id, const std::string& text) {
    Frame f;
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    f.SetTypeValue(kpl::EValue::CharString);
    f.SetParameterID(id);
    f.SetAsString(text);
    return f;
}

} // namespace

void TestServer::SendParameterReady(std::uint32_t parameterId, bool ready) {
    SendToMonitors(
        NoticeText(kpl::ETavCommand::CmdQueryParameterReady,
                   std::string("{\"ready\":") + (ready ? "1" : "0") + ",\"id\":" + std::to_string(parameterId) + "}"));
}

void TestServer::SendServerMessage(const std::string& xml) {
    SendToMonitors(NoticeText(kpl::ETavCommand::CmdRuvoMessage, xml));
}

void TestServer::SendRuntimeChange(const std::string& json) {
    SendToMonitors(NoticeText(kpl::ETavCommand::CmdRuntimeChange, json));
}

void TestServer::SendReload() {
    Frame f;
    f.SetFrameScope(kpl::EProtocolDataFrameScope::Write);
    f.SetTypeValue(kpl::EValue::UChar);
    f.SetParameterID(kpl::ETavCommand::CmdSystemReload);
    f.SetAsUChar(1);
    SendToMonitors(f);
}

// Lets a handler return true and reply later, by the same routing as the built-in answers. The
// routing uses the relation held in the given snapshot.
void TestServer::AnswerTo(const ConnectionInfo& from, const Frame& frame) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, from, frame] { impl->answer(from, frame); });
}

void TestServer::Close(std::uint64_t connection) {
    auto impl = m_impl;
    asio::post(impl->io, [impl, connection] {
        if (auto it = impl->conns.find(connection); it != impl->conns.end()) impl->close(it->second);
    });
}

std::vector<ReceivedFrame> TestServer::Received() const {
    std::lock_guard l(m_impl->mutex);
    return m_impl->received;
}

// Also finds login frames, as these are recorded like others.
std::vector<ReceivedFrame> TestServer::ReceivedWithId(std::uint32_t parameterId) const {
    std::lock_guard l(m_impl->mutex);
    std::vector<ReceivedFrame> out;
    for (auto& r : m_impl->received)
        if (r.frame.parameterID() == parameterId) out.push_back(r);
    return out;
}

std::vector<std::uint8_t> TestServer::RawReceived(std::uint64_t connection) const {
    std::lock_guard l(m_impl->mutex);
    auto it = m_impl->raw.find(connection);
    return it == m_impl->raw.end() ? std::vector<std::uint8_t>{} : it->second;
}

// Closed connections stay in the list with open set to false.
std::vector<ConnectionInfo> TestServer::Connections() const {
    std::lock_guard l(m_impl->mutex);
    std::vector<ConnectionInfo> out;
    for (auto& [id, i] : m_impl->infos) out.push_back(i);
    return out;
}

std::optional<ConnectionInfo> TestServer::Connection(std::uint64_t id) const {
    std::lock_guard l(m_impl->mutex);
    auto it = m_impl->infos.find(id);
    if (it == m_impl->infos.end()) return std::nullopt;
    return it->second;
}

// Unknown counts connections of every role, including those without a role yet.
std::size_t TestServer::OpenConnections(Role role) const {
    std::lock_guard l(m_impl->mutex);
    std::size_t n = 0;
    for (auto& [id, i] : m_impl->infos)
        if (i.open && (role == Role::Unknown || i.role == role)) ++n;
    return n;
}

std::size_t TestServer::LoggedIn(Role role) const {
    std::lock_guard l(m_impl->mutex);
    std::size_t n = 0;
    for (auto& [id, i] : m_impl->infos)
        if (i.open && i.loggedIn && (role == Role::Unknown || i.role == role)) ++n;
    return n;
}

// The counter is read before the condition is tested, so a change in between ends the wait at once
// instead of being missed. The condition runs without the mutex, because it may call methods that
// lock it. It is tested at least once, even with a zero timeout, and a last time when the deadline
// passes.
bool TestServer::WaitFor(const std::function<bool()>& condition, std::chrono::milliseconds timeout) const {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (true) {
        std::uint64_t seen;
        {
            std::lock_guard l(m_impl->mutex);
            seen = m_impl->changes;
        }
        if (condition()) return true;
        bool timedOut;
        {
            std::unique_lock l(m_impl->mutex);
            timedOut = !m_impl->changed.wait_until(l, deadline, [&] { return m_impl->changes != seen; });
        }
        if (timedOut) return condition();
    }
}

// Formatted in UTC, so the text does not depend on the machine's time zone; a clock in the options
// replaces the default one.
std::string TestServer::TimeStamp() const {
    platform::IClock& clock = m_impl->options.clock ? *m_impl->options.clock : platform::DefaultClock();
    const std::time_t t = std::chrono::system_clock::to_time_t(clock.WallNow());
    return fmt::format("{:%d/%m/%Y %H:%M:%S}", fmt::gmtime(t));
}

} // namespace tavtest
