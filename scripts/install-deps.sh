#!/usr/bin/env bash
# Installs every Debian package the build and the tests need. Quiet and quick
# when all of them are there already (one look at dpkg's database). Package
# lists: scripts/packages.d/*.txt.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)

wanted=$(cat "$here"/packages.d/*.txt | sed -e 's/#.*//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u)
# Installed is "?i" with no error flag; dpkg-query fails on names it never saw.
# shellcheck disable=SC2086 # one name a word
installed=$(dpkg-query -W -f='${db:Status-Abbrev}${Package}\n' $wanted 2>/dev/null | sed -n 's/^.i //p' | sort -u) || true
missing=$(comm -23 <(printf '%s\n' "$wanted") <(printf '%s\n' "$installed"))
[ -z "$missing" ] && exit 0

echo "Installing:" $missing
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
# shellcheck disable=SC2086
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends $missing >/dev/null
