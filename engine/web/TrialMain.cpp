// tav-webtrial: starts the web engine's page process once, as the web view does (the
// engine's own launch: its sandbox, its binds, the display), in a process of its own,
// and says whether the page process came up. The web engine ends the program that
// starts a page process that cannot start (a fatal error of its launcher); so the web
// view runs this first, and only a trial that came up lets it start one itself.
//
// Exit 0 when a page was loaded in the page process; otherwise non-zero (or a signal),
// with what went wrong on the error output. Takes no arguments and reads nothing but the
// environment it inherits (the display, the runtime and home folders).
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <cstdio>
#include <unistd.h>

namespace {

int g_result = 3;

void OnLoadChanged(WebKitWebView*, WebKitLoadEvent event, gpointer) {
    if (event != WEBKIT_LOAD_FINISHED) return;
    if (g_result == 3) g_result = 0;
    gtk_main_quit();
}

gboolean OnLoadFailed(WebKitWebView*, WebKitLoadEvent, char*, GError* error, gpointer) {
    std::fprintf(stderr, "the trial page did not load: %s\n", error && error->message ? error->message : "?");
    g_result = 1;
    return FALSE;
}

void OnTerminated(WebKitWebView*, WebKitWebProcessTerminationReason, gpointer) {
    std::fprintf(stderr, "the page process ended at its start\n");
    g_result = 1;
    gtk_main_quit();
}

gboolean OnTimeout(gpointer) {
    std::fprintf(stderr, "the page process did not start within 60 s\n");
    g_result = 4;
    gtk_main_quit();
    return G_SOURCE_REMOVE;
}

} // namespace

int main() {
    gtk_disable_setlocale();
    if (!gtk_init_check(nullptr, nullptr)) {
        std::fprintf(stderr, "no X display could be opened for the web engine\n");
        _exit(2);
    }
    // as the view makes its engine: nothing kept on disk, the page process sandboxed
    WebKitWebsiteDataManager* data = webkit_website_data_manager_new_ephemeral();
    auto* context = WEBKIT_WEB_CONTEXT(g_object_new(WEBKIT_TYPE_WEB_CONTEXT, "website-data-manager", data, nullptr));
    g_object_unref(data);
    webkit_web_context_set_sandbox_enabled(context, TRUE);
    GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, nullptr));
    webkit_settings_set_hardware_acceleration_policy(webkit_web_view_get_settings(WEBKIT_WEB_VIEW(view)),
                                                     WEBKIT_HARDWARE_ACCELERATION_POLICY_NEVER);
    GtkWidget* window = gtk_offscreen_window_new();
    gtk_container_add(GTK_CONTAINER(window), view);
    gtk_window_resize(GTK_WINDOW(window), 16, 16);
    g_signal_connect(view, "load-changed", G_CALLBACK(OnLoadChanged), nullptr);
    g_signal_connect(view, "load-failed", G_CALLBACK(OnLoadFailed), nullptr);
    g_signal_connect(view, "web-process-terminated", G_CALLBACK(OnTerminated), nullptr);
    gtk_widget_show_all(window);
    g_timeout_add_seconds(60, OnTimeout, nullptr); // the view's bound of a trial
    webkit_web_view_load_html(WEBKIT_WEB_VIEW(view), "<!doctype html><p>trial</p>", "about:blank");
    gtk_main();
    // what the trial made goes with it: no teardown (nor a leak check of it) to wait for
    std::fflush(stderr);
    _exit(g_result);
}
