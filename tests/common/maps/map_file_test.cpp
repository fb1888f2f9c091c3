/*
 * Checks how maps are read from text and written back, in the ASCII, compressed and line-format
 * encodings and under the two rule sets, KARTOS and ZORV. Text from a fixture or built in memory
 * goes through load_kartos or load_zorv into tables, and the tests then inspect those tables or
 * pass their view to save and compare the text. Tables count from slot 1, a record with x 0 opens
 * a feature, and the last record stored is an end record that also has x 0. Later tests push the
 * readers to their table limits, feed them broken and random text, and finish with real files on
 * disk.
 */
#include "common/maps/map_file.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "map_fixtures.hpp"

namespace zorv::maps {
namespace {

using namespace testing;

// Slot 0 is skipped because records start at index 1. The end record is the last of point_count,
// so it is part of the result and callers that compare features alone must pop it.
std::vector<MapPoint> records(const MapView& m) {
  return std::vector<MapPoint>(m.point.begin() + 1, m.point.begin() + 1 + m.point_count);
}

// Builds the seven value lines of a header and then the format line, which picks the encoding.
// Tests append their body directly, since crlf also ends the last line.
std::string header_text(const std::string& format_line) {
  return crlf({" 39.5 ,Decimal LAT  of map ORIGIN", " 77.25 ,Decimal LONG of map ORIGIN",
               " 240 ,Pixels per degree", " 38.95 ,LAT of CENTER", " 76.5 ,LON of CENTER",
               " 30 ,Map range from center", " 1 ,Reserved", format_line});
}

TEST(MapFileRoundTrip, EachWrittenEncodingIsWrittenBackByteForByte) {
  // Line format is absent here because save is asked for ASCII and compressed only; see the
  // line-format save further down, which comes out as ASCII.
  struct Case {
    const char* file;
    PointFormat format;
  } cases[] = {{"ascii.map", PointFormat::Ascii}, {"compressed.map", PointFormat::Compressed}};
  for (const Case& c : cases) {
    std::string original = fixture(c.file);
    // fixture() gives an empty string when the file cannot be opened, so this stops the test with
    // the file name instead of comparing two empty maps.
    ASSERT_FALSE(original.empty()) << c.file;
    auto m = load_kartos(original);
    EXPECT_EQ(m.result.format, c.format) << c.file;
    EXPECT_TRUE(m.result.end_seen);
    EXPECT_EQ(m.result.malformed_lines, 0);
    EXPECT_TRUE(m.result.capacity_note.empty());
    MapSaveResult r;
    // Equality of the whole text also covers header comments, number layout and line ends, which
    // the table checks elsewhere would not notice.
    EXPECT_EQ(save(m.header, m.t->view(), c.format, &r), original) << c.file;
    EXPECT_EQ(r.written, c.format);
    EXPECT_TRUE(r.range_message.empty());
  }
}

TEST(MapFileRead, TheThreeEncodingsGiveTheSameMap) {
  auto ascii = load_zorv(fixture("ascii.map"));
  auto compressed = load_zorv(fixture("compressed.map"));
  auto lines = load_zorv(fixture("lineformat.map"));
  EXPECT_EQ(compressed.result.format, PointFormat::Compressed);
  EXPECT_EQ(lines.result.format, PointFormat::LineFormat);
  EXPECT_EQ(lines.result.malformed_lines, 0);

  // The compressed map holds the ASCII map's three features and a fourth whose point lines
  // begin with a blank, hold a comma or a double quote, and the corner 3599,1799.
  std::vector<MapPoint> want = records(ascii.t->view());
  want.pop_back();  // the end record
  for (MapPoint p : {MapPoint{0, 14}, MapPoint{85, 10}, MapPoint{275, 900}, MapPoint{120, 1000},
                     MapPoint{3599, 1799}}) {
    // The first of these, with x 0, is the fourth feature's header with colour 14; the other four
    // are its points.
    want.push_back(p);
  }
  // The end record holds the number of the line after it; line format ends on its -1.
  std::vector<MapPoint> got = records(compressed.t->view());
  EXPECT_EQ(got.back(), (MapPoint{0, 0}));
  got.pop_back();
  EXPECT_EQ(got, want);
  got = records(lines.t->view());
  EXPECT_EQ(got.back(), (MapPoint{0, -1}));
  got.pop_back();
  EXPECT_EQ(got, want);

  for (const auto* m : {&compressed, &lines}) {
    ASSERT_EQ(m->t->label_count, 4);
    EXPECT_EQ(m->t->label[1].name, "Annapolis");
    EXPECT_FLOAT_EQ(m->t->label[1].lat, 38.978f);
    EXPECT_FLOAT_EQ(m->t->label[1].lon, 76.492f);
    EXPECT_FLOAT_EQ(m->t->label[1].range, 8);
    // The limit counts the blank: "Chesapeake" takes 10 characters, the blank is the 11th and "B"
    // the 12th.
    EXPECT_EQ(m->t->label[4].name, "Chesapeake B");  // ZORV keeps 12 characters
    EXPECT_EQ(m->header.ppd, 240);
    EXPECT_EQ(m->header.center_lat, 38.95f);
    EXPECT_EQ(m->header.map_range, 30);
  }
}

TEST(MapFileRead, KartosKeepsNamesAndFullLabelsZorvDropsNames) {
  auto k = load_kartos(fixture("ascii.map"));
  // Three features give three names, and the text of the line after the end record takes a fourth
  // slot, which is why name[4] is "Labels follow".
  ASSERT_EQ(k.t->name_count, 4);
  EXPECT_EQ(k.t->name[1], "Red Rd");
  EXPECT_EQ(k.t->name[3], "RR");
  EXPECT_EQ(k.t->name[4], "Labels follow");
  EXPECT_EQ(k.t->label[4].name, "Chesapeake Beach");
  EXPECT_EQ(k.header.label[0], "Decimal LAT  of map ORIGIN");
  EXPECT_EQ(k.header.format_line, "NEW Map made by KARTOS...");

  auto z = load_zorv(fixture("ascii.map"));
  EXPECT_EQ(z.t->name_count, 0);
  // Dropping names must not drop records: both readers store the same headers, points and end
  // record.
  EXPECT_EQ(z.t->point_count, k.t->point_count);

  // KARTOS does not read the line format: it takes it for ASCII.
  auto kl = load_kartos(fixture("lineformat.map"));
  EXPECT_EQ(kl.result.format, PointFormat::Ascii);
}

// Only y is multiplied by the factor, and rounding comes after it: 130 x 4/7 is 74.29, stored as
// 74, while -7 x 4/7 gives -4. Halves go to the even neighbour, so 2.5 becomes 2 but 3.5 becomes
// 4, and 10.5 becomes 10 but 11.5 becomes 12. KARTOS rounds in the same way but takes no factor.
TEST(MapFileRead, ZorvScalesYByTheVerticalFactorRoundingHalvesToEven) {
  struct Case {
    const char* point;
    float factor;
    MapPoint zorv;
    std::int16_t kartos_y;
  } cases[] = {
      {"10,2.5", 1, {10, 2}, 2},
      {"10,3.5", 1, {10, 4}, 4},
      {"10.5,7", 1, {10, 7}, 7},
      {"11.5,7", 1, {12, 7}, 7},
      {"10,350", 4.0f / 7, {10, 200}, 350},
      {"10,130", 4.0f / 7, {10, 74}, 130},
      {"10,-7", 4.0f / 7, {10, -4}, -7},
  };
  for (const Case& c : cases) {
    std::string text = header_text("ASCII") + crlf({"0,0", " 4 ,Rd", c.point, " 0,-1", "0,"});
    auto z = load_zorv(text, c.factor);
    // The three records are the feature header, the point under test and the end record, which
    // puts the point in slot 2.
    ASSERT_EQ(z.t->point_count, 3) << c.point;
    EXPECT_EQ(z.t->point[2], c.zorv) << c.point << " x " << c.factor;
    EXPECT_EQ(load_kartos(text).t->point[2].y, c.kartos_y) << c.point;
  }
  // Compressed points are scaled the same way.
  auto z = load_zorv(fixture("compressed.map"), 4.0f / 7);
  // The unscaled y of this point is 130, so it must land on the same 74 as the ASCII case above.
  EXPECT_EQ(z.t->point[2], (MapPoint{120, 74}));
}

TEST(MapFileNew, AnEmptyMapSavesAsItsHeaderAndTheEndAndLoadsBackEmpty) {
  auto t = std::make_unique<KartosMapTables>();
  build(*t, {});
  MapHeader h = new_map_header(39.5f, 77.25f, 250);
  // The centre is placed 2 degrees south of the origin latitude, 39.5 - 2 = 37.5, and at a smaller
  // longitude than the origin.
  EXPECT_EQ(h.center_lat, 37.5f);
  EXPECT_FLOAT_EQ(h.center_lon, 74.226f);
  EXPECT_EQ(h.map_range, 120);
  // The origin lines have no text after the comma because a new header carries no label for them.
  // Numbers are written with a leading blank and without trailing zeros, and the end takes two
  // lines: the record itself and the line after it.
  std::string want = crlf({" 39.5 ,", " 77.25 ,", " 250 ,Pixels per degree", " 37.5 ,LAT of CENTER",
                           " 74.226 ,LON of CENTER", " 120 ,Map range from center", " 1 ,Reserved",
                           "NEW Map made by KARTOS...", " 0,-1", "0,Labels follow"});
  for (PointFormat f : {PointFormat::Ascii, PointFormat::Compressed}) {
    std::string text = save(h, t->view(), f);
    // The exact text is compared for ASCII alone, since a compressed save puts its own word on the
    // format line. Loading back is checked for both.
    if (f == PointFormat::Ascii) {
      EXPECT_EQ(text, want);
    }
    auto back = load_kartos(text);
    // The single record is the end record, and its following line supplies the single name, so
    // even an empty map keeps one name for each record with x 0.
    EXPECT_EQ(back.t->point_count, 1);
    EXPECT_EQ(back.t->point[1].x, 0);
    EXPECT_EQ(back.t->label_count, 0);
    ASSERT_EQ(back.t->name_count, 1);
    EXPECT_EQ(back.t->name[1], "Labels follow");
    EXPECT_TRUE(back.result.end_seen);
  }
}

// The codes split each coordinate into a quotient and a remainder: c1 is 27 + x / 16, c2 is 27 + y
// / 8, and c3 is 27 + 8 * (x % 16) + y % 8. For 85,10 that gives 27 + 5 = 32, 27 + 1 = 28 and 27 +
// 8 * 5 + 2 = 69. The corner 3599,1799 gives 251, 251 and 154, so the codes still fit in one byte.
TEST(MapFileCompressed, PointsEncodeToThreePrintableCodesAndBack) {
  struct Case {
    MapPoint p;
    unsigned char c1, c2, c3;
  } cases[] = {
      {{3599, 1799}, 251, 251, 154}, {{1, 0}, 27, 27, 35},
      {{16, 8}, 28, 28, 27},         {{85, 10}, 32, 28, 69},  // a leading blank
      {{275, 900}, 44, 139, 55},                              // a comma
  };
  for (const Case& c : cases) {
    std::string s = compress_point(c.p);
    ASSERT_EQ(s.size(), 3u);
    // Codes go up to 251, and where char is signed those above 127 would compare as negative
    // numbers without the cast.
    EXPECT_EQ(static_cast<unsigned char>(s[0]), c.c1) << c.p.x;
    EXPECT_EQ(static_cast<unsigned char>(s[1]), c.c2) << c.p.x;
    EXPECT_EQ(static_cast<unsigned char>(s[2]), c.c3) << c.p.x;
    EXPECT_EQ(decompress_point(s), c.p);
  }
  // Every point of the format survives, and no code is a control character.
  for (int x = 0; x <= kCompressedMaxX; x += 7) {
    for (int y = 0; y <= kCompressedMaxY; y += 5) {
      MapPoint p{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      std::string s = compress_point(p);
      // A floor of 27 keeps codes clear of carriage return (13), line feed (10) and the
      // end-of-file mark (26), any of which would cut a point line short.
      for (char ch : s) ASSERT_GE(static_cast<unsigned char>(ch), 27) << x << "," << y;
      ASSERT_EQ(decompress_point(s), p);
    }
  }
}

TEST(MapFileSave, OutOfRangePointsFallBackToAsciiWithTheMessage) {
  // Each point breaks one limit by one: x above 3599, y above 1799, x below 0 and y below 0.
  const MapPoint bad[] = {{3600, 10}, {10, 1800}, {-1, 10}, {10, -1}};
  for (MapPoint p : bad) {
    auto t = std::make_unique<KartosMapTables>();
    // The good point 10,10 comes first, so one bad point among valid ones must be enough to change
    // the encoding of the whole map. The bad point lands in slot 3, after the header and the good
    // point.
    build(*t, {{4, "Rd", {{10, 10}, p}}});
    MapHeader h = new_map_header(39, 77, 240);
    MapSaveResult r;
    std::string text = save(h, t->view(), PointFormat::Compressed, &r);
    EXPECT_EQ(r.written, PointFormat::Ascii) << p.x << "," << p.y;
    EXPECT_EQ(r.range_message, "POINTS OUT OF RANGE.  CANNOT SAVE AS COMPRESSED");
    auto back = load_kartos(text);
    EXPECT_EQ(back.result.format, PointFormat::Ascii);
    // ASCII has room for the values that compression cannot hold, so the fallback loses nothing,
    // negative coordinates included.
    EXPECT_EQ(back.t->point[3], p);
  }
  auto t = std::make_unique<KartosMapTables>();
  // These are the extremes that must still compress. The low x is 1 and not 0 because a record
  // with x 0 would be read as a feature header or the end.
  build(*t, {{4, "Rd", {{3599, 1799}, {1, 0}}}});
  MapSaveResult r;
  save(new_map_header(39, 77, 240), t->view(), PointFormat::Compressed, &r);
  EXPECT_EQ(r.written, PointFormat::Compressed);
  EXPECT_TRUE(r.range_message.empty());
}

TEST(MapFileSave, TheFormatLineCommentSurvivesAsciiSavesOnly) {
  auto m = load_kartos(fixture("ascii.map"));
  // Returns the eighth line without its line end: seven searches each step past one CR LF, leaving
  // `a` at the start of the format line.
  auto format_line = [](const std::string& text) {
    std::size_t a = 0;
    for (int k = 0; k < 7; ++k) a = text.find("\r\n", a) + 2;
    return text.substr(a, text.find("\r\n", a) - a);
  };
  std::string ascii = save(m.header, m.t->view(), PointFormat::Ascii);
  EXPECT_EQ(format_line(ascii), "NEW Map made by KARTOS...");
  // A second load and save shows that the comment is kept in the header and is not just copied
  // through once.
  auto again = load_kartos(ascii);
  EXPECT_EQ(format_line(save(again.header, again.t->view(), PointFormat::Ascii)),
            "NEW Map made by KARTOS...");

  std::string compressed = save(m.header, m.t->view(), PointFormat::Compressed);
  EXPECT_EQ(format_line(compressed), "Compressed");
  // A compressed save replaces the comment by the word the reader needs to recognise the encoding.
  // The comment is then gone from the text, so a later ASCII save can write only the plain
  // "ASCII".
  auto reloaded = load_kartos(compressed);
  EXPECT_EQ(format_line(save(reloaded.header, reloaded.t->view(), PointFormat::Ascii)), "ASCII");
  // A line-format map saved as ASCII must not claim to be in line format.
  auto lines = load_zorv(fixture("lineformat.map"));
  EXPECT_EQ(format_line(save(lines.header, lines.t->view(), PointFormat::Ascii)), "ASCII");
}

// Latitude and longitude are cut, not rounded, to a number of characters that grows with the
// scale: 5 at 30 pixels per degree, 6 at 31 to 300, 7 at 301 and 8 at 3001. The point and the
// minus sign count, so at 30 the latitude keeps two decimals, 38.97, but the longitude only one,
// -76.4. Trailing zeros are dropped, so 76.492 stays short at 450, and a range of 0.5 is written
// as .5.
TEST(MapFileSave, LabelsAreCutToThePrecisionOfTheMapScale) {
  struct Case {
    float ppd;
    MapLabel label;
    const char* line;
  } cases[] = {
      {240, {"Annapolis", 38.978123f, 76.492f, 8}, "Annapolis,38.978,76.492,8"},
      {450, {"Annapolis", 38.978123f, 76.492f, 8}, "Annapolis,38.9781,76.492,8"},
      {30, {"Far", 38.978123f, -76.4921f, 0.5f}, "Far,38.97,-76.4,.5"},
      {31, {"Far", 38.978123f, -76.4921f, 128}, "Far,38.978,-76.49,128"},
      {300, {"X", 38.978123f, 76.4921f, 1}, "X,38.978,76.492,1"},
      {301, {"X", 38.978123f, 76.4921f, 1}, "X,38.9781,76.4921,1"},
      {3001, {"X", 38.978123f, 76.49213f, 1}, "X,38.97812,76.49213,1"},
  };
  for (const Case& c : cases) {
    auto t = std::make_unique<KartosMapTables>();
    build(*t, {}, {c.label});
    MapHeader h = new_map_header(39, 77, c.ppd);
    std::string text = save(h, t->view(), PointFormat::Ascii);
    // The search starts before the final CR LF, so it finds the line end ahead of the last line.
    // Labels are written last, which makes that line the label under test.
    EXPECT_EQ(text.substr(text.rfind("\r\n", text.size() - 3) + 2), std::string(c.line) + "\r\n")
        << c.ppd;
  }
}

TEST(MapFileRead, EndsWithoutTheEndRecordOrRightAfterIt) {
  auto m = load_kartos(fixture("noend.map"));
  // The file stops inside the points, yet the reader closes the map itself: it adds the 0,0 record
  // and the name "Labels follow". That keeps the tables in the form save needs, and the saved text
  // below gains the end that the source lacked.
  EXPECT_FALSE(m.result.end_seen);
  EXPECT_EQ(records(m.t->view()), (std::vector<MapPoint>{{0, 4}, {120, 130}, {180, 150}, {0, 0}}));
  EXPECT_EQ(m.t->label_count, 0);
  ASSERT_EQ(m.t->name_count, 2);
  EXPECT_EQ(m.t->name[2], "Labels follow");
  std::string text = save(m.header, m.t->view(), PointFormat::Ascii);
  EXPECT_NE(text.find("180,150\r\n 0,-1\r\n0,Labels follow\r\n"), std::string::npos);

  std::string full = fixture("ascii.map");
  // 17 is the length of "0,Labels follow" plus its CR LF, so the cut text stops exactly where the
  // label lines would begin.
  std::string cut = full.substr(0, full.find("0,Labels follow\r\n") + 17);
  auto c = load_kartos(cut);
  EXPECT_TRUE(c.result.end_seen);
  EXPECT_EQ(c.t->label_count, 0);
  EXPECT_EQ(c.t->point_count, load_kartos(full).t->point_count);
}

TEST(MapFileRead, KartosDropsLabelsAtLatitudeOrLongitudeZero) {
  std::string text = header_text("ASCII") + crlf({" 0,-1", "0,Labels follow", "A,39,76,1",
                                                  "B,0,76,1", "C,39,0,1", "D,38.5,76.5,2"});
  auto k = load_kartos(text);
  // Dropped labels leave no gap: D moves into slot 2 behind A. ZORV keeps all four, including
  // those with a zero coordinate.
  ASSERT_EQ(k.t->label_count, 2);
  EXPECT_EQ(k.t->label[1].name, "A");
  EXPECT_EQ(k.t->label[2].name, "D");
  EXPECT_EQ(load_zorv(text).t->label_count, 4);
}

// A map of `features` features of `points` points each and `labels` labels.
std::string big_map(int features, int points, int labels) {
  // The values have no text after their commas, which the readers must accept. Each feature adds
  // one header record and `points` point records, so the map holds features * (points + 1) + 1
  // records with the end.
  std::vector<std::string> l = {" 39 ,", " 77 ,", " 240 ,", " 38 ,",
                                " 76 ,", " 30 ,", " 1 ,",   "ASCII"};
  for (int f = 0; f < features; ++f) {
    l.push_back("0,0");
    l.push_back(" 4 ,F" + std::to_string(f));
    // x is the point's number within its feature and y the feature's number, so a stored record
    // tells where it came from. x starts at 1 because 0 would mark a header.
    for (int p = 1; p <= points; ++p) l.push_back(std::to_string(p) + "," + std::to_string(f));
  }
  l.push_back(" 0,-1");
  l.push_back("0,Labels follow");
  for (int k = 1; k <= labels; ++k) l.push_back("L" + std::to_string(k) + ",38.5,76.5,4");
  return crlf(l);
}

TEST(MapFileCapacity, ReadersStopStoringAtTheirTablesAndSaySo) {
  // ZORV: 100 features of 30 points are 3101 records with the end record.
  auto z = load_zorv(big_map(100, 30, 250));
  // The end record takes the last slot even when the map is cut, so 2999 slots remain for
  // features. A feature takes 31 records, so feature 96 has its header in slot 96 * 31 + 1 = 2977
  // and its point 22 in slot 2999.
  EXPECT_EQ(z.t->point_count, 3000);
  EXPECT_EQ(z.t->point[3000], (MapPoint{0, 0}));    // the end record kept last
  EXPECT_EQ(z.t->point[2999], (MapPoint{22, 96}));  // feature 96's point 22
  EXPECT_EQ(z.t->label_count, 199);
  EXPECT_EQ(z.t->label[199].name, "L199");
  // The note counts what the text held as well as what was kept, so the reader must go on counting
  // after its tables are full.
  EXPECT_EQ(z.result.capacity_note,
            "Map too big for memory: kept 3000 of 3101 records, 199 of 250 labels");
  // 3000 records with the end record fit exactly; one more does not.
  auto exact = load_zorv(big_map(1, 2998, 199));
  EXPECT_EQ(exact.t->point_count, 3000);
  EXPECT_EQ(exact.t->point[2999], (MapPoint{2998, 0}));
  EXPECT_TRUE(exact.result.capacity_note.empty());
  auto over = load_zorv(big_map(1, 2999, 199));
  EXPECT_EQ(over.t->point_count, 3000);
  EXPECT_EQ(over.result.capacity_note, "Map too big for memory: kept 3000 of 3001 records");

  // KARTOS: 2000 one-point features need 2001 names.
  auto k = load_kartos(big_map(2000, 1, 400));
  // The last name slot is held for the line after the end record, which leaves 1899 names for
  // features. Features beyond that are dropped with their points, giving 1899 * 2 + 1 records: a
  // header and a point each, then the end.
  EXPECT_EQ(k.t->name_count, 1900);
  EXPECT_EQ(k.t->name[1900], "Labels follow");
  EXPECT_EQ(k.t->point_count, 1899 * 2 + 1);
  EXPECT_EQ(k.t->label_count, 398);
  EXPECT_NE(k.result.capacity_note.find("feature names full"), std::string::npos);
  EXPECT_NE(k.result.capacity_note.find("398 of 400 labels"), std::string::npos);
}

TEST(MapFileCaution, TooManyPointsOrLabelsForZorvAreReported) {
  auto t = std::make_unique<KartosMapTables>();
  // The header and end record count too: 3000 points make 3002 records, which is the number the
  // message shows.
  std::vector<MapPoint> pts(3000, MapPoint{5, 5});
  build(*t, {{4, "Long", pts}}, std::vector<MapLabel>(200, MapLabel{"L", 38, 76, 1}));
  MapSaveResult r;
  save(new_map_header(39, 77, 240), t->view(), PointFormat::Ascii, &r);
  EXPECT_TRUE(r.points_over);
  EXPECT_TRUE(r.labels_over);
  EXPECT_EQ(caution_lines(r), (std::vector<std::string>{
                                  "            The number of points, 3002 is greater than 3000 ",
                                  "            The number of LABELS, 200 is greater than 199 "}));
  // The same tables and result are used again on purpose: build resets the counts and save
  // overwrites the result, so the flags from the first save must be gone.
  build(*t, {{4, "Short", {{5, 5}}}}, std::vector<MapLabel>(199, MapLabel{"L", 38, 76, 1}));
  save(new_map_header(39, 77, 240), t->view(), PointFormat::Ascii, &r);
  EXPECT_FALSE(r.points_over || r.labels_over);
  EXPECT_TRUE(caution_lines(r).empty());
}

// A bad line costs at most itself, and reading goes on with the next. A missing comma is
// tolerated, so "12" gives 12,0 and is not counted, while "abc,12" is dropped and counted. Numbers
// too large for 16 bits are held at 32767 and -32768 and counted as malformed. Empty lines are
// skipped without being counted, and a text that stops early still gets its end record.
TEST(MapFileRobustness, MalformedLinesNeverBreakAReader) {
  const std::string head = header_text("ASCII");
  struct Case {
    const char* what;
    // Bodies with a zero byte are built with an explicit length, since a plain literal would end
    // at that byte.
    std::string body;
    std::vector<MapPoint> want;
    // Labels expected to be kept; a label line needs a name and three numbers, so of the four
    // short lines only "D,1,2,3" counts.
    int labels;
    bool malformed;
  } cases[] = {
      {"missing comma",
       crlf({"0,0", " 4 ,Rd", "12", "13,14", " 0,-1", "0,"}),
       {{0, 4}, {12, 0}, {13, 14}, {0, 0}},
       0,
       false},
      {"non-numeric X",
       crlf({"0,0", " 4 ,Rd", "abc,12", "13,14", " 0,-1", "0,"}),
       {{0, 4}, {13, 14}, {0, 0}},
       0,
       true},
      {"overflowing numbers",
       crlf({"0,0", " 4 ,Rd", "99999,-99999", " 0,-1", "0,"}),
       {{0, 4}, {32767, -32768}, {0, 0}},
       0,
       true},
      {"overlong line",
       crlf({"0,0", " 4 ,Rd", "5,6" + std::string(40000, '7'), "8,9", " 0,-1", "0,", "Lbl,1,2,3"}),
       {{0, 4}, {8, 9}, {0, 0}},
       1,
       true},
      {"binary bytes",
       crlf({"0,0", " 4 ,R\x01\xff", std::string("1\0,2", 4), "\x80\x81,3", " 0,-1", "0,",
             std::string("N\0me,1,2,3", 10)}),
       {{0, 4}, {1, 2}, {0, 0}},
       1,
       true},
      {"LF line ends",
       "0,0\n 4 ,Rd\n1,2\n 0,-1\n0,\nA,1,2,3\n",
       {{0, 4}, {1, 2}, {0, 0}},
       1,
       false},
      {"CR line ends",
       "0,0\r 4 ,Rd\r1,2\r 0,-1\r0,\rA,1,2,3\r",
       {{0, 4}, {1, 2}, {0, 0}},
       1,
       false},
      {"empty lines",
       "0,0\r\n\r\n 4 ,Rd\r\n\r\n1,2\r\n\r\r\n 0,-1\r\n0,\r\n\r\nA,1,2,3",
       {{0, 4}, {1, 2}, {0, 0}},
       1,
       false},
      {"end-of-file mark",
       crlf({"0,0", " 4 ,Rd", "1,2"}) + "\x1a" + crlf({"3,4", " 0,-1"}),
       {{0, 4}, {1, 2}, {0, 0}},
       0,
       false},
      {"short label lines",
       crlf({" 0,-1", "0,", "A", "B,1", "C,1,2", "D,1,2,3"}),
       {{0, 0}},
       1,
       true},
      {"nothing after the header", "", {{0, 0}}, 0, false},
  };
  for (const Case& c : cases) {
    auto m = load_kartos(head + c.body);
    EXPECT_EQ(records(m.t->view()), c.want) << c.what;
    EXPECT_EQ(m.t->label_count, c.labels) << c.what;
    // Only whether anything was malformed is compared, not how many lines were.
    EXPECT_EQ(m.result.malformed_lines > 0, c.malformed) << c.what;
  }
  // A truncated header and odd compressed lines.
  for (const std::string& text :
       {std::string(" 39 ,a\r\n 77"),
        header_text("Compressed") + crlf({" 0,0", " 4 ,R", "ab", "abcd", "\x1b\x1b", " 0,-1"}),
        header_text("LineFormat") + crlf({"4,abcdefgh", "x,abc", "-1"})}) {
    auto z = load_zorv(text);
    // No exact content is expected from these texts, only the form that other code relies on: at
    // least one record, the last of them with x 0.
    EXPECT_GE(z.t->point_count, 1);
    EXPECT_EQ(z.t->point[z.t->point_count].x, 0);
  }
}

TEST(MapFileRobustness, RandomBytesStayWithinTheTables) {
  // The fixed seed makes each run produce the same texts, so a failing round can be repeated.
  std::mt19937 rng(11);
  // Digits, commas, blanks and line ends are mixed with control and high bytes, so that some lines
  // parse and reach the tables while others are rejected.
  const std::string alphabet = "0123456789,-. \r\n\x1a\x1b\x1c\xff$#ABC";
  for (int round = 0; round < 300; ++round) {
    // The header is well formed and the encodings take turns, so the random bytes reach the point
    // reader of each one.
    std::string text = round % 3 == 0   ? header_text("Compressed")
                       : round % 3 == 1 ? header_text("LineFormat")
                                        : header_text("ASCII");
    int n = static_cast<int>(rng() % 3000);
    for (int i = 0; i < n; ++i) text += alphabet[rng() % alphabet.size()];
    auto z = load_zorv(text);
    auto k = load_kartos(text);
    for (const MapView& v : {z.t->view(), k.t->view()}) {
      ASSERT_GE(v.point_count, 1);
      // Strictly less, because slot 0 is unused and the highest valid index is size - 1; the label
      // count follows the same rule.
      ASSERT_LT(v.point_count, static_cast<int>(v.point.size()));
      ASSERT_EQ(v.point[v.point_count].x, 0);
      ASSERT_LT(v.label_count, static_cast<int>(v.label.size()));
    }
    // One name per feature header and one for the line after the end record.
    int headers = 0;
    // The loop stops before point_count because the end record also has x 0; its name is the + 1
    // below. Were names and headers to drift apart, the names after that place would belong to the
    // wrong features.
    for (int i = 1; i < k.t->point_count; ++i) headers += k.t->point[i].x == 0;
    ASSERT_EQ(k.t->name_count, headers + 1) << round;
  }
}

TEST(MapFileDisk, WritesThroughATemporaryFileAndReadsBack) {
  namespace fs = std::filesystem;
  // The process id in the name keeps test runs going on at the same time out of each other's
  // directory.
  fs::path dir = fs::temp_directory_path() / ("zorv_maps_" + std::to_string(::getpid()));
  fs::create_directories(dir);
  auto m = load_kartos(fixture("compressed.map"));
  fs::path out = dir / "TEST.MAP";
  MapSaveResult r = write_map_file(out, m.header, m.t->view(), PointFormat::Compressed);
  EXPECT_FALSE(r.error);
  // The temporary file must not be left behind after a successful write.
  EXPECT_FALSE(fs::exists(dir / "TEST.MAP.tmp"));
  auto back = std::make_unique<KartosMapTables>();
  MapHeader h;
  auto res = read_map_file(out, MapReadRules::kartos(), h, back->store());
  ASSERT_TRUE(res.has_value());
  // Compared with the fixture rather than with the saved file, so an error made alike in writing
  // and reading back cannot hide.
  EXPECT_EQ(save(h, back->view(), PointFormat::Compressed), fixture("compressed.map"));
  EXPECT_FALSE(read_map_file(dir / "NONE.MAP", MapReadRules::kartos(), h, back->store()));
  // The parent directory does not exist, so the write must report an error in its result.
  r = write_map_file(dir / "missing" / "X.MAP", m.header, m.t->view(), PointFormat::Ascii);
  EXPECT_TRUE(r.error);
  fs::remove_all(dir);
}

}  // namespace
}  // namespace zorv::maps
