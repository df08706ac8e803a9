// The main window's defaults, status line, log pane and the small actions of its controls.
#include <QAccessible>
#include <QAction>
#include <QBackingStore>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextDocument>
#include <cmath>
#include <memory>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;
using orbek::test::native;

namespace {

template <class W = QWidget>
W* child(QWidget& window, const char* name) {
    auto* found = window.findChild<W*>(QLatin1String(name));
    if (!found) qFatal("no %s", name);
    return found;
}

// Counts the events of one type a widget gets.
struct EventCount : QObject {
    EventCount(QWidget* w, QEvent::Type type) : type(type) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == type) ++count;
        return false;
    }
    QEvent::Type type;
    int count = 0;
};

struct PaintCount : EventCount {
    explicit PaintCount(QWidget* w) : EventCount(w, QEvent::Paint) {}
};

}  // namespace

class WindowTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void new_window_defaults() {
        Harness h;
        MainWindow w(h.edition());  // a fresh window, output folder untouched
        QCOMPARE(w.windowTitle(),
                 h.edition().name() + QStringLiteral(" v") + h.edition().version());
        QVERIFY(QRegularExpression(QStringLiteral("^ORBEK (NX|KS) v\\d+\\.\\d+$"))
                    .match(w.windowTitle())
                    .hasMatch());
        QCOMPARE(w.size(), QSize(1000, 760));
        QCOMPARE(child<QLabel>(w, "status_label")->text(), QStringLiteral("Idle"));
        QCOMPARE(child<QProgressBar>(w, "progress_bar")->value(), 0);
        QVERIFY(child<QRadioButton>(w, "radio_video")->isChecked());
        QVERIFY(!child<QRadioButton>(w, "radio_audio")->isChecked());
        auto* quality = child<QComboBox>(w, "quality_list");
        QCOMPARE(quality->currentText(), QStringLiteral("1080p"));
        QCOMPARE(quality->count(), 3);
        QCOMPARE(quality->itemText(0), QStringLiteral("Best"));
        QCOMPARE(quality->itemText(1), QStringLiteral("4K (2160p)"));
        QVERIFY(!quality->isEditable());
        QCOMPARE(child<QLineEdit>(w, "url_entry")->text(), QString());
        QCOMPARE(child<QLineEdit>(w, "out_entry")->text(),
                 native(h.home() + QStringLiteral("/Downloads")));
        QVERIFY(child(w, "log_frame")->isHidden());
        QCOMPARE(child<QPushButton>(w, "btn_log")->text(), QStringLiteral("Show Log"));
        QVERIFY(!child(w, "btn_cancel")->isEnabled());
        for (const char* name : {"btn_download", "btn_list", "btn_open", "btn_log", "btn_paste",
                                 "btn_paste_download", "btn_browse"})
            QVERIFY2(child(w, name)->isEnabled(), name);
        QCOMPARE(w.findChild<JobController*>()->state(), JobController::State::Idle);
        QVERIFY(!w.findChild<Gallery*>()->selected());
        QVERIFY(w.findChild<LogPane*>()->lines().isEmpty());
        QCOMPARE(w.findChild<Gallery*>()->count(), 0);
        // Default request settings.
        QVERIFY(w.settings().strip_playlist().get());
        QVERIFY(!w.settings().force_ipv4().get() && !w.settings().force_mp4().get() &&
                !w.settings().dark_mode().get());
        QCOMPARE(w.settings().cookies_txt().get(), QString());
        QCOMPARE(w.settings().mode().get(), QStringLiteral("video"));
        QCOMPARE(w.settings().quality().get(), QStringLiteral("1080p"));
    }

    void every_control_has_an_accessible_name() {
        Harness h;
        MainWindow w(h.edition());
        for (const char* name :
             {"url_entry", "btn_paste", "btn_paste_download", "radio_video", "radio_audio",
              "quality_list", "out_entry", "btn_browse", "progress_bar", "btn_download", "btn_list",
              "btn_cancel", "btn_open", "btn_log", "log"})
            QVERIFY2(!child(w, name)->accessibleName().isEmpty(), name);
        QCOMPARE(child(w, "url_entry")->accessibleName(), QStringLiteral("YouTube URL"));
        QCOMPARE(child(w, "out_entry")->accessibleName(), QStringLiteral("Output folder"));
    }

    void set_status_clamps_and_reads_numbers() {
        Harness h;
        StatusPanel& status = h.status();
        // A frame between the calls: each shows at once.
        qint64 now = 0;
        status.frames().set_clock([&now] { return now += FrameGate::FRAME_MS; });
        auto* bar = child<QProgressBar>(h.window(), "progress_bar");
        struct Case {
            QVariant pct;
            double expected;
        };
        const Case cases[] = {{45.3, 45.3},
                              {150, 100},
                              {-5, 0},
                              {QStringLiteral("abc"), 0},
                              {QStringLiteral("12.5"), 12.5},
                              {100, 100}};
        for (const Case& c : cases) {
            status.set_status(QStringLiteral("x"), c.pct);
            QCOMPARE(status.value(), c.expected);
            QCOMPARE(bar->value(), qRound(c.expected));
        }
        status.set_status(QStringLiteral("Working…"), 30.0);
        status.set_status(std::nullopt, QVariant(60));
        QCOMPARE(status.text(), QStringLiteral("Working…"));
        QCOMPARE(status.value(), 60.0);
        status.set_status(QStringLiteral("Other"), std::nullopt);
        QCOMPARE(status.value(), 60.0);
        QCOMPARE(status.text(), QStringLiteral("Other"));
    }

    // Within a display frame the panel is painted once; what changes after that is shown when
    // the frame ends, in its last state.
    void status_is_painted_once_a_frame() {
        // The native Windows style animates a bar between its ends on its own clock (a light that
        // runs along it, where the system's client-area animations are on). What is counted here
        // is the panel's own repaints, so the bar gets a style that does not animate.
        const std::unique_ptr<QStyle> still(QStyleFactory::create(QStringLiteral("Fusion")));
        Harness h;
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        StatusPanel& status = h.status();
        auto* label = child<QLabel>(h.window(), "status_label");
        auto* bar = child<QProgressBar>(h.window(), "progress_bar");
        bar->setStyle(still.get());
        QTest::qWait(50);  // the first paint of the window is not counted
        qint64 now = 1000;
        status.frames().set_clock([&now] { return now; });
        PaintCount label_paints(label), bar_paints(bar);
        EventCount passes(&h.window(), QEvent::UpdateRequest);  // one per paint of the window

        status.set_status(QStringLiteral("A"), 10);  // the first change: at once
        QCOMPARE(label->text(), QStringLiteral("A"));
        QCOMPARE(bar->value(), 10);
        QCOMPARE(label_paints.count, 1);
        QCOMPARE(bar_paints.count, 1);
        QCOMPARE(passes.count, 1);  // the label and the bar in one pass, one flush to the screen

        QStringList trail;
        connect(&status, &StatusPanel::textChanged, this, [&](const QString& t) { trail << t; });
        for (int i = 1; i <= 500; ++i) {  // a burst within the same frame
            now = 1000 + i * (FrameGate::FRAME_MS - 1) / 500;
            status.set_status(QStringLiteral("B%1").arg(i), 10 + i / 10.0);
        }
        QCOMPARE(trail.size(), 500);  // the state follows every call at once
        QCOMPARE(status.text(), QStringLiteral("B500"));
        QCOMPARE(label->text(), QStringLiteral("A"));  // the screen waits for the frame's end
        QCOMPARE(bar->value(), 10);
        QCOMPARE(label_paints.count, 1);
        QCOMPARE(bar_paints.count, 1);

        QTRY_COMPARE(label->text(), QStringLiteral("B500"));
        QCOMPARE(bar->value(), 60);
        QTest::qWait(3 * FrameGate::FRAME_MS);
        QCOMPARE(label_paints.count, 2);
        QCOMPARE(bar_paints.count, 2);

        // A frame after the last paint a change shows at once again; one undone within the
        // frame paints nothing.
        now += FrameGate::FRAME_MS;
        status.set_status(QStringLiteral("C"), 70);
        QCOMPARE(label->text(), QStringLiteral("C"));
        QCOMPARE(bar->value(), 70);
        status.set_status(QStringLiteral("D"), 80);
        status.set_status(QStringLiteral("C"), 70);
        QTest::qWait(3 * FrameGate::FRAME_MS);
        QCOMPARE(label_paints.count, 3);
        QCOMPARE(bar_paints.count, 3);
    }

    // A new value repaints only the part of the bar around the chunk's end, and the screen then
    // shows what a repaint of the whole bar shows: up and down, by a little and a lot, to the
    // ends, from right to left, and in both looks.
    void the_bar_repaints_only_what_a_value_changes() {
        const std::unique_ptr<QStyle> fusion(QStyleFactory::create(QStringLiteral("Fusion")));
        Harness h;
        h.window().resize(700, h.window().height());
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        StatusPanel& status = h.status();
        auto* bar = child<QProgressBar>(h.window(), "progress_bar");
        bar->setStyle(fusion.get());
        qint64 now = 1000;
        status.frames().set_clock([&now] { return now += FrameGate::FRAME_MS; });
        struct PaintedRects : QObject {
            QList<QRect> rects;
            bool eventFilter(QObject*, QEvent* e) override {
                if (e->type() == QEvent::Paint) rects << static_cast<QPaintEvent*>(e)->rect();
                return false;
            }
        } painted;
        bar->installEventFilter(&painted);
        // The bar as the window's backing store holds it, that is as the screen shows it.
        auto on_screen = [&] {
            const QPaintDevice* device = h.window().backingStore()->paintDevice();
            if (device->devType() != QInternal::Image) qFatal("the backing store is no image");
            const auto* image = static_cast<const QImage*>(device);
            const qreal ratio = image->devicePixelRatio();
            const QRect r(bar->mapTo(&h.window(), QPoint(0, 0)) * ratio, bar->size() * ratio);
            return image->copy(r);
        };
        auto* dark_item = h.window().findChild<QAction*>(QStringLiteral("item_dark_theme"));
        QVERIFY(dark_item);
        for (const bool dark : {false, true}) {
            if (dark_item->isChecked() != dark) dark_item->trigger();
            bar->setStyle(fusion.get());
            for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
                h.window().setLayoutDirection(direction);
                status.set_status(QStringLiteral("x"), 0);
                QTest::qWait(50);
                for (const double value : {1.0, 2.0, 37.4, 38.0, 50.0, 51.0, 12.0, 99.0, 100.0, 0.0,
                                           100.0, 61.0, 60.0, 3.0, 0.0}) {
                    painted.rects.clear();
                    const int before = bar->value();
                    status.set_status(QStringLiteral("x"), value);
                    QCOMPARE(bar->value(), qRound(value));
                    QCOMPARE(painted.rects.size(), 1);
                    const bool to_an_end = qRound(value) == 100 || before == 100;
                    if (std::abs(qRound(value) - before) <= 2 && !to_an_end)
                        QVERIFY2(painted.rects.front().width() < bar->width() / 4,
                                 qPrintable(QStringLiteral("%1 -> %2 repainted %3 of %4 columns")
                                                .arg(before)
                                                .arg(value)
                                                .arg(painted.rects.front().width())
                                                .arg(bar->width())));
                    const QImage in_part = on_screen();
                    bar->repaint();
                    QVERIFY2(on_screen() == in_part,
                             qPrintable(QStringLiteral("%1 -> %2, %3, %4")
                                            .arg(before)
                                            .arg(value)
                                            .arg(direction == Qt::LeftToRight ? "left to right"
                                                                              : "right to left")
                                            .arg(dark ? "dark" : "light")));
                }
            }
        }
    }

    // A showing that takes longer than a frame: the next change waits for the frame after its
    // end instead of being shown at once again, inside the caller.
    void a_slow_showing_does_not_make_every_change_immediate() {
        qint64 now = 1000;
        int shown = 0;
        FrameGate gate([&] { ++shown, now += 3 * FrameGate::FRAME_MS; }, nullptr);
        gate.set_clock([&now] { return now; });
        gate.request();  // the first change: at once, and it takes three frames
        QCOMPARE(shown, 1);
        now += 5;  // the next change, 5 ms after the showing ended
        gate.request();
        QCOMPARE(shown, 1);
        QTRY_COMPARE(shown, 2);      // at the frame's end
        now += FrameGate::FRAME_MS;  // a quiet frame after that end: at once again
        gate.request();
        QCOMPARE(shown, 3);
    }

    // The details right of the bar keep to the same frames; they never move the bar while
    // shown, and once cleared the bar has the row to itself again.
    void details_follow_the_status_frames() {
        Harness h;
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        StatusPanel& status = h.status();
        auto* details = child<QLabel>(h.window(), "progress_details");
        auto* bar = child<QProgressBar>(h.window(), "progress_bar");
        QVERIFY(details->isHidden());
        const int full_width = bar->width();
        const QRect panel = status.geometry();
        QTest::qWait(50);
        qint64 now = 1000;
        status.frames().set_clock([&now] { return now; });

        status.set_details(QStringLiteral("~1.0 MiB · 1 B/s"));  // at once
        QVERIFY(details->isVisible());
        QCOMPARE(details->text(), QStringLiteral("~1.0 MiB · 1 B/s"));
        const int narrowed = bar->width();
        QTest::qWait(3 * FrameGate::FRAME_MS);
        QCOMPARE(status.geometry(), panel);  // nothing below the panel moves
        PaintCount paints(details);  // its first showing done: from now on, one paint a frame
        // and no new layout of the window
        EventCount relayouts(&h.window(), QEvent::LayoutRequest);
        now += FrameGate::FRAME_MS;
        status.set_details(QStringLiteral("~1.1 MiB · 1 B/s"));
        QCOMPARE(details->text(), QStringLiteral("~1.1 MiB · 1 B/s"));
        QCOMPARE(paints.count, 1);
        QVERIFY(narrowed < full_width);

        const qint64 frame = now;
        for (int i = 1; i <= 200; ++i) {  // a burst within the same frame
            now = frame + i * (FrameGate::FRAME_MS - 1) / 200;
            status.set_details(QStringLiteral("~%1.5 MiB · 888.8 KiB/s · 1:02:03 left").arg(i));
        }
        QCOMPARE(status.details(), QStringLiteral("~200.5 MiB · 888.8 KiB/s · 1:02:03 left"));
        QCOMPARE(details->text(), QStringLiteral("~1.1 MiB · 1 B/s"));
        QCOMPARE(paints.count, 1);
        QTRY_COMPARE(details->text(), status.details());
        QTest::qWait(3 * FrameGate::FRAME_MS);
        QCOMPARE(paints.count, 2);
        QCOMPARE(relayouts.count, 0);
        QCOMPARE(bar->width(), narrowed);
        QCOMPARE(status.text(), QStringLiteral("Idle"));  // the status is left as it was

        now += FrameGate::FRAME_MS;
        status.set_details({});
        QVERIFY(details->isHidden());
        QCOMPARE(details->text(), QString());
        QTRY_COMPARE(bar->width(), full_width);
    }

    // A screen reader reads the status, the hint and the details as their words (the name), and
    // what each is as its description; the words follow every change that reaches the screen.
    void status_hint_and_details_read_as_their_words() {
        Harness h;
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        StatusPanel& status = h.status();
        auto read = [&h](const char* name) {
            QAccessibleInterface* a =
                QAccessible::queryAccessibleInterface(child(h.window(), name));
            return QStringList{a->text(QAccessible::Name), a->text(QAccessible::Description)};
        };
        QCOMPARE(read("status_label"), (QStringList{QStringLiteral("Idle"), "Status"}));

        status.set_status(QStringLiteral("Downloading… 41.0%"), 41.0);
        status.set_details(QStringLiteral("~12.3 MiB · 1.2 MiB/s · 0:10 left"));
        const QString hint = QStringLiteral(
            "yt-dlp 2023.03.04 is 1,384 days old; YouTube "
            "downloads often fail with an old yt-dlp.");
        status.set_hint(hint);
        QTRY_COMPARE(read("status_label"),
                     (QStringList{QStringLiteral("Downloading… 41.0%"), "Status"}));
        QTRY_COMPARE(
            read("progress_details"),
            (QStringList{QStringLiteral("~12.3 MiB · 1.2 MiB/s · 0:10 left"), "Download details"}));
        QCOMPARE(read("hint_label"), (QStringList{hint, "Hint"}));

        status.set_hint({});
        status.set_details({});
        QTRY_COMPARE(read("progress_details"), (QStringList{QString(), "Download details"}));
        QCOMPARE(read("hint_label"), (QStringList{QString(), "Hint"}));
    }

    void running_state_switches_the_buttons() {
        Harness h;
        CommandBar& commands = h.commands();
        commands.set_running(true);
        QVERIFY(commands.running());
        QVERIFY(!h.button("btn_download")->isEnabled() && !h.button("btn_list")->isEnabled());
        QVERIFY(h.button("btn_cancel")->isEnabled());
        QVERIFY(h.button("btn_paste_download")->isEnabled() && h.button("btn_open")->isEnabled());
        commands.set_running(false);
        QVERIFY(h.button("btn_download")->isEnabled() && h.button("btn_list")->isEnabled());
        QVERIFY(!h.button("btn_cancel")->isEnabled());
    }

    void log_pane_shows_every_line_once() {
        Harness h;
        LogPane& log = h.log();
        qint64 now = 0;
        log.frames().set_clock([&now] { return now += LogPane::FRAME_MS; });  // each call at once
        auto* view = child<LineView>(h.window(), "log");
        auto* toggle = h.button("btn_log");
        toggle->click();
        QCOMPARE(view->text(), QString());  // empty buffer: no line feed
        QCOMPARE(toggle->text(), QStringLiteral("Hide Log"));
        QVERIFY(!child(h.window(), "log_frame")->isHidden());
        QVERIFY(log.shown());
        toggle->click();

        log.append(QStringLiteral("a"));
        log.append(QStringLiteral("b"));
        toggle->click();
        QCOMPARE(view->text(), QStringLiteral("a\nb\n"));
        log.append(QStringLiteral("c"));
        QCOMPARE(view->text(), QStringLiteral("a\nb\nc\n"));
        toggle->click();
        QVERIFY(child(h.window(), "log_frame")->isHidden());
        QCOMPARE(toggle->text(), QStringLiteral("Show Log"));
        log.append(QStringLiteral("d"));
        toggle->click();
        QCOMPARE(view->text(), QStringLiteral("a\nb\nc\nd\n"));

        // Within one frame the pane takes the first lines at once and the rest, in one
        // insertion, when the frame ends; the buffer has every line at once.
        log.frames().set_clock([&now] { return now; });
        now += LogPane::FRAME_MS;
        int insertions = 0;
        connect(view, &LineView::countChanged, this, [&] { ++insertions; });
        log.append_lines({QStringLiteral("e")});
        log.append_lines({QStringLiteral("f"), QStringLiteral("g")});
        log.append(QStringLiteral("h"));
        QCOMPARE(log.lines().size(), 8);
        QCOMPARE(view->text(), QStringLiteral("a\nb\nc\nd\ne\n"));
        QTRY_COMPARE(view->text(), QStringLiteral("a\nb\nc\nd\ne\nf\ng\nh\n"));
        QCOMPARE(insertions, 2);

        // The pane's frame is longer than a display frame: a line a display frame later waits,
        // one a whole frame of the pane later is shown at once, with those that waited.
        now += FrameGate::FRAME_MS;
        log.append(QStringLiteral("i"));
        QCOMPARE(view->count(), 8);
        now += LogPane::FRAME_MS;
        log.append(QStringLiteral("j"));
        QCOMPARE(view->count(), 10);
        QCOMPARE(insertions, 3);
    }

    void paste_link_takes_any_non_blank_text() {
        Harness h;
        auto* entry = child<QLineEdit>(h.window(), "url_entry");
        h.form().set_link(QStringLiteral("https://old"));
        QGuiApplication::clipboard()->setText(QStringLiteral("   "));
        h.click("btn_paste");
        QCOMPARE(entry->text(), QStringLiteral("https://old"));
        QGuiApplication::clipboard()->setText(QStringLiteral("  not a link \n"));
        h.click("btn_paste");
        QCOMPARE(entry->text(), QStringLiteral("not a link"));
        QGuiApplication::clipboard()->clear();
        h.click("btn_paste");
        QCOMPARE(h.form().link(), QStringLiteral("not a link"));
    }

    void browse_replaces_the_folder_unless_cancelled() {
        Harness h;
        auto* entry = child<QLineEdit>(h.window(), "out_entry");
        const QString before = h.settings().out_dir().get();
        dialogs::testing::queue_folder(QString());
        h.click("btn_browse");
        QCOMPARE(entry->text(), before);
        dialogs::testing::queue_folder(QStringLiteral("/tmp/chosen"));
        h.click("btn_browse");
        QCOMPARE(entry->text(), native(QStringLiteral("/tmp/chosen")));
        QCOMPARE(h.settings().out_dir().get(), native(QStringLiteral("/tmp/chosen")));
    }

    void typing_into_the_fields_changes_the_settings() {
        Harness h;
        child<QLineEdit>(h.window(), "url_entry")->setText(QStringLiteral("https://typed"));
        QCOMPARE(h.form().link(), QStringLiteral("https://typed"));
        child<QRadioButton>(h.window(), "radio_audio")->setChecked(true);
        QCOMPARE(h.settings().mode().get(), QStringLiteral("audio"));
        child<QComboBox>(h.window(), "quality_list")->setCurrentIndex(0);
        QCOMPARE(h.settings().quality().get(), QStringLiteral("Best"));
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
