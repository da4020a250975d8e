#include "engine/ProcessRunner.h"
#include "engine/ToolEnvironment.h"
#include "fixtures/EngineHarness.h"
#include "fixtures/MediaServer.h"
#include "platform/Secrets.h"
#include "platform/ToolPaths.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <csignal>
#include <sys/stat.h>

using namespace Harness;

// What must hold whatever the page, the folder, the user's configuration or
// the timing of a stop: files land where they belong and every child ends.
class TestSafety : public EngineTest
{
    Q_OBJECT

    DownloadItem *readyItem(const QString &url)
    {
        DownloadItem *item = add(url);
        if (!QTest::qWaitFor([&] { return isSettled(item); }, 60000))
            return nullptr;
        return item->status() == DownloadStatus::Ready ? item : nullptr;
    }

    // A yt-dlp in our tool folder that ignores SIGTERM (as a hung tool may)
    // and says where it is once it runs.
    static QString stubbornYtDlp()
    {
        const QString pidFile = TestHome::path() + "/stubborn.pid";
        QFile::remove(pidFile);
        writeScript(ToolPaths::binDirectory() + "/yt-dlp",
                    "trap '' TERM\necho $$ > '" + pidFile + "'\nwhile :; do sleep 1; done");
        return pidFile;
    }

    static qint64 pidIn(const QString &file) { return readText(file).trimmed().toLongLong(); }

    // The children of `parent` whose command line holds `needle`.
    static QList<qint64> childrenOf(qint64 parent, const QString &needle)
    {
        QList<qint64> found;
        for (const QString &entry : QDir("/proc").entryList(QDir::Dirs)) {
            const qint64 pid = entry.toLongLong();
            if (pid <= 0)
                continue;
            const QByteArray stat = readText("/proc/" + entry + "/stat").toUtf8();
            const QList<QByteArray> fields = stat.mid(stat.lastIndexOf(')') + 2).split(' ');
            QFile cmdline("/proc/" + entry + "/cmdline");
            if (fields.size() > 1 && fields.at(1).toLongLong() == parent &&
                cmdline.open(QIODevice::ReadOnly) && cmdline.readAll().contains(needle.toUtf8()))
                found << pid;
        }
        return found;
    }

    // A tool in our tool folder that hangs (after saying where it is) when
    // its arguments match `pattern`, and is the real one otherwise.
    static QString hangingTool(const QString &name, const QString &pattern)
    {
        const QString pidFile = TestHome::path() + "/" + name + ".pid";
        QFile::remove(pidFile);
        const QString bin = ToolPaths::binDirectory();
        for (const QString &tool : {QString("ffmpeg"), QString("ffprobe")})
            QFile::link("/usr/bin/" + tool, bin + "/" + tool);
        QFile::remove(bin + "/" + name);
        writeScript(bin + "/" + name, "case \"$*\" in\n  " + pattern + ") echo $$ > '" + pidFile +
                                          "'; exec sleep 300;;\nesac\nexec /usr/bin/" + name +
                                          " \"$@\"");
        return pidFile;
    }

    // A finished download of a copy of `media` (in the served folder) named `name`.
    DownloadItem *doneItem(const QString &media, const QString &name)
    {
        const QString path = folder() + "/" + name;
        QFile::remove(path);
        QFile::copy(m_server->root() + "/" + media, path);
        auto *item =
            new DownloadItem("http://127.0.0.1/" + name, DownloadFormat::Video, m_manager.get());
        item->setFilePath(path);
        item->setStatus(DownloadStatus::Done);
        item->setNeedsConversion(true);
        return item;
    }

    // ffprobe's view of each stream: "codec|width|height|pix_fmt" ("aac" for audio).
    static QStringList streams(const QString &path)
    {
        QProcess p;
        p.start("ffprobe",
                {"-v", "error", "-show_entries", "stream=codec_name,pix_fmt,width,height", "-of",
                 "compact=nk=1:p=0", path});
        p.waitForFinished(30000);
        return QString::fromUtf8(p.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }

private slots:
    void initTestCase()
    {
        UserDefaults::setValue("debugLogging", true);
        m_server = std::make_unique<MediaServer>();
        QVERIFY2(m_server->isReady(), qPrintable(m_server->error()));
        // Large enough that a slow transfer of it is still going when stopped.
        QString error;
        QVERIFY2(runTool("ffmpeg",
                         {"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                          "testsrc=size=640x360:rate=25:duration=60", "-c:v", "libx264", "-preset",
                          "ultrafast", "-b:v", "2M", "-pix_fmt", "yuv420p",
                          m_server->root() + "/long.mp4"},
                         {}, &error),
                 qPrintable(error));
    }

    void init()
    {
        useCertificateSources({systemBundle});
        QDir(ToolPaths::binDirectory()).removeRecursively();
        m_manager = std::make_unique<DownloadManager>();
        m_manager->useFolderForThisRun(TestHome::path() + "/Downloads");
        QDir(folder()).removeRecursively();
        QDir().mkpath(folder());
        Logger::shared().clear();
    }

    void cleanup()
    {
        m_manager.reset();
        QDir(ToolPaths::binDirectory()).removeRecursively();
    }

    // A configuration file yt-dlp would read by itself never applies.
    void configFilesAreIgnored_data()
    {
        QTest::addColumn<QString>("configFile");
        QTest::newRow("in the caller's working folder") << "caller/yt-dlp.conf";
        QTest::newRow("the user's") << ".config/yt-dlp/config";
    }

    void configFilesAreIgnored()
    {
        QFETCH(QString, configFile);
        const QString marker = TestHome::path() + "/marker";
        QFile::remove(marker);
        const QString config = TestHome::path() + "/" + configFile;
        QDir().mkpath(QFileInfo(config).path());
        QFile file(config);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(("--exec \"touch " + marker + "\"\n").toUtf8());
        file.close();
        const QString callerFolder = QDir::currentPath();
        QDir().mkpath(TestHome::path() + "/caller");
        QVERIFY(QDir::setCurrent(TestHome::path() + "/caller"));

        DownloadItem *item = readyItem(m_server->httpUrl("h264.mp4"));
        QVERIFY(item);
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 60000);
        QDir::setCurrent(callerFolder);
        QFile::remove(config);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QVERIFY(!QFileInfo::exists(marker));
    }

    void toolsStartInTheirOwnFolder()
    {
        DownloadItem *item = readyItem(m_server->slowUrl("long.mp4"));
        QVERIFY(item);
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->process && item->progress() > 0, 60000);
        const QString cwd =
            QFileInfo(QStringLiteral("/proc/%1/cwd").arg(item->process->processId()))
                .symLinkTarget();
        item->cancelRun();
        QCOMPARE(cwd, QFileInfo(ToolPaths::runDirectory()).canonicalFilePath());
        QVERIFY(cwd != QDir::currentPath());
        QTRY_COMPARE_WITH_TIMEOUT(item->status(), DownloadStatus::Cancelled, 20000);
    }

    // yt-dlp expands "%(…)s" in the output template; the folder is not a template.
    void percentInTheFolderIsLiteral()
    {
        const QString literal = TestHome::path() + "/a%(id)s b%%";
        QDir(literal).removeRecursively();
        m_manager->useFolderForThisRun(literal);
        DownloadItem *item = readyItem(m_server->httpUrl("h264.mp4"));
        QVERIFY(item);
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 60000);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QCOMPARE(item->filePath(), std::optional<QString>(literal + "/h264.mp4"));
        QVERIFY(QFileInfo(literal + "/h264.mp4").isFile());
        QDir(literal).removeRecursively();
    }

    // SIGKILL follows SIGTERM after a short grace.
    void stopEndsAToolThatIgnoresTerm()
    {
        const QString pidFile = stubbornYtDlp();
        DownloadItem *item = add(m_server->httpUrl("h264.mp4"));
        QTRY_VERIFY_WITH_TIMEOUT(item->process && QFileInfo(pidFile).size() > 0, 20000);
        const qint64 pid = pidIn(pidFile);
        QVERIFY(processAlive(pid));
        item->cancelRun();
        QTRY_COMPARE_WITH_TIMEOUT(item->status(), DownloadStatus::Cancelled, 20000);
        QVERIFY(!processAlive(pid));
    }

    // The second Ctrl-C ends the command without waiting for any tool, with
    // the summary and the JSON all the same.
    void secondInterruptStopsAtOnce()
    {
        const QString pidFile = stubbornYtDlp();
        QProcess cli;
        cli.start(REELIX_CLI_PATH,
                  {"download", "--json", "--folder", folder(), m_server->httpUrl("h264.mp4")});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 20000);
        const qint64 pid = pidIn(pidFile);
        ::kill(pid_t(cli.processId()), SIGINT);
        ::kill(pid_t(cli.processId()), SIGINT);
        QVERIFY(cli.waitForFinished(30000));
        QCOMPARE(cli.exitCode(), 130);
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QVERIFY2(err.contains("1 item(s): 1 cancelled"), qPrintable(err));
        const QJsonArray items =
            QJsonDocument::fromJson(cli.readAllStandardOutput().trimmed().split('\n').last())
                .array();
        QCOMPARE(items.first().toObject()["status"].toString(), QString("cancelled"));
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pid), 10000);
    }

    // kill -9 of Reelix leaves no yt-dlp behind.
    void childrenDieWithReelix()
    {
        const QString url = m_server->slowUrl("long.mp4");
        QProcess cli;
        cli.start(REELIX_CLI_PATH, {"download", "--folder", folder(), url});
        QList<qint64> children;
        QTRY_VERIFY_WITH_TIMEOUT(
            !(children = childrenOf(cli.processId(), "--no-simulate")).isEmpty() &&
                QDirIterator(folder(), {"*.part"}, QDir::Files | QDir::Hidden,
                             QDirIterator::Subdirectories)
                    .hasNext(),
            60000);
        ::kill(pid_t(cli.processId()), SIGKILL);
        QVERIFY(cli.waitForFinished(10000));
        const qint64 child = children.first();
        const bool ended = QTest::qWaitFor([&] { return !processAlive(child); }, 10000);
        if (!ended)
            ::kill(pid_t(child), SIGKILL);
        QVERIFY(ended);
    }

    // A second start, retry or convert while a run goes leaves that run alone.
    void oneRunPerItem_data()
    {
        QTest::addColumn<QString>("action");
        QTest::newRow("start while downloading") << "start";
        QTest::newRow("retry while downloading") << "retry";
        QTest::newRow("convert while converting") << "convert";
    }

    void oneRunPerItem()
    {
        QFETCH(QString, action);
        const bool converting = action == "convert";
        DownloadItem *item =
            readyItem(converting ? m_server->httpUrl("vp9.webm") : m_server->slowUrl("long.mp4"));
        QVERIFY(item);
        m_manager->start(item);
        if (converting) {
            QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 60000);
            QVERIFY(item->needsConversion());
            m_manager->convert(item);
            QCOMPARE(item->status(), DownloadStatus::Converting);
        } else {
            QTRY_VERIFY_WITH_TIMEOUT(item->process && item->progress() > 0, 60000);
        }
        const QProcess *running = item->process;
        const DownloadStatus status = item->status();
        QVERIFY(running);
        if (action == "start")
            m_manager->start(item);
        else if (action == "retry")
            m_manager->retry(item);
        else
            m_manager->convert(item);
        QCOMPARE(item->status(), status);
        QCOMPARE(item->process.data(), running);
        QVERIFY(converting || item->progress() > 0);
        if (!converting) {
            item->cancelRun();
            QTRY_COMPARE_WITH_TIMEOUT(item->status(), DownloadStatus::Cancelled, 20000);
            return;
        }
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Converting, 120000);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QCOMPARE(item->errorMessage(), QString());
        QCOMPARE(item->filePath(), std::optional<QString>(folder() + "/vp9_qt.mp4"));
        QVERIFY(!item->needsConversion());
    }
    // Every child of a run is reached by a stop: the probe and the retag
    // after a download, the probe after a conversion.
    void stopsReachEveryChild_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("stop");
        const QString probe = "\"-v quiet\"*-show_streams*";
        QTest::newRow("probe, stop button") << "h264.mp4"
                                            << "ffprobe" << probe << "item";
        QTest::newRow("probe, manager ends") << "h264.mp4"
                                             << "ffprobe" << probe << "manager";
        QTest::newRow("probe, terminal stop") << "h264.mp4"
                                              << "ffprobe" << probe << "cli";
        QTest::newRow("retag, stop button") << "hev1.mp4"
                                            << "ffmpeg"
                                            << "*hvc1*"
                                            << "item";
        QTest::newRow("probe after conversion, stop button") << "vp9.webm"
                                                             << "ffprobe" << probe + ".mp4"
                                                             << "convert";
    }

    void stopsReachEveryChild()
    {
        QFETCH(QString, path);
        QFETCH(QString, tool);
        QFETCH(QString, pattern);
        QFETCH(QString, stop);
        const QString pidFile = hangingTool(tool, pattern);
        const QString downloaded = folder() + "/" + path;
        const QString converted = folder() + "/vp9_qt.mp4";
        if (stop == "cli") {
            QProcess cli;
            cli.start(REELIX_CLI_PATH,
                      {"download", "--json", "--folder", folder(), m_server->httpUrl(path)});
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 60000);
            ::kill(pid_t(cli.processId()), SIGINT);
            QVERIFY(cli.waitForFinished(30000));
            QCOMPARE(cli.exitCode(), 130);
            const QJsonArray items =
                QJsonDocument::fromJson(cli.readAllStandardOutput().trimmed().split('\n').last())
                    .array();
            QCOMPARE(items.first().toObject()["status"].toString(), QString("cancelled"));
        } else {
            DownloadItem *item = readyItem(m_server->httpUrl(path));
            QVERIFY(item);
            m_manager->start(item);
            if (stop == "convert") {
                QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 60000);
                m_manager->convert(item);
            }
            QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(pidFile).size() > 0, 60000);
            QVERIFY(item->process);
            if (stop == "manager") {
                m_manager.reset();
            } else {
                item->cancelRun();
                QTRY_VERIFY_WITH_TIMEOUT(isSettled(item), 20000);
                // A stopped conversion leaves the download as it was.
                QCOMPARE(item->status(),
                         stop == "convert" ? DownloadStatus::Done : DownloadStatus::Cancelled);
                QVERIFY(!item->process);
            }
        }
        QTRY_VERIFY_WITH_TIMEOUT(!processAlive(pidIn(pidFile)), 10000);
        QVERIFY(QFileInfo(downloaded).isFile());
        QVERIFY(!QFileInfo::exists(converted));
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
        QVERIFY2(item->errorMessage().size() <= 300, qPrintable(item->errorMessage().left(400)));
        QVERIFY(item->errorMessage().startsWith("xxx"));
    }
    void maskedPasswords_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        QTest::newRow("proxy password with a slash") << "http://user:pa/ss@proxy:3128"
                                                     << "http://user:***@proxy:3128";
        QTest::newRow("no scheme, slash") << "u:p/w@proxy:8080/"
                                          << "u:***@proxy:8080/";
        QTest::newRow("address in a message")
            << "ERROR: could not open http://me:secret@127.0.0.1:1/v.mp4 (refused)"
            << "ERROR: could not open http://me:***@127.0.0.1:1/v.mp4 (refused)";
        QTest::newRow("two addresses") << "a https://x:y@h/ b ftp://u:v@g c"
                                       << "a https://x:***@h/ b ftp://u:***@g c";
        QTest::newRow("port, then at in the path") << "see http://proxy:3128/a@b"
                                                   << "see http://proxy:3128/a@b";
        QTest::newRow("at after the query") << "http://h:x/y?u=a@b"
                                            << "http://h:x/y?u=a@b";
    }

    void maskedPasswords()
    {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        // In a text only addresses with a scheme are known for what they are.
        if (text.contains("://"))
            QCOMPARE(Secrets::maskPasswordsInText(text), masked);
        if (!text.contains(' '))
            QCOMPARE(Secrets::maskPassword(text), masked);
    }

    void proxyPasswordNeverLogged()
    {
        qputenv("HTTPS_PROXY", "http://user:pa/ss@proxy:3128");
        QProcess process;
        ToolEnvironment::configureEnvironment(process, std::nullopt);
        qunsetenv("HTTPS_PROXY");
        // The child gets the real value.
        QCOMPARE(process.processEnvironment().value("HTTPS_PROXY"),
                 QString("http://user:pa/ss@proxy:3128"));
        const QStringList lines = logLines();
        QCOMPARE(lines.filter("HTTPS_PROXY=http://user:***@proxy:3128").size(), 1);
        QCOMPARE(lines.filter("pa/ss").size(), 0);
    }

    // An address with credentials: downloaded with them, shown without.
    void addressPasswordNeverShown()
    {
        QString url = m_server->httpUrl("h264.mp4");
        url.replace("http://", "http://me:secret@");
        QProcess cli;
        cli.start(REELIX_CLI_PATH, {"download", "--json", "--folder", folder(), url});
        QVERIFY(cli.waitForFinished(120000));
        const QByteArray out = cli.readAllStandardOutput();
        const QByteArray err = cli.readAllStandardError();
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY(QFileInfo(folder() + "/h264.mp4").isFile());
        const QByteArray log = readText(Logger::shared().filePath()).toUtf8();
        QVERIFY(log.contains("http://me:***@127.0.0.1:"));
        for (const QByteArray &shown : {out, err, log})
            QVERIFY2(!shown.contains("secret"), shown.constData());
        QVERIFY(err.contains("me:***@"));
        struct stat info
        {
        };
        QCOMPARE(::stat(QFile::encodeName(Logger::shared().filePath()).constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
    }
    // A title with terminal escapes reaches the terminal as plain text.
    void terminalGetsTextOnly_data()
    {
        QTest::addColumn<QString>("command");
        QTest::newRow("info") << "info";
        QTest::newRow("download") << "download";
    }

    void terminalGetsTextOnly()
    {
        QFETCH(QString, command);
        const QString name = QString::fromUtf8("evil\x1b]0;pwned\x07\x1b[2J\xc2\x9b"
                                               "clip.mp4");
        QFile::remove(m_server->root() + "/" + name);
        QVERIFY(QFile::copy(m_server->root() + "/h264.mp4", m_server->root() + "/" + name));
        QStringList arguments{command};
        if (command == "download")
            arguments << "--folder" << folder();
        QProcess cli;
        cli.start(REELIX_CLI_PATH, arguments << m_server->httpUrl(
                                       QString::fromLatin1(QUrl::toPercentEncoding(name))));
        QVERIFY(cli.waitForFinished(120000));
        const QString err = QString::fromUtf8(cli.readAllStandardError());
        QCOMPARE(cli.exitCode(), 0);
        QVERIFY2(err.contains("evil]0;pwned[2Jclip"), qPrintable(err));
        for (const QChar c : err)
            QVERIFY2(c == '\n' ||
                         (c.unicode() >= 0x20 && (c.unicode() < 0x7f || c.unicode() > 0x9f)),
                     qPrintable(QString::number(c.unicode(), 16)));
    }
    // Sources the web serves that QuickTime cannot play as they are convert
    // into 8-bit 4:2:0 H.264 of even size with one video and one audio stream.
    void convertsWhatTheWebServes_data()
    {
        QTest::addColumn<QStringList>("make");
        QTest::addColumn<QStringList>("expected");
        const QString picture = "testsrc=rate=25:duration=1:size=";
        const QStringList tone{"-f", "lavfi", "-i", "sine=duration=1"};
        const QStringList vp9{"-c:v", "libvpx-vp9", "-deadline", "realtime", "-cpu-used", "8"};
        QTest::newRow("odd width and height")
            << (QStringList{"-f", "lavfi", "-i", picture + "321x241"} + tone + vp9 +
                QStringList{"-c:a", "libopus", "-shortest", "odd.webm"})
            << QStringList{"h264|320|240|yuv420p", "aac"};
        QTest::newRow("10-bit 4:2:2")
            << (QStringList{"-f", "lavfi", "-i", picture + "320x240"} + tone +
                QStringList{"-c:v", "libx264", "-preset", "ultrafast", "-pix_fmt", "yuv422p10le",
                            "-c:a", "aac", "-shortest", "ten.mkv"})
            << QStringList{"h264|320|240|yuv420p", "aac"};
        QTest::newRow("4:4:4") << (QStringList{"-f", "lavfi", "-i", picture + "320x240"} + tone +
                                   vp9 +
                                   QStringList{"-pix_fmt", "yuv444p", "-c:a", "libopus",
                                               "-shortest", "full.webm"})
                               << QStringList{"h264|320|240|yuv420p", "aac"};
        QTest::newRow("video without audio")
            << (QStringList{"-f", "lavfi", "-i", picture + "320x240"} + vp9 +
                QStringList{"silent.webm"})
            << QStringList{"h264|320|240|yuv420p"};
        QTest::newRow("extra streams")
            << (QStringList{"-f", "lavfi", "-i", picture + "320x240", "-f", "lavfi", "-i",
                            picture + "640x480"} +
                tone + tone +
                QStringList{"-f", "srt", "-i", "subtitles.srt", "-map", "0", "-map", "1", "-map",
                            "2", "-map", "3", "-map", "4"} +
                vp9 + QStringList{"-c:a", "libopus", "-c:s", "srt", "-shortest", "extra.mkv"})
            << QStringList{"h264|320|240|yuv420p", "aac"};
    }

    void convertsWhatTheWebServes()
    {
        QFETCH(QStringList, make);
        QFETCH(QStringList, expected);
        writeText(m_server->root() + "/subtitles.srt", "1\n00:00:00,000 --> 00:00:00,900\nHi\n");
        QString error;
        QVERIFY2(runTool("ffmpeg", QStringList{"-hide_banner", "-loglevel", "error", "-y"} + make,
                         m_server->root(), &error),
                 qPrintable(error));
        DownloadItem *item = doneItem(make.last(), make.last());
        m_manager->convert(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Converting, 120000);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QCOMPARE(item->errorMessage(), QString());
        QVERIFY(!item->needsConversion());
        QVERIFY(item->filePath());
        QCOMPARE(streams(*item->filePath()), expected);
    }

    // Conversion writes a name of its own and takes a free final name; a
    // failed or stopped one removes only what it wrote.
    void conversionKeepsOtherFiles_data()
    {
        QTest::addColumn<QString>("media");
        QTest::addColumn<QString>("end");
        QTest::newRow("succeeds") << "vp9.webm"
                                  << "done";
        QTest::newRow("fails") << "broken.webm"
                               << "failed";
        QTest::newRow("stopped") << "long.mp4"
                                 << "stopped";
    }

    void conversionKeepsOtherFiles()
    {
        QFETCH(QString, media);
        QFETCH(QString, end);
        writeText(m_server->root() + "/broken.webm", "this is not a media file at all");
        DownloadItem *item = doneItem(media, "Clip.webm");
        const QString source = *item->filePath();
        const QString older = folder() + "/Clip_qt.mp4";
        writeText(older, "an older file of the user's");
        m_manager->convert(item);
        if (end == "stopped") {
            QTRY_VERIFY_WITH_TIMEOUT(item->progress() > 0, 60000);
            item->cancelRun();
        }
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Converting, 120000);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QCOMPARE(readText(older), QString("an older file of the user's"));
        QStringList left = QDir(folder()).entryList(QDir::Files | QDir::Hidden);
        left.sort();
        if (end == "done") {
            QCOMPARE(item->filePath(), std::optional<QString>(folder() + "/Clip_qt (2).mp4"));
            QCOMPARE(left, (QStringList{"Clip_qt (2).mp4", "Clip_qt.mp4"}));
        } else {
            QCOMPARE(item->filePath(), std::optional<QString>(source));
            QCOMPARE(left, (QStringList{"Clip.webm", "Clip_qt.mp4"}));
        }
    }
    // The height chosen is the height downloaded; when it cannot be, the row says so.
    void chosenHeightIsKept_data()
    {
        QTest::addColumn<bool>("variantGone");
        QTest::addColumn<QString>("video");
        QTest::addColumn<QString>("notice");
        QTest::newRow("muxed variant") << false << "h264|320|180|yuv444p"
                                       << "";
        QTest::newRow("variant gone before the download")
            << true << "h264|640|360|yuv444p"
            << "Downloaded at 360p: 180p was not available";
    }

    void chosenHeightIsKept()
    {
        QFETCH(bool, variantGone);
        QFETCH(QString, video);
        QFETCH(QString, notice);
        // A copy of the two-variant HLS stream that the test may change.
        const QString hls = m_server->root() + "/hls-copy";
        QDir(hls).removeRecursively();
        QDir().mkpath(hls);
        for (const QString &name : QDir(m_server->root() + "/hls").entryList(QDir::Files))
            QFile::copy(m_server->root() + "/hls/" + name, hls + "/" + name);
        DownloadItem *item = readyItem(m_server->httpUrl("hls-copy/master.m3u8"));
        QVERIFY(item);
        QString chosen;
        for (const VideoFormat &f : item->formats())
            if (f.height == 180)
                chosen = f.id;
        QVERIFY(!chosen.isEmpty());
        item->setSelectedFormatID(chosen);
        if (variantGone) {
            const QStringList lines = readText(hls + "/master.m3u8").split('\n');
            QStringList kept;
            for (qsizetype i = 0; i < lines.size(); ++i) {
                if (lines[i].contains("320x180")) {
                    ++i; // and the variant's address on the next line
                    continue;
                }
                kept << lines[i];
            }
            writeText(hls + "/master.m3u8", kept.join('\n'));
        }
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 90000);
        QCOMPARE(item->status(), DownloadStatus::Done);
        QVERIFY(item->filePath());
        QCOMPARE(streams(*item->filePath()), (QStringList{video, "aac"}));
        QCOMPARE(item->statusMessage(), notice);
    }
};

REELIX_TEST_MAIN(TestSafety)
#include "tst_safety.moc"
