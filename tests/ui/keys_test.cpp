// Drop and keys: a link dropped anywhere on the window lands in the link field; Enter in the
// field is Download, Esc is Cancel, Ctrl+L goes to the field.
#include <QClipboard>
#include <QDropEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <QUrl>
#include <QWindow>

#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

const QString LINK = QStringLiteral("https://www.youtube.com/watch?v=abcDEF12345");

QLineEdit* url_entry(Harness& h) {
    return h.window().findChild<QLineEdit*>(QStringLiteral("url_entry"));
}

void show_active(Harness& h) {
    h.window().show();
    h.window().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&h.window()));
}

// A drag that enters the window over widget and is dropped there, dispatched as the platform
// dispatches it: to the window, which finds the widget that takes it. Whether it was taken.
bool drop_on(Harness& h, QWidget* widget, QMimeData* data) {
    QWindow* window = h.window().windowHandle();
    const QPointF at = h.window().mapFromGlobal(widget->mapToGlobal(widget->rect().center()));
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                          Qt::NoModifier);
    QGuiApplication::sendEvent(window, &enter);
    if (!enter.isAccepted()) {
        QDragLeaveEvent leave;
        QGuiApplication::sendEvent(window, &leave);
        return false;
    }
    QDropEvent drop(at, Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton, Qt::NoModifier);
    QGuiApplication::sendEvent(window, &drop);
    return drop.isAccepted();
}

}  // namespace

class KeysTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void dropped_link_lands_in_the_field() {
        Harness h;
        show_active(h);
        h.default_attempt(QStringLiteral("exit 0\n"));
        h.form().set_link(QStringLiteral("old text"));
        h.click("btn_log");  // the log shown: a drop on it too
        struct Case {
            const char* where;
            std::function<void(QMimeData&)> fill;
            QString expected;  // empty: the drop is refused and the field keeps its text
        };
        const Case cases[] = {
            {"url_entry", [](QMimeData& d) { d.setUrls({QUrl(LINK)}); }, LINK},
            {"gallery_inner",
             [](QMimeData& d) {
                 d.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp4")),
                            QUrl(QStringLiteral("https://youtu.be/abcDEF12345"))});
             },
             QStringLiteral("https://youtu.be/abcDEF12345")},
            {"btn_download",
             [](QMimeData& d) {
                 d.setText(QStringLiteral("\n  ") + LINK + QStringLiteral("  \nmore"));
             },
             LINK},
            {"status_label", [](QMimeData& d) { d.setText(QStringLiteral("https://x/y")); },
             QStringLiteral("https://x/y")},
            {"log", [](QMimeData& d) { d.setText(QStringLiteral("https://x/log")); },
             QStringLiteral("https://x/log")},
            {"status_panel",
             [](QMimeData& d) { d.setUrls({QUrl::fromLocalFile(QStringLiteral("/tmp/x.mp4"))}); },
             QString()},
            {"download_form", [](QMimeData& d) { d.setText(QStringLiteral(" \n ")); }, QString()},
        };
        for (const Case& c : cases) {
            auto* target = h.window().findChild<QWidget*>(QLatin1String(c.where));
            QVERIFY2(target, c.where);
            const QString before = h.form().link();
            QMimeData data;
            c.fill(data);
            QVERIFY2(drop_on(h, target, &data) == !c.expected.isEmpty(), c.where);
            QCOMPARE(h.form().link(), c.expected.isEmpty() ? before : c.expected);
            QCOMPARE(url_entry(h)->text(), h.form().link());
        }
        // Nothing was started by any of them.
        QTest::qWait(50);
        QCOMPARE(h.jobs().state(), JobController::State::Idle);
        QCOMPARE(h.calls(), 0);
        QVERIFY(h.boxes().empty());
        QVERIFY(h.log().lines().isEmpty());
    }

    // Enter is the Download button: the same refusals, and nothing while a job runs.
    void enter_in_the_link_field_downloads() {
        Harness h;
        show_active(h);
        QLineEdit* entry = url_entry(h);
        QGuiApplication::clipboard()->setText(QStringLiteral("nothing"));
        QTest::keyClick(entry, Qt::Key_Return);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes().back().text, QStringLiteral("Paste a YouTube URL."));

        h.default_attempt(
            QStringLiteral("while [ ! -e \"$FAKE_YTDLP_PLAN/go\" ]; do sleep 0.01; "
                           "done\nexit 0\n"));
        h.form().set_link(LINK);
        QTest::keyClick(entry, Qt::Key_Enter);  // the keypad's Enter
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running() && h.commands().running(), 10000);
        QTest::keyClick(entry, Qt::Key_Return);  // Download is off: nothing
        QFile go(h.plan_dir() + QStringLiteral("/go"));
        QVERIFY(go.open(QIODevice::WriteOnly));
        go.close();
        QVERIFY(h.wait_idle());
        QCOMPARE(h.calls(), 1);
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.status().text(), QStringLiteral("✅ Done"));
    }

    void escape_cancels_a_running_job_only() {
        Harness h;
        show_active(h);
        QTest::keyClick(&h.window(), Qt::Key_Escape);  // nothing runs: nothing happens
        QCOMPARE(h.status().text(), QStringLiteral("Idle"));
        QVERIFY(h.log().lines().isEmpty());

        h.default_attempt(QStringLiteral("sleep 30 &\nwait\n"));
        h.form().set_link(LINK);
        h.click("btn_download");
        QTRY_VERIFY_WITH_TIMEOUT(h.jobs().tool_running() && h.commands().running(), 10000);
        QTest::keyClick(url_entry(h), Qt::Key_Escape);  // from the link field as well
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
        QVERIFY(h.log().lines().contains(QStringLiteral("[User] Cancel requested.")));
        QVERIFY(h.wait_idle());
        QCOMPARE(h.status().text(), QStringLiteral("Canceled"));
    }

    void ctrl_l_goes_to_the_link_field() {
        Harness h;
        show_active(h);
        h.form().set_link(LINK);
        auto* out = h.window().findChild<QLineEdit*>(QStringLiteral("out_entry"));
        out->setFocus();
        QTRY_VERIFY(out->hasFocus());
        QTest::keyClick(out, Qt::Key_L, Qt::ControlModifier);
        QTRY_VERIFY(url_entry(h)->hasFocus());
        QCOMPARE(url_entry(h)->selectedText(), LINK);
        QCOMPARE(out->text(), h.out_dir());  // the key typed nothing
    }

    // The keys are named in the tooltips; the texts on screen stay as they were.
    void tooltips_name_the_keys() {
        Harness h;
        QVERIFY(h.button("btn_download")->toolTip().contains(QStringLiteral("Enter")));
        QVERIFY(h.button("btn_cancel")->toolTip().contains(QStringLiteral("Esc")));
        QVERIFY(url_entry(h)->toolTip().contains(QStringLiteral("Ctrl+L")));
        QCOMPARE(h.button("btn_download")->text(), QStringLiteral("Download"));
        QCOMPARE(h.button("btn_cancel")->text(), QStringLiteral("Cancel"));
    }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
