<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>AppIdentity</name>
    <message>
        <source>Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an independent third-party application and is not affiliated with, sponsored by, or endorsed by Bambu Lab.</source>
        <translation>Bambu Lab es una marca comercial de su respectivo propietario. Quillbrook Reelmend es una aplicación independiente de terceros y no está afiliada a Bambu Lab ni patrocinada o respaldada por Bambu Lab.</translation>
    </message>
</context>
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Add AVI Files…</source>
        <translation>Añadir archivos AVI…</translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation>Añadir carpeta…</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>Ay&amp;uda</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Ayuda de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation>Buscar actualizaciones…</translation>
    </message>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>Acerca de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Share Video…</source>
        <translation>Compartir vídeo…</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Añadir impresora…</translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>AVI videos (%1)</source>
        <extracomment>%1 is the list of file name patterns.</extracomment>
        <translation>Vídeos AVI (%1)</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Choose compatible AVI timelapse videos</source>
        <translation>Elegir vídeos timelapse AVI compatibles</translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation>Añadir vídeos</translation>
    </message>
    <message>
        <source>Choose a folder of AVI timelapse videos</source>
        <translation>Elegir una carpeta de vídeos timelapse AVI</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>The selected file does not end in .avi. Choose a compatible AVI timelapse video.</source>
        <translation>El archivo seleccionado no termina en .avi. Elige un vídeo timelapse AVI compatible.</translation>
    </message>
    <message numerus="yes">
        <source>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</source>
        <translation>
            <numerusform>La selección incluía %n archivo que no termina en .avi. Solo se pueden añadir vídeos timelapse AVI compatibles.</numerusform>
            <numerusform>La selección incluía %n archivos que no terminan en .avi. Solo se pueden añadir vídeos timelapse AVI compatibles.</numerusform>
        </translation>
    </message>
    <message>
        <source>No AVI files in “%1”.</source>
        <extracomment>%1 is the name of a folder that holds no AVI file.</extracomment>
        <translation>No hay archivos AVI en «%1».</translation>
    </message>
    <message>
        <source>Previously converted — using the existing MOV for %1</source>
        <translation>Ya convertido: se usa el MOV existente de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n files were previously converted — using the existing MOV files</source>
        <translation>
            <numerusform>%n archivo ya estaba convertido: se usa el MOV existente</numerusform>
            <numerusform>%n archivos ya estaban convertidos: se usan los MOV existentes</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is not a file on this computer.</source>
        <extracomment>%1 is the address the user dropped or gave, such as a web page&apos;s.</extracomment>
        <translation>«%1» no es un archivo de este ordenador.</translation>
    </message>
</context>
<context>
    <name>HelpSearch</name>
    <message>
        <source>No help topics match “%1”.</source>
        <extracomment>%1 is what the user typed into the help search.</extracomment>
        <translation>Ningún tema de ayuda coincide con «%1».</translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>How to use the app</source>
        <translation>Cómo usar la aplicación</translation>
    </message>
    <message>
        <source>how to use choose avi files drag drop start repair auto convert</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>cómo usar utilizar uso elegir archivos avi arrastrar soltar iniciar reparación reparar conversión automática</translation>
    </message>
    <message>
        <source>Drag one or more AVI files into the large drop area, or click Choose AVI Files. With Auto convert enabled, repair begins immediately. Otherwise, click Start Repair.</source>
        <translation>Arrastra uno o varios archivos AVI a la zona grande para soltar, o haz clic en «Elegir archivos AVI». Con «Conversión automática» activada, la reparación empieza de inmediato. Si no, haz clic en «Iniciar reparación».</translation>
    </message>
    <message>
        <source>Where repaired files are saved</source>
        <translation>Dónde se guardan los archivos reparados</translation>
    </message>
    <message>
        <source>save repaired mov output folder beside original avi choose another folder</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>guardar guardado reparado reparados mov carpeta destino salida junto original avi elegir otra</translation>
    </message>
    <message>
        <source>By default, each repaired MOV is saved beside its original AVI file. The original AVI is never changed. Click Choose Another Folder when you prefer one shared output folder.</source>
        <translation>De forma predeterminada, cada MOV reparado se guarda junto a su archivo AVI original. El AVI original nunca se modifica. Haz clic en «Elegir otra carpeta» si prefieres una única carpeta de destino común.</translation>
    </message>
    <message>
        <source>Dropping the same AVI again</source>
        <translation>Soltar de nuevo el mismo AVI</translation>
    </message>
    <message>
        <source>same avi previously converted existing fixed mov duplicate replay</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>mismo avi ya convertido existente reparado mov duplicado repetir volver reproducir</translation>
    </message>
    <message>
        <source>When an existing fixed MOV is found, the app does not make another copy. The matching video is selected with a green accent and border, and the existing MOV plays when Auto play is enabled.</source>
        <translation>Si se encuentra un MOV reparado existente, la aplicación no crea otra copia. El vídeo correspondiente se selecciona con un acento y un borde verdes, y el MOV existente se reproduce si «Reproducción automática» está activada.</translation>
    </message>
    <message>
        <source>Using playlists</source>
        <translation>Usar listas de reproducción</translation>
    </message>
    <message>
        <source>playlist multiple videos auto play autoplay closing vlc player stop next video single click expand collapse clear playlists</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>lista listas reproducción varios vídeos automática cerrar vlc reproductor detener parar siguiente vídeo clic expandir contraer limpiar</translation>
    </message>
    <message>
        <source>Dropping several AVI files with Auto play enabled creates a playlist above the Videos list. It stays expanded while playing, then collapses to one saved line when finished. Click the playlist line or chevron once to expand or collapse it, or click Clear Playlists to remove finished playlist history. Closing the VLC or other media-player window does not stop Reelmend’s playlist; after the current video’s scheduled playback time, the app will open the next video. To stop the remaining playlist from opening automatically, turn off Auto play in Reelmend.</source>
        <translation>Al soltar varios archivos AVI con «Reproducción automática» activada, se crea una lista de reproducción encima de la lista «Vídeos». Permanece expandida mientras se reproduce y, al terminar, se contrae en una sola línea guardada. Haz clic una vez en la línea de la lista o en su flecha para expandirla o contraerla, o haz clic en «Limpiar listas» para eliminar el historial de listas terminadas. Cerrar la ventana de VLC o de otro reproductor multimedia no detiene la lista de reproducción de Reelmend: cuando transcurre el tiempo de reproducción previsto del vídeo actual, la aplicación abre el siguiente vídeo. Para que el resto de la lista no se abra automáticamente, desactiva «Reproducción automática» en Reelmend.</translation>
    </message>
    <message>
        <source>Selection and playlist highlighting</source>
        <translation>Selección y resaltado en las listas de reproducción</translation>
    </message>
    <message>
        <source>selection highlight green current playing playlist row</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>selección resaltado resaltar verde actual reproduciendo lista reproducción fila</translation>
    </message>
    <message>
        <source>Only the video involved in the current action receives the temporary green row highlight. During a multi-video playlist, the app stays near the Playlists area and highlights the currently playing entry inside the expanded playlist instead of scrolling the Videos list.</source>
        <translation>Solo el vídeo implicado en la acción actual recibe el resaltado verde temporal de la fila. Durante una lista de reproducción de varios vídeos, la aplicación se mantiene cerca de la zona «Listas de reproducción» y resalta la entrada que se está reproduciendo dentro de la lista expandida, en lugar de desplazar la lista «Vídeos».</translation>
    </message>
    <message>
        <source>Incompatible-video messages</source>
        <translation>Mensajes de vídeo incompatible</translation>
    </message>
    <message>
        <source>incompatible error red message banner 30 seconds failed file</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>incompatible error rojo mensaje aviso 30 segundos fallido archivo</translation>
    </message>
    <message>
        <source>A file that is not compatible displays a red message explaining why. The message remains visible for about 30 seconds unless you close it with the X. Beginning another action clears the old message immediately.</source>
        <translation>Un archivo que no es compatible muestra un mensaje rojo que explica el motivo. El mensaje permanece visible unos 30 segundos, salvo que lo cierres con la X. Al comenzar otra acción, el mensaje anterior desaparece de inmediato.</translation>
    </message>
    <message>
        <source>Automatic options</source>
        <translation>Opciones automáticas</translation>
    </message>
    <message>
        <source>automatic options auto convert autoplay auto play reveal when finished finder file manager</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>opciones automáticas automática conversión reproducción mostrar al terminar gestor archivos</translation>
    </message>
    <message>
        <source>Files this app is designed to fix</source>
        <translation>Archivos para los que está pensada la aplicación</translation>
    </message>
    <message>
        <source>compatible bambu lab motion jpeg mjpeg avi broken index unindexed video</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>compatible bambu lab motion jpeg mjpeg avi índice roto dañado sin vídeo</translation>
    </message>
    <message>
        <source>The app is designed for Bambu Lab compatible 3D printer timelapse AVI files that contain Motion JPEG (MJPEG) video but have a missing or broken AVI index. These files may play on a phone while a desktop video player cannot seek correctly or stops before the end.</source>
        <translation>La aplicación está pensada para archivos AVI timelapse de impresoras 3D compatibles con Bambu Lab que contienen vídeo Motion JPEG (MJPEG) pero cuyo índice AVI falta o está dañado. Estos archivos pueden reproducirse en un teléfono mientras que un reproductor de vídeo de escritorio no consigue avanzar o retroceder correctamente o se detiene antes del final.</translation>
    </message>
    <message>
        <source>VLC media player</source>
        <translation>Reproductor multimedia VLC</translation>
    </message>
    <message>
        <source>vlc videolan media player download mac video player linux</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>vlc videolan reproductor multimedia vídeo descargar descarga linux</translation>
    </message>
    <message>
        <source>VLC is not required to use Reelmend, but it can be useful for testing troublesome AVI files and playing many video formats on this computer.</source>
        <translation>VLC no es necesario para usar Reelmend, pero puede ser útil para probar archivos AVI problemáticos y reproducir muchos formatos de vídeo en este equipo.</translation>
    </message>
    <message>
        <source>Keeping Reelmend up to date</source>
        <translation>Mantener Reelmend actualizado</translation>
    </message>
    <message>
        <source>updates check update daily automatic background silent latest version new version check for updates</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>actualizaciones actualización buscar comprobar diaria automática segundo plano silenciosa última versión nueva</translation>
    </message>
    <message>
        <source>The Quillbrook website edition silently checks for a newer version when the app is used, with network checks limited to no more than once every 24 hours. If the app remains open for several days, it continues checking on that schedule. Automatic checks never interrupt you when the server is unavailable. You can test the same update connection at any time from Help ▸ Check for Updates…. A newer version appears as an update notice; otherwise the manual check confirms that you are up to date.</source>
        <translation>La edición del sitio web de Quillbrook busca en silencio una versión más reciente cuando se usa la aplicación, con comprobaciones de red limitadas a una como máximo cada 24 horas. Si la aplicación permanece abierta varios días, sigue comprobando con esa frecuencia. Las comprobaciones automáticas nunca te interrumpen cuando el servidor no está disponible. Puedes probar la misma conexión de actualización en cualquier momento desde «Ayuda ▸ Buscar actualizaciones…». Una versión más reciente aparece como aviso de actualización; si no, la comprobación manual confirma que tienes la última versión.</translation>
    </message>
    <message>
        <source>What the repair does</source>
        <translation>Qué hace la reparación</translation>
    </message>
    <message>
        <source>repair lossless jpeg frames quicktime mov no recompression quality</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>reparación reparar sin pérdida jpeg fotogramas quicktime mov recompresión calidad</translation>
    </message>
    <message>
        <source>The app reads the recoverable JPEG video frames and writes them into a newly indexed QuickTime MOV container. It does not recompress the frames, so image quality is preserved and conversion is normally fast.</source>
        <translation>La aplicación lee los fotogramas JPEG recuperables del vídeo y los escribe en un nuevo contenedor QuickTime MOV indexado. No vuelve a comprimir los fotogramas, así que la calidad de imagen se conserva y la conversión suele ser rápida.</translation>
    </message>
    <message>
        <source>Important limitations</source>
        <translation>Limitaciones importantes</translation>
    </message>
    <message>
        <source>limitations missing frames codecs incompatible cannot repair every avi</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>limitaciones límites fotogramas faltantes perdidos códecs códec incompatible reparar todos avi</translation>
    </message>
    <message>
        <source>The app cannot recreate frames that were never recorded or are physically missing from the AVI. It is not a general repair tool for every AVI codec. Files that do not contain compatible Motion JPEG frames may be rejected rather than converted incorrectly.</source>
        <translation>La aplicación no puede recrear fotogramas que nunca se grabaron o que faltan físicamente en el AVI. No es una herramienta de reparación general para cualquier códec AVI. Los archivos que no contengan fotogramas Motion JPEG compatibles pueden rechazarse en lugar de convertirse de forma incorrecta.</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Conversión automática</translation>
    </message>
    <message>
        <source>Starts repairing as soon as a compatible AVI file is added.</source>
        <translation>Empieza a reparar en cuanto se añade un archivo AVI compatible.</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Mostrar al terminar</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Reproducción automática</translation>
    </message>
    <message>
        <source>Sharing a print</source>
        <translation>Compartir una impresión</translation>
    </message>
    <message>
        <source>share mp4 h264 post upload send phone messenger video site social length hold size small</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>compartir mp4 h264 publicar subir enviar teléfono móvil mensajería sitio vídeo redes sociales duración pausa tamaño pequeño</translation>
    </message>
    <message>
        <source>Click Share… on a repaired video, or choose File ▸ Share Video…, to make a small MP4 that phones, messengers and video sites take. Choose how long it lasts (60, 30 or 15 seconds, or the whole print at its own speed), how long the finished print stays on screen at the end, and its size. The MP4 is saved beside the repaired movie as its name followed by _share.mp4, or in the chosen output folder; the AVI and the repaired MOV are never changed.</source>
        <translation>Haz clic en «Compartir…» en un vídeo reparado, o elige «Archivo ▸ Compartir vídeo…», para crear un MP4 pequeño que aceptan los teléfonos, las aplicaciones de mensajería y los sitios de vídeo. Elige cuánto dura (60, 30 o 15 segundos, o la impresión completa a su propia velocidad), cuánto tiempo permanece en pantalla la impresión terminada al final y su tamaño. El MP4 se guarda junto a la película reparada, con su nombre seguido de _share.mp4, o en la carpeta de destino elegida; el AVI y el MOV reparado nunca se modifican.</translation>
    </message>
    <message>
        <source>Fetching from a printer</source>
        <translation>Descargar desde una impresora</translation>
    </message>
    <message>
        <source>fetch new printer network lan mode add printer access code trust key fingerprint download card delete secret store keyring kwallet</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation>descargar nuevos impresora red lan modo añadir impresora código acceso confiar clave huella tarjeta borrar llavero secretos kwallet</translation>
    </message>
    <message>
        <source>The printer must be on the same network as this computer, with LAN mode turned on. Click Add Printer… in the Printers section or choose File ▸ Add Printer…, pick the printer or type its address, and enter its access code from Settings ▸ Network on the printer&apos;s screen.

Before the code is sent, Reelmend shows the printer&apos;s key fingerprint; trusting it adds the printer. If the printer&apos;s key later changes, Reelmend stops fetching from it until you remove the printer and add it again.

Click Fetch New on a printer for every finished timelapse not fetched before, or Fetch for one. While Reelmend is open, each print&apos;s timelapse is also fetched as the print finishes (an option). Fetched timelapses go to the folder set in Options…, each AVI beside its repaired movie.

Deleting timelapses from the printer is off by default; when on, a timelapse is deleted only after its video and movie are complete and saved.

The access code is kept in the desktop&apos;s secret store (GNOME Keyring or KWallet), never in the settings file; without one, Reelmend keeps it only until it quits.</source>
        <translation>La impresora debe estar en la misma red que este ordenador, con el modo LAN activado. Haz clic en «Añadir impresora…» en la sección Impresoras o elige Archivo ▸ Añadir impresora…, elige la impresora o escribe su dirección e introduce su código de acceso (Ajustes ▸ Red en la pantalla de la impresora).

Antes de enviar el código, Reelmend muestra la huella de la clave de la impresora; al confiar en ella se añade la impresora. Si la clave de la impresora cambia más adelante, Reelmend deja de descargar de ella hasta que quites la impresora y la vuelvas a añadir.

Haz clic en «Descargar nuevos» en una impresora para cada timelapse terminado que aún no se haya descargado, o en «Descargar» para uno solo. Mientras Reelmend está abierto, el timelapse de cada impresión también se descarga en cuanto termina la impresión (es una opción). Los timelapses descargados van a la carpeta elegida en «Opciones…», cada AVI junto a su película reparada.

Borrar de la impresora está desactivado por omisión; si se activa, un timelapse solo se borra cuando su vídeo y su película están completos y guardados.

El código de acceso se guarda en el almacén de secretos del escritorio (Llavero de GNOME o KWallet), nunca en el archivo de ajustes; sin él, Reelmend lo guarda solo hasta que se cierra.</translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Una aplicación gratuita de Quillbrook</translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Opens the file manager and selects the repaired MOV after the batch finishes.</source>
        <translation>Abre el gestor de archivos y selecciona el MOV reparado cuando terminan todas las reparaciones.</translation>
    </message>
    <message>
        <source>Opens each fixed MOV in the default video player. Turning Auto play off also prevents the remaining items in an active playlist from opening automatically.</source>
        <translation>Abre cada MOV reparado en el reproductor de vídeo predeterminado. Desactivar «Reproducción automática» también impide que los elementos restantes de una lista de reproducción activa se abran automáticamente.</translation>
    </message>
    <message>
        <source>Open repaired videos with the default video player</source>
        <translation>Abrir los vídeos reparados con el reproductor de vídeo predeterminado</translation>
    </message>
    <message>
        <source>Get VLC from VideoLAN</source>
        <translation>Descargar VLC de VideoLAN</translation>
    </message>
</context>
<context>
    <name>PlaylistEntry</name>
    <message>
        <source>Waiting for conversion</source>
        <translation>Esperando conversión</translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation>Listo para reproducir</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Played</source>
        <translation>Reproducido</translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation>No disponible</translation>
    </message>
    <message>
        <source>• %1 sec</source>
        <extracomment>%1 is the running time in seconds, with two decimals.</extracomment>
        <translation>• %1 s</translation>
    </message>
    <message numerus="yes">
        <source>Playlist • %n video(s)</source>
        <translation>
            <numerusform>Lista de reproducción • %n vídeo</numerusform>
            <numerusform>Lista de reproducción • %n vídeos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PrinterCard</name>
    <message>
        <source>New</source>
        <extracomment>A timelapse on the printer&apos;s card that was not fetched yet.</extracomment>
        <translation>Nuevo</translation>
    </message>
    <message>
        <source>Recording</source>
        <extracomment>A timelapse the printer is still recording.</extracomment>
        <translation>Grabando</translation>
    </message>
    <message>
        <source>Fetched</source>
        <extracomment>A timelapse on the printer&apos;s card that was fetched before.</extracomment>
        <translation>Descargado</translation>
    </message>
</context>
<context>
    <name>PrinterDiscovery</name>
    <message>
        <source>Cannot listen for printers on the network: %1</source>
        <extracomment>%1 is the reason from the system, such as &quot;Address already in use&quot;.</extracomment>
        <translation>No se puede escuchar a las impresoras de la red: %1</translation>
    </message>
</context>
<context>
    <name>PrinterStatus</name>
    <message>
        <source>Connecting…</source>
        <translation>Conectando…</translation>
    </message>
    <message>
        <source>Offline</source>
        <translation>Sin conexión</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Finished</source>
        <extracomment>The printer&apos;s last print finished.</extracomment>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Print stopped</source>
        <extracomment>The printer&apos;s last print failed or was stopped on the printer.</extracomment>
        <translation>Impresión detenida</translation>
    </message>
    <message>
        <source>Key changed</source>
        <extracomment>The printer shows another key than the one trusted for it.</extracomment>
        <translation>Clave cambiada</translation>
    </message>
    <message>
        <source>Printing — %1 %</source>
        <extracomment>%1 is the percentage printed.</extracomment>
        <translation>Imprimiendo — %1 %</translation>
    </message>
    <message>
        <source>Printing %1 — %2 %</source>
        <extracomment>%1 is the print job&apos;s name, %2 the percentage printed.</extracomment>
        <translation>Imprimiendo %1 — %2 %</translation>
    </message>
    <message>
        <source>Printing</source>
        <translation>Imprimiendo</translation>
    </message>
    <message>
        <source>Printing %1</source>
        <extracomment>%1 is the print job&apos;s name.</extracomment>
        <translation>Imprimiendo %1</translation>
    </message>
</context>
<context>
    <name>Printers</name>
    <message>
        <source>%1 could not be reached.</source>
        <translation>No se pudo contactar con %1.</translation>
    </message>
    <message>
        <source>No secure connection could be made to %1.</source>
        <translation>No se pudo establecer una conexión segura con %1.</translation>
    </message>
    <message>
        <source>%1 shows another key than the one you trusted, so nothing was sent to it. If the printer was reset, remove it and add it again.</source>
        <translation>%1 muestra una clave distinta de la que aceptó, así que no se le envió nada. Si la impresora se restableció, quítela y vuelva a añadirla.</translation>
    </message>
    <message>
        <source>%1 did not accept the access code.</source>
        <translation>%1 no aceptó el código de acceso.</translation>
    </message>
    <message>
        <source>%1 refused another connection; close other programs using it.</source>
        <translation>%1 rechazó otra conexión; cierre los demás programas que la usan.</translation>
    </message>
    <message>
        <source>The transfer from %1 failed.</source>
        <translation>La transferencia desde %1 falló.</translation>
    </message>
    <message>
        <source>The fetch from %1 was cancelled.</source>
        <translation>Se canceló la descarga desde %1.</translation>
    </message>
    <message>
        <source>Fetching from %1 failed: %2</source>
        <translation>Falló la descarga desde %1: %2</translation>
    </message>
    <message>
        <source>%1 is still being recorded on %2.</source>
        <translation>%1 aún se está grabando en %2.</translation>
    </message>
    <message>
        <source>%1 is no longer on the card of %2.</source>
        <translation>%1 ya no está en la tarjeta de %2.</translation>
    </message>
    <message>
        <source>%1 from %2 could not be fetched: %3</source>
        <translation>No se pudo descargar %1 de %2: %3</translation>
    </message>
    <message>
        <source>The access code of %1 could not be read from the secret store.</source>
        <translation>No se pudo leer el código de acceso de %1 del almacén de secretos.</translation>
    </message>
    <message>
        <source>The access code could not be kept in the secret store.</source>
        <translation>No se pudo guardar el código de acceso en el almacén de secretos.</translation>
    </message>
    <message>
        <source>The key of %1 is not known yet; look the printer up first.</source>
        <translation>Aún no se conoce la clave de %1; busque primero la impresora.</translation>
    </message>
    <message>
        <source>%1 was fetched and repaired, but could not be deleted from %2: %3</source>
        <extracomment>%1 is the timelapse&apos;s name on the card, %2 the printer, %3 the reason.</extracomment>
        <translation>%1 se descargó y reparó, pero no se pudo borrar de %2: %3</translation>
    </message>
    <message>
        <source>The printer at %1 now shows another key than the one you saw. Continue again to see its key.</source>
        <translation>La impresora en %1 muestra ahora otra clave distinta de la que viste. Vuelve a hacer clic en «Continuar» para ver su clave.</translation>
    </message>
</context>
<context>
    <name>RepairRow</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Inspecting</source>
        <translation>Analizando</translation>
    </message>
    <message>
        <source>Repairing %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>Reparando %1 %</translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation>Reparado</translation>
    </message>
    <message>
        <source>Previously converted</source>
        <translation>Ya convertido</translation>
    </message>
    <message>
        <source>Could not repair</source>
        <translation>No se pudo reparar</translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec</source>
        <extracomment>%n frames, then %1 seconds with two decimals.</extracomment>
        <translation>
            <numerusform>%n fotograma • %1 s</numerusform>
            <numerusform>%n fotogramas • %1 s</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation>%1 s</translation>
    </message>
    <message>
        <source>damaged data skipped</source>
        <translation>datos dañados omitidos</translation>
    </message>
    <message>
        <source>frame rate unknown, 24 fps used</source>
        <translation>velocidad de fotogramas desconocida, se usaron 24 fps</translation>
    </message>
    <message numerus="yes">
        <source>%n damaged frame(s) skipped</source>
        <translation>
            <numerusform>%n fotograma dañado omitido</numerusform>
            <numerusform>%n fotogramas dañados omitidos</numerusform>
        </translation>
    </message>
    <message>
        <source>Downloading %1%</source>
        <extracomment>%1 is the percentage downloaded from the printer.</extracomment>
        <translation>Descargando %1 %</translation>
    </message>
</context>
<context>
    <name>ShareError</name>
    <message>
        <source>The video file could not be opened.</source>
        <translation>No se pudo abrir el archivo de vídeo.</translation>
    </message>
    <message>
        <source>This file is neither a timelapse AVI nor a QuickTime movie.</source>
        <translation>Este archivo no es ni un AVI timelapse ni una película QuickTime.</translation>
    </message>
    <message>
        <source>The video is not Motion JPEG.</source>
        <translation>El vídeo no es Motion JPEG.</translation>
    </message>
    <message>
        <source>No frame of the video could be decoded.</source>
        <translation>No se pudo decodificar ningún fotograma del vídeo.</translation>
    </message>
    <message>
        <source>The share&apos;s length, hold or size is out of range.</source>
        <translation>La duración, el tiempo final en pantalla o el tamaño están fuera del intervalo permitido.</translation>
    </message>
    <message>
        <source>This system&apos;s FFmpeg cannot encode H.264 (libx264 is missing).</source>
        <translation>El FFmpeg de este sistema no puede codificar H.264 (falta libx264).</translation>
    </message>
    <message>
        <source>The video could not be encoded.</source>
        <translation>No se pudo codificar el vídeo.</translation>
    </message>
    <message>
        <source>The MP4 file could not be created.</source>
        <translation>No se pudo crear el archivo MP4.</translation>
    </message>
    <message>
        <source>The share was cancelled.</source>
        <translation>Se ha cancelado la operación de compartir.</translation>
    </message>
    <message>
        <source>Not enough memory to share this file.</source>
        <translation>No hay memoria suficiente para preparar este archivo para compartir.</translation>
    </message>
</context>
<context>
    <name>VideoRepairError</name>
    <message>
        <source>The AVI file could not be opened.</source>
        <translation>No se pudo abrir el archivo AVI.</translation>
    </message>
    <message>
        <source>This file is not a supported AVI video.</source>
        <translation>Este archivo no es un vídeo AVI admitido.</translation>
    </message>
    <message>
        <source>The AVI does not contain Motion JPEG video.</source>
        <translation>El AVI no contiene vídeo Motion JPEG.</translation>
    </message>
    <message>
        <source>No recoverable Motion JPEG frames were found.</source>
        <translation>No se encontraron fotogramas Motion JPEG recuperables.</translation>
    </message>
    <message>
        <source>The video width or height is missing or invalid.</source>
        <translation>El ancho o el alto del vídeo falta o no es válido.</translation>
    </message>
    <message>
        <source>The video frame rate is missing or invalid.</source>
        <translation>La velocidad de fotogramas del vídeo falta o no es válida.</translation>
    </message>
    <message>
        <source>The AVI appears to be truncated before a complete frame could be recovered.</source>
        <translation>El AVI parece estar truncado antes de que se pudiera recuperar un fotograma completo.</translation>
    </message>
    <message>
        <source>The repaired MOV file could not be created.</source>
        <translation>No se pudo crear el archivo MOV reparado.</translation>
    </message>
    <message>
        <source>The repair was cancelled.</source>
        <translation>Se ha cancelado la reparación.</translation>
    </message>
    <message>
        <source>Not enough memory to repair this file.</source>
        <translation>No hay memoria suficiente para reparar este archivo.</translation>
    </message>
</context>
<context>
    <name>reelmend::AboutDialog</name>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation>Acerca de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>A free app from Quillbrook</source>
        <translation>Una aplicación gratuita de Quillbrook</translation>
    </message>
    <message>
        <source>This app rebuilds a playable QuickTime MOV file directly from the Motion JPEG frames in a Bambu Lab compatible 3D printer AVI timelapse. It does not recompress the video and does not alter the original file.</source>
        <translation>Esta aplicación reconstruye un archivo QuickTime MOV reproducible directamente a partir de los fotogramas Motion JPEG de un timelapse AVI de una impresora 3D compatible con Bambu Lab. No vuelve a comprimir el vídeo ni modifica el archivo original.</translation>
    </message>
    <message>
        <source>Update checking</source>
        <translation>Comprobación de actualizaciones</translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation>Última comprobación</translation>
    </message>
    <message>
        <source>Next automatic check</source>
        <translation>Próxima comprobación automática</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Reelmend looks for a new version by itself at most once a day, without interrupting you. The dates above say when it last looked and when it will look next.</source>
        <translation>Reelmend busca por sí solo una versión nueva como mucho una vez al día, sin molestarte. Las fechas de arriba indican cuándo buscó por última vez y cuándo buscará de nuevo.</translation>
    </message>
    <message>
        <source>Updates come from your distribution&apos;s package manager.</source>
        <translation>Las actualizaciones llegan a través del gestor de paquetes de tu distribución.</translation>
    </message>
    <message>
        <source>Updates</source>
        <translation>Actualizaciones</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Not yet checked</source>
        <translation>Aún no comprobado</translation>
    </message>
    <message>
        <source>When the app is next used</source>
        <translation>La próxima vez que se use la aplicación</translation>
    </message>
    <message>
        <source>Due now</source>
        <translation>Ahora</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation>Comprobar ahora</translation>
    </message>
</context>
<context>
    <name>reelmend::ActionBar</name>
    <message>
        <source>Lossless repair • no recompression • originals preserved</source>
        <translation>Reparación sin pérdida • sin recompresión • originales intactos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation>Conversión automática</translation>
    </message>
    <message>
        <source>Begin repairing immediately whenever AVI files are added</source>
        <translation>Empezar a reparar en cuanto se añadan archivos AVI</translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation>Reparando…</translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation>Iniciar reparación</translation>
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
        <translation>Añadir impresora</translation>
    </message>
    <message>
        <source>Printers on this network</source>
        <translation>Impresoras en esta red</translation>
    </message>
    <message>
        <source>Listening for printers…</source>
        <translation>Buscando impresoras…</translation>
    </message>
    <message>
        <source>Or type its address</source>
        <translation>O escribe su dirección</translation>
    </message>
    <message>
        <source>Host name or IP address</source>
        <translation>Nombre de host o dirección IP</translation>
    </message>
    <message>
        <source>Printer address</source>
        <translation>Dirección de la impresora</translation>
    </message>
    <message>
        <source>Access code</source>
        <translation>Código de acceso</translation>
    </message>
    <message>
        <source>Show</source>
        <translation>Mostrar</translation>
    </message>
    <message>
        <source>Show the access code</source>
        <translation>Mostrar el código de acceso</translation>
    </message>
    <message>
        <source>Settings ▸ Network on the printer&apos;s screen</source>
        <translation>Ajustes ▸ Red en la pantalla de la impresora</translation>
    </message>
    <message>
        <source>No secret store is running, so Reelmend keeps the access code only until it quits.</source>
        <translation>No hay ningún almacén de secretos, así que Reelmend guarda el código de acceso solo hasta que se cierre.</translation>
    </message>
    <message>
        <source>Serial number</source>
        <translation>Número de serie</translation>
    </message>
    <message>
        <source>Key fingerprint (SHA-256)</source>
        <translation>Huella de la clave (SHA-256)</translation>
    </message>
    <message>
        <source>Compare it with the printer&apos;s if you can: the access code is sent only once you trust this key.</source>
        <translation>Compárala con la de la impresora si puedes: el código de acceso solo se envía cuando confíes en esta clave.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Trust and Add</source>
        <translation>Confiar y añadir</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <extracomment>A printer heard on the network, as a screen reader says it: its name and model, then its address.</extracomment>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>“%1” at %2 answered with this key.</source>
        <extracomment>%1 is the printer&apos;s name, %2 its address.</extracomment>
        <translation>«%1» en %2 ha respondido con esta clave.</translation>
    </message>
    <message>
        <source>The printer at %1 answered with this key.</source>
        <translation>La impresora en %1 ha respondido con esta clave.</translation>
    </message>
    <message>
        <source>Careful: the printer announced the serial %1, but this key names %2. Trust it only if %2 is the serial on the printer.</source>
        <extracomment>%1 is the serial the printer announced on the network, %2 the one its key names.</extracomment>
        <translation>Cuidado: la impresora se anunció con el número de serie %1, pero esta clave indica %2. Confía en ella solo si %2 es el número de serie de la impresora.</translation>
    </message>
    <message>
        <source>Checking the access code…</source>
        <translation>Comprobando el código de acceso…</translation>
    </message>
    <message>
        <source>Connecting to the printer…</source>
        <translation>Conectando con la impresora…</translation>
    </message>
</context>
<context>
    <name>reelmend::AppModel</name>
    <message>
        <source>No application is set to open folders. Install a file manager, or choose one in your desktop&apos;s settings.</source>
        <translation>No hay ninguna aplicación configurada para abrir carpetas. Instala un gestor de archivos o elige uno en la configuración de tu escritorio.</translation>
    </message>
    <message>
        <source>No application is set to open MOV files. Install a video player such as VLC, or choose one in your desktop&apos;s settings.</source>
        <translation>No hay ninguna aplicación configurada para abrir archivos MOV. Instala un reproductor de vídeo como VLC o elige uno en la configuración de tu escritorio.</translation>
    </message>
    <message numerus="yes">
        <source>%n folders</source>
        <extracomment>Stands for the file name in an error message when several folders are meant.</extracomment>
        <translation>
            <numerusform>%n carpeta</numerusform>
            <numerusform>%n carpetas</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</source>
        <comment>the folder or folders named in the message</comment>
        <translation>
            <numerusform>Reelmend no puede escribir en esta carpeta, así que los archivos MOV reparados no se pueden guardar junto a los AVI. Elige otra carpeta para ellos.</numerusform>
            <numerusform>Reelmend no puede escribir en estas carpetas, así que los archivos MOV reparados no se pueden guardar junto a los AVI. Elige otra carpeta para ellos.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
    <message>
        <source>Playlist video</source>
        <translation>Vídeo de la lista de reproducción</translation>
    </message>
    <message>
        <source>The fixed MOV could not be found at its saved location.</source>
        <translation>No se encontró el MOV reparado en la ubicación guardada.</translation>
    </message>
    <message>
        <source>Shared video saved as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Vídeo para compartir guardado como %1</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled. %n video(s) left to repair.</source>
        <translation>
            <numerusform>Reparación cancelada. Queda %n vídeo por reparar.</numerusform>
            <numerusform>Reparación cancelada. Quedan %n vídeos por reparar.</numerusform>
        </translation>
    </message>
    <message>
        <source>Choose where fetched timelapses will be saved</source>
        <translation>Elige dónde se guardarán los timelapses descargados</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
</context>
<context>
    <name>reelmend::BannerView</name>
    <message>
        <source>Close message</source>
        <translation>Cerrar mensaje</translation>
    </message>
</context>
<context>
    <name>reelmend::Banners</name>
    <message>
        <source>Not compatible: %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be used.</extracomment>
        <translation>No compatible: %1. Motivo: %2</translation>
    </message>
    <message>
        <source>This AVI was rejected: %1. Compatibility check: %2</source>
        <translation>Se ha rechazado este AVI: %1. Comprobación de compatibilidad: %2</translation>
    </message>
    <message>
        <source>That video cannot be converted: %1. Why: %2</source>
        <translation>Ese vídeo no se puede convertir: %1. Causa: %2</translation>
    </message>
    <message>
        <source>Could not process %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 what went wrong.</extracomment>
        <translation>No se pudo procesar %1. Motivo: %2</translation>
    </message>
    <message>
        <source>A new repair error occurred for %1: %2</source>
        <translation>Nuevo error de reparación en %1: %2</translation>
    </message>
    <message>
        <source>This attempt failed for %1. Details: %2</source>
        <translation>Este intento falló con %1. Detalles: %2</translation>
    </message>
</context>
<context>
    <name>reelmend::DropZoneView</name>
    <message>
        <source>Drop one or more AVI timelapses here</source>
        <translation>Suelta aquí uno o varios timelapses AVI</translation>
    </message>
    <message>
        <source>Designed for Bambu Lab printer AVI timelapses. Your original files are never changed.</source>
        <translation>Pensado para timelapses AVI de impresoras Bambu Lab. Tus archivos originales nunca se modifican.</translation>
    </message>
    <message>
        <source>Choose AVI Files…</source>
        <translation>Elegir archivos AVI…</translation>
    </message>
</context>
<context>
    <name>reelmend::FolderPermissions</name>
    <message>
        <source>Choose where repaired MOV files will be saved</source>
        <translation>Elegir dónde se guardarán los archivos MOV reparados</translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Beside each original AVI file (default)</source>
        <translation>Junto a cada archivo AVI original (predeterminado)</translation>
    </message>
    <message>
        <source>Custom folder: %1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation>Carpeta personalizada: %1</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpDialog</name>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation>Ayuda de Quillbrook Reelmend</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
    <message>
        <source>Repair compatible AVI timelapses into playable MOV files</source>
        <translation>Repara timelapses AVI compatibles y conviértelos en archivos MOV reproducibles</translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation>Buscar en la ayuda</translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <extracomment>An automatic option in bold, then what it does.</extracomment>
        <translation>&lt;b&gt;%1:&lt;/b&gt; %2</translation>
    </message>
    <message>
        <source>All three options are enabled on first launch. Any changes you make are remembered the next time the app opens.</source>
        <translation>Las tres opciones están activadas la primera vez que se inicia la aplicación. Los cambios que hagas se recuerdan la próxima vez que la abras.</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
</context>
<context>
    <name>reelmend::HelpSearchField</name>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
</context>
<context>
    <name>reelmend::MainWindow</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
</context>
<context>
    <name>reelmend::OutputFolderBox</name>
    <message>
        <source>Save repaired MOV files</source>
        <translation>Guardar archivos MOV reparados</translation>
    </message>
    <message>
        <source>Use Original Folders</source>
        <translation>Usar carpetas originales</translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation>Mostrar al terminar</translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation>Reproducción automática</translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation>Cambiar carpeta…</translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation>Elegir otra carpeta…</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistCardView</name>
    <message>
        <source>Collapse playlist</source>
        <translation>Contraer lista de reproducción</translation>
    </message>
    <message>
        <source>Expand playlist</source>
        <translation>Expandir lista de reproducción</translation>
    </message>
    <message>
        <source>Resume</source>
        <extracomment>Goes on playing the playlist after the user played a video themselves.</extracomment>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Skip</source>
        <extracomment>Opens the playlist&apos;s next video now.</extracomment>
        <translation>Saltar</translation>
    </message>
    <message>
        <source>Stop</source>
        <extracomment>Stops playing the playlist; its videos not yet played stay in the list.</extracomment>
        <translation>Detener</translation>
    </message>
    <message>
        <source>Paused</source>
        <extracomment>The playlist waits after the user played a video themselves.</extracomment>
        <translation>En pausa</translation>
    </message>
    <message>
        <source>Stopped</source>
        <extracomment>The user stopped the playlist before all its videos played.</extracomment>
        <translation>Detenida</translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistsSection</name>
    <message>
        <source>Playlists</source>
        <translation>Listas de reproducción</translation>
    </message>
    <message>
        <source>Clear Playlists</source>
        <translation>Limpiar listas</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardEntryView</name>
    <message>
        <source>Fetch</source>
        <extracomment>Downloads this one timelapse from the printer and repairs it.</extracomment>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Fetch %1</source>
        <extracomment>%1 is the timelapse&apos;s name.</extracomment>
        <translation>Descargar %1</translation>
    </message>
    <message>
        <source>The printer is still recording this timelapse.</source>
        <translation>La impresora aún está grabando este timelapse.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterCardView</name>
    <message>
        <source>Fetch New</source>
        <extracomment>Fetches every complete timelapse on the printer&apos;s card not fetched before.</extracomment>
        <translation>Descargar nuevos</translation>
    </message>
    <message>
        <source>Fetch and repair every new timelapse on the printer</source>
        <translation>Descargar y reparar cada timelapse nuevo de la impresora</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Quitar impresora</translation>
    </message>
    <message>
        <source>Removes %1 from the window</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>Quita %1 de la ventana</translation>
    </message>
    <message>
        <source>Could not read the card.</source>
        <translation>No se pudo leer la tarjeta.</translation>
    </message>
    <message>
        <source>Reading the card…</source>
        <translation>Leyendo la tarjeta…</translation>
    </message>
    <message>
        <source>No timelapses on the card.</source>
        <translation>No hay timelapses en la tarjeta.</translation>
    </message>
    <message>
        <source>Hide the timelapses on the card</source>
        <translation>Ocultar los timelapses de la tarjeta</translation>
    </message>
    <message>
        <source>Show the timelapses on the card</source>
        <translation>Mostrar los timelapses de la tarjeta</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterFetchRows</name>
    <message>
        <source>The repair was cancelled.</source>
        <translation>Se canceló la reparación.</translation>
    </message>
</context>
<context>
    <name>reelmend::PrinterOptionsDialog</name>
    <message>
        <source>Printer Options</source>
        <translation>Opciones de impresora</translation>
    </message>
    <message>
        <source>Folder for fetched timelapses</source>
        <translation>Carpeta para los timelapses descargados</translation>
    </message>
    <message>
        <source>Choose…</source>
        <translation>Elegir…</translation>
    </message>
    <message>
        <source>Choose the folder fetched timelapses and their movies go to</source>
        <translation>Elegir la carpeta a la que van los timelapses descargados y sus películas</translation>
    </message>
    <message>
        <source>Use Default</source>
        <extracomment>Fetched timelapses go to the default folder again.</extracomment>
        <translation>Usar la predeterminada</translation>
    </message>
    <message>
        <source>Fetch each print&apos;s timelapse when it finishes</source>
        <translation>Descargar el timelapse de cada impresión en cuanto termine</translation>
    </message>
    <message>
        <source>Delete from the printer after repair</source>
        <translation>Borrar de la impresora tras la reparación</translation>
    </message>
    <message>
        <source>Only after the video and its movie are complete and saved.</source>
        <translation>Solo cuando el vídeo y su película están completos y guardados.</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>reelmend::PrintersSection</name>
    <message>
        <source>Printers</source>
        <translation>Impresoras</translation>
    </message>
    <message>
        <source>Add Printer…</source>
        <translation>Añadir impresora…</translation>
    </message>
    <message>
        <source>Options…</source>
        <translation>Opciones…</translation>
    </message>
    <message>
        <source>Where fetched timelapses go, and when they are fetched</source>
        <translation>Adónde van los timelapses descargados y cuándo se descargan</translation>
    </message>
    <message>
        <source>Remove Printer</source>
        <translation>Quitar impresora</translation>
    </message>
    <message>
        <source>Remove “%1”?</source>
        <extracomment>%1 is the printer&apos;s name.</extracomment>
        <translation>¿Quitar «%1»?</translation>
    </message>
    <message>
        <source>Reelmend forgets the printer and its access code. The record of the timelapses fetched from it is kept, so adding it again does not fetch them again.</source>
        <translation>Reelmend olvida la impresora y su código de acceso. Se conserva el registro de los timelapses ya descargados, así que al volver a añadirla no se descargan de nuevo.</translation>
    </message>
</context>
<context>
    <name>reelmend::RepairRowView</name>
    <message>
        <source>Remove from list</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>MP4</source>
        <extracomment>A button on a row that was shared: the MP4 made of it.</extracomment>
        <translation>MP4</translation>
    </message>
    <message>
        <source>Open MP4</source>
        <translation>Abrir MP4</translation>
    </message>
    <message>
        <source>Shared as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation>Compartido como %1</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop fetching from the printer</source>
        <translation>Dejar de descargar de la impresora</translation>
    </message>
</context>
<context>
    <name>reelmend::SavedPlaylists</name>
    <message>
        <source>Finished</source>
        <translation>Terminada</translation>
    </message>
    <message>
        <source>Playing</source>
        <translation>Reproduciendo</translation>
    </message>
    <message>
        <source>Queued</source>
        <translation>En cola</translation>
    </message>
</context>
<context>
    <name>reelmend::ShareDialog</name>
    <message>
        <source>Share Video</source>
        <translation>Compartir vídeo</translation>
    </message>
    <message>
        <source>Makes a small MP4 of %1 that phones, messengers and video sites take.</source>
        <translation>Crea un MP4 pequeño de %1 que aceptan los teléfonos, las aplicaciones de mensajería y los sitios de vídeo.</translation>
    </message>
    <message>
        <source>Whole print</source>
        <translation>Impresión completa</translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The length of the shared video, in seconds.</extracomment>
        <translation>
            <numerusform>%n segundo</numerusform>
            <numerusform>%n segundos</numerusform>
        </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Duración:</translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation> s</translation>
    </message>
    <message>
        <source>Hold the finished print:</source>
        <translation>Mostrar impresión terminada:</translation>
    </message>
    <message>
        <source>1080 lines (Full HD)</source>
        <translation>1080 líneas (Full HD)</translation>
    </message>
    <message>
        <source>720 lines (HD)</source>
        <translation>720 líneas (HD)</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Tamaño:</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Make MP4</source>
        <translation>Crear MP4</translation>
    </message>
    <message numerus="yes">
        <source>About %1 s from %Ln frame(s), %2 lines</source>
        <extracomment>What the MP4 will be: %1 its length in seconds, %Ln the frames it is made from, %2 its height in lines, as &quot;about 30 s from 1,800 frames, 1080 lines&quot;.</extracomment>
        <translation>
            <numerusform>Unos %1 s a partir de %Ln fotograma, %2 líneas</numerusform>
            <numerusform>Unos %1 s a partir de %Ln fotogramas, %2 líneas</numerusform>
        </translation>
    </message>
    <message>
        <source>“%1” is taken, so the MP4 will be “%2”.</source>
        <extracomment>%1 is the MP4&apos;s usual name, %2 the name it gets instead.</extracomment>
        <translation>«%1» ya existe, así que el MP4 será «%2».</translation>
    </message>
</context>
<context>
    <name>reelmend::ThumbnailView</name>
    <message>
        <source>Thumbnail</source>
        <translation>Miniatura</translation>
    </message>
    <message>
        <source>Last frame of %1</source>
        <translation>Último fotograma de %1</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateChecker</name>
    <message>
        <source>Previous check recorded</source>
        <translation>Comprobación anterior registrada</translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation>Comprobando…</translation>
    </message>
    <message>
        <source>Last check failed</source>
        <translation>Falló la última comprobación</translation>
    </message>
    <message>
        <source>Unable to check for updates right now. Please try again later.</source>
        <translation>No se pueden buscar actualizaciones en este momento. Inténtalo de nuevo más tarde.</translation>
    </message>
    <message>
        <source>Update available — %1</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Actualización disponible — %1</translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation>Actualizado</translation>
    </message>
    <message>
        <source>You&apos;re up to date — Quillbrook Reelmend %1.</source>
        <translation>Tienes la última versión — Quillbrook Reelmend %1.</translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation>Aún no comprobado</translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateNoticeView</name>
    <message>
        <source>Update</source>
        <translation>Actualizar</translation>
    </message>
    <message>
        <source>Dismiss update notice</source>
        <translation>Descartar aviso de actualización</translation>
    </message>
    <message>
        <source>Quillbrook Reelmend %1 is available</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation>Quillbrook Reelmend %1 está disponible</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoList</name>
    <message>
        <source>Inspecting %1…</source>
        <translation>Analizando %1…</translation>
    </message>
    <message>
        <source>Repairing %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage done.</extracomment>
        <translation>Reparando %1 — %2 %</translation>
    </message>
    <message>
        <source>Finishing repair…</source>
        <translation>Finalizando la reparación…</translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) ready to repair</source>
        <translation>
            <numerusform>%n vídeo listo para reparar</numerusform>
            <numerusform>%n vídeos listos para reparar</numerusform>
        </translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation>Reparación completada</translation>
    </message>
    <message>
        <source>Add one or more AVI videos to begin</source>
        <translation>Añade uno o varios vídeos AVI para empezar</translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled — %n video(s) left</source>
        <translation>
            <numerusform>Reparación cancelada — queda %n vídeo</numerusform>
            <numerusform>Reparación cancelada — quedan %n vídeos</numerusform>
        </translation>
    </message>
    <message>
        <source>Waiting for the printer…</source>
        <translation>Esperando a la impresora…</translation>
    </message>
    <message>
        <source>Downloading %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage downloaded from the printer.</extracomment>
        <translation>Descargando %1 — %2 %</translation>
    </message>
</context>
<context>
    <name>reelmend::VideoRow</name>
    <message>
        <source>Play fixed video</source>
        <translation>Reproducir vídeo reparado</translation>
    </message>
    <message>
        <source>Share…</source>
        <translation>Compartir…</translation>
    </message>
    <message>
        <source>Make a small MP4 to post or send</source>
        <translation>Crear un MP4 pequeño para publicar o enviar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Stop making the MP4</source>
        <translation>Dejar de crear el MP4</translation>
    </message>
    <message>
        <source>Making MP4 %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation>Creando MP4 %1 %</translation>
    </message>
</context>
<context>
    <name>reelmend::VideosSection</name>
    <message>
        <source>Videos</source>
        <translation>Vídeos</translation>
    </message>
    <message>
        <source>Clear Repaired</source>
        <translation>Limpiar reparados</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpiar todo</translation>
    </message>
</context>
</TS>
