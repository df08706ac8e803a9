#pragma once
// The main window: all settings, all window state and every widget of a run.
#include <QMainWindow>
#include <QPixmap>
#include <QPointer>
#include <QStringList>
#include <QVariant>
#include <memory>
#include <mutex>
#include <optional>
#include <vector>

#include "download_engine.h"
#include "edition_settings.h"
#include "line_reading.h"
#include "palettes.h"
#include "settings.h"

class QAction;
class QComboBox;
class QDialog;
class QFrame;
class QGridLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollArea;
class QScrollBar;
class QVBoxLayout;

namespace orbek {

class App;

// A job's cancel mark; read and written under _proc_lock only.
struct CancelMark {
    bool set = false;
};

// What a worker thread shares with the window. The worker holds it by shared pointer, so it may
// outlive the window: once closed, posts go nowhere.
class WorkerLink {
public:
    explicit WorkerLink(App* app) : app_(app) {}

    // Runs fn(App&) on the UI thread, after every call posted before it; nothing once the window
    // is gone. Any thread.
    template <class Fn>
    void post(Fn&& fn);
    // The line's handling on the UI thread (App::handle_line). Any thread.
    void handle_line(const QString& line);
    void close();

    // The process slot.
    std::mutex _proc_lock;
    std::shared_ptr<ProcessHandle> proc;
    std::shared_ptr<CancelMark> _proc_mark;

private:
    std::mutex post_lock_;
    App* app_;
};

struct GalleryRow {
    QWidget* frame = nullptr;
    QLabel* img_label = nullptr;
    QWidget* right = nullptr;
    QLabel* title = nullptr;
    QFrame* sep = nullptr;
};

inline constexpr const char* SCROLL_STYLE = "Orbek.Vertical.TScrollbar";
inline constexpr const char* SEP_STYLE = "Orbek.Horizontal.TSeparator";

class App : public QMainWindow, public EditionSettings {
    Q_OBJECT
public:
    App();
    ~App() override;

    // ---- settings (defaults compiled in; nothing is stored) ----
    Setting<QString> url;
    Setting<QString> mode{QStringLiteral("video")};
    Setting<QString> quality{QStringLiteral("1080p")};
    Setting<QString> out_dir;
    Setting<QString> status{QStringLiteral("Idle")};
    Setting<QString> cookies_txt;
    Setting<bool> strip_playlist{true};
    Setting<bool> force_ipv4{false};
    Setting<bool> force_mp4{false};
    Setting<bool> dark_mode{false};

    // ---- window state ----
    std::shared_ptr<WorkerLink> _link;  // process slot and posting channel shared with workers
    bool running = false;
    bool show_log = false;
    QStringList _log_buf;
    std::optional<QString> _candidate_path;
    std::optional<QString> _final_output_path;
    std::vector<QPixmap> _thumb_images;
    std::vector<GalleryRow> _rows;
    std::optional<int> _selected_row;
    bool _scrollbar_visible = false;
    bool _content_scrollable = false;
    double _progress_value = 0;  // the bar's exact value; the bar shows it rounded
    bool _job_active = false;    // from a download request until its job's end

    // ---- widgets ----
    QLineEdit* url_entry = nullptr;
    QPushButton* btn_paste = nullptr;
    QPushButton* btn_paste_download = nullptr;
    QRadioButton* radio_video = nullptr;
    QRadioButton* radio_audio = nullptr;
    QComboBox* quality_list = nullptr;
    QLineEdit* out_entry = nullptr;
    QPushButton* btn_browse = nullptr;
    QLabel* status_label = nullptr;
    QProgressBar* pb = nullptr;
    QPushButton* btn_download = nullptr;
    QPushButton* btn_list = nullptr;
    QPushButton* btn_cancel = nullptr;
    QPushButton* btn_open = nullptr;
    QPushButton* toggle_btn = nullptr;
    QWidget* log_frame = nullptr;
    QPlainTextEdit* log = nullptr;
    QVBoxLayout* main_column = nullptr;

    QWidget* gallery_frame = nullptr;
    QScrollArea* gallery_canvas = nullptr;
    QWidget* gallery_inner = nullptr;  // the hosted frame; the scroll area's widget
    QVBoxLayout* gallery_inner_layout = nullptr;
    QScrollBar* gallery_scroll = nullptr;

    QString scroll_style = SCROLL_STYLE;
    QString sep_style = SEP_STYLE;

    QMenuBar* menubar = nullptr;
    QMenu* menu_file = nullptr;
    QMenu* menu_view = nullptr;
    QMenu* menu_settings = nullptr;
    QMenu* menu_help = nullptr;
    QAction* dark_theme_item = nullptr;
    QPointer<QDialog> _prefs_win;

    LinePatterns _patterns;  // _re_pct, _re_post, _re_merg, _re_xaud, _re_move, _re_dldes

    // ---- status, log and small actions ----
    void set_status(const std::optional<QString>& text, const std::optional<QVariant>& pct);
    void set_status(const QString& text, double pct) { set_status(text, QVariant(pct)); }
    void _set_running(bool running);
    void logln(const QString& text);
    void toggle_log();
    void paste_link();
    void pick_out();

    // ---- output lines, jobs and cancel ----
    void handle_line(const QString& line);  // any thread: posts the handling
    void _handle_line_now(const QString& line);
    QString _link_intake();
    void on_list();
    std::vector<std::string> _list_formats_command(const QString& link) const;
    void on_cancel();
    void on_download();
    void paste_and_download();
    void done_ok(const QString& out_dir);
    void done_fail();
    // Worker thread bodies: they reach the window only through the link.
    static void _run_inline(std::shared_ptr<WorkerLink> link, std::vector<std::string> cmd,
                            std::shared_ptr<CancelMark> mark);
    static void worker(std::shared_ptr<WorkerLink> link, AttemptLadder ladder, QString out_dir,
                       std::shared_ptr<CancelMark> mark);

    // ---- opening ----
    void open_folder();

    // ---- gallery ----
    void _build_gallery();
    void add_download_card(const QString& media_path, const std::optional<QString>& thumb_path);
    void _select_row(int index);
    void _refresh_row_styles();
    struct RowColours {
        QString row_base, row_alt, row_sel, fg, sep;
    };
    RowColours _palette_rows() const;
    void _update_scrollbar_visibility();
    void _on_gallery_configure();
    void _on_gallery_canvas_configure(int width);
    void _on_canvas_scroll(double first, double last);
    void _bind_mousewheel_scoped(QWidget* canvas);
    void _present_result(const QString& out_dir);

    // ---- palettes, theme, menus ----
    Palette _palette() const;
    // The custom styles (scroll_style, sep_style) as last configured by the theme; a widget that
    // carries one gets it through _apply_custom_style.
    struct CustomStyles {
        QString trough, slider, sep;
    } _custom_styles;
    void _apply_custom_style(QWidget* widget, const QString& style_name);
    void toggle_theme();
    void _build_menubar();
    void open_prefs();
    void pick_cookies();
    void show_about();

    // ---- supplied by the edition (ui/editions/<edition>/) ----
    // Browser-cookie arguments of the list-formats command, or none.
    std::vector<std::string> _list_browser_cookie_args() const;
    // The request for build_attempts, from the settings as they are now.
    DownloadRequest _download_request(const QString& link, const QString& out_dir) const;
    // A card's "Show in Folder".
    void _show_in_folder_action(const QString& media_path);
    // After the result presentation has added a card for final_path.
    void _after_card_added(const QString& final_path);
    // Step 10 of the theme: colour the menus.
    void _color_menus(const Palette& pal);
    // The Preferences rows above the cookies-file row; row counts the rows used.
    void _add_cookie_pref_rows(QWidget* win, QGridLayout* grid, int& row);
    QStringList _about_lines() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void _build_controls(QVBoxLayout* column);
    void _build_log_pane();
    bool _gallery_event(QObject* watched, QEvent* event);
};

template <class Fn>
void WorkerLink::post(Fn&& fn) {
    std::lock_guard lock(post_lock_);
    if (!app_) return;
    App* app = app_;
    QMetaObject::invokeMethod(
        static_cast<QObject*>(app), [app, fn = std::forward<Fn>(fn)]() mutable { fn(*app); },
        Qt::QueuedConnection);
}

}  // namespace orbek
