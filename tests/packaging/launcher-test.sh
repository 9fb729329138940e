#!/usr/bin/env bash
# The launcher's rules for the user's Kalvex folder, run in a throw-away install tree in which a
# stand-in for the window program prints the folder it was started in and its arguments.
# Usage: launcher-test.sh LAUNCHER BINDIR DATADIR (the last two relative to the install prefix)
set -euo pipefail
launcher=$1 bindir=$2 datadir=$3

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
mkdir -p "$prefix/$bindir" "$prefix/$datadir"
cp "$launcher" "$prefix/$bindir/kalvex-launcher"
cat >"$prefix/$bindir/kalvex" <<'EOF'
#!/bin/sh
pwd -P
printf '%s\n' "$@"
exit 3
EOF
chmod +x "$prefix/$bindir/kalvex"
printf 'shipped BaseRingCores.txt\r\n' >"$prefix/$datadir/BaseRingCores.txt"
printf 'shipped ReadMe.txt\r\n' >"$prefix/$datadir/ReadMe.txt"

# Puts one kind of file where the user's file would be: user, link (to a user file elsewhere),
# broken (a link to nothing) or - (nothing).
put() {
  local path=$1 kind=$2 dir
  dir=$(dirname "$path")
  case $kind in
    -) return ;;
    user) mkdir -p "$dir" && printf 'user %s\r\n' "$(basename "$path")" >"$path" ;;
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
  env_args=(env -u XDG_DATA_HOME HOME="$home")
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
  if [ "$existed" = yes ] && [ "$(cat "$folder/Kalvex.ini")" != "$(printf 'user settings\r')" ]; then
    fail "$name" "settings changed"
  fi
  [ ! -e "$case_dir/gone" ] || fail "$name" "a broken link was written through"
  [ ! -e "$case_dir/relative data" ] || fail "$name" "a relative XDG_DATA_HOME was used"
  leftovers=$(find "$root" -name '*.part' -o -name pwned)
  [ -z "$leftovers" ] || fail "$name" "left behind: $leftovers"
done

# Where the folder cannot be found or made, the launcher says so and starts nothing.
errors=(
  "no HOME                        | HOME is not an absolute folder"
  "HOME relative                  | HOME is not an absolute folder"
  "data home is a file            | cannot create the folder"
)
touch "$root/a file"
for row in "${errors[@]}"; do
  IFS='|' read -r name message <<<"$row"
  name=$(trim "$name") message=$(trim "$message")
  case $name in
    "no HOME") env_args=(env -u HOME -u XDG_DATA_HOME) ;;
    "HOME relative") env_args=(env -u XDG_DATA_HOME HOME=home) ;;
    *) env_args=(env HOME="$root" XDG_DATA_HOME="$root/a file") ;;
  esac
  status=0
  output=$(cd "$root" && "${env_args[@]}" "$prefix/$bindir/kalvex-launcher" 2>"$root/stderr") || status=$?
  [ "$status" = 1 ] || fail "$name" "exit status $status, expected 1"
  [ -z "$output" ] || fail "$name" "the program was started: $output"
  grep -q "$message" "$root/stderr" || fail "$name" "no message '$message': $(cat "$root/stderr")"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "all launcher cases passed"
