# bash completion for reelmend-repair

_reelmend_repair() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --output-dir)
            _filedir -d
            return ;;
        -h | --help | --version)
            return ;;
    esac
    $split && return

    # After "--" every word is a file.
    local i
    for ((i = 1; i < cword; i++)); do
        if [[ ${words[i]} == -- ]]; then
            _filedir avi
            return
        fi
    done

    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W '--output-dir --json --quiet --help --version --' -- "$cur"))
        return
    fi
    _filedir avi
}
complete -F _reelmend_repair reelmend-repair
