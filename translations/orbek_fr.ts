<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>orbek::Advice</name>
    <message>
        <source>Settings › Update yt-dlp…</source>
        <translation>Paramètres › Mettre à jour yt-dlp…</translation>
    </message>
    <message>
        <source>Settings › Preferences… › Downloads.</source>
        <translation>Paramètres › Préférences… › Téléchargements.</translation>
    </message>
    <message>
        <source>the current folder</source>
        <translation>le dossier courant</translation>
    </message>
    <message>
        <source>%1 was not found in %2. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 est introuvable dans %2. Placez yt-dlp.exe et ffmpeg.exe (avec ffprobe.exe) à côté du programme.</translation>
    </message>
    <message>
        <source>%1 and %2 were not found in %3. Put yt-dlp.exe and ffmpeg.exe (with ffprobe.exe) beside the program.</source>
        <translation>%1 et %2 sont introuvables dans %3. Placez yt-dlp.exe et ffmpeg.exe (avec ffprobe.exe) à côté du programme.</translation>
    </message>
    <message>
        <source>yt-dlp %1 is %2 days old; YouTube downloads often fail with an old yt-dlp. %3</source>
        <translation>yt-dlp %1 a été publié il y a %2 jours&#x202f;; avec un yt-dlp ancien, les téléchargements YouTube échouent souvent. %3</translation>
    </message>
    <message>
        <source>(yt-dlp %1 is %2 days old.)</source>
        <translation>(yt-dlp %1 a été publié il y a %2 jours.)</translation>
    </message>
    <message>
        <source>A tool beside the program did not answer within %1 seconds. Replace it with a current yt-dlp.exe or ffmpeg.exe.</source>
        <translation>Un outil à côté du programme n’a pas répondu dans un délai de %1 secondes. Remplacez-le par un yt-dlp.exe ou un ffmpeg.exe récent.</translation>
    </message>
    <message>
        <source>YouTube wants a sign-in to confirm you are not a bot. %1</source>
        <translation>YouTube demande une connexion pour confirmer que vous n’êtes pas un robot. %1</translation>
    </message>
    <message>
        <source>This video is age-restricted: YouTube wants a sign-in. %1</source>
        <translation>Cette vidéo est soumise à une limite d’âge&#xa0;: YouTube demande une connexion. %1</translation>
    </message>
    <message>
        <source>This video is private; only an account it is shared with can see it. %1</source>
        <translation>Cette vidéo est privée&#x202f;; seul un compte avec lequel elle est partagée peut la voir. %1</translation>
    </message>
    <message>
        <source>The browser&apos;s cookies could not be read (%1). %2</source>
        <translation>Les cookies du navigateur n’ont pas pu être lus (%1). %2</translation>
    </message>
    <message>
        <source>yt-dlp needs deno to read YouTube&apos;s pages. Put deno (deno.exe on Windows) beside the program or on PATH, and update yt-dlp: %1</source>
        <translation>yt-dlp a besoin de deno pour lire les pages de YouTube. Placez deno (deno.exe sous Windows) à côté du programme ou dans le PATH, et mettez à jour yt-dlp&#xa0;: %1</translation>
    </message>
    <message>
        <source>YouTube offered none of the formats asked for; a newer yt-dlp usually finds them: %1</source>
        <translation>YouTube n’a proposé aucun des formats demandés&#x202f;; un yt-dlp plus récent les trouve généralement&#xa0;: %1</translation>
    </message>
    <message>
        <source>YouTube refused the download (HTTP 403); a newer yt-dlp usually gets past it: %1</source>
        <translation>YouTube a refusé le téléchargement (HTTP 403)&#x202f;; un yt-dlp plus récent contourne généralement ce blocage&#xa0;: %1</translation>
    </message>
    <message>
        <source>YouTube limits this connection for now (too many requests). Wait an hour, or sign in: %1</source>
        <translation>YouTube limite cette connexion pour le moment (trop de requêtes). Attendez une heure, ou connectez-vous&#xa0;: %1</translation>
    </message>
    <message>
        <source>The video cannot be had: %1.</source>
        <translation>La vidéo n’est pas disponible&#xa0;: %1.</translation>
    </message>
    <message>
        <source>yt-dlp did not find ffmpeg. Put ffmpeg.exe and ffprobe.exe beside the program.</source>
        <translation>yt-dlp n’a pas trouvé ffmpeg. Placez ffmpeg.exe et ffprobe.exe à côté du programme.</translation>
    </message>
    <message>
        <source>YouTube refused the subtitles for now (%1). Try again later, or download without them: %2</source>
        <translation>YouTube refuse les sous-titres pour le moment (%1). Réessayez plus tard, ou téléchargez sans eux&#xa0;: %2</translation>
    </message>
    <message>
        <source>The subtitles could not be fetched (%1). Try again, or download without them: %2</source>
        <translation>Les sous-titres n’ont pas pu être récupérés (%1). Réessayez, ou téléchargez sans eux&#xa0;: %2</translation>
    </message>
    <message>
        <source>SponsorBlock&apos;s server could not be reached (%1). Try again later, or turn SponsorBlock off: %2</source>
        <translation>Le serveur de SponsorBlock est injoignable (%1). Réessayez plus tard, ou désactivez SponsorBlock&#xa0;: %2</translation>
    </message>
    <message>
        <source>The site could not be reached (%1). Check the network connection.</source>
        <translation>Le site est injoignable (%1). Vérifiez la connexion réseau.</translation>
    </message>
    <message>
        <source>yt-dlp said: %1.</source>
        <translation>yt-dlp a indiqué&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Downloaded without subtitles: %1. Other languages, or the auto-generated ones, can be chosen in %2</source>
        <translation>Téléchargé sans sous-titres&#xa0;: %1. D’autres langues, ou les sous-titres générés automatiquement, peuvent être choisis dans %2</translation>
    </message>
    <message>
        <source>✅ yt-dlp updated to %1</source>
        <translation>✅ yt-dlp mis à jour vers %1</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date</source>
        <translation>✅ yt-dlp est à jour</translation>
    </message>
    <message>
        <source>✅ yt-dlp is up to date (%1)</source>
        <translation>✅ yt-dlp est à jour (%1)</translation>
    </message>
    <message>
        <source>❌ yt-dlp update failed</source>
        <translation>❌ Échec de la mise à jour de yt-dlp</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by a package manager, which must update it; or put the standalone yt-dlp.exe from yt-dlp&apos;s releases beside the program.</source>
        <translation>Ce yt-dlp a été installé par un gestionnaire de paquets, qui doit aussi le mettre à jour&#x202f;; sinon, placez à côté du programme le yt-dlp.exe autonome des versions publiées de yt-dlp.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed by the system&apos;s package manager: update it there (for example sudo apt install --only-upgrade yt-dlp), or put the standalone yt-dlp from yt-dlp&apos;s releases beside the program, named yt-dlp.exe.</source>
        <translation>Ce yt-dlp a été installé par le gestionnaire de paquets du système&#xa0;: mettez-le à jour par ce biais (par exemple sudo apt install --only-upgrade yt-dlp), ou placez à côté du programme le yt-dlp autonome des versions publiées de yt-dlp, sous le nom yt-dlp.exe.</translation>
    </message>
    <message>
        <source>This yt-dlp was installed with pip: update it with pip (python3 -m pip install -U yt-dlp).</source>
        <translation>Ce yt-dlp a été installé avec pip&#xa0;: mettez-le à jour avec pip (python3 -m pip install -U yt-dlp).</translation>
    </message>
    <message>
        <source>This yt-dlp.exe cannot update itself: download the current yt-dlp.exe from yt-dlp&apos;s releases and put it beside the program.</source>
        <translation>Ce yt-dlp.exe ne peut pas se mettre à jour lui-même&#xa0;: téléchargez le yt-dlp.exe actuel depuis les versions publiées de yt-dlp et placez-le à côté du programme.</translation>
    </message>
    <message>
        <source>This yt-dlp runs from its source code: update it with git, or put the standalone yt-dlp beside the program.</source>
        <translation>Ce yt-dlp s’exécute depuis son code source&#xa0;: mettez-le à jour avec git, ou placez le yt-dlp autonome à côté du programme.</translation>
    </message>
    <message>
        <source>This is not an official build of yt-dlp: update it where it came from, or put the standalone yt-dlp beside the program.</source>
        <translation>Ce n’est pas une version officielle de yt-dlp&#xa0;: mettez-la à jour là où vous l’avez obtenue, ou placez le yt-dlp autonome à côté du programme.</translation>
    </message>
    <message>
        <source>The program&apos;s folder is not writable (%1): update as a user who may write there, or move the program to a folder of your own.</source>
        <translation>Le dossier du programme n’est pas accessible en écriture (%1)&#xa0;: faites la mise à jour avec un utilisateur autorisé à y écrire, ou déplacez le programme dans un dossier à vous.</translation>
    </message>
    <message>
        <source>yt-dlp could not reach its releases (%1). Check the network connection, or try again later.</source>
        <translation>yt-dlp n’a pas pu joindre ses versions publiées (%1). Vérifiez la connexion réseau, ou réessayez plus tard.</translation>
    </message>
    <message>
        <source>yt-dlp gave no reason; its output is in the log.</source>
        <translation>yt-dlp n’a donné aucune raison&#x202f;; sa sortie figure dans le journal.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::CommandBar</name>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>List Formats</source>
        <translation>Lister les formats</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Open Folder</source>
        <translation>Ouvrir le dossier</translation>
    </message>
    <message>
        <source>Download (Enter in the link field)</source>
        <translation>Télécharger (Entrée dans le champ du lien)</translation>
    </message>
    <message>
        <source>Cancel (Esc)</source>
        <translation>Annuler (Échap)</translation>
    </message>
    <message>
        <source>Hide Log</source>
        <translation>Masquer le journal</translation>
    </message>
    <message>
        <source>Show Log</source>
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadForm</name>
    <message>
        <source>The link to download; Enter downloads it, a link dropped on the window lands here (Ctrl+L)</source>
        <translation>Le lien à télécharger&#x202f;; Entrée le télécharge, un lien déposé sur la fenêtre arrive ici (Ctrl+L)</translation>
    </message>
    <message>
        <source>YouTube URL:</source>
        <translation>URL YouTube&#xa0;:</translation>
    </message>
    <message>
        <source>Paste Link</source>
        <translation>Coller le lien</translation>
    </message>
    <message>
        <source>Paste &amp; Download</source>
        <translation>Coller &amp; télécharger</translation>
    </message>
    <message>
        <source>Video</source>
        <translation>Vidéo</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>Best</source>
        <translation>Meilleure</translation>
    </message>
    <message>
        <source>Mode:</source>
        <translation>Mode&#xa0;:</translation>
    </message>
    <message>
        <source>Max Quality:</source>
        <translation>Qualité max.&#xa0;:</translation>
    </message>
    <message>
        <source>Browse…</source>
        <translation>Parcourir…</translation>
    </message>
    <message>
        <source>Output folder:</source>
        <translation>Dossier de destination&#xa0;:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadQueue</name>
    <message>
        <source>Waiting</source>
        <translation>En attente</translation>
    </message>
    <message>
        <source>Downloading</source>
        <translation>En cours</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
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
        <translation>Générique de fin</translation>
    </message>
    <message>
        <source>Self-promotion</source>
        <translation>Autopromotion</translation>
    </message>
    <message>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Filler</source>
        <translation>Remplissage</translation>
    </message>
    <message>
        <source>Music: off-topic</source>
        <translation>Musique&#xa0;: hors sujet</translation>
    </message>
    <message>
        <source>Subtitles</source>
        <translation>Sous-titres</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivés</translation>
    </message>
    <message>
        <source>Beside the file</source>
        <translation>À côté du fichier</translation>
    </message>
    <message>
        <source>Embedded in the file</source>
        <translation>Intégrés au fichier</translation>
    </message>
    <message>
        <source>en,de or all</source>
        <translation>en,fr ou all</translation>
    </message>
    <message>
        <source>Languages:</source>
        <translation>Langues&#xa0;:</translation>
    </message>
    <message>
        <source>Auto-generated ones too</source>
        <translation>Y compris ceux générés automatiquement</translation>
    </message>
    <message>
        <source>Embedded in an MP4 they become plain mov_text subtitles (their styling is lost); MKV and WebM keep them as they are. Audio-only downloads get them beside the file. Live chat is never fetched.</source>
        <translation>Intégrés à un MP4, ils deviennent de simples sous-titres mov_text (leur mise en forme est perdue)&#x202f;; MKV et WebM les conservent tels quels. Les téléchargements audio seul les reçoivent à côté du fichier. Le chat en direct n’est jamais récupéré.</translation>
    </message>
    <message>
        <source>SponsorBlock</source>
        <translation>SponsorBlock</translation>
    </message>
    <message>
        <source>Mark the segments as chapters</source>
        <translation>Marquer les segments comme chapitres</translation>
    </message>
    <message>
        <source>Remove the segments</source>
        <translation>Supprimer les segments</translation>
    </message>
    <message>
        <source>Precise cuts (re-encode at each cut)</source>
        <translation>Coupes précises (réencodage à chaque coupe)</translation>
    </message>
    <message>
        <source>Removing needs ffmpeg and takes longer: the file is cut once it is downloaded. Without precise cuts each cut falls on the nearest key frame.</source>
        <translation>La suppression nécessite ffmpeg et prend plus de temps&#xa0;: le fichier est coupé une fois téléchargé. Sans coupes précises, chaque coupe tombe sur l’image clé la plus proche.</translation>
    </message>
    <message>
        <source>Audio only</source>
        <translation>Audio seul</translation>
    </message>
    <message>
        <source>Format:</source>
        <translation>Format&#xa0;:</translation>
    </message>
    <message>
        <source>Quality:</source>
        <translation>Qualité&#xa0;:</translation>
    </message>
    <message>
        <source>0 (best) to 10, or a bit rate such as 192K</source>
        <translation>0 (la meilleure) à 10, ou un débit comme 192K</translation>
    </message>
    <message>
        <source>In the file</source>
        <translation>Dans le fichier</translation>
    </message>
    <message>
        <source>Chapters</source>
        <translation>Chapitres</translation>
    </message>
    <message>
        <source>Tags (title, artist, date, description)</source>
        <translation>Métadonnées (titre, artiste, date, description)</translation>
    </message>
    <message>
        <source>The thumbnail as cover</source>
        <translation>La miniature comme pochette</translation>
    </message>
    <message>
        <source>Speed</source>
        <translation>Vitesse</translation>
    </message>
    <message>
        <source>Limit to</source>
        <translation>Limiter à</translation>
    </message>
    <message>
        <source>such as 4.2M</source>
        <translation>par ex. 4.2M</translation>
    </message>
    <message>
        <source>Speed limit</source>
        <translation>Limite de vitesse</translation>
    </message>
    <message>
        <source>bytes per second (K, M or G)</source>
        <translation>octets par seconde (K, M ou G)</translation>
    </message>
    <message>
        <source>Cannot be used as it stands: %1.</source>
        <translation>Inutilisable en l’état&#xa0;: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::DownloadsPane</name>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Suspendre</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Move Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Move Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Pause All</source>
        <translation>Tout suspendre</translation>
    </message>
    <message>
        <source>Downloads (%1):</source>
        <translation>Téléchargements (%1)&#xa0;:</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Resume All</source>
        <translation>Tout reprendre</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Gallery</name>
    <message>
        <source>Recent Downloads:</source>
        <translation>Téléchargements récents&#xa0;:</translation>
    </message>
    <message>
        <source>Recent Downloads</source>
        <translation>Téléchargements récents</translation>
    </message>
    <message>
        <source>Recent Downloads scroll bar</source>
        <translation>Barre de défilement des téléchargements récents</translation>
    </message>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>[no thumb]</source>
        <translation>[pas d’aperçu]</translation>
    </message>
    <message>
        <source>Show in Folder</source>
        <translation>Afficher dans le dossier</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobController</name>
    <message>
        <source>Listing formats…</source>
        <translation>Récupération des formats…</translation>
    </message>
    <message>
        <source>Updating yt-dlp…</source>
        <translation>Mise à jour de yt-dlp…</translation>
    </message>
    <message>
        <source>Canceled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>Paused</source>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Finalizing…</source>
        <translation>Finalisation…</translation>
    </message>
    <message>
        <source>Downloading…</source>
        <translation>Téléchargement…</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Error (exit %1)</source>
        <translation>Erreur (code de sortie %1)</translation>
    </message>
    <message>
        <source>✅ Done</source>
        <translation>✅ Terminé</translation>
    </message>
    <message>
        <source>❌ All attempts failed</source>
        <translation>❌ Toutes les tentatives ont échoué</translation>
    </message>
    <message>
        <source>Starting…</source>
        <translation>Démarrage…</translation>
    </message>
    <message>
        <source>Retrying…</source>
        <translation>Nouvelle tentative…</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::JobRequests</name>
    <message>
        <source>Remove Download</source>
        <translation>Retirer le téléchargement</translation>
    </message>
    <message>
        <source>%1 is downloading now. Stop it and remove it from the list?</source>
        <translation>%1 est en cours de téléchargement. L’arrêter et le retirer de la liste&#x202f;?</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Another job is still running. Wait for it to end, or press Cancel.</source>
        <translation>Une autre tâche est encore en cours. Attendez qu’elle se termine, ou cliquez sur Annuler.</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe introuvable&#xa0;:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL first.</source>
        <translation>Collez d’abord une URL YouTube.</translation>
    </message>
    <message>
        <source>ffmpeg.exe not found next to app:
</source>
        <translation>ffmpeg.exe introuvable à côté du programme&#xa0;:
</translation>
    </message>
    <message>
        <source>A download option cannot be used as it stands:
%1.
Change it in Settings › Preferences… › Downloads.</source>
        <translation>Une option de téléchargement est inutilisable en l’état&#xa0;:
%1.
Modifiez-la dans Paramètres › Préférences… › Téléchargements.</translation>
    </message>
    <message>
        <source>Could not create the output folder:
%1
%2</source>
        <translation>Impossible de créer le dossier de destination&#xa0;:
%1
%2</translation>
    </message>
    <message>
        <source>This link is not a valid URL:
</source>
        <translation>Ce lien n’est pas une URL valide&#xa0;:
</translation>
    </message>
    <message>
        <source>Paste a YouTube URL.</source>
        <translation>Collez une URL YouTube.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::KsEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interface de yt-dlp pour télécharger depuis YouTube en haute qualité.</translation>
    </message>
    <message>
        <source>Zebra rows, selectable rows, dark gray theme, auto-hide scroll, paste-to-download.</source>
        <translation>Lignes zébrées, lignes sélectionnables, thème gris foncé, barre de défilement masquée automatiquement, coller pour télécharger.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>À n’utiliser qu’avec des contenus sur lesquels vous avez des droits.</translation>
    </message>
    <message>
        <source>Use Firefox cookies automatically</source>
        <translation>Utiliser automatiquement les cookies de Firefox</translation>
    </message>
    <message>
        <source>Sign in to YouTube in Firefox and tick “Use Firefox cookies automatically” in Settings › Preferences…, or give a cookies.txt file there.</source>
        <translation>Connectez-vous à YouTube dans Firefox et cochez «&#xa0;Utiliser automatiquement les cookies de Firefox&#xa0;» dans Paramètres › Préférences…, ou indiquez-y un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use Firefox cookies automatically” in Settings › Preferences…, or open Firefox once so that it makes its cookie store.</source>
        <translation>Décochez «&#xa0;Utiliser automatiquement les cookies de Firefox&#xa0;» dans Paramètres › Préférences…, ou ouvrez Firefox une fois pour qu’il crée sa base de cookies.</translation>
    </message>
    <message>
        <source>Saved</source>
        <translation>Enregistré</translation>
    </message>
    <message>
        <source>Saved as:
</source>
        <translation>Enregistré sous&#xa0;:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LineView</name>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::LogPane</name>
    <message>
        <source>Log:</source>
        <translation>Journal&#xa0;:</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::MainWindow</name>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Open Output Folder</source>
        <translation>Ouvrir le dossier de destination</translation>
    </message>
    <message>
        <source>Clear Queue</source>
        <translation>Vider la file d’attente</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Dark Theme</source>
        <translation>Thème sombre</translation>
    </message>
    <message>
        <source>Preferences…</source>
        <translation>Préférences…</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Mettre à jour yt-dlp…</translation>
    </message>
    <message>
        <source>Tools…</source>
        <translation>Outils…</translation>
    </message>
    <message>
        <source>Remember Settings and Downloads</source>
        <translation>Mémoriser les paramètres et les téléchargements</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>1 download is waiting. Quit anyway?</source>
        <translation>1 téléchargement est en attente. Quitter quand même&#x202f;?</translation>
    </message>
    <message numerus="yes">
        <source>%n downloads are waiting. Quit anyway?</source>
        <translation>
            <numerusform>%n téléchargement est en attente. Quitter quand même&#x202f;?</numerusform>
            <numerusform>%n téléchargements sont en attente. Quitter quand même&#x202f;?</numerusform>
        </translation>
    </message>
    <message>
        <source>This program speaks your language too: %1</source>
        <extracomment>Said once, in the system&apos;s language, while the window is still in English; %1 is the menu path as the English menus show it.</extracomment>
        <translation>Ce programme existe aussi en français&#xa0;: %1</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NewerReleases</name>
    <message>
        <source>the build of %1</source>
        <translation>la compilation du %1</translation>
    </message>
    <message>
        <source>%1 %2 (installed: %3)</source>
        <translation>%1 %2 (installée&#xa0;: %3)</translation>
    </message>
    <message>
        <source>Newer releases of the tools: %1.</source>
        <translation>Nouvelles versions des outils&#xa0;: %1.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Notifier</name>
    <message>
        <source>Saved in %1</source>
        <translation>Enregistré dans %1</translation>
    </message>
    <message>
        <source>Download finished</source>
        <translation>Téléchargement terminé</translation>
    </message>
    <message>
        <source>Download failed</source>
        <translation>Échec du téléchargement</translation>
    </message>
    <message>
        <source>All attempts failed.</source>
        <translation>Toutes les tentatives ont échoué.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::NxEdition</name>
    <message>
        <source>High-quality YouTube downloader UI for yt-dlp.</source>
        <translation>Interface de yt-dlp pour télécharger depuis YouTube en haute qualité.</translation>
    </message>
    <message>
        <source>Dark gray theme (menus too), auto-hide scroll, zebra/selection rows, Paste buttons.</source>
        <translation>Thème gris foncé (menus compris), barre de défilement masquée automatiquement, lignes zébrées et de sélection, boutons Coller.</translation>
    </message>
    <message>
        <source>Note: OS title bar color is controlled by Windows/macOS, not Tk.</source>
        <translation>Remarque&#xa0;: la couleur de la barre de titre est gérée par Windows/macOS, pas par Tk.</translation>
    </message>
    <message>
        <source>Use only with content you have rights to.</source>
        <translation>À n’utiliser qu’avec des contenus sur lesquels vous avez des droits.</translation>
    </message>
    <message>
        <source>Use browser cookies automatically</source>
        <translation>Utiliser automatiquement les cookies du navigateur</translation>
    </message>
    <message>
        <source>Browser:</source>
        <translation>Navigateur&#xa0;:</translation>
    </message>
    <message>
        <source>Sign in to YouTube in your browser and choose that browser under Settings › Preferences… (Use browser cookies automatically), or give a cookies.txt file there.</source>
        <translation>Connectez-vous à YouTube dans votre navigateur et choisissez ce navigateur dans Paramètres › Préférences… (Utiliser automatiquement les cookies du navigateur), ou indiquez-y un fichier cookies.txt.</translation>
    </message>
    <message>
        <source>Untick “Use browser cookies automatically” in Settings › Preferences…, or choose the browser you use; a browser never opened has no cookies yet.</source>
        <translation>Décochez «&#xa0;Utiliser automatiquement les cookies du navigateur&#xa0;» dans Paramètres › Préférences…, ou choisissez le navigateur que vous utilisez&#x202f;; un navigateur jamais ouvert n’a pas encore de cookies.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Opening</name>
    <message>
        <source>Error %1</source>
        <translation>Erreur %1</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Could not open:
</source>
        <translation>Impossible d’ouvrir&#xa0;:
</translation>
    </message>
    <message>
        <source>Could not show file in folder:
</source>
        <translation>Impossible d’afficher le fichier dans le dossier&#xa0;:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistDialog</name>
    <message>
        <source>1 entry</source>
        <translation>1 entrée</translation>
    </message>
    <message numerus="yes">
        <source>%Ln entries</source>
        <translation>
            <numerusform>%Ln entrée</numerusform>
            <numerusform>%Ln entrées</numerusform>
        </translation>
    </message>
    <message>
        <source>Listing the playlist…</source>
        <translation>Lecture de la playlist…</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Listing the playlist… %L1 of %2</source>
        <translation>Lecture de la playlist… %L1 sur %2</translation>
    </message>
    <message>
        <source>Listing the playlist… %1 so far</source>
        <translation>Lecture de la playlist… %1 jusqu’ici</translation>
    </message>
    <message>
        <source>Choose from the Playlist</source>
        <translation>Choisir dans la playlist</translation>
    </message>
    <message>
        <source>Part of a title</source>
        <translation>Partie d’un titre</translation>
    </message>
    <message>
        <source>&amp;Filter:</source>
        <translation>&amp;Filtre&#xa0;:</translation>
    </message>
    <message>
        <source>Select &amp;All</source>
        <translation>Tout &amp;sélectionner</translation>
    </message>
    <message>
        <source>Select &amp;None</source>
        <translation>Tout &amp;désélectionner</translation>
    </message>
    <message>
        <source>Playlist entries</source>
        <translation>Entrées de la playlist</translation>
    </message>
    <message>
        <source>&amp;Download</source>
        <translation>&amp;Télécharger</translation>
    </message>
    <message>
        <source>yt-dlp ended with exit code %1.</source>
        <translation>yt-dlp s’est terminé avec le code de sortie %1.</translation>
    </message>
    <message>
        <source>Nothing was listed. %1</source>
        <translation>Aucune entrée lue. %1</translation>
    </message>
    <message>
        <source>This playlist has no entries.</source>
        <translation>Cette playlist ne contient aucune entrée.</translation>
    </message>
    <message>
        <source>%1 listed, but the listing did not end well: %2</source>
        <translation>%1, mais la lecture ne s’est pas terminée correctement&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 in “%2”.</source>
        <translation>%1 dans «&#xa0;%2&#xa0;».</translation>
    </message>
    <message>
        <source>the playlist</source>
        <translation>la playlist</translation>
    </message>
    <message>
        <source>%1 of %2 chosen</source>
        <translation>%1 sur %2 choisies</translation>
    </message>
    <message>
        <source> (lengths not known)</source>
        <translation> (durées inconnues)</translation>
    </message>
    <message>
        <source> and %1 of unknown length</source>
        <translation> et %1 de durée inconnue</translation>
    </message>
    <message>
        <source>Save into a folder named after the playlist (%1)</source>
        <translation>Enregistrer dans un dossier au nom de la playlist (%1)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistFlow</name>
    <message>
        <source>Video or Playlist</source>
        <translation>Vidéo ou playlist</translation>
    </message>
    <message>
        <source>This link names a video and the playlist it is in.
Download only this video, or choose from the playlist?</source>
        <translation>Ce lien désigne une vidéo et la playlist qui la contient.
Télécharger seulement cette vidéo, ou choisir dans la playlist&#x202f;?</translation>
    </message>
    <message>
        <source>This &amp;Video</source>
        <translation>Cette &amp;vidéo</translation>
    </message>
    <message>
        <source>The &amp;Playlist</source>
        <translation>La &amp;playlist</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>yt-dlp.exe not found:
</source>
        <translation>yt-dlp.exe introuvable&#xa0;:
</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PlaylistModel</name>
    <message>
        <source>Untitled (%1)</source>
        <translation>Sans titre (%1)</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::PreferencesDialog</name>
    <message>
        <source> (nor in the tools folder: %1)</source>
        <translation> (ni dans le dossier des outils&#xa0;: %1)</translation>
    </message>
    <message>
        <source>%1 — checking…</source>
        <translation>%1 — vérification…</translation>
    </message>
    <message>
        <source>%1 — not found: %2</source>
        <translation>%1 — introuvable&#xa0;: %2</translation>
    </message>
    <message>
        <source>%1 (version unknown) — %2</source>
        <translation>%1 (version inconnue) — %2</translation>
    </message>
    <message>
        <source>beside the program</source>
        <translation>à côté du programme</translation>
    </message>
    <message>
        <source>in the tools folder</source>
        <translation>dans le dossier des outils</translation>
    </message>
    <message>
        <source>1 day old</source>
        <translation>publié il y a 1 jour</translation>
    </message>
    <message numerus="yes">
        <source>%1 days old</source>
        <translation>
            <numerusform>publié il y a %1 jour</numerusform>
            <numerusform>publié il y a %1 jours</numerusform>
        </translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>cookies.txt (fallback):</source>
        <translation>cookies.txt (de secours)&#xa0;:</translation>
    </message>
    <message>
        <source>Pick…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Strip playlist parameters (&amp;list=…)</source>
        <translation>Retirer les paramètres de playlist (&amp;list=…)</translation>
    </message>
    <message>
        <source>Force IPv4</source>
        <translation>Forcer IPv4</translation>
    </message>
    <message>
        <source>Force MP4 container (even for 4K)</source>
        <translation>Forcer le conteneur MP4 (même en 4K)</translation>
    </message>
    <message>
        <source>Notify when a download ends in the background</source>
        <translation>Avertir quand un téléchargement se termine en arrière-plan</translation>
    </message>
    <message>
        <source>Preferences pages</source>
        <translation>Pages des préférences</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Downloads</source>
        <translation>Téléchargements</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Remember settings and downloads</source>
        <translation>Mémoriser les paramètres et les téléchargements</translation>
    </message>
    <message>
        <source>Keeps these settings, the main window&apos;s choices, its size and place and the Recent Downloads for the next start</source>
        <translation>Conserve ces paramètres, les choix de la fenêtre principale, sa taille, sa position et les téléchargements récents pour le prochain démarrage</translation>
    </message>
    <message>
        <source>Turning it off deletes nothing; the file is then neither read nor written.</source>
        <translation>Le désactiver n’efface rien&#x202f;; le fichier n’est alors ni lu ni écrit.</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Update yt-dlp…</source>
        <translation>Mettre à jour yt-dlp…</translation>
    </message>
    <message>
        <source>Look for newer releases of the tools at start (once a day)</source>
        <translation>Rechercher de nouvelles versions des outils au démarrage (une fois par jour)</translation>
    </message>
    <message>
        <source>Language:</source>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Système</translation>
    </message>
    <message>
        <source>System (%1)</source>
        <translation>Système (%1)</translation>
    </message>
    <message>
        <source>Select cookies.txt</source>
        <translation>Choisir cookies.txt</translation>
    </message>
    <message>
        <source>Text (*.txt);;All (*.*)</source>
        <translation>Texte (*.txt);;Tous (*.*)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ProgressDetails</name>
    <message>
        <source>%1 left</source>
        <translation>reste %1</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::Settings</name>
    <message>
        <source>Speed limit: give a rate in bytes per second, such as 500K or 4.2M</source>
        <translation>Limite de vitesse&#xa0;: indiquez un débit en octets par seconde, par exemple 500K ou 4.2M</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>Subtitle languages: give language codes separated by commas (such as en,de), or all</source>
        <translation>Langues des sous-titres&#xa0;: indiquez des codes de langue séparés par des virgules (par exemple en,fr), ou all</translation>
    </message>
    <message>
        <source>SponsorBlock: choose at least one category</source>
        <translation>SponsorBlock&#xa0;: choisissez au moins une catégorie</translation>
    </message>
    <message>
        <source>Audio quality: give 0 (best) to 10, or a bit rate such as 192K</source>
        <translation>Qualité audio&#xa0;: indiquez de 0 (la meilleure) à 10, ou un débit comme 192K</translation>
    </message>
    <message>
        <source>SponsorBlock: unknown category %1</source>
        <translation>SponsorBlock&#xa0;: catégorie inconnue %1</translation>
    </message>
</context>
<context>
    <name>orbek::StatusPanel</name>
    <message>
        <source>Idle</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Hint</source>
        <translation>Conseil</translation>
    </message>
    <message>
        <source>Download details</source>
        <translation>Détails du téléchargement</translation>
    </message>
    <message>
        <source>Get the tools…</source>
        <translation>Obtenir les outils…</translation>
    </message>
    <message>
        <source>Opens the window that downloads yt-dlp, ffmpeg and deno</source>
        <translation>Ouvre la fenêtre qui télécharge yt-dlp, ffmpeg et deno</translation>
    </message>
    <message numerus="yes">
        <source>%n waiting</source>
        <translation>
            <numerusform>%n en attente</numerusform>
            <numerusform>%n en attente</numerusform>
        </translation>
    </message>
    <message>
        <source>~8888.8 MiB · 8888.8 KiB/s · 88:88:88 left</source>
        <extracomment>Never shown: the widest the details can be, in the words of &quot;%1 left&quot;.</extracomment>
        <translation>~8888.8 MiB · 8888.8 KiB/s · reste 88:88:88</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolFetcher</name>
    <message>
        <source>the server %1 refused the connection</source>
        <translation>le serveur %1 a refusé la connexion</translation>
    </message>
    <message>
        <source>the server %1 could not be found</source>
        <translation>le serveur %1 est introuvable</translation>
    </message>
    <message>
        <source>the server %1 closed the connection</source>
        <translation>le serveur %1 a fermé la connexion</translation>
    </message>
    <message>
        <source>the connection to %1 timed out</source>
        <translation>le délai de connexion à %1 a expiré</translation>
    </message>
    <message>
        <source>the secure connection to %1 could not be made (%2)</source>
        <translation>la connexion sécurisée à %1 n’a pas pu être établie (%2)</translation>
    </message>
    <message>
        <source>the proxy could not be used (%1)</source>
        <translation>le proxy n’a pas pu être utilisé (%1)</translation>
    </message>
    <message>
        <source>the connection to %1 failed (%2)</source>
        <translation>la connexion à %1 a échoué (%2)</translation>
    </message>
    <message>
        <source>the address %1 is not a secure (https://) one, so it was refused</source>
        <translation>l’adresse %1 n’est pas sécurisée (https://)&#x202f;; elle a donc été refusée</translation>
    </message>
    <message>
        <source>the answer from %1 is larger than expected</source>
        <translation>la réponse de %1 est plus volumineuse que prévu</translation>
    </message>
    <message>
        <source>it could not be written to %1 (%2)</source>
        <translation>impossible de l’écrire dans %1 (%2)</translation>
    </message>
    <message>
        <source>the server %1 answered %2%3</source>
        <translation>le serveur %1 a répondu %2%3</translation>
    </message>
    <message>
        <source>the connection was cut after %1 of %2 bytes</source>
        <translation>la connexion a été coupée après %1 octets sur %2</translation>
    </message>
    <message>
        <source>an unknown number</source>
        <translation>un total inconnu</translation>
    </message>
    <message>
        <source>the server %1 redirected without saying where</source>
        <translation>le serveur %1 a redirigé sans indiquer vers où</translation>
    </message>
    <message>
        <source>the server %1 redirected more than %2 times</source>
        <translation>le serveur %1 a redirigé plus de %2 fois</translation>
    </message>
    <message>
        <source>the server %1 redirected to an address that is not secure (%2), which was refused</source>
        <translation>le serveur %1 a redirigé vers une adresse non sécurisée (%2), ce qui a été refusé</translation>
    </message>
    <message>
        <source>nothing more arrived from %1 for %2</source>
        <translation>plus rien n’est arrivé de %1 pendant %2</translation>
    </message>
    <message>
        <source>the release information could not be read</source>
        <translation>les informations de version n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>the release %1 has no file %2</source>
        <translation>la version %1 n’a pas de fichier %2</translation>
    </message>
    <message>
        <source>no free name for a temporary file</source>
        <translation>aucun nom libre pour un fichier temporaire</translation>
    </message>
    <message>
        <source>could not copy a temporary file</source>
        <translation>impossible de copier un fichier temporaire</translation>
    </message>
    <message>
        <source>(the build of %1)</source>
        <translation>(la compilation du %1)</translation>
    </message>
    <message>
        <source>Looking up the newest %1…</source>
        <translation>Recherche de la dernière version de %1…</translation>
    </message>
    <message>
        <source>Downloading %1…</source>
        <translation>Téléchargement de %1…</translation>
    </message>
    <message>
        <source>Unpacking %1…</source>
        <translation>Décompression de %1…</translation>
    </message>
    <message>
        <source>Putting %1 in place…</source>
        <translation>Mise en place de %1…</translation>
    </message>
    <message>
        <source>Try again later.</source>
        <translation>Réessayez plus tard.</translation>
    </message>
    <message>
        <source>Check the internet connection and try again.</source>
        <translation>Vérifiez la connexion Internet, puis réessayez.</translation>
    </message>
    <message>
        <source>Make sure the folder can be written to and try again.</source>
        <translation>Vérifiez que le dossier est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source>Try again once that is over.</source>
        <translation>Réessayez une fois la tâche terminée.</translation>
    </message>
    <message>
        <source>Try again later; if it happens again, the release itself may be damaged.</source>
        <translation>Réessayez plus tard&#x202f;; si cela se reproduit, la version elle-même est peut-être endommagée.</translation>
    </message>
    <message>
        <source>Could not look up the newest %1: %2. %3</source>
        <translation>Impossible de rechercher la dernière version de %1&#xa0;: %2. %3</translation>
    </message>
    <message>
        <source>it cannot be replaced now: %1</source>
        <translation>il ne peut pas être remplacé pour l’instant&#xa0;: %1</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>le dossier des outils %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the tools folder %1 cannot be written to (%2)</source>
        <translation>le dossier des outils %1 n’est pas accessible en écriture (%2)</translation>
    </message>
    <message>
        <source>the newest release could not be looked up: %1</source>
        <translation>la dernière version n’a pas pu être recherchée&#xa0;: %1</translation>
    </message>
    <message>
        <source>its release publishes no checksum file %1, so a download could not be checked</source>
        <translation>sa version ne publie aucun fichier de sommes de contrôle %1&#x202f;; un téléchargement ne pourrait donc pas être vérifié</translation>
    </message>
    <message>
        <source>its checksum file %1 could not be downloaded: %2</source>
        <translation>son fichier de sommes de contrôle %1 n’a pas pu être téléchargé&#xa0;: %2</translation>
    </message>
    <message>
        <source>its checksum file %1 gives no SHA-256 for %2, so the download could not be checked</source>
        <translation>son fichier de sommes de contrôle %1 ne donne aucune somme SHA-256 pour %2&#x202f;; le téléchargement n’a donc pas pu être vérifié</translation>
    </message>
    <message>
        <source>the download failed: %1</source>
        <translation>le téléchargement a échoué&#xa0;: %1</translation>
    </message>
    <message>
        <source>the download ended after %1 of %2 bytes</source>
        <translation>le téléchargement s’est arrêté après %1 octets sur %2</translation>
    </message>
    <message>
        <source>the downloaded file does not match the SHA-256 checksum its release publishes, so it was deleted</source>
        <translation>le fichier téléchargé ne correspond pas à la somme de contrôle SHA-256 publiée avec sa version&#x202f;; il a donc été supprimé</translation>
    </message>
    <message>
        <source>nothing was taken from the downloaded archive: %1</source>
        <translation>rien n’a été extrait de l’archive téléchargée&#xa0;: %1</translation>
    </message>
    <message>
        <source>%1 could not be put in place (%2)</source>
        <translation>%1 n’a pas pu être mis en place (%2)</translation>
    </message>
    <message>
        <source>Installed %1 in %2.</source>
        <translation>%1 installé dans %2.</translation>
    </message>
    <message>
        <source>Could not update %1: %2.</source>
        <translation>Impossible de mettre à jour %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source>Could not get %1: %2.</source>
        <translation>Impossible d’obtenir %1&#xa0;: %2.</translation>
    </message>
    <message>
        <source> Already replaced: %1; the other files are as they were.</source>
        <translation> Déjà remplacés&#xa0;: %1&#x202f;; les autres fichiers sont inchangés.</translation>
    </message>
    <message>
        <source> What was installed before is unchanged and still works.</source>
        <translation> Ce qui était installé auparavant est inchangé et fonctionne toujours.</translation>
    </message>
    <message>
        <source> Nothing was installed.</source>
        <translation> Rien n’a été installé.</translation>
    </message>
    <message>
        <source>Canceled: what was installed before is unchanged.</source>
        <translation>Annulé&#xa0;: ce qui était installé auparavant est inchangé.</translation>
    </message>
    <message>
        <source>Canceled: nothing was installed.</source>
        <translation>Annulé&#xa0;: rien n’a été installé.</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>elle est endommagée</translation>
    </message>
    <message>
        <source>it could not be read (%1)</source>
        <translation>elle n’a pas pu être lue (%1)</translation>
    </message>
    <message>
        <source>canceled</source>
        <translation>annulé</translation>
    </message>
    <message>
        <source>its programs together are larger than the limit of %1</source>
        <translation>ses programmes réunis dépassent la limite de %1</translation>
    </message>
    <message>
        <source>it holds a file whose path leads outside the folder: %1</source>
        <translation>elle contient un fichier dont le chemin sort du dossier&#xa0;: %1</translation>
    </message>
    <message>
        <source>(no name)</source>
        <translation>(sans nom)</translation>
    </message>
    <message>
        <source>it holds %1 more than once</source>
        <translation>elle contient %1 plus d’une fois</translation>
    </message>
    <message>
        <source>it does not hold %1</source>
        <translation>elle ne contient pas %1</translation>
    </message>
    <message>
        <source>%1 seconds</source>
        <translation>%1 secondes</translation>
    </message>
    <message>
        <source>ffmpeg and ffprobe</source>
        <translation>ffmpeg et ffprobe</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
    <message>
        <source>it is not there</source>
        <translation>elle est absente</translation>
    </message>
    <message>
        <source>it belongs to another version of the program</source>
        <translation>elle appartient à une autre version du programme</translation>
    </message>
    <message>
        <source>the program&apos;s part that downloads the tools, %1, cannot be used (%2)</source>
        <translation>la partie du programme qui télécharge les outils, %1, ne peut pas être utilisée (%2)</translation>
    </message>
    <message>
        <source>Install the program again to get the tools here.</source>
        <translation>Réinstallez le programme pour obtenir les outils ici.</translation>
    </message>
</context>
<context>
    <name>orbek::ToolRow</name>
    <message>
        <source>Tool</source>
        <translation>Outil</translation>
    </message>
    <message>
        <source>%1: found</source>
        <translation>%1&#xa0;: trouvé</translation>
    </message>
    <message>
        <source>%1: newest release</source>
        <translation>%1&#xa0;: dernière version</translation>
    </message>
    <message>
        <source>%1: download progress</source>
        <translation>%1&#xa0;: progression du téléchargement</translation>
    </message>
    <message>
        <source>%1: download details</source>
        <translation>%1&#xa0;: détails du téléchargement</translation>
    </message>
    <message>
        <source>%1: result</source>
        <translation>%1&#xa0;: résultat</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the button&apos;s text, the tool&apos;s name</comment>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
<context>
    <name>orbek::ToolsDialog</name>
    <message>
        <source>the link %1 could not be made</source>
        <translation>le lien %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>the tools folder %1 could not be made</source>
        <translation>le dossier des outils %1 n’a pas pu être créé</translation>
    </message>
    <message>
        <source>Tools</source>
        <translation>Outils</translation>
    </message>
    <message>
        <source>Where the tools go</source>
        <translation>Emplacement des outils</translation>
    </message>
    <message>
        <source>Get all</source>
        <translation>Tout obtenir</translation>
    </message>
    <message>
        <source>Get all tools</source>
        <translation>Obtenir tous les outils</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Cancel getting the tools</source>
        <translation>Annuler l’obtention des outils</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>a job is running</source>
        <translation>une tâche est en cours</translation>
    </message>
    <message>
        <source>yt-dlp&apos;s releases:</source>
        <translation>Versions de yt-dlp&#xa0;:</translation>
    </message>
    <message>
        <source>Stable</source>
        <translation>Stable</translation>
    </message>
    <message>
        <source>Stable releases of yt-dlp</source>
        <translation>Versions stables de yt-dlp</translation>
    </message>
    <message>
        <source>Nightly (the newest fixes)</source>
        <translation>Nightly (les derniers correctifs)</translation>
    </message>
    <message>
        <source>Nightly builds of yt-dlp, with the newest fixes</source>
        <translation>Compilations nightly de yt-dlp, avec les derniers correctifs</translation>
    </message>
    <message>
        <source>There is no folder for tools: the user&apos;s data folder is not known. Put the tools beside the program.</source>
        <translation>Il n’y a pas de dossier pour les outils&#xa0;: le dossier de données de l’utilisateur est inconnu. Placez les outils à côté du programme.</translation>
    </message>
    <message>
        <source>Tools are put beside the program: %1.</source>
        <translation>Les outils sont placés à côté du programme&#xa0;: %1.</translation>
    </message>
    <message>
        <source>Tools are put into the tools folder: %1. A tool beside the program (%2) is used before the tools folder&apos;s, unless it is a link to the system&apos;s copy.</source>
        <translation>Les outils sont placés dans le dossier des outils&#xa0;: %1. Un outil à côté du programme (%2) passe avant celui du dossier des outils, sauf s’il s’agit d’un lien vers la copie du système.</translation>
    </message>
    <message>
        <source>Version unknown</source>
        <translation>Version inconnue</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Checking the version…</source>
        <translation>Vérification de la version…</translation>
    </message>
    <message>
        <source>Not found.</source>
        <translation>Introuvable.</translation>
    </message>
    <message>
        <source> The system has one: %1.</source>
        <translation> Le système en possède un&#xa0;: %1.</translation>
    </message>
    <message>
        <source>%1 · beside the program: %2</source>
        <translation>%1 · à côté du programme&#xa0;: %2</translation>
    </message>
    <message>
        <source> (used before the tools folder&apos;s)</source>
        <translation> (passe avant celui du dossier des outils)</translation>
    </message>
    <message>
        <source> (a link to %1, used until the tools folder has its own)</source>
        <translation> (un lien vers %1, utilisé tant que le dossier des outils n’a pas le sien)</translation>
    </message>
    <message>
        <source>%1 · in the tools folder: %2</source>
        <translation>%1 · dans le dossier des outils&#xa0;: %2</translation>
    </message>
    <message>
        <source> (a link to %1)</source>
        <translation> (un lien vers %1)</translation>
    </message>
    <message>
        <source>Looking up the newest release…</source>
        <translation>Recherche de la dernière version…</translation>
    </message>
    <message>
        <source>Newest: %1</source>
        <translation>Dernière&#xa0;: %1</translation>
    </message>
    <message>
        <source>, %1 to download</source>
        <translation>, %1 à télécharger</translation>
    </message>
    <message>
        <source> (the one installed)</source>
        <translation> (celle installée)</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Get</source>
        <translation>Obtenir</translation>
    </message>
    <message>
        <source>Use the system&apos;s</source>
        <translation>Utiliser celui du système</translation>
    </message>
    <message>
        <source>Left as it is: the one beside the program is used before the tools folder&apos;s.</source>
        <translation>Laissé tel quel&#xa0;: celui à côté du programme passe avant celui du dossier des outils.</translation>
    </message>
    <message>
        <source>Left as it is: a link to %1.</source>
        <translation>Laissé tel quel&#xa0;: un lien vers %1.</translation>
    </message>
    <message>
        <source>Left as it is: no newer release.</source>
        <translation>Laissé tel quel&#xa0;: aucune version plus récente.</translation>
    </message>
    <message>
        <source>Waiting for the tool check to end…</source>
        <translation>Attente de la fin de la vérification des outils…</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: a job is running. Nothing was changed. Try again once that is over.</source>
        <translation>Impossible d’utiliser le ffmpeg du système&#xa0;: une tâche est en cours. Rien n’a été modifié. Réessayez une fois la tâche terminée.</translation>
    </message>
    <message>
        <source>The system&apos;s ffmpeg (%1) and ffprobe (%2) are used now, through links in %3.</source>
        <translation>Le ffmpeg (%1) et le ffprobe (%2) du système sont désormais utilisés, au moyen de liens dans %3.</translation>
    </message>
    <message>
        <source>Could not use the system&apos;s ffmpeg: %1. Make sure the folder can be written to and try again.</source>
        <translation>Impossible d’utiliser le ffmpeg du système&#xa0;: %1. Vérifiez que le dossier est accessible en écriture, puis réessayez.</translation>
    </message>
    <message>
        <source> The one beside the program (%1) is still used first.</source>
        <translation> Celui à côté du programme (%1) reste prioritaire.</translation>
    </message>
    <message>
        <source>Canceled: nothing was changed.</source>
        <translation>Annulé&#xa0;: rien n’a été modifié.</translation>
    </message>
    <message>
        <source></source>
        <comment>Glossary: download (a video or its audio fetched to a file; the noun and the verb); the Downloads list or queue (the downloads waiting, paused or failed); playlist (a YouTube list of videos); cookies (a browser&apos;s); hint (the line under the status: what went wrong, what to do); tools (yt-dlp, ffmpeg and deno) and the tools folder (where the program keeps those it got); Preferences (the window of Settings › Preferences…, not the Settings menu). Program names (yt-dlp, ffmpeg, deno, Firefox, YouTube, SponsorBlock) and menu paths as the menus read.</comment>
        <translatorcomment>Glossaire : download = téléchargement (nom), télécharger (verbe) ; Downloads list, queue = liste des téléchargements, file d’attente ; playlist = playlist ; cookies = cookies ; hint = conseil ; tools = outils, tools folder = dossier des outils ; Preferences = Préférences (la fenêtre) ; Settings = Paramètres (le menu) ; log = journal ; job = tâche ; release = version ; beside the program = à côté du programme ; output folder = dossier de destination ; Pause, Resume = Suspendre, Reprendre ; paused = en pause. Typographie : espace insécable avant « : », espace fine insécable avant « ; ? ! », guillemets « », apostrophe ’.</translatorcomment>
        <translation></translation>
    </message>
</context>
</TS>
