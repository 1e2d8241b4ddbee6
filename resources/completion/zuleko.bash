# bash completion for zuleko: the options, then files and folders.
# Installed as share/bash-completion/completions/zuleko.

_zuleko() {
  local cur=${COMP_WORDS[COMP_CWORD]}
  local IFS=$'\n'
  local -a options=()
  local i
  # After "--" every argument is a path, even one that looks like an option.
  for ((i = 1; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && break
  done
  if ((i == COMP_CWORD)); then
    case $cur in
      -*) options=(--help --version --dry-run --edit --recursive --dirnames -h -V -n -r --) ;;
      # The program's own options start with "/" like an absolute path:
      # both are offered.
      /*) options=(/help /silent /nocap /nodic /nofilt /subdirs /dirnames /prog /work) ;;
    esac
  fi
  COMPREPLY=()
  [ ${#options[@]} -eq 0 ] || mapfile -t COMPREPLY < <(compgen -W "${options[*]}" -- "$cur")
  if [[ $cur != -* || $i != "$COMP_CWORD" ]]; then
    compopt -o filenames 2>/dev/null
    COMPREPLY+=($(compgen -f -- "$cur"))
  fi
}
complete -F _zuleko zuleko
