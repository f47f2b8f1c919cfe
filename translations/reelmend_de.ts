<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>AppIdentity</name>
    <message>
        <source>Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an independent third-party application and is not affiliated with, sponsored by, or endorsed by Bambu Lab.</source>
        <translation>Bambu Lab ist eine Marke des jeweiligen Inhabers. Quillbrook Reelmend ist eine unabhängige Anwendung eines Drittanbieters und steht in keiner Verbindung zu Bambu Lab; sie wird von Bambu Lab weder gesponsert noch unterstützt.</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Add AVI Files…</source>
        <translation>AVI-Dateien hinzufügen…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Ordner hinzufügen…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Hilfe zu Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Nach Updates suchen…</translation>
    </message>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>Über Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Share Video…</source>
        <translation>Video teilen…</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Drucker hinzufügen…</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>AVI videos (%1)</source>
        <extracomment>%1 is the list of file name patterns.</extracomment>
        <translation>AVI-Videos (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Choose compatible AVI timelapse videos</source>
        <translation>Kompatible AVI-Zeitraffervideos wählen</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Videos hinzufügen</translation>
    </message>
    <message>
        <source>Choose a folder of AVI timelapse videos</source>
        <translation>Ordner mit AVI-Zeitraffervideos wählen</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>The selected file does not end in .avi. Choose a compatible AVI timelapse video.</source>
        <translation>Die ausgewählte Datei endet nicht auf .avi. Wähle ein kompatibles AVI-Zeitraffervideo.</translation>
    </message>
    <message numerus="yes">
        <source>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</source>
        <translation>
            <numerusform>Die Auswahl enthielt %n Datei, die nicht auf .avi endet. Nur kompatible AVI-Zeitraffervideos können hinzugefügt werden.</numerusform>
            <numerusform>Die Auswahl enthielt %n Dateien, die nicht auf .avi enden. Nur kompatible AVI-Zeitraffervideos können hinzugefügt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>No AVI files in “%1”.</source>
        <extracomment>%1 is the name of a folder that holds no AVI file.</extracomment>
        <translation>Keine AVI-Dateien in „%1“.</translation>
    </message>
    <message>
        <source>Previously converted — using the existing MOV for %1</source>
        <translation>Bereits umgewandelt – die vorhandene MOV-Datei für %1 wird verwendet</translation>
    </message>
    <message numerus="yes">
        <source>%n files were previously converted — using the existing MOV files</source>
        <translation>
            <numerusform>%n Datei wurde bereits umgewandelt – die vorhandene MOV-Datei wird verwendet</numerusform>
            <numerusform>%n Dateien wurden bereits umgewandelt – die vorhandenen MOV-Dateien werden verwendet</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address the user dropped or gave, such as a web page&apos;s.</extracomment>
        <translation>„%1“ ist keine Datei auf diesem Computer.</translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>No help topics match “%1”.</source>
        <extracomment>%1 is what the user typed into the help search.</extracomment>
        <translation>Keine Hilfethemen passen zu „%1“.</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>How to use the app</source>
        <translation>So verwendest du die App</translation>
    </message>
    <message>
        <source>how to use choose avi files drag drop start repair auto convert</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>anleitung verwenden benutzen bedienen avi dateien wählen auswählen ziehen ablegen reparatur starten automatisch umwandeln</translation>
    </message>
    <message>
        <source>Drag one or more AVI files into the large drop area, or click Choose AVI Files. With Auto convert enabled, repair begins immediately. Otherwise, click Start Repair.</source>
        <translation>Ziehe eine oder mehrere AVI-Dateien in den großen Ablagebereich oder klicke auf „AVI-Dateien wählen“. Ist „Automatisch umwandeln“ aktiviert, beginnt die Reparatur sofort. Andernfalls klicke auf „Reparatur starten“.</translation>
    </message>
    <message>
        <source>Where repaired files are saved</source>
        <translation>Wo reparierte Dateien gespeichert werden</translation>
    </message>
    <message>
        <source>save repaired mov output folder beside original avi choose another folder</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>speichern gespeichert reparierte mov zielordner ausgabeordner neben original avi anderen ordner wählen</translation>
    </message>
    <message>
        <source>By default, each repaired MOV is saved beside its original AVI file. The original AVI is never changed. Click Choose Another Folder when you prefer one shared output folder.</source>
        <translation>Standardmäßig wird jede reparierte MOV-Datei neben ihrer ursprünglichen AVI-Datei gespeichert. Die ursprüngliche AVI-Datei wird nie verändert. Klicke auf „Anderen Ordner wählen“, wenn du lieber einen gemeinsamen Zielordner verwenden möchtest.</translation>
    </message>
    <message>
        <source>Dropping the same AVI again</source>
        <translation>Dieselbe AVI-Datei erneut ablegen</translation>
    </message>
    <message>
        <source>same avi previously converted existing fixed mov duplicate replay</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>dieselbe gleiche avi bereits umgewandelt vorhandene reparierte mov duplikat doppelt erneut abspielen wiederholen</translation>
    </message>
    <message>
        <source>When an existing fixed MOV is found, the app does not make another copy. The matching video is selected with a green accent and border, and the existing MOV plays when Auto play is enabled.</source>
        <translation>Wird eine bereits reparierte MOV-Datei gefunden, erstellt die App keine weitere Kopie. Das passende Video wird mit grüner Akzentfarbe und grünem Rahmen ausgewählt, und die vorhandene MOV-Datei wird abgespielt, wenn „Automatisch abspielen“ aktiviert ist.</translation>
    </message>
    <message>
        <source>Using playlists</source>
        <translation>Wiedergabelisten verwenden</translation>
    </message>
    <message>
        <source>playlist multiple videos auto play autoplay closing vlc player stop next video single click expand collapse clear playlists</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>wiedergabeliste wiedergabelisten mehrere videos automatisch abspielen schließen vlc videoplayer mediaplayer anhalten stoppen nächstes video einfacher klick ausklappen einklappen listen entfernen</translation>
    </message>
    <message>
        <source>Dropping several AVI files with Auto play enabled creates a playlist above the Videos list. It stays expanded while playing, then collapses to one saved line when finished. Click the playlist line or chevron once to expand or collapse it, or click Clear Playlists to remove finished playlist history. Closing the VLC or other media-player window does not stop Reelmend’s playlist; after the current video’s scheduled playback time, the app will open the next video. To stop the remaining playlist from opening automatically, turn off Auto play in Reelmend.</source>
        <translation>Legst du mehrere AVI-Dateien ab, während „Automatisch abspielen“ aktiviert ist, entsteht über der Liste „Videos“ eine Wiedergabeliste. Sie bleibt während der Wiedergabe ausgeklappt und wird danach zu einer gespeicherten Zeile eingeklappt. Klicke einmal auf die Zeile der Wiedergabeliste oder auf den Pfeil, um sie aus- oder einzuklappen, oder klicke auf „Listen entfernen“, um den Verlauf abgeschlossener Wiedergabelisten zu löschen. Das Schließen des Fensters von VLC oder eines anderen Mediaplayers beendet die Wiedergabeliste von Reelmend nicht: Nach der vorgesehenen Wiedergabedauer des aktuellen Videos öffnet die App das nächste Video. Damit der Rest der Wiedergabeliste nicht mehr automatisch geöffnet wird, schalte „Automatisch abspielen“ in Reelmend aus.</translation>
    </message>
    <message>
        <source>Selection and playlist highlighting</source>
        <translation>Auswahl und Hervorhebung in Wiedergabelisten</translation>
    </message>
    <message>
        <source>selection highlight green current playing playlist row</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>auswahl ausgewählt hervorhebung hervorgehoben grün aktuell aktuelles wiedergabe wiedergabeliste zeile</translation>
    </message>
    <message>
        <source>Only the video involved in the current action receives the temporary green row highlight. During a multi-video playlist, the app stays near the Playlists area and highlights the currently playing entry inside the expanded playlist instead of scrolling the Videos list.</source>
        <translation>Nur das Video, das an der aktuellen Aktion beteiligt ist, wird vorübergehend grün hervorgehoben. Während einer Wiedergabeliste mit mehreren Videos bleibt die App beim Bereich „Wiedergabelisten“ und hebt den gerade abgespielten Eintrag in der ausgeklappten Wiedergabeliste hervor, statt in der Liste „Videos“ zu scrollen.</translation>
    </message>
    <message>
        <source>Incompatible-video messages</source>
        <translation>Meldungen zu inkompatiblen Videos</translation>
    </message>
    <message>
        <source>incompatible error red message banner 30 seconds failed file</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>inkompatibel kompatibel fehler rot rote meldung hinweis banner 30 sekunden fehlgeschlagen datei</translation>
    </message>
    <message>
        <source>A file that is not compatible displays a red message explaining why. The message remains visible for about 30 seconds unless you close it with the X. Beginning another action clears the old message immediately.</source>
        <translation>Bei einer nicht kompatiblen Datei erscheint eine rote Meldung mit der Ursache. Die Meldung bleibt etwa 30 Sekunden lang sichtbar, sofern du sie nicht mit dem X schließt. Sobald du eine andere Aktion beginnst, verschwindet die alte Meldung sofort.</translation>
    </message>
    <message>
        <source>Automatic options</source>
        <translation>Automatische Optionen</translation>
    </message>
    <message>
        <source>automatic options auto convert autoplay auto play reveal when finished finder file manager</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>automatisch automatische optionen einstellungen umwandeln abspielen wiedergabe am ende anzeigen dateimanager</translation>
    </message>
    <message>
        <source>Files this app is designed to fix</source>
        <translation>Dateien, für die diese App gedacht ist</translation>
    </message>
    <message>
        <source>compatible bambu lab motion jpeg mjpeg avi broken index unindexed video</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>kompatibel kompatible bambu lab motion jpeg mjpeg avi defekt beschädigt fehlender index ohne video</translation>
    </message>
    <message>
        <source>The app is designed for Bambu Lab compatible 3D printer timelapse AVI files that contain Motion JPEG (MJPEG) video but have a missing or broken AVI index. These files may play on a phone while a desktop video player cannot seek correctly or stops before the end.</source>
        <translation>Die App ist für Zeitraffer-AVI-Dateien von 3D-Druckern gedacht, die mit Bambu Lab kompatibel sind. Diese Dateien enthalten Video im Format Motion JPEG (MJPEG), ihr AVI-Index fehlt jedoch oder ist beschädigt. Solche Dateien lassen sich oft auf dem Handy abspielen, während ein Videoplayer am Computer darin nicht richtig springen kann oder vor dem Ende stoppt.</translation>
    </message>
    <message>
        <source>VLC media player</source>
        <translation>VLC media player</translation>
    </message>
    <message>
        <source>vlc videolan media player download mac video player linux</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>vlc videolan mediaplayer videoplayer herunterladen linux</translation>
    </message>
    <message>
        <source>VLC is not required to use Reelmend, but it can be useful for testing troublesome AVI files and playing many video formats on this computer.</source>
        <translation>VLC wird für Reelmend nicht benötigt, kann aber nützlich sein, um problematische AVI-Dateien zu testen und viele Videoformate auf diesem Computer abzuspielen.</translation>
    </message>
    <message>
        <source>Keeping Reelmend up to date</source>
        <translation>Reelmend aktuell halten</translation>
    </message>
    <message>
        <source>updates check update daily automatic background silent latest version new version check for updates</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>aktualisierung aktualisierungen updates update suchen prüfen täglich automatisch hintergrund neueste version neue aktuell</translation>
    </message>
    <message>
        <source>The Quillbrook website edition silently checks for a newer version when the app is used, with network checks limited to no more than once every 24 hours. If the app remains open for several days, it continues checking on that schedule. Automatic checks never interrupt you when the server is unavailable. You can test the same update connection at any time from Help ▸ Check for Updates…. A newer version appears as an update notice; otherwise the manual check confirms that you are up to date.</source>
        <translation>Die über die Website von Quillbrook vertriebene Ausgabe sucht bei der Nutzung der App unbemerkt nach einer neueren Version; dabei wird höchstens einmal alle 24 Stunden auf das Netzwerk zugegriffen. Bleibt die App mehrere Tage geöffnet, prüft sie weiter in diesem Rhythmus. Ist der Server nicht erreichbar, wirst du bei automatischen Prüfungen nie unterbrochen. Dieselbe Update-Verbindung kannst du jederzeit über „Hilfe ▸ Nach Updates suchen…“ testen. Eine neuere Version erscheint als Update-Hinweis; andernfalls bestätigt die manuelle Prüfung, dass du auf dem neuesten Stand bist.</translation>
    </message>
    <message>
        <source>What the repair does</source>
        <translation>Was die Reparatur macht</translation>
    </message>
    <message>
        <source>repair lossless jpeg frames quicktime mov no recompression quality</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>reparatur reparieren verlustfrei jpeg einzelbilder bilder quicktime mov ohne neukomprimierung qualität</translation>
    </message>
    <message>
        <source>The app reads the recoverable JPEG video frames and writes them into a newly indexed QuickTime MOV container. It does not recompress the frames, so image quality is preserved and conversion is normally fast.</source>
        <translation>Die App liest die wiederherstellbaren JPEG-Einzelbilder des Videos und schreibt sie in einen neu indizierten QuickTime-MOV-Container. Die Bilder werden nicht neu komprimiert, daher bleibt die Bildqualität erhalten und die Umwandlung geht in der Regel schnell.</translation>
    </message>
    <message>
        <source>Important limitations</source>
        <translation>Wichtige Einschränkungen</translation>
    </message>
    <message>
        <source>limitations missing frames codecs incompatible cannot repair every avi</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>einschränkungen grenzen fehlende einzelbilder bilder codecs codec inkompatibel nicht reparierbar jede avi</translation>
    </message>
    <message>
        <source>The app cannot recreate frames that were never recorded or are physically missing from the AVI. It is not a general repair tool for every AVI codec. Files that do not contain compatible Motion JPEG frames may be rejected rather than converted incorrectly.</source>
        <translation>Die App kann keine Einzelbilder wiederherstellen, die nie aufgezeichnet wurden oder in der AVI-Datei physisch fehlen. Sie ist kein allgemeines Reparaturwerkzeug für jeden AVI-Codec. Dateien ohne kompatible Einzelbilder im Format Motion JPEG werden unter Umständen abgelehnt, statt falsch umgewandelt zu werden.</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Automatisch umwandeln</translation>
    </message>
    <message>
        <source>Starts repairing as soon as a compatible AVI file is added.</source>
        <translation>Beginnt mit der Reparatur, sobald eine kompatible AVI-Datei hinzugefügt wird.</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Am Ende anzeigen</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <source>Sharing a print</source>
        <translation>Einen Druck teilen</translation>
    </message>
    <message>
        <source>share mp4 h264 post upload send phone messenger video site social length hold size small</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>teilen mp4 h264 posten hochladen senden verschicken handy smartphone messenger videoplattform soziale netzwerke länge dauer standbild größe klein</translation>
    </message>
    <message>
        <source>Click Share… on a repaired video, or choose File ▸ Share Video…, to make a small MP4 that phones, messengers and video sites take. Choose how long it lasts (60, 30 or 15 seconds, or the whole print at its own speed), how long the finished print stays on screen at the end, and its size. The MP4 is saved beside the repaired movie as its name followed by _share.mp4, or in the chosen output folder; the AVI and the repaired MOV are never changed.</source>
        <translation>Klicke bei einem reparierten Video auf „Teilen…“ oder wähle „Datei ▸ Video teilen…“, um eine kleine MP4-Datei zu erstellen, die Handys, Messenger und Videoplattformen annehmen. Lege fest, wie lange sie dauert (60, 30 oder 15 Sekunden oder der ganze Druck in seinem eigenen Tempo), wie lange der fertige Druck am Ende zu sehen ist und wie groß sie ist. Die MP4-Datei wird neben dem reparierten Film gespeichert, unter dessen Namen gefolgt von _share.mp4, oder im gewählten Zielordner; die AVI-Datei und die reparierte MOV-Datei werden nie verändert.</translation>
    </message>
    <message>
        <source>Fetching from a printer</source>
        <translation>Vom Drucker holen</translation>
    </message>
    <message>
        <source>fetch new printer network lan mode add printer access code trust key fingerprint download card delete secret store keyring kwallet</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>holen neue drucker netzwerk lan modus drucker hinzufügen zugangscode vertrauen schlüssel fingerabdruck herunterladen karte speicherkarte löschen schlüsselbund kwallet</translation>
    </message>
    <message>
        <source>The printer must be on the same network as this computer, with LAN mode turned on. Click Add Printer… in the Printers section or choose File ▸ Add Printer…, pick the printer or type its address, and enter its access code from Settings ▸ Network on the printer&apos;s screen.

Before the code is sent, Reelmend shows the printer&apos;s key fingerprint; trusting it adds the printer. If the printer&apos;s key later changes, Reelmend stops fetching from it until you remove the printer and add it again.

Click Fetch New on a printer for every finished timelapse not fetched before, or Fetch for one. While Reelmend is open, each print&apos;s timelapse is also fetched as the print finishes (an option). Fetched timelapses go to the folder set in Options…, each AVI beside its repaired movie.

Deleting timelapses from the printer is off by default; when on, a timelapse is deleted only after its video and movie are complete and saved.

The access code is kept in the desktop&apos;s secret store (GNOME Keyring or KWallet), never in the settings file; without one, Reelmend keeps it only until it quits.</source>
        <translation>Der Drucker muss im selben Netzwerk wie dieser Computer sein, mit eingeschaltetem LAN-Modus. Klicke im Bereich „Drucker“ auf „Drucker hinzufügen…“ oder wähle Datei ▸ Drucker hinzufügen…, wähle den Drucker aus oder gib seine Adresse ein und trage seinen Zugangscode ein (Einstellungen ▸ Netzwerk auf dem Bildschirm des Druckers).

Bevor der Code gesendet wird, zeigt Reelmend den Fingerabdruck des Druckerschlüssels; vertraust du ihm, wird der Drucker hinzugefügt. Ändert sich der Schlüssel des Druckers später, holt Reelmend nichts mehr von ihm, bis du den Drucker entfernst und erneut hinzufügst.

Klicke bei einem Drucker auf „Neue holen“ für jedes fertige Zeitraffervideo, das noch nicht geholt wurde, oder auf „Holen“ für ein einzelnes. Solange Reelmend geöffnet ist, wird außerdem das Zeitraffervideo jedes Drucks geholt, sobald der Druck fertig ist (eine Option). Geholte Zeitraffervideos landen in dem Ordner, der unter „Optionen…“ eingestellt ist, jede AVI-Datei neben ihrem reparierten Film.

Das Löschen vom Drucker ist standardmäßig aus; ist es an, wird ein Zeitraffervideo erst gelöscht, wenn Video und Film vollständig gespeichert sind.

Der Zugangscode liegt im Schlüsselbund des Desktops (GNOME-Schlüsselbund oder KWallet), nie in der Einstellungsdatei; gibt es keinen, behält Reelmend ihn nur, bis es beendet wird.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Eine kostenlose App von Quillbrook</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Im Dateimanager anzeigen</translation>
    </message>
    <message>
        <source>Opens the file manager and selects the repaired MOV after the batch finishes.</source>
        <translation>Öffnet den Dateimanager und wählt die reparierte MOV-Datei aus, sobald alle Reparaturen abgeschlossen sind.</translation>
    </message>
    <message>
        <source>Opens each fixed MOV in the default video player. Turning Auto play off also prevents the remaining items in an active playlist from opening automatically.</source>
        <translation>Öffnet jede reparierte MOV-Datei im Standard-Videoplayer. Wenn du „Automatisch abspielen“ ausschaltest, werden auch die restlichen Einträge einer laufenden Wiedergabeliste nicht mehr automatisch geöffnet.</translation>
    </message>
    <message>
        <source>Open repaired videos with the default video player</source>
        <translation>Reparierte Videos mit dem Standard-Videoplayer öffnen</translation>
    </message>
    <message>
        <source>Get VLC from VideoLAN</source>
        <translation>VLC bei VideoLAN herunterladen</translation>
    </message>
</context>
<context>
    <name>PlaylistEntry</name>
    <message>
        <source>Waiting for conversion</source>
        <translation>Wartet auf Umwandlung</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Bereit zur Wiedergabe</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Abgespielt</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <source>• %1 sec</source>
        <extracomment>%1 is the running time in seconds, with two decimals.</extracomment>
        <translation>• %1 Sek.</translation>
    </message>
    <message numerus="yes">
        <source>Playlist • %n video(s)</source>
        <translation>
            <numerusform>Wiedergabeliste • %n Video</numerusform>
            <numerusform>Wiedergabeliste • %n Videos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>New</source>
        <extracomment>A timelapse on the printer&apos;s card that was not fetched yet.</extracomment>
        <translation>Neu</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>A timelapse the printer is still recording.</extracomment>
        <translation>Wird aufgenommen</translation>
    </message>
    <message>
        <source>Fetched</source>
        <extracomment>A timelapse on the printer&apos;s card that was fetched before.</extracomment>
        <translation>Geholt</translation>
    </message>
</context>
<context>
    <name>PrinterDiscovery</name>
    <message>
        <source>Cannot listen for printers on the network: %1</source>
        <extracomment>%1 is the reason from the system, such as &quot;Address already in use&quot;.</extracomment>
        <translation>Im Netzwerk kann nicht nach Druckern gelauscht werden: %1</translation>
    </message>
</context>
<context>
    <name>PrinterStatus</name>
    <message>
        <source>Connecting…</source>
        <translation>Verbinden…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Offline</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>The printer&apos;s last print finished.</extracomment>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Print stopped</source>
        <extracomment>The printer&apos;s last print failed or was stopped on the printer.</extracomment>
        <translation>Druck abgebrochen</translation>
    </message>
    <message>
        <source>Key changed</source>
        <extracomment>The printer shows another key than the one trusted for it.</extracomment>
        <translation>Schlüssel geändert</translation>
    </message>
    <message>
        <source>Printing — %1 %</source>
        <extracomment>%1 is the percentage printed.</extracomment>
        <translation>Druckt – %1 %</translation>
    </message>
    <message>
        <source>Printing %1 — %2 %</source>
        <extracomment>%1 is the print job&apos;s name, %2 the percentage printed.</extracomment>
        <translation>Druckt %1 – %2 %</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Druckt</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <extracomment>%1 is the print job&apos;s name.</extracomment>
        <translation>Druckt %1</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>%1 could not be reached.</source>
        <translation>%1 war nicht erreichbar.</translation>
    </message>
    <message>
        <source>No secure connection could be made to %1.</source>
        <translation>Zu %1 konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <source>%1 shows another key than the one you trusted, so nothing was sent to it. If the printer was reset, remove it and add it again.</source>
        <translation>%1 zeigt einen anderen Schlüssel als den, dem Sie vertraut haben, daher wurde nichts an ihn gesendet. Wurde der Drucker zurückgesetzt, entfernen Sie ihn und fügen Sie ihn erneut hinzu.</translation>
    </message>
    <message>
        <source>%1 did not accept the access code.</source>
        <translation>%1 hat den Zugangscode nicht akzeptiert.</translation>
    </message>
    <message>
        <source>%1 refused another connection; close other programs using it.</source>
        <translation>%1 hat eine weitere Verbindung abgelehnt; schließen Sie andere Programme, die ihn verwenden.</translation>
    </message>
    <message>
        <source>The transfer from %1 failed.</source>
        <translation>Die Übertragung von %1 ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The fetch from %1 was cancelled.</source>
        <translation>Das Abholen von %1 wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Fetching from %1 failed: %2</source>
        <translation>Abholen von %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>%1 is still being recorded on %2.</source>
        <translation>%1 wird auf %2 noch aufgezeichnet.</translation>
    </message>
    <message>
        <source>%1 is no longer on the card of %2.</source>
        <translation>%1 ist nicht mehr auf der Karte von %2.</translation>
    </message>
    <message>
        <source>%1 from %2 could not be fetched: %3</source>
        <translation>%1 von %2 konnte nicht abgeholt werden: %3</translation>
    </message>
    <message>
        <source>The access code of %1 could not be read from the secret store.</source>
        <translation>Der Zugangscode von %1 konnte nicht aus dem Schlüsselbund gelesen werden.</translation>
    </message>
    <message>
        <source>The access code could not be kept in the secret store.</source>
        <translation>Der Zugangscode konnte nicht im Schlüsselbund gespeichert werden.</translation>
    </message>
    <message>
        <source>The key of %1 is not known yet; look the printer up first.</source>
        <translation>Der Schlüssel von %1 ist noch nicht bekannt; suchen Sie den Drucker zuerst.</translation>
    </message>
    <message>
        <source>%1 was fetched and repaired, but could not be deleted from %2: %3</source>
        <extracomment>%1 is the timelapse&apos;s name on the card, %2 the printer, %3 the reason.</extracomment>
        <translation>%1 wurde geholt und repariert, konnte aber nicht von %2 gelöscht werden: %3</translation>
    </message>
    <message>
        <source>The printer at %1 now shows another key than the one you saw. Continue again to see its key.</source>
        <translation>Der Drucker unter %1 zeigt jetzt einen anderen Schlüssel als den, den du gesehen hast. Klicke erneut auf „Weiter“, um seinen Schlüssel zu sehen.</translation>
    </message>
</context>
<context>
    <name>RepairRow</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Inspecting</source>
        <translation>Wird geprüft</translation>
    </message>
    <message>
        <source>Repairing %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>Reparatur: %1 %</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Repariert</translation>
    </message>
    <message>
        <source>Previously converted</source>
        <translation>Bereits umgewandelt</translation>
    </message>
    <message>
        <source>Could not repair</source>
        <translation>Reparatur fehlgeschlagen</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec</source>
        <extracomment>%n frames, then %1 seconds with two decimals.</extracomment>
        <translation>
            <numerusform>%n Bild • %1 Sek.</numerusform>
            <numerusform>%n Bilder • %1 Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 Sek.</translation>
    </message>
    <message>
        <source>damaged data skipped</source>
        <translation>beschädigte Daten übersprungen</translation>
    </message>
    <message>
        <source>frame rate unknown, 24 fps used</source>
        <translation>Bildrate unbekannt, 24 fps verwendet</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged frame(s) skipped</source>
        <translation>
            <numerusform>%n beschädigtes Bild übersprungen</numerusform>
            <numerusform>%n beschädigte Bilder übersprungen</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>%1 is the percentage downloaded from the printer.</extracomment>
        <translation>Wird geladen: %1 %</translation>
    </message>
</context>
<context>
    <name>ShareError</name>
    <message>
        <source>The video file could not be opened.</source>
        <translation>Die Videodatei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This file is neither a timelapse AVI nor a QuickTime movie.</source>
        <translation>Diese Datei ist weder ein Zeitraffer-AVI noch ein QuickTime-Film.</translation>
    </message>
    <message>
        <source>The video is not Motion JPEG.</source>
        <translation>Das Video liegt nicht im Format Motion JPEG vor.</translation>
    </message>
    <message>
        <source>No frame of the video could be decoded.</source>
        <translation>Es konnte kein einziges Bild des Videos dekodiert werden.</translation>
    </message>
    <message>
        <source>The share&apos;s length, hold or size is out of range.</source>
        <translation>Länge, Anzeigedauer des fertigen Drucks oder Größe liegt außerhalb des zulässigen Bereichs.</translation>
    </message>
    <message>
        <source>This system&apos;s FFmpeg cannot encode H.264 (libx264 is missing).</source>
        <translation>FFmpeg auf diesem System kann kein H.264 kodieren (libx264 fehlt).</translation>
    </message>
    <message>
        <source>The video could not be encoded.</source>
        <translation>Das Video konnte nicht kodiert werden.</translation>
    </message>
    <message>
        <source>The MP4 file could not be created.</source>
        <translation>Die MP4-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The share was cancelled.</source>
        <translation>Das Teilen wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Not enough memory to share this file.</source>
        <translation>Nicht genug Arbeitsspeicher, um diese Datei zum Teilen aufzubereiten.</translation>
    </message>
</context>
<context>
    <name>VideoRepairError</name>
    <message>
        <source>The AVI file could not be opened.</source>
        <translation>Die AVI-Datei konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>This file is not a supported AVI video.</source>
        <translation>Diese Datei ist kein unterstütztes AVI-Video.</translation>
    </message>
    <message>
        <source>The AVI does not contain Motion JPEG video.</source>
        <translation>Die AVI-Datei enthält kein Video im Format Motion JPEG.</translation>
    </message>
    <message>
        <source>No recoverable Motion JPEG frames were found.</source>
        <translation>Es wurden keine wiederherstellbaren Bilder im Format Motion JPEG gefunden.</translation>
    </message>
    <message>
        <source>The video width or height is missing or invalid.</source>
        <translation>Breite oder Höhe des Videos fehlt oder ist ungültig.</translation>
    </message>
    <message>
        <source>The video frame rate is missing or invalid.</source>
        <translation>Die Bildrate des Videos fehlt oder ist ungültig.</translation>
    </message>
    <message>
        <source>The AVI appears to be truncated before a complete frame could be recovered.</source>
        <translation>Die AVI-Datei scheint so früh abgeschnitten zu sein, dass kein vollständiges Bild wiederhergestellt werden konnte.</translation>
    </message>
    <message>
        <source>The repaired MOV file could not be created.</source>
        <translation>Die reparierte MOV-Datei konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The repair was cancelled.</source>
        <translation>Die Reparatur wurde abgebrochen.</translation>
    </message>
    <message>
        <source>Not enough memory to repair this file.</source>
        <translation>Nicht genug Arbeitsspeicher, um diese Datei zu reparieren.</translation>
    </message>
</context>
<context>
    <name>reelmend::AboutDialog</name>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>Über Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Eine kostenlose App von Quillbrook</translation>
    </message>
    <message>
        <source>This app rebuilds a playable QuickTime MOV file directly from the Motion JPEG frames in a Bambu Lab compatible 3D printer AVI timelapse. It does not recompress the video and does not alter the original file.</source>
        <translation>Diese App baut aus den Bildern im Format Motion JPEG eines AVI-Zeitraffervideos von einem mit Bambu Lab kompatiblen 3D-Drucker direkt eine abspielbare QuickTime-MOV-Datei. Sie komprimiert das Video nicht neu und verändert die Originaldatei nicht.</translation>
    </message>
    <message>
        <source>Update checking</source>
        <translation>Suche nach Updates</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Zuletzt geprüft</translation>
    </message>
    <message>
        <source>Next automatic check</source>
        <translation>Nächste automatische Prüfung</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Reelmend looks for a new version by itself at most once a day, without interrupting you. The dates above say when it last looked and when it will look next.</source>
        <translation>Reelmend sucht höchstens einmal am Tag von selbst nach einer neuen Version, ohne dich zu stören. Die Angaben oben zeigen, wann zuletzt gesucht wurde und wann als Nächstes.</translation>
    </message>
    <message>
        <source>Updates come from your distribution&apos;s package manager.</source>
        <translation>Updates kommen über die Paketverwaltung deiner Distribution.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Updates</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Not yet checked</source>
        <translation>Noch nicht geprüft</translation>
    </message>
    <message>
        <source>When the app is next used</source>
        <translation>Bei der nächsten Nutzung der App</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Jetzt fällig</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Jetzt prüfen</translation>
    </message>
</context>
<context>
    <name>reelmend::ActionBar</name>
    <message>
        <source>Lossless repair • no recompression • originals preserved</source>
        <translation>Verlustfreie Reparatur • keine Neukomprimierung • Originale bleiben erhalten</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Automatisch umwandeln</translation>
    </message>
    <message>
        <source>Begin repairing immediately whenever AVI files are added</source>
        <translation>Mit der Reparatur sofort beginnen, sobald AVI-Dateien hinzugefügt werden</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Wird repariert…</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Reparatur starten</translation>
    </message>
</context>
<context>
    <name>reelmend::AddPrinterDialog</name>
    <message>
        <source>%1 — %2</source>
        <extracomment>A printer heard on the network: %1 its name, %2 its model (&quot;P1S&quot;).</extracomment>
        <translation>%1 – %2</translation>
    </message>
    <message>
        <source>Add Printer</source>
        <translation>Drucker hinzufügen</translation>
    </message>
    <message>
        <source>Printers on this network</source>
        <translation>Drucker in diesem Netzwerk</translation>
    </message>
    <message>
        <source>Listening for printers…</source>
        <translation>Suche nach Druckern…</translation>
    </message>
    <message>
        <source>Or type its address</source>
        <translation>Oder gib seine Adresse ein</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Hostname oder IP-Adresse</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Adresse des Druckers</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Zugangscode</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Zeigen</translation>
    </message>
    <message>
        <source>Show the access code</source>
        <translation>Zugangscode zeigen</translation>
    </message>
    <message>
        <source>Settings ▸ Network on the printer&apos;s screen</source>
        <translation>Einstellungen ▸ Netzwerk auf dem Bildschirm des Druckers</translation>
    </message>
    <message>
        <source>No secret store is running, so Reelmend keeps the access code only until it quits.</source>
        <translation>Es läuft kein Schlüsselbund, daher behält Reelmend den Zugangscode nur, bis es beendet wird.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Seriennummer</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256)</source>
        <translation>Fingerabdruck des Schlüssels (SHA-256)</translation>
    </message>
    <message>
        <source>Compare it with the printer&apos;s if you can: the access code is sent only once you trust this key.</source>
        <translation>Vergleiche ihn nach Möglichkeit mit dem des Druckers: Der Zugangscode wird erst gesendet, wenn du diesem Schlüssel vertraust.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Trust and Add</source>
        <translation>Vertrauen und hinzufügen</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A printer heard on the network, as a screen reader says it: its name and model, then its address.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1” at %2 answered with this key.</source>
        <extracomment>%1 is the printer&apos;s name, %2 its address.</extracomment>
        <translation>„%1“ unter %2 hat mit diesem Schlüssel geantwortet.</translation>
    </message>
    <message>
        <source>The printer at %1 answered with this key.</source>
        <translation>Der Drucker unter %1 hat mit diesem Schlüssel geantwortet.</translation>
    </message>
    <message>
        <source>Careful: the printer announced the serial %1, but this key names %2. Trust it only if %2 is the serial on the printer.</source>
        <extracomment>%1 is the serial the printer announced on the network, %2 the one its key names.</extracomment>
        <translation>Vorsicht: Der Drucker hat sich mit der Seriennummer %1 gemeldet, dieser Schlüssel nennt aber %2. Vertraue ihm nur, wenn %2 die Seriennummer auf dem Drucker ist.</translation>
    </message>
    <message>
        <source>Checking the access code…</source>
        <translation>Zugangscode wird geprüft…</translation>
    </message>
    <message>
        <source>Connecting to the printer…</source>
        <translation>Verbindung zum Drucker wird hergestellt…</translation>
    </message>
</context>
<context>
    <name>reelmend::AppModel</name>
    <message>
        <source>No application is set to open folders. Install a file manager, or choose one in your desktop&apos;s settings.</source>
        <translation>Für das Öffnen von Ordnern ist keine Anwendung festgelegt. Installiere einen Dateimanager oder wähle einen in den Einstellungen deiner Arbeitsumgebung aus.</translation>
    </message>
    <message>
        <source>No application is set to open MOV files. Install a video player such as VLC, or choose one in your desktop&apos;s settings.</source>
        <translation>Für das Öffnen von MOV-Dateien ist keine Anwendung festgelegt. Installiere einen Videoplayer wie VLC oder wähle einen in den Einstellungen deiner Arbeitsumgebung aus.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders</source>
        <extracomment>Stands for the file name in an error message when several folders are meant.</extracomment>
        <translation>
            <numerusform>%n Ordner</numerusform>
            <numerusform>%n Ordner</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</source>
        <comment>the folder or folders named in the message</comment>
        <translation>
            <numerusform>Reelmend kann nicht in diesen Ordner schreiben, daher können die reparierten MOV-Dateien nicht neben den AVI-Dateien gespeichert werden. Wähle einen anderen Ordner dafür.</numerusform>
            <numerusform>Reelmend kann nicht in diese Ordner schreiben, daher können die reparierten MOV-Dateien nicht neben den AVI-Dateien gespeichert werden. Wähle einen anderen Ordner dafür.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
    <message>
        <source>Playlist video</source>
        <translation>Video aus Wiedergabeliste</translation>
    </message>
    <message>
        <source>The fixed MOV could not be found at its saved location.</source>
        <translation>Die reparierte MOV-Datei wurde am gespeicherten Ort nicht gefunden.</translation>
    </message>
    <message>
        <source>Shared video saved as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Video zum Teilen als %1 gespeichert</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled. %n video(s) left to repair.</source>
        <translation>
            <numerusform>Reparatur abgebrochen. %n Video bleibt zu reparieren.</numerusform>
            <numerusform>Reparatur abgebrochen. %n Videos bleiben zu reparieren.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose where fetched timelapses will be saved</source>
        <translation>Wähle, wo geholte Zeitraffervideos gespeichert werden</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
</context>
<context>
    <name>reelmend::BannerView</name>
    <message>
        <source>Close message</source>
        <translation>Meldung schließen</translation>
    </message>
</context>
<context>
    <name>reelmend::Banners</name>
    <message>
        <source>Not compatible: %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be used.</extracomment>
        <translation>Nicht kompatibel: %1. Grund: %2</translation>
    </message>
    <message>
        <source>This AVI was rejected: %1. Compatibility check: %2</source>
        <translation>Diese AVI-Datei wurde abgelehnt: %1. Kompatibilitätsprüfung: %2</translation>
    </message>
    <message>
        <source>That video cannot be converted: %1. Why: %2</source>
        <translation>Dieses Video lässt sich nicht umwandeln: %1. Ursache: %2</translation>
    </message>
    <message>
        <source>Could not process %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 what went wrong.</extracomment>
        <translation>%1 konnte nicht verarbeitet werden. Grund: %2</translation>
    </message>
    <message>
        <source>A new repair error occurred for %1: %2</source>
        <translation>Neuer Reparaturfehler bei %1: %2</translation>
    </message>
    <message>
        <source>This attempt failed for %1. Details: %2</source>
        <translation>Dieser Versuch ist bei %1 fehlgeschlagen. Details: %2</translation>
    </message>
</context>
<context>
    <name>reelmend::DropZoneView</name>
    <message>
        <source>Drop one or more AVI timelapses here</source>
        <translation>Ein oder mehrere AVI-Zeitraffervideos hier ablegen</translation>
    </message>
    <message>
        <source>Designed for Bambu Lab printer AVI timelapses. Your original files are never changed.</source>
        <translation>Entwickelt für AVI-Zeitraffervideos von Druckern von Bambu Lab. Deine Originaldateien werden nie verändert.</translation>
    </message>
    <message>
        <source>Choose AVI Files…</source>
        <translation>AVI-Dateien wählen…</translation>
    </message>
</context>
<context>
    <name>reelmend::FolderPermissions</name>
    <message>
        <source>Choose where repaired MOV files will be saved</source>
        <translation>Speicherort für reparierte MOV-Dateien wählen</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Beside each original AVI file (default)</source>
        <translation>Neben der jeweiligen AVI-Originaldatei (Standard)</translation>
    </message>
    <message>
        <source>Custom folder: %1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Eigener Ordner: %1</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpDialog</name>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Hilfe zu Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
    <message>
        <source>Repair compatible AVI timelapses into playable MOV files</source>
        <translation>Kompatible AVI-Zeitraffervideos zu abspielbaren MOV-Dateien reparieren</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Hilfe durchsuchen</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <extracomment>An automatic option in bold, then what it does.</extracomment>
        <translation>&lt;b&gt;%1:&lt;/b&gt; %2</translation>
    </message>
    <message>
        <source>All three options are enabled on first launch. Any changes you make are remembered the next time the app opens.</source>
        <translation>Beim ersten Start sind alle drei Optionen aktiviert. Deine Änderungen bleiben beim nächsten Öffnen der App erhalten.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpSearchField</name>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
</context>
<context>
    <name>reelmend::MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
</context>
<context>
    <name>reelmend::OutputFolderBox</name>
    <message>
        <source>Save repaired MOV files</source>
        <translation>Reparierte MOV-Dateien speichern</translation>
    </message>
    <message>
        <source>Use Original Folders</source>
        <translation>Originalordner verwenden</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Am Ende anzeigen</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Ordner ändern…</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Anderen Ordner wählen…</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistCardView</name>
    <message>
        <source>Collapse playlist</source>
        <translation>Wiedergabeliste einklappen</translation>
    </message>
    <message>
        <source>Expand playlist</source>
        <translation>Wiedergabeliste ausklappen</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Goes on playing the playlist after the user played a video themselves.</extracomment>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Opens the playlist&apos;s next video now.</extracomment>
        <translation>Überspringen</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops playing the playlist; its videos not yet played stay in the list.</extracomment>
        <translation>Stoppen</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The playlist waits after the user played a video themselves.</extracomment>
        <translation>Angehalten</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The user stopped the playlist before all its videos played.</extracomment>
        <translation>Gestoppt</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistsSection</name>
    <message>
        <source>Playlists</source>
        <translation>Wiedergabelisten</translation>
    </message>
    <message>
        <source>Clear Playlists</source>
        <translation>Listen entfernen</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardEntryView</name>
    <message>
        <source>Fetch</source>
        <extracomment>Downloads this one timelapse from the printer and repairs it.</extracomment>
        <translation>Holen</translation>
    </message>
    <message>
        <source>Fetch %1</source>
        <extracomment>%1 is the timelapse&apos;s name.</extracomment>
        <translation>%1 holen</translation>
    </message>
    <message>
        <source>The printer is still recording this timelapse.</source>
        <translation>Der Drucker nimmt dieses Zeitraffervideo noch auf.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardView</name>
    <message>
        <source>Fetch New</source>
        <extracomment>Fetches every complete timelapse on the printer&apos;s card not fetched before.</extracomment>
        <translation>Neue holen</translation>
    </message>
    <message>
        <source>Fetch and repair every new timelapse on the printer</source>
        <translation>Jedes neue Zeitraffervideo vom Drucker holen und reparieren</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Drucker entfernen</translation>
    </message>
    <message>
        <source>Removes %1 from the window</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Entfernt %1 aus dem Fenster</translation>
    </message>
    <message>
        <source>Could not read the card.</source>
        <translation>Die Speicherkarte konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <source>Reading the card…</source>
        <translation>Speicherkarte wird gelesen…</translation>
    </message>
    <message>
        <source>No timelapses on the card.</source>
        <translation>Keine Zeitraffervideos auf der Speicherkarte.</translation>
    </message>
    <message>
        <source>Hide the timelapses on the card</source>
        <translation>Zeitraffervideos auf der Speicherkarte ausblenden</translation>
    </message>
    <message>
        <source>Show the timelapses on the card</source>
        <translation>Zeitraffervideos auf der Speicherkarte zeigen</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterFetchRows</name>
    <message>
        <source>The repair was cancelled.</source>
        <translation>Die Reparatur wurde abgebrochen.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterOptionsDialog</name>
    <message>
        <source>Printer Options</source>
        <translation>Druckeroptionen</translation>
    </message>
    <message>
        <source>Folder for fetched timelapses</source>
        <translation>Ordner für geholte Zeitraffervideos</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Wählen…</translation>
    </message>
    <message>
        <source>Choose the folder fetched timelapses and their movies go to</source>
        <translation>Ordner wählen, in den geholte Zeitraffervideos und ihre Filme kommen</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Fetched timelapses go to the default folder again.</extracomment>
        <translation>Standard verwenden</translation>
    </message>
    <message>
        <source>Fetch each print&apos;s timelapse when it finishes</source>
        <translation>Das Zeitraffervideo jedes Drucks holen, sobald er fertig ist</translation>
    </message>
    <message>
        <source>Delete from the printer after repair</source>
        <translation>Nach der Reparatur vom Drucker löschen</translation>
    </message>
    <message>
        <source>Only after the video and its movie are complete and saved.</source>
        <translation>Erst wenn das Video und sein Film vollständig gespeichert sind.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>reelmend::PrintersSection</name>
    <message>
        <source>Printers</source>
        <translation>Drucker</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Drucker hinzufügen…</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Optionen…</translation>
    </message>
    <message>
        <source>Where fetched timelapses go, and when they are fetched</source>
        <translation>Wohin geholte Zeitraffervideos kommen und wann sie geholt werden</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Drucker entfernen</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>„%1“ entfernen?</translation>
    </message>
    <message>
        <source>Reelmend forgets the printer and its access code. The record of the timelapses fetched from it is kept, so adding it again does not fetch them again.</source>
        <translation>Reelmend vergisst den Drucker und seinen Zugangscode. Die Liste der von ihm geholten Zeitraffervideos bleibt erhalten, sodass sie nach erneutem Hinzufügen nicht noch einmal geholt werden.</translation>
    </message>
</context>
<context>
    <name>reelmend::RepairRowView</name>
    <message>
        <source>Remove from list</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>MP4</source>
        <extracomment>A button on a row that was shared: the MP4 made of it.</extracomment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Open MP4</source>
        <translation>MP4 öffnen</translation>
    </message>
    <message>
        <source>Shared as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Geteilt als %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop fetching from the printer</source>
        <translation>Holen vom Drucker beenden</translation>
    </message>
</context>
<context>
    <name>reelmend::SavedPlaylists</name>
    <message>
        <source>Finished</source>
        <translation>Abgeschlossen</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Wird abgespielt</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>In Warteschlange</translation>
    </message>
</context>
<context>
    <name>reelmend::ShareDialog</name>
    <message>
        <source>Share Video</source>
        <translation>Video teilen</translation>
    </message>
    <message>
        <source>Makes a small MP4 of %1 that phones, messengers and video sites take.</source>
        <translation>Erstellt aus %1 eine kleine MP4-Datei, die Handys, Messenger und Videoplattformen annehmen.</translation>
    </message>
    <message>
        <source>Whole print</source>
        <translation>Ganzer Druck</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The length of the shared video, in seconds.</extracomment>
        <translation>
            <numerusform>%n Sekunde</numerusform>
            <numerusform>%n Sekunden</numerusform>
        </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Länge:</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold the finished print:</source>
        <translation>Fertigen Druck zeigen:</translation>
    </message>
    <message>
        <source>1080 lines (Full HD)</source>
        <translation>1080 Zeilen (Full HD)</translation>
    </message>
    <message>
        <source>720 lines (HD)</source>
        <translation>720 Zeilen (HD)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Make MP4</source>
        <translation>MP4 erstellen</translation>
    </message>
    <message numerus="yes">
        <source>About %1 s from %Ln frame(s), %2 lines</source>
        <extracomment>What the MP4 will be: %1 its length in seconds, %Ln the frames it is made from, %2 its height in lines, as &quot;about 30 s from 1,800 frames, 1080 lines&quot;.</extracomment>
        <translation>
            <numerusform>Etwa %1 s aus %Ln Bild, %2 Zeilen</numerusform>
            <numerusform>Etwa %1 s aus %Ln Bildern, %2 Zeilen</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is taken, so the MP4 will be “%2”.</source>
        <extracomment>%1 is the MP4&apos;s usual name, %2 the name it gets instead.</extracomment>
        <translation>„%1“ ist schon vergeben, daher heißt die MP4-Datei „%2“.</translation>
    </message>
</context>
<context>
    <name>reelmend::ThumbnailView</name>
    <message>
        <source>Thumbnail</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <source>Last frame of %1</source>
        <translation>Letztes Bild von %1</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateChecker</name>
    <message>
        <source>Previous check recorded</source>
        <translation>Frühere Prüfung erfasst</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Wird geprüft…</translation>
    </message>
    <message>
        <source>Last check failed</source>
        <translation>Letzte Prüfung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Unable to check for updates right now. Please try again later.</source>
        <translation>Derzeit kann nicht nach Updates gesucht werden. Bitte versuche es später erneut.</translation>
    </message>
    <message>
        <source>Update available — %1</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Update verfügbar – %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Auf dem neuesten Stand</translation>
    </message>
    <message>
        <source>You&apos;re up to date — Quillbrook Reelmend %1.</source>
        <translation>Du bist auf dem neuesten Stand – Quillbrook Reelmend %1.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Noch nicht geprüft</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateNoticeView</name>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>Dismiss update notice</source>
        <translation>Update-Hinweis ausblenden</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend %1 is available</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Quillbrook Reelmend %1 ist verfügbar</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoList</name>
    <message>
        <source>Inspecting %1…</source>
        <translation>%1 wird geprüft…</translation>
    </message>
    <message>
        <source>Repairing %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage done.</extracomment>
        <translation>%1 wird repariert – %2 %</translation>
    </message>
    <message>
        <source>Finishing repair…</source>
        <translation>Reparatur wird abgeschlossen…</translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) ready to repair</source>
        <translation>
            <numerusform>%n Video bereit zur Reparatur</numerusform>
            <numerusform>%n Videos bereit zur Reparatur</numerusform>
        </translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparatur abgeschlossen</translation>
    </message>
    <message>
        <source>Add one or more AVI videos to begin</source>
        <translation>Füge ein oder mehrere AVI-Videos hinzu, um zu beginnen</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled — %n video(s) left</source>
        <translation>
            <numerusform>Reparatur abgebrochen – %n Video übrig</numerusform>
            <numerusform>Reparatur abgebrochen – %n Videos übrig</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>Warten auf den Drucker…</translation>
    </message>
    <message>
        <source>Downloading %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage downloaded from the printer.</extracomment>
        <translation>%1 wird geladen – %2 %</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoRow</name>
    <message>
        <source>Play fixed video</source>
        <translation>Repariertes Video abspielen</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Teilen…</translation>
    </message>
    <message>
        <source>Make a small MP4 to post or send</source>
        <translation>Eine kleine MP4-Datei zum Posten oder Verschicken erstellen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Stop making the MP4</source>
        <translation>Erstellen der MP4-Datei abbrechen</translation>
    </message>
    <message>
        <source>Making MP4 %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>MP4 wird erstellt: %1 %</translation>
    </message>
</context>
<context>
    <name>reelmend::VideosSection</name>
    <message>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <source>Clear Repaired</source>
        <translation>Reparierte entfernen</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Alle entfernen</translation>
    </message>
</context>
</TS>
