# Has nemet make the films, drill files, pen plots, printed page and DXF drawing of the example board.
keys=$(sed 's/#.*//' beacon.keys | tr -d ' \n')
printf '%b' "$keys" | nemet beacon

for file in beacon.g{0..8} beacon.d{0..2} beacon.rep beacon.l0 beacon.p0 beacon.p5{0..2} beacon.dxf; do
    [ -s "$file" ] || { echo "$file was not made" >&2; exit 1; }
done
