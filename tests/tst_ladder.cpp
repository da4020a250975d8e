#include "fixtures/EngineHarness.h"

#include "deps/ToolVersions.h"
#include "engine/ToolEnvironment.h"
#include "platform/ToolPaths.h"

#include <QJsonObject>

using namespace Harness;
using namespace ToolEnvironment;

// Where Reelix keeps its own tools and log, how the tools are found (and what
// `reelix-cli tools status --json` says of each), when a system yt-dlp counts
// as old, what the tools are given (the option groups, a child's
// environment), and the ladder of attempts on what the real yt-dlp
// cannot produce here: YouTube's JavaScript-runtime failures, DRM, and an old
// yt-dlp that refuses the certificate options. A scripted stand-in in our own
// tool folder plays those parts and records every call (arguments and the
// bundle variable it saw). No traffic leaves the machine: the stand-in never
// connects anywhere.
class TestLadder : public QObject
{
    Q_OBJECT

    // A stand-in scenario → the item's final message and how many runs it took;
    // `download`: the message comes from the download run.
    using Final = std::tuple<const char *, const char *, const char *, bool, const char *, int>;
    static constexpr const char *yt = "https://youtu.be/x", *site = "https://example.org/v";
    static inline const Final finalCases[] = {
        {"js runtime both attempts", "js-always", yt, false, "error.youtube_js_runtime", 2},
        {"youtube without formats", "js-empty", yt, false, "error.youtube_js_runtime", 2},
        {"drm first", "drm", site, true, "error.drm_protected", 2},
        {"not recognised", "errors", site, false, "error.download_failed", 1},
    };

    // The TLS and JavaScript-runtime option groups: "tls | js", with JS the
    // runtime options and POT the fallback's extractor arguments.
    using Options = std::tuple<const char *, bool, bool, bool, const char *, bool, const char *>;
    static inline const Options optionCases[] = {
        {"no bundle", false, false, true, site, true, " | "},
        {"insecure wins over bundle", true, true, false, site, false, "--no-check-certificates | "},
        {"youtube fallback", false, false, true, yt, true, " | JS POT"},
        {"youtube without node, fallback", false, false, false, yt, true, " | "},
    };

    // XDG_DATA_HOME, XDG_STATE_HOME → tool folder, log file; the first row
    // also names its certificate sources (REELIX_CA_SOURCES).
    using Folders = std::tuple<const char *, QString, QString, QString, QString, QString>;
    static inline const Folders folderCases[] = {
        {"XDG set, CA sources", "/x/data", "/x/state", "/x/data/Reelix/bin",
         "/x/state/Reelix/Reelix.log", "/a.pem::/b.pem"},
        {"XDG unset", "", "", "/h/.local/share/Reelix/bin", "/h/.local/state/Reelix/Reelix.log",
         ""},
        {"relative XDG ignored", "rel", "rel", "/h/.local/share/Reelix/bin",
         "/h/.local/state/Reelix/Reelix.log", ""},
    };

    // Where the search looks → yt-dlp's "path" and "source" (empty: null).
    using Case = std::tuple<const char *, bool, const char *, const char *, const char *>;
    static inline const Case cases[] = {
        // name, own copy, search folders, path, source
        {"own copy only", true, "", "own", "reelix"},
        {"own copy before the system's", true, "/usr/bin", "own", "reelix"},
        {"system copy", false, "/usr/bin", "/usr/bin/yt-dlp", "system"},
        {"first system folder that has it", false, "/nowhere:/usr/bin", "/usr/bin/yt-dlp",
         "system"},
        {"missing", false, "/nowhere", "", ""},
    };

    // yt-dlp version → older than a year on 2026-06-15.
    using Age = std::tuple<const char *, const char *, bool>;
    static inline const Age ages[] = {
        {"Debian 12's", "2023.03.04", true},           {"a year and a day", "2025.06.14", true},
        {"exactly a year", "2025.06.15", false},       {"recent", "2026.01.02", false},
        {"nightly suffix", "2024.01.01.232703", true}, {"not a date", "stable", false},
    };

    static QString ownTool(const QString &name) { return ToolPaths::binDirectory() + "/" + name; }

    std::unique_ptr<DownloadManager> m_manager;
    QString m_calls;
    QString m_release; // made by the test: a held download run ends

    void installStandIn(const QString &scenario)
    {
        const QString bin = ToolPaths::binDirectory();
        writeScript(bin + "/node", "exit 0");
        m_calls = TestHome::path() + "/calls.txt";
        QFile::remove(m_calls);
        m_release = TestHome::path() + "/release";
        QFile::remove(m_release);
        QDir(m_release + ".held").removeRecursively();
        const QString json = R"({"title":"Clip","thumbnail":"https://i.example/t.jpg","formats":[)"
                             R"({"format_id":"18","height":360,"vcodec":"avc1","tbr":500},)"
                             R"({"format_id":"22","height":720,"vcodec":"avc1","tbr":1500}]})";
        writeScript(bin + "/yt-dlp", readText(REELIX_TEST_SOURCE "/fixtures/ytdlp_standin.sh")
                                         .arg(m_calls, scenario, json, m_release));
    }

    QStringList calls() const { return readText(m_calls).split('\n', Qt::SkipEmptyParts); }

private slots:
    void initTestCase()
    {
        UserDefaults::setValue("debugLogging", true);
        useCertificateSources({systemBundle});
        // The stand-in records its calls in the test's home, which the tool
        // sandbox rightly keeps it from writing.
        qputenv("REELIX_SANDBOX", "off");
    }

    void init()
    {
        UserDefaults::remove("allowInsecureTLS");
        QDir(ToolPaths::binDirectory()).removeRecursively();
        m_manager = std::make_unique<DownloadManager>();
        Logger::shared().clear();
    }

    void cleanup() { m_manager.reset(); }

    // Our own executable copy of a tool wins, for yt-dlp's ffmpeg too.
    void findToolPrefersOwnExecutableCopy()
    {
        writeScript(ownTool("yt-dlp"), "exit 0", false); // not executable: skipped
        QCOMPARE(findTool("yt-dlp"), std::optional<QString>("/usr/bin/yt-dlp"));
        writeScript(ownTool("yt-dlp"), "exit 0");
        QCOMPARE(findTool("yt-dlp"), std::optional<QString>(ownTool("yt-dlp")));
        QDir().mkpath(ownTool("folder-not-file"));
        QCOMPARE(findTool("folder-not-file"), std::nullopt);
        QCOMPARE(ffmpegLocationArguments(), (QStringList{"--ffmpeg-location", "/usr/bin"}));
        writeScript(ownTool("ffmpeg"), "exit 0");
        QCOMPARE(ffmpegLocationArguments(),
                 (QStringList{"--ffmpeg-location", ToolPaths::binDirectory()}));
    }

    void youTubeAddresses()
    {
        for (const char *address : {"https://WWW.YouTube.COM/watch?v=x",
                                    "https://music.youtube.com/watch?v=x", "https://youtu.be/x"})
            QVERIFY2(isYouTubeURL(address), address);
        for (const char *address : {"https://gaming.youtube.com/x",
                                    "https://youtube.com.evil.example/x", "youtube.com/watch"})
            QVERIFY2(!isYouTubeURL(address), address);
    }

    void optionGroups_data() { addCases(optionCases); }

    void optionGroups()
    {
        const auto &[name, insecure, bundle, node, address, fallback, expected] =
            caseOf(optionCases);
        if (insecure)
            UserDefaults::setValue("allowInsecureTLS", true);
        if (node)
            writeScript(ownTool("node"), "exit 0");
        const std::optional<QString> path =
            bundle ? std::optional<QString>("/b.pem") : std::nullopt;
        const QString got = tlsArguments(path).join(' ') + " | " +
                            javaScriptRuntimeArguments(QString(address), fallback).join(' ');
        QCOMPARE(got, QString(expected)
                          .replace("JS", "--js-runtimes node:NODE --remote-components ejs:github")
                          .replace("POT", "--extractor-args youtube:formats=missing_pot")
                          .replace("NODE", ownTool("node")));
        QCOMPARE(logLines()
                     .filter("⚠︎ allowInsecureTLS actif — vérification des certificats "
                             "désactivée")
                     .size(),
                 insecure ? 1 : 0);
    }

    // What a child is given, and what the log says about it.
    void childEnvironment_data() { addTags({"with bundle", "without bundle"}); }

    void childEnvironment()
    {
        const std::pair<const char *, const char *> inherited[] = {
            {"SSL_CERT_FILE", "/inherited.pem"},
            {"SSL_CERT_DIR", "/inherited"},
            {"PYTHONHTTPSVERIFY", "0"},
            {"HTTPS_PROXY", "http://user:secret@proxy:3128"},
            {"REELIX_KEPT", "yes"}};
        for (const auto &[name, value] : inherited)
            qputenv(name, value);
        QProcess process;
        const std::optional<QString> bundle =
            tag() == "with bundle" ? std::optional<QString>("/b/ca-bundle.pem") : std::nullopt;
        configureEnvironment(process, bundle);
        for (const auto &[name, value] : inherited)
            qunsetenv(name);
        const QProcessEnvironment env = process.processEnvironment();
        for (const char *name : {"SSL_CERT_FILE", "REQUESTS_CA_BUNDLE", "CURL_CA_BUNDLE"})
            QCOMPARE(env.contains(name) ? std::optional(env.value(name)) : std::nullopt, bundle);
        QVERIFY(!env.contains("SSL_CERT_DIR") && !env.contains("PYTHONHTTPSVERIFY"));
        QCOMPARE(env.value("HTTPS_PROXY"), QString("http://user:secret@proxy:3128"));
        QCOMPARE(env.value("REELIX_KEPT"), QString("yes"));

        // Each dropped variable is reported; the proxy password never is.
        const QStringList log = logLines();
        for (const char *dropped :
             {"SSL_CERT_FILE=/inherited.pem", "SSL_CERT_DIR=/inherited", "PYTHONHTTPSVERIFY=0"})
            QCOMPARE(
                log.filter("[WARN ] ").filter("  env héritée ignorée : " + QString(dropped)).size(),
                1);
        QCOMPARE(log.filter("HTTPS_PROXY=http://user:***@proxy:3128").size(), 1);
        QCOMPARE(log.filter("secret").size(), 0);
    }

    void linuxFolders_data() { addCases(folderCases); }

    void linuxFolders()
    {
        const auto &[name, dataHome, stateHome, tools, log, caSources] = caseOf(folderCases);
        QProcessEnvironment env;
        if (!dataHome.isEmpty())
            env.insert("XDG_DATA_HOME", dataHome);
        if (!stateHome.isEmpty())
            env.insert("XDG_STATE_HOME", stateHome);
        if (!caSources.isEmpty())
            env.insert("REELIX_CA_SOURCES", caSources);
        const auto p = PlatformProfile::linuxProfile("/h", env);
        QCOMPARE(p.toolDirectory, tools);
        QCOMPARE(p.logFile, log);
        if (!caSources.isEmpty())
            QCOMPARE(p.caSourceFiles, (QStringList{"/a.pem", "/b.pem"}));
    }

    void currentProfileUsesThePrivateHome()
    {
        const auto &p = PlatformProfile::current();
        QVERIFY(p.toolDirectory.startsWith(TestHome::path()));
        QVERIFY(p.logFile.startsWith(TestHome::path()));
        QVERIFY(p.defaultDownloadFolder.startsWith(TestHome::path()));
    }

    void statusJsonNamesTheExecutable_data() { addCases(cases); }

    void statusJsonNamesTheExecutable()
    {
        const auto &[name, own, folders, path, source] = caseOf(cases);
        const QString ownPath = ownTool("yt-dlp");
        if (own)
            writeScript(ownPath, "echo 2025.01.15");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("REELIX_TOOL_SEARCH_PATH", folders);
        // Version lookups go nowhere: a closed port on this machine.
        for (const char *host :
             {"REELIX_GITHUB_URL", "REELIX_GITHUB_API_URL", "REELIX_FFMPEG_URL", "REELIX_NODE_URL"})
            env.insert(host, "http://127.0.0.1:9");
        const Harness::CliRun r = Harness::runCli({"tools", "status", "--json"}, {}, env);
        const QJsonObject ytdlp = r.json()[0].toObject();
        const QString expected = QString(path) == "own" ? ownPath : QString(path);
        QCOMPARE(ytdlp["path"], expected.isEmpty() ? QJsonValue() : QJsonValue(expected));
        QCOMPARE(ytdlp["source"], *source ? QJsonValue(source) : QJsonValue());
        QCOMPARE(ytdlp["status"].toString(), QString(own ? "unchecked" : "unknown"));
    }

    void oldYtdlp_data() { addCases(ages); }

    void oldYtdlp()
    {
        const auto &[name, version, old] = caseOf(ages);
        QCOMPARE(ToolVersions::ytdlpTooOld(version, QDate(2026, 6, 15)), old);
    }

    void youTubeFallbackAttempt()
    {
        installStandIn("js");
        m_manager->addDownload("https://www.youtube.com/watch?v=x", DownloadFormat::Video);
        DownloadItem *item = m_manager->downloads().last();
        WAIT_SETTLED(item, 30000);
        QCOMPARE(item->status(), DownloadStatus::Ready);
        QCOMPARE(item->formats().first().label, QString("720p"));
        QStringList runs = calls();
        QCOMPARE(runs.size(), 2);
        QVERIFY(runs[0].contains("--js-runtimes node:" + ToolPaths::binDirectory() + "/node"));
        QVERIFY(!runs[0].contains("missing_pot"));
        QVERIFY(runs[1].contains("--extractor-args youtube:formats=missing_pot"));

        // The download ladder: the fallback selector on the second attempt.
        QList<QString> messages;
        connect(item, &DownloadItem::statusMessageChanged, this,
                [&] { messages << item->statusMessage(); });
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 30000);
        runs = calls();
        QCOMPARE(runs.size(), 4);
        QVERIFY(runs[2].contains("bestvideo[vcodec^=avc1]+bestaudio[acodec^=mp4a]/"
                                 "bestvideo[vcodec^=avc1]+bestaudio/bestvideo+bestaudio/best"));
        QVERIFY(runs[3].contains("-f best[ext=mp4]/18/"));
        QVERIFY(messages.contains("status.retry_fallback"));
        // The stand-in wrote no file: done without a path.
        QCOMPARE(item->status(), DownloadStatus::Done);
        QVERIFY(!item->filePath() && !item->file().size);
    }

    void finalMessages_data() { addCases(finalCases); }

    void finalMessages()
    {
        const auto &[name, scenario, address, download, message, runs] = caseOf(finalCases);
        installStandIn(scenario);
        m_manager->addDownload(address, DownloadFormat::Video);
        DownloadItem *item = m_manager->downloads().last();
        WAIT_SETTLED(item, 30000);
        if (download) {
            QCOMPARE(item->status(), DownloadStatus::Ready);
            m_manager->start(item);
            QTRY_VERIFY_WITH_TIMEOUT(item->status() != DownloadStatus::Downloading, 30000);
        }
        QCOMPARE(item->status(), DownloadStatus::Error);
        QCOMPARE(item->errorMessage(), QString(message));
        QCOMPARE(calls().size(), runs);
        // The detail is the last error line, whatever follows it.
        if (QString(scenario) == "errors")
            QCOMPARE(item->errorDetail(), QString("ERROR: second"));
    }

    // yt-dlp finishes just as a stop comes: its file is kept all the same.
    void stopAsTheToolFinishesKeepsTheFile()
    {
        installStandIn("finish-on-stop");
        m_manager->addDownload("https://example.org/v", DownloadFormat::Video);
        DownloadItem *item = m_manager->downloads().last();
        WAIT_SETTLED(item, 30000);
        m_manager->start(item);
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(m_release), 30000);
        item->cancelRun();
        QTRY_COMPARE_WITH_TIMEOUT(item->status(), DownloadStatus::Cancelled, 30000);
        QCOMPARE(item->filePath(), m_manager->downloadFolder() + "/Clip.mp4");
        QCOMPARE(readText(*item->filePath()), QString("data\n"));
    }

    // A download short of file handles waits for another run to end and
    // goes again then; with no other run to wait for, it fails.
    void shortOfFileHandlesWaitsForARunEnd_data()
    {
        addTags({"another run going", "alone", "every run short"});
    }

    void shortOfFileHandlesWaitsForARunEnd()
    {
        installStandIn("emfile");
        const bool alone = tag() == "alone";
        const bool neverEnough = alone || tag() == "every run short";
        if (neverEnough)
            QDir().mkpath(m_release + ".held");
        QList<DownloadItem *> items;
        for (int i = 0; i < (alone ? 1 : 2); ++i) {
            m_manager->addDownload(QString("https://example.org/%1").arg(i), DownloadFormat::Video);
            items << m_manager->downloads().last();
            WAIT_SETTLED(items.last(), 30000);
        }
        for (DownloadItem *item : items)
            m_manager->start(item);
        const auto count = [&](DownloadStatus status) {
            return std::count_if(items.cbegin(), items.cend(), [&](const DownloadItem *item) {
                return item->status() == status;
            });
        };
        if (neverEnough) {
            // Runs short for good do not wake each other without end.
            QTRY_COMPARE_WITH_TIMEOUT(count(DownloadStatus::Error), items.size(), 30000);
            QVERIFY(calls().size() <= items.size() * 5); // information, first run, a few waits
            return;
        }
        QTRY_COMPARE_WITH_TIMEOUT(count(DownloadStatus::Waiting), 1, 30000);
        QCOMPARE(count(DownloadStatus::Downloading), 1);
        writeText(m_release, "");
        QTRY_COMPARE_WITH_TIMEOUT(count(DownloadStatus::Done), 2, 30000);
        QCOMPARE(calls().size(), 5); // two information runs, three download runs
    }

    void oldYtDlpRunsWithoutCertificateOptions()
    {
        installStandIn("old");
        m_manager->addDownload("https://example.org/v", DownloadFormat::Video);
        DownloadItem *item = m_manager->downloads().last();
        WAIT_SETTLED(item, 30000);
        QCOMPARE(item->status(), DownloadStatus::Ready);
        const QStringList runs = calls();
        QCOMPARE(runs.size(), 2);
        QVERIFY(runs[0].contains("--compat-options no-certifi"));
        QVERIFY(
            runs[0].endsWith("SSL_CERT_FILE=" + PlatformProfile::current().certificatesDirectory +
                             "/ca-bundle.pem"));
        QVERIFY(!runs[1].contains("--compat-options"));
        QVERIFY(runs[1].endsWith("SSL_CERT_FILE=none"));
    }
};

REELIX_TEST_MAIN(TestLadder)
#include "tst_ladder.moc"
