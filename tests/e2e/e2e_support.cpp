#include "e2e_support.h"

#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>

namespace orbek::e2e {

namespace {

bool write_text(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
    return f.write(text.toUtf8()) >= 0;
}

QString hls_output(const QString& prefix, const QString& playlist) {
    return QStringLiteral(
               "-f hls -hls_time 1 -hls_playlist_type vod -hls_segment_filename %1%d.ts %2")
        .arg(prefix, playlist);
}

}  // namespace

QStringList missing_programs() {
    QStringList missing;
    for (const char* name : {"yt-dlp", "ffmpeg", "ffprobe", "python3"})
        if (QStandardPaths::findExecutable(QLatin1String(name)).isEmpty())
            missing << QLatin1String(name);
    return missing;
}

bool run_program(const QString& program, const QStringList& args, const QString& folder,
                 QString* error) {
    QProcess p;
    p.setWorkingDirectory(folder);
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    const bool finished = p.waitForStarted(10000) && p.waitForFinished(60000);
    if (finished && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0) return true;
    if (!finished) {
        p.kill();
        p.waitForFinished(5000);
    }
    if (error)
        *error =
            QStringLiteral("%1 %2 failed (%3):\n%4")
                .arg(program, args.join(u' '),
                     finished ? QString::number(p.exitCode()) : QStringLiteral("no end in time"),
                     QString::fromUtf8(p.readAll()));
    return false;
}

bool make_clip(const QString& folder, int width, int height, QString* error) {
    if (!QDir().mkpath(folder)) {
        if (error) *error = QStringLiteral("cannot create ") + folder;
        return false;
    }
    const QString size = QStringLiteral("%1x%2").arg(width).arg(height);
    // Three seconds in one-second segments; the video and the audio go to separate playlists, so
    // that yt-dlp has to fetch two formats and merge them.
    QStringList args = QStringLiteral("-v error -y -f lavfi -i").split(u' ');
    args << QStringLiteral("testsrc2=size=%1:rate=25:duration=3").arg(size);
    args << QStringLiteral("-f lavfi -i").split(u' ')
         << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=3");
    args << QStringLiteral(
                "-map 0:v -c:v libx264 -preset ultrafast -crf 36 -g 25 -pix_fmt yuv420p -an")
                .split(u' ')
         << hls_output(QStringLiteral("v"), QStringLiteral("video.m3u8")).split(u' ');
    args << QStringLiteral("-map 1:a -c:a aac -b:a 64k -vn").split(u' ')
         << hls_output(QStringLiteral("a"), QStringLiteral("audio.m3u8")).split(u' ');
    if (!run_program(QStringLiteral("ffmpeg"), args, folder, error)) return false;

    const QStringList poster{QStringLiteral("-v"),
                             QStringLiteral("error"),
                             QStringLiteral("-y"),
                             QStringLiteral("-f"),
                             QStringLiteral("lavfi"),
                             QStringLiteral("-i"),
                             QStringLiteral("testsrc2=size=320x180"),
                             QStringLiteral("-frames:v"),
                             QStringLiteral("1"),
                             QStringLiteral("poster.jpg")};
    if (!run_program(QStringLiteral("ffmpeg"), poster, folder, error)) return false;

    // FRAME-RATE and RESOLUTION give yt-dlp the fps and height its format filters test; CODECS
    // together with the AUDIO group tells it that the video rendition carries no sound.
    const QString master = QStringLiteral(
                               "#EXTM3U\n"
                               "#EXT-X-VERSION:3\n"
                               "#EXT-X-MEDIA:TYPE=AUDIO,GROUP-ID=\"aud\",NAME=\"English\","
                               "LANGUAGE=\"en\",DEFAULT=YES,AUTOSELECT=YES,URI=\"audio.m3u8\"\n"
                               "#EXT-X-STREAM-INF:BANDWIDTH=%1,RESOLUTION=%2,FRAME-RATE=25.000,"
                               "CODECS=\"avc1.42c028,mp4a.40.2\",AUDIO=\"aud\"\n"
                               "video.m3u8\n")
                               .arg(height > 720 ? 2000000 : 300000)
                               .arg(size);
    if (!write_text(folder + QStringLiteral("/master.m3u8"), master)) {
        if (error) *error = QStringLiteral("cannot write master.m3u8 in ") + folder;
        return false;
    }
    return true;
}

bool write_page(const QString& path, const QString& title, const QString& video_url,
                const QString& image_url) {
    return write_text(path, QStringLiteral("<!DOCTYPE html>\n"
                                           "<html><head><meta charset=\"utf-8\">\n"
                                           "<title>%1</title>\n"
                                           "<meta property=\"og:title\" content=\"%1\">\n"
                                           "<meta property=\"og:video\" content=\"%2\">\n"
                                           "<meta property=\"og:image\" content=\"%3\">\n"
                                           "</head><body><p>%1</p></body></html>\n")
                                .arg(title, video_url, image_url));
}

bool write_rich_page(const QString& folder, const QString& base_url, const QString& title) {
    const QString vtt =
        QStringLiteral("WEBVTT\n\n00:00:00.000 --> 00:00:02.500\nHello from the test\n");
    const QString subs = QStringLiteral(
        "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:3\n#EXT-X-PLAYLIST-TYPE:VOD\n"
        "#EXTINF:3.0,\nsubs.vtt\n#EXT-X-ENDLIST\n");
    QFile plain(folder + QStringLiteral("/master.m3u8"));
    if (!plain.open(QIODevice::ReadOnly)) return false;
    // The clip's own master with a subtitle group: named by the media line and the stream.
    QString master = QString::fromUtf8(plain.readAll());
    master.replace(QStringLiteral("#EXT-X-STREAM-INF:"),
                   QStringLiteral("#EXT-X-MEDIA:TYPE=SUBTITLES,GROUP-ID=\"subs\",NAME=\"English\","
                                  "LANGUAGE=\"en\",DEFAULT=NO,AUTOSELECT=YES,URI=\"subs.m3u8\"\n"
                                  "#EXT-X-STREAM-INF:SUBTITLES=\"subs\","));
    const QString page =
        QStringLiteral(
            "<!DOCTYPE html>\n<html><head><meta charset=\"utf-8\">\n<title>%1</title>\n"
            "<script type=\"application/ld+json\">\n"
            "{\"@context\":\"https://schema.org\",\"@type\":\"VideoObject\",\"name\":\"%1\","
            "\"description\":\"A clip made for the test\",\"uploadDate\":\"2026-12-01\","
            "\"author\":{\"@type\":\"Person\",\"name\":\"Test Artist\"},"
            "\"contentUrl\":\"%2rich.m3u8\",\"thumbnailUrl\":\"%2poster.jpg\","
            "\"duration\":\"PT3S\",\"hasPart\":["
            "{\"@type\":\"Clip\",\"name\":\"Opening\",\"startOffset\":0,\"endOffset\":1},"
            "{\"@type\":\"Clip\",\"name\":\"Closing\",\"startOffset\":1,\"endOffset\":3}]}\n"
            "</script>\n</head><body><p>%1</p></body></html>\n")
            .arg(title, base_url);
    return write_text(folder + QStringLiteral("/subs.vtt"), vtt) &&
           write_text(folder + QStringLiteral("/subs.m3u8"), subs) &&
           write_text(folder + QStringLiteral("/rich.m3u8"), master) &&
           write_text(folder + QStringLiteral("/rich.html"), page);
}

QString probe(const QString& path) {
    QProcess p;
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(QStringLiteral("ffprobe"),
            {QStringLiteral("-v"), QStringLiteral("error"), QStringLiteral("-show_entries"),
             QStringLiteral("stream=codec_type,codec_name:format_tags=title,artist,date:chapter="
                            "start_time:chapter_tags=title"),
             QStringLiteral("-of"), QStringLiteral("compact"), path});
    if (!p.waitForStarted(10000) || !p.waitForFinished(30000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAll());
}

bool make_empty_firefox_cookie_store(const QString& home, QString* error) {
    // yt-dlp takes the newest cookies.sqlite below ~/.mozilla/firefox; no profiles.ini is needed.
    const QString profile = home + QStringLiteral("/.mozilla/firefox/e2e.default");
    if (!QDir().mkpath(profile)) {
        if (error) *error = QStringLiteral("cannot create ") + profile;
        return false;
    }
    const QString script = QStringLiteral(
        "import sqlite3, sys\n"
        "c = sqlite3.connect(sys.argv[1])\n"
        "c.execute('CREATE TABLE moz_cookies (id INTEGER PRIMARY KEY, originAttributes TEXT NOT "
        "NULL DEFAULT \"\", name TEXT, value TEXT, host TEXT, path TEXT, expiry INTEGER, "
        "lastAccessed INTEGER, creationTime INTEGER, isSecure INTEGER, isHttpOnly INTEGER, "
        "sameSite INTEGER DEFAULT 0)')\n"
        "c.commit()\n");
    return run_program(QStringLiteral("python3"),
                       {QStringLiteral("-c"), script, profile + QStringLiteral("/cookies.sqlite")},
                       profile, error);
}

bool link_real_tools(const QString& folder, bool with_ffmpeg_exe, QString* error) {
    QDir().mkpath(folder);
    // The program checks for ffmpeg.exe; yt-dlp on Linux looks for ffmpeg and ffprobe.
    QList<std::pair<QString, QString>> links{
        {QStringLiteral("yt-dlp.exe"), QStringLiteral("yt-dlp")},
        {QStringLiteral("ffmpeg"), QStringLiteral("ffmpeg")},
        {QStringLiteral("ffprobe"), QStringLiteral("ffprobe")}};
    if (with_ffmpeg_exe) links.append({QStringLiteral("ffmpeg.exe"), QStringLiteral("ffmpeg")});
    for (const auto& [name, program] : links) {
        const QString target = QStandardPaths::findExecutable(program);
        if (target.isEmpty() || !QFile::link(target, folder + u'/' + name)) {
            if (error)
                *error = QStringLiteral("cannot link %1 to %2 in %3").arg(name, program, folder);
            return false;
        }
    }
    return true;
}

QStringList processes_mentioning(const QString& text) {
    QStringList found;
    const QString self = QString::number(::getpid());
    const QByteArray needle = text.toUtf8();
    for (const QString& pid : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
        if (pid == self || pid.isEmpty() || !pid.at(0).isDigit()) continue;
        QFile f(QStringLiteral("/proc/%1/cmdline").arg(pid));
        if (!f.open(QIODevice::ReadOnly)) continue;
        QByteArray cmdline = f.readAll();
        if (!cmdline.contains(needle)) continue;
        cmdline.replace('\0', ' ');
        found << pid + QStringLiteral(": ") + QString::fromUtf8(cmdline.trimmed());
    }
    return found;
}

void record_if_asked(const QString& name, const QStringList& lines, const QString& root,
                     quint16 port) {
    const QString folder = qEnvironmentVariable("ORBEK_E2E_RECORD");
    if (folder.isEmpty()) return;
    QDir().mkpath(folder);
    QString text = lines.join(u'\n') + u'\n';
    text.replace(root, QStringLiteral("/e2e"));
    text.replace(QStringLiteral("127.0.0.1:%1").arg(port), QStringLiteral("127.0.0.1:8000"));
    write_text(folder + u'/' + name + QStringLiteral(".txt"), text);
}

}  // namespace orbek::e2e
