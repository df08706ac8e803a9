// The Recent Downloads gallery: cards, stripes and selection, the scrollbar rule, the wheel, and
// the card a finished download adds.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <functional>

#include "harness.h"
#include "opening.h"
#include "thumbnails.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

QList<QStringList> g_launched;

QString recording_hook(const QStringList& argv) {
    g_launched.append(argv);
    return {};
}

template <class W = QWidget>
W* part(App& app, int index, const char* name) {
    return app.findChild<W*>(QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(name)));
}

QString background(QWidget* w) {
    return w->palette().color(QPalette::Window).name();
}

// What the screen shows at a point of the widget.
QString painted(QWidget* w, QPoint at) {
    return w->grab().toImage().pixelColor(at).name();
}

QString make_png(const QString& path, int w, int h) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(30, 120, 200));
    if (!image.save(path)) qFatal("cannot save %s", qPrintable(path));
    return path;
}

void show(App& app) {
    app.show();
    if (!QTest::qWaitForWindowExposed(&app)) qFatal("window not exposed");
}

QScrollBar* view_bar(App& app) {
    return app.gallery_canvas->verticalScrollBar();
}
QWidget* viewport(App& app) {
    return app.gallery_canvas->viewport();
}

// Makes the gallery's view exactly `height` pixels tall by resizing the window.
bool set_view_height(App& app, int height) {
    for (int tries = 0; tries < 5 && viewport(app)->height() != height; ++tries) {
        app.resize(app.width(), app.height() + height - viewport(app)->height());
        if (QTest::qWaitFor([&] { return viewport(app)->height() == height; }, 2000)) break;
    }
    return viewport(app)->height() == height;
}

void wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

}  // namespace

class GalleryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void initTestCase() { init_tool_locations("", init_imaging()); }
    void init() {
        g_launched.clear();
        set_launch_hook(&recording_hook);
    }
    void cleanup() { set_launch_hook(nullptr); }

    void cards_are_striped_and_built_in_order() {
        Harness h;
        App& app = h.app();
        show(app);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 3; ++i)
            app.add_download_card(h.out_dir() + QStringLiteral("/Clip %1.mp4").arg(i),
                                  i == 1 ? std::nullopt : std::optional<QString>(thumb));
        QCOMPARE(app._rows.size(), std::size_t(3));
        QCOMPARE(app._thumb_images.size(), std::size_t(2));

        const QStringList stripes{QStringLiteral("#ffffff"), QStringLiteral("#f6f6f6"),
                                  QStringLiteral("#ffffff")};
        for (int i = 0; i < 3; ++i) {
            const GalleryRow& row = app._rows[std::size_t(i)];
            for (QWidget* w : {row.frame, static_cast<QWidget*>(row.img_label), row.right,
                               static_cast<QWidget*>(row.title)}) {
                QCOMPARE(background(w), stripes[i]);
                QVERIFY(w->autoFillBackground());
            }
            QCOMPARE(painted(row.frame, QPoint(2, 2)), stripes[i]);
            QCOMPARE(row.title->palette().color(QPalette::WindowText).name(),
                     QStringLiteral("#000000"));
            QCOMPARE(row.title->text(), QStringLiteral("Clip %1.mp4").arg(i));
            // The button row keeps the window colour, not the stripe.
            QCOMPARE(background(part(app, i, "buttons")), QStringLiteral("#f0f0f0"));
            // Separator above the card, both in the hosted frame, in this order.
            QVERIFY(row.sep && row.sep->frameShape() == QFrame::HLine);
            const int sep_at = app.gallery_inner_layout->indexOf(row.sep);
            QVERIFY(sep_at >= 0);
            QCOMPARE(app.gallery_inner_layout->indexOf(row.frame), sep_at + 2);
            QVERIFY(row.sep->geometry().bottom() < row.frame->geometry().top());
            QCOMPARE(row.frame->width(), viewport(app)->width());
        }
        QVERIFY(app._rows[0].frame->geometry().bottom() < app._rows[1].sep->geometry().top());
        QCOMPARE(part<QPushButton>(app, 2, "open")->accessibleName(), QStringLiteral("Open"));
        QCOMPARE(part<QPushButton>(app, 2, "show")->text(), QStringLiteral("Show in Folder"));
    }

    void selection_moves_and_buttons_leave_it() {
        Harness h;
        App& app = h.app();
        show(app);
        for (int i = 0; i < 4; ++i)
            app.add_download_card(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), std::nullopt);

        QTest::mouseClick(app._rows[1].title, Qt::LeftButton);
        QCOMPARE(app._selected_row, std::optional<int>(1));
        QCOMPARE(background(app._rows[1].frame), QStringLiteral("#e8e8e8"));
        QCOMPARE(painted(app._rows[1].right, QPoint(1, 1)), QStringLiteral("#e8e8e8"));

        // The gap between the two buttons belongs to the button row.
        auto* open = part<QPushButton>(app, 3, "open");
        QTest::mouseClick(part(app, 3, "buttons"), Qt::LeftButton, {},
                          QPoint(open->geometry().right() + 3, open->geometry().center().y()));
        QCOMPARE(app._selected_row, std::optional<int>(3));
        QCOMPARE(background(app._rows[3].frame), QStringLiteral("#e8e8e8"));
        QCOMPARE(background(app._rows[1].frame), QStringLiteral("#f6f6f6"));
        QCOMPARE(background(app._rows[1].title), QStringLiteral("#f6f6f6"));

        // Each selecting part of a card, at a point that no child covers.
        auto gap = [&](int i) {
            const QRect b = part(app, i, "open")->geometry();
            return QPoint(b.right() + 3, b.center().y());
        };
        auto corner = [](QWidget* w) { return QPoint(w->width() - 2, w->height() - 2); };
        const struct {
            int card;
            const char* name;
            std::function<QPoint(QWidget*)> at;
        } clicks[] = {
            {0, "frame", [](QWidget*) { return QPoint(2, 2); }},
            {2, "image", [](QWidget*) { return QPoint(2, 2); }},
            {1, "right", corner},
            {3, "title", [](QWidget*) { return QPoint(2, 2); }},
            {0, "buttons", [&](QWidget*) { return gap(0); }},
        };
        for (const auto& c : clicks) {
            QWidget* target = part(app, c.card, c.name);
            QVERIFY(target->childAt(c.at(target)) == nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, c.at(target));
            QVERIFY2(app._selected_row == c.card, c.name);
        }
        QTest::mouseClick(part(app, 0, "title"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(app._selected_row, std::optional<int>(0));
        QTest::mouseClick(part(app, 0, "title"), Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseClick(part(app, 2, "title"), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(app._selected_row, std::optional<int>(0));

        QTest::mouseClick(part<QPushButton>(app, 2, "open"), Qt::LeftButton);
        QTest::mouseClick(part<QPushButton>(app, 1, "show"), Qt::LeftButton);
        QCOMPARE(app._selected_row, std::optional<int>(0));
        QCOMPARE(g_launched.size(), 2);
        QCOMPARE(g_launched[0], (QStringList{QStringLiteral("xdg-open"),
                                             h.out_dir() + QStringLiteral("/c2.mp4")}));
        QVERIFY(h.boxes().empty());
    }

    void thumbnail_opens_and_placeholder_does_not() {
        Harness h;
        App& app = h.app();
        show(app);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 360, 202);
        QFile::copy(thumb, h.out_dir() + QStringLiteral("/broken.png"));
        QFile broken(h.out_dir() + QStringLiteral("/broken.png"));
        QVERIFY(broken.resize(40));
        app.add_download_card(QStringLiteral("/m/with.mp4"), thumb);
        app.add_download_card(QStringLiteral("/m/none.mp4"), std::nullopt);
        app.add_download_card(QStringLiteral("/m/broken.mp4"), broken.fileName());

        QLabel* with = app._rows[0].img_label;
        QVERIFY(!with->pixmap().isNull());
        QCOMPARE(with->pixmap().size(), QSize(180, 101));
        QCOMPARE(with->cursor().shape(), Qt::PointingHandCursor);
        for (int i : {1, 2}) {
            QLabel* none = app._rows[std::size_t(i)].img_label;
            QCOMPARE(none->text(), QStringLiteral("[no thumb]"));
            QVERIFY(none->pixmap().isNull());
            QVERIFY(!none->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(none->cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(none->palette().color(QPalette::WindowText).name(), QStringLiteral("#000000"));
        }
        QCOMPARE(app._thumb_images.size(), std::size_t(1));

        QTest::mouseClick(app._rows[1].img_label, Qt::LeftButton);
        QCOMPARE(app._selected_row, std::optional<int>(1));
        QVERIFY(g_launched.isEmpty());

        QTest::mouseClick(with, Qt::LeftButton);
        QCOMPARE(app._selected_row, std::optional<int>(0));
        QCOMPARE(g_launched,
                 (QList<QStringList>{{QStringLiteral("xdg-open"), QStringLiteral("/m/with.mp4")}}));
    }

    // The rule with its 2-pixel slack, the scrollbar beside the view, and no horizontal scrolling.
    void scrollbar_shows_only_beyond_two_pixels() {
        Harness h;
        App& app = h.app();
        show(app);
        QVERIFY(app.gallery_scroll->isHidden());
        QVERIFY(!app._content_scrollable && !app._scrollbar_visible);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 3; ++i)
            app.add_download_card(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        const int content = app.gallery_inner->height();
        QCOMPARE(content, app.gallery_inner_layout->sizeHint().height());
        QVERIFY(content > 300);
        const int wide = viewport(app)->width();

        QVERIFY(set_view_height(app, content - 2));
        QVERIFY(!app._content_scrollable && !app._scrollbar_visible);
        QVERIFY(app.gallery_scroll->isHidden());
        wheel(viewport(app), -120);
        QCOMPARE(view_bar(app)->value(), 0);

        QVERIFY(set_view_height(app, content - 3));
        QVERIFY(app._content_scrollable && app._scrollbar_visible);
        QTRY_VERIFY(app.gallery_scroll->isVisible());
        // The scrollbar stands beside the view, which narrows, and the cards with it.
        QTRY_VERIFY(app.gallery_scroll->width() > 0);
        QTRY_COMPARE(viewport(app)->width(), wide - app.gallery_scroll->width());
        QCOMPARE(app.gallery_scroll->geometry().left(), app.gallery_canvas->geometry().right() + 1);
        QCOMPARE(app.gallery_scroll->height(), app.gallery_canvas->height());
        QCOMPARE(app.gallery_inner->width(), viewport(app)->width());
        QCOMPARE(app._rows[0].frame->width(), viewport(app)->width());
        QCOMPARE(app.gallery_inner->height(), content);
        QCOMPARE(app.gallery_canvas->horizontalScrollBar()->maximum(), 0);
        wheel(viewport(app), -120);
        QCOMPARE(view_bar(app)->value(), 3);  // a unit is more, the region ends 3 pixels on

        QVERIFY(set_view_height(app, content + 40));
        QVERIFY(!app._content_scrollable);
        QTRY_VERIFY(app.gallery_scroll->isHidden());
        QTRY_COMPARE(viewport(app)->width(), wide);
        QCOMPARE(view_bar(app)->value(), 0);
    }

    void wheel_scrolls_by_tenths_of_the_view_only_over_the_gallery() {
        Harness h;
        App& app = h.app();
        show(app);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 6; ++i)
            app.add_download_card(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        QVERIFY(set_view_height(app, 200));  // a unit is 20 pixels
        QVERIFY(app._content_scrollable);
        QScrollBar* bar = view_bar(app);

        wheel(viewport(app), 120);  // already at the top
        QCOMPARE(bar->value(), 0);
        wheel(app._rows[0].title, -360);
        QCOMPARE(bar->value(), 60);
        wheel(part(app, 1, "open"), 120);
        QCOMPARE(bar->value(), 40);
        wheel(app._rows[1].img_label, 60);
        QCOMPARE(bar->value(), 40);
        wheel(app._rows[2].sep, -240);
        QCOMPARE(bar->value(), 80);
        QCOMPARE(app.gallery_inner->y(), -80);

        // Elsewhere the wheel leaves the gallery alone, also over its own scrollbar.
        app.toggle_log();
        for (int i = 0; i < 30; ++i) app.logln(QStringLiteral("line %1").arg(i));
        for (QWidget* w :
             {app.log->viewport(), static_cast<QWidget*>(app.url_entry),
              static_cast<QWidget*>(app.status_label), static_cast<QWidget*>(app.btn_download),
              static_cast<QWidget*>(app.gallery_scroll)})
            wheel(w, -120);
        QCOMPARE(bar->value(), 80);

        // The ends hold.
        wheel(viewport(app), -120 * 1000);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum(), app.gallery_inner->height() - viewport(app)->height());
        wheel(viewport(app), 120 * 1000);
        QCOMPARE(bar->value(), 0);
    }

    // The separate scrollbar mirrors the view both ways; a new card does not move the view.
    void scrollbar_and_view_are_linked() {
        Harness h;
        App& app = h.app();
        show(app);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 4; ++i)
            app.add_download_card(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        QVERIFY(set_view_height(app, 250));
        QScrollBar* bar = view_bar(app);
        QScrollBar* mirror = app.gallery_scroll;
        auto same = [&] {
            return mirror->minimum() == bar->minimum() && mirror->maximum() == bar->maximum() &&
                   mirror->pageStep() == bar->pageStep() && mirror->value() == bar->value();
        };
        QTRY_VERIFY(same());
        QCOMPARE(mirror->pageStep(), 250);

        mirror->setValue(70);
        QCOMPARE(bar->value(), 70);
        QCOMPARE(app.gallery_inner->y(), -70);
        wheel(viewport(app), -120);
        QCOMPARE(mirror->value(), 95);

        bar->setValue(0);
        const int old_max = bar->maximum();
        app.add_download_card(h.out_dir() + QStringLiteral("/late.mp4"), thumb);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(app.gallery_inner->y(), 0);
        QTRY_VERIFY(bar->maximum() > old_max);
        QVERIFY(same());  // the thumb shrinks: same page, longer range
    }

    // The whole road with the fake tools: the merged file and its thumbnail get the card.
    void finished_download_adds_its_card() {
        Harness h;
        App& app = h.app();
        show(app);
        const QString out = h.out_dir();
        const QString png = make_png(h.plan_dir() + QStringLiteral("/thumb.png"), 320, 180);
        h.default_attempt(
            QStringLiteral(
                "OUT='%1'\n"
                "echo \"[download] Destination: $OUT/Clip [abcDEF12345].f137.mp4\"\n"
                ": > \"$OUT/Clip [abcDEF12345].f137.mp4\"\n"
                "cp '%2' \"$OUT/Clip [abcDEF12345].png\"\n"
                "echo \"[Merger] Merging formats into \\\"$OUT/Clip [abcDEF12345].mp4\\\"\"\n"
                ": > \"$OUT/Clip [abcDEF12345].mp4\"\n"
                "exit 0\n")
                .arg(out, png));
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QTRY_COMPARE(app._rows.size(), std::size_t(1));
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status.get(), QStringLiteral("✅ Done"));
        QCOMPARE(app._rows[0].title->text(), QStringLiteral("Clip [abcDEF12345].mp4"));
        const QPixmap pixmap = app._rows[0].img_label->pixmap();
        QVERIFY(!pixmap.isNull());
        const auto [tw, th] = _scale_tuple(320, 180, THUMB_W, THUMB_H);
        QCOMPARE(pixmap.size(), IMAGING_OK ? QSize(tw, th) : QSize(160, 90));

        QTest::mouseClick(part<QPushButton>(app, 0, "open"), Qt::LeftButton);
        QCOMPARE(g_launched.last(), (QStringList{QStringLiteral("xdg-open"),
                                                 out + QStringLiteral("/Clip [abcDEF12345].mp4")}));
    }

    // The result is looked up in the folder the download started with, whatever the field says
    // by the time it ends.
    void result_is_looked_up_where_the_download_started() {
        Harness h;
        App& app = h.app();
        const QString out = h.out_dir();
        h.default_attempt(
            QStringLiteral("OUT='%1'\n"
                           "echo \"[download] Destination: $OUT/Clip [abcDEF12345].f137.mp4\"\n"
                           ": > \"$OUT/Clip [abcDEF12345].mkv\"\n"
                           "while [ ! -f '%2/go' ]; do sleep 0.02; done\n"
                           "exit 0\n")
                .arg(out, h.plan_dir()));
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QTRY_VERIFY(app.running);
        app.out_dir = h.home() + QStringLiteral("/elsewhere");
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY(h.wait_idle());
        QCOMPARE(app._rows.size(), std::size_t(1));
        QCOMPARE(app._rows[0].title->text(), QStringLiteral("Clip [abcDEF12345].mkv"));
        QCOMPARE(app._rows[0].img_label->text(), QStringLiteral("[no thumb]"));
    }

    void nothing_to_present_adds_no_card() {
        Harness h;
        App& app = h.app();
        h.default_attempt(QStringLiteral("echo '[download] 100% of 1MiB'\nexit 0\n"));
        app.url = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");
        app.on_download();
        QVERIFY(h.wait_idle());
        QCOMPARE(app.status.get(), QStringLiteral("✅ Done"));
        QVERIFY(app._rows.empty());

        // A folder that cannot be listed ends the presentation without a word.
        app._candidate_path = QStringLiteral("/gone/Clip [abcDEF12345].f137.mp4");
        app._present_result(h.home() + QStringLiteral("/missing"));
        QVERIFY(app._rows.empty());
        QVERIFY(h.boxes().empty());
    }
};

QTEST_MAIN(GalleryTest)
#include "gallery_test.moc"
