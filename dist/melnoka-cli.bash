# Bash completion for melnoka-cli: its commands, each command's options and their values, and
# file names where a command wants a file. Built on bash-completion's own helpers, so names
# with blanks, "--option=value" and values with a colon ("level:Easy") complete as one word.
# SPDX-License-Identifier: MIT

_melnoka_cli() {
  local cur prev words cword split
  _init_completion -s -n : || return
  local commands="count show solve rate steps create sort export print"
  if ((cword == 1)); then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
    return
  fi

  local command=${words[1]} options
  case $command in
    count | show | steps) options="--help" ;;
    solve | rate) options="--jobs --help" ;;
    create) options="--out --size --clues --count --title --difficulty --jobs --seed --help" ;;
    sort) options="--by --order --renumber --seed --force --help" ;;
    export) options="--text --xls --bmp --scheme --force --help" ;;
    print) options="--pdf --from --to --per-page --solutions --paper --current --force --help" ;;
    *) return ;;
  esac

  # After "--" every word is a file.
  local i
  for ((i = 2; i < cword; i++)); do
    if [[ ${words[i]} == -- ]]; then
      _filedir
      return
    fi
  done

  case $prev in
    --size) COMPREPLY=($(compgen -W "3 4 5 6 7 8 9 random" -- "$cur")); return ;;
    --clues)
      COMPREPLY=($(compgen -W "none random fixed: exactly: upto: level:VeryEasy level:Easy level:Hard level:VeryHard" \
                           -- "$cur"))
      # A value that ends in ":" wants its number next.
      [[ ${#COMPREPLY[@]} == 1 && ${COMPREPLY[0]} == *: ]] && compopt -o nospace
      __ltrim_colon_completions "$cur"
      return ;;
    --by) COMPREPLY=($(compgen -W "header signs number size difficulty" -- "$cur")); return ;;
    --difficulty) COMPREPLY=($(compgen -W "gentle moderate tough fiendish" -- "$cur")); return ;;
    --order) COMPREPLY=($(compgen -W "asc desc random" -- "$cur")); return ;;
    --per-page) COMPREPLY=($(compgen -W "1 2 4 6 15 24" -- "$cur")); return ;;
    --paper) COMPREPLY=($(compgen -W "a4 letter" -- "$cur")); return ;;
    --jobs | -j | --count | --seed | --renumber | --from | --to | --title | --scheme) return ;;
    --out | --text | --xls | --bmp | --pdf) _filedir; return ;;
  esac
  # An option given with "=" that takes no value from a list: nothing to offer.
  $split && return

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    _filedir
  fi
}
complete -F _melnoka_cli melnoka-cli
