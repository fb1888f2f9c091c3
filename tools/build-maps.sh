#!/usr/bin/env bash
# Regenerates the shipped maps (share/zorv/MAPS/*.MAP) and the map list
# (share/zorv/MAPLISTS/MAPLIST.USA) from open data:
#   shores, lakes, rivers and borders: GSHHG through Debian's gmt, gmt-gshhg-low/-high (LGPL)
#   towns: the US Census gazetteer places in Debian's weather-util-data (public domain), with
#          the sizes in tools/data/us-place-sizes.csv for their label ranges
# Installs the packages when they are missing, builds mkmap, and makes every map.
set -euo pipefail
zorv_root=$(cd "$(dirname "$0")/.." && pwd)
. "$zorv_root/tools/setup.sh"
zorv_install gmt gmt-gshhg-low gmt-gshhg-high weather-util-data
zorv_configure build
zorv_build build mkmap

mkmap=$zorv_root/build/src/tools/mkmap/mkmap
maps=$zorv_root/share/zorv/MAPS
list=$zorv_root/share/zorv/MAPLISTS/MAPLIST.USA
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$maps" "$(dirname "$list")"
cd "$work"  # gmt leaves its gmt.history in the working directory

# The gazetteer's places (INI sections [fipsSSPPPPP], centroids in radians, descriptions
# "Name kind, ST") as name,latitude,longitude,population with the known places first.
zcat /usr/share/weather-util/places.gz | awk -f "$zorv_root/tools/data/gazetteer-places.awk" \
  "$zorv_root/tools/data/us-place-sizes.csv" - | sort -t'|' -k1,1n -s | cut -d'|' -f2- \
  > "$work/places.csv"

# name|centre lat,lon (west positive)|range|limit box N,S,W,E or -|GSHHG resolution|
# smallest area km2|rivers|label top|label smallest|comment
# From the largest map to the smallest: the station takes the last one that holds the view.
# A map holds views almost as far out as its own box reaches, so neighbours overlap: the demo
# area's maps come last so that no other metropolitan map takes Baltimore's views.
catalogue='
USA.MAP|38.5,96|3000|53,22,128,64|l|1000|-I1|2048|64|The 48 states
NEAST.MAP|43.3,72.5|600|-|i|50|-I1|1024|16|New England and New York
MIDATL.MAP|39,77.5|600|-|i|50|-I1|1024|16|Mid-Atlantic
SEAST.MAP|33.5,82|600|-|i|50|-I1|1024|16|Carolinas and Georgia
FLGULF.MAP|29,85|600|-|i|50|-I1|1024|16|Florida and the Gulf coast
GRLAKES.MAP|43,86.5|600|-|i|50|-I1|1024|16|Great Lakes and Midwest
SCENTRL.MAP|32,95.5|600|-|i|50|-I1|1024|16|Texas to Arkansas
NPLAINS.MAP|45.5,101|600|-|i|50|-I1|1024|16|Northern Plains and Rockies
SWEST.MAP|36.5,109|600|-|i|50|-I1|1024|16|Southwest
PACNW.MAP|45.5,120.5|600|-|i|50|-I1|1024|16|Pacific Northwest
CALIF.MAP|36.5,119.5|600|-|i|50|-I1|1024|16|California
MDBAY.MAP|38.9,76.8|200|-|h|1|-I1 -I2|256|4|Maryland Delaware and the Bay
NYC.MAP|40.72,74|100|-|h|0.1|-Ir|64|1|New York
SFBAY.MAP|37.75,122.25|100|-|h|0.1|-Ir|64|1|San Francisco Bay
PUGET.MAP|47.5,122.4|100|-|h|0.1|-Ir|64|1|Seattle and Puget Sound
LA.MAP|33.95,118.2|100|-|h|0.1|-Ir|64|1|Los Angeles
CHICAGO.MAP|41.85,87.75|100|-|h|0.1|-Ir|64|1|Chicago
CHESBAY.MAP|38.95,76.65|70|-|h|0.1|-Ir|64|1|Washington Baltimore Chesapeake Bay
ANNAPLS.MAP|38.98,76.45|18|-|h|0|-Ir|16|0.5|Annapolis Baltimore Bay Bridge
'

make_map() {
  local name=$1 centre=$2 range=$3 limit=$4 res=$5 area=$6 rivers=$7 top=$8 smallest=$9
  local comment=${10}
  local box=(--centre "$centre" --range "$range")
  [ "$limit" != "-" ] && box+=(--limit "$limit")
  local region
  region=$("$mkmap" box "${box[@]}")
  local d=$work/${name%.MAP}
  mkdir -p "$d"
  gmt coast -R"$region" -D"$res" -W -M -A"$area"/1/4 > "$d/shores.raw"
  # shellcheck disable=SC2086  # the river levels are separate options
  gmt coast -R"$region" -D"$res" $rivers -M > "$d/rivers.raw"
  gmt coast -R"$region" -D"$res" -N1 -N2 -M > "$d/borders.raw"
  for kind in shores rivers borders; do
    gmt connect "$d/$kind.raw" -T0.00001 > "$d/$kind.txt"
  done
  "$mkmap" make --name "$name" "${box[@]}" --comment "$comment" \
    --shores "$d/shores.txt" --rivers "$d/rivers.txt" --borders "$d/borders.txt" \
    --places "$work/places.csv" --label-top "$top" --label-smallest "$smallest" \
    --out "$maps/$name" > "$d/entry"
}

start=$(date +%s)
names=()
while IFS='|' read -r name centre range limit res area rivers top smallest comment; do
  [ -z "$name" ] && continue
  names+=("$name")
  make_map "$name" "$centre" "$range" "$limit" "$res" "$area" "$rivers" "$top" "$smallest" \
    "$comment" &
done <<< "$catalogue"
wait

# The list: default view on lines 1 to 3 (the whole country), the SSID symbol line, a free
# description up to "* BEGIN *", then the entries in catalogue order. DOS line ends.
{
  printf '%s\r\n' \
    "38.5, Default centre latitude: the 48 states" \
    "96, Default centre longitude (west positive)" \
    "1024, Default range in miles" \
    "0, The SSID symbols are the station's own" \
    "Maps made from GSHHG shores, rivers and borders and the US Census gazetteer" \
    "(see MAPS\\SOURCES.txt).  Entries: name, centre latitude, centre longitude" \
    "(west positive), range in miles, comment.  Largest maps first." \
    "* BEGIN *"
  for name in "${names[@]}"; do cat "$work/${name%.MAP}/entry"; done
} > "$list.tmp"
mv "$list.tmp" "$list"
echo "Made ${#names[@]} maps in $(($(date +%s) - start)) seconds"
