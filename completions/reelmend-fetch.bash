# bash completion for reelmend-fetch

_reelmend_fetch() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --output-dir)
            _filedir -d
            return ;;
        --access-code-file)
            _filedir
            return ;;
        --ftps-port | --mqtt-port | --frame-rate | -h | --help | --version)
            return ;;
    esac
    $split && return

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--list --delete-after --trust --watch --discover --json --quiet
            --output-dir --access-code-file --ftps-port --mqtt-port --frame-rate --help
            --version' -- "$cur"))
        return
    fi
    # Printers by host name or address, from the hosts the system knows.
    _known_hosts_real -- "$cur"
}
complete -F _reelmend_fetch reelmend-fetch
