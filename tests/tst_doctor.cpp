#include "fixtures/LocalPort.h"
#include "fixtures/TestMain.h"

#include "cookies/CookieSource.h"
#include "doctor/Doctor.h"
#include "doctor/DoctorReport.h"
#include "i18n/Localization.h"
#include "platform/PlatformProfile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QStorageInfo>
#include <QTemporaryDir>

#include <functional>

class TestDoctor : public QObject
{
    Q_OBJECT

    PlatformProfile m_original;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<LocalPort> m_api;
    std::unique_ptr<LocalPort> m_silent;
    std::unique_ptr<QProcess> m_lock;
    DoctorSettings m_settings;

    QString dir() const { return m_dir->path(); }
    // Tools come from `folder` only (none of ours), with the system's
    // `names` linked into it.
    void useTools(const QStringList &names);
    void writeNode(const QString &version);
    void makeFirefox(qint64 ageDays, qint64 expiresInDays);
    void lockFirefoxStore();

    // Each row sets up the machine, runs one check and compares its verdict.
    struct Case
    {
        const char *name;
        const char *check;
        std::function<void(TestDoctor &)> setUp;
        const char *level;
        const char *action;
        const char *fact; // a fact the verdict must hold ("key=value"), or empty
    };
    static const QList<Case> &cases();
    static QList<Case> toolCases();
    static QList<Case> settingCases();

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachCheck_data();
    void eachCheck();
    void reportHidesWhoTheUserIs_data();
    void reportHidesWhoTheUserIs();
    void impersonationTargets_data();
    void impersonationTargets();
    void commandLinePrintsEveryCheckAsJson();
};

void TestDoctor::initTestCase()
{
    Localization::install();
}

void TestDoctor::init()
{
    m_original = PlatformProfile::current();
    m_dir = std::make_unique<QTemporaryDir>();
    PlatformProfile profile = m_original;
    profile.toolDirectory = dir() + "/own";
    profile.systemToolFolders = {dir() + "/system"};
    profile.certificatesDirectory = dir() + "/certs";
    QDir().mkpath(dir() + "/system");
    // The newest yt-dlp is the one on this machine unless a row says otherwise.
    m_api = std::make_unique<LocalPort>(QByteArray("{\"tag_name\": \"2023.03.04\"}"));
    profile.githubApiURL = m_api->url();
    profile.githubURL = m_api->url();
    PlatformProfile::setCurrent(profile);
    CookieSource::none().save();
    m_settings = DoctorSettings{};
    m_settings.folder = dir();
    m_settings.servers = {{QUrl(m_api->url()), "updates"}};
}

void TestDoctor::cleanup()
{
    if (m_lock) {
        m_lock->closeWriteChannel();
        m_lock->waitForFinished(5000);
        m_lock.reset();
    }
    PlatformProfile::setCurrent(m_original);
    m_api.reset();
    m_silent.reset();
    m_dir.reset();
}

void TestDoctor::useTools(const QStringList &names)
{
    for (const QString &name : names)
        QVERIFY(QFile::link("/usr/bin/" + name, dir() + "/system/" + name));
}

void TestDoctor::writeNode(const QString &version)
{
    // Only the version number of an old Node.js cannot be had from the real one.
    writeScript(dir() + "/system/node", "echo " + version);
}

void TestDoctor::makeFirefox(qint64 ageDays, qint64 expiresInDays)
{
    const QString root = TestHome::path() + "/.mozilla/firefox";
    QDir(root).removeRecursively();
    QDir().mkpath(root + "/p1.default-release");
    writeText(root + "/profiles.ini",
              "[Profile0]\nName=default-release\nIsRelative=1\nPath=p1.default-release\n");
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // The columns Firefox's own moz_cookies table has.
    const QString sql =
        "import sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1])\n"
        "c.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT "
        "NULL DEFAULT \\'\\', name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, "
        "lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, "
        "inBrowserElement INTEGER DEFAULT 0, sameSite INTEGER DEFAULT 0, rawSameSite INTEGER "
        "DEFAULT 0, schemeMap INTEGER DEFAULT 0, CONSTRAINT moz_uniqueid UNIQUE (name, host, "
        "path, originAttributes))')\n"
        "for name in ('LOGIN_INFO', 'SID'):\n"
        "    c.execute('INSERT INTO moz_cookies (name, value, host, path, expiry, lastAccessed, "
        "creationTime, isSecure, isHttpOnly) VALUES (?, \\'v\\', \\'.youtube.com\\', \\'/\\', ?, "
        "0, ?, 1, 1)', (name, int(sys.argv[2]), int(sys.argv[3])))\n"
        "c.commit()\n";
    QString error;
    QVERIFY2(runTool("python3",
                     {"-c", sql, root + "/p1.default-release/cookies.sqlite",
                      QString::number(now + expiresInDays * 86400),
                      QString::number((now - ageDays * 86400) * 1000000)},
                     {}, &error),
             qPrintable(error));
    CookieSource::fromBrowser("firefox").save();
}

void TestDoctor::lockFirefoxStore()
{
    // As a running Firefox does: a transaction holding the store, until stdin closes.
    m_lock = std::make_unique<QProcess>();
    m_lock->start("python3",
                  {"-c",
                   "import sqlite3, sys\n"
                   "c = sqlite3.connect(sys.argv[1], isolation_level=None)\n"
                   "c.execute('BEGIN EXCLUSIVE')\n"
                   "print('locked', flush=True)\n"
                   "sys.stdin.read()\n",
                   TestHome::path() + "/.mozilla/firefox/p1.default-release/cookies.sqlite"});
    QTRY_VERIFY_WITH_TIMEOUT(m_lock->canReadLine() || m_lock->state() == QProcess::NotRunning,
                             10000);
    QCOMPARE(m_lock->readLine().trimmed(), QByteArray("locked"));
}

const QList<TestDoctor::Case> &TestDoctor::cases()
{
    static const QList<Case> all = toolCases() + settingCases();
    return all;
}

QList<TestDoctor::Case> TestDoctor::toolCases()
{
    const auto tools = [](QStringList names) {
        return [names](TestDoctor &t) { t.useTools(names); };
    };
    const auto newest = [](const char *tag) {
        return [tag](TestDoctor &t) {
            t.useTools({"yt-dlp"});
            t.m_api = std::make_unique<LocalPort>(QByteArray("{\"tag_name\": \"") + tag + "\"}");
            PlatformProfile profile = PlatformProfile::current();
            profile.githubApiURL = profile.githubURL = t.m_api->url();
            PlatformProfile::setCurrent(profile);
        };
    };
    return {
        {"yt-dlp is the newest", "ytdlp", newest("2023.03.04"), "ok", "", "source=system"},
        {"yt-dlp years behind", "ytdlp", newest("2026.11.01"), "warning", "install",
         "daysBehind=1338"},
        {"yt-dlp missing", "ytdlp", tools({}), "problem", "install", ""},
        {"Node.js missing", "javascript", tools({"yt-dlp"}), "problem", "install", ""},
        {"Node.js too old", "javascript",
         [](TestDoctor &t) {
             t.useTools({"yt-dlp"});
             t.writeNode("v18.19.0");
         },
         "problem", "install", "version=v18.19.0"},
        {"yt-dlp takes no runtime", "javascript",
         [](TestDoctor &t) {
             t.useTools({"yt-dlp"});
             QDir().mkpath(t.dir() + "/own");
             QVERIFY(QFile::link("/usr/bin/node", t.dir() + "/own/node"));
         },
         "problem", "install", "ytdlpTakesRuntime=false"},
        {"yt-dlp cannot impersonate", "impersonation", tools({"yt-dlp"}), "warning", "install",
         "ytdlpKnowsIt=false"},
        {"ffmpeg and ffprobe", "ffmpeg", tools({"ffmpeg", "ffprobe"}), "ok", "", "missing="},
        {"ffprobe missing", "ffmpeg", tools({"ffmpeg"}), "problem", "install", ""},
    };
}

QList<TestDoctor::Case> TestDoctor::settingCases()
{
    const auto tools = [](QStringList names) {
        return [names](TestDoctor &t) { t.useTools(names); };
    };
    const auto bundle = [](int count) {
        return [count](TestDoctor &t) {
            QDir().mkpath(t.dir() + "/certs");
            writeText(t.dir() + "/certs/ca-bundle.pem", pemBlocks(0, count));
        };
    };
    return {
        {"no cookies", "cookies", tools({}), "ok", "choose-browser", "setting=never"},
        {"Firefox signed in", "cookies", [](TestDoctor &t) { t.makeFirefox(12, 300); }, "ok", "",
         "signInAgeDays=12"},
        {"Firefox sign-in expired", "cookies", [](TestDoctor &t) { t.makeFirefox(400, -5); },
         "warning", "", "expired=true"},
        {"Firefox store locked", "cookies",
         [](TestDoctor &t) {
             t.makeFirefox(12, 300);
             t.lockFirefoxStore();
         },
         "warning", "", "locked=true"},
        {"browser missing", "cookies",
         [](TestDoctor &) { CookieSource::fromBrowser("chromium").save(); }, "problem",
         "choose-browser", "browser=chromium"},
        {"certificate bundle", "certificates", bundle(40), "ok", "", "certificates=40"},
        {"bundle nearly empty", "certificates", bundle(3), "problem", "", "certificates=3"},
        {"writable folder", "folder", tools({}), "ok", "", "writable=true"},
        {"folder missing", "folder", [](TestDoctor &t) { t.m_settings.folder += "/gone"; },
         "problem", "choose-folder", ""},
        {"read-only folder", "folder", [](TestDoctor &t) { t.m_settings.folder = "/proc"; },
         "problem", "choose-folder", "writable=false"},
        {"little space", "folder",
         [](TestDoctor &t) {
             t.m_settings.lowSpaceBytes = QStorageInfo(t.dir()).bytesAvailable() + 1;
         },
         "warning", "choose-folder", ""},
        {"server answers", "network", tools({}), "ok", "", ""},
        {"closed port", "network",
         [](TestDoctor &t) {
             t.m_settings.servers = {{QUrl(closedPort()), "closed"}};
         },
         "problem", "", ""},
        {"silent port and one that answers", "network",
         [](TestDoctor &t) {
             t.m_silent = std::make_unique<LocalPort>(QByteArray(), true);
             t.m_settings.servers.append({QUrl(t.m_silent->url()), "silent"});
             t.m_settings.networkLimit = std::chrono::milliseconds(500);
         },
         "warning", "", ""},
    };
}

void TestDoctor::eachCheck_data()
{
    QTest::addColumn<int>("index");
    for (qsizetype i = 0; i < cases().size(); ++i)
        QTest::newRow(cases().at(i).name) << int(i);
}

void TestDoctor::eachCheck()
{
    QFETCH(int, index);
    const Case &c = cases().at(index);
    c.setUp(*this);
    if (QTest::currentTestFailed())
        return;
    using Check = QCoro::Task<CheckResult> (*)(DoctorSettings);
    static const QHash<QString, Check> checks{{"ytdlp", Doctor::ytdlp},
                                              {"javascript", Doctor::javaScript},
                                              {"impersonation", Doctor::impersonation},
                                              {"ffmpeg", Doctor::ffmpeg},
                                              {"cookies", Doctor::cookies},
                                              {"certificates", Doctor::certificates},
                                              {"folder", Doctor::folder},
                                              {"network", Doctor::network}};
    const CheckResult result = await(checks.value(c.check)(m_settings));
    const QString shown = result.summary + " | " + result.todo + " | " +
                          QJsonDocument(result.facts).toJson(QJsonDocument::Compact);
    QVERIFY2(!result.summary.isEmpty(), qPrintable(shown));
    QCOMPARE(result.id, QString(c.check));
    QVERIFY2(CheckResult::levelName(result.level) == c.level, qPrintable(shown));
    QCOMPARE(CheckResult::actionName(result.action), QString(c.action));
    QCOMPARE(result.todo.isEmpty(), result.level == CheckResult::Level::Ok);
    if (*c.fact) {
        const QString key = QString(c.fact).section('=', 0, 0);
        QVERIFY2(result.facts.contains(key), qPrintable(shown));
        const QJsonValue value = result.facts.value(key);
        const QString text = value.isArray() ? value.toVariant().toStringList().join(',')
                                             : value.toVariant().toString();
        QCOMPARE(text, QString(c.fact).section('=', 1));
    }
}

void TestDoctor::reportHidesWhoTheUserIs_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("shown");
    const QString home = QDir::homePath();
    QTest::newRow("home folder") << home + "/Videos/Reelix"
                                 << "~/Videos/Reelix";
    QTest::newRow("address") << "fetching https://www.example.com/watch?v=abc&t=1 now"
                             << "fetching https://www.example.com now";
    QTest::newRow("address with account") << "proxy http://ann:pa55@proxy.lan:3128/x"
                                          << "proxy http://proxy.lan:3128";
    QTest::newRow("proxy without scheme") << "HTTPS_PROXY=ann:pa55@proxy.lan:3128"
                                          << "HTTPS_PROXY=ann:***@proxy.lan:3128";
    QTest::newRow("cookie header") << "Cookie: SID=abc; HSID=def"
                                   << "Cookie: ***";
}

void TestDoctor::reportHidesWhoTheUserIs()
{
    QFETCH(QString, text);
    QFETCH(QString, shown);
    QCOMPARE(DoctorReport::clean(text), shown);
}

void TestDoctor::impersonationTargets_data()
{
    QTest::addColumn<QString>("listing");
    QTest::addColumn<int>("available");
    const QString head = "[info] Available impersonate targets\nClient      OS        Source\n"
                         "---------------------------------------\n";
    QTest::newRow("library missing") << head + "Chrome      -         curl_cffi (unavailable)\n"
                                               "Safari      -         curl_cffi (unavailable)\n"
                                     << 0;
    QTest::newRow("library present")
        << head + "Chrome-124  Macos-14  curl_cffi\nSafari-17.0 Macos-14  curl_cffi\n"
                  "Edge        -         curl_cffi (unavailable)\n"
        << 2;
}

void TestDoctor::impersonationTargets()
{
    QFETCH(QString, listing);
    QFETCH(int, available);
    QCOMPARE(Doctor::availableImpersonateTargets(listing), available);
}

void TestDoctor::commandLinePrintsEveryCheckAsJson()
{
    QProcess cli;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"REELIX_DOCTOR_SERVERS", "REELIX_GITHUB_API_URL", "REELIX_GITHUB_URL"})
        env.insert(name, closedPort());
    cli.setProcessEnvironment(env);
    cli.start(REELIX_CLI_PATH, {"doctor", "--json"});
    QVERIFY(cli.waitForFinished(60000));
    QCOMPARE(cli.exitCode(), 1);
    const QJsonObject root = QJsonDocument::fromJson(cli.readAllStandardOutput()).object();
    QCOMPARE(root.value("version").toInt(), 1);
    QStringList ids;
    for (const QJsonValue &check : root.value("checks").toArray()) {
        const QJsonObject o = check.toObject();
        ids << o.value("id").toString();
        QVERIFY(QStringList({"ok", "warning", "problem"}).contains(o.value("level").toString()));
        QVERIFY(!o.value("summary").toString().isEmpty());
        QVERIFY(o.value("facts").isObject());
    }
    QCOMPARE(ids, QStringList({"ytdlp", "javascript", "impersonation", "ffmpeg", "cookies",
                               "certificates", "folder", "network"}));
}

REELIX_TEST_MAIN(TestDoctor)
#include "tst_doctor.moc"
