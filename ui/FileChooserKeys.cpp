// The location entry of GTK's file chooser: Enter reports its path, Tab moves the focus on.
#include "ui/FileChooserKeys.h"

#include <gtk/gtk.h>
#include <wx/filename.h>
#include <wx/utils.h>

#include <cstring>
#include <utility>

namespace {

/// Key of the watch on the chooser's widget and of the mark on an entry already watched.
constexpr char kWatchKey[] = "vq-location-watch";
constexpr char kWatchedKey[] = "vq-location-watched";

struct LocationWatch {
    wxFileCtrl* chooser;
    std::function<void(const wxString&)> onEnter;
};

void DeleteWatch(gpointer watch) {
    delete static_cast<LocationWatch*>(watch);
}

LocationWatch* WatchOf(GtkWidget* entry) {
    GtkWidget* chooser = gtk_widget_get_ancestor(entry, GTK_TYPE_FILE_CHOOSER_WIDGET);
    return chooser ? static_cast<LocationWatch*>(g_object_get_data(G_OBJECT(chooser), kWatchKey))
                   : nullptr;
}

/// The chooser's location entry (its type is private to GTK, known by name only); null when
/// the chooser has not built it.
GtkWidget* FindLocationEntry(GtkWidget* widget) {
    if (GTK_IS_ENTRY(widget) && std::strcmp(G_OBJECT_TYPE_NAME(widget), "GtkFileChooserEntry") == 0)
        return widget;
    if (!GTK_IS_CONTAINER(widget)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child && !found; child = child->next)
        found = FindLocationEntry(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

/// The full path the entry's text names.
wxString EntryPath(const LocationWatch& watch, GtkEntry* entry) {
    wxString text = wxString::FromUTF8(gtk_entry_get_text(entry));
    text.Trim(true).Trim(false);  // a pasted path often ends with a line break
    if (text.empty()) return text;
    if (text.StartsWith("file:")) {
        gchar* name = g_filename_from_uri(text.utf8_str(), nullptr, nullptr);
        if (!name) return wxString();
        text = wxString(name, *wxConvFileName);
        g_free(name);
    }
    if (text == "~" || text.StartsWith("~/")) text = wxGetHomeDir() + text.Mid(1);
    wxFileName name(text);
    if (!name.IsAbsolute()) name.MakeAbsolute(watch.chooser->GetDirectory());
    name.Normalize(wxPATH_NORM_DOTS);
    return name.GetFullPath();
}

void OnEntryActivate(GtkEntry* entry, gpointer) {
    LocationWatch* watch = WatchOf(GTK_WIDGET(entry));
    if (!watch) return;
    // GTK would press the dialog's default button, with the file shown before the typing.
    g_signal_stop_emission_by_name(entry, "activate");
    const wxString path = EntryPath(*watch, entry);
    if (!path.empty()) watch->onEnter(path);
}

/// True when the entry shows a completion it offers: the selected rest of the text.
bool OffersCompletion(GtkWidget* entry) {
    gint start = 0, end = 0;
    if (!gtk_editable_get_selection_bounds(GTK_EDITABLE(entry), &start, &end)) return false;
    return start < end && end == gtk_entry_get_text_length(GTK_ENTRY(entry));
}

/// Runs before the entry's own key handling, which keeps the focus on Tab to complete names.
gboolean OnEntryEvent(GtkWidget* entry, GdkEvent* event, gpointer) {
    if (event->type != GDK_KEY_PRESS) return FALSE;
    const GdkEventKey* key = &event->key;
    const bool tab = key->keyval == GDK_KEY_Tab || key->keyval == GDK_KEY_KP_Tab ||
                     key->keyval == GDK_KEY_ISO_Left_Tab;
    if (!tab || (key->state & (GDK_CONTROL_MASK | GDK_MOD1_MASK))) return FALSE;
    const bool back = key->keyval == GDK_KEY_ISO_Left_Tab || (key->state & GDK_SHIFT_MASK);
    if (!back && OffersCompletion(entry)) return FALSE;
    GtkWidget* top = gtk_widget_get_toplevel(entry);
    if (!GTK_IS_WINDOW(top)) return FALSE;
    g_signal_emit_by_name(top, "move-focus", back ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
    return TRUE;
}

void WatchEntry(GtkWidget* chooser) {
    GtkWidget* entry = FindLocationEntry(chooser);
    if (!entry || g_object_get_data(G_OBJECT(entry), kWatchedKey)) return;
    g_object_set_data(G_OBJECT(entry), kWatchedKey, GINT_TO_POINTER(1));
    g_signal_connect(entry, "activate", G_CALLBACK(OnEntryActivate), nullptr);
    g_signal_connect(entry, "event", G_CALLBACK(OnEntryEvent), nullptr);
}

/// After the chooser has shown its location entry: on Ctrl+V and Ctrl+L, and on a typed '/' or
/// '~' (which comes with the text the entry starts with).
void OnLocationShown(GtkWidget* chooser, gpointer) {
    WatchEntry(chooser);
}
void OnLocationTyped(GtkWidget* chooser, const gchar*, gpointer) {
    WatchEntry(chooser);
}

}  // namespace

void VqWatchChooserLocation(wxFileCtrl* chooser,
                            std::function<void(const wxString& path)> onEnter) {
    if (!chooser) return;
    GtkWidget* widget = chooser->GetHandle();
    if (!GTK_IS_FILE_CHOOSER_WIDGET(widget)) return;
    const bool watched = g_object_get_data(G_OBJECT(widget), kWatchKey) != nullptr;
    g_object_set_data_full(G_OBJECT(widget), kWatchKey,
                           new LocationWatch{chooser, std::move(onEnter)}, DeleteWatch);
    if (watched) return;
    // The chooser builds the entry when it first shows it; its settings may show it at once.
    g_signal_connect_after(widget, "location-popup", G_CALLBACK(OnLocationTyped), nullptr);
    g_signal_connect_after(widget, "location-popup-on-paste", G_CALLBACK(OnLocationShown), nullptr);
    g_signal_connect_after(widget, "location-toggle-popup", G_CALLBACK(OnLocationShown), nullptr);
    WatchEntry(widget);
}

namespace {

constexpr char kBackKey[] = "vq-tab-back";

// The direction of the last Tab pressed in the dialog, wherever GTK then moves the focus from.
gboolean OnDialogKey(GtkWidget* window, GdkEventKey* key, gpointer) {
    if (key->keyval == GDK_KEY_Tab || key->keyval == GDK_KEY_KP_Tab ||
        key->keyval == GDK_KEY_ISO_Left_Tab) {
        const bool back = key->keyval == GDK_KEY_ISO_Left_Tab || (key->state & GDK_SHIFT_MASK);
        g_object_set_data(G_OBJECT(window), kBackKey, GINT_TO_POINTER(back ? 1 : 0));
    }
    return FALSE;
}

gboolean RetryWrap(gpointer data) {
    GtkWindow* window = GTK_WINDOW(data);
    if (!gtk_window_get_focus(window) && gtk_widget_get_visible(GTK_WIDGET(window))) {
        const bool back = g_object_get_data(G_OBJECT(window), kBackKey) != nullptr;
        gtk_widget_child_focus(GTK_WIDGET(window),
                               back ? GTK_DIR_TAB_BACKWARD : GTK_DIR_TAB_FORWARD);
    }
    g_object_unref(window);
    return G_SOURCE_REMOVE;
}

// A wrap clears the focus before it looks for the first control; when the focus is still
// nobody's once the toolkit is idle, the wrap found none and is tried again.
void OnSetFocus(GtkWindow* window, GtkWidget* focus, gpointer) {
    if (focus) return;
    g_object_ref(window);
    g_idle_add(RetryWrap, window);
}

}  // namespace

void VqRetryFocusWrap(wxWindow* dialog) {
    GtkWidget* widget = dialog ? dialog->GetHandle() : nullptr;
    if (!GTK_IS_WINDOW(widget)) return;
    g_signal_connect(widget, "key-press-event", G_CALLBACK(OnDialogKey), nullptr);
    g_signal_connect_after(widget, "set-focus", G_CALLBACK(OnSetFocus), nullptr);
}
