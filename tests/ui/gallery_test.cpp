// The Recent Downloads gallery: cards, stripes and selection, the scrollbar rule, the wheel, and
// the card a finished download adds.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>
#include <functional>

#include "common/opening.h"
#include "gallery/recent_downloads.h"
#include "gallery/thumbnail_cache.h"
#include "gallery/thumbnails.h"
#include "harness.h"
#include "tool_locations.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

QList<QStringList> g_launched;

QString recording_hook(const QStringList& argv) {
    g_launched.append(argv);
    return {};
}

template <class W = QWidget>
W* find(QWidget* parent, const QString& name) {
    auto* found = parent->findChild<W*>(name);
    if (!found) qFatal("no widget %s", qPrintable(name));
    return found;
}

// A part of card `index`: frame, image, right, title, buttons, open, show or sep.
template <class W = QWidget>
W* card(Harness& h, int index, const char* part) {
    return find<W>(&h.window(), QStringLiteral("card_%1_%2").arg(index).arg(QLatin1String(part)));
}

QScrollArea* view(Harness& h) {
    return find<QScrollArea>(&h.window(), QStringLiteral("gallery_view"));
}
QWidget* viewport(Harness& h) {
    return view(h)->viewport();
}
QScrollBar* view_bar(Harness& h) {
    return view(h)->verticalScrollBar();
}
// The hosted frame that holds the cards.
QWidget* inner(Harness& h) {
    return find(&h.window(), QStringLiteral("gallery_inner"));
}
// The gallery's own scrollbar, beside the view.
QScrollBar* scrollbar(Harness& h) {
    return find<QScrollBar>(&h.window(), QStringLiteral("gallery_scroll"));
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

void show(Harness& h) {
    h.window().show();
    if (!QTest::qWaitForWindowExposed(&h.window())) qFatal("window not exposed");
}

// Makes the gallery's view exactly `height` pixels tall by resizing the window.
bool set_view_height(Harness& h, int height) {
    MainWindow& w = h.window();
    for (int tries = 0; tries < 5 && viewport(h)->height() != height; ++tries) {
        w.resize(w.width(), w.height() + height - viewport(h)->height());
        if (QTest::qWaitFor([&] { return viewport(h)->height() == height; }, 2000)) break;
    }
    return viewport(h)->height() == height;
}

void wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

// Cards whose thumbnail shows a picture.
int cards_with_pictures(Harness& h) {
    int n = 0;
    for (int i = 0; i < h.gallery().count(); ++i)
        if (!card<QLabel>(h, i, "image")->pixmap().isNull()) ++n;
    return n;
}

void start_download(Harness& h) {
    h.form().set_link(QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345"));
    h.click("btn_download");
}

}  // namespace

class GalleryTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        g_launched.clear();
        set_launch_hook(&recording_hook);
    }
    void cleanup() { set_launch_hook(nullptr); }

    void cards_are_striped_and_built_in_order() {
        Harness h;
        show(h);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 3; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/Clip %1.mp4").arg(i),
                              i == 1 ? std::nullopt : std::optional<QString>(thumb));
        QCOMPARE(h.gallery().count(), 3);
        QCOMPARE(cards_with_pictures(h), 2);

        QLayout* cards = inner(h)->layout();
        const QStringList stripes{QStringLiteral("#ffffff"), QStringLiteral("#f6f6f6"),
                                  QStringLiteral("#ffffff")};
        for (int i = 0; i < 3; ++i) {
            QWidget* frame = card(h, i, "frame");
            auto* title = card<QLabel>(h, i, "title");
            for (QWidget* w :
                 {frame, card(h, i, "image"), card(h, i, "right"), static_cast<QWidget*>(title)}) {
                QCOMPARE(background(w), stripes[i]);
                QVERIFY(w->autoFillBackground());
            }
            QCOMPARE(painted(frame, QPoint(2, 2)), stripes[i]);
            QCOMPARE(title->palette().color(QPalette::WindowText).name(),
                     QStringLiteral("#000000"));
            QCOMPARE(title->text(), QStringLiteral("Clip %1.mp4").arg(i));
            // The button row keeps the window colour, not the stripe.
            QCOMPARE(background(card(h, i, "buttons")), QStringLiteral("#f0f0f0"));
            // Separator above the card, both in the hosted frame, in this order.
            auto* sep = card<QFrame>(h, i, "sep");
            QCOMPARE(sep->frameShape(), QFrame::HLine);
            const int sep_at = cards->indexOf(sep);
            QVERIFY(sep_at >= 0);
            QCOMPARE(cards->indexOf(frame), sep_at + 2);
            QVERIFY(sep->geometry().bottom() < frame->geometry().top());
            QCOMPARE(frame->width(), viewport(h)->width());
        }
        QVERIFY(card(h, 0, "frame")->geometry().bottom() < card(h, 1, "sep")->geometry().top());
        QCOMPARE(card<QPushButton>(h, 2, "open")->accessibleName(), QStringLiteral("Open"));
        QCOMPARE(card<QPushButton>(h, 2, "show")->text(), QStringLiteral("Show in Folder"));
    }

    // A new card at the bottom leaves every card before it alone: none is moved, resized,
    // re-coloured or repainted; a new selection touches the two cards it concerns.
    void a_new_card_leaves_the_others_alone() {
        Harness h;
        show(h);
        for (int i = 0; i < 40; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/Clip %1.mp4").arg(i), std::nullopt);
        QTest::qWait(50);
        struct Watch : QObject {
            bool eventFilter(QObject* o, QEvent* e) override {
                switch (e->type()) {
                    case QEvent::Move:
                    case QEvent::Resize:
                    case QEvent::PaletteChange:
                    case QEvent::Paint:
                        seen << QStringLiteral("%1 %2").arg(o->objectName()).arg(int(e->type()));
                        break;
                    default:
                        break;
                }
                return false;
            }
            QStringList seen;
        } watch;
        for (int i = 0; i < 40; ++i)
            for (const char* part : {"sep", "frame", "image", "title", "right", "buttons"})
                card(h, i, part)->installEventFilter(&watch);
        h.recent().append(h.out_dir() + QStringLiteral("/Clip 40.mp4"), std::nullopt);
        QTest::qWait(50);
        QVERIFY2(watch.seen.isEmpty(), qPrintable(watch.seen.join(QStringLiteral(", "))));
        QVERIFY(card(h, 40, "sep")->geometry().top() > card(h, 39, "frame")->geometry().bottom());
        QCOMPARE(card(h, 40, "frame")->width(), viewport(h)->width());

        h.gallery().select(3);
        h.gallery().select(30);
        QTest::qWait(50);
        for (const QString& event : watch.seen)
            QVERIFY2(event.startsWith(QStringLiteral("card_3_")) ||
                         event.startsWith(QStringLiteral("card_30_")),
                     qPrintable(event));
        QVERIFY(!watch.seen.isEmpty());
    }

    void selection_moves_and_buttons_leave_it() {
        Harness h;
        show(h);
        Gallery& gallery = h.gallery();
        for (int i = 0; i < 4; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), std::nullopt);

        QTest::mouseClick(card(h, 1, "title"), Qt::LeftButton);
        QCOMPARE(gallery.selected(), std::optional<int>(1));
        QCOMPARE(background(card(h, 1, "frame")), QStringLiteral("#e8e8e8"));
        QCOMPARE(painted(card(h, 1, "right"), QPoint(1, 1)), QStringLiteral("#e8e8e8"));

        // The gap between the two buttons belongs to the button row.
        auto* open = card<QPushButton>(h, 3, "open");
        QTest::mouseClick(card(h, 3, "buttons"), Qt::LeftButton, {},
                          QPoint(open->geometry().right() + 3, open->geometry().center().y()));
        QCOMPARE(gallery.selected(), std::optional<int>(3));
        QCOMPARE(background(card(h, 3, "frame")), QStringLiteral("#e8e8e8"));
        QCOMPARE(background(card(h, 1, "frame")), QStringLiteral("#f6f6f6"));
        QCOMPARE(background(card(h, 1, "title")), QStringLiteral("#f6f6f6"));

        // Each selecting part of a card, at a point that no child covers.
        auto gap = [&](int i) {
            const QRect b = card(h, i, "open")->geometry();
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
            QWidget* target = card(h, c.card, c.name);
            QVERIFY(target->childAt(c.at(target)) == nullptr);
            QTest::mouseClick(target, Qt::LeftButton, {}, c.at(target));
            QVERIFY2(gallery.selected() == c.card, c.name);
        }
        QTest::mouseClick(card(h, 0, "title"), Qt::LeftButton, {}, QPoint(2, 2));
        QCOMPARE(gallery.selected(), std::optional<int>(0));
        QTest::mouseClick(card(h, 0, "title"), Qt::RightButton, {}, QPoint(2, 2));
        QTest::mouseClick(card(h, 2, "title"), Qt::RightButton, {}, QPoint(2, 2));
        QCOMPARE(gallery.selected(), std::optional<int>(0));

        QTest::mouseClick(card<QPushButton>(h, 2, "open"), Qt::LeftButton);
        QTest::mouseClick(card<QPushButton>(h, 1, "show"), Qt::LeftButton);
        QCOMPARE(gallery.selected(), std::optional<int>(0));
        QCOMPARE(g_launched.size(), 2);
        QCOMPARE(g_launched[0], orbek::test::opened(h.out_dir() + QStringLiteral("/c2.mp4")));
        QVERIFY(h.boxes().empty());
    }

    void thumbnail_opens_and_placeholder_does_not() {
        Harness h;
        show(h);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 360, 202);
        QFile::copy(thumb, h.out_dir() + QStringLiteral("/broken.png"));
        QFile broken(h.out_dir() + QStringLiteral("/broken.png"));
        QVERIFY(broken.resize(40));
        h.recent().append(QStringLiteral("/m/with.mp4"), thumb);
        h.recent().append(QStringLiteral("/m/none.mp4"), std::nullopt);
        h.recent().append(QStringLiteral("/m/broken.mp4"), broken.fileName());

        auto* with = card<QLabel>(h, 0, "image");
        QVERIFY(!with->pixmap().isNull());
        QCOMPARE(with->pixmap().size(), QSize(180, 101));
        QCOMPARE(with->cursor().shape(), Qt::PointingHandCursor);
        for (int i : {1, 2}) {
            auto* none = card<QLabel>(h, i, "image");
            QCOMPARE(none->text(), QStringLiteral("[no thumb]"));
            QVERIFY(none->pixmap().isNull());
            QVERIFY(!none->testAttribute(Qt::WA_SetCursor));
            QCOMPARE(none->cursor().shape(), Qt::ArrowCursor);
            QCOMPARE(none->palette().color(QPalette::WindowText).name(), QStringLiteral("#000000"));
        }
        QCOMPARE(cards_with_pictures(h), 1);

        QTest::mouseClick(card(h, 1, "image"), Qt::LeftButton);
        QCOMPARE(h.gallery().selected(), std::optional<int>(1));
        QVERIFY(g_launched.isEmpty());

        QTest::mouseClick(with, Qt::LeftButton);
        QCOMPARE(h.gallery().selected(), std::optional<int>(0));
        QCOMPARE(g_launched,
                 (QList<QStringList>{orbek::test::opened(QStringLiteral("/m/with.mp4"))}));
    }

    // The rule with its 2-pixel slack, the scrollbar beside the view, and no horizontal scrolling.
    void scrollbar_shows_only_beyond_two_pixels() {
        Harness h;
        show(h);
        Gallery& gallery = h.gallery();
        QScrollBar* bar = scrollbar(h);
        QVERIFY(bar->isHidden());
        QVERIFY(!gallery.content_scrollable() && !gallery.scrollbar_shown());
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 3; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        const int content = inner(h)->height();
        QCOMPARE(content, inner(h)->layout()->sizeHint().height());
        QVERIFY(content > 300);
        const int wide = viewport(h)->width();

        QVERIFY(set_view_height(h, content - 2));
        QVERIFY(!gallery.content_scrollable() && !gallery.scrollbar_shown());
        QVERIFY(bar->isHidden());
        wheel(viewport(h), -120);
        QCOMPARE(view_bar(h)->value(), 0);

        QVERIFY(set_view_height(h, content - 3));
        QVERIFY(gallery.content_scrollable() && gallery.scrollbar_shown());
        QTRY_VERIFY(bar->isVisible());
        // The scrollbar stands beside the view, which narrows, and the cards with it.
        QTRY_VERIFY(bar->width() > 0);
        QTRY_COMPARE(viewport(h)->width(), wide - bar->width());
        QCOMPARE(bar->geometry().left(), view(h)->geometry().right() + 1);
        QCOMPARE(bar->height(), view(h)->height());
        QCOMPARE(inner(h)->width(), viewport(h)->width());
        QCOMPARE(card(h, 0, "frame")->width(), viewport(h)->width());
        QCOMPARE(inner(h)->height(), content);
        QCOMPARE(view(h)->horizontalScrollBar()->maximum(), 0);
        wheel(viewport(h), -120);
        QCOMPARE(view_bar(h)->value(), 3);  // a unit is more, the region ends 3 pixels on

        QVERIFY(set_view_height(h, content + 40));
        QVERIFY(!gallery.content_scrollable());
        QTRY_VERIFY(bar->isHidden());
        QTRY_COMPARE(viewport(h)->width(), wide);
        QCOMPARE(view_bar(h)->value(), 0);
    }

    void wheel_scrolls_by_tenths_of_the_view_only_over_the_gallery() {
        Harness h;
        show(h);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 6; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        QVERIFY(set_view_height(h, 200));  // a unit is 20 pixels
        QVERIFY(h.gallery().content_scrollable());
        QScrollBar* bar = view_bar(h);

        wheel(viewport(h), 120);  // already at the top
        QCOMPARE(bar->value(), 0);
        wheel(card(h, 0, "title"), -360);
        QCOMPARE(bar->value(), 60);
        wheel(card(h, 1, "open"), 120);
        QCOMPARE(bar->value(), 40);
        wheel(card(h, 1, "image"), 60);
        QCOMPARE(bar->value(), 40);
        wheel(card(h, 2, "sep"), -240);
        QCOMPARE(bar->value(), 80);
        QCOMPARE(inner(h)->y(), -80);

        // Elsewhere the wheel leaves the gallery alone, also over its own scrollbar.
        h.click("btn_log");
        for (int i = 0; i < 30; ++i) h.log().append(QStringLiteral("line %1").arg(i));
        MainWindow* w = &h.window();
        for (QWidget* target :
             {find<LineView>(w, QStringLiteral("log"))->viewport(),
              find(w, QStringLiteral("url_entry")), find(w, QStringLiteral("status_label")),
              find(w, QStringLiteral("btn_download")), static_cast<QWidget*>(scrollbar(h))})
            wheel(target, -120);
        QCOMPARE(bar->value(), 80);

        // The ends hold.
        wheel(viewport(h), -120 * 1000);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(bar->maximum(), inner(h)->height() - viewport(h)->height());
        wheel(viewport(h), 120 * 1000);
        QCOMPARE(bar->value(), 0);
    }

    // The separate scrollbar mirrors the view both ways; a new card does not move the view.
    void scrollbar_and_view_are_linked() {
        Harness h;
        show(h);
        const QString thumb = make_png(h.out_dir() + QStringLiteral("/t.png"), 180, 101);
        for (int i = 0; i < 4; ++i)
            h.recent().append(h.out_dir() + QStringLiteral("/c%1.mp4").arg(i), thumb);
        QVERIFY(set_view_height(h, 250));
        QScrollBar* bar = view_bar(h);
        QScrollBar* mirror = scrollbar(h);
        auto same = [&] {
            return mirror->minimum() == bar->minimum() && mirror->maximum() == bar->maximum() &&
                   mirror->pageStep() == bar->pageStep() && mirror->value() == bar->value();
        };
        QTRY_VERIFY(same());
        QCOMPARE(mirror->pageStep(), 250);

        mirror->setValue(70);
        QCOMPARE(bar->value(), 70);
        QCOMPARE(inner(h)->y(), -70);
        wheel(viewport(h), -120);
        QCOMPARE(mirror->value(), 95);

        bar->setValue(0);
        const int old_max = bar->maximum();
        h.recent().append(h.out_dir() + QStringLiteral("/late.mp4"), thumb);
        QCOMPARE(bar->value(), 0);
        QCOMPARE(inner(h)->y(), 0);
        QTRY_VERIFY(bar->maximum() > old_max);
        QVERIFY(same());  // the thumb shrinks: same page, longer range
    }

    // The whole road with the fake tools: the merged file and its thumbnail get the card.
    void finished_download_adds_its_card() {
        Harness h;
        show(h);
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
        start_download(h);
        QTRY_COMPARE(h.gallery().count(), 1);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QCOMPARE(card<QLabel>(h, 0, "title")->text(), QStringLiteral("Clip [abcDEF12345].mp4"));
        const QPixmap pixmap = card<QLabel>(h, 0, "image")->pixmap();
        QVERIFY(!pixmap.isNull());
        const auto [tw, th] = _scale_tuple(320, 180, THUMB_W, THUMB_H);
        QCOMPARE(pixmap.size(), IMAGING_OK ? QSize(tw, th) : QSize(160, 90));

        QTest::mouseClick(card<QPushButton>(h, 0, "open"), Qt::LeftButton);
        QCOMPARE(g_launched.last(),
                 orbek::test::opened(out + QStringLiteral("/Clip [abcDEF12345].mp4")));
    }

    // Restored cards get their pictures from the threads that decode them ahead: each card its
    // own picture, in the model's order, however the decodes end (large and small pictures in
    // turn). A download that ends while pictures are still coming gets its card at once, after
    // the restored ones, which are then made with pictures decoded here.
    void restored_cards_get_their_own_pictures_in_order() {
        Harness h;
        show(h);  // the cards far from the view let their pictures go, and scrolled to have them
                  // back
        const QString dir = h.out_dir();
        std::vector<QColor> shown;  // each card's colour, invalid for "[no thumb]"
        const auto batch = [&](int first, int n) {
            std::vector<RecentDownloads::Entry> entries;
            for (int i = first; i < first + n; ++i) {
                const QString media = dir + QStringLiteral("/Clip %1.mp4").arg(i);
                QFile(media).open(QIODevice::WriteOnly);
                std::optional<QString> thumb;
                QColor colour;
                if (i % 5 != 3) {
                    colour = QColor::fromHsv(i * 37 % 360, 220, 200);
                    const int w = i % 2 ? 1920 : 64;
                    QImage picture(w, w * 9 / 16, QImage::Format_RGB32);
                    picture.fill(colour);
                    thumb = dir + QStringLiteral("/Clip %1.png").arg(i);
                    if (!picture.save(*thumb)) qFatal("cannot save %s", qPrintable(*thumb));
                }
                if (i % 7 == 6) thumb = dir + QStringLiteral("/gone.png");  // not there
                if (i % 7 == 6) colour = QColor();
                entries.push_back({media, thumb});
                shown.push_back(colour);
            }
            h.recent().restore(std::move(entries));
        };
        auto* view = h.gallery().findChild<QScrollArea*>(QStringLiteral("gallery_view"));
        QVERIFY(view);
        const auto check = [&] {
            for (int i = 0; i < h.gallery().count(); ++i) {
                // A card far from the view has its picture back once it comes near.
                view->verticalScrollBar()->setValue(card<QWidget>(h, i, "frame")->y());
                QTest::qWait(0);
                auto* image = card<QLabel>(h, i, "image");
                if (!shown[std::size_t(i)].isValid()) {
                    QCOMPARE(image->text(), QStringLiteral("[no thumb]"));
                    continue;
                }
                const QImage pixels = image->pixmap().toImage();
                QVERIFY2(!pixels.isNull(), qPrintable(QString::number(i)));
                const QColor got = pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
                const QColor want = shown[std::size_t(i)];
                QVERIFY2(
                    std::abs(got.red() - want.red()) <= 2 &&
                        std::abs(got.green() - want.green()) <= 2 &&
                        std::abs(got.blue() - want.blue()) <= 2,
                    qPrintable(
                        QStringLiteral("card %1: %2, not %3").arg(i).arg(got.name(), want.name())));
            }
        };

        // A picture of a card no longer remembered leaves the cache once the restore is done.
        const QString stray = thumb_cache_folder() + QStringLiteral("/stray.png");
        QVERIFY(QDir().mkpath(thumb_cache_folder()));
        QVERIFY(QImage(make_png(dir + QStringLiteral("/stray-source.png"), 16, 9)).save(stray));
        batch(0, 30);
        QTRY_COMPARE(h.gallery().count(), 30);
        QTRY_VERIFY(!QFileInfo::exists(stray));
        // ...and keeps one for each card with a picture.
        const auto with_picture =
            std::count_if(shown.begin(), shown.end(), [](const QColor& c) { return c.isValid(); });
        QTRY_COMPARE(QDir(thumb_cache_folder()).entryList({QStringLiteral("*.png")}).size(),
                     static_cast<int>(with_picture));
        // Far below the view, a card holds no picture until it comes near (once the cache has
        // it: a first restore writes its files after its cards are made).
        QTRY_VERIFY(card<QLabel>(h, 29, "image")->pixmap().isNull());
        check();

        batch(30, 30);
        h.recent().append(dir + QStringLiteral("/Fresh.mp4"), std::nullopt);
        shown.push_back(QColor());
        QCOMPARE(h.gallery().count(), 61);
        QCOMPARE(card<QLabel>(h, 60, "title")->text(), QStringLiteral("Fresh.mp4"));
        check();
        QTest::qWait(200);  // what was still being decoded for those cards ends, unused
        QCOMPARE(h.gallery().count(), 61);
    }

    // Where the thumbnails' cache cannot be written, every card keeps its picture, near the
    // view or not.
    void without_a_cache_every_card_keeps_its_picture() {
        Harness h;
        show(h);
        const QString cache = thumb_cache_folder();
        QVERIFY(QDir().mkpath(QFileInfo(cache).absolutePath()));
        QDir(cache).removeRecursively();
        QFile blocker(cache);  // a file where the folder would be
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        std::vector<RecentDownloads::Entry> entries;
        for (int i = 0; i < 30; ++i) {
            const QString media = h.out_dir() + QStringLiteral("/Clip %1.mp4").arg(i);
            QFile(media).open(QIODevice::WriteOnly);
            entries.push_back(
                {media, make_png(h.out_dir() + QStringLiteral("/Clip %1.png").arg(i), 320, 180)});
        }
        h.recent().restore(std::move(entries));
        QTRY_COMPARE(h.gallery().count(), 30);
        for (int i = 0; i < 30; ++i)
            QVERIFY2(!card<QLabel>(h, i, "image")->pixmap().isNull(),
                     qPrintable(QString::number(i)));
        QFile::remove(cache);
    }

    // The result is looked up in the folder the download started with, whatever the field says
    // by the time it ends.
    void result_is_looked_up_where_the_download_started() {
        Harness h;
        const QString out = h.out_dir();
        h.default_attempt(
            QStringLiteral("OUT='%1'\n"
                           "echo \"[download] Destination: $OUT/Clip [abcDEF12345].f137.mp4\"\n"
                           ": > \"$OUT/Clip [abcDEF12345].mkv\"\n"
                           "while [ ! -f '%2/go' ]; do sleep 0.02; done\n"
                           "exit 0\n")
                .arg(out, h.plan_dir()));
        start_download(h);
        QTRY_VERIFY(h.jobs().state() == JobController::State::Running);
        h.settings().out_dir() = h.home() + QStringLiteral("/elsewhere");
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY(h.wait_idle());
        QCOMPARE(h.gallery().count(), 1);
        QCOMPARE(card<QLabel>(h, 0, "title")->text(), QStringLiteral("Clip [abcDEF12345].mkv"));
        QCOMPARE(card<QLabel>(h, 0, "image")->text(), QStringLiteral("[no thumb]"));
    }

    void nothing_to_present_adds_no_card() {
        Harness h;
        h.default_attempt(QStringLiteral("echo '[download] 100% of 1MiB'\nexit 0\n"));
        start_download(h);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QCOMPARE(h.gallery().count(), 0);

        // A folder that cannot be listed ends the presentation without a word: the download's
        // folder is gone by its end, and the file it named lies elsewhere.
        h.default_attempt(
            QStringLiteral("echo '[download] Destination: /gone/Clip [abcDEF12345].f137.mp4'\n"
                           "rm -rf '%1'\nexit 0\n")
                .arg(h.out_dir()));
        start_download(h);
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 2);
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
        QVERIFY(!QDir(h.out_dir()).exists());
        QCOMPARE(h.gallery().count(), 0);
        QVERIFY(h.boxes().empty());
    }
};

QTEST_MAIN(GalleryTest)
#include "gallery_test.moc"
