# fish completion for reelmend-share

# AVI files and movies, whatever the case of the extension, and folders to find them in.
function __reelmend_share_complete_video
    set -l token (commandline -ct)
    complete -C "__fish_command_without_completions $token" \
        | string match -r -- '(?i)^.*(?:\.avi|\.mov|/)(?:\t.*)?$'
end

# Folders only; the token may still hold the option itself ("--output-dir=DIR").
function __reelmend_share_complete_folder
    set -l token (commandline -ct | string replace -r -- '^--output-dir=' '')
    __fish_complete_directories "$token" Folder
end

complete -c reelmend-share -f -a '(__reelmend_share_complete_video)'
complete -c reelmend-share -l length -x -a 'whole 60 30 15' \
    -d 'Play for this many seconds at 30 fps before the hold, or keep every frame'
complete -c reelmend-share -l hold -x -a '0 1 2 3' \
    -d 'Show the finished print for this many seconds more at the end'
complete -c reelmend-share -l height -x -a '1080 720' -d 'At most this many lines high'
complete -c reelmend-share -l output-dir -x -a '(__reelmend_share_complete_folder)' \
    -d 'Write the MP4s into this folder instead of beside each file'
complete -c reelmend-share -l json -d 'Print one JSON object per file instead of a line of text'
complete -c reelmend-share -l quiet -d 'Show no progress bar'
complete -c reelmend-share -s h -l help -d 'Show the help and exit'
complete -c reelmend-share -l version -d 'Show the version and exit'
