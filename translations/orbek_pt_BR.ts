<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>Configurações › Atualizar o yt-dlp…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>Configurações › Preferências… › Downloads.</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>a pasta atual</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 não foi encontrado em %2. Coloque o yt-dlp.exe e o ffmpeg.exe (com o ffprobe.exe) ao lado do programa.</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 e %2 não foram encontrados em %3. Coloque o yt-dlp.exe e o ffmpeg.exe (com o ffprobe.exe) ao lado do programa.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>O yt-dlp %1 foi lançado há %2 dias; com um yt-dlp antigo, os downloads do YouTube costumam falhar. %3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>(O yt-dlp %1 foi lançado há %2 dias.)</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>Uma ferramenta ao lado do programa não respondeu em %1 segundos. Substitua-a por um yt-dlp.exe ou ffmpeg.exe atual.</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>O YouTube pede que você entre na conta para confirmar que não é um robô. %1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>Este vídeo tem restrição de idade: o YouTube pede que você entre na conta. %1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>Este vídeo é privado; só uma conta com a qual ele foi compartilhado pode vê-lo. %1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>Não foi possível ler os cookies do navegador (%1). %2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>O yt-dlp precisa do deno para ler as páginas do YouTube. Coloque o deno (deno.exe no Windows) ao lado do programa ou no PATH e atualize o yt-dlp: %1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>O YouTube não ofereceu nenhum dos formatos pedidos; um yt-dlp mais novo costuma encontrá-los: %1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>O YouTube recusou o download (HTTP 403); um yt-dlp mais novo costuma contornar isso: %1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>O YouTube está limitando esta conexão por enquanto (pedidos demais). Espere uma hora ou entre na conta: %1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>O vídeo não está disponível: %1.</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>O yt-dlp não encontrou o ffmpeg. Coloque o ffmpeg.exe e o ffprobe.exe ao lado do programa.</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>O YouTube recusou as legendas por enquanto (%1). Tente de novo mais tarde ou baixe sem elas: %2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>Não foi possível obter as legendas (%1). Tente de novo ou baixe sem elas: %2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>Não foi possível acessar o servidor do SponsorBlock (%1). Tente de novo mais tarde ou desative o SponsorBlock: %2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>Não foi possível acessar o site (%1). Verifique a conexão de rede.</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>O yt-dlp disse: %1.</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>Baixado sem legendas: %1. Outros idiomas, ou as legendas geradas automaticamente, podem ser escolhidos em %2</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp atualizado para %1</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ O yt-dlp está atualizado</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ O yt-dlp está atualizado (%1)</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ Falha ao atualizar o yt-dlp</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>Este yt-dlp foi instalado por um gerenciador de pacotes, que é quem deve atualizá-lo; ou coloque ao lado do programa o yt-dlp.exe independente das versões publicadas do yt-dlp.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>Este yt-dlp foi instalado pelo gerenciador de pacotes do sistema: atualize-o por lá (por exemplo, sudo apt install --only-upgrade yt-dlp) ou coloque ao lado do programa o yt-dlp independente das versões publicadas do yt-dlp, com o nome yt-dlp.exe.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>Este yt-dlp foi instalado com o pip: atualize-o com o pip (python3 -m pip install -U yt-dlp).</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>Este yt-dlp.exe não consegue se atualizar: baixe o yt-dlp.exe atual das versões publicadas do yt-dlp e coloque-o ao lado do programa.</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>Este yt-dlp roda a partir do código-fonte: atualize-o com o git ou coloque o yt-dlp independente ao lado do programa.</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>Esta não é uma compilação oficial do yt-dlp: atualize-a na origem ou coloque o yt-dlp independente ao lado do programa.</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>Não é possível gravar na pasta do programa (%1): atualize como um usuário com permissão de gravação nela ou mova o programa para uma pasta sua.</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>O yt-dlp não conseguiu acessar as versões publicadas (%1). Verifique a conexão de rede ou tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>O yt-dlp não informou o motivo; a saída dele está no registro.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>Listar formatos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Abrir pasta</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>Baixar (Enter no campo do link)</translation>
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
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>O link a baixar; Enter o baixa, e um link solto na janela vem parar aqui (Ctrl+L)</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>URL do YouTube:</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Colar link</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Colar &amp; baixar</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vídeo</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Só áudio</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Melhor</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Modo:</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>Qualidade máxima:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Procurar…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Pasta de destino:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>Na fila</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>Baixando</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Falhou</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPage</name>
    <message>
        <source>Sponsor</source>
        <translation>Patrocínio</translation>
    </message>
    <message>
        <source>Intro</source>
        <translation>Introdução</translation>
    </message>
    <message>
        <source>Outro</source>
        <translation>Encerramento</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromoção</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interação</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Prévia</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Enrolação</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>Música: fora do tema</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Legendas</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desativadas</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>Ao lado do arquivo</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>Embutidas no arquivo</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,de ou all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Idiomas:</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>Também as geradas automaticamente</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>Embutidas num MP4, viram legendas mov_text simples (a formatação se perde); MKV e WebM as mantêm como são. Nos downloads só de áudio, elas ficam ao lado do arquivo. O chat ao vivo nunca é baixado.</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>Marcar os trechos como capítulos</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>Remover os trechos</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>Cortes precisos (recodificar em cada corte)</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>Remover exige o ffmpeg e demora mais: o arquivo é cortado depois de baixado. Sem cortes precisos, cada corte cai no quadro-chave mais próximo.</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Só áudio</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Formato:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualidade:</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>0 (melhor) a 10, ou uma taxa de bits como 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>No arquivo</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Capítulos</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>Tags (título, artista, data, descrição)</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>A miniatura como capa</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Velocidade</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>Limitar a</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>como 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de velocidade</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>bytes por segundo (K, M ou G)</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>Não pode ser usado assim: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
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
        <translation>Pausar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Tentar de novo</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Pausar todos</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>Downloads (%1):</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Retomar</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Retomar todos</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>Downloads recentes:</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>Downloads recentes</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>Barra de rolagem dos downloads recentes</translation>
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
        <translation>[sem miniatura]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Mostrar na pasta</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>Listando formatos…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Atualizando o yt-dlp…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Cancelado</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>Pausado</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>Finalizando…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Baixando…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>Erro (código de saída %1)</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ Concluído</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ Todas as tentativas falharam</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Iniciando…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Tentando de novo…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>Remover download</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 está sendo baixado agora. Interromper e remover da lista?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>Outra tarefa ainda está em andamento. Espere que ela termine ou clique em Cancelar.</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe não encontrado:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>Cole primeiro uma URL do YouTube.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>ffmpeg.exe não encontrado ao lado do programa:
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>Uma opção de download não pode ser usada assim:
%1.
Altere-a em Configurações › Preferências… › Downloads.</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>Não foi possível criar a pasta de destino:
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>Este link não é uma URL válida:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>Cole uma URL do YouTube.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interface para o yt-dlp que baixa do YouTube em alta qualidade.</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>Linhas zebradas, linhas selecionáveis, tema cinza-escuro, rolagem que se oculta sozinha, colar para baixar.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Use somente com conteúdo sobre o qual você tem direitos.</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>Usar os cookies do Firefox automaticamente</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>Entre no YouTube pelo Firefox e marque “Usar os cookies do Firefox automaticamente” em Configurações › Preferências…, ou indique lá um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>Desmarque “Usar os cookies do Firefox automaticamente” em Configurações › Preferências…, ou abra o Firefox uma vez para que ele crie o armazenamento de cookies.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Salvo</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>Salvo como:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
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
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Exibir</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Abrir pasta de destino</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Limpar fila</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Tema escuro</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Preferências…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Atualizar o yt-dlp…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>Ferramentas…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>Lembrar configurações e downloads</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Sobre</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>1 download está na fila. Sair mesmo assim?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>%n download está na fila. Sair mesmo assim?</numerusform>
            <numerusform>%n downloads estão na fila. Sair mesmo assim?</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>Este programa também está disponível em português: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>a compilação de %1</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2 (instalado: %3)</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>Versões mais novas das ferramentas: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>Salvo em %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Download concluído</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>O download falhou</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>Todas as tentativas falharam.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interface para o yt-dlp que baixa do YouTube em alta qualidade.</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>Tema cinza-escuro (menus também), rolagem que se oculta sozinha, linhas zebradas e de seleção, botões Colar.</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>Observação: a cor da barra de título é controlada pelo Windows/macOS, não pelo Tk.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>Use somente com conteúdo sobre o qual você tem direitos.</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>Usar os cookies do navegador automaticamente</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>Navegador:</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>Entre no YouTube pelo seu navegador e escolha esse navegador em Configurações › Preferências… (Usar os cookies do navegador automaticamente), ou indique lá um arquivo cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>Desmarque “Usar os cookies do navegador automaticamente” em Configurações › Preferências…, ou escolha o navegador que você usa; um navegador nunca aberto ainda não tem cookies.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>Erro %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>Não foi possível abrir:
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>Não foi possível mostrar o arquivo na pasta:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 item</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln item</numerusform>
            <numerusform>%Ln itens</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>Listando a playlist…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>Listando a playlist… %L1 de %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>Listando a playlist… %1 até agora</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>Escolher da playlist</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>Parte de um título</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtrar:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Selecionar &amp;tudo</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>&amp;Desmarcar tudo</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Itens da playlist</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Baixar</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>O yt-dlp terminou com o código de saída %1.</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>Nada foi listado. %1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>Esta playlist não tem itens.</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>%1 listados, mas a listagem não terminou bem: %2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>%1 em “%2”.</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>a playlist</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 de %2 escolhidos</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation> (durações desconhecidas)</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation> e %1 de duração desconhecida</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>Salvar numa pasta com o nome da playlist (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>Vídeo ou playlist</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>Este link indica um vídeo e a playlist em que ele está.
Baixar só este vídeo ou escolher da playlist?</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>Este &amp;vídeo</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>A &amp;playlist</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erro</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe não encontrado:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>Sem título (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation> (nem na pasta de ferramentas: %1)</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — verificando…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — não encontrado: %2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1 (versão desconhecida) — %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>ao lado do programa</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>na pasta de ferramentas</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>lançado há 1 dia</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>lançado há %1 dia</numerusform>
            <numerusform>lançado há %1 dias</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Preferências</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt (alternativa):</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Escolher…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>Tirar os parâmetros de playlist (&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>Forçar IPv4</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>Forçar contêiner MP4 (mesmo em 4K)</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>Avisar quando um download terminar em segundo plano</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Páginas das preferências</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Geral</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Downloads</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>Lembrar configurações e downloads</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>Guarda estas configurações, as escolhas da janela principal, o tamanho e a posição dela e os downloads recentes para a próxima vez</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>Desativar não apaga nada; o arquivo apenas deixa de ser lido e gravado.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Atualizar o yt-dlp…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>Procurar versões mais novas das ferramentas ao iniciar (uma vez por dia)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Idioma:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Do sistema</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Do sistema (%1)</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>Selecionar cookies.txt</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>Texto (*.txt);;Todos (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>faltam %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>Limite de velocidade: informe uma taxa em bytes por segundo, como 500K ou 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>Idiomas das legendas: informe códigos de idioma separados por vírgulas (como en,de) ou all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock: escolha pelo menos uma categoria</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>Qualidade do áudio: informe de 0 (melhor) a 10 ou uma taxa de bits como 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock: categoria desconhecida %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progresso</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Detalhes do download</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>Obter as ferramentas…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>Abre a janela que baixa o yt-dlp, o ffmpeg e o deno</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n na fila</numerusform>
            <numerusform>%n na fila</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · faltam 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>o servidor %1 recusou a conexão</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>o servidor %1 não foi encontrado</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>o servidor %1 encerrou a conexão</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>a conexão com %1 esgotou o tempo</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>não foi possível estabelecer a conexão segura com %1 (%2)</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>não foi possível usar o proxy (%1)</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>a conexão com %1 falhou (%2)</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>o endereço %1 não é seguro (https://) e por isso foi recusado</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>a resposta de %1 é maior que o esperado</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>não foi possível gravá-la em %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>o servidor %1 respondeu %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>a conexão caiu depois de %1 de %2 bytes</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>um número desconhecido</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>o servidor %1 redirecionou sem dizer para onde</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>o servidor %1 redirecionou mais de %2 vezes</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>o servidor %1 redirecionou para um endereço não seguro (%2), que foi recusado</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>nada mais chegou de %1 por %2</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>não foi possível ler as informações da versão</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>a versão %1 não tem o arquivo %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>não há nome livre para um arquivo temporário</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>não foi possível copiar um arquivo temporário</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>(a compilação de %1)</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>Procurando a versão mais nova do %1…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Baixando %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>Descompactando %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>Instalando %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Tente de novo mais tarde.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Verifique a conexão com a internet e tente de novo.</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>Verifique se é possível gravar na pasta e tente de novo.</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>Tente de novo quando isso terminar.</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>Tente de novo mais tarde; se acontecer outra vez, a própria versão pode estar danificada.</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>Não foi possível procurar a versão mais nova do %1: %2. %3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>ele não pode ser substituído agora: %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>não foi possível criar a pasta de ferramentas %1</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>não é possível gravar na pasta de ferramentas %1 (%2)</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>não foi possível procurar a versão mais nova: %1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>a versão dele não publica o arquivo de soma de verificação %1, então um download não poderia ser conferido</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>não foi possível baixar o arquivo de soma de verificação %1 dele: %2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>o arquivo de soma de verificação %1 dele não traz SHA-256 para %2, então não foi possível conferir o download</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>o download falhou: %1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>o download terminou depois de %1 de %2 bytes</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>o arquivo baixado não confere com a soma de verificação SHA-256 publicada pela versão e por isso foi apagado</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>nada foi aproveitado do pacote baixado: %1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>não foi possível instalar %1 (%2)</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>%1 instalado em %2.</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>Não foi possível atualizar %1: %2.</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>Não foi possível obter %1: %2.</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation> Já substituídos: %1; os demais arquivos continuam como estavam.</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation> O que estava instalado antes não mudou e continua funcionando.</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation> Nada foi instalado.</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>Cancelado: o que estava instalado antes não mudou.</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>Cancelado: nada foi instalado.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>ele está danificado</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>não foi possível lê-lo (%1)</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>cancelado</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>os programas dele juntos passam do limite de %1</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>ele contém um arquivo cujo caminho leva para fora da pasta: %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sem nome)</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>ele contém %1 mais de uma vez</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>ele não contém %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 segundos</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg e ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>ela não está lá</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>ela pertence a outra versão do programa</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>não é possível usar a parte do programa que baixa as ferramentas, %1 (%2)</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>Instale o programa de novo para obter as ferramentas aqui.</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>Ferramenta</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1: encontrado</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1: versão mais nova</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1: progresso do download</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1: detalhes do download</translation>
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
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>não foi possível criar o link %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>não foi possível criar a pasta de ferramentas %1</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Ferramentas</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>Onde ficam as ferramentas</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>Obter todas</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>Obter todas as ferramentas</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>Cancelar a obtenção das ferramentas</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>uma tarefa está em andamento</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>Versões do yt-dlp:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Estável</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>Versões estáveis do yt-dlp</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>Nightly (as correções mais novas)</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>Compilações nightly do yt-dlp, com as correções mais novas</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>Não há pasta para as ferramentas: a pasta de dados do usuário é desconhecida. Coloque as ferramentas ao lado do programa.</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>As ferramentas ficam ao lado do programa: %1.</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>As ferramentas ficam na pasta de ferramentas: %1. Uma ferramenta ao lado do programa (%2) tem prioridade sobre a da pasta de ferramentas, a menos que seja um link para a cópia do sistema.</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Versão desconhecida</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>Verificando a versão…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Não encontrado.</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation> O sistema tem um: %1.</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · ao lado do programa: %2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation> (tem prioridade sobre o da pasta de ferramentas)</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation> (um link para %1, usado até a pasta de ferramentas ter o seu)</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · na pasta de ferramentas: %2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation> (um link para %1)</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>Procurando a versão mais nova…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>Mais nova: %1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>, %1 a baixar</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation> (a instalada)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Atualizar</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obter</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>Usar o do sistema</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>Mantido como está: o que fica ao lado do programa tem prioridade sobre o da pasta de ferramentas.</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>Mantido como está: um link para %1.</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>Mantido como está: não há versão mais nova.</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>Aguardando o fim da verificação das ferramentas…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>Não foi possível usar o ffmpeg do sistema: uma tarefa está em andamento. Nada foi alterado. Tente de novo quando ela terminar.</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>O ffmpeg (%1) e o ffprobe (%2) do sistema passam a ser usados, por meio de links em %3.</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>Não foi possível usar o ffmpeg do sistema: %1. Verifique se é possível gravar na pasta e tente de novo.</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation> O que fica ao lado do programa (%1) continua tendo prioridade.</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>Cancelado: nada foi alterado.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossário pt_BR: download = download (substantivo), baixar (verbo); Downloads = a lista/fila de downloads (fila em “Limpar fila”); playlist = playlist; cookies = cookies (do navegador); hint = dica; tools = ferramentas, tools folder = pasta de ferramentas; Settings = Configurações (menu); Preferences = Preferências (a janela Configurações › Preferências…); log = registro; output folder = pasta de destino; release = versão; build = compilação; job = tarefa; sign in = entrar na conta; beside the program = ao lado do programa. Tratamento por “você”.</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
