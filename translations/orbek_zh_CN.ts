<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>设置 › 更新 yt-dlp…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>设置 › 首选项… › 下载。</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>当前文件夹</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>在 %2 中找不到 %1。请将 yt-dlp.exe 和 ffmpeg.exe（连同 ffprobe.exe）放在程序旁边。</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>在 %3 中找不到 %1 和 %2。请将 yt-dlp.exe 和 ffmpeg.exe（连同 ffprobe.exe）放在程序旁边。</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>yt-dlp %1 已发布 %2 天；旧版 yt-dlp 下载 YouTube 视频经常失败。%3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>（yt-dlp %1 已发布 %2 天。）</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>程序旁边的某个工具在 %1 秒内没有响应。请换成最新的 yt-dlp.exe 或 ffmpeg.exe。</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>YouTube 要求登录以确认你不是机器人。%1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>此视频有年龄限制：YouTube 要求登录。%1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>此视频为私享视频，只有与之分享的账号才能观看。%1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>无法读取浏览器的 Cookie（%1）。%2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>yt-dlp 需要 deno 才能读取 YouTube 的页面。请将 deno（Windows 上为 deno.exe）放在程序旁边或 PATH 中，并更新 yt-dlp：%1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>YouTube 没有提供所请求的任何格式；较新的 yt-dlp 通常能找到：%1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>YouTube 拒绝了下载（HTTP 403）；较新的 yt-dlp 通常能解决：%1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>YouTube 暂时限制了此连接（请求过多）。请等待一小时，或登录：%1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>无法获取此视频：%1。</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>yt-dlp 找不到 ffmpeg。请将 ffmpeg.exe 和 ffprobe.exe 放在程序旁边。</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>YouTube 暂时拒绝提供字幕（%1）。请稍后重试，或不带字幕下载：%2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>无法获取字幕（%1）。请重试，或不带字幕下载：%2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>无法连接 SponsorBlock 的服务器（%1）。请稍后重试，或关闭 SponsorBlock：%2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>无法连接该网站（%1）。请检查网络连接。</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>yt-dlp 报告：%1。</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>已下载，但没有字幕：%1。可在 %2 中选择其他语言或自动生成的字幕</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp 已更新到 %1</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ yt-dlp 已是最新版本</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ yt-dlp 已是最新版本（%1）</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ yt-dlp 更新失败</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>此 yt-dlp 由软件包管理器安装，必须由它来更新；或者将 yt-dlp 发布页中的独立版 yt-dlp.exe 放在程序旁边。</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>此 yt-dlp 由系统的软件包管理器安装：请在那里更新（例如 sudo apt install --only-upgrade yt-dlp），或者将 yt-dlp 发布页中的独立版 yt-dlp 放在程序旁边，并命名为 yt-dlp.exe。</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>此 yt-dlp 通过 pip 安装：请用 pip 更新（python3 -m pip install -U yt-dlp）。</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>此 yt-dlp.exe 无法自行更新：请从 yt-dlp 发布页下载最新的 yt-dlp.exe，并放在程序旁边。</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>此 yt-dlp 从源代码运行：请用 git 更新，或者将独立版 yt-dlp 放在程序旁边。</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>这不是 yt-dlp 的官方版本：请从其来源处更新，或者将独立版 yt-dlp 放在程序旁边。</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>程序所在文件夹不可写（%1）：请以有写入权限的用户身份更新，或将程序移到你自己的文件夹中。</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>yt-dlp 无法连接其发布页（%1）。请检查网络连接，或稍后重试。</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>yt-dlp 没有给出原因；其输出见日志。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>列出格式</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>打开文件夹</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>下载（在链接框中按 Enter）</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <translation>取消（Esc）</translation>
    </message>
    <message>
        <source>Hide Log</source>
        <translation>隐藏日志</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>显示日志</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>要下载的链接；按 Enter 即开始下载，拖放到窗口上的链接会填入此处（Ctrl+L）</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>YouTube 链接：</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>粘贴链接</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>粘贴并下载</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>视频</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>最佳</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>模式：</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>最高画质：</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>浏览…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>输出文件夹：</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>等待中</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>下载中</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>失败</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPage</name>
    <message>
        <source>Sponsor</source>
        <translation>赞助</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>片头</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>片尾</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>自我推广</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>互动提醒</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预告</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>题外话</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>音乐：非音乐部分</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>字幕</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>放在文件旁边</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>嵌入文件中</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,de 或 all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>包括自动生成的字幕</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>嵌入 MP4 时会变为普通的 mov_text 字幕（样式会丢失）；MKV 和 WebM 则保持原样。仅音频下载时，字幕放在文件旁边。从不获取直播聊天。</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>将片段标记为章节</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>删除片段</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>精确剪切（在每个剪切处重新编码）</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>删除片段需要 ffmpeg，且耗时更长：文件下载完成后再剪切。不使用精确剪切时，每个剪切点落在最近的关键帧上。</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>仅音频</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>格式：</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>音质：</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>0（最佳）到 10，或比特率，如 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>写入文件</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>章节</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>标签（标题、艺术家、日期、描述）</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>缩略图作为封面</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>速度</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>限制为</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>如 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>速度限制</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>字节/秒（K、M 或 G）</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>当前设置无法使用：%1。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPane</name>
    <message>
        <source>Downloads</source>
        <translation>下载列表</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>暂停</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>上移</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>下移</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>全部暂停</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>下载列表（%1）：</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>全部继续</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>最近下载：</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>最近下载</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>最近下载滚动条</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>缩略图</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
    <message>
        <source>[no thumb]</source>
        <translation>[无缩略图]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>在文件夹中显示</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>正在列出格式…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>正在更新 yt-dlp…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>已暂停</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>正在完成…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>正在下载…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>出错（退出码 %1）</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ 完成</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ 所有尝试均失败</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>正在开始…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>正在重试…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>移除下载</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 正在下载。要停止并将其从列表中移除吗？</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>另一项任务仍在运行。请等待其结束，或按“取消”。</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>找不到 yt-dlp.exe：
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>请先粘贴 YouTube 链接。</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>程序旁边找不到 ffmpeg.exe：
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>某个下载选项按当前设置无法使用：
%1。
请在 设置 › 首选项… › 下载 中修改。</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>无法创建输出文件夹：
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>此链接不是有效的网址：
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>请粘贴 YouTube 链接。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>基于 yt-dlp 的高品质 YouTube 下载界面。</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>斑马纹行、可选择的行、深灰色主题、自动隐藏滚动条、粘贴即下载。</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>请仅用于你有权使用的内容。</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>自动使用 Firefox 的 Cookie</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>请在 Firefox 中登录 YouTube，并在 设置 › 首选项… 中勾选“自动使用 Firefox 的 Cookie”，或在那里指定 cookies.txt 文件。</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>请在 设置 › 首选项… 中取消勾选“自动使用 Firefox 的 Cookie”，或打开一次 Firefox，让它建立 Cookie 存储。</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>已保存</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>已保存为：
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LineView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>复制(&amp;C)</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LogPane</name>
    <message>
        <source>Log:</source>
        <translation>日志：</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>View</source>
        <translation>视图</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>打开输出文件夹</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>清空下载列表</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>深色主题</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>首选项…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>更新 yt-dlp…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>工具…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>记住设置和下载</translation>
    </message>
    <message>
        <source>About</source>
        <translation>关于</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>退出</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>有 1 个下载正在等待。仍要退出吗？</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>有 %n 个下载正在等待。仍要退出吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>本程序也有中文界面：%1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>%1 的版本</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2（已安装：%3）</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>工具有新版本：%1。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>已保存到 %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>下载完成</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>下载失败</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>所有尝试均失败。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>基于 yt-dlp 的高品质 YouTube 下载界面。</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>深灰色主题（包括菜单）、自动隐藏滚动条、斑马纹/选中行、粘贴按钮。</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>注意：系统标题栏的颜色由 Windows/macOS 控制，而非 Tk。</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>请仅用于你有权使用的内容。</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>自动使用浏览器的 Cookie</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>浏览器：</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>请在浏览器中登录 YouTube，并在 设置 › 首选项… 中选择该浏览器（自动使用浏览器的 Cookie），或在那里指定 cookies.txt 文件。</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>请在 设置 › 首选项… 中取消勾选“自动使用浏览器的 Cookie”，或选择你使用的浏览器；从未打开过的浏览器还没有 Cookie。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>错误 %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>无法打开：
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>无法在文件夹中显示文件：
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 个条目</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln 个条目</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>正在列出播放列表…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>正在列出播放列表… %L1 / %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>正在列出播放列表… 已列出 %1</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>从播放列表中选择</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>标题的一部分</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>筛选(&amp;F)：</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>全选(&amp;A)</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>全不选(&amp;N)</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>播放列表条目</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>下载(&amp;D)</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>yt-dlp 已退出，退出码为 %1。</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>未列出任何内容。%1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>此播放列表没有条目。</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>已列出 %1，但列出过程未正常结束：%2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>“%2”中共有 %1。</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>播放列表</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>已选择 %1 / %2</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation>（时长未知）</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation>，另有 %1 时长未知</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>保存到以播放列表命名的文件夹（%1）</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>视频或播放列表</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>此链接同时指向一个视频及其所在的播放列表。
只下载此视频，还是从播放列表中选择？</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>此视频(&amp;V)</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>播放列表(&amp;P)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>错误</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>找不到 yt-dlp.exe：
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>无标题（%1）</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation>（工具文件夹中也没有：%1）</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — 正在检查…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — 找不到：%2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1（版本未知）— %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>在程序旁边</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>在工具文件夹中</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>已发布 1 天</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>已发布 %1 天</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>首选项</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt（备用）：</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>选择…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>去除播放列表参数(&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>强制使用 IPv4</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>强制使用 MP4 容器（包括 4K）</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>下载在后台结束时发出通知</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>首选项页面</translation>
    </message>
    <message>
        <source>General</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>记住设置和下载</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>保留这些设置、主窗口中的选择、窗口大小和位置以及最近下载，供下次启动时使用</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>关闭此项不会删除任何内容；之后将既不读取也不写入该文件。</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>更新 yt-dlp…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>启动时检查工具的新版本（每天一次）</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>语言：</translation>
    </message>
    <message>
        <source>System</source>
        <translation>跟随系统</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>跟随系统（%1）</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>选择 cookies.txt</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>文本文件 (*.txt);;所有文件 (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>剩余 %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>速度限制：请输入以字节/秒为单位的速率，如 500K 或 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>字幕语言：请输入以逗号分隔的语言代码（如 en,de），或 all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock：请至少选择一个类别</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>音质：请输入 0（最佳）到 10，或比特率，如 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock：未知类别 %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>空闲</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>进度</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状态</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>提示</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>下载详情</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>获取工具…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>打开下载 yt-dlp、ffmpeg 和 deno 的窗口</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n 个等待中</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · 剩余 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>服务器 %1 拒绝了连接</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>找不到服务器 %1</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>服务器 %1 关闭了连接</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>连接 %1 超时</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>无法与 %1 建立安全连接（%2）</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>无法使用代理（%1）</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>连接 %1 失败（%2）</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>地址 %1 不是安全地址（https://），因此已拒绝</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>%1 的响应超出预期大小</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>无法写入 %1（%2）</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>服务器 %1 返回了 %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>连接在传输 %1 / %2 字节后中断</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>未知数量</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>服务器 %1 进行了重定向，但未指明目标</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>服务器 %1 重定向超过 %2 次</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>服务器 %1 重定向到不安全的地址（%2），已拒绝</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>%2 内没有再从 %1 收到任何数据</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>无法读取发布信息</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>发布版本 %1 中没有文件 %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>没有可用的临时文件名</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>无法复制临时文件</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>（%1 的版本）</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>正在查找最新的 %1…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>正在下载 %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>正在解压 %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>正在安装 %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>请稍后重试。</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>请检查网络连接后重试。</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>请确保该文件夹可写后重试。</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>请在其结束后重试。</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>请稍后重试；如果再次发生，可能是该发布版本本身已损坏。</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>无法查找最新的 %1：%2。%3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>现在无法替换它：%1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>无法创建工具文件夹 %1</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>工具文件夹 %1 不可写（%2）</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>无法查找最新发布版本：%1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>其发布版本未提供校验和文件 %1，因此无法校验下载</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>无法下载其校验和文件 %1：%2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>其校验和文件 %1 中没有 %2 的 SHA-256，因此无法校验下载</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>下载失败：%1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>下载在 %1 / %2 字节后中止</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>下载的文件与其发布版本提供的 SHA-256 校验和不符，已将其删除</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>未从下载的压缩包中取出任何文件：%1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>无法安装 %1（%2）</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>已将 %1 安装到 %2。</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>无法更新 %1：%2。</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>无法获取 %1：%2。</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation>已替换：%1；其他文件保持原样。</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation>之前安装的内容保持不变，仍可使用。</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation>未安装任何内容。</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>已取消：之前安装的内容保持不变。</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>已取消：未安装任何内容。</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>压缩包已损坏</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>无法读取压缩包（%1）</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>已取消</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>其中的程序总大小超过了 %1 的上限</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>其中有文件的路径指向文件夹之外：%1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>（无名称）</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>其中 %1 出现了不止一次</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>其中没有 %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 秒</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg 和 ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>它不存在</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>它属于该程序的另一个版本</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>程序中下载工具的部分 %1 无法使用（%2）</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>请重新安装本程序，以便在此获取工具。</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1：已找到</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1：最新版本</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1：下载进度</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1：下载详情</translation>
    </message>
    <message>
        <source>%1: result</source>
        <translation>%1：结果</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the button&apos;s text, the tool&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>无法创建链接 %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>无法创建工具文件夹 %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>工具</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>工具的存放位置</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>全部获取</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>获取所有工具</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>取消获取工具</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>有任务正在运行</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>yt-dlp 发布渠道：</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>稳定版</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>yt-dlp 的稳定版</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>每夜版（最新修复）</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>yt-dlp 的每夜构建版，包含最新修复</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>没有工具文件夹：无法确定用户数据文件夹。请将工具放在程序旁边。</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>工具放在程序旁边：%1。</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>工具放在工具文件夹中：%1。程序旁边的工具（%2）优先于工具文件夹中的工具，除非它是指向系统副本的链接。</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>版本未知</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>正在检查版本…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>未找到。</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation>系统中有一个：%1。</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · 在程序旁边：%2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation>（优先于工具文件夹中的）</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation>（指向 %1 的链接，在工具文件夹有自己的副本之前使用）</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · 在工具文件夹中：%2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation>（指向 %1 的链接）</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>正在查找最新版本…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>最新版本：%1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>，需下载 %1</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation>（即已安装的版本）</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>获取</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>使用系统的</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>保持不变：程序旁边的工具优先于工具文件夹中的。</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>保持不变：指向 %1 的链接。</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>保持不变：没有更新的版本。</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>正在等待工具检查结束…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>无法使用系统的 ffmpeg：有任务正在运行。未做任何更改。请在其结束后重试。</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>现在通过 %3 中的链接使用系统的 ffmpeg（%1）和 ffprobe（%2）。</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>无法使用系统的 ffmpeg：%1。请确保该文件夹可写后重试。</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation>程序旁边的那个（%1）仍然优先使用。</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>已取消：未做任何更改。</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>术语表：download = 下载（名词和动词）；the Downloads list、queue = “下载列表”（Clear Queue = 清空下载列表）；playlist = 播放列表；cookies = Cookie（浏览器的）；hint = 提示；tools = 工具，tools folder = 工具文件夹；Settings = 设置（菜单）；Preferences = 首选项（设置 › 首选项… 窗口）；log = 日志；output folder = 输出文件夹；release = 版本（stable = 稳定版）；job = 任务；Pause、Resume = 暂停、继续；sign in = 登录；thumbnail = 缩略图；theme = 主题；link = 链接；beside the program = 程序旁边。称呼用“你”；使用全角标点，中文与拉丁字母、数字之间留空格；菜单路径前后留空格。</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
