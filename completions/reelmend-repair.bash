# bash completion for reelmend-repair

_reelmend_repair() {
    local cur prev words cword split
    _init_completion -s || return

    case $prev in
        --output-dir)
            _filedir -d
            return ;;
        --settle | --frame-rate | -h | --help | --version)
            return ;;
    esac
    $split && return

    # A watch takes a folder; otherwise AVI files and folders. After "--" every word is one.
    local i watch=false options_ended=false
    for ((i = 1; i < cword; i++)); do
        [[ ${words[i]} == --watch ]] && ! $options_ended && watch=true
        [[ ${words[i]} == -- ]] && options_ended=true
    done

    if [[ $cur == -* ]] && ! $options_ended; then
        COMPREPLY=($(compgen -W '--output-dir --frame-rate --json --quiet --skip-repaired --watch
            --settle --help --version --' -- "$cur"))
        return
    fi
    if $watch; then
        _filedir -d
    else
        _filedir avi
    fi
}
complete -F _reelmend_repair reelmend-repair
