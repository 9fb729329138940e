#!/usr/bin/env bash
# Every help text data/ReadMe.txt had in the history of this commit, but the current one, is among
# the checksums the launcher takes for an unchanged copy: a user who never edited the copy an earlier
# package seeded gets the new text.
# Usage: earlier-help-test.sh GIT SOURCE_DIR
set -euo pipefail
git=$1 source=$2
list=$source/packaging/earlier-ReadMe.sha256

current=$(sha256sum <"$source/data/ReadMe.txt" | cut -d ' ' -f 1)
failures=0
versions=0
while IFS= read -r commit; do
  sum=$("$git" -C "$source" show "$commit:data/ReadMe.txt" | sha256sum | cut -d ' ' -f 1)
  versions=$((versions + 1))
  if [ "$sum" != "$current" ] && ! grep -qxF -- "$sum" "$list"; then
    echo "FAIL: the help text of commit $commit ($sum) is not in $list"
    failures=$((failures + 1))
  fi
done < <("$git" -C "$source" log --full-history --format=%H HEAD -- data/ReadMe.txt)

if [ "$failures" -gt 0 ]; then
  echo "$failures failure(s)"
  exit 1
fi
echo "the help texts of all $versions commits that changed data/ReadMe.txt are known"
