# bash completion for reelmend-share

_reelmend_share() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --output-dir)
            _filedir -d
            return ;;
        --length)
            COMPREPLY=($(compgen -W 'whole 60 30 15' -- "$cur"))
            return ;;
        --height)
            COMPREPLY=($(compgen -W '1080 720' -- "$cur"))
            return ;;
        --hold)
            COMPREPLY=($(compgen -W '0 1 2 3' -- "$cur"))
            return ;;
        -h | --help | --version)
            return ;;
    esac
    $split && return

    # After "--" every word is a file.
    local i options_ended=false
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == -- ]] && options_ended=true
    done

    if [[ $cur == -* ]] && ! $options_ended; then
        COMPREPLY=($(compgen -W '--length --hold --height --output-dir --json --quiet --help
            --version --' -- "$cur"))
        return
    fi
    # AVIs and movies, and folders to find them in.
    _filedir '@(avi|mov)'
}
complete -F _reelmend_share reelmend-share
