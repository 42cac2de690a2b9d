# Bash completion for melnoka-cli: its commands, each command's options and their values, and
# file names where a command wants a file.
# SPDX-License-Identifier: MIT

_melnoka_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD-1]}
  local commands="count show solve rate steps create sort export print"
  COMPREPLY=()
  if ((COMP_CWORD == 1)); then
    if [[ $cur == -* ]]; then
      COMPREPLY=($(compgen -W "--help --version" -- "$cur"))
    else
      COMPREPLY=($(compgen -W "$commands" -- "$cur"))
    fi
    return
  fi

  local command=${COMP_WORDS[1]} options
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
  for ((i = 2; i < COMP_CWORD; i++)); do
    if [[ ${COMP_WORDS[i]} == -- ]]; then
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return
    fi
  done

  case $prev in
    --size) COMPREPLY=($(compgen -W "3 4 5 6 7 8 9 random" -- "$cur")); return ;;
    --clues)
      COMPREPLY=($(compgen -W "none random fixed: exactly: upto: level:VeryEasy level:Easy level:Hard level:VeryHard" \
                           -- "$cur"))
      compopt -o nospace 2>/dev/null
      return ;;
    --by) COMPREPLY=($(compgen -W "header signs number size difficulty" -- "$cur")); return ;;
    --difficulty) COMPREPLY=($(compgen -W "gentle moderate tough fiendish" -- "$cur")); return ;;
    --order) COMPREPLY=($(compgen -W "asc desc random" -- "$cur")); return ;;
    --per-page) COMPREPLY=($(compgen -W "1 2 4 6 15 24" -- "$cur")); return ;;
    --paper) COMPREPLY=($(compgen -W "a4 letter" -- "$cur")); return ;;
    --jobs | -j | --count | --seed | --renumber | --from | --to | --title | --scheme) return ;;
    --out | --text | --xls | --bmp | --pdf)
      compopt -o filenames 2>/dev/null
      COMPREPLY=($(compgen -f -- "$cur"))
      return ;;
  esac

  if [[ $cur == -* ]]; then
    COMPREPLY=($(compgen -W "$options" -- "$cur"))
  else
    compopt -o filenames 2>/dev/null
    COMPREPLY=($(compgen -f -- "$cur"))
  fi
}
complete -F _melnoka_cli melnoka-cli
