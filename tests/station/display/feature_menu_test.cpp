/*
 * Checks the map feature menu: a key and a set of flags go into apply_feature_key, which changes
 * the flags in place and answers how much has to be drawn again. A table of cases compares both
 * the answer and the flags left behind. A second test hands the changed flags to apply_tint and
 * looks at the pen and palette of a screen.
 */
#include "station/display/feature_menu.hpp"

#include <gtest/gtest.h>

#include <functional>

#include "common/platform/keyboard.hpp"
#include "common/platform/screen.hpp"

namespace zorv::display {
namespace {

using maps::FeatureFlags;

// Compares flag by flag, so a key that also disturbs some other flag fails its case. A flag added
// to FeatureFlags must be added here too, or a change to it goes unnoticed.
bool same(const FeatureFlags& a, const FeatureFlags& b) {
  return a.all == b.all && a.brdrs == b.brdrs && a.calls == b.calls && a.dim == b.dim &&
         a.headings == b.headings && a.labels == b.labels && a.roads == b.roads && a.rr == b.rr &&
         a.water == b.water && a.tint == b.tint;
}

TEST(FeaturesMenu, EachKeyTogglesItsFlagAndAnswersWhatToRedraw) {
  using Set = std::function<void(FeatureFlags&)>;
  struct Case {
    const char* what;
    Set before;
    std::string key;
    // When false, T leaves the flags as they were, yet the answer is still Map.
    bool tint_allowed;
    Set after;  // applied to `before`'s flags: what the key should have changed
    RedrawAnswer answer;
  } cases[] = {
      {"no answer", [](FeatureFlags&) {}, "", true, [](FeatureFlags&) {}, RedrawAnswer::Nothing},
      {"Enter", [](FeatureFlags&) {}, "\r", true, [](FeatureFlags&) {}, RedrawAnswer::Nothing},
      {"Labels on", [](FeatureFlags& f) { f.labels = false; }, "l", true,
       [](FeatureFlags& f) { f.labels = true; }, RedrawAnswer::Labels},
      {"Labels off", [](FeatureFlags&) {}, "L", true, [](FeatureFlags& f) { f.labels = false; },
       RedrawAnswer::Map},
      {"Calls on", [](FeatureFlags& f) { f.calls = false; }, "C", true,
       [](FeatureFlags& f) { f.calls = true; }, RedrawAnswer::Symbols},
      {"Calls off", [](FeatureFlags&) {}, "c", true, [](FeatureFlags& f) { f.calls = false; },
       RedrawAnswer::Map},
      {"Headings on", [](FeatureFlags& f) { f.headings = false; }, "H", true,
       [](FeatureFlags& f) { f.headings = true; }, RedrawAnswer::Symbols},
      {"Brdrs", [](FeatureFlags&) {}, "B", true, [](FeatureFlags& f) { f.brdrs = false; },
       RedrawAnswer::Map},
      {"Dim", [](FeatureFlags&) {}, "d", true, [](FeatureFlags& f) { f.dim = true; },
       RedrawAnswer::Map},
      {"Roads", [](FeatureFlags&) {}, "R", true, [](FeatureFlags& f) { f.roads = false; },
       RedrawAnswer::Map},
      {"*RR", [](FeatureFlags&) {}, "*", true, [](FeatureFlags& f) { f.rr = true; },
       RedrawAnswer::Map},
      {"Water", [](FeatureFlags&) {}, "w", true, [](FeatureFlags& f) { f.water = false; },
       RedrawAnswer::Map},
      {"Tint on EGA", [](FeatureFlags&) {}, "T", true, [](FeatureFlags& f) { f.tint = true; },
       RedrawAnswer::Map},
      {"Tint on a lesser screen", [](FeatureFlags&) {}, "T", false, [](FeatureFlags&) {},
       RedrawAnswer::Map},
      {"All off", [](FeatureFlags&) {}, "A", true,
       [](FeatureFlags& f) { f.all = f.labels = f.roads = f.water = false; }, RedrawAnswer::Map},
      {"All on",
       [](FeatureFlags& f) {
         f.all = f.brdrs = f.calls = f.headings = f.labels = f.roads = f.water = false;
         f.dim = f.rr = true;
       },
       "a", true,
       [](FeatureFlags& f) {
         // The rr flag is left out on purpose of the comparison: it was set before the key and
         // must still be set after it, while dim has to be cleared.
         f.all = f.brdrs = f.calls = f.headings = f.labels = f.roads = f.water = true;
         f.dim = false;
       },
       RedrawAnswer::Map},
      {"another key", [](FeatureFlags&) {}, "Q", true, [](FeatureFlags&) {}, RedrawAnswer::Map},
      {"an extended key", [](FeatureFlags&) {}, platform::extended_key(59), true,
       [](FeatureFlags&) {}, RedrawAnswer::Map},
  };
  for (const Case& c : cases) {
    FeatureFlags f;
    c.before(f);
    // Copied after `before` has run and before the key is applied, so `after` needs to state just
    // the difference and the rest must stay equal.
    FeatureFlags want = f;
    c.after(want);
    EXPECT_EQ(apply_feature_key(f, c.key, c.tint_allowed), c.answer) << c.what;
    EXPECT_TRUE(same(f, want)) << c.what;
  }
}

TEST(FeaturesMenu, TintSwitchesToALightBackgroundAndBack) {
  platform::Screen s;
  FeatureFlags f;
  apply_feature_key(f, "T", true);
  apply_tint(s, f);
  EXPECT_EQ(s.foreground(), 8);
  EXPECT_EQ(s.palette_of(0), platform::default_palette(15));
  // The same screen and flags are used again, so the second T has to undo the first: pen 8 goes
  // back to 15, and palette entry 0 from default colour 15 to default colour 0.
  apply_feature_key(f, "T", true);
  apply_tint(s, f);
  EXPECT_EQ(s.foreground(), 15);
  EXPECT_EQ(s.palette_of(0), platform::default_palette(0));
}

}  // namespace
}  // namespace zorv::display
