// The fetch module loaded on demand: without it (missing, or a file that is not one), looking up
// and getting a tool fail in words that say what is wrong and what to do, and nothing is made;
// with it beside the program, the request reaches the fetcher.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "fetch/module_fetcher.h"

using namespace orbek::fetch;

Q_DECLARE_METATYPE(orbek::fetch::Tool)
Q_DECLARE_METATYPE(orbek::fetch::FetchResult)

class FetchModuleTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void initTestCase() {
        qRegisterMetaType<Tool>();
        qRegisterMetaType<FetchResult>();
        // Should the module load, its requests go to a closed port on this machine.
        qputenv("ORBEK_TOOLS_SERVER", "https://127.0.0.1:9");
    }

    void without_the_module_nothing_is_fetched_and_the_words_say_why_data() {
        QTest::addColumn<QByteArray>("content");  // the module file's, none: no file
        QTest::newRow("missing") << QByteArray();
        QTest::newRow("not a library") << QByteArray("MZ\x90\0 not a library at all", 26);
    }

    void without_the_module_nothing_is_fetched_and_the_words_say_why() {
        QFETCH(QByteArray, content);
        QTemporaryDir program, tools;
        QVERIFY(program.isValid() && tools.isValid());
        const QString module = program.filePath(ModuleFetcher::module_file_name());
        if (!content.isEmpty()) {
            QFile f(module);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(content);
        }
        ModuleFetcher fetcher(nullptr, program.path());
        QSignalSpy failed(&fetcher, &ModuleFetcher::lookUpFailed);
        QSignalSpy finished(&fetcher, &ModuleFetcher::finished);

        fetcher.look_up(Tool::YtDlp);
        QCOMPARE(failed.count(), 0);  // from the event loop, as the module's own answers
        QVERIFY(failed.wait(5000));
        const QString words = failed.at(0).at(1).toString();
        QVERIFY2(words.startsWith(QStringLiteral("Could not look up the newest yt-dlp: ")),
                 qPrintable(words));
        QVERIFY2(words.contains(QDir::toNativeSeparators(module)), qPrintable(words));
        QVERIFY2(words.endsWith(QStringLiteral("Install the program again to get the tools here.")),
                 qPrintable(words));

        QVERIFY(fetcher.install(Tool::Ffmpeg, tools.path()));
        QVERIFY(fetcher.installing());
        QVERIFY(!fetcher.install(Tool::Deno, tools.path()));  // one at a time
        QVERIFY(finished.wait(5000));
        const auto result = finished.at(0).at(1).value<FetchResult>();
        QCOMPARE(result.outcome, FetchResult::Outcome::Failed);
        QVERIFY2(result.words.startsWith(QStringLiteral("Could not get ffmpeg and ffprobe: ")),
                 qPrintable(result.words));
        QVERIFY2(result.words.contains(QStringLiteral(" Nothing was installed. ")),
                 qPrintable(result.words));
        QVERIFY(!fetcher.installing());
        QCOMPARE(QDir(tools.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
                 QStringList());

        // Cancel ends it at once, and the failure that was on its way never comes.
        const QString deno = tool_source(Tool::Deno, current_platform()).members[0].installed_as[0];
        QFile old(QDir(tools.path()).filePath(deno));
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.close();
        QVERIFY(fetcher.install(Tool::Deno, tools.path()));
        fetcher.cancel();
        QCOMPARE(finished.count(), 2);
        const auto canceled = finished.at(1).at(1).value<FetchResult>();
        QCOMPARE(canceled.outcome, FetchResult::Outcome::Canceled);
        QCOMPARE(canceled.words,
                 QStringLiteral("Canceled: what was installed before is unchanged."));
        QTest::qWait(50);
        QCOMPARE(finished.count(), 2);
    }

    // The build puts the module beside the tests, as it is beside the program in a folder of its
    // own; the Debian packages put it in the program's modules folder.
    void the_module_is_loaded_and_used_data() {
        QTest::addColumn<bool>("in_modules");
        QTest::newRow("beside the program") << false;
        QTest::newRow("in the modules folder") << true;
    }

    void the_module_is_loaded_and_used() {
        QFETCH(bool, in_modules);
        QTemporaryDir program;
        QVERIFY(program.isValid());
        QString folder;
        if (in_modules) {
            QVERIFY(QDir(program.path()).mkdir(QStringLiteral("modules")));
            QVERIFY(QFile::copy(
                QDir(QCoreApplication::applicationDirPath())
                    .filePath(ModuleFetcher::module_file_name()),
                program.filePath(QStringLiteral("modules/") + ModuleFetcher::module_file_name())));
            folder = program.path();
        }
        ModuleFetcher fetcher(nullptr, folder);
        QSignalSpy failed(&fetcher, &ModuleFetcher::lookUpFailed);
        fetcher.look_up(Tool::YtDlp);
        QVERIFY(failed.wait(20000));
        const QString words = failed.at(0).at(1).toString();
        QVERIFY2(words.startsWith(QStringLiteral("Could not look up the newest yt-dlp: ")),
                 qPrintable(words));
        QVERIFY2(!words.contains(ModuleFetcher::module_file_name()), qPrintable(words));
    }
};

QTEST_MAIN(FetchModuleTest)
#include "fetch_module_test.moc"
