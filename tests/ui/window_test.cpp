// The main window's defaults, status line, log pane and the small actions of its controls.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

class WindowTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void new_window_defaults() {
        Harness h;
        App app;  // a fresh window, output folder untouched
        const QString expected_title =
            QStringLiteral("%1 v%2").arg(QString::fromUtf8(APP_NAME.data(), APP_NAME.size()),
                                         QString::fromUtf8(VERSION.data(), VERSION.size()));
        QCOMPARE(app.windowTitle(), expected_title);
        QCOMPARE(app.size(), QSize(1000, 760));
        QCOMPARE(app.status_label->text(), QStringLiteral("Idle"));
        QCOMPARE(app.pb->value(), 0);
        QVERIFY(app.radio_video->isChecked());
        QVERIFY(!app.radio_audio->isChecked());
        QCOMPARE(app.quality_list->currentText(), QStringLiteral("1080p"));
        QCOMPARE(app.quality_list->count(), 3);
        QCOMPARE(app.quality_list->itemText(0), QStringLiteral("Best"));
        QCOMPARE(app.quality_list->itemText(1), QStringLiteral("4K (2160p)"));
        QVERIFY(!app.quality_list->isEditable());
        QCOMPARE(app.url_entry->text(), QString());
        QCOMPARE(app.out_entry->text(), h.home() + QStringLiteral("/Downloads"));
        QVERIFY(!app.show_log);
        QVERIFY(app.log_frame->isHidden());
        QCOMPARE(app.toggle_btn->text(), QStringLiteral("Show Log"));
        QVERIFY(!app.btn_cancel->isEnabled());
        for (QPushButton* b : {app.btn_download, app.btn_list, app.btn_open, app.toggle_btn,
                               app.btn_paste, app.btn_paste_download, app.btn_browse})
            QVERIFY2(b->isEnabled(), qPrintable(b->text()));
        QVERIFY(!app._candidate_path && !app._final_output_path && !app._selected_row);
        QVERIFY(app._log_buf.isEmpty() && app._rows.empty());
        // Default request settings.
        QVERIFY(app.strip_playlist.get());
        QVERIFY(!app.force_ipv4.get() && !app.force_mp4.get() && !app.dark_mode.get());
        QCOMPARE(app.cookies_txt.get(), QString());
    }

    void every_control_has_an_accessible_name() {
        Harness h;
        App app;
        const QList<QWidget*> controls = {app.url_entry,   app.btn_paste,  app.btn_paste_download,
                                          app.radio_video, app.radio_audio, app.quality_list,
                                          app.out_entry,   app.btn_browse, app.pb,
                                          app.btn_download, app.btn_list, app.btn_cancel,
                                          app.btn_open,    app.toggle_btn, app.log};
        for (QWidget* w : controls)
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(w->objectName()));
        QCOMPARE(app.url_entry->accessibleName(), QStringLiteral("YouTube URL"));
        QCOMPARE(app.out_entry->accessibleName(), QStringLiteral("Output folder"));
    }

    void set_status_clamps_and_reads_numbers() {
        Harness h;
        App& app = h.app();
        struct Case {
            QVariant pct;
            double expected;
        };
        const Case cases[] = {{45.3, 45.3},   {150, 100}, {-5, 0},
                              {QStringLiteral("abc"), 0}, {QStringLiteral("12.5"), 12.5},
                              {100, 100}};
        for (const Case& c : cases) {
            app.set_status(QStringLiteral("x"), c.pct);
            QCOMPARE(app._progress_value, c.expected);
            QCOMPARE(app.pb->value(), qRound(c.expected));
        }
        app.set_status(QStringLiteral("Working…"), 30.0);
        app.set_status(std::nullopt, QVariant(60));
        QCOMPARE(app.status_label->text(), QStringLiteral("Working…"));
        QCOMPARE(app._progress_value, 60.0);
        app.set_status(QStringLiteral("Other"), std::nullopt);
        QCOMPARE(app._progress_value, 60.0);
        QCOMPARE(app.status_label->text(), QStringLiteral("Other"));
    }

    void running_state_switches_the_buttons() {
        Harness h;
        App& app = h.app();
        app._set_running(true);
        QVERIFY(app.running);
        QVERIFY(!app.btn_download->isEnabled() && !app.btn_list->isEnabled());
        QVERIFY(app.btn_cancel->isEnabled());
        QVERIFY(app.btn_paste_download->isEnabled() && app.btn_open->isEnabled());
        app._set_running(false);
        QVERIFY(app.btn_download->isEnabled() && app.btn_list->isEnabled());
        QVERIFY(!app.btn_cancel->isEnabled());
    }

    void log_pane_shows_every_line_once() {
        Harness h;
        App& app = h.app();
        app.toggle_log();
        QCOMPARE(app.log->toPlainText(), QString());  // empty buffer: no line feed
        QCOMPARE(app.toggle_btn->text(), QStringLiteral("Hide Log"));
        QVERIFY(!app.log_frame->isHidden());
        app.toggle_log();

        app.logln(QStringLiteral("a"));
        app.logln(QStringLiteral("b"));
        app.toggle_log();
        QCOMPARE(app.log->toPlainText(), QStringLiteral("a\nb\n"));
        app.logln(QStringLiteral("c"));
        QCOMPARE(app.log->toPlainText(), QStringLiteral("a\nb\nc\n"));
        app.toggle_log();
        QVERIFY(app.log_frame->isHidden());
        QCOMPARE(app.toggle_btn->text(), QStringLiteral("Show Log"));
        app.logln(QStringLiteral("d"));
        app.toggle_log();
        QCOMPARE(app.log->toPlainText(), QStringLiteral("a\nb\nc\nd\n"));
        QVERIFY(app.log->isReadOnly());
    }

    void paste_link_takes_any_non_blank_text() {
        Harness h;
        App& app = h.app();
        app.url = QStringLiteral("https://old");
        QGuiApplication::clipboard()->setText(QStringLiteral("   "));
        app.paste_link();
        QCOMPARE(app.url_entry->text(), QStringLiteral("https://old"));
        QGuiApplication::clipboard()->setText(QStringLiteral("  not a link \n"));
        app.paste_link();
        QCOMPARE(app.url_entry->text(), QStringLiteral("not a link"));
        QGuiApplication::clipboard()->clear();
        app.paste_link();
        QCOMPARE(app.url.get(), QStringLiteral("not a link"));
    }

    void browse_replaces_the_folder_unless_cancelled() {
        Harness h;
        App& app = h.app();
        const QString before = app.out_dir.get();
        dialogs::testing::queue_folder(QString());
        app.pick_out();
        QCOMPARE(app.out_entry->text(), before);
        dialogs::testing::queue_folder(QStringLiteral("/tmp/chosen"));
        app.pick_out();
        QCOMPARE(app.out_entry->text(), QStringLiteral("/tmp/chosen"));
    }

    void typing_into_the_fields_changes_the_settings() {
        Harness h;
        App& app = h.app();
        app.url_entry->setText(QStringLiteral("https://typed"));
        QCOMPARE(app.url.get(), QStringLiteral("https://typed"));
        app.radio_audio->setChecked(true);
        QCOMPARE(app.mode.get(), QStringLiteral("audio"));
        app.quality_list->setCurrentIndex(0);
        QCOMPARE(app.quality.get(), QStringLiteral("Best"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
