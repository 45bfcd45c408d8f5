#!/usr/bin/env bash
# Plays one script with a fresh data folder. A first line
# "#! assets PATH root SYMBOL" picks another asset folder (relative to the
# repository) and root symbol, for fixture levels.
set -euo pipefail
escape=$1 script=$2 repo=$3
args=()
first=$(head -n 1 "$script")
if [[ $first =~ ^\#!\ assets\ ([^ ]+)\ root\ ([^ ]+) ]]; then
  args+=(--assets "$repo/${BASH_REMATCH[1]}" --root "${BASH_REMATCH[2]}")
fi
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
cd "$(dirname "$script")"
"$escape" --script "$script" --data "$data" "${args[@]}"
