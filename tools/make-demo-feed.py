#!/usr/bin/env python3
"""Writes the demo feed: the monitor lines of a busy Chesapeake Bay channel as a TNC-2 prints
them ("SRC>DEST,DIGI*,...:info"), each after a "+S " delay of 2 to 5 seconds.

Everything that moves is a function of the time within one loop of LOOP seconds: cars drive
out and back along their roads, the boat sails a closed course, the wind turns and returns.
So when the feed is played again from its start no station jumps.

    tools/make-demo-feed.py > share/zorv/DEMO/chesapeake.feed
"""

import math
import random
import sys

LOOP = 2400          # seconds of one pass through the feed
DEMO_CALL = "N0CALL"  # the demo station, which receives two messages
EPOCH = (15, 23, 0)  # day, hour, minute (UTC) that the feed's own time stamps start at

rng = random.Random(785)


# --- formats ------------------------------------------------------------------------------

def lat_text(lat):
    hundredths = round(abs(lat) * 6000)
    return "%02d%05.2f%s" % (hundredths // 6000, hundredths % 6000 / 100, "N" if lat >= 0 else "S")


def lon_text(lon_west):
    hundredths = round(abs(lon_west) * 6000)
    return "%03d%05.2f%s" % (hundredths // 6000, hundredths % 6000 / 100,
                             "W" if lon_west >= 0 else "E")


def stamp(t):
    day, hour, minute = EPOCH
    minutes = hour * 60 + minute + int(t // 60)
    return "%02d%02d%02dz" % (day + minutes // 1440, minutes // 60 % 24, minutes % 60)


def position(lat, lon, symbol):
    return lat_text(lat) + symbol[0] + lon_text(lon) + symbol[1]


def course_speed(course, speed):
    return "%03d/%03d" % (round(course) % 360 or 360, round(speed))


def mic_e(lat, lon, course, speed, symbol_code, message_code=1):
    """Destination and information field of a Mic-E report (north, west, longitude below 100).
    The message code's three bits ride on the first three latitude digits."""
    lat_digits = lat_text(lat)[:7].replace(".", "")        # DDMMmm
    flags = [(message_code >> 2) & 1, (message_code >> 1) & 1, message_code & 1, 0, 1, 0]
    # flag 1: the digit itself; flag 0: the letter 32 codes above it (P-Y)
    dest = "".join(d if f else chr(ord(d) + 32) for d, f in zip(lat_digits, flags))
    hundredths = round(abs(lon) * 6000)
    degrees, minutes, fraction = hundredths // 6000, hundredths % 6000 // 100, hundredths % 100
    fraction = min(max(fraction, 4), 98)  # bytes below 32 are control characters: shift 70 m
    assert degrees < 100, "the hundreds digit is fixed at 0 (flag of the fifth character)"
    speed, course = round(speed), round(course) % 360
    values = [degrees, minutes, fraction, speed // 10, (speed % 10) * 10 + course // 100,
              course % 100]
    assert all(4 <= v <= 98 for v in values), ("Mic-E bytes must stay printable", values)
    return dest, chr(29) + "".join(chr(v + 28) for v in values) + symbol_code


# --- geometry -----------------------------------------------------------------------------

def distance_nm(a, b):
    dlat = b[0] - a[0]
    dlon = (a[1] - b[1]) * math.cos(math.radians((a[0] + b[0]) / 2))
    return 60 * math.hypot(dlat, dlon)


def bearing(a, b):
    """True course from a to b, degrees (longitudes west positive)."""
    dlat = b[0] - a[0]
    dlon_east = (a[1] - b[1]) * math.cos(math.radians((a[0] + b[0]) / 2))
    return math.degrees(math.atan2(dlon_east, dlat)) % 360


class Route:
    """A closed track travelled at constant speed, once per loop."""

    def __init__(self, points, out_and_back=True):
        self.points = points + points[-2::-1] if out_and_back else points
        self.legs = list(zip(self.points, self.points[1:]))
        self.length = sum(distance_nm(a, b) for a, b in self.legs)
        self.speed = self.length / (LOOP / 3600)  # knots

    def at(self, t):
        """Position, course and speed at t seconds into the loop."""
        run = (t % LOOP) / LOOP * self.length
        for a, b in self.legs:
            leg = distance_nm(a, b)
            if run <= leg:
                f = run / leg if leg else 0
                return (a[0] + f * (b[0] - a[0]), a[1] + f * (b[1] - a[1]), bearing(a, b),
                        self.speed)
            run -= leg
        a, b = self.legs[-1]
        return b[0], b[1], bearing(a, b), self.speed


# Roads and water, longitude west positive.
US50_BAY_BRIDGE = Route([(38.9925, 76.5220), (38.9990, 76.4850), (39.0090, 76.4460),
                         (39.0115, 76.4000), (38.9990, 76.3600), (38.9880, 76.3320),
                         (38.9780, 76.3000), (38.9720, 76.2500), (38.9650, 76.2000),
                         (38.9700, 76.1600)])
I97 = Route([(38.9960, 76.5600), (39.0300, 76.5950), (39.0650, 76.6250), (39.1100, 76.6300),
             (39.1500, 76.6200), (39.1700, 76.6600)])
I95 = Route([(39.2500, 76.6900), (39.2150, 76.7350), (39.1700, 76.7900), (39.1200, 76.8300),
             (39.0900, 76.8600), (39.0500, 76.9000), (39.0200, 76.9300)])
US50_WEST = Route([(38.9925, 76.5220), (38.9950, 76.5800), (38.9950, 76.6200),
                   (38.9800, 76.6800), (38.9650, 76.7350), (38.9550, 76.7900),
                   (38.9450, 76.8450)])
MD2 = Route([(38.9990, 76.5310), (39.0400, 76.5180), (39.0750, 76.5480), (39.1130, 76.5750),
             (39.1600, 76.6050)])
SAIL = Route([(38.9640, 76.4550), (38.9528, 76.4424), (38.9423, 76.4326), (38.9521, 76.4200),
              (38.9640, 76.4312), (38.9640, 76.4550)], out_and_back=False)


# --- the stations -------------------------------------------------------------------------

HOMES = [  # call, lat, lon (west positive), symbol, beacon comment, status text
    ("W3ANP", 38.9683, 76.5031, "/-", "Annapolis", "Bay net control Tuesdays 2000"),
    ("N3SEV", 39.0866, 76.5649, "/-", "Severna Park", "QRV 147.105 and 446.000 simplex"),
    ("KB3ARN", 39.0432, 76.5050, "/-", "Arnold, 40m dipole", "Home. Ask me about the B&A trail"),
    ("K3CRF", 39.0144, 76.6800, "/-", "Crofton", "Off to the hamfest Sunday"),
    ("W3ODN", 39.0661, 76.6938, "/-", "Odenton", "Monitoring the Bay channel"),
    ("KC3GLB", 39.1563, 76.6070, "/-", "Glen Burnie", "New antenna up, 9 el yagi"),
    ("N3PAS", 39.1557, 76.5598, "/-", "Pasadena", "QRT for dinner, back at 0100z"),
    ("K3DEA", 38.7861, 76.5407, "/-", "Deale, on the water", "Watching the boats come in"),
    ("W3CBB", 38.6895, 76.5544, "/-", "Chesapeake Beach", "Calvert County ARES"),
    ("KB3KIS", 38.9744, 76.3185, "/-", "Stevensville, Kent Island", "Bay Bridge traffic is heavy"),
    ("N3CTN", 39.2204, 76.0705, "/-", "Chestertown", "Eastern Shore, QRV 2m and 70cm"),
    ("W3STM", 38.7885, 76.2226, "/-", "St Michaels", "Crab feast Saturday, all welcome"),
    ("K3EST", 38.7740, 76.0760, "/-", "Easton", "Talbot County EOC station"),
    ("KC3CMB", 38.5630, 76.0780, "/-", "Cambridge", "Choptank River, 6m beacon on"),
    ("N3COL", 39.2037, 76.8610, "/-", "Columbia", "Lakefront, handheld only"),
    ("W3ELL", 39.2767, 76.8340, "/-", "Ellicott City", "Howard County ARES net Mondays"),
    ("K3TWS", 39.3942, 76.6178, "/-", "Towson", "Club station, visitors welcome"),
    ("KB3BOW", 38.9547, 76.7388, "/-", "Bowie", "Working on the HF rig"),
    ("N3LRL", 39.0993, 76.8483, "/-", "Laurel", "Listening on 146.52"),
    ("W3SSP", 39.0024, 77.0208, "/-", "Silver Spring", "Just moved here, say hello"),
    ("KC3RHL", 39.1379, 76.2395, "/-", "Rock Hall harbor", "Skipjack race next weekend"),
    ("N3MAY", 38.9044, 76.5128, "/-", "Mayo peninsula", "Solar powered station"),
    ("K3BAL", 39.2904, 76.6122, "/-", "Baltimore, Inner Harbor", "Baltimore city ARES"),
]

DIGIS = [  # call, alias, lat, lon, PHG, comment
    ("W3CRV-1", "WIDE", 39.0225, 76.5904, "PHG5660", "/WIDE digi Crownsville"),
    ("KB3KIS-1", "RELAY", 38.9800, 76.3100, "PHG3130", "/RELAY Kent Island"),
]

WX = ("KC3WX-3", 38.9520, 76.4810)

MOBILES = [  # call, route, symbol, comment, seconds between reports, phase
    ("KC3MOB-9", US50_BAY_BRIDGE, "/>", "Bay Bridge commute", 60, 7),
    ("N3TRK-14", I97, "/k", "Delivery truck", 70, 23),
    ("W3CAR-7", I95, "/>", "I-95 to DC", 65, 41),
    ("K3VAN-2", MD2, "/v", "Ritchie Hwy, 146.52", 75, 12),
    ("KC3SAIL-8", SAIL, "/Y", "Sloop Bay Breeze, 6 POB", 90, 55),
]
MIC_E_MOBILE = ("KB3MIC-9", US50_WEST, ">", 60, 30)

OBJECTS = [  # owner, name, lat, lon, symbol, comment, seconds it is killed at (or None)
    ("W3ANP", "BAYNET", 38.9739, 76.4872, "/r", "147.105 Bay net Tue 2000", None),
    ("KC3SAIL-8", "MARK-3", 38.9410, 76.4290, "/Y", "Race mark 3, round to port", None),
    ("N3SEV", "WATERSTP", 39.0720, 76.5570, "/+", "Marathon water stop mile 13", 1500),
]


# --- the channel --------------------------------------------------------------------------

def header(call, path, heard_via=None):
    """SRC>ZORV,path with "*" after the digipeater that repeated the frame (None: direct)."""
    digis = path.split(",") if path else []
    if heard_via is not None:
        digis[heard_via] += "*"
    return call + ">" + ",".join(["ZORV"] + digis) if digis else call + ">ZORV"


def events():
    """(wanted time, priority, line builder) for everything the stations send in one loop."""
    ev = []

    def every(period, phase, build, prio=1):
        t = phase
        while t < LOOP:
            ev.append((t, prio, build))
            t += period

    def heard(call, path, near):
        # Stations near Annapolis are heard direct; the rest come through a digipeater.
        return header(call, path, None if near else rng.choice([0, len(path.split(",")) - 1]))

    for i, (call, lat, lon, symbol, comment, status) in enumerate(HOMES):
        near = distance_nm((lat, lon), (38.97, 76.50)) < 12
        path = "RELAY,WIDE"
        hdr = heard(call, path, near)
        every(300, 11 + 13 * i, lambda t, h=hdr, la=lat, lo=lon, s=symbol, c=comment:
              "%s:@%s%s%s" % (h, stamp(t), position(la, lo, s), c))
        every(600, 150 + 23 * i, lambda t, h=hdr, s=status: "%s:>%s%s" % (h, stamp(t), s))

    for i, (call, alias, lat, lon, phg, comment) in enumerate(DIGIS):
        every(600, 40 + 300 * i, lambda t, c=call, la=lat, lo=lon, p=phg, m=comment:
              "%s>BEACON:!%s%s%s" % (c, position(la, lo, "/#"), p, m))
        every(600, 340 + 300 * i, lambda t, c=call, a=alias:
              "%s>ID:%s/R %s/D" % (c, c, a), prio=2)

    def weather(t, call=WX[0], lat=WX[1], lon=WX[2]):
        phase = 2 * math.pi * t / LOOP
        direction = round(200 + 40 * math.sin(phase)) % 360 or 360
        wind = round(9 + 4 * math.sin(2 * phase + 1))
        gust = wind + 6 + round(3 * math.cos(phase))
        temp = round(74 - 3 * math.sin(phase + 0.5))
        pressure = round(10132 + 6 * math.cos(phase)) % 10000
        return "%s>WX,RELAY*:@%s%s%03d/%03d/T%03d/g%03d/r000/b%04d Annapolis Neck WX" % (
            call, stamp(t), position(lat, lon, "/_"), direction, wind, temp, gust, pressure)

    every(300, 5, weather)

    for call, route, symbol, comment, period, phase in MOBILES:
        def mobile(t, c=call, r=route, s=symbol, m=comment):
            la, lo, course, speed = r.at(t)
            speed += rng.choice([-1, 0, 0, 1])
            return "%s:!%s%s%s" % (header(c, "RELAY,WIDE", rng.choice([None, None, 0, 1])),
                                    position(la, lo, s), course_speed(course, speed), m)
        every(period, phase, mobile)

    def mic_e_report(t, call=MIC_E_MOBILE[0], route=MIC_E_MOBILE[1], code=MIC_E_MOBILE[2]):
        la, lo, course, speed = route.at(t)
        if course % 100 < 4:  # keep the course byte printable
            course += 4
        dest, info = mic_e(la, lo, course, speed, code)
        return "%s>%s,RELAY,WIDE*:%s" % (call, dest, info)

    every(MIC_E_MOBILE[3], MIC_E_MOBILE[4], mic_e_report)

    for owner, name, lat, lon, symbol, comment, killed in OBJECTS:
        def obj(t, o=owner, n=name, la=lat, lo=lon, s=symbol, c=comment, k=killed):
            flag = "_" if k is not None and t >= k else "*"
            return "%s>ZORV,RELAY,WIDE*:;%-9s%s%s%s%s" % (o, n, flag, stamp(t),
                                                         position(la, lo, s), c)
        every(300, 60 + 97 * OBJECTS.index((owner, name, lat, lon, symbol, comment, killed)), obj)
        if killed is not None:
            ev.append((killed, 0, obj))  # the kill goes out at once

    def fixed(t0, text, prio=0):
        ev.append((t0, prio, lambda t, x=text: x))

    # Bulletins, messages between other stations and their acknowledgements.
    fixed(90, "W3ANP>ZORV,RELAY,WIDE:BLN1     :Bay net tonight 2000 local on 147.105, all welcome")
    fixed(1290, "W3ANP>ZORV,RELAY,WIDE*:BLN1     :Bay net tonight 2000 local on 147.105, all welcome")
    fixed(700, "K3EST>ZORV,WIDE*::BLN2     :Talbot County EOC drill Saturday 0900-1200")
    fixed(180, "N3SEV>ZORV,RELAY:KB3ARN   :Lunch at the marina Saturday?{4")
    fixed(212, "KB3ARN>ZORV,RELAY:N3SEV    :ack4")
    fixed(260, "KB3ARN>ZORV,RELAY::N3SEV    :Sure, noon at Mill Creek{7")
    fixed(291, "N3SEV>ZORV,RELAY::KB3ARN   :ack7")
    fixed(950, "KC3MOB-9>ZORV,RELAY,WIDE*:W3ANP    :Running 10 minutes late for the net{2")
    fixed(1010, "KC3MOB-9>ZORV,RELAY,WIDE*:W3ANP    :Running 10 minutes late for the net{2")
    fixed(1033, "W3ANP>ZORV,RELAY:KC3MOB-9 :ack2")
    fixed(1600, "KC3GLB>ZORV,RELAY,WIDE*::W3ELL    :Got your QSL card, thanks{1")
    fixed(1650, "W3ELL>ZORV,WIDE*::KC3GLB   :ack1")
    # Messages for the demo station.
    fixed(420, "K3DEA>ZORV,RELAY::%-9s:Welcome to the Bay channel! 73{3" % DEMO_CALL)
    fixed(1850, "W3ANP>ZORV,RELAY::%-9s:Check in to the Bay net tonight?{5" % DEMO_CALL)
    # A grid-square report from a portable station, and a general query.
    fixed(520, "W3GRD-5>ZORV,WIDE*:[FM19xf] Portable on the Chester River")
    fixed(1720, "W3GRD-5>ZORV,WIDE*:[FM19xf] Portable on the Chester River")
    fixed(1400, "K3TWS>ZORV,WIDE*:?ZORV?")
    return ev


def slots():
    """Play times: one line every 2 to 5 seconds, adding up to exactly one loop."""
    times, t = [], 0
    while True:
        delay = rng.choice([2, 3, 3, 4, 4, 5, 5])
        if LOOP - (t + delay) < 2:
            break
        t += delay
        times.append(t)
    times.append(LOOP)  # the last line closes the loop: at most 5 seconds after the one before
    assert times[-1] - times[-2] <= 5
    return times


def main():
    times = slots()
    lines = [None] * len(times)
    wanted = sorted(events(), key=lambda e: (e[0], e[1]))
    if len(wanted) > len(times):
        sys.exit("too many packets for one loop")
    pending = list(wanted)
    for i, t in enumerate(times):
        # The earliest packet that is due takes the slot; the time it goes out is the slot's.
        if pending and pending[0][0] <= t:
            _, _, build = pending.pop(0)
            lines[i] = build(t % LOOP)
    # Left-over packets (due at the very end) wrap to the free slots at the start.
    for i in range(len(times)):
        if pending and lines[i] is None:
            lines[i] = pending.pop(0)[2](times[i] % LOOP)
    # A free slot hears a recent packet once more, through the WIDE digipeater; when every
    # recent one has been heard twice, a home station beacons again.
    copied = set()
    spare_homes = 0
    for i, line in enumerate(lines):
        if line is not None:
            continue
        recent = [j for j in range(i - 1, i - 6, -1)
                  if lines[j] and j not in copied and "WIDE*" not in lines[j]
                  and ",WIDE" in lines[j]]
        if recent:
            copied.add(recent[0])
            hdr, info = lines[recent[0]].split(":", 1)
            lines[i] = hdr.replace("*", "") + "*:" + info
        else:
            call, lat, lon, symbol, comment, _ = HOMES[spare_homes % len(HOMES)]
            spare_homes += 1
            lines[i] = "%s>ZORV,RELAY,WIDE*:@%s%s%s" % (call, stamp(times[i] % LOOP),
                                                       position(lat, lon, symbol), comment)
        copied.add(i)
    print("%d lines, %d packets scheduled" % (len(lines), len(wanted)), file=sys.stderr)
    previous = 0
    for t, line in zip(times, lines):
        assert len(line) <= 128 and "\r" not in line and "\n" not in line, line
        sys.stdout.buffer.write(("+%d %s\r\n" % (t - previous, line)).encode("latin-1"))
        previous = t


if __name__ == "__main__":
    main()
