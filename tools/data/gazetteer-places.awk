# Census gazetteer places as weather-util-data ships them (INI sections [fipsSSPPPPP] with a
# centroid in radians and a description "Name kind, ST"), joined with the size list.
# Prints rank|name,latitude,longitude,population (degrees, east positive); rank 0 for places
# of known size, 1 other incorporated places, 2 census-designated places.
BEGIN { FS = " = "; rad = 45 / atan2(1, 1) }
FNR == NR {   # the size list: ST,Name,population
  if ($0 ~ /^#/ || $0 == "") next
  split($0, f, ",")
  size[f[1] "|" f[2]] = f[3]
  next
}
/^\[fips[0-9]+\]$/ { is_place = (length($0) == 13); lat = ""; next }
/^\[/ { is_place = 0; next }
is_place && $1 == "centroid" {
  c = $2; gsub(/[() ]/, "", c); split(c, ll, ",")
  lat = ll[1] * rad; lon = ll[2] * rad
  next
}
is_place && $1 == "description" && lat != "" {
  d = $2
  st = substr(d, length(d) - 1)
  name = substr(d, 1, length(d) - 4)
  sub(/ \(balance\)$/, "", name)
  incorporated = 1
  if (name ~ / CDP$/) incorporated = 0
  sub(/ (city|town|village|borough|CDP|municipality|city and borough|urban county|metropolitan government|metro government|consolidated government|unified government|corporation|comunidad|zona urbana)$/, "", name)
  if (match(name, /\(.*\)$/)) name = substr(name, RSTART + 1, RLENGTH - 2)
  sub(/^Urban /, "", name)
  key = st "|" name
  if (!(key in size)) {
    # Consolidated governments: "Nashville-Davidson", "Louisville/Jefferson County" ...
    short = name; sub(/[-\/].*$/, "", short); sub(/ City$/, "", short)
    if ((st "|" short) in size) { key = st "|" short; name = short }
  }
  pop = (key in size) ? size[key] : ""
  if (pop != "") found[key] = 1
  rank = pop != "" ? 0 : (incorporated ? 1 : 2)
  if (name ~ /-.* County$/) sub(/-.*$/, "", name)
  gsub(/,/, " ", name)
  printf "%d|%s,%.5f,%.5f,%s\n", rank, name, lat, lon, pop
}
END {
  for (k in size) if (!(k in found)) print "missing: " k > "/dev/stderr"
}
