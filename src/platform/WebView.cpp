// Web views hosted by the desktop's toolkit, which starts only when the first view opens.
#include "platform/WebView.h"

#include "base/Report.h"

#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

namespace {

// Shows web pages in GTK windows with WebKit inside, and keeps what the player does there until
// the game asks. OpenWebView and PumpWebViews look first at the opener set through
// SetWebViewOpener; while there is one, neither starts the toolkit. Otherwise a GtkWebView builds
// its widgets and connects handlers that note events in m_events as PumpWebViews lets the toolkit
// deliver them. TakeEvents then empties that record, so pumping before taking lets the game see
// the newest events.
WebViewOpener& Opener()
{
    static WebViewOpener opener;
    return opener;
}

bool ToolkitStarted()
{
    // The initializer runs once, so a failure is reported a single time and later calls get the
    // same answer. gtk_init_check returns false without a display, where gtk_init would end the
    // process.
    static const bool started = [] {
        const bool ok = gtk_init_check(nullptr, nullptr);
        if (!ok)
            Report("The desktop offers no web view: no display for its toolkit");
        return ok;
    }();
    return started;
}

class GtkWebView final : public WebView {
public:
    GtkWebView(std::string_view title, Size size) : m_clientArea(size)
    {
        m_window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        gtk_window_set_title(GTK_WINDOW(m_window), std::string(title).c_str());
        gtk_window_set_default_size(GTK_WINDOW(m_window), size.width, size.height);
        gtk_window_move(GTK_WINDOW(m_window), 0, 0);
        gtk_widget_add_events(m_window, GDK_ENTER_NOTIFY_MASK | GDK_LEAVE_NOTIFY_MASK | GDK_BUTTON_PRESS_MASK);

        GtkWidget* column = gtk_box_new(GTK_ORIENTATION_VERTICAL, 0);
        m_address = gtk_entry_new();
        m_page = webkit_web_view_new();
        // The bar keeps its natural height, while the page below expands, so it takes up the space
        // whenever the bar is hidden or the window grows.
        gtk_box_pack_start(GTK_BOX(column), m_address, FALSE, FALSE, 0);
        gtk_box_pack_start(GTK_BOX(column), m_page, TRUE, TRUE, 0);
        gtk_container_add(GTK_CONTAINER(m_window), column);
        // Shows the contents but not the window, which waits for Show. The call also reveals the
        // address bar, so that has to be hidden afterwards.
        gtk_widget_show_all(column);
        gtk_widget_hide(m_address);
        Connect();
    }

    ~GtkWebView() override
    {
        // Destroying the widgets can emit signals, so the handlers go first; otherwise they could
        // write to an object that is being torn down.
        g_signal_handlers_disconnect_by_data(m_window, this);
        g_signal_handlers_disconnect_by_data(m_page, this);
        g_signal_handlers_disconnect_by_data(m_address, this);
        gtk_widget_destroy(m_window);
        // Gives the toolkit a turn to finish removing the window, as the game may stop pumping
        // once its last view is gone.
        PumpWebViews();
    }

    void Load(const std::string& address) override
    {
        webkit_web_view_load_uri(WEBKIT_WEB_VIEW(m_page), address.c_str());
    }
    void SetAddressText(const std::string& address) override
    {
        gtk_entry_set_text(GTK_ENTRY(m_address), address.c_str());
    }
    std::string AddressText() const override { return gtk_entry_get_text(GTK_ENTRY(m_address)); }
    void Show() override { gtk_widget_show(m_window); }
    void ShowAddressBar(bool shown) override { gtk_widget_set_visible(m_address, shown); }

    int AddressBarHeight() const override
    {
        if (!gtk_widget_get_visible(m_address))
            return 0;
        int height = 0;
        // The preferred height is known as soon as the bar is made visible, whereas its allocated
        // height would need a layout pass first.
        gtk_widget_get_preferred_height(m_address, nullptr, &height);
        return height;
    }

    // The page fills what the address bar leaves of the window; a size request would stop the player from making
    // the window smaller than it opened.
    void ResizePage(Size) override {}
    bool IsPointerInside() const override { return m_pointerInside; }

    Size DesktopSize() const override
    {
        GdkDisplay* display = gtk_widget_get_display(m_window);
        GdkMonitor* monitor = display ? gdk_display_get_primary_monitor(display) : nullptr;
        // A desktop need not name a primary monitor; the first one then stands in for it.
        if (!monitor && display)
            monitor = gdk_display_get_monitor(display, 0);
        if (!monitor)
            return {};
        GdkRectangle area;
        gdk_monitor_get_geometry(monitor, &area);
        return {area.width, area.height};
    }

    // Leaves an empty record behind, so each event is handed out once. Of several resizes between
    // two calls, only the last size remains.
    WebViewEvents TakeEvents() override { return std::exchange(m_events, {}); }

private:
    template <class Handler> void On(GtkWidget* widget, const char* signal, Handler handler)
    {
        // GObject calls handlers through C function pointers, which is why the lambdas capture
        // nothing and are converted with a plus sign. They get this object as their last argument,
        // and the destructor finds them by the same pointer.
        g_signal_connect(widget, signal, G_CALLBACK(handler), this);
    }

    void Connect()
    {
        On(
            m_window, "delete-event", +[](GtkWidget* window, GdkEvent*, GtkWebView* self) -> gboolean {
                self->m_events.closed = true;
                gtk_widget_hide(window);
                // TRUE stops the toolkit's default answer, which is to destroy the window. The
                // widget pointers therefore stay valid until the destructor runs.
                return TRUE;
            });
        On(
            m_window, "configure-event", +[](GtkWidget*, GdkEventConfigure* configure, GtkWebView* self) -> gboolean {
                const Size area{configure->width, configure->height};
                // This signal also comes when the window merely moves. Comparing with the last
                // known size filters that out, and since m_clientArea starts as the requested
                // size, opening at exactly that size reports no resize.
                if (area != self->m_clientArea)
                    self->m_events.resized = self->m_clientArea = area;
                return FALSE;
            });
        On(
            m_window, "focus-in-event", +[](GtkWidget*, GdkEvent*, GtkWebView* self) -> gboolean {
                self->m_events.touched = true;
                return FALSE;
            });
        On(
            m_window, "enter-notify-event", +[](GtkWidget*, GdkEventCrossing*, GtkWebView* self) -> gboolean {
                self->m_pointerInside = true;
                self->m_events.touched = true;
                return FALSE;
            });
        On(
            m_window, "leave-notify-event", +[](GtkWidget*, GdkEventCrossing* crossing, GtkWebView* self) -> gboolean {
                // An inferior crossing means that the pointer went into a child window, such as
                // the page's, and so is still inside.
                if (crossing->detail != GDK_NOTIFY_INFERIOR)
                    self->m_pointerInside = false;
                return FALSE;
            });
        On(
            m_window, "key-press-event", +[](GtkWidget*, GdkEventKey* key, GtkWebView*) -> gboolean {
                // TRUE swallows the two keys before the page can see them; FALSE lets the others
                // through.
                return key->keyval == GDK_KEY_F1 || key->keyval == GDK_KEY_F11;
            });
        On(
            m_page, "context-menu",
            +[](WebKitWebView*, WebKitContextMenu*, GdkEvent*, WebKitHitTestResult*, GtkWebView*) -> gboolean {
                return TRUE;
            });
        // TRUE tells WebKit that the dialog has been dealt with, so it does not show its own.
        On(
            m_page, "script-dialog",
            +[](WebKitWebView*, WebKitScriptDialog*, GtkWebView*) -> gboolean { return TRUE; });
        // The page gets no window of the toolkit's own; the game opens one of its browsers instead.
        On(
            m_page, "create", +[](WebKitWebView*, WebKitNavigationAction* action, GtkWebView* self) -> GtkWidget* {
                WebKitURIRequest* request = webkit_navigation_action_get_request(action);
                // The request or its address may be null, and then nothing is noted. The null
                // widget returned below refuses the page its window in either case.
                if (const char* address = request ? webkit_uri_request_get_uri(request) : nullptr)
                    self->m_events.newWindows.emplace_back(address);
                return nullptr;
            });
        On(
            m_address, "activate", +[](GtkEntry*, GtkWebView* self) { self->m_events.addressEntered = true; });
    }

    GtkWidget* m_window = nullptr;
    GtkWidget* m_address = nullptr;
    GtkWidget* m_page = nullptr;
    Size m_clientArea;
    bool m_pointerInside = false;
    WebViewEvents m_events;
};

} // namespace

std::unique_ptr<WebView> OpenWebView(std::string_view title, Size size)
{
    if (Opener())
        return Opener()(title, size);
    if (!ToolkitStarted())
        return nullptr;
    return std::make_unique<GtkWebView>(title, size);
}

void PumpWebViews()
{
    // The opener is asked first, so that a test with its own views does not start the toolkit
    // here.
    if (Opener() || !ToolkitStarted())
        return;
    // Bounded, so that a page that keeps the toolkit busy cannot hold up the frame.
    constexpr int kMostEventsPerFrame = 200;
    // FALSE keeps an iteration from waiting for events. What exceeds the bound is left for later
    // calls: 500 waiting events would take three, with 200, 200 and 100.
    for (int count = 0; count < kMostEventsPerFrame && gtk_events_pending(); ++count)
        gtk_main_iteration_do(FALSE);
}

void SetWebViewOpener(WebViewOpener opener)
{
    Opener() = std::move(opener);
}
