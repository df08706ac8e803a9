<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>Настройки › Обновить yt-dlp…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>Настройки › Параметры… › Загрузки.</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>текущей папке</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 не найден в %2. Положите yt-dlp.exe и ffmpeg.exe (вместе с ffprobe.exe) рядом с программой.</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 и %2 не найдены в %3. Положите yt-dlp.exe и ffmpeg.exe (вместе с ffprobe.exe) рядом с программой.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>yt-dlp %1 вышел %2 дн. назад; со старым yt-dlp загрузки с YouTube часто не удаются. %3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>(yt-dlp %1 вышел %2 дн. назад.)</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>Инструмент рядом с программой не ответил за %1 с. Замените его свежим yt-dlp.exe или ffmpeg.exe.</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>YouTube просит войти в аккаунт, чтобы подтвердить, что вы не бот. %1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>У этого видео возрастное ограничение: YouTube просит войти в аккаунт. %1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>Это видео закрытое: его видят только аккаунты, которым открыт доступ. %1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>Не удалось прочитать файлы cookie браузера (%1). %2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>Чтобы читать страницы YouTube, yt-dlp нужен deno. Положите deno (в Windows — deno.exe) рядом с программой или в PATH и обновите yt-dlp: %1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>YouTube не предложил ни одного из запрошенных форматов; более новый yt-dlp обычно их находит: %1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>YouTube отклонил загрузку (HTTP 403); более новый yt-dlp обычно с этим справляется: %1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>YouTube временно ограничивает это подключение (слишком много запросов). Подождите час или войдите в аккаунт: %1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>Видео недоступно: %1.</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>yt-dlp не нашёл ffmpeg. Положите ffmpeg.exe и ffprobe.exe рядом с программой.</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>YouTube пока не отдаёт субтитры (%1). Повторите попытку позже или скачайте без них: %2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>Не удалось получить субтитры (%1). Повторите попытку или скачайте без них: %2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>Сервер SponsorBlock недоступен (%1). Повторите попытку позже или отключите SponsorBlock: %2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>Сайт недоступен (%1). Проверьте подключение к сети.</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>Сообщение yt-dlp: %1.</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>Скачано без субтитров: %1. Другие языки или автоматические субтитры можно выбрать в разделе %2</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp обновлён до %1</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ yt-dlp уже последней версии</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ yt-dlp уже последней версии (%1)</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ Не удалось обновить yt-dlp</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>Этот yt-dlp установлен менеджером пакетов, и обновлять его должен он; или положите рядом с программой автономный yt-dlp.exe со страницы выпусков yt-dlp.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>Этот yt-dlp установлен системным менеджером пакетов: обновите его там (например, sudo apt install --only-upgrade yt-dlp) или положите рядом с программой автономный yt-dlp со страницы выпусков yt-dlp под именем yt-dlp.exe.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>Этот yt-dlp установлен через pip: обновите его через pip (python3 -m pip install -U yt-dlp).</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>Этот yt-dlp.exe не умеет обновляться сам: скачайте свежий yt-dlp.exe со страницы выпусков yt-dlp и положите его рядом с программой.</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>Этот yt-dlp запущен из исходного кода: обновите его через git или положите рядом с программой автономный yt-dlp.</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>Это не официальная сборка yt-dlp: обновите её из того же источника, откуда она получена, или положите рядом с программой автономный yt-dlp.</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>Папка программы недоступна для записи (%1): обновите от имени пользователя, которому разрешена запись в неё, или перенесите программу в свою папку.</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>yt-dlp не смог связаться с сервером выпусков (%1). Проверьте подключение к сети или повторите попытку позже.</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>yt-dlp не сообщил причину; его вывод — в журнале.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>Скачать</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>Список форматов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Открыть папку</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>Скачать (Enter в поле ссылки)</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <translation>Отмена (Esc)</translation>
    </message>
    <message>
        <source>Hide Log</source>
        <translation>Скрыть журнал</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Показать журнал</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>Ссылка для загрузки; Enter скачивает её, ссылка, перетащенная на окно, попадает сюда (Ctrl+L)</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>Ссылка YouTube:</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Вставить ссылку</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Вставить &amp; скачать</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Видео</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Только аудио</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Лучшее</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Режим:</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>Макс. качество:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Обзор…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Папка сохранения:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>В очереди</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Скачивается</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPage</name>
    <message>
        <source>Sponsor</source>
        <translation>Спонсор</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Заставка</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Концовка</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Самореклама</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Призыв подписаться</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Анонс</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Отступление</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>Музыка: не по теме</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Субтитры</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Рядом с файлом</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>Встроить в файл</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,ru или all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Языки:</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>И автоматические</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>Встроенные в MP4 субтитры становятся простыми субтитрами mov_text (оформление теряется); MKV и WebM сохраняют их как есть. При загрузке только аудио они сохраняются рядом с файлом. Чат трансляции никогда не скачивается.</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>Отмечать фрагменты как главы</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>Вырезать фрагменты</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>Точная нарезка (перекодировать в местах разреза)</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>Для вырезания нужен ffmpeg, и оно занимает больше времени: файл режется после загрузки. Без точной нарезки каждый разрез приходится на ближайший ключевой кадр.</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Только аудио</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Формат:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Качество:</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>от 0 (лучшее) до 10 или битрейт, например 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>В файле</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Главы</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>Теги (название, исполнитель, дата, описание)</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>Миниатюра как обложка</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Скорость</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>Ограничить до</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>например 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Ограничение скорости</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>байт в секунду (K, M или G)</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>В таком виде использовать нельзя: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPane</name>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Приостановить</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Выше</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Ниже</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Приостановить все</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>Загрузки (%1):</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Продолжить все</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>Недавние загрузки:</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>Недавние загрузки</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>Полоса прокрутки недавних загрузок</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Миниатюра</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
    <message>
        <source>[no thumb]</source>
        <translation>[нет миниатюры]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Показать в папке</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>Получение списка форматов…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Обновление yt-dlp…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Отменено</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Приостановлено</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>Завершение…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Загрузка…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>Ошибка (код выхода %1)</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ Готово</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ Все попытки не удались</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Запуск…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Повторная попытка…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>Удалить загрузку</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 сейчас скачивается. Остановить и удалить из списка?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>Ещё выполняется другая задача. Дождитесь её окончания или нажмите «Отмена».</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe не найден:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>Сначала вставьте ссылку YouTube.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>ffmpeg.exe не найден рядом с программой:
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>Параметр загрузки в таком виде использовать нельзя:
%1.
Измените его в разделе Настройки › Параметры… › Загрузки.</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>Не удалось создать папку сохранения:
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>Эта ссылка не является допустимым URL:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>Вставьте ссылку YouTube.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Интерфейс к yt-dlp для загрузки с YouTube в высоком качестве.</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>Чередующиеся строки, выделение строк, тёмно-серая тема, автоскрытие прокрутки, загрузка по вставке.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Используйте только для материалов, на которые у вас есть права.</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>Автоматически брать файлы cookie из Firefox</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>Войдите в YouTube в Firefox и включите «Автоматически брать файлы cookie из Firefox» в разделе Настройки › Параметры… или укажите там файл cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>Выключите «Автоматически брать файлы cookie из Firefox» в разделе Настройки › Параметры… или один раз откройте Firefox, чтобы он создал хранилище файлов cookie.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Сохранено</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>Сохранено как:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LineView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Копировать</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LogPane</name>
    <message>
        <source>Log:</source>
        <translation>Журнал:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Открыть папку сохранения</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Очистить очередь</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Тёмная тема</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Параметры…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Обновить yt-dlp…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>Инструменты…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>Запоминать настройки и загрузки</translation>
    </message>
    <message>
        <source>About</source>
        <translation>О программе</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Выход</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>1 загрузка ожидает в очереди. Всё равно выйти?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>%n загрузка ожидает в очереди. Всё равно выйти?</numerusform>
            <numerusform>%n загрузки ожидают в очереди. Всё равно выйти?</numerusform>
            <numerusform>%n загрузок ожидают в очереди. Всё равно выйти?</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>Эта программа есть и на русском: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>сборка от %1</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2 (установлена: %3)</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>Новые версии инструментов: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>Сохранено в %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Загрузка завершена</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Загрузка не удалась</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>Все попытки не удались.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Интерфейс к yt-dlp для загрузки с YouTube в высоком качестве.</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>Тёмно-серая тема (и в меню), автоскрытие прокрутки, чередование и выделение строк, кнопки вставки.</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>Примечание: цвет заголовка окна задаёт Windows/macOS, а не Tk.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Используйте только для материалов, на которые у вас есть права.</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>Автоматически брать файлы cookie из браузера</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>Браузер:</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>Войдите в YouTube в своём браузере и выберите этот браузер в разделе Настройки › Параметры… (Автоматически брать файлы cookie из браузера) или укажите там файл cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>Выключите «Автоматически брать файлы cookie из браузера» в разделе Настройки › Параметры… или выберите браузер, которым пользуетесь: у браузера, который ни разу не открывали, файлов cookie ещё нет.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>Ошибка %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>Не удалось открыть:
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>Не удалось показать файл в папке:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 запись</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln запись</numerusform>
            <numerusform>%Ln записи</numerusform>
            <numerusform>%Ln записей</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>Получение списка плейлиста…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>Получение списка плейлиста… %L1, всего %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>Получение списка плейлиста… пока %1</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>Выбор из плейлиста</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>Часть названия</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Фильтр:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Выделить &amp;все</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Снять выделение</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Записи плейлиста</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>С&amp;качать</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>yt-dlp завершился с кодом %1.</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>Список пуст. %1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>В этом плейлисте нет записей.</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>Получено: %1, но получение списка завершилось с ошибкой: %2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>«%2»: %1.</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>Плейлист</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>Выбрано: %1 из %2</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation> (длительность неизвестна)</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation> и %1 неизвестной длительности</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>Сохранить в папку с именем плейлиста (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>Видео или плейлист</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>Эта ссылка указывает на видео и на плейлист, в котором оно есть.
Скачать только это видео или выбрать из плейлиста?</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>Это &amp;видео</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>&amp;Плейлист</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Ошибка</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe не найден:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>Без названия (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation> (нет и в папке инструментов: %1)</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — проверка…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — не найден: %2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1 (версия неизвестна) — %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>рядом с программой</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>в папке инструментов</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>выпущен 1 день назад</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>выпущен %1 день назад</numerusform>
            <numerusform>выпущен %1 дня назад</numerusform>
            <numerusform>выпущен %1 дней назад</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Параметры</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt (запасной):</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Выбрать…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>Убирать параметры плейлиста (&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>Только IPv4</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>Всегда контейнер MP4 (даже для 4K)</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>Уведомлять о завершении загрузки в фоне</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Разделы параметров</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Общие</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Загрузки</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>Запоминать настройки и загрузки</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>Сохраняет эти настройки, выбор в главном окне, его размер и положение и недавние загрузки до следующего запуска</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>Выключение ничего не удаляет; файл просто перестаёт читаться и записываться.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Обновить yt-dlp…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>Проверять новые версии инструментов при запуске (раз в день)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Язык:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Системный</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Системный (%1)</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>Выбор cookies.txt</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>Текст (*.txt);;Все (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>осталось %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>Ограничение скорости: укажите скорость в байтах в секунду, например 500K или 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>Языки субтитров: укажите коды языков через запятую (например, en,ru) или all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock: выберите хотя бы одну категорию</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>Качество аудио: укажите от 0 (лучшее) до 10 или битрейт, например 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock: неизвестная категория %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>Готово к работе</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Ход выполнения</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Состояние</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Подсказка</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Сведения о загрузке</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>Получить инструменты…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>Открывает окно, в котором скачиваются yt-dlp, ffmpeg и deno</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n загрузка ждёт</numerusform>
            <numerusform>%n загрузки ждут</numerusform>
            <numerusform>%n загрузок ждут</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · осталось 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>сервер %1 отклонил подключение</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>сервер %1 не найден</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>сервер %1 закрыл соединение</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>истекло время ожидания соединения с %1</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>не удалось установить защищённое соединение с %1 (%2)</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>не удалось воспользоваться прокси (%1)</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>ошибка соединения с %1 (%2)</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>адрес %1 не защищённый (не https://), поэтому отклонён</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>ответ от %1 больше ожидаемого</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>не удалось записать в %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>сервер %1 ответил %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>соединение оборвалось после %1 байт из %2</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>неизвестного числа</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>сервер %1 перенаправил запрос, не указав куда</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>сервер %1 перенаправил запрос больше %2 раз</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>сервер %1 перенаправил на незащищённый адрес (%2); перенаправление отклонено</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>от %1 ничего не приходило в течение %2</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>не удалось прочитать сведения о версии</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>в версии %1 нет файла %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>нет свободного имени для временного файла</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>не удалось скопировать временный файл</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>(сборка от %1)</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>Поиск последней версии %1…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Загрузка %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>Распаковка %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>Установка %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Повторите попытку позже.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Проверьте подключение к интернету и повторите попытку.</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>Убедитесь, что в папку можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>Повторите попытку позже; если ошибка повторится, возможно, повреждена сама версия.</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>Не удалось найти последнюю версию %1: %2. %3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>сейчас его нельзя заменить: %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>не удалось создать папку инструментов %1</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>папка инструментов %1 недоступна для записи (%2)</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>не удалось найти последнюю версию: %1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>в его версии нет файла контрольных сумм %1, поэтому загрузку нельзя было бы проверить</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>не удалось скачать его файл контрольных сумм %1: %2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>в его файле контрольных сумм %1 нет SHA-256 для %2, поэтому загрузку не удалось проверить</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>загрузка не удалась: %1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>загрузка прервалась после %1 байт из %2</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>скачанный файл не совпадает с контрольной суммой SHA-256, опубликованной для его версии, поэтому он удалён</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>из скачанного архива ничего не взято: %1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>не удалось установить %1 (%2)</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>%1 установлен в %2.</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>Не удалось обновить %1: %2.</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>Не удалось получить %1: %2.</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation> Уже заменено: %1; остальные файлы не изменились.</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation> Ранее установленное не изменилось и по-прежнему работает.</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation> Ничего не установлено.</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>Отменено: ранее установленное не изменилось.</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>Отменено: ничего не установлено.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>он повреждён</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>его не удалось прочитать (%1)</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>отменено</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>его программы вместе превышают предел в %1</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>в нём есть файл, путь которого ведёт за пределы папки: %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(без имени)</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>%1 встречается в нём больше одного раза</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>в нём нет %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 с</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg и ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>её нет на месте</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>она относится к другой версии программы</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>часть программы, которая скачивает инструменты, %1, не может быть использована (%2)</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>Установите программу заново, чтобы получать инструменты здесь.</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>Инструмент</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: найден</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1: последняя версия</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1: ход загрузки</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1: сведения о загрузке</translation>
    </message>
    <message>
        <source>%1: result</source>
        <translation>%1: результат</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the button&apos;s text, the tool&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>не удалось создать ссылку %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>не удалось создать папку инструментов %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Инструменты</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>Куда ставятся инструменты</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>Получить все</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>Получить все инструменты</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>Отменить получение инструментов</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>выполняется задача</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>Версии yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Стабильные</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>Стабильные версии yt-dlp</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>Ночные (новейшие исправления)</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>Ночные сборки yt-dlp с новейшими исправлениями</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>Папки для инструментов нет: папка данных пользователя неизвестна. Положите инструменты рядом с программой.</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>Инструменты ставятся рядом с программой: %1.</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>Инструменты ставятся в папку инструментов: %1. Инструмент рядом с программой (%2) используется в первую очередь, если только это не ссылка на системную копию.</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Версия неизвестна</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>Проверка версии…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Не найден.</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation> В системе есть: %1.</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · рядом с программой: %2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation> (используется раньше, чем из папки инструментов)</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation> (ссылка на %1; используется, пока в папке инструментов нет своего)</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · в папке инструментов: %2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation> (ссылка на %1)</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>Поиск последней версии…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>Последняя: %1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>, объём загрузки %1</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation> (установлена)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Обновить</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Получить</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>Взять системный</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>Оставлено как есть: инструмент рядом с программой используется раньше, чем из папки инструментов.</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>Оставлено как есть: ссылка на %1.</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>Оставлено как есть: более новой версии нет.</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>Ожидание окончания проверки инструментов…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>Не удалось взять системный ffmpeg: выполняется задача. Ничего не изменено. Повторите попытку, когда она завершится.</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>Теперь используются системные ffmpeg (%1) и ffprobe (%2) через ссылки в %3.</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>Не удалось взять системный ffmpeg: %1. Убедитесь, что в папку можно записывать, и повторите попытку.</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation> Инструмент рядом с программой (%1) по-прежнему используется в первую очередь.</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>Отменено: ничего не изменено.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Глоссарий: download — загрузка (сущ.), скачать (глаг.); the Downloads list / queue — список «Загрузки», очередь; playlist — плейлист; cookies — файлы cookie; hint — подсказка; tools — инструменты, tools folder — папка инструментов; release — версия (releases page — страница выпусков); log — журнал; Preferences — Параметры (окно Настройки › Параметры…), Settings — Настройки (меню); output folder — папка сохранения; job — задача; pause/resume — приостановить/продолжить; cancel — отмена; beside the program — рядом с программой. Названия программ и форматов не переводятся.</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
