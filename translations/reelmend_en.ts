<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="en">
<context>
    <name>FileIntake</name>
    <message numerus="yes">
        <source>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</source>
        <translation>
            <numerusform>This selection included %n file that does not end in .avi. Only compatible AVI timelapse videos can be added.</numerusform>
            <numerusform>This selection included %n files that do not end in .avi. Only compatible AVI timelapse videos can be added.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n files were previously converted — using the existing MOV files</source>
        <translation>
            <numerusform>%n file was previously converted — using the existing MOV file</numerusform>
            <numerusform>%n files were previously converted — using the existing MOV files</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>PlaylistEntry</name>
    <message numerus="yes">
        <source>Playlist • %n video(s)</source>
        <translation>
            <numerusform>Playlist • %n video</numerusform>
            <numerusform>Playlist • %n videos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RepairRow</name>
    <message numerus="yes">
        <source>%n frame(s) • %1 sec</source>
        <extracomment>%n frames, then %1 seconds with two decimals.</extracomment>
        <translation>
            <numerusform>%n frame • %1 sec</numerusform>
            <numerusform>%n frames • %1 sec</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n damaged frame(s) skipped</source>
        <translation>
            <numerusform>%n damaged frame skipped</numerusform>
            <numerusform>%n damaged frames skipped</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>reelmend::AppModel</name>
    <message numerus="yes">
        <source>%n folders</source>
        <extracomment>Stands for the file name in an error message when several folders are meant.</extracomment>
        <translation>
            <numerusform>%n folder</numerusform>
            <numerusform>%n folders</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</source>
        <comment>the folder or folders named in the message</comment>
        <translation>
            <numerusform>Reelmend cannot write in this folder, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</numerusform>
            <numerusform>Reelmend cannot write in these folders, so the repaired MOV files cannot be saved beside the AVIs. Choose another folder for them.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled. %n video(s) left to repair.</source>
        <translation>
            <numerusform>Repair cancelled. %n video left to repair.</numerusform>
            <numerusform>Repair cancelled. %n videos left to repair.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>reelmend::ShareDialog</name>
    <message numerus="yes">
        <source>%n seconds</source>
        <extracomment>The length of the shared video, in seconds.</extracomment>
        <translation>
            <numerusform>%n second</numerusform>
            <numerusform>%n seconds</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>About %1 s from %Ln frame(s), %2 lines</source>
        <extracomment>What the MP4 will be: %1 its length in seconds, %Ln the frames it is made from, %2 its height in lines, as &quot;about 30 s from 1,800 frames, 1080 lines&quot;.</extracomment>
        <translation>
            <numerusform>About %1 s from %Ln frame, %2 lines</numerusform>
            <numerusform>About %1 s from %Ln frames, %2 lines</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>reelmend::VideoList</name>
    <message numerus="yes">
        <source>%n video(s) ready to repair</source>
        <translation>
            <numerusform>%n video ready to repair</numerusform>
            <numerusform>%n videos ready to repair</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Repair cancelled — %n video(s) left</source>
        <translation>
            <numerusform>Repair cancelled — %n video left</numerusform>
            <numerusform>Repair cancelled — %n videos left</numerusform>
        </translation>
    </message>
</context>
</TS>
