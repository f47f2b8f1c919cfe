# fish completion for reelmend-repair

# Folders (which stand for the AVIs inside) and AVI files, whatever the case of the extension.
function __reelmend_repair_complete_avi
    set -l token (commandline -ct)
    complete -C "__fish_command_without_completions $token" \
        | string match -r -- '(?i)^.*(?:\.avi|/)(?:\t.*)?$'
end

# Folders only; the token may still hold the option itself ("--output-dir=DIR").
function __reelmend_repair_complete_folder
    set -l token (commandline -ct | string replace -r -- '^--output-dir=' '')
    __fish_complete_directories "$token" Folder
end

complete -c reelmend-repair -f -n 'not __fish_contains_opt watch' \
    -a '(__reelmend_repair_complete_avi)'
complete -c reelmend-repair -f -n '__fish_contains_opt watch' \
    -a '(__reelmend_repair_complete_folder)'
complete -c reelmend-repair -l output-dir -x -a '(__reelmend_repair_complete_folder)' \
    -d 'Write the movies into this folder instead of beside each AVI'
complete -c reelmend-repair -l frame-rate -x -a '30 25 24 29.97 30000/1001' \
    -d 'Give every movie this frame rate instead of the one the AVI claims'
complete -c reelmend-repair -l json -d 'Print one JSON object per file instead of a line of text'
complete -c reelmend-repair -l quiet -d 'Show no progress bar'
complete -c reelmend-repair -l skip-repaired \
    -d 'Keep the movie an earlier run made instead of making another'
complete -c reelmend-repair -l watch \
    -d 'Repair every AVI that appears or changes in the folder until a signal stops the tool'
complete -c reelmend-repair -l settle -x \
    -d 'With --watch, repair a file once it has not changed for this many seconds'
complete -c reelmend-repair -s h -l help -d 'Show the help and exit'
complete -c reelmend-repair -l version -d 'Show the version and exit'
