// The log's view: what it holds, where it scrolls, what the user selects and copies, what it
// paints and when, and what a screen reader gets.
#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include "harness.h"
#include "log/line_view.h"

using namespace orbek;
using namespace orbek::test;

namespace {

// The text a plain text editor would hold for these lines.
QString joined(const QStringList& lines) {
    return lines.isEmpty() ? QString() : lines.join(u'\n') + u'\n';
}

QStringList numbered(int n, const QString& prefix = QStringLiteral("line")) {
    QStringList out;
    for (int i = 0; i < n; ++i) out << QStringLiteral("%1 %2").arg(prefix).arg(i);
    return out;
}

// A view of its own in a shown window of a fixed size.
struct Shown {
    explicit Shown(QStringList initial = {}) : lines(std::move(initial)) {
        view = new LineView(lines, &window);
        auto* column = new QVBoxLayout(&window);
        column->setContentsMargins(0, 0, 0, 0);
        column->addWidget(view);
        window.resize(320, 200);
        window.show();
        if (!QTest::qWaitForWindowExposed(&window)) qFatal("window not exposed");
        view->show_lines(lines.size());
    }
    void append(const QStringList& more) {
        lines += more;
        view->show_lines(lines.size());
    }
    QWidget window;
    QStringList lines;
    LineView* view;
};

void mouse(LineView* view, QEvent::Type type, QPoint at, Qt::KeyboardModifiers mods = {}) {
    const Qt::MouseButtons held =
        type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, view->viewport()->mapToGlobal(at), Qt::LeftButton, held, mods);
    QCoreApplication::sendEvent(view->viewport(), &event);
}

// The middle of the character at an offset, on screen.
QPoint at_offset(LineView* view, qsizetype offset) {
    const QRect r = view->offset_rect(offset);
    if (r.isEmpty()) qFatal("offset %lld is not on screen", static_cast<long long>(offset));
    return QPoint(r.left() + 1, r.center().y());
}

void key(LineView* view, Qt::Key k, Qt::KeyboardModifiers mods = {}) {
    QTest::keyClick(view, k, mods);
}

int count_colour(const QImage& image, QColor colour) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) == colour;
    return n;
}

// Counts the paints a widget gets.
struct PaintCounter : QObject {
    int paints = 0;
    bool eventFilter(QObject*, QEvent* event) override {
        paints += event->type() == QEvent::Paint;
        return false;
    }
};

}  // namespace

class LineViewTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    // The pane holds exactly the buffer whatever the order of floods, frames and toggles.
    void pane_text_equals_the_buffer() {
        Harness h;
        LogPane& log = h.log();
        auto* view = h.window().findChild<LineView*>(QStringLiteral("log"));
        auto pane_matches = [&] { return view->text() == joined(log.lines()); };
        log.append_lines(numbered(1000, QStringLiteral("before")));
        h.click("btn_log");
        QVERIFY(pane_matches());  // showing fills the pane at once
        // Lines of every kind: empty, wide, tabbed, far longer than the pane is wide.
        const QStringList odd{QString(), QStringLiteral("naïve ✅ 日本語 🙂"),
                              QStringLiteral("a\tb\tc"), QString(3000, u'x'), QString()};
        for (int i = 0; i < 50; ++i) {
            log.append_lines(numbered(97, QStringLiteral("flood %1").arg(i)));
            if (i % 7 == 0) log.append_lines(odd);
            if (i % 10 == 0) QCoreApplication::processEvents();
        }
        QTRY_VERIFY(pane_matches());
        QCOMPARE(view->count(), log.lines().size());
        h.click("btn_log");
        log.append_lines(numbered(10, QStringLiteral("hidden")));
        QVERIFY(view->text() != joined(log.lines()));  // a hidden pane is left alone
        h.click("btn_log");
        QVERIFY(pane_matches());
        QCOMPARE(view->text_between(0, 8), QStringLiteral("before 0"));
        QCOMPARE(view->line_span(view->length() - 1).first,
                 view->length() - 1 - QStringLiteral("hidden 9").size());
    }

    // The view shows the end whenever lines come, and otherwise stays where the user put it:
    // the keys, the wheel and the scroll bar move it.
    void follows_the_end_and_stays_where_scrolled() {
        Shown s(numbered(200));
        LineView* v = s.view;
        QScrollBar* bar = v->verticalScrollBar();
        QVERIFY(v->at_end());
        QCOMPARE(v->last_visible_line(), 200);  // the empty line after the last one
        QCOMPARE(bar->value(), bar->maximum());
        QVERIFY(bar->maximum() > 150 && bar->maximum() < 200);

        key(v, Qt::Key_Home);
        QCOMPARE(v->first_visible_line(), 0);
        QCoreApplication::processEvents();
        QCOMPARE(v->first_visible_line(), 0);
        key(v, Qt::Key_PageDown);
        QCOMPARE(v->first_visible_line(), bar->pageStep());
        key(v, Qt::Key_Down);
        QCOMPARE(v->first_visible_line(), bar->pageStep() + 1);
        key(v, Qt::Key_PageUp);
        QCOMPARE(v->first_visible_line(), 1);
        QWheelEvent wheel(QPointF(10, 10), v->viewport()->mapToGlobal(QPointF(10, 10)), {},
                          QPoint(0, -120), Qt::NoButton, {}, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(v->viewport(), &wheel);
        QVERIFY(v->first_visible_line() > 1);
        QVERIFY(!v->at_end());

        // A bigger view while scrolled up keeps the top line; at the end it stays at the end.
        const qsizetype top = v->first_visible_line();
        s.window.resize(320, 300);
        QTRY_COMPARE(v->viewport()->height(), 300 - 2 * v->frameWidth());
        QCOMPARE(v->first_visible_line(), top);
        s.append({QStringLiteral("new")});
        QVERIFY(v->at_end());
        QCOMPARE(v->last_visible_line(), 201);
        key(v, Qt::Key_Home);
        key(v, Qt::Key_End);
        QVERIFY(v->at_end());
        s.window.resize(320, 150);
        QTRY_COMPARE(v->viewport()->height(), 150 - 2 * v->frameWidth());
        QVERIFY(v->at_end());
        QCOMPARE(v->last_visible_line(), 201);
    }

    // Lines arriving at the end of a long log leave the scroll bar unpainted while its handle
    // stays where it is; when the handle moves or changes its length, the bar repaints.
    void the_scroll_bar_repaints_only_when_its_handle_moves() {
        Shown s(numbered(5000));
        QScrollBar* bar = s.view->verticalScrollBar();
        QTest::qWait(50);
        PaintCounter counter;
        bar->installEventFilter(&counter);
        for (int i = 0; i < 50; ++i) {
            s.append({QStringLiteral("more %1").arg(i)});
            QCoreApplication::processEvents();
        }
        QTest::qWait(50);
        QCOMPARE(bar->value(), bar->maximum());
        QCOMPARE(counter.paints, 0);
        key(s.view, Qt::Key_Home);
        QTRY_VERIFY(counter.paints > 0);

        // A log of a few pages: every new line shortens the handle.
        Shown few(numbered(15));
        QScrollBar* short_bar = few.view->verticalScrollBar();
        QTest::qWait(50);
        PaintCounter short_counter;
        short_bar->installEventFilter(&short_counter);
        for (int i = 0; i < 10; ++i) {
            const int before = short_counter.paints;
            few.append({QStringLiteral("more %1").arg(i)});
            QTRY_VERIFY2(short_counter.paints > before, qPrintable(QString::number(i)));
        }
    }

    // At the end, the last line shows whole even when it wraps onto more rows than fit.
    void a_long_last_line_shows_its_end() {
        for (int length : {200, 20000}) {
            Shown s(numbered(50));
            s.append({QString(length, u'w')});
            const qsizetype last_char = s.view->length() - 2;  // before the final line feed
            QVERIFY2(!s.view->offset_rect(last_char).isEmpty(),
                     qPrintable(QString::number(length)));
            QCOMPARE(s.view->text(), joined(s.lines));
        }
    }

    void selection_and_copy() {
        Shown s(numbered(20));
        LineView* v = s.view;
        QClipboard* clipboard = QGuiApplication::clipboard();
        key(v, Qt::Key_Home);
        auto start_of = [&](int line) {
            return v->line_span(v->text().indexOf(s.lines[line])).first;
        };

        // A drag from the start of line 2 into line 4.
        mouse(v, QEvent::MouseButtonPress, at_offset(v, start_of(2)));
        mouse(v, QEvent::MouseMove, at_offset(v, start_of(4) + 4));
        mouse(v, QEvent::MouseButtonRelease, at_offset(v, start_of(4) + 4));
        QCOMPARE(v->selected_text(), QStringLiteral("line 2\nline 3\nline"));
        key(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), QStringLiteral("line 2\nline 3\nline"));

        // Shift+click extends from the same anchor; new lines leave the selection alone.
        mouse(v, QEvent::MouseButtonPress, at_offset(v, start_of(1) + 2), Qt::ShiftModifier);
        mouse(v, QEvent::MouseButtonRelease, at_offset(v, start_of(1) + 2), Qt::ShiftModifier);
        QCOMPARE(v->selected_text(), QStringLiteral("ne 1\n"));
        s.append(numbered(100, QStringLiteral("more")));
        QCOMPARE(v->selected_text(), QStringLiteral("ne 1\n"));

        // A double click takes a word, a third click its whole line.
        key(v, Qt::Key_Home);
        const QPoint word = at_offset(v, start_of(3) + 1);
        mouse(v, QEvent::MouseButtonDblClick, word);
        mouse(v, QEvent::MouseButtonRelease, word);
        QCOMPARE(v->selected_text(), QStringLiteral("line"));
        mouse(v, QEvent::MouseButtonPress, word);
        mouse(v, QEvent::MouseButtonRelease, word);
        QCOMPARE(v->selected_text(), QStringLiteral("line 3"));

        // A drag below the view scrolls it and selects on.
        mouse(v, QEvent::MouseButtonPress, at_offset(v, start_of(0)));
        mouse(v, QEvent::MouseMove, QPoint(5, v->viewport()->height() + 20));
        QTRY_VERIFY(v->first_visible_line() > 3);
        mouse(v, QEvent::MouseButtonRelease, QPoint(5, v->viewport()->height() + 20));
        QVERIFY(v->selected_text().startsWith(QStringLiteral("line 0\nline 1\n")));
        QVERIFY(v->selected_text().count(u'\n') > 5);

        // Ctrl+A takes everything, as the text is.
        key(v, Qt::Key_A, Qt::ControlModifier);
        key(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), joined(s.lines));
        // A plain click drops the selection; copying then keeps the clipboard.
        mouse(v, QEvent::MouseButtonPress, QPoint(5, 5));
        mouse(v, QEvent::MouseButtonRelease, QPoint(5, 5));
        QVERIFY(!v->has_selection());
        key(v, Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(clipboard->text(), joined(s.lines));
    }

    void tab_moves_focus_through_the_view() {
        QStringList lines = numbered(3);
        QWidget window;
        auto* before = new QLineEdit(&window);
        auto* view = new LineView(lines, &window);
        auto* after = new QPushButton(QStringLiteral("x"), &window);
        auto* column = new QVBoxLayout(&window);
        for (QWidget* w : std::initializer_list<QWidget*>{before, view, after})
            column->addWidget(w);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window) || QTest::qWaitForWindowExposed(&window));
        before->setFocus();
        QTest::keyClick(before, Qt::Key_Tab);
        QVERIFY(view->hasFocus());
        QTest::keyClick(view, Qt::Key_Tab);
        QVERIFY(after->hasFocus());
    }

    // The colours of the palette: background, text and selection.
    void paints_in_the_palette() {
        Shown s({QStringLiteral("MMMM WWWW IIII"), QStringLiteral("second")});
        LineView* v = s.view;
        QPalette pal = v->palette();
        const QColor base(QStringLiteral("#343434")), text(QStringLiteral("#eaeaea")),
            highlight(QStringLiteral("#3070c0"));
        pal.setColor(QPalette::Base, base);
        pal.setColor(QPalette::Text, text);
        pal.setColor(QPalette::Highlight, highlight);
        v->setPalette(pal);
        QImage image = v->viewport()->grab().toImage();
        QCOMPARE(image.pixelColor(image.width() - 2, image.height() - 2), base);
        QVERIFY(count_colour(image, text) > 20);
        QCOMPARE(count_colour(image, highlight), 0);
        v->set_selection(0, 4);
        image = v->viewport()->grab().toImage();
        QVERIFY(count_colour(image, highlight) > 20);
    }

    // Lines that come within one frame reach the pane, and the screen, once: no line is painted
    // on its own.
    void a_frame_of_lines_is_painted_once() {
        Harness h;
        h.window().show();
        QVERIFY(QTest::qWaitForWindowExposed(&h.window()));
        LogPane& log = h.log();
        qint64 now = 0;
        log.frames().set_clock([&now] { return now; });
        h.click("btn_log");
        auto* view = h.window().findChild<LineView*>(QStringLiteral("log"));
        QTRY_VERIFY(view->viewport()->isVisible());
        QTest::qWait(50);
        PaintCounter counter;
        view->viewport()->installEventFilter(&counter);
        int frames = 0;
        connect(view, &LineView::countChanged, this, [&] { ++frames; });
        now += LogPane::FRAME_MS;
        for (int i = 0; i < 200; ++i) {
            log.append(QStringLiteral("line %1").arg(i));
            QCoreApplication::processEvents();
        }
        QTRY_COMPARE(view->count(), 200);
        QTest::qWait(3 * LogPane::FRAME_MS);
        // The clock stands still: after the first line, the rest come as frames end.
        QVERIFY2(frames >= 1 && frames < 200 / 4, qPrintable(QString::number(frames)));
        QVERIFY2(
            counter.paints >= 1 && counter.paints <= frames + 1,
            qPrintable(QStringLiteral("%1 paints, %2 frames").arg(counter.paints).arg(frames)));
        QVERIFY(view->at_end());
        QCOMPARE(view->last_visible_line(), 200);
    }

    void screen_readers_reach_the_text() {
        Harness h;
        h.log().append_lines({QStringLiteral("first line"), QStringLiteral("[download]  50.0%")});
        h.click("btn_log");
        auto* view = h.window().findChild<LineView*>(QStringLiteral("log"));
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(view);
        QVERIFY(a);
        QCOMPARE(a->role(), QAccessible::EditableText);
        QCOMPARE(a->text(QAccessible::Name), QStringLiteral("Log"));
        QVERIFY(a->state().readOnly && a->state().multiLine && a->state().focusable);
        QAccessibleTextInterface* t = a->textInterface();
        QVERIFY(t);
        const QString all = QStringLiteral("first line\n[download]  50.0%\n");
        QCOMPARE(t->characterCount(), all.size());
        QCOMPARE(t->text(0, t->characterCount()), all);
        QCOMPARE(a->text(QAccessible::Value), all);
        int start = -1, end = -1;
        QCOMPARE(t->textAtOffset(14, QAccessible::LineBoundary, &start, &end),
                 QStringLiteral("[download]  50.0%"));
        QCOMPARE(start, 11);
        QCOMPARE(end, 28);
        QCOMPARE(t->textAtOffset(2, QAccessible::WordBoundary, &start, &end),
                 QStringLiteral("first"));
        t->setSelection(0, 6, 10);
        QCOMPARE(view->selected_text(), QStringLiteral("line"));
        QCOMPARE(t->selectionCount(), 1);
        t->selection(0, &start, &end);
        QCOMPARE(start, 6);
        QCOMPARE(end, 10);
        t->removeSelection(0);
        QCOMPARE(t->selectionCount(), 0);
    }
};

QTEST_MAIN(LineViewTest)
#include "line_view_test.moc"
