#include "engine/ProcessRunner.h"
#include "fixtures/EngineHarness.h"
#include "platform/Secrets.h"
#include "platform/ToolPaths.h"

using namespace Harness;

// Text from a page, a tool or the user reaches the row, the log and the
// terminal bounded, plain and without passwords.
class TestTextSafety : public EngineTest
{
    Q_OBJECT

    using Masked = std::tuple<const char *, const char *, const char *>;
    static inline const Masked maskedCases[] = {
        {"slash in the password", "http://user:pa/ss@proxy:3128", "http://user:***@proxy:3128"},
        {"at in the password", "http://u:p@ss@proxy:3128/", "http://u:***@proxy:3128/"},
        {"no scheme, slash", "u:p/w@proxy:8080/", "u:***@proxy:8080/"},
        {"user only", "http://user@proxy:3128", "http://user@proxy:3128"},
        {"address in a message", "ERROR: open http://me:secret@127.0.0.1:1/v.mp4 (refused)",
         "ERROR: open http://me:***@127.0.0.1:1/v.mp4 (refused)"},
        {"two addresses", "a https://x:y@h/ b ftp://u:v@g c",
         "a https://x:***@h/ b ftp://u:***@g c"},
        {"port, then at in the path", "see http://proxy:3128/a@b", "see http://proxy:3128/a@b"},
        {"at after the query", "http://h:x/y?u=a@b", "http://h:x/y?u=a@b"},
    };

private slots:
    void initTestCase() { startServer(); }

    void init() { resetEngine(); }

    void cleanup()
    {
        m_manager.reset();
        QDir(ToolPaths::binDirectory()).removeRecursively();
    }

    // A tool that prints without end costs a bounded tail, from a line start.
    void standardErrorKeepsABoundedTail()
    {
        QProcess process;
        process.setProgram("/bin/sh");
        process.setArguments({"-c", "yes 'noise line' | head -n 500000 >&2; echo last line >&2"});
        const ProcessRunResult result = await(run(process));
        QCOMPARE(result.status, 0);
        QVERIFY(result.stderrText.size() <= 1 << 20);
        QVERIFY(result.stderrText.size() > 1000);
        QVERIFY(result.stderrText.startsWith("noise line\n"));
        QVERIFY(result.stderrText.endsWith("noise line\nlast line\n"));
    }

    void endlessErrorLineStaysShortInTheRow()
    {
        writeScript(ToolPaths::binDirectory() + "/yt-dlp",
                    "printf 'ERROR: ' >&2; head -c 3000000 /dev/zero | tr '\\000' x >&2; "
                    "echo >&2; exit 1");
        DownloadItem *item = add(m_server->httpUrl("h264.mp4"));
        WAIT_SETTLED(item, 60000);
        QCOMPARE(item->status(), DownloadStatus::Error);
        QCOMPARE(item->errorMessage(), QString("error.download_failed"));
        QVERIFY2(item->errorDetail().size() <= 2000, qPrintable(item->errorDetail().left(400)));
        QVERIFY(item->errorDetail().startsWith("xxx"));
    }

    void maskedPasswords_data() { addCases(maskedCases); }

    void maskedPasswords()
    {
        const auto &[name, textValue, masked] = caseOf(maskedCases);
        const QString text = textValue;
        // In a text only addresses with a scheme are known for what they are.
        if (text.contains("://"))
            QCOMPARE(Secrets::maskPasswordsInText(text), QString(masked));
        if (!text.contains(' '))
            QCOMPARE(Secrets::maskPassword(text), QString(masked));
    }

    // An address with credentials: downloaded with them, shown without.
    void addressPasswordNeverShown()
    {
        QString url = m_server->httpUrl("h264.mp4");
        url.replace("http://", "http://me:secret@");
        const CliRun cli = runCli({"download", "--json", "--folder", folder(), url});
        QCOMPARE(cli.exitCode, 0);
        QVERIFY(QFileInfo(folder() + "/h264.mp4").isFile());
        const QString log = readText(Logger::shared().filePath());
        QVERIFY(log.contains("http://me:***@127.0.0.1:") && cli.err.contains("me:***@"));
        for (const QString &shown : {QString::fromUtf8(cli.out), cli.err, log})
            QVERIFY2(!shown.contains("secret"), qPrintable(shown));
        QCOMPARE(int(QFile::permissions(Logger::shared().filePath()) & 0x7077),
                 0x6000); // rw-------
    }
    // A title with terminal escapes reaches the terminal as plain text.
    void terminalGetsTextOnly_data() { addTags({"info", "download"}); }

    void terminalGetsTextOnly()
    {
        // Escape sequences, a C1 control and a right-to-left override.
        const QString name = QString::fromUtf8("evil\x1b]0;pwned\x07\x1b[2J\xc2\x9b"
                                               "\xe2\x80\xae"
                                               "clip.mp4");
        QFile::remove(m_server->root() + "/" + name);
        QVERIFY(QFile::copy(m_server->root() + "/h264.mp4", m_server->root() + "/" + name));
        QStringList arguments{tag()};
        if (tag() == "download")
            arguments << "--folder" << folder();
        const CliRun cli = runCli(
            arguments << m_server->httpUrl(QString::fromLatin1(QUrl::toPercentEncoding(name))));
        QCOMPARE(cli.exitCode, 0);
        QVERIFY2(cli.err.contains("evil]0;pwned[2Jclip"), qPrintable(cli.err));
        const auto plain = [](QChar c) {
            return c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f) &&
                   c.unicode() != 0x202e;
        };
        for (const QChar c : cli.err)
            QVERIFY2(c == '\n' || plain(c), qPrintable(QString::number(c.unicode(), 16)));
        // The file's name shows the title's words in their order.
        const QStringList files = QDir(folder()).entryList(QDir::Files);
        QCOMPARE(files.size(), tag() == "download" ? 1 : 0);
        for (const QString &file : files)
            QVERIFY2(std::all_of(file.cbegin(), file.cend(), plain) && file.endsWith("clip.mp4"),
                     qPrintable(file));
    }
};

REELIX_TEST_MAIN(TestTextSafety)
#include "tst_textsafety.moc"
