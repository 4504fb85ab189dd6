#!/usr/bin/env bash
# Runs the example board and schematic through the programs. Usage: demo.sh <program directory> <output directory>
set -euo pipefail

examples=$(cd "$(dirname "$0")" && pwd)
PATH=$(cd "$1" && pwd):$PATH
rm -rf "$2"
mkdir -p "$2"
demo=$(cd "$2" && pwd)

# Each example has a demo.sh of its own, which works on a copy of its folder.
for script in "$examples"/*/demo.sh; do
    example=$(basename "$(dirname "$script")")
    cp -R "$examples/$example" "$demo/"
    (cd "$demo/$example" && bash -euo pipefail demo.sh </dev/null >demo.log) ||
        { echo "The $example demo failed; see $2/$example/demo.log" >&2; exit 1; }
done

echo "Made in $2:"
cd "$demo"
find . -type f | cut -c3- | sort | while read -r file; do
    cmp -s "$file" "$examples/$file" || printf '  %-40s %8d bytes\n' "$file" "$(wc -c <"$file")"
done
