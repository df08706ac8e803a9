// Opening paths with the desktop: the argument vectors, Open Folder's path, the error boxes, and a
// real detached start through the program search.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "common/opening.h"
#include "harness.h"

using namespace orbek;
using orbek::test::Harness;

namespace {

QList<QStringList> g_launched;
QString g_failure;

QString recording_hook(const QStringList& argv) {
    g_launched.append(argv);
    return g_failure;
}

// PATH for the duration of a test.
class PathOverride {
  public:
    explicit PathOverride(const QString& path) : old_(qgetenv("PATH")) {
        qputenv("PATH", path.toUtf8());
    }
    ~PathOverride() { qputenv("PATH", old_); }

  private:
    QByteArray old_;
};

}  // namespace

class OpeningTest : public QObject {
    Q_OBJECT
  private Q_SLOTS:
    void init() {
        g_launched.clear();
        g_failure.clear();
        set_launch_hook(&recording_hook);
    }
    void cleanup() { set_launch_hook(nullptr); }

    void commands_of_this_platform() {
#ifdef Q_OS_WIN
        // The shell opens files (no command); Explorer shows the file selected, its path with
        // "\" only, as one argument behind "/select,".
        QCOMPARE(open_command(QStringLiteral("C:/u/My Clip.mp4")), QStringList());
        QCOMPARE(reveal_command(QStringLiteral("C:/u/out dir//./Clip [abcDEF12345].mp4")),
                 (QStringList{QStringLiteral("explorer"), QStringLiteral("/select,"),
                              QStringLiteral("C:\\u\\out dir\\Clip [abcDEF12345].mp4")}));
        return;
#endif
        QCOMPARE(open_command(QStringLiteral("/home/u/My Clip.mp4")),
                 (QStringList{QStringLiteral("xdg-open"), QStringLiteral("/home/u/My Clip.mp4")}));
        // The folder of the file, unchanged; nothing is selected on this platform.
        QCOMPARE(reveal_command(QStringLiteral("/home/u/out dir/Clip [abcDEF12345].mp4")),
                 (QStringList{QStringLiteral("xdg-open"), QStringLiteral("/home/u/out dir")}));
    }

    void open_hands_the_path_over_and_shows_no_box() {
        Harness h;
        safe_open_path(nullptr, QStringLiteral("/x/a b.mp4"));
        QCOMPARE(g_launched,
                 (QList<QStringList>{orbek::test::opened(QStringLiteral("/x/a b.mp4"))}));
        QVERIFY(h.boxes().empty());
    }

    void failures_show_their_box() {
        Harness h;
        g_failure = QStringLiteral("No such file or directory");
        safe_open_path(nullptr, QStringLiteral("/x/a.mp4"));
        show_in_folder(nullptr, QStringLiteral("/x/a.mp4"));
        QCOMPARE(h.boxes().size(), std::size_t(2));
        QCOMPARE(h.boxes()[0].kind, dialogs::Kind::Error);
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
        QCOMPARE(h.boxes()[0].text, QStringLiteral("Could not open:\nNo such file or directory"));
        QCOMPARE(h.boxes()[1].title, QStringLiteral("Error"));
        QCOMPARE(h.boxes()[1].text,
                 QStringLiteral("Could not show file in folder:\nNo such file or directory"));
    }

    // Open Folder and File › Open Output Folder take the same folder.
    void open_folder_takes_the_trimmed_field_or_the_default() {
        Harness h;
        MainWindow& w = h.window();
        auto* out_entry = w.findChild<QLineEdit*>(QStringLiteral("out_entry"));
        auto* menu_item = w.findChild<QAction*>(QStringLiteral("item_open_output_folder"));
        QVERIFY(out_entry && menu_item);
        out_entry->setText(QStringLiteral("  \t "));
        h.click("btn_open");
        out_entry->setText(QStringLiteral("  /srv/my media  "));
        menu_item->trigger();
        QCOMPARE(g_launched.size(), 2);
        QCOMPARE(g_launched[0], orbek::test::opened(h.home() + QStringLiteral("/Downloads")));
        QCOMPARE(g_launched[1], orbek::test::opened(QStringLiteral("/srv/my media")));
        // Neither the default nor the named folder is created.
        QVERIFY(!QDir(h.home() + QStringLiteral("/Downloads")).exists());
    }

    // Without the hook: the opener is found by the program search and gets its argument as it
    // is, with no shell between.
    void real_start_passes_the_argument_unchanged() {
#ifdef Q_OS_WIN
        QSKIP("POSIX only: on Windows the shell opens the file; there is no opener to stand in");
#endif
        set_launch_hook(nullptr);
        Harness h;
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        const QString record = bin.filePath(QStringLiteral("args"));
        QFile opener(bin.filePath(QStringLiteral("xdg-open")));
        QVERIFY(opener.open(QIODevice::WriteOnly));
        opener.write(
            QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '%1.tmp'\nmv '%1.tmp' '%1'\n")
                .arg(record)
                .toUtf8());
        opener.close();
        QVERIFY(opener.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner));

        const QString odd = QStringLiteral("/tmp/a b/\"q\" $(touch x) ;'.mp4");
        {
            PathOverride path(bin.path() + QStringLiteral(":/usr/bin:/bin"));
            safe_open_path(nullptr, odd);
        }
        QTRY_VERIFY(QFile::exists(record));
        QFile got(record);
        QVERIFY(got.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(got.readAll()), QStringLiteral("1\n") + odd + u'\n');
        QVERIFY(h.boxes().empty());
    }

    void real_start_failure_is_the_system_description() {
        set_launch_hook(nullptr);
        Harness h;
#ifdef Q_OS_WIN
        // The shell finds no such file: its own text, with nothing left of a "%1".
        safe_open_path(nullptr, h.out_dir() + QStringLiteral("/no such file.mp4"));
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
        const QString text = h.boxes()[0].text;
        QVERIFY2(text.startsWith(QStringLiteral("Could not open:\n")) &&
                     text.size() > QStringLiteral("Could not open:\n").size() &&
                     !text.contains(QStringLiteral("%1")),
                 qPrintable(text));
        return;
#endif
        QTemporaryDir empty;
        QVERIFY(empty.isValid());
        {
            PathOverride path(empty.path());
            safe_open_path(nullptr, QStringLiteral("/x"));
        }
        QCOMPARE(h.boxes().size(), std::size_t(1));
        QCOMPARE(h.boxes()[0].title, QStringLiteral("Error"));
        QCOMPARE(h.boxes()[0].text, QStringLiteral("Could not open:\nNo such file or directory"));
    }
};

QTEST_MAIN(OpeningTest)
#include "opening_test.moc"
