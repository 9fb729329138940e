#!/usr/bin/env bash
# The launcher's rules for the user's Kalvex folder, run in a throw-away install tree in which a
# stand-in for the window program prints the folder it was started in, its arguments and the
# failure handed over to it.
# Usage: launcher-test.sh LAUNCHER BINDIR SHIPPEDDIR (the last two relative to the install prefix)
set -euo pipefail
launcher=$1 bindir=$2 shippeddir=$3

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
failures=0

trim() {
  local text
  read -r text <<<"$1"
  printf '%s' "$text"
}

fail() {
  echo "FAIL [$1]: $2"
  failures=$((failures + 1))
}

prefix="$root/install prefix"
mkdir -p "$prefix/$bindir" "$prefix/$shippeddir"
cp "$launcher" "$prefix/$bindir/kalvex-launcher"
cat >"$prefix/$bindir/kalvex" <<'EOF'
#!/bin/sh
pwd -P
printf '%s\n' "$@"
if [ -n "${KALVEX_LAUNCHER_FAILURE+set}" ]; then printf 'failure: %s\n' "$KALVEX_LAUNCHER_FAILURE"; fi
exit 3
EOF
chmod +x "$prefix/$bindir/kalvex"
printf 'shipped BaseRingCores.txt\r\n' >"$prefix/$shippeddir/BaseRingCores.txt"
printf 'shipped ReadMe.txt\r\n' >"$prefix/$shippeddir/ReadMe.txt"
shipped_sum=$(sha256sum <"$prefix/$shippeddir/ReadMe.txt" | cut -d ' ' -f 1)
old_sum=$(printf 'old shipped ReadMe.txt\r\n' | sha256sum | cut -d ' ' -f 1)
# The help texts of earlier packages, among them one whose checksum was never kept beside a copy.
earlier_sum=$(printf 'earlier shipped ReadMe.txt\r\n' | sha256sum | cut -d ' ' -f 1)
printf '# earlier help texts\n%s\n%s\n' "$old_sum" "$earlier_sum" >"$prefix/$shippeddir/earlier-ReadMe.sha256"

# Puts one kind of file where the user's file would be: user, link (to a user file elsewhere),
# broken (a link to nothing) or - (nothing). For the help text, the checksum of the text last
# copied may stand beside it: old (the copy of an older version, unchanged), edited (that copy
# changed by the user), seeded (the shipped text with its checksum), unrecorded (the shipped text
# without one), interrupted (the shipped text with the older version's checksum), earlier (the
# copy of an earlier package's text, seeded before checksums were kept) and earlier-as-last (that
# text with the checksum of another earlier one).
put() {
  local path=$1 kind=$2 dir record
  dir=$(dirname "$path")
  record="$dir/.$(basename "$path").seeded"
  case $kind in
    -) return ;;
    user) mkdir -p "$dir" && printf 'user %s\r\n' "$(basename "$path")" >"$path" ;;
    old) put "$path" unrecorded && printf 'old shipped ReadMe.txt\r\n' >"$path" && echo "$old_sum" >"$record" ;;
    earlier) mkdir -p "$dir" && printf 'earlier shipped ReadMe.txt\r\n' >"$path" ;;
    earlier-as-last) put "$path" earlier && echo "$old_sum" >"$record" ;;
    edited) put "$path" user && echo "$old_sum" >"$record" ;;
    seeded) put "$path" unrecorded && echo "$shipped_sum" >"$record" ;;
    unrecorded) mkdir -p "$dir" && printf 'shipped %s\r\n' "$(basename "$path")" >"$path" ;;
    interrupted) put "$path" unrecorded && echo "$old_sum" >"$record" ;;
    link)
      mkdir -p "$dir" "$dir/../elsewhere"
      printf 'user %s\r\n' "$(basename "$path")" >"$dir/../elsewhere/$(basename "$path")"
      ln -s "../elsewhere/$(basename "$path")" "$path"
      ;;
    broken) mkdir -p "$dir" && ln -s "../gone/$(basename "$path")" "$path" ;;
  esac
}

# Names what stands at a path, in the words of put(), or "shipped" for the shipped copy.
kind_of() {
  local path=$1
  if [ -L "$path" ]; then
    if [ -e "$path" ] && [ "$(cat "$path")" = "$(printf 'user %s\r' "$(basename "$path")")" ]; then echo link
    elif [ -e "$path" ]; then echo "link to changed file"
    else echo broken; fi
  elif [ -f "$path" ]; then
    case "$(cat "$path")" in
      "$(printf 'user %s\r' "$(basename "$path")")") echo user ;;
      "$(printf 'shipped %s\r' "$(basename "$path")")") echo shipped ;;
      "$(printf 'old shipped %s\r' "$(basename "$path")")") echo old ;;
      "$(printf 'earlier shipped %s\r' "$(basename "$path")")") echo earlier ;;
      *) echo "changed file" ;;
    esac
  else
    echo -
  fi
}

# case                            | catalogue before | help before | XDG_DATA_HOME | catalogue after | help after
cases=(
  "first start                    | -      | -    | unset    | shipped | shipped"
  "user's catalogue kept          | user   | -    | unset    | user    | shipped"
  "deleted catalogue restored     | -      | user | unset    | shipped | user"
  "both user files kept           | user   | user | unset    | user    | user"
  "catalogue link kept            | link   | -    | unset    | link    | shipped"
  "broken catalogue link kept     | broken | user | unset    | broken  | user"
  "absolute XDG_DATA_HOME used    | -      | user | absolute | shipped | user"
  "relative XDG_DATA_HOME ignored | user   | -    | relative | user    | shipped"
  "unchanged help text upgraded   | user   | old         | unset | user    | shipped"
  "edited help text kept          | -      | edited      | unset | shipped | user"
  "current help text left alone   | user   | seeded      | unset | user    | shipped"
  "help text before checksums     | user   | unrecorded  | unset | user    | shipped"
  "interrupted upgrade finished   | user   | interrupted | unset | user    | shipped"
  "earlier package's help text    | user   | earlier     | unset | user    | shipped"
  "earlier text, other checksum   | -      | earlier-as-last | unset | shipped | shipped"
  "help link kept                 | user   | link        | unset | user    | link"
  "broken help link kept          | user   | broken      | unset | user    | broken"
)

number=0
for row in "${cases[@]}"; do
  IFS='|' read -r name catalogue_before help_before xdg catalogue_after help_after <<<"$row"
  name=$(trim "$name") catalogue_before=$(trim "$catalogue_before") help_before=$(trim "$help_before")
  xdg=$(trim "$xdg") catalogue_after=$(trim "$catalogue_after") help_after=$(trim "$help_after")
  number=$((number + 1))

  # Quotes, spaces, a wildcard and a command substitution in the path: none may be interpreted.
  case_dir="$root/case $number"
  home="$case_dir/home 'dir' \"x\" \$(touch pwned) *"
  mkdir -p "$home"
  env_args=(env -u XDG_DATA_HOME HOME="$home" KALVEX_LAUNCHER_FAILURE="left over from another start")
  folder="$home/.local/share/kalvex"
  case $xdg in
    absolute)
      env_args+=(XDG_DATA_HOME="$case_dir/data \$HOME")
      folder="$case_dir/data \$HOME/kalvex"
      ;;
    relative) env_args+=(XDG_DATA_HOME="relative data") ;;
  esac
  put "$folder/BaseRingCores.txt" "$catalogue_before"
  put "$folder/ReadMe.txt" "$help_before"
  record="$folder/.ReadMe.txt.seeded"
  record_before=$(cat "$record" 2>/dev/null || echo none)
  existed=no
  if [ -d "$folder" ]; then
    existed=yes
    printf 'user settings\r\n' >"$folder/Kalvex.ini"
  fi

  status=0
  output=$(cd "$case_dir" && "${env_args[@]}" "$prefix/$bindir/kalvex-launcher" -first "two words") || status=$?

  [ "$status" = 3 ] || fail "$name" "exit status $status, not the program's 3"
  expected=$(printf '%s\n%s\n%s' "$(cd "$folder" && pwd -P)" -first "two words")
  [ "$output" = "$expected" ] || fail "$name" "program not started in $folder with its arguments: $output"
  got=$(kind_of "$folder/BaseRingCores.txt")
  [ "$got" = "$catalogue_after" ] || fail "$name" "catalogue is '$got', expected '$catalogue_after'"
  got=$(kind_of "$folder/ReadMe.txt")
  [ "$got" = "$help_after" ] || fail "$name" "help text is '$got', expected '$help_after'"
  # The checksum follows the shipped text copied or found in place; a kept text leaves it alone.
  record_after=$(cat "$record" 2>/dev/null || echo none)
  if [ "$help_after" = shipped ]; then expected_record=$shipped_sum; else expected_record=$record_before; fi
  [ "$record_after" = "$expected_record" ] || fail "$name" "checksum is '$record_after', expected '$expected_record'"
  if [ "$existed" = yes ] && [ "$(cat "$folder/Kalvex.ini")" != "$(printf 'user settings\r')" ]; then
    fail "$name" "settings changed"
  fi
  [ ! -e "$case_dir/gone" ] || fail "$name" "a broken link was written through"
  [ ! -e "$case_dir/relative data" ] || fail "$name" "a relative XDG_DATA_HOME was used"
  leftovers=$(find "$root" -name '*.part' -o -name pwned)
  [ -z "$leftovers" ] || fail "$name" "left behind: $leftovers"
done

# The usage and the version are answered without any folder made or filled: the usage by the
# launcher under its own name, the version by the program, outside the user's folder. The arguments
# are read as the program reads them: short options run together, "--" ends the options.
# case                         | arguments            | answer
answers=(
  "help                        | --help               | usage"
  "short help                  | -h                   | usage"
  "version                     | --version            | version"
  "short version               | -v                   | version"
  "version with a value        | --version=1          | version"
  "short options run together  | -vh                  | usage"
  "usage before version        | --version --help     | usage"
  "after the end of options    | -- --help            | start"
  "longer option name          | --helpful            | start"
  "neither letter              | -first               | start"
)
for row in "${answers[@]}"; do
  IFS='|' read -r name arguments answer <<<"$row"
  name=$(trim "$name") answer=$(trim "$answer")
  read -r -a words <<<"$arguments"
  number=$((number + 1))
  case_dir="$root/case $number"
  home="$case_dir/home"
  mkdir -p "$home"
  status=0
  output=$(cd "$case_dir" && env -u XDG_DATA_HOME HOME="$home" "$prefix/$bindir/kalvex-launcher" "${words[@]}") ||
    status=$?
  folder="$home/.local/share/kalvex"
  case $answer in
    usage)
      [ "$status" = 0 ] || fail "$name" "exit status $status, expected 0"
      [ "$(head -n 1 <<<"$output")" = "Использование: kalvex-launcher [параметры]" ] ||
        fail "$name" "no usage of the launcher: $output"
      grep -q -- '--version' <<<"$output" || fail "$name" "the usage does not name --version"
      ;;
    version)
      expected=$(printf '%s\n' "$(cd "$case_dir" && pwd -P)" "${words[@]}")
      [ "$status" = 3 ] || fail "$name" "exit status $status, not the program's 3"
      [ "$output" = "$expected" ] || fail "$name" "the program was not asked outside the folder: $output"
      ;;
    start)
      expected=$(printf '%s\n' "$(cd "$folder" 2>/dev/null && pwd -P)" "${words[@]}")
      [ "$output" = "$expected" ] || fail "$name" "the program was not started in $folder: $output"
      ;;
  esac
  if [ "$answer" != start ]; then
    made=$(find "$home" -mindepth 1)
    [ -z "$made" ] || fail "$name" "written for a question: $made"
  fi
done

# Where the folder cannot be found, made or seeded, the launcher says why on its error output and
# has the program show it, without arguments, outside the folder; without any display the program
# could not show it and is not started at all.
# case                           | display | message
errors=(
  "no HOME                       | offscreen | переменная HOME не задает абсолютный путь"
  "HOME relative                 | offscreen | переменная HOME не задает абсолютный путь"
  "data home is a file           | offscreen | не удалось создать папку $root/a file/kalvex"
  "catalogue cannot be written   | offscreen | не удалось записать файл $root/blocked/kalvex/BaseRingCores.txt"
  "checksum cannot be written    | offscreen | не удалось записать файл $root/blocked/kalvex/.ReadMe.txt.seeded"
  "no display                    | -         | не удалось создать папку $root/a file/kalvex"
)
touch "$root/a file"
for row in "${errors[@]}"; do
  IFS='|' read -r name display message <<<"$row"
  name=$(trim "$name") display=$(trim "$display") message=$(trim "$message")
  unset_args=(-u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_DATA_HOME)
  set_args=(HOME="$root")
  [ "$display" = - ] || set_args+=(QT_QPA_PLATFORM="$display")
  rm -rf "$root/blocked"
  case $name in
    "no HOME") unset_args+=(-u HOME) set_args=("${set_args[@]:1}") ;;
    "HOME relative") set_args+=(HOME=home) ;;
    "data home is a file" | "no display") set_args+=(XDG_DATA_HOME="$root/a file") ;;
    # A directory where the launcher writes its temporary copy stops even the superuser.
    "catalogue cannot be written")
      mkdir -p "$root/blocked/kalvex/BaseRingCores.txt.part"
      set_args+=(XDG_DATA_HOME="$root/blocked")
      ;;
    "checksum cannot be written")
      mkdir -p "$root/blocked/kalvex/.ReadMe.txt.seeded.part"
      set_args+=(XDG_DATA_HOME="$root/blocked")
      ;;
  esac
  env_args=(env "${unset_args[@]}" "${set_args[@]}")
  status=0
  output=$(cd "$root" && "${env_args[@]}" "$prefix/$bindir/kalvex-launcher" -first 2>"$root/stderr") || status=$?
  [ "$status" = 1 ] || fail "$name" "exit status $status, expected 1"
  grep -qF "kalvex-launcher: $message" "$root/stderr" || fail "$name" "no message '$message': $(cat "$root/stderr")"
  if [ "$display" = - ]; then
    [ -z "$output" ] || fail "$name" "the program was started without a display: $output"
  else
    started_in=$(head -n 1 <<<"$output")
    [ "$started_in" = "$(cd "$root" && pwd -P)" ] || fail "$name" "the program was started in '$started_in'"
    handed_over=$(sed -n 's/^failure: //p' <<<"$output")
    case $handed_over in
      "$message"*) ;;
      *) fail "$name" "the program was handed '$handed_over' instead of the message" ;;
    esac
    if grep -qx -- -first <<<"$output"; then fail "$name" "the arguments were handed over with the failure"; fi
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all launcher cases passed"
