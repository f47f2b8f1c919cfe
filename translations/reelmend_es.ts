<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>ApplicationMenus</name>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add AVI Files…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check for Updates…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share Video…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileDialogs</name>
    <message>
        <source>AVI videos (%1)</source>
        <extracomment>%1 is the list of file name patterns.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FileIntake</name>
    <message>
        <source>Choose compatible AVI timelapse videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose a folder of AVI timelapse videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file does not end in .avi. Choose a compatible AVI timelapse video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>No AVI files in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previously converted — using the existing MOV for %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n files were previously converted — using the existing MOV files</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>HelpTopic</name>
    <message>
        <source>How to use the app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>how to use choose avi files drag drop start repair auto convert</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag one or more AVI files into the large drop area, or click Choose AVI Files. With Auto convert enabled, repair begins immediately. Otherwise, click Start Repair.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Where repaired files are saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save repaired mov output folder beside original avi choose another folder</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>By default, each repaired MOV is saved beside its original AVI file. The original AVI is never changed. Click Choose Another Folder when you prefer one shared output folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropping the same AVI again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same avi previously converted existing fixed mov duplicate replay</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When an existing fixed MOV is found, the app does not make another copy. The matching video is selected with a green accent and border, and the existing MOV plays when Auto play is enabled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>playlist multiple videos auto play autoplay closing vlc player stop next video single click expand collapse clear playlists</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dropping several AVI files with Auto play enabled creates a playlist above the Videos list. It stays expanded while playing, then collapses to one saved line when finished. Click the playlist line or chevron once to expand or collapse it, or click Clear Playlists to remove finished playlist history. Closing the VLC or other media-player window does not stop Reelmend’s playlist; after the current video’s scheduled playback time, the app will open the next video. To stop the remaining playlist from opening automatically, turn off Auto play in Reelmend.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selection and playlist highlighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>selection highlight green current playing playlist row</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only the video involved in the current action receives the temporary green row highlight. During a multi-video playlist, the app stays near the Playlists area and highlights the currently playing entry inside the expanded playlist instead of scrolling the Videos list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incompatible-video messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>incompatible error red message banner 30 seconds failed file</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file that is not compatible displays a red message explaining why. The message remains visible for about 30 seconds unless you close it with the X. Beginning another action clears the old message immediately.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>automatic options auto convert autoplay auto play reveal when finished finder file manager</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files this app is designed to fix</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>compatible bambu lab motion jpeg mjpeg avi broken index unindexed video</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app is designed for Bambu Lab compatible 3D printer timelapse AVI files that contain Motion JPEG (MJPEG) video but have a missing or broken AVI index. These files may play on a phone while a desktop video player cannot seek correctly or stops before the end.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC media player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>vlc videolan media player download mac video player linux</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>VLC is not required to use Reelmend, but it can be useful for testing troublesome AVI files and playing many video formats on this computer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keeping Reelmend up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>updates check update daily automatic background silent latest version new version check for updates</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Quillbrook website edition silently checks for a newer version when the app is used, with network checks limited to no more than once every 24 hours. If the app remains open for several days, it continues checking on that schedule. Automatic checks never interrupt you when the server is unavailable. You can test the same update connection at any time from Help ▸ Check for Updates…. A newer version appears as an update notice; otherwise the manual check confirms that you are up to date.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What the repair does</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>repair lossless jpeg frames quicktime mov no recompression quality</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app reads the recoverable JPEG video frames and writes them into a newly indexed QuickTime MOV container. It does not recompress the frames, so image quality is preserved and conversion is normally fast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Important limitations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>limitations missing frames codecs incompatible cannot repair every avi</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The app cannot recreate frames that were never recorded or are physically missing from the AVI. It is not a general repair tool for every AVI codec. Files that do not contain compatible Motion JPEG frames may be rejected rather than converted incorrectly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starts repairing as soon as a compatible AVI file is added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharing a print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>share mp4 h264 post upload send phone messenger video site social length hold size small</source>
        <extracomment>Search words for this help topic, never shown: lower case, separated by spaces.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click Share… on a repaired video, or choose File ▸ Share Video…, to make a small MP4 that phones, messengers and video sites take. Choose how long it lasts (60, 30 or 15 seconds, or the whole print at its own speed), how long the finished print stays on screen at the end, and its size. The MP4 is saved beside the repaired movie as its name followed by _share.mp4, or in the chosen output folder; the AVI and the repaired MOV are never changed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlatformWords</name>
    <message>
        <source>A free app from Quillbrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show in file manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens the file manager and selects the repaired MOV after the batch finishes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opens each fixed MOV in the default video player. Turning Auto play off also prevents the remaining items in an active playlist from opening automatically.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open repaired videos with the default video player</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Get VLC from VideoLAN</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PlaylistEntry</name>
    <message>
        <source>Waiting for conversion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready to play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Played</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unavailable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>• %1 sec</source>
        <extracomment>%1 is the running time in seconds, with two decimals.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Playlist • %n video(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepairRow</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Inspecting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previously converted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not repair</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec • frame rate unknown, 24 fps used</source>
        <extracomment>%n frames, then %1 seconds with two decimals.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1 sec • frame rate unknown, 24 fps used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 sec</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareError</name>
    <message>
        <source>The video file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is neither a timelapse AVI nor a QuickTime movie.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video is not Motion JPEG.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No frame of the video could be decoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share&apos;s length, hold or size is out of range.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This system&apos;s FFmpeg cannot encode H.264 (libx264 is missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video could not be encoded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MP4 file could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The share was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>VideoRepairError</name>
    <message>
        <source>The AVI file could not be opened.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This file is not a supported AVI video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AVI does not contain Motion JPEG video.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No recoverable Motion JPEG frames were found.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video width or height is missing or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The video frame rate is missing or invalid.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The AVI appears to be truncated before a complete frame could be recovered.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repaired MOV file could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The repair was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::AboutDialog</name>
    <message>
        <source>About Quillbrook Reelmend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Made by Quillbrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A free app from Quillbrook</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This app rebuilds a playable QuickTime MOV file directly from the Motion JPEG frames in a Bambu Lab compatible 3D printer AVI timelapse. It does not recompress the video and does not alter the original file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update checking</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next automatic check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatic website-edition checks are silent and limited to one network request every 24 hours. This status area lets you confirm that the background checker is actually running.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates come from your distribution&apos;s package manager.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Updates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an independent third-party application and is not affiliated with, sponsored by, or endorsed by Bambu Lab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not yet checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>When the app is next used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Due now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check Now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::ActionBar</name>
    <message>
        <source>Lossless repair • no recompression • originals preserved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Begin repairing immediately whenever AVI files are added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Repair</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::AppModel</name>
    <message>
        <source>No application is set to open folders. Install a file manager, or choose one in your desktop&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No application is set to open MOV files. Install a video player such as VLC, or choose one in your desktop&apos;s settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n folders</source>
        <extracomment>Stands for the file name in an error message when several folders are meant.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</source>
        <comment>the folder or folders named in the message</comment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playlist video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The fixed MOV could not be found at its saved location.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shared video saved as %1</source>
        <extracomment>%1 is the MP4&apos;s file name.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::BannerView</name>
    <message>
        <source>Close message</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::Banners</name>
    <message>
        <source>Not compatible: %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 why it cannot be used.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This AVI was rejected: %1. Compatibility check: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>That video cannot be converted: %1. Why: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not process %1. Reason: %2</source>
        <extracomment>%1 is a file name, %2 what went wrong.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A new repair error occurred for %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This attempt failed for %1. Details: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::DropZoneView</name>
    <message>
        <source>Drop one or more AVI timelapses here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Designed for Bambu Lab printer AVI timelapses. Your original files are never changed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose AVI Files…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::FolderPermissions</name>
    <message>
        <source>Choose where repaired MOV files will be saved</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Beside each original AVI file (default)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom folder: %1</source>
        <extracomment>%1 is the folder&apos;s path.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::HelpDialog</name>
    <message>
        <source>Quillbrook Reelmend Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repair compatible AVI timelapses into playable MOV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bambu Lab is a trademark of its respective owner. Quillbrook Reelmend is an independent third-party application and is not affiliated with, sponsored by, or endorsed by Bambu Lab.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;%1:&lt;/b&gt; %2</source>
        <extracomment>An automatic option in bold, then what it does.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All three options are enabled on first launch. Any changes you make are remembered the next time the app opens.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::HelpSearchField</name>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::MainWindow</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::OutputFolderBox</name>
    <message>
        <source>Save repaired MOV files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Original Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reveal when finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto play</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change Folder…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose Another Folder…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistCardView</name>
    <message>
        <source>Collapse playlist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Expand playlist</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::PlaylistsSection</name>
    <message>
        <source>Playlists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Playlists</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::RepairRowView</name>
    <message>
        <source>Remove from list</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::SavedPlaylists</name>
    <message>
        <source>Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Playing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Queued</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::ShareDialog</name>
    <message>
        <source>Share Video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Makes a small MP4 of %1 that phones, messengers and video sites take.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole print</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The length of the shared video, in seconds.</extracomment>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Length:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> s</source>
        <extracomment>After a number of seconds.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hold the finished print:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1080 lines (Full HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>720 lines (HD)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make MP4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::ThumbnailView</name>
    <message>
        <source>Thumbnail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last frame of %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateChecker</name>
    <message>
        <source>Previous check recorded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checking…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Last check failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to check for updates right now. Please try again later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Update available — %1</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up to date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;re up to date — Quillbrook Reelmend %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked yet</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::UpdateNoticeView</name>
    <message>
        <source>Update</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dismiss update notice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quillbrook Reelmend %1 is available</source>
        <extracomment>%1 is the newer version.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::VideoList</name>
    <message>
        <source>Inspecting %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Repairing %1 — %2%</source>
        <extracomment>%1 is the file name, %2 the percentage done.</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finishing repair…</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n video(s) ready to repair</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Repair complete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add one or more AVI videos to begin</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::VideoRow</name>
    <message>
        <source>Play fixed video</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make a small MP4 to post or send</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop making the MP4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Making MP4 %1%</source>
        <extracomment>%1 is the percentage done.</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>reelmend::VideosSection</name>
    <message>
        <source>Videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear Repaired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
