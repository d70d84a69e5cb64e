/*
 * Runs a GeoClue session on a thread that owns its GLib main context. The public methods only
 * queue work through Impl::Invoke; Probe, Begin and End then run one after another on that thread,
 * so the GLib objects need no lock. Probe connects and finds the manager, Begin makes a client
 * from it and starts it, and Report turns each location into a reading. Open must come before
 * Start, because results go to the listener that Open stores. The destructor stops the loop, and
 * the thread takes its own objects down before it ends.
 */
#include "engine/location/GeoClueClient.h"

#include <geoclue.h>
#include <gio/gio.h>

#include <functional>
#include <thread>
#include <utility>

namespace engine {

namespace {

constexpr const char* kService = "org.freedesktop.GeoClue2";
constexpr const char* kManagerPath = "/org/freedesktop/GeoClue2/Manager";
// A question to the bus is not waited for longer than this (ms).
constexpr int kCallTimeoutMs = 3000;

// Takes over the error and frees it, so the caller must not use its pointer afterwards. A null
// error gives "unknown error".
std::string Message(GError* error) {
    std::string text = error && error->message ? error->message : "unknown error";
    g_clear_error(&error);
    return text;
}

// Whether `name` has an owner on the bus, or can be started there.
bool OnBus(GDBusConnection* bus, const char* name) {
    // A call that fails or times out returns null and counts as "no"; no error is collected here.
    GVariant* owned = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "NameHasOwner",
        g_variant_new("(s)", name), G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
    gboolean has = FALSE;
    if (owned) {
        g_variant_get(owned, "(b)", &has);
        g_variant_unref(owned);
    }
    if (has) return true;
    GVariant* names = g_dbus_connection_call_sync(
        bus, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "ListActivatableNames", nullptr,
        G_VARIANT_TYPE("(as)"), G_DBUS_CALL_FLAGS_NONE, kCallTimeoutMs, nullptr, nullptr);
    bool found = false;
    if (names) {
        GVariantIter* it = nullptr;
        const char* n = nullptr;
        g_variant_get(names, "(as)", &it);
        // "&s" lends a pointer into `names` instead of copying, so `names` is released only after
        // the loop.
        while (g_variant_iter_next(it, "&s", &n))
            if (g_strcmp0(n, name) == 0) found = true;
        g_variant_iter_free(it);
        g_variant_unref(names);
    }
    return found;
}

// Picks the coarsest level that still serves the wanted accuracy, limits included: 10 m asks for
// EXACT, 50 m for STREET, 1000 m for NEIGHBORHOOD, and more than that for CITY.
GClueAccuracyLevel LevelFor(float meters) {
    if (meters <= 10) return GCLUE_ACCURACY_LEVEL_EXACT;
    if (meters <= 100) return GCLUE_ACCURACY_LEVEL_STREET;
    if (meters <= 1000) return GCLUE_ACCURACY_LEVEL_NEIGHBORHOOD;
    return GCLUE_ACCURACY_LEVEL_CITY;
}

} // namespace

// After the thread has started, the bus objects below are touched only there. The listener is held
// by address and has to stay alive as long as readings can come.
struct GeoClueClient::Impl {
    std::string desktopId;
    Listener* listener = nullptr; // set by Open before any work reaches the thread
    GMainContext* context = g_main_context_new();
    // Built from `context`, so it must stay declared after it.
    GMainLoop* loop = g_main_loop_new(context, FALSE);
    // A connection of the client's own (not the process's shared system bus connection,
    // which would end the process if the bus went away), and GeoClue's objects on it.
    GDBusConnection* bus = nullptr;
    GClueManager* manager = nullptr;
    GClueClient* client = nullptr;
    gulong updatedId = 0;
    std::thread thread;

    // Runs `work` on the client's thread.
    void Invoke(std::function<void()> work) {
        // The function moves to the heap because it runs after Invoke has returned. The destroy
        // callback frees it, whether or not it got to run.
        auto* w = new std::function<void()>(std::move(work));
        g_main_context_invoke_full(
            context, G_PRIORITY_DEFAULT,
            [](gpointer data) -> gboolean {
                (*static_cast<std::function<void()>*>(data))();
                // Removes the source, so the work runs once.
                return G_SOURCE_REMOVE;
            },
            w, [](gpointer data) { delete static_cast<std::function<void()>*>(data); });
    }

    // Ends in exactly one OnAccess call, whichever step it gets to.
    void Probe() {
        GError* error = nullptr;
        gchar* address = g_dbus_address_get_for_bus_sync(G_BUS_TYPE_SYSTEM, nullptr, &error);
        if (address) {
            // The message-bus flag makes GLib introduce the connection to the bus and get a name
            // there; without it the bus would not carry its calls.
            bus = g_dbus_connection_new_for_address_sync(
                address,
                GDBusConnectionFlags(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                     G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
                nullptr, nullptr, &error);
            g_free(address);
        }
        // Reached with `error` from whichever of the two steps above failed.
        if (!bus) {
            listener->OnAccess(Access::Missing, "no system message bus: " + Message(error));
            return;
        }
        if (!OnBus(bus, kService)) {
            listener->OnAccess(Access::Missing, "GeoClue is not on the system bus");
            return;
        }
        manager = gclue_manager_proxy_new_sync(bus, G_DBUS_PROXY_FLAGS_NONE, kService, kManagerPath, nullptr, &error);
        if (!manager) {
            listener->OnAccess(Access::Missing, "GeoClue does not answer: " + Message(error));
            return;
        }
        g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(manager), kCallTimeoutMs);
        // Only a running service has its properties: one still to be started is asked at Start.
        gchar* owner = g_dbus_proxy_get_name_owner(G_DBUS_PROXY(manager));
        // The owner is asked first because an unset property reads as 0, which is also the NONE
        // level: a service that isn't running would look like a refusal.
        const bool off = owner && gclue_manager_get_available_accuracy_level(manager) == GCLUE_ACCURACY_LEVEL_NONE;
        g_free(owner);
        if (off)
            listener->OnAccess(Access::Refused, "GeoClue offers this app no location");
        else
            listener->OnAccess(Access::Available, {});
    }

    // Reads the location object at `path` as a reading.
    void Report(const char* path) {
        // GeoClue gives "/" as the path while it has no location yet.
        if (!path || g_strcmp0(path, "/") == 0) return;
        GClueLocation* location =
            gclue_location_proxy_new_sync(bus, G_DBUS_PROXY_FLAGS_NONE, kService, path, nullptr, nullptr);
        if (!location) return;
        LocationInfo info;
        info.latitude = static_cast<float>(gclue_location_get_latitude(location));
        info.longitude = static_cast<float>(gclue_location_get_longitude(location));
        const double altitude = gclue_location_get_altitude(location);
        // GeoClue marks an unknown altitude with the lowest double; it is reported as 0.
        info.altitude = altitude == -G_MAXDOUBLE ? 0.0f : static_cast<float>(altitude);
        info.horizontalAccuracy = static_cast<float>(gclue_location_get_accuracy(location));
        // The variant belongs to the proxy and is not released here. It holds seconds and
        // microseconds: 1700000000 and 500000 give 1700000000.5.
        if (GVariant* stamp = gclue_location_get_timestamp(location)) {
            guint64 seconds = 0, micro = 0;
            g_variant_get(stamp, "(tt)", &seconds, &micro);
            info.timestamp = static_cast<double>(seconds) + static_cast<double>(micro) / 1e6;
        }
        g_object_unref(location);
        listener->OnReading(info);
    }

    // A refusal is said as one; any other error is a failure.
    void Refused(GError* error, const char* what) {
        // The kind of error is checked before Message frees it. `what` completes the sentence, as
        // in "GeoClue could not start: ...".
        if (g_error_matches(error, G_DBUS_ERROR, G_DBUS_ERROR_ACCESS_DENIED))
            listener->OnAccess(Access::Refused, std::string("GeoClue refused this app: ") + Message(error));
        else
            listener->OnFailure(std::string("GeoClue could not ") + what + ": " + Message(error));
    }

    void Begin(float accuracy, float distance) {
        // A second Start replaces the running client instead of adding one, so the new accuracy
        // and distance take effect.
        End();
        if (!manager) {
            listener->OnFailure("GeoClue is not there");
            return;
        }
        GError* error = nullptr;
        gchar* path = nullptr;
        if (!gclue_manager_call_get_client_sync(manager, &path, nullptr, &error)) {
            Refused(error, "make a client");
            return;
        }
        client = gclue_client_proxy_new_sync(bus, G_DBUS_PROXY_FLAGS_NONE, kService, path, nullptr, &error);
        g_free(path);
        if (!client) {
            Refused(error, "make a client");
            return;
        }
        g_dbus_proxy_set_default_timeout(G_DBUS_PROXY(client), kCallTimeoutMs);
        // These properties are set before the start call, as GeoClue decides on access and
        // accuracy from them when the client starts.
        gclue_client_set_desktop_id(client, desktopId.c_str());
        gclue_client_set_requested_accuracy_level(client, LevelFor(accuracy));
        // The threshold is in whole meters: 12.7 becomes 12, and a negative distance becomes 0.
        gclue_client_set_distance_threshold(client, static_cast<guint>(distance < 0 ? 0 : distance));
        // Connected before the start so that the first update isn't missed. The swapped form
        // passes `this` first; of the two paths, the old and the new location, only the new one is
        // read.
        updatedId = g_signal_connect_swapped(
            client, "location-updated",
            G_CALLBACK(+[](Impl* self, const gchar*, const gchar* now) { self->Report(now); }), this);
        if (!gclue_client_call_start_sync(client, nullptr, &error)) {
            Refused(error, "start");
            End();
            return;
        }
        // Reports a location the client already has, without waiting for the next update.
        Report(gclue_client_get_location(client));
    }

    void End() {
        // Makes End harmless without a client, so Begin, Stop and the thread's end can all call
        // it.
        if (!client) return;
        if (updatedId) g_signal_handler_disconnect(client, updatedId);
        updatedId = 0;
        // Sent without waiting for the answer, so a slow service doesn't hold up the thread.
        gclue_client_call_stop(client, nullptr, nullptr, nullptr);
        g_clear_object(&client);
    }

    // The manager and the connection go with the client (the connection closed: the bus
    // forgets the app's name at once, not when the process ends).
    void Release() {
        g_clear_object(&manager);
        if (bus) g_dbus_connection_close_sync(bus, nullptr, nullptr);
        g_clear_object(&bus);
    }
};

GeoClueClient::GeoClueClient(std::string desktopId) : m(std::make_unique<Impl>()) {
    m->desktopId = std::move(desktopId);
    // Started last, when the desktop id is already in place.
    m->thread = std::thread([impl = m.get()] {
        // GLib delivers a proxy's signals to the context that was the thread's default when the
        // proxy was made. Without this push, location updates would go to the process's main
        // context.
        g_main_context_push_thread_default(impl->context);
        g_main_loop_run(impl->loop);
        impl->End();
        impl->Release();
        // what the cancelled calls still owe runs before the context goes
        while (g_main_context_iteration(impl->context, FALSE)) {}
        g_main_context_pop_thread_default(impl->context);
    });
}

GeoClueClient::~GeoClueClient() {
    // Quitting is queued like other work: a quit called directly could come before the loop runs
    // and be lost, and the join would then wait forever.
    m->Invoke([impl = m.get()] { g_main_loop_quit(impl->loop); });
    m->thread.join();
    // Only after the join, since the thread uses the loop and the context to its very end.
    g_main_loop_unref(m->loop);
    g_main_context_unref(m->context);
}

void GeoClueClient::Open(Listener& listener) {
    m->listener = &listener;
    m->Invoke([impl = m.get()] { impl->Probe(); });
}

void GeoClueClient::Start(float desiredAccuracyInMeters, float updateDistanceInMeters) {
    m->Invoke([impl = m.get(), desiredAccuracyInMeters, updateDistanceInMeters] {
        impl->Begin(desiredAccuracyInMeters, updateDistanceInMeters);
    });
}

void GeoClueClient::Stop() {
    // Returns before the client has ended, so a reading already under way can still reach the
    // listener.
    m->Invoke([impl = m.get()] { impl->End(); });
}

} // namespace engine
