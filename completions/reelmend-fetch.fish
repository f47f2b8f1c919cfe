# fish completion for reelmend-fetch

# Folders only; the token may still hold the option itself ("--output-dir=DIR").
function __reelmend_fetch_complete_folder
    set -l token (commandline -ct | string replace -r -- '^--output-dir=' '')
    __fish_complete_directories "$token" Folder
end

# Printers by host name or address, from the hosts the system knows.
complete -c reelmend-fetch -f -a '(__fish_print_hostnames)'
complete -c reelmend-fetch -l list -d 'List the timelapses on the card and fetch nothing'
complete -c reelmend-fetch -l delete-after \
    -d 'Delete each timelapse from the printer once it is fetched'
complete -c reelmend-fetch -l trust -d 'Remember the key of a printer met for the first time'
complete -c reelmend-fetch -l watch \
    -d "Fetch each job's timelapse as the job finishes, until a signal stops the tool"
complete -c reelmend-fetch -l discover -d 'List the printers that announce themselves on the network'
complete -c reelmend-fetch -l json -d 'Print one JSON object per line instead of lines of text'
complete -c reelmend-fetch -l quiet -d 'Show no progress'
complete -c reelmend-fetch -l output-dir -x -a '(__reelmend_fetch_complete_folder)' \
    -d 'Write the copies and movies into this folder'
complete -c reelmend-fetch -l access-code-file -r -F \
    -d 'Read the access code from the first line of this file'
complete -c reelmend-fetch -l ftps-port -x \
    -d "The port of the printer's file server behind a port forward (990)"
complete -c reelmend-fetch -l mqtt-port -x \
    -d "The port of the printer's reports behind a port forward (8883)"
complete -c reelmend-fetch -l frame-rate -x -a '30 25 24 29.97 30000/1001' \
    -d 'Give every movie this frame rate instead of the one the AVI claims'
complete -c reelmend-fetch -s h -l help -d 'Show the help and exit'
complete -c reelmend-fetch -l version -d 'Show the version and exit'
