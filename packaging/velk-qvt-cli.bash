# bash completion of velk-qvt-cli. Commands, options and setting names are read from the program's own help while
# completing, so they are always the ones the installed program knows; --port offers the numbers that
# "velk-qvt-cli ports" lists.

_velk_qvt_cli_options()
{
    # "  --name VALUE   help" lines of a command's help: prints "name value" (value empty for a switch).
    "$1" "$2" --help --language en 2>/dev/null | sed -n -e 's/^  \(--[a-z0-9-]*\)\( [^ ]*\)\{0,1\}  .*$/\1\2/p' \
                                         -e 's/^  \(--[a-z0-9-]*\)\( [^ ]*\)\{0,1\}$/\1\2/p'
}

_velk_qvt_cli()
{
    local cur prev words cword
    _init_completion || return
    local program=${words[0]}

    if ((cword == 1)); then
        local commands
        commands=$("$program" --help --language en 2>/dev/null | sed -n '/^Commands:/,/^$/s/^  \([a-z][a-z-]*\) .*/\1/p')
        COMPREPLY=($(compgen -W "$commands --help --version" -- "$cur"))
        return
    fi

    local command=${words[1]} options value
    options=$(_velk_qvt_cli_options "$program" "$command")
    if [[ $prev == --* ]]; then
        value=$(printf '%s\n' "$options" | sed -n "s/^$prev \(.*\)/\1/p")
        if [[ -n $value ]]; then
            case $prev:$value in
            --port:*)
                COMPREPLY=($(compgen -W "$("$program" ports 2>/dev/null | sed -n 's/^COM\([0-9]*\)\t.*/\1/p')" -- "$cur"))
                ;;
            *:*'|'*)
                COMPREPLY=($(compgen -W "${value//|/ }" -- "$cur"))
                ;;
            *:FILE | *:FOLDER | *:PATH)
                _filedir
                ;;
            esac
            return
        fi
    fi
    if [[ $cur == -* ]]; then
        COMPREPLY=($(compgen -W "$(printf '%s\n' "$options" | cut -d' ' -f1)" -- "$cur"))
        return
    fi
    # The first argument of get and set: the names of the help's "Settings:" list.
    local i positional=0
    for ((i = 2; i < cword; i++)); do
        if [[ ${words[i]} == --* ]]; then
            [[ -n $(printf '%s\n' "$options" | sed -n "s/^${words[i]} \(.*\)/\1/p") ]] && ((i++))
        else
            ((positional++))
        fi
    done
    if ((positional == 0)); then
        COMPREPLY=($(compgen -W "$("$program" "$command" --help --language en 2>/dev/null |
            sed -n '/^Settings:/,/^[^ ]/s/^  \([a-z0-9-]*\)  .*/\1/p')" -- "$cur"))
    fi
}
complete -F _velk_qvt_cli velk-qvt-cli
