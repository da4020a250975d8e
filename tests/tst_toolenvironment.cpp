#include "fixtures/TestMain.h"

#include "deps/DependencyChecker.h"
#include "engine/ProcessRunner.h"
#include "engine/ToolEnvironment.h"
#include "log/Logger.h"
#include "platform/PlatformProfile.h"
#include "platform/ToolPaths.h"
#include "platform/UserDefaults.h"

#include <QProcess>

using namespace ToolEnvironment;

class TestToolEnvironment : public QObject
{
    Q_OBJECT

    // The TLS and JavaScript-runtime option groups: "tls | js", with JS the
    // runtime options and POT the fallback's extractor arguments.
    using Options = std::tuple<const char *, bool, bool, bool, const char *, bool, const char *>;
    static constexpr const char *yt = "https://youtu.be/x", *other = "https://example.org/v";
    static inline const Options optionCases[] = {
        {"bundle", false, true, true, other, false, "--compat-options no-certifi | "},
        {"no bundle", false, false, true, other, true, " | "},
        {"insecure wins over bundle", true, true, false, other, false,
         "--no-check-certificates | "},
        {"youtube with node", false, true, true, yt, false, "--compat-options no-certifi | JS"},
        {"youtube fallback", false, false, true, yt, true, " | JS POT"},
        {"youtube without node, fallback", false, false, false, yt, true, " | "},
    };

    static QString ownTool(const QString &name) { return ToolPaths::binDirectory() + "/" + name; }

private slots:
    void initTestCase() { UserDefaults::setValue("debugLogging", true); }

    void init()
    {
        UserDefaults::remove("allowInsecureTLS");
        QDir(ToolPaths::binDirectory()).removeRecursively();
        Logger::shared().clear();
    }

    // Our own executable copy of a tool wins, for yt-dlp's ffmpeg too.
    void findToolPrefersOwnExecutableCopy()
    {
        QVERIFY(QFileInfo::exists("/usr/bin/yt-dlp"));
        QCOMPARE(findTool("yt-dlp"), std::optional<QString>("/usr/bin/yt-dlp"));
        writeScript(ownTool("yt-dlp"), "exit 0", false); // not executable: skipped
        QCOMPARE(findTool("yt-dlp"), std::optional<QString>("/usr/bin/yt-dlp"));
        writeScript(ownTool("yt-dlp"), "exit 0");
        QCOMPARE(findTool("yt-dlp"), std::optional<QString>(ownTool("yt-dlp")));
        QCOMPARE(findTool("reelix-no-such-tool"), std::nullopt);
        QDir().mkpath(ownTool("folder-not-file"));
        QCOMPARE(findTool("folder-not-file"), std::nullopt);
        QCOMPARE(ffmpegLocationArguments(), (QStringList{"--ffmpeg-location", "/usr/bin"}));
        writeScript(ownTool("ffmpeg"), "exit 0");
        QCOMPARE(ffmpegLocationArguments(),
                 (QStringList{"--ffmpeg-location", ToolPaths::binDirectory()}));
    }

    void youTubeAddresses_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("youTube");
        QTest::newRow("www upper case") << "https://WWW.YouTube.COM/watch?v=x" << true;
        QTest::newRow("music") << "https://music.youtube.com/watch?v=x" << true;
        QTest::newRow("short link") << "https://youtu.be/x" << true;
        QTest::newRow("other sub-domain") << "https://gaming.youtube.com/x" << false;
        QTest::newRow("look-alike") << "https://youtube.com.evil.example/x" << false;
        QTest::newRow("no host") << "youtube.com/watch" << false;
    }

    void youTubeAddresses()
    {
        QFETCH(QString, address);
        QFETCH(bool, youTube);
        QCOMPARE(isYouTubeURL(address), youTube);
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

    // What a real child sees, and what the log says about it.
    void childEnvironment_data() { addTags({"with bundle", "without bundle"}); }

    void childEnvironment()
    {
        const bool bundle = tag() == "with bundle";
        const std::pair<const char *, const char *> inherited[] = {
            {"SSL_CERT_FILE", "/inherited.pem"},
            {"SSL_CERT_DIR", "/inherited"},
            {"PYTHONHTTPSVERIFY", "0"},
            {"HTTPS_PROXY", "http://user:secret@proxy:3128"},
            {"REELIX_KEPT", "yes"}};
        for (const auto &[name, value] : inherited)
            qputenv(name, value);
        QProcess process;
        process.setProgram("/usr/bin/env");
        const std::optional<QString> path =
            bundle ? std::optional<QString>("/b/ca-bundle.pem") : std::nullopt;
        configureEnvironment(process, path);
        const auto result = await(run(process));
        for (const auto &[name, value] : inherited)
            qunsetenv(name);

        QStringList env = QString::fromUtf8(result.stdoutData).split('\n');
        const auto value = [&](const QString &name) -> std::optional<QString> {
            for (const QString &line : env)
                if (line.startsWith(name + "="))
                    return line.mid(name.size() + 1);
            return std::nullopt;
        };
        const std::optional<QString> expected = path;
        QCOMPARE(value("SSL_CERT_FILE"), expected);
        QCOMPARE(value("REQUESTS_CA_BUNDLE"), expected);
        QCOMPARE(value("CURL_CA_BUNDLE"), expected);
        QCOMPARE(value("SSL_CERT_DIR"), std::nullopt);
        QCOMPARE(value("PYTHONHTTPSVERIFY"), std::nullopt);
        QCOMPARE(value("HTTPS_PROXY"), std::optional<QString>("http://user:secret@proxy:3128"));
        QCOMPARE(value("REELIX_KEPT"), std::optional<QString>("yes"));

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
};

REELIX_TEST_MAIN(TestToolEnvironment)
#include "tst_toolenvironment.moc"
