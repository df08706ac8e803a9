<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>Configuración › Actualizar yt-dlp…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>Configuración › Preferencias… › Descargas.</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>la carpeta actual</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>No se encontró %1 en %2. Ponga yt-dlp.exe y ffmpeg.exe (con ffprobe.exe) junto al programa.</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>No se encontraron %1 ni %2 en %3. Ponga yt-dlp.exe y ffmpeg.exe (con ffprobe.exe) junto al programa.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>yt-dlp %1 tiene %2 días de antigüedad; con un yt-dlp antiguo, las descargas de YouTube suelen fallar. %3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>(yt-dlp %1 tiene %2 días de antigüedad).</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>Una herramienta junto al programa no respondió en %1 segundos. Reemplácela por un yt-dlp.exe o ffmpeg.exe actual.</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>YouTube pide iniciar sesión para confirmar que usted no es un bot. %1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>Este video tiene restricción de edad: YouTube pide iniciar sesión. %1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>Este video es privado; solo puede verlo una cuenta con la que se haya compartido. %1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>No se pudieron leer las cookies del navegador (%1). %2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>yt-dlp necesita deno para leer las páginas de YouTube. Ponga deno (deno.exe en Windows) junto al programa o en el PATH, y actualice yt-dlp: %1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>YouTube no ofreció ninguno de los formatos pedidos; un yt-dlp más reciente suele encontrarlos: %1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>YouTube rechazó la descarga (HTTP 403); un yt-dlp más reciente suele superarlo: %1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>YouTube limita esta conexión por ahora (demasiadas solicitudes). Espere una hora o inicie sesión: %1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>El video no está disponible: %1.</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>yt-dlp no encontró ffmpeg. Ponga ffmpeg.exe y ffprobe.exe junto al programa.</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>YouTube rechaza los subtítulos por ahora (%1). Vuelva a intentarlo más tarde o descargue sin ellos: %2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>No se pudieron obtener los subtítulos (%1). Vuelva a intentarlo o descargue sin ellos: %2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>No se pudo conectar con el servidor de SponsorBlock (%1). Vuelva a intentarlo más tarde o desactive SponsorBlock: %2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>No se pudo conectar con el sitio (%1). Compruebe la conexión de red.</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>yt-dlp informó: %1.</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>Descargado sin subtítulos: %1. Puede elegir otros idiomas, o los generados automáticamente, en %2</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp actualizado a %1</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ yt-dlp está al día</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ yt-dlp está al día (%1)</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ Falló la actualización de yt-dlp</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>Este yt-dlp lo instaló un gestor de paquetes, que es quien debe actualizarlo; o bien ponga junto al programa el yt-dlp.exe independiente de las versiones publicadas de yt-dlp.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>Este yt-dlp lo instaló el gestor de paquetes del sistema: actualícelo allí (por ejemplo, sudo apt install --only-upgrade yt-dlp) o ponga junto al programa, con el nombre yt-dlp.exe, el yt-dlp independiente de las versiones publicadas de yt-dlp.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>Este yt-dlp se instaló con pip: actualícelo con pip (python3 -m pip install -U yt-dlp).</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>Este yt-dlp.exe no puede actualizarse solo: descargue el yt-dlp.exe actual de las versiones publicadas de yt-dlp y póngalo junto al programa.</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>Este yt-dlp se ejecuta desde su código fuente: actualícelo con git o ponga el yt-dlp independiente junto al programa.</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>Esta no es una compilación oficial de yt-dlp: actualícela desde donde la obtuvo o ponga el yt-dlp independiente junto al programa.</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>No se puede escribir en la carpeta del programa (%1): actualice como un usuario con permiso de escritura allí o mueva el programa a una carpeta propia.</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>yt-dlp no pudo acceder a sus versiones publicadas (%1). Compruebe la conexión de red o vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>yt-dlp no indicó el motivo; su salida está en el registro.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>Ver formatos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir carpeta</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>Descargar (Intro en el campo del enlace)</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <translation>Cancelar (Esc)</translation>
    </message>
    <message>
        <source>Hide Log</source>
        <translation>Ocultar registro</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Mostrar registro</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>El enlace que se va a descargar; Intro lo descarga y un enlace soltado sobre la ventana aparece aquí (Ctrl+L)</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>URL de YouTube:</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Pegar enlace</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Pegar &amp; descargar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Video</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>La mejor</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>Calidad máxima:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Examinar…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Carpeta de destino:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>En espera</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Descargando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Fallida</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPage</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocinio</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introducción</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Cierre</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoción</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interacción</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Avance</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>Música: fuera de tema</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Subtítulos</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivados</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Junto al archivo</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>Incrustados en el archivo</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,de o all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>También los generados automáticamente</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>Incrustados en un MP4 se convierten en subtítulos mov_text simples (se pierde su estilo); MKV y WebM los conservan tal cual. En las descargas de solo audio se guardan junto al archivo. El chat en directo nunca se descarga.</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>Marcar los segmentos como capítulos</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>Quitar los segmentos</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>Cortes precisos (recodificar en cada corte)</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>Quitarlos requiere ffmpeg y tarda más: el archivo se corta una vez descargado. Sin cortes precisos, cada corte cae en el fotograma clave más cercano.</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Solo audio</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Calidad:</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>De 0 (la mejor) a 10, o una tasa de bits como 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>En el archivo</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>Etiquetas (título, artista, fecha, descripción)</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>La miniatura como portada</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidad</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>Limitar a</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>por ejemplo, 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Límite de velocidad</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>bytes por segundo (K, M o G)</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>No se puede usar tal como está: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPane</name>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todas</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>Descargas (%1):</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Reanudar todas</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>Descargas recientes:</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>Descargas recientes</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>Barra de desplazamiento de las descargas recientes</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>[no thumb]</source>
        <translation>[sin miniatura]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar en la carpeta</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>Obteniendo la lista de formatos…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Actualizando yt-dlp…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Descargando…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>Error (código de salida %1)</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ Listo</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ Todos los intentos fallaron</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Reintentando…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>Quitar descarga</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 se está descargando ahora. ¿Detener la descarga y quitarla de la lista?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>Todavía hay otra tarea en curso. Espere a que termine o pulse Cancelar.</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>No se encontró yt-dlp.exe:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>Primero pegue una URL de YouTube.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>No se encontró ffmpeg.exe junto al programa:
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>Una opción de descarga no se puede usar tal como está:
%1.
Cámbiela en Configuración › Preferencias… › Descargas.</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>No se pudo crear la carpeta de destino:
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>Este enlace no es una URL válida:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>Pegue una URL de YouTube.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interfaz de yt-dlp para descargar de YouTube en alta calidad.</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>Filas alternas, filas seleccionables, tema gris oscuro, barra de desplazamiento que se oculta sola, pegar y descargar.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Úselo solo con contenido sobre el que tenga derechos.</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>Usar automáticamente las cookies de Firefox</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>Inicie sesión en YouTube en Firefox y marque «Usar automáticamente las cookies de Firefox» en Configuración › Preferencias…, o indique allí un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>Desmarque «Usar automáticamente las cookies de Firefox» en Configuración › Preferencias…, o abra Firefox una vez para que cree su almacén de cookies.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Guardado</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>Guardado como:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LineView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copiar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LogPane</name>
    <message>
        <source>Log:</source>
        <translation>Registro:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Abrir carpeta de destino</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Vaciar la cola</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema oscuro</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferencias…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Actualizar yt-dlp…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>Herramientas…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>Recordar configuración y descargas</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>1 descarga está en espera. ¿Salir de todos modos?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>%n descarga está en espera. ¿Salir de todos modos?</numerusform>
            <numerusform>%n descargas están en espera. ¿Salir de todos modos?</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>Este programa también está en español: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>la compilación del %1</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2 (instalada: %3)</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>Versiones más recientes de las herramientas: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>Guardado en %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Descarga terminada</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Falló la descarga</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>Todos los intentos fallaron.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interfaz de yt-dlp para descargar de YouTube en alta calidad.</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>Tema gris oscuro (también en los menús), barra de desplazamiento que se oculta sola, filas alternas y de selección, botones Pegar.</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>Nota: el color de la barra de título lo controla Windows/macOS, no Tk.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Úselo solo con contenido sobre el que tenga derechos.</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>Usar automáticamente las cookies del navegador</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>Navegador:</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>Inicie sesión en YouTube en su navegador y elija ese navegador en Configuración › Preferencias… (Usar automáticamente las cookies del navegador), o indique allí un archivo cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>Desmarque «Usar automáticamente las cookies del navegador» en Configuración › Preferencias…, o elija el navegador que usa; un navegador que nunca se abrió aún no tiene cookies.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>Error %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>No se pudo abrir:
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>No se pudo mostrar el archivo en la carpeta:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 elemento</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln elemento</numerusform>
            <numerusform>%Ln elementos</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>Obteniendo la lista de reproducción…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>Obteniendo la lista de reproducción… %L1 de %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>Obteniendo la lista de reproducción… %1 hasta ahora</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>Elegir de la lista de reproducción</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>Parte de un título</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtrar:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Seleccionar &amp;todo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Seleccionar &amp;ninguno</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Elementos de la lista de reproducción</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Descargar</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>yt-dlp terminó con el código de salida %1.</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>No se obtuvo ningún elemento. %1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>Esta lista de reproducción no tiene elementos.</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>%1 obtenidos, pero la lista no terminó bien: %2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>%1 en «%2».</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>la lista de reproducción</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 de %2 elegidos</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation> (duración desconocida)</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation> y %1 de duración desconocida</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>Guardar en una carpeta con el nombre de la lista de reproducción (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>Video o lista de reproducción</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>Este enlace indica un video y la lista de reproducción en la que está.
¿Descargar solo este video o elegir de la lista de reproducción?</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>Este &amp;video</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>La &amp;lista de reproducción</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>No se encontró yt-dlp.exe:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>Sin título (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation> (ni en la carpeta de herramientas: %1)</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — comprobando…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — no se encontró: %2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1 (versión desconocida) — %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>junto al programa</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>en la carpeta de herramientas</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>1 día de antigüedad</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>%1 día de antigüedad</numerusform>
            <numerusform>%1 días de antigüedad</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferencias</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt (alternativa):</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>Quitar los parámetros de lista de reproducción (&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>Forzar IPv4</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>Forzar el contenedor MP4 (incluso en 4K)</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>Avisar cuando una descarga termine en segundo plano</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Páginas de las preferencias</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Descargas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>Recordar configuración y descargas</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>Conserva esta configuración, las opciones de la ventana principal, su tamaño y posición y las descargas recientes para el próximo inicio</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>Desactivarlo no borra nada; el archivo simplemente deja de leerse y de escribirse.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Actualizar yt-dlp…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>Buscar versiones más recientes de las herramientas al iniciar (una vez al día)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Idioma del sistema</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Idioma del sistema (%1)</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>Seleccionar cookies.txt</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>Texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>quedan %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>Límite de velocidad: indique una tasa en bytes por segundo, por ejemplo, 500K o 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>Idiomas de subtítulos: indique códigos de idioma separados por comas (por ejemplo, en,de) o all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock: elija al menos una categoría</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>Calidad de audio: indique de 0 (la mejor) a 10, o una tasa de bits como 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock: categoría desconocida %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>Inactivo</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Indicación</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Detalles de la descarga</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>Obtener herramientas…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>Abre la ventana que descarga yt-dlp, ffmpeg y deno</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en espera</numerusform>
            <numerusform>%n en espera</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · quedan 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>el servidor %1 rechazó la conexión</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>no se encontró el servidor %1</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>el servidor %1 cerró la conexión</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>se agotó el tiempo de espera de la conexión con %1</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>no se pudo establecer la conexión segura con %1 (%2)</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>no se pudo usar el proxy (%1)</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>falló la conexión con %1 (%2)</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>la dirección %1 no es segura (https://), así que se rechazó</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>la respuesta de %1 es más grande de lo esperado</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>no se pudo escribir en %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>el servidor %1 respondió %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>la conexión se cortó tras recibir %1 bytes de %2</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>un total desconocido</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>el servidor %1 redirigió sin indicar adónde</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>el servidor %1 redirigió más de %2 veces</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>el servidor %1 redirigió a una dirección no segura (%2), que se rechazó</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>no llegó nada más de %1 durante %2</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>no se pudo leer la información de la versión</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>la versión %1 no tiene el archivo %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>no hay ningún nombre libre para un archivo temporal</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>no se pudo copiar un archivo temporal</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>(la compilación del %1)</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>Buscando la versión más reciente de %1…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Descargando %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>Descomprimiendo %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>Instalando %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Vuelva a intentarlo más tarde.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Compruebe la conexión a internet y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>Asegúrese de que se puede escribir en la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>Vuelva a intentarlo más tarde; si vuelve a ocurrir, puede que la propia versión esté dañada.</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>No se pudo buscar la versión más reciente de %1: %2. %3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>no se puede reemplazar ahora: %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta de herramientas %1</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>no se puede escribir en la carpeta de herramientas %1 (%2)</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>no se pudo buscar la versión más reciente: %1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>su versión no publica el archivo de sumas de comprobación %1, así que no se podría comprobar la descarga</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>no se pudo descargar su archivo de sumas de comprobación %1: %2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>su archivo de sumas de comprobación %1 no da ningún SHA-256 para %2, así que no se pudo comprobar la descarga</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>falló la descarga: %1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>la descarga terminó tras recibir %1 bytes de %2</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>el archivo descargado no coincide con la suma de comprobación SHA-256 que publica su versión, así que se eliminó</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>no se extrajo nada del archivo comprimido descargado: %1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>no se pudo instalar %1 (%2)</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>Se instaló %1 en %2.</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>No se pudo actualizar %1: %2.</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>No se pudo obtener %1: %2.</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation> Ya reemplazados: %1; los demás archivos siguen como estaban.</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation> Lo que estaba instalado antes no ha cambiado y sigue funcionando.</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation> No se instaló nada.</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>Cancelado: lo que estaba instalado antes no ha cambiado.</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>Cancelado: no se instaló nada.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>está dañado</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>no se pudo leer (%1)</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>sus programas juntos superan el límite de %1</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>contiene un archivo cuya ruta sale de la carpeta: %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sin nombre)</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>contiene %1 más de una vez</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>no contiene %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg y ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>no está</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>pertenece a otra versión del programa</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>no se puede usar la parte del programa que descarga las herramientas, %1 (%2)</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>Vuelva a instalar el programa para obtener las herramientas aquí.</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>Herramienta</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: encontrado</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1: versión más reciente</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1: progreso de la descarga</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1: detalles de la descarga</translation>
    </message>
    <message>
        <source>%1: result</source>
        <translation>%1: resultado</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the button&apos;s text, the tool&apos;s name</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>no se pudo crear el enlace %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>no se pudo crear la carpeta de herramientas %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Herramientas</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>Dónde se guardan las herramientas</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>Obtener todas</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>Obtener todas las herramientas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>Cancelar la obtención de las herramientas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>hay una tarea en curso</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>Versiones de yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estable</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>Versiones estables de yt-dlp</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>Nightly (las correcciones más recientes)</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>Compilaciones nightly de yt-dlp, con las correcciones más recientes</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>No hay carpeta para las herramientas: se desconoce la carpeta de datos del usuario. Ponga las herramientas junto al programa.</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>Las herramientas se guardan junto al programa: %1.</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>Las herramientas se guardan en la carpeta de herramientas: %1. Una herramienta junto al programa (%2) tiene prioridad sobre la de la carpeta de herramientas, salvo que sea un enlace a la copia del sistema.</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versión desconocida</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>Comprobando la versión…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>No se encontró.</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation> El sistema tiene uno: %1.</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · junto al programa: %2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation> (tiene prioridad sobre el de la carpeta de herramientas)</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation> (un enlace a %1, que se usa hasta que la carpeta de herramientas tenga el suyo)</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · en la carpeta de herramientas: %2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation> (un enlace a %1)</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>Buscando la versión más reciente…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>Más reciente: %1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>, %1 por descargar</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation> (la instalada)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtener</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>Usar el del sistema</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>Se deja como está: el que está junto al programa tiene prioridad sobre el de la carpeta de herramientas.</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>Se deja como está: un enlace a %1.</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>Se deja como está: no hay ninguna versión más reciente.</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>Esperando a que termine la comprobación de las herramientas…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>No se pudo usar el ffmpeg del sistema: hay una tarea en curso. No se cambió nada. Vuelva a intentarlo cuando termine.</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>Ahora se usan el ffmpeg (%1) y el ffprobe (%2) del sistema, mediante enlaces en %3.</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>No se pudo usar el ffmpeg del sistema: %1. Asegúrese de que se puede escribir en la carpeta y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation> El que está junto al programa (%1) sigue teniendo prioridad.</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>Cancelado: no se cambió nada.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glosario: download = descarga (sustantivo), descargar (verbo); the Downloads list, queue = la lista «Descargas», cola; playlist = lista de reproducción; cookies = cookies (del navegador); hint = indicación; tools = herramientas, tools folder = carpeta de herramientas; Settings = Configuración (el menú); Preferences = Preferencias (la ventana Configuración › Preferencias…); log = registro; output folder = carpeta de destino; release = versión (yt-dlp&apos;s releases = las versiones publicadas de yt-dlp); job = tarea; Pause, Resume = Pausar, Reanudar; paused = en pausa; sign in = iniciar sesión; thumbnail = miniatura; theme = tema; link = enlace; file = archivo; beside the program = junto al programa. Video (no vídeo); trato de usted; comillas «…».</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
