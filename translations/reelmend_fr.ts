<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>AppIdentity</name>
    <message>
        <source>Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an independent third-party application and is not affiliated with, sponsored by, or endorsed by Bambu Lab.</source>
        <translation>Bambu Lab est une marque de son propriétaire respectif. Quillbrook Reelmend est une application tierce indépendante&#xa0;; elle n’est ni affiliée à Bambu Lab, ni sponsorisée ou approuvée par Bambu Lab.</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Add AVI Files…</source>
        <translation>Ajouter des fichiers AVI…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ajouter un dossier…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Aide de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Rechercher des mises à jour…</translation>
    </message>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>À propos de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Share Video…</source>
        <translation>Partager la vidéo…</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Ajouter une imprimante…</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>AVI videos (%1)</source>
        <extracomment>%1 is the list of file name patterns.</extracomment>
        <translation>Vidéos AVI (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Choose compatible AVI timelapse videos</source>
        <translation>Choisir des vidéos timelapse AVI compatibles</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Ajouter les vidéos</translation>
    </message>
    <message>
        <source>Choose a folder of AVI timelapse videos</source>
        <translation>Choisir un dossier de vidéos timelapse AVI</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter le dossier</translation>
    </message>
    <message>
        <source>The selected file does not end in .avi. Choose a compatible AVI timelapse video.</source>
        <translation>Le nom du fichier sélectionné ne se termine pas par .avi. Choisissez une vidéo timelapse AVI compatible.</translation>
    </message>
    <message numerus="yes">
        <source>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</source>
        <translation>
            <numerusform>Cette sélection contenait %n fichier dont le nom ne se termine pas par .avi. Seules les vidéos timelapse AVI compatibles peuvent être ajoutées.</numerusform>
            <numerusform>Cette sélection contenait %n fichiers dont le nom ne se termine pas par .avi. Seules les vidéos timelapse AVI compatibles peuvent être ajoutées.</numerusform>
        </translation>
    </message>
    <message>
        <source>No AVI files in “%1”.</source>
        <extracomment>%1 is the name of a folder that holds no AVI file.</extracomment>
        <translation>Aucun fichier AVI dans «&#xa0;%1&#xa0;».</translation>
    </message>
    <message>
        <source>Previously converted — using the existing MOV for %1</source>
        <translation>Vidéo déjà convertie — utilisation du fichier MOV existant pour %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files were previously converted — using the existing MOV files</source>
        <translation>
            <numerusform>%n fichier déjà converti — utilisation du fichier MOV existant</numerusform>
            <numerusform>%n fichiers déjà convertis — utilisation des fichiers MOV existants</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address the user dropped or gave, such as a web page&apos;s.</extracomment>
        <translation>«&#xa0;%1&#xa0;» n’est pas un fichier de cet ordinateur.</translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>No help topics match “%1”.</source>
        <extracomment>%1 is what the user typed into the help search.</extracomment>
        <translation>Aucune rubrique d’aide ne correspond à «&#xa0;%1&#xa0;».</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>How to use the app</source>
        <translation>Utiliser l’application</translation>
    </message>
    <message>
        <source>how to use choose avi files drag drop start repair auto convert</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>utiliser utilisation mode emploi choisir fichiers avi glisser déposer lancer réparation conversion automatique</translation>
    </message>
    <message>
        <source>Drag one or more AVI files into the large drop area, or click Choose AVI Files. With Auto convert enabled, repair begins immediately. Otherwise, click Start Repair.</source>
        <translation>Faites glisser un ou plusieurs fichiers AVI dans la grande zone de dépôt, ou cliquez sur «&#xa0;Choisir des fichiers AVI&#xa0;». Si «&#xa0;Conversion automatique&#xa0;» est activée, la réparation démarre immédiatement. Sinon, cliquez sur «&#xa0;Lancer la réparation&#xa0;».</translation>
    </message>
    <message>
        <source>Where repaired files are saved</source>
        <translation>Emplacement des fichiers réparés</translation>
    </message>
    <message>
        <source>save repaired mov output folder beside original avi choose another folder</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>enregistrer enregistrement réparé réparés mov dossier destination sortie à côté original origine avi choisir autre</translation>
    </message>
    <message>
        <source>By default, each repaired MOV is saved beside its original AVI file. The original AVI is never changed. Click Choose Another Folder when you prefer one shared output folder.</source>
        <translation>Par défaut, chaque MOV réparé est enregistré à côté de son fichier AVI d’origine. Le fichier AVI d’origine n’est jamais modifié. Cliquez sur «&#xa0;Choisir un autre dossier&#xa0;» si vous préférez un dossier de destination commun.</translation>
    </message>
    <message>
        <source>Dropping the same AVI again</source>
        <translation>Déposer à nouveau le même AVI</translation>
    </message>
    <message>
        <source>same avi previously converted existing fixed mov duplicate replay</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>même avi déjà converti convertie existant réparé mov doublon relire rejouer</translation>
    </message>
    <message>
        <source>When an existing fixed MOV is found, the app does not make another copy. The matching video is selected with a green accent and border, and the existing MOV plays when Auto play is enabled.</source>
        <translation>Lorsqu’un MOV réparé existe déjà, l’application n’en crée pas de nouvelle copie. La vidéo correspondante est sélectionnée avec une couleur d’accentuation et une bordure vertes, et le MOV existant est lu si «&#xa0;Lecture automatique&#xa0;» est activée.</translation>
    </message>
    <message>
        <source>Using playlists</source>
        <translation>Utiliser les listes de lecture</translation>
    </message>
    <message>
        <source>playlist multiple videos auto play autoplay closing vlc player stop next video single click expand collapse clear playlists</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>liste listes lecture plusieurs vidéos automatique fermer fermeture vlc lecteur arrêter suivante vidéo simple clic déplier replier effacer</translation>
    </message>
    <message>
        <source>Dropping several AVI files with Auto play enabled creates a playlist above the Videos list. It stays expanded while playing, then collapses to one saved line when finished. Click the playlist line or chevron once to expand or collapse it, or click Clear Playlists to remove finished playlist history. Closing the VLC or other media-player window does not stop Reelmend’s playlist; after the current video’s scheduled playback time, the app will open the next video. To stop the remaining playlist from opening automatically, turn off Auto play in Reelmend.</source>
        <translation>Si vous déposez plusieurs fichiers AVI alors que «&#xa0;Lecture automatique&#xa0;» est activée, une liste de lecture est créée au-dessus de la liste «&#xa0;Vidéos&#xa0;». Elle reste dépliée pendant la lecture, puis se replie en une seule ligne enregistrée une fois terminée. Cliquez une fois sur la ligne de la liste de lecture ou sur le chevron pour la déplier ou la replier, ou cliquez sur «&#xa0;Effacer les listes&#xa0;» pour supprimer l’historique des listes de lecture terminées. Fermer la fenêtre de VLC ou d’un autre lecteur multimédia n’arrête pas la liste de lecture de Reelmend&#xa0;: une fois la durée de lecture prévue de la vidéo en cours écoulée, l’application ouvre la vidéo suivante. Pour empêcher l’ouverture automatique du reste de la liste, désactivez «&#xa0;Lecture automatique&#xa0;» dans Reelmend.</translation>
    </message>
    <message>
        <source>Selection and playlist highlighting</source>
        <translation>Sélection et mise en évidence dans les listes de lecture</translation>
    </message>
    <message>
        <source>selection highlight green current playing playlist row</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>sélection mise en évidence surbrillance vert verte actuelle en cours lecture liste ligne</translation>
    </message>
    <message>
        <source>Only the video involved in the current action receives the temporary green row highlight. During a multi-video playlist, the app stays near the Playlists area and highlights the currently playing entry inside the expanded playlist instead of scrolling the Videos list.</source>
        <translation>Seule la vidéo concernée par l’action en cours est brièvement surlignée en vert. Pendant une liste de lecture de plusieurs vidéos, l’application reste sur la zone «&#xa0;Listes de lecture&#xa0;» et met en évidence l’entrée en cours de lecture dans la liste dépliée, au lieu de faire défiler la liste «&#xa0;Vidéos&#xa0;».</translation>
    </message>
    <message>
        <source>Incompatible-video messages</source>
        <translation>Messages de vidéo incompatible</translation>
    </message>
    <message>
        <source>incompatible error red message banner 30 seconds failed file</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>incompatible erreur rouge message bannière 30 secondes échec échoué fichier</translation>
    </message>
    <message>
        <source>A file that is not compatible displays a red message explaining why. The message remains visible for about 30 seconds unless you close it with the X. Beginning another action clears the old message immediately.</source>
        <translation>Un fichier incompatible affiche un message rouge qui en explique la raison. Le message reste visible environ 30 secondes, sauf si vous le fermez avec le X. Lancer une autre action efface immédiatement l’ancien message.</translation>
    </message>
    <message>
        <source>Automatic options</source>
        <translation>Options automatiques</translation>
    </message>
    <message>
        <source>automatic options auto convert autoplay auto play reveal when finished finder file manager</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>options automatiques automatique conversion lecture afficher fin gestionnaire fichiers</translation>
    </message>
    <message>
        <source>Files this app is designed to fix</source>
        <translation>Fichiers pris en charge par l’application</translation>
    </message>
    <message>
        <source>compatible bambu lab motion jpeg mjpeg avi broken index unindexed video</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>compatible bambu lab motion jpeg mjpeg avi index cassé endommagé manquant absent sans vidéo</translation>
    </message>
    <message>
        <source>The app is designed for Bambu Lab compatible 3D printer timelapse AVI files that contain Motion JPEG (MJPEG) video but have a missing or broken AVI index. These files may play on a phone while a desktop video player cannot seek correctly or stops before the end.</source>
        <translation>L’application est conçue pour les fichiers AVI timelapse des imprimantes 3D compatibles Bambu Lab qui contiennent une vidéo Motion JPEG (MJPEG) mais dont l’index AVI est manquant ou endommagé. Ces fichiers peuvent se lire sur un téléphone alors qu’un lecteur vidéo d’ordinateur ne parvient pas à s’y déplacer correctement ou s’arrête avant la fin.</translation>
    </message>
    <message>
        <source>VLC media player</source>
        <translation>Lecteur multimédia VLC</translation>
    </message>
    <message>
        <source>vlc videolan media player download mac video player linux</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>vlc videolan lecteur multimédia vidéo télécharger téléchargement linux</translation>
    </message>
    <message>
        <source>VLC is not required to use Reelmend, but it can be useful for testing troublesome AVI files and playing many video formats on this computer.</source>
        <translation>VLC n’est pas nécessaire pour utiliser Reelmend, mais il peut être utile pour tester des fichiers AVI problématiques et lire de nombreux formats vidéo sur cet ordinateur.</translation>
    </message>
    <message>
        <source>Keeping Reelmend up to date</source>
        <translation>Maintenir Reelmend à jour</translation>
    </message>
    <message>
        <source>updates check update daily automatic background silent latest version new version check for updates</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>mise mises à jour rechercher vérifier vérification quotidienne automatique arrière plan discrète dernière nouvelle version</translation>
    </message>
    <message>
        <source>The Quillbrook website edition silently checks for a newer version when the app is used, with network checks limited to no more than once every 24 hours. If the app remains open for several days, it continues checking on that schedule. Automatic checks never interrupt you when the server is unavailable. You can test the same update connection at any time from Help ▸ Check for Updates…. A newer version appears as an update notice; otherwise the manual check confirms that you are up to date.</source>
        <translation>L’édition distribuée sur le site web de Quillbrook recherche discrètement une nouvelle version lorsque l’application est utilisée, avec au plus une vérification réseau toutes les 24 heures. Si l’application reste ouverte plusieurs jours, elle continue à vérifier à ce rythme. Les vérifications automatiques ne vous interrompent jamais lorsque le serveur est indisponible. Vous pouvez tester la même connexion de mise à jour à tout moment depuis «&#xa0;Aide ▸ Rechercher des mises à jour…&#xa0;». Une nouvelle version s’affiche sous forme d’avis de mise à jour&#xa0;; sinon, la vérification manuelle confirme que vous êtes à jour.</translation>
    </message>
    <message>
        <source>What the repair does</source>
        <translation>Ce que fait la réparation</translation>
    </message>
    <message>
        <source>repair lossless jpeg frames quicktime mov no recompression quality</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>réparation réparer sans perte jpeg images quicktime mov recompression qualité</translation>
    </message>
    <message>
        <source>The app reads the recoverable JPEG video frames and writes them into a newly indexed QuickTime MOV container. It does not recompress the frames, so image quality is preserved and conversion is normally fast.</source>
        <translation>L’application lit les images JPEG récupérables de la vidéo et les écrit dans un nouveau conteneur QuickTime MOV indexé. Elle ne recompresse pas les images&#xa0;: la qualité est donc préservée et la conversion est généralement rapide.</translation>
    </message>
    <message>
        <source>Important limitations</source>
        <translation>Limites importantes</translation>
    </message>
    <message>
        <source>limitations missing frames codecs incompatible cannot repair every avi</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>limites limitations images manquantes codecs codec incompatible impossible réparer tous avi</translation>
    </message>
    <message>
        <source>The app cannot recreate frames that were never recorded or are physically missing from the AVI. It is not a general repair tool for every AVI codec. Files that do not contain compatible Motion JPEG frames may be rejected rather than converted incorrectly.</source>
        <translation>L’application ne peut pas recréer des images qui n’ont jamais été enregistrées ou qui sont physiquement absentes du fichier AVI. Ce n’est pas un outil de réparation général pour tous les codecs AVI. Les fichiers qui ne contiennent pas d’images Motion JPEG compatibles peuvent être refusés plutôt que convertis de manière incorrecte.</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Conversion automatique</translation>
    </message>
    <message>
        <source>Starts repairing as soon as a compatible AVI file is added.</source>
        <translation>Lance la réparation dès qu’un fichier AVI compatible est ajouté.</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Afficher à la fin</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Sharing a print</source>
        <translation>Partager une impression</translation>
    </message>
    <message>
        <source>share mp4 h264 post upload send phone messenger video site social length hold size small</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>partager partage mp4 h264 publier mettre en ligne envoyer téléphone messagerie site vidéo réseaux sociaux durée pause taille petit</translation>
    </message>
    <message>
        <source>Click Share… on a repaired video, or choose File ▸ Share Video…, to make a small MP4 that phones, messengers and video sites take. Choose how long it lasts (60, 30 or 15 seconds, or the whole print at its own speed), how long the finished print stays on screen at the end, and its size. The MP4 is saved beside the repaired movie as its name followed by _share.mp4, or in the chosen output folder; the AVI and the repaired MOV are never changed.</source>
        <translation>Cliquez sur «&#xa0;Partager…&#xa0;» sur une vidéo réparée, ou choisissez «&#xa0;Fichier ▸ Partager la vidéo…&#xa0;», pour créer un petit MP4 accepté par les téléphones, les messageries et les sites de vidéos. Choisissez sa durée (60, 30 ou 15 secondes, ou l’impression entière à sa propre vitesse), combien de temps l’impression finie reste affichée à la fin, et sa taille. Le MP4 est enregistré à côté de la vidéo réparée sous son nom suivi de _share.mp4, ou dans le dossier de destination choisi&#xa0;; le fichier AVI et le MOV réparé ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>Fetching from a printer</source>
        <translation>Récupérer depuis une imprimante</translation>
    </message>
    <message>
        <source>fetch new printer network lan mode add printer access code trust key fingerprint download card delete secret store keyring kwallet</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>récupérer nouveaux imprimante réseau lan mode ajouter imprimante code accès confiance clé empreinte télécharger carte supprimer trousseau kwallet</translation>
    </message>
    <message>
        <source>The printer must be on the same network as this computer, with LAN mode turned on. Click Add Printer… in the Printers section or choose File ▸ Add Printer…, pick the printer or type its address, and enter its access code from Settings ▸ Network on the printer&apos;s screen.

Before the code is sent, Reelmend shows the printer&apos;s key fingerprint; trusting it adds the printer. If the printer&apos;s key later changes, Reelmend stops fetching from it until you remove the printer and add it again.

Click Fetch New on a printer for every finished timelapse not fetched before, or Fetch for one. While Reelmend is open, each print&apos;s timelapse is also fetched as the print finishes (an option). Fetched timelapses go to the folder set in Options…, each AVI beside its repaired movie.

Deleting timelapses from the printer is off by default; when on, a timelapse is deleted only after its video and movie are complete and saved.

The access code is kept in the desktop&apos;s secret store (GNOME Keyring or KWallet), never in the settings file; without one, Reelmend keeps it only until it quits.</source>
        <translation>L&apos;imprimante doit être sur le même réseau que cet ordinateur, avec le mode LAN activé. Cliquez sur « Ajouter une imprimante… » dans la section Imprimantes ou choisissez Fichier ▸ Ajouter une imprimante…, choisissez l&apos;imprimante ou saisissez son adresse, puis entrez son code d&apos;accès (Paramètres ▸ Réseau sur l&apos;écran de l&apos;imprimante).

Avant d&apos;envoyer le code, Reelmend affiche l&apos;empreinte de la clé de l&apos;imprimante ; lui faire confiance ajoute l&apos;imprimante. Si la clé de l&apos;imprimante change plus tard, Reelmend cesse d&apos;y récupérer quoi que ce soit jusqu&apos;à ce que vous supprimiez l&apos;imprimante et l&apos;ajoutiez à nouveau.

Cliquez sur « Récupérer les nouveaux » d&apos;une imprimante pour chaque timelapse terminé pas encore récupéré, ou sur « Récupérer » pour un seul. Tant que Reelmend est ouvert, le timelapse de chaque impression est aussi récupéré dès la fin de l&apos;impression (une option). Les timelapses récupérés vont dans le dossier choisi dans « Options… », chaque AVI à côté de son film réparé.

La suppression sur l&apos;imprimante est désactivée par défaut ; activée, un timelapse n&apos;est supprimé qu&apos;une fois sa vidéo et son film complets et enregistrés.

Le code d&apos;accès est conservé dans le trousseau du bureau (Trousseau GNOME ou KWallet), jamais dans le fichier de réglages ; sans trousseau, Reelmend ne le garde que jusqu&apos;à ce qu&apos;il quitte.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Une application gratuite de Quillbrook</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Opens the file manager and selects the repaired MOV after the batch finishes.</source>
        <translation>Ouvre le gestionnaire de fichiers et sélectionne le MOV réparé une fois toutes les réparations terminées.</translation>
    </message>
    <message>
        <source>Opens each fixed MOV in the default video player. Turning Auto play off also prevents the remaining items in an active playlist from opening automatically.</source>
        <translation>Ouvre chaque MOV réparé dans le lecteur vidéo par défaut. Désactiver «&#xa0;Lecture automatique&#xa0;» empêche aussi l’ouverture automatique des éléments restants d’une liste de lecture en cours.</translation>
    </message>
    <message>
        <source>Open repaired videos with the default video player</source>
        <translation>Ouvrir les vidéos réparées avec le lecteur vidéo par défaut</translation>
    </message>
    <message>
        <source>Get VLC from VideoLAN</source>
        <translation>Télécharger VLC sur le site de VideoLAN</translation>
    </message>
</context>
<context>
    <name>PlaylistEntry</name>
    <message>
        <source>Waiting for conversion</source>
        <translation>En attente de conversion</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Prête à être lue</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Lue</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <source>• %1 sec</source>
        <extracomment>%1 is the running time in seconds, with two decimals.</extracomment>
        <translation>• %1 s</translation>
    </message>
    <message numerus="yes">
        <source>Playlist • %n video(s)</source>
        <translation>
            <numerusform>Liste de lecture • %n vidéo</numerusform>
            <numerusform>Liste de lecture • %n vidéos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>New</source>
        <extracomment>A timelapse on the printer&apos;s card that was not fetched yet.</extracomment>
        <translation>Nouveau</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>A timelapse the printer is still recording.</extracomment>
        <translation>Enregistrement</translation>
    </message>
    <message>
        <source>Fetched</source>
        <extracomment>A timelapse on the printer&apos;s card that was fetched before.</extracomment>
        <translation>Récupéré</translation>
    </message>
</context>
<context>
    <name>PrinterDiscovery</name>
    <message>
        <source>Cannot listen for printers on the network: %1</source>
        <extracomment>%1 is the reason from the system, such as &quot;Address already in use&quot;.</extracomment>
        <translation>Impossible d&apos;écouter les imprimantes du réseau : %1</translation>
    </message>
</context>
<context>
    <name>PrinterStatus</name>
    <message>
        <source>Connecting…</source>
        <translation>Connexion…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Hors ligne</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>The printer&apos;s last print finished.</extracomment>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Print stopped</source>
        <extracomment>The printer&apos;s last print failed or was stopped on the printer.</extracomment>
        <translation>Impression arrêtée</translation>
    </message>
    <message>
        <source>Key changed</source>
        <extracomment>The printer shows another key than the one trusted for it.</extracomment>
        <translation>Clé modifiée</translation>
    </message>
    <message>
        <source>Printing — %1 %</source>
        <extracomment>%1 is the percentage printed.</extracomment>
        <translation>Impression — %1 %</translation>
    </message>
    <message>
        <source>Printing %1 — %2 %</source>
        <extracomment>%1 is the print job&apos;s name, %2 the percentage printed.</extracomment>
        <translation>Impression de %1 — %2 %</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Impression en cours</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <extracomment>%1 is the print job&apos;s name.</extracomment>
        <translation>Impression de %1</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>%1 could not be reached.</source>
        <translation>%1 est injoignable.</translation>
    </message>
    <message>
        <source>No secure connection could be made to %1.</source>
        <translation>Aucune connexion sécurisée n’a pu être établie avec %1.</translation>
    </message>
    <message>
        <source>%1 shows another key than the one you trusted, so nothing was sent to it. If the printer was reset, remove it and add it again.</source>
        <translation>%1 présente une autre clé que celle à laquelle vous avez fait confiance ; rien ne lui a donc été envoyé. Si l’imprimante a été réinitialisée, supprimez-la puis ajoutez-la de nouveau.</translation>
    </message>
    <message>
        <source>%1 did not accept the access code.</source>
        <translation>%1 n’a pas accepté le code d’accès.</translation>
    </message>
    <message>
        <source>%1 refused another connection; close other programs using it.</source>
        <translation>%1 a refusé une connexion de plus ; fermez les autres programmes qui l’utilisent.</translation>
    </message>
    <message>
        <source>The transfer from %1 failed.</source>
        <translation>Le transfert depuis %1 a échoué.</translation>
    </message>
    <message>
        <source>The fetch from %1 was cancelled.</source>
        <translation>La récupération depuis %1 a été annulée.</translation>
    </message>
    <message>
        <source>Fetching from %1 failed: %2</source>
        <translation>La récupération depuis %1 a échoué : %2</translation>
    </message>
    <message>
        <source>%1 is still being recorded on %2.</source>
        <translation>%1 est encore en cours d’enregistrement sur %2.</translation>
    </message>
    <message>
        <source>%1 is no longer on the card of %2.</source>
        <translation>%1 n’est plus sur la carte de %2.</translation>
    </message>
    <message>
        <source>%1 from %2 could not be fetched: %3</source>
        <translation>%1 de %2 n’a pas pu être récupéré : %3</translation>
    </message>
    <message>
        <source>The access code of %1 could not be read from the secret store.</source>
        <translation>Le code d’accès de %1 n’a pas pu être lu dans le trousseau.</translation>
    </message>
    <message>
        <source>The access code could not be kept in the secret store.</source>
        <translation>Le code d’accès n’a pas pu être conservé dans le trousseau.</translation>
    </message>
    <message>
        <source>The key of %1 is not known yet; look the printer up first.</source>
        <translation>La clé de %1 n’est pas encore connue ; recherchez d’abord l’imprimante.</translation>
    </message>
    <message>
        <source>%1 was fetched and repaired, but could not be deleted from %2: %3</source>
        <extracomment>%1 is the timelapse&apos;s name on the card, %2 the printer, %3 the reason.</extracomment>
        <translation>%1 a été récupéré et réparé, mais n&apos;a pas pu être supprimé de %2 : %3</translation>
    </message>
    <message>
        <source>The printer at %1 now shows another key than the one you saw. Continue again to see its key.</source>
        <translation>L&apos;imprimante à l&apos;adresse %1 présente maintenant une autre clé que celle que vous avez vue. Cliquez à nouveau sur « Continuer » pour voir sa clé.</translation>
    </message>
</context>
<context>
    <name>RepairRow</name>
    <message>
        <source>Ready</source>
        <translation>Prête</translation>
    </message>
    <message>
        <source>Inspecting</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Repairing %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>Réparation&#xa0;: %1&#xa0;%</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Réparée</translation>
    </message>
    <message>
        <source>Previously converted</source>
        <translation>Déjà convertie</translation>
    </message>
    <message>
        <source>Could not repair</source>
        <translation>Échec de la réparation</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec</source>
        <extracomment>%n frames, then %1 seconds with two decimals.</extracomment>
        <translation>
            <numerusform>%n image • %1 s</numerusform>
            <numerusform>%n images • %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>damaged data skipped</source>
        <translation>données endommagées ignorées</translation>
    </message>
    <message>
        <source>frame rate unknown, 24 fps used</source>
        <translation>cadence inconnue, 24 i/s utilisées</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged frame(s) skipped</source>
        <translation>
            <numerusform>%n image endommagée ignorée</numerusform>
            <numerusform>%n images endommagées ignorées</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>%1 is the percentage downloaded from the printer.</extracomment>
        <translation>Téléchargement %1 %</translation>
    </message>
</context>
<context>
    <name>ShareError</name>
    <message>
        <source>The video file could not be opened.</source>
        <translation>Le fichier vidéo n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This file is neither a timelapse AVI nor a QuickTime movie.</source>
        <translation>Ce fichier n’est ni un timelapse AVI ni un film QuickTime.</translation>
    </message>
    <message>
        <source>The video is not Motion JPEG.</source>
        <translation>La vidéo n’est pas au format Motion JPEG.</translation>
    </message>
    <message>
        <source>No frame of the video could be decoded.</source>
        <translation>Aucune image de la vidéo n’a pu être décodée.</translation>
    </message>
    <message>
        <source>The share&apos;s length, hold or size is out of range.</source>
        <translation>La durée, l’affichage de l’impression finie ou la taille sont hors limites.</translation>
    </message>
    <message>
        <source>This system&apos;s FFmpeg cannot encode H.264 (libx264 is missing).</source>
        <translation>Le FFmpeg de ce système ne peut pas encoder en H.264 (libx264 est absent).</translation>
    </message>
    <message>
        <source>The video could not be encoded.</source>
        <translation>La vidéo n’a pas pu être encodée.</translation>
    </message>
    <message>
        <source>The MP4 file could not be created.</source>
        <translation>Le fichier MP4 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The share was cancelled.</source>
        <translation>Le partage a été annulé.</translation>
    </message>
    <message>
        <source>Not enough memory to share this file.</source>
        <translation>Mémoire insuffisante pour préparer ce fichier pour le partage.</translation>
    </message>
</context>
<context>
    <name>VideoRepairError</name>
    <message>
        <source>The AVI file could not be opened.</source>
        <translation>Le fichier AVI n’a pas pu être ouvert.</translation>
    </message>
    <message>
        <source>This file is not a supported AVI video.</source>
        <translation>Ce fichier n’est pas une vidéo AVI prise en charge.</translation>
    </message>
    <message>
        <source>The AVI does not contain Motion JPEG video.</source>
        <translation>Le fichier AVI ne contient pas de vidéo Motion JPEG.</translation>
    </message>
    <message>
        <source>No recoverable Motion JPEG frames were found.</source>
        <translation>Aucune image Motion JPEG récupérable n’a été trouvée.</translation>
    </message>
    <message>
        <source>The video width or height is missing or invalid.</source>
        <translation>La largeur ou la hauteur de la vidéo est manquante ou invalide.</translation>
    </message>
    <message>
        <source>The video frame rate is missing or invalid.</source>
        <translation>La fréquence d’images de la vidéo est manquante ou invalide.</translation>
    </message>
    <message>
        <source>The AVI appears to be truncated before a complete frame could be recovered.</source>
        <translation>Le fichier AVI semble tronqué avant qu’une image complète ait pu être récupérée.</translation>
    </message>
    <message>
        <source>The repaired MOV file could not be created.</source>
        <translation>Le fichier MOV réparé n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The repair was cancelled.</source>
        <translation>La réparation a été annulée.</translation>
    </message>
    <message>
        <source>Not enough memory to repair this file.</source>
        <translation>Mémoire insuffisante pour réparer ce fichier.</translation>
    </message>
</context>
<context>
    <name>reelmend::AboutDialog</name>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>À propos de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Une application gratuite de Quillbrook</translation>
    </message>
    <message>
        <source>This app rebuilds a playable QuickTime MOV file directly from the Motion JPEG frames in a Bambu Lab compatible 3D printer AVI timelapse. It does not recompress the video and does not alter the original file.</source>
        <translation>Cette application reconstruit un fichier QuickTime MOV lisible directement à partir des images Motion JPEG d’un timelapse AVI d’imprimante 3D compatible Bambu Lab. Elle ne recompresse pas la vidéo et ne modifie pas le fichier d’origine.</translation>
    </message>
    <message>
        <source>Update checking</source>
        <translation>Recherche de mises à jour</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Dernière vérification</translation>
    </message>
    <message>
        <source>Next automatic check</source>
        <translation>Prochaine vérification automatique</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Reelmend looks for a new version by itself at most once a day, without interrupting you. The dates above say when it last looked and when it will look next.</source>
        <translation>Reelmend cherche de lui-même une nouvelle version au plus une fois par jour, sans vous déranger. Les dates ci-dessus indiquent la dernière recherche et la prochaine.</translation>
    </message>
    <message>
        <source>Updates come from your distribution&apos;s package manager.</source>
        <translation>Les mises à jour sont fournies par le gestionnaire de paquets de votre distribution.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Mises à jour</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Not yet checked</source>
        <translation>Pas encore vérifié</translation>
    </message>
    <message>
        <source>When the app is next used</source>
        <translation>À la prochaine utilisation de l’application</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Maintenant</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Vérifier maintenant</translation>
    </message>
</context>
<context>
    <name>reelmend::ActionBar</name>
    <message>
        <source>Lossless repair • no recompression • originals preserved</source>
        <translation>Réparation sans perte • aucune recompression • originaux préservés</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Conversion automatique</translation>
    </message>
    <message>
        <source>Begin repairing immediately whenever AVI files are added</source>
        <translation>Lancer la réparation dès que des fichiers AVI sont ajoutés</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Réparation en cours…</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Lancer la réparation</translation>
    </message>
</context>
<context>
    <name>reelmend::AddPrinterDialog</name>
    <message>
        <source>%1 — %2</source>
        <extracomment>A printer heard on the network: %1 its name, %2 its model (&quot;P1S&quot;).</extracomment>
        <translation>%1 — %2</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Ajouter une imprimante</translation>
    </message>
    <message>
        <source>Printers on this network</source>
        <translation>Imprimantes sur ce réseau</translation>
    </message>
    <message>
        <source>Listening for printers…</source>
        <translation>Recherche des imprimantes…</translation>
    </message>
    <message>
        <source>Or type its address</source>
        <translation>Ou saisissez son adresse</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nom d&apos;hôte ou adresse IP</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresse de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Code d&apos;accès</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Afficher</translation>
    </message>
    <message>
        <source>Show the access code</source>
        <translation>Afficher le code d&apos;accès</translation>
    </message>
    <message>
        <source>Settings ▸ Network on the printer&apos;s screen</source>
        <translation>Paramètres ▸ Réseau sur l&apos;écran de l&apos;imprimante</translation>
    </message>
    <message>
        <source>No secret store is running, so Reelmend keeps the access code only until it quits.</source>
        <translation>Aucun trousseau n&apos;est disponible : Reelmend ne garde le code d&apos;accès que jusqu&apos;à ce qu&apos;il quitte.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Numéro de série</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256)</source>
        <translation>Empreinte de la clé (SHA-256)</translation>
    </message>
    <message>
        <source>Compare it with the printer&apos;s if you can: the access code is sent only once you trust this key.</source>
        <translation>Comparez-la si possible avec celle de l&apos;imprimante : le code d&apos;accès n&apos;est envoyé qu&apos;une fois que vous faites confiance à cette clé.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Trust and Add</source>
        <translation>Faire confiance et ajouter</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A printer heard on the network, as a screen reader says it: its name and model, then its address.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1” at %2 answered with this key.</source>
        <extracomment>%1 is the printer&apos;s name, %2 its address.</extracomment>
        <translation>« %1 » à l&apos;adresse %2 a répondu avec cette clé.</translation>
    </message>
    <message>
        <source>The printer at %1 answered with this key.</source>
        <translation>L&apos;imprimante à l&apos;adresse %1 a répondu avec cette clé.</translation>
    </message>
    <message>
        <source>Careful: the printer announced the serial %1, but this key names %2. Trust it only if %2 is the serial on the printer.</source>
        <extracomment>%1 is the serial the printer announced on the network, %2 the one its key names.</extracomment>
        <translation>Attention : l&apos;imprimante s&apos;est annoncée avec le numéro de série %1, mais cette clé indique %2. Ne lui faites confiance que si %2 est le numéro de série inscrit sur l&apos;imprimante.</translation>
    </message>
    <message>
        <source>Checking the access code…</source>
        <translation>Vérification du code d&apos;accès…</translation>
    </message>
    <message>
        <source>Connecting to the printer…</source>
        <translation>Connexion à l&apos;imprimante…</translation>
    </message>
</context>
<context>
    <name>reelmend::AppModel</name>
    <message>
        <source>No application is set to open folders. Install a file manager, or choose one in your desktop&apos;s settings.</source>
        <translation>Aucune application n’est définie pour ouvrir les dossiers. Installez un gestionnaire de fichiers ou choisissez-en un dans les paramètres de votre bureau.</translation>
    </message>
    <message>
        <source>No application is set to open MOV files. Install a video player such as VLC, or choose one in your desktop&apos;s settings.</source>
        <translation>Aucune application n’est définie pour ouvrir les fichiers MOV. Installez un lecteur vidéo comme VLC ou choisissez-en un dans les paramètres de votre bureau.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders</source>
        <extracomment>Stands for the file name in an error message when several folders are meant.</extracomment>
        <translation>
            <numerusform>%n dossier</numerusform>
            <numerusform>%n dossiers</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</source>
        <comment>the folder or folders named in the message</comment>
        <translation>
            <numerusform>Reelmend ne peut pas écrire dans ce dossier&#xa0;; les fichiers MOV réparés ne peuvent donc pas être enregistrés à côté des AVI. Choisissez un autre dossier pour les accueillir.</numerusform>
            <numerusform>Reelmend ne peut pas écrire dans ces dossiers&#xa0;; les fichiers MOV réparés ne peuvent donc pas être enregistrés à côté des AVI. Choisissez un autre dossier pour les accueillir.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
    <message>
        <source>Playlist video</source>
        <translation>Vidéo de la liste de lecture</translation>
    </message>
    <message>
        <source>The fixed MOV could not be found at its saved location.</source>
        <translation>Le MOV réparé est introuvable à l’emplacement enregistré.</translation>
    </message>
    <message>
        <source>Shared video saved as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Vidéo à partager enregistrée sous %1</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled. %n video(s) left to repair.</source>
        <translation>
            <numerusform>Réparation annulée. %n vidéo reste à réparer.</numerusform>
            <numerusform>Réparation annulée. %n vidéos restent à réparer.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose where fetched timelapses will be saved</source>
        <translation>Choisissez où enregistrer les timelapses récupérés</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir ce dossier</translation>
    </message>
</context>
<context>
    <name>reelmend::BannerView</name>
    <message>
        <source>Close message</source>
        <translation>Fermer le message</translation>
    </message>
</context>
<context>
    <name>reelmend::Banners</name>
    <message>
        <source>Not compatible: %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be used.</extracomment>
        <translation>Incompatible&#xa0;: %1. Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>This AVI was rejected: %1. Compatibility check: %2</source>
        <translation>Ce fichier AVI a été refusé&#xa0;: %1. Vérification de compatibilité&#xa0;: %2</translation>
    </message>
    <message>
        <source>That video cannot be converted: %1. Why: %2</source>
        <translation>Impossible de convertir cette vidéo&#xa0;: %1. Cause&#xa0;: %2</translation>
    </message>
    <message>
        <source>Could not process %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 what went wrong.</extracomment>
        <translation>Impossible de traiter %1. Raison&#xa0;: %2</translation>
    </message>
    <message>
        <source>A new repair error occurred for %1: %2</source>
        <translation>Nouvelle erreur de réparation pour %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>This attempt failed for %1. Details: %2</source>
        <translation>Cette tentative a échoué pour %1. Détails&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>reelmend::DropZoneView</name>
    <message>
        <source>Drop one or more AVI timelapses here</source>
        <translation>Déposez ici un ou plusieurs timelapses AVI</translation>
    </message>
    <message>
        <source>Designed for Bambu Lab printer AVI timelapses. Your original files are never changed.</source>
        <translation>Conçu pour les timelapses AVI des imprimantes Bambu Lab. Vos fichiers d’origine ne sont jamais modifiés.</translation>
    </message>
    <message>
        <source>Choose AVI Files…</source>
        <translation>Choisir des fichiers AVI…</translation>
    </message>
</context>
<context>
    <name>reelmend::FolderPermissions</name>
    <message>
        <source>Choose where repaired MOV files will be saved</source>
        <translation>Choisir où enregistrer les fichiers MOV réparés</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Choisir ce dossier</translation>
    </message>
    <message>
        <source>Beside each original AVI file (default)</source>
        <translation>À côté de chaque fichier AVI d’origine (par défaut)</translation>
    </message>
    <message>
        <source>Custom folder: %1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Dossier personnalisé&#xa0;: %1</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpDialog</name>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Aide de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
    <message>
        <source>Repair compatible AVI timelapses into playable MOV files</source>
        <translation>Réparer les timelapses AVI compatibles et en faire des fichiers MOV lisibles</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Rechercher dans l’aide</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <extracomment>An automatic option in bold, then what it does.</extracomment>
        <translation>&lt;b&gt;%1&#xa0;:&lt;/b&gt; %2</translation>
    </message>
    <message>
        <source>All three options are enabled on first launch. Any changes you make are remembered the next time the app opens.</source>
        <translation>Les trois options sont activées au premier lancement. Vos modifications sont conservées lors de la prochaine ouverture de l’application.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpSearchField</name>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
</context>
<context>
    <name>reelmend::MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
</context>
<context>
    <name>reelmend::OutputFolderBox</name>
    <message>
        <source>Save repaired MOV files</source>
        <translation>Enregistrer les fichiers MOV réparés</translation>
    </message>
    <message>
        <source>Use Original Folders</source>
        <translation>Utiliser les dossiers d’origine</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Afficher à la fin</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Lecture automatique</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Changer de dossier…</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Choisir un autre dossier…</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistCardView</name>
    <message>
        <source>Collapse playlist</source>
        <translation>Replier la liste de lecture</translation>
    </message>
    <message>
        <source>Expand playlist</source>
        <translation>Déplier la liste de lecture</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Goes on playing the playlist after the user played a video themselves.</extracomment>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Opens the playlist&apos;s next video now.</extracomment>
        <translation>Passer</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops playing the playlist; its videos not yet played stay in the list.</extracomment>
        <translation>Arrêter</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The playlist waits after the user played a video themselves.</extracomment>
        <translation>En pause</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The user stopped the playlist before all its videos played.</extracomment>
        <translation>Arrêtée</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistsSection</name>
    <message>
        <source>Playlists</source>
        <translation>Listes de lecture</translation>
    </message>
    <message>
        <source>Clear Playlists</source>
        <translation>Effacer les listes</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardEntryView</name>
    <message>
        <source>Fetch</source>
        <extracomment>Downloads this one timelapse from the printer and repairs it.</extracomment>
        <translation>Récupérer</translation>
    </message>
    <message>
        <source>Fetch %1</source>
        <extracomment>%1 is the timelapse&apos;s name.</extracomment>
        <translation>Récupérer %1</translation>
    </message>
    <message>
        <source>The printer is still recording this timelapse.</source>
        <translation>L&apos;imprimante enregistre encore ce timelapse.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardView</name>
    <message>
        <source>Fetch New</source>
        <extracomment>Fetches every complete timelapse on the printer&apos;s card not fetched before.</extracomment>
        <translation>Récupérer les nouveaux</translation>
    </message>
    <message>
        <source>Fetch and repair every new timelapse on the printer</source>
        <translation>Récupérer et réparer chaque nouveau timelapse de l&apos;imprimante</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Supprimer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Removes %1 from the window</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Retire %1 de la fenêtre</translation>
    </message>
    <message>
        <source>Could not read the card.</source>
        <translation>Impossible de lire la carte.</translation>
    </message>
    <message>
        <source>Reading the card…</source>
        <translation>Lecture de la carte…</translation>
    </message>
    <message>
        <source>No timelapses on the card.</source>
        <translation>Aucun timelapse sur la carte.</translation>
    </message>
    <message>
        <source>Hide the timelapses on the card</source>
        <translation>Masquer les timelapses de la carte</translation>
    </message>
    <message>
        <source>Show the timelapses on the card</source>
        <translation>Afficher les timelapses de la carte</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterFetchRows</name>
    <message>
        <source>The repair was cancelled.</source>
        <translation>La réparation a été annulée.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterOptionsDialog</name>
    <message>
        <source>Printer Options</source>
        <translation>Options des imprimantes</translation>
    </message>
    <message>
        <source>Folder for fetched timelapses</source>
        <translation>Dossier des timelapses récupérés</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Choisir…</translation>
    </message>
    <message>
        <source>Choose the folder fetched timelapses and their movies go to</source>
        <translation>Choisir le dossier où vont les timelapses récupérés et leurs films</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Fetched timelapses go to the default folder again.</extracomment>
        <translation>Utiliser le dossier par défaut</translation>
    </message>
    <message>
        <source>Fetch each print&apos;s timelapse when it finishes</source>
        <translation>Récupérer le timelapse de chaque impression dès qu&apos;elle se termine</translation>
    </message>
    <message>
        <source>Delete from the printer after repair</source>
        <translation>Supprimer de l&apos;imprimante après la réparation</translation>
    </message>
    <message>
        <source>Only after the video and its movie are complete and saved.</source>
        <translation>Seulement une fois la vidéo et son film complets et enregistrés.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>reelmend::PrintersSection</name>
    <message>
        <source>Printers</source>
        <translation>Imprimantes</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Ajouter une imprimante…</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Options…</translation>
    </message>
    <message>
        <source>Where fetched timelapses go, and when they are fetched</source>
        <translation>Où vont les timelapses récupérés, et quand ils sont récupérés</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Supprimer l&apos;imprimante</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Supprimer « %1 » ?</translation>
    </message>
    <message>
        <source>Reelmend forgets the printer and its access code. The record of the timelapses fetched from it is kept, so adding it again does not fetch them again.</source>
        <translation>Reelmend oublie l&apos;imprimante et son code d&apos;accès. La liste des timelapses déjà récupérés est conservée : si vous l&apos;ajoutez à nouveau, ils ne seront pas récupérés une seconde fois.</translation>
    </message>
</context>
<context>
    <name>reelmend::RepairRowView</name>
    <message>
        <source>Remove from list</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>MP4</source>
        <extracomment>A button on a row that was shared: the MP4 made of it.</extracomment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Open MP4</source>
        <translation>Ouvrir le MP4</translation>
    </message>
    <message>
        <source>Shared as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Partagée sous %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop fetching from the printer</source>
        <translation>Arrêter la récupération depuis l&apos;imprimante</translation>
    </message>
</context>
<context>
    <name>reelmend::SavedPlaylists</name>
    <message>
        <source>Finished</source>
        <translation>Terminée</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Lecture en cours</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En attente</translation>
    </message>
</context>
<context>
    <name>reelmend::ShareDialog</name>
    <message>
        <source>Share Video</source>
        <translation>Partager la vidéo</translation>
    </message>
    <message>
        <source>Makes a small MP4 of %1 that phones, messengers and video sites take.</source>
        <translation>Crée à partir de %1 un petit MP4 accepté par les téléphones, les messageries et les sites de vidéos.</translation>
    </message>
    <message>
        <source>Whole print</source>
        <translation>Impression entière</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The length of the shared video, in seconds.</extracomment>
        <translation>
            <numerusform>%n seconde</numerusform>
            <numerusform>%n secondes</numerusform>
        </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Durée&#xa0;:</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold the finished print:</source>
        <translation>Afficher l’impression finie&#xa0;:</translation>
    </message>
    <message>
        <source>1080 lines (Full HD)</source>
        <translation>1080 lignes (Full HD)</translation>
    </message>
    <message>
        <source>720 lines (HD)</source>
        <translation>720 lignes (HD)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Make MP4</source>
        <translation>Créer le MP4</translation>
    </message>
    <message numerus="yes">
        <source>About %1 s from %Ln frame(s), %2 lines</source>
        <extracomment>What the MP4 will be: %1 its length in seconds, %Ln the frames it is made from, %2 its height in lines, as &quot;about 30 s from 1,800 frames, 1080 lines&quot;.</extracomment>
        <translation>
            <numerusform>Environ %1 s à partir de %Ln image, %2 lignes</numerusform>
            <numerusform>Environ %1 s à partir de %Ln images, %2 lignes</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is taken, so the MP4 will be “%2”.</source>
        <extracomment>%1 is the MP4&apos;s usual name, %2 the name it gets instead.</extracomment>
        <translation>« %1 » existe déjà : le MP4 s’appellera « %2 ».</translation>
    </message>
</context>
<context>
    <name>reelmend::ThumbnailView</name>
    <message>
        <source>Thumbnail</source>
        <translation>Miniature</translation>
    </message>
    <message>
        <source>Last frame of %1</source>
        <translation>Dernière image de %1</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateChecker</name>
    <message>
        <source>Previous check recorded</source>
        <translation>Vérification précédente enregistrée</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Vérification…</translation>
    </message>
    <message>
        <source>Last check failed</source>
        <translation>Échec de la dernière vérification</translation>
    </message>
    <message>
        <source>Unable to check for updates right now. Please try again later.</source>
        <translation>Impossible de rechercher des mises à jour pour le moment. Veuillez réessayer plus tard.</translation>
    </message>
    <message>
        <source>Update available — %1</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Mise à jour disponible — %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>À jour</translation>
    </message>
    <message>
        <source>You&apos;re up to date — Quillbrook Reelmend %1.</source>
        <translation>Vous êtes à jour — Quillbrook Reelmend %1.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Pas encore vérifié</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateNoticeView</name>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>Dismiss update notice</source>
        <translation>Ignorer l’avis de mise à jour</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend %1 is available</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Quillbrook Reelmend %1 est disponible</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoList</name>
    <message>
        <source>Inspecting %1…</source>
        <translation>Analyse de %1…</translation>
    </message>
    <message>
        <source>Repairing %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage done.</extracomment>
        <translation>Réparation de %1 — %2&#xa0;%</translation>
    </message>
    <message>
        <source>Finishing repair…</source>
        <translation>Finalisation de la réparation…</translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) ready to repair</source>
        <translation>
            <numerusform>%n vidéo prête à être réparée</numerusform>
            <numerusform>%n vidéos prêtes à être réparées</numerusform>
        </translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Réparation terminée</translation>
    </message>
    <message>
        <source>Add one or more AVI videos to begin</source>
        <translation>Ajoutez une ou plusieurs vidéos AVI pour commencer</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled — %n video(s) left</source>
        <translation>
            <numerusform>Réparation annulée — %n vidéo restante</numerusform>
            <numerusform>Réparation annulée — %n vidéos restantes</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>En attente de l&apos;imprimante…</translation>
    </message>
    <message>
        <source>Downloading %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage downloaded from the printer.</extracomment>
        <translation>Téléchargement de %1 — %2 %</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoRow</name>
    <message>
        <source>Play fixed video</source>
        <translation>Lire la vidéo réparée</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Partager…</translation>
    </message>
    <message>
        <source>Make a small MP4 to post or send</source>
        <translation>Créer un petit MP4 à publier ou à envoyer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Stop making the MP4</source>
        <translation>Arrêter la création du MP4</translation>
    </message>
    <message>
        <source>Making MP4 %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>Création du MP4&#xa0;: %1&#xa0;%</translation>
    </message>
</context>
<context>
    <name>reelmend::VideosSection</name>
    <message>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <source>Clear Repaired</source>
        <translation>Effacer les réparées</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Tout effacer</translation>
    </message>
</context>
</TS>
