<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>Einstellungen › yt-dlp aktualisieren…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>Einstellungen › Optionen… › Downloads.</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>dem aktuellen Ordner</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 wurde in %2 nicht gefunden. Legen Sie yt-dlp.exe und ffmpeg.exe (mit ffprobe.exe) neben das Programm.</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 und %2 wurden in %3 nicht gefunden. Legen Sie yt-dlp.exe und ffmpeg.exe (mit ffprobe.exe) neben das Programm.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>yt-dlp %1 ist %2 Tage alt; mit einem alten yt-dlp scheitern YouTube-Downloads oft. %3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>(yt-dlp %1 ist %2 Tage alt.)</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>Ein Werkzeug neben dem Programm hat nicht innerhalb von %1 Sekunden geantwortet. Ersetzen Sie es durch ein aktuelles yt-dlp.exe oder ffmpeg.exe.</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>YouTube verlangt eine Anmeldung zur Bestätigung, dass Sie kein Bot sind. %1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>Dieses Video hat eine Altersbeschränkung: YouTube verlangt eine Anmeldung. %1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>Dieses Video ist privat; nur ein Konto, für das es freigegeben ist, kann es sehen. %1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>Die Cookies des Browsers konnten nicht gelesen werden (%1). %2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>yt-dlp braucht deno, um die Seiten von YouTube zu lesen. Legen Sie deno (unter Windows deno.exe) neben das Programm oder in den PATH und aktualisieren Sie yt-dlp: %1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>YouTube hat keines der gewünschten Formate angeboten; ein neueres yt-dlp findet sie meist: %1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>YouTube hat den Download abgelehnt (HTTP 403); ein neueres yt-dlp kommt meist daran vorbei: %1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>YouTube drosselt diese Verbindung vorerst (zu viele Anfragen). Warten Sie eine Stunde oder melden Sie sich an: %1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>Das Video ist nicht erhältlich: %1.</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>yt-dlp hat ffmpeg nicht gefunden. Legen Sie ffmpeg.exe und ffprobe.exe neben das Programm.</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>YouTube verweigert die Untertitel vorerst (%1). Versuchen Sie es später erneut oder laden Sie ohne sie herunter: %2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>Die Untertitel konnten nicht geholt werden (%1). Versuchen Sie es erneut oder laden Sie ohne sie herunter: %2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>Der Server von SponsorBlock war nicht erreichbar (%1). Versuchen Sie es später erneut oder schalten Sie SponsorBlock aus: %2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>Die Website war nicht erreichbar (%1). Prüfen Sie die Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>yt-dlp meldete: %1.</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>Ohne Untertitel heruntergeladen: %1. Andere Sprachen oder die automatisch erzeugten lassen sich wählen unter %2</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp auf %1 aktualisiert</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ yt-dlp ist aktuell</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ yt-dlp ist aktuell (%1)</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ Aktualisierung von yt-dlp fehlgeschlagen</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>Dieses yt-dlp wurde von einer Paketverwaltung installiert, die es auch aktualisieren muss; oder legen Sie das eigenständige yt-dlp.exe aus den Veröffentlichungen von yt-dlp neben das Programm.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>Dieses yt-dlp wurde von der Paketverwaltung des Systems installiert: Aktualisieren Sie es dort (zum Beispiel mit sudo apt install --only-upgrade yt-dlp) oder legen Sie das eigenständige yt-dlp aus den Veröffentlichungen von yt-dlp unter dem Namen yt-dlp.exe neben das Programm.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>Dieses yt-dlp wurde mit pip installiert: Aktualisieren Sie es mit pip (python3 -m pip install -U yt-dlp).</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>Dieses yt-dlp.exe kann sich nicht selbst aktualisieren: Laden Sie das aktuelle yt-dlp.exe aus den Veröffentlichungen von yt-dlp herunter und legen Sie es neben das Programm.</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>Dieses yt-dlp läuft aus seinem Quellcode: Aktualisieren Sie es mit git oder legen Sie das eigenständige yt-dlp neben das Programm.</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>Dies ist kein offizieller Build von yt-dlp: Aktualisieren Sie es dort, woher es stammt, oder legen Sie das eigenständige yt-dlp neben das Programm.</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>Der Ordner des Programms ist nicht beschreibbar (%1): Aktualisieren Sie als ein Benutzer, der dort schreiben darf, oder verschieben Sie das Programm in einen eigenen Ordner.</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>yt-dlp konnte seine Veröffentlichungen nicht erreichen (%1). Prüfen Sie die Netzwerkverbindung oder versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>yt-dlp hat keinen Grund genannt; seine Ausgabe steht im Protokoll.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>Formate auflisten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ordner öffnen</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>Herunterladen (Eingabetaste im Linkfeld)</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <translation>Abbrechen (Esc)</translation>
    </message>
    <message>
        <source>Hide Log</source>
        <translation>Protokoll ausblenden</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>Der Link zum Herunterladen; die Eingabetaste lädt ihn herunter, ein auf das Fenster gezogener Link landet hier (Strg+L)</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>YouTube-URL:</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Link einfügen</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Einfügen &amp; herunterladen</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Beste</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modus:</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>Höchste Qualität:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Durchsuchen…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>Wartet</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Wird heruntergeladen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPage</name>
    <message>
        <source>Sponsor</source>
        <translation>Sponsor</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Intro</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Outro</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Eigenwerbung</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaktion</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Füllmaterial</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>Musik: themenfremd</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Untertitel</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Neben der Datei</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>In die Datei eingebettet</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,de oder all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Sprachen:</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>Auch automatisch erzeugte</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>In einer MP4-Datei werden sie zu einfachen mov_text-Untertiteln (ihre Gestaltung geht verloren); MKV und WebM behalten sie, wie sie sind. Reine Audio-Downloads bekommen sie neben die Datei. Ein Live-Chat wird nie geholt.</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>Abschnitte als Kapitel markieren</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>Abschnitte entfernen</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>Genaue Schnitte (an jedem Schnitt neu kodieren)</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>Das Entfernen braucht ffmpeg und dauert länger: Die Datei wird nach dem Herunterladen geschnitten. Ohne genaue Schnitte fällt jeder Schnitt auf das nächste Schlüsselbild.</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Nur Audio</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>0 (beste) bis 10 oder eine Bitrate wie 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>In der Datei</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Kapitel</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>Tags (Titel, Künstler, Datum, Beschreibung)</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>Das Vorschaubild als Cover</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Geschwindigkeit</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>Begrenzen auf</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>etwa 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Geschwindigkeitsgrenze</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>Bytes pro Sekunde (K, M oder G)</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>So nicht verwendbar: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPane</name>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Anhalten</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Erneut versuchen</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Alle anhalten</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>Downloads (%1):</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Alle fortsetzen</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>Letzte Downloads:</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>Letzte Downloads</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>Bildlaufleiste der letzten Downloads</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>[no thumb]</source>
        <translation>[kein Bild]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Im Ordner zeigen</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>Formate werden aufgelistet…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>yt-dlp wird aktualisiert…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>Wird abgeschlossen…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Wird heruntergeladen…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>Fehler (Exit-Code %1)</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ Fertig</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ Alle Versuche fehlgeschlagen</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Wird gestartet…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Neuer Versuch…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>Download entfernen</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 wird gerade heruntergeladen. Anhalten und aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>Ein anderer Auftrag läuft noch. Warten Sie, bis er endet, oder drücken Sie Abbrechen.</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe nicht gefunden:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>Fügen Sie zuerst eine YouTube-URL ein.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>ffmpeg.exe nicht neben dem Programm gefunden:
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>Eine Download-Option ist so nicht verwendbar:
%1.
Ändern Sie sie unter Einstellungen › Optionen… › Downloads.</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>Der Zielordner konnte nicht angelegt werden:
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>Dieser Link ist keine gültige URL:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>Fügen Sie eine YouTube-URL ein.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Oberfläche für yt-dlp zum Herunterladen von YouTube in hoher Qualität.</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>Zebrazeilen, auswählbare Zeilen, dunkelgraues Design, automatisch verborgene Bildlaufleiste, Einfügen und Herunterladen.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Nur für Inhalte verwenden, an denen Sie die Rechte haben.</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>Cookies von Firefox automatisch verwenden</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>Melden Sie sich in Firefox bei YouTube an und setzen Sie unter Einstellungen › Optionen… den Haken bei „Cookies von Firefox automatisch verwenden“, oder geben Sie dort eine cookies.txt-Datei an.</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>Entfernen Sie unter Einstellungen › Optionen… den Haken bei „Cookies von Firefox automatisch verwenden“, oder öffnen Sie Firefox einmal, damit es seinen Cookie-Speicher anlegt.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Gespeichert</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>Gespeichert als:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LineView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LogPane</name>
    <message>
        <source>Log:</source>
        <translation>Protokoll:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Zielordner öffnen</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Warteschlange leeren</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Dunkles Design</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>yt-dlp aktualisieren…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>Werkzeuge…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>Einstellungen und Downloads merken</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>1 Download wartet. Trotzdem beenden?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>%n Download wartet. Trotzdem beenden?</numerusform>
            <numerusform>%n Downloads warten. Trotzdem beenden?</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>Dieses Programm gibt es auch auf Deutsch: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>der Build vom %1</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2 (installiert: %3)</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>Neuere Versionen der Werkzeuge: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>Gespeichert in %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download fertig</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Download fehlgeschlagen</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>Alle Versuche sind fehlgeschlagen.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Oberfläche für yt-dlp zum Herunterladen von YouTube in hoher Qualität.</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>Dunkelgraues Design (auch die Menüs), automatisch verborgene Bildlaufleiste, Zebra- und Auswahlzeilen, Einfügen-Schaltflächen.</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>Hinweis: Die Farbe der Titelleiste bestimmt Windows/macOS, nicht Tk.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Nur für Inhalte verwenden, an denen Sie die Rechte haben.</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>Cookies des Browsers automatisch verwenden</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>Browser:</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>Melden Sie sich in Ihrem Browser bei YouTube an und wählen Sie diesen Browser unter Einstellungen › Optionen… (Cookies des Browsers automatisch verwenden), oder geben Sie dort eine cookies.txt-Datei an.</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>Entfernen Sie unter Einstellungen › Optionen… den Haken bei „Cookies des Browsers automatisch verwenden“, oder wählen Sie den Browser, den Sie benutzen; ein nie geöffneter Browser hat noch keine Cookies.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>Fehler %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>Konnte nicht geöffnet werden:
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>Die Datei konnte nicht im Ordner gezeigt werden:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 Eintrag</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln Eintrag</numerusform>
            <numerusform>%Ln Einträge</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>Die Wiedergabeliste wird aufgelistet…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>Die Wiedergabeliste wird aufgelistet… %L1 von %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>Die Wiedergabeliste wird aufgelistet… bisher %1</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>Aus der Wiedergabeliste wählen</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>Teil eines Titels</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filter:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>&amp;Alle auswählen</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Keine auswählen</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Einträge der Wiedergabeliste</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Herunterladen</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>yt-dlp endete mit dem Exit-Code %1.</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>Nichts wurde aufgelistet. %1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>Diese Wiedergabeliste hat keine Einträge.</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>%1 aufgelistet, aber das Auflisten endete nicht sauber: %2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>%1 in „%2“.</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>der Wiedergabeliste</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 von %2 gewählt</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation> (Längen unbekannt)</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation> und %1 unbekannter Länge</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>In einem Ordner mit dem Namen der Wiedergabeliste speichern (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>Video oder Wiedergabeliste</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>Dieser Link nennt ein Video und die Wiedergabeliste, in der es steht.
Nur dieses Video herunterladen oder aus der Wiedergabeliste wählen?</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>Dieses &amp;Video</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>Die &amp;Wiedergabeliste</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe nicht gefunden:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>Ohne Titel (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation> (auch nicht im Werkzeugordner: %1)</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — wird geprüft…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — nicht gefunden: %2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1 (Version unbekannt) — %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>neben dem Programm</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>im Werkzeugordner</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>1 Tag alt</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>%1 Tag alt</numerusform>
            <numerusform>%1 Tage alt</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt (Ersatz):</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>Wiedergabelisten-Parameter entfernen (&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>IPv4 erzwingen</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>MP4-Container erzwingen (auch bei 4K)</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>Benachrichtigen, wenn ein Download im Hintergrund endet</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Seiten der Optionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>Einstellungen und Downloads merken</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>Behält diese Einstellungen, die Auswahl im Hauptfenster, seine Größe und Lage und die letzten Downloads für den nächsten Start</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>Ausschalten löscht nichts; die Datei wird dann weder gelesen noch geschrieben.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>yt-dlp aktualisieren…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>Beim Start nach neueren Versionen der Werkzeuge suchen (einmal am Tag)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Systemsprache</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Systemsprache (%1)</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>cookies.txt wählen</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>Text (*.txt);;Alle (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>noch %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>Geschwindigkeitsgrenze: Geben Sie eine Rate in Bytes pro Sekunde an, etwa 500K oder 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>Untertitelsprachen: Geben Sie durch Kommas getrennte Sprachcodes an (etwa en,de) oder all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock: Wählen Sie mindestens eine Kategorie</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>Audioqualität: Geben Sie 0 (beste) bis 10 an oder eine Bitrate wie 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock: unbekannte Kategorie %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Hinweis</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Einzelheiten zum Download</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>Werkzeuge holen…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>Öffnet das Fenster, das yt-dlp, ffmpeg und deno herunterlädt</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n wartet</numerusform>
            <numerusform>%n warten</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · noch 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>der Server %1 hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>der Server %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>der Server %1 hat die Verbindung geschlossen</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>bei der Verbindung zu %1 ist die Zeit abgelaufen</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>die sichere Verbindung zu %1 kam nicht zustande (%2)</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>der Proxy war nicht nutzbar (%1)</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>die Verbindung zu %1 ist fehlgeschlagen (%2)</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>die Adresse %1 ist keine sichere (https://) und wurde daher abgelehnt</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>die Antwort von %1 ist größer als erwartet</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>sie konnte nicht nach %1 geschrieben werden (%2)</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>der Server %1 antwortete %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>die Verbindung brach nach %1 von %2 Bytes ab</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>einer unbekannten Zahl</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>der Server %1 hat umgeleitet, ohne das Ziel zu nennen</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>der Server %1 hat mehr als %2-mal umgeleitet</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>der Server %1 hat auf eine unsichere Adresse (%2) umgeleitet; das wurde abgelehnt</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>von %1 kam %2 lang nichts mehr</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>die Angaben zur Version konnten nicht gelesen werden</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>die Version %1 hat keine Datei %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>kein freier Name für eine temporäre Datei</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>eine temporäre Datei konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>(der Build vom %1)</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>Die neueste Version von %1 wird gesucht…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Herunterladen von %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>Entpacken von %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>Ablegen von %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Versuchen Sie es später erneut.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Prüfen Sie die Internetverbindung und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>Sorgen Sie dafür, dass der Ordner beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>Versuchen Sie es erneut, wenn das vorbei ist.</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>Versuchen Sie es später erneut; geschieht es wieder, ist die Version selbst womöglich beschädigt.</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>Die neueste Version von %1 konnte nicht gesucht werden: %2. %3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>es kann jetzt nicht ersetzt werden: %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>der Werkzeugordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>der Werkzeugordner %1 ist nicht beschreibbar (%2)</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>die neueste Version konnte nicht gesucht werden: %1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>seine Version veröffentlicht keine Prüfsummendatei %1, daher ließe sich ein Download nicht prüfen</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>seine Prüfsummendatei %1 konnte nicht heruntergeladen werden: %2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>seine Prüfsummendatei %1 nennt keine SHA-256 für %2, daher ließ sich der Download nicht prüfen</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>der Download ist fehlgeschlagen: %1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>der Download endete nach %1 von %2 Bytes</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>die heruntergeladene Datei passt nicht zur SHA-256-Prüfsumme ihrer Version und wurde daher gelöscht</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>aus dem heruntergeladenen Archiv wurde nichts übernommen: %1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>%1 konnte nicht abgelegt werden (%2)</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>%1 in %2 installiert.</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>Aktualisieren von %1 fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>Holen von %1 fehlgeschlagen: %2.</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation> Schon ersetzt: %1; die übrigen Dateien sind unverändert.</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation> Was vorher installiert war, ist unverändert und funktioniert weiter.</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation> Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>Abgebrochen: Was vorher installiert war, ist unverändert.</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>Abgebrochen: Es wurde nichts installiert.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>es ist beschädigt</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>es konnte nicht gelesen werden (%1)</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>abgebrochen</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>seine Programme sind zusammen größer als die Grenze von %1</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>es enthält eine Datei, deren Pfad aus dem Ordner hinausführt: %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(ohne Namen)</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>es enthält %1 mehr als einmal</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>es enthält %1 nicht</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 Sekunden</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg und ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>er fehlt</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>er gehört zu einer anderen Version des Programms</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>der Teil des Programms, der die Werkzeuge herunterlädt, %1, kann nicht verwendet werden (%2)</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>Installieren Sie das Programm erneut, um die Werkzeuge hier zu holen.</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>Werkzeug</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: gefunden</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1: neueste Version</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1: Fortschritt des Downloads</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1: Einzelheiten zum Download</translation>
    </message>
    <message>
        <source>%1: result</source>
        <translation>%1: Ergebnis</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the button&apos;s text, the tool&apos;s name</comment>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>die Verknüpfung %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>der Werkzeugordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Werkzeuge</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>Wohin die Werkzeuge kommen</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>Alle holen</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>Alle Werkzeuge holen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>Holen der Werkzeuge abbrechen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>ein Auftrag läuft</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>Versionen von yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stabil</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>Stabile Versionen von yt-dlp</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>Nightly (die neuesten Korrekturen)</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>Nightly-Builds von yt-dlp, mit den neuesten Korrekturen</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>Es gibt keinen Ordner für Werkzeuge: Der Datenordner des Benutzers ist nicht bekannt. Legen Sie die Werkzeuge neben das Programm.</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>Werkzeuge kommen neben das Programm: %1.</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>Werkzeuge kommen in den Werkzeugordner: %1. Ein Werkzeug neben dem Programm (%2) hat Vorrang vor dem im Werkzeugordner, außer es ist eine Verknüpfung auf die Kopie des Systems.</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version unbekannt</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>Version wird geprüft…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Nicht gefunden.</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation> Das System hat eines: %1.</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · neben dem Programm: %2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation> (hat Vorrang vor dem im Werkzeugordner)</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation> (eine Verknüpfung auf %1, verwendet, bis der Werkzeugordner ein eigenes hat)</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · im Werkzeugordner: %2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation> (eine Verknüpfung auf %1)</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>Die neueste Version wird gesucht…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>Neueste: %1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>, %1 herunterzuladen</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation> (die installierte)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>Das des Systems verwenden</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>Belassen: Das neben dem Programm hat Vorrang vor dem im Werkzeugordner.</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>Belassen: eine Verknüpfung auf %1.</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>Belassen: keine neuere Version.</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>Warten auf das Ende der Werkzeugprüfung…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>Das ffmpeg des Systems konnte nicht verwendet werden: Ein Auftrag läuft. Es wurde nichts geändert. Versuchen Sie es erneut, wenn das vorbei ist.</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>Das ffmpeg (%1) und ffprobe (%2) des Systems werden jetzt verwendet, über Verknüpfungen in %3.</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>Das ffmpeg des Systems konnte nicht verwendet werden: %1. Sorgen Sie dafür, dass der Ordner beschreibbar ist, und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation> Das neben dem Programm (%1) hat weiterhin Vorrang.</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>Abgebrochen: Es wurde nichts geändert.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossar: download = Download (Substantiv), herunterladen (Verb); the Downloads list, queue = die Liste „Downloads“, Warteschlange; playlist = Wiedergabeliste; cookies = Cookies (des Browsers); hint = Hinweis; tools = Werkzeuge, tools folder = Werkzeugordner; Settings = Einstellungen (das Menü); Preferences = Optionen (das Fenster Einstellungen › Optionen…); log = Protokoll; output folder = Zielordner; release = Version (yt-dlp&apos;s releases = die Veröffentlichungen von yt-dlp); job = Auftrag; Pause, Resume = Anhalten, Fortsetzen; paused = angehalten; sign in = anmelden; thumbnail = Vorschaubild; theme = Design; beside the program = neben dem Programm. Anrede mit „Sie“; Anführungszeichen „…“.</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
