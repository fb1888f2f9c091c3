/*
 * Checks how program arguments become StartOptions and how the extension they hold becomes a
 * configuration file name. Each test passes plain strings to parse, which sets up the argc and
 * argv pair that parse_command_line takes.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "station/core/config_file.hpp"
#include "station/core/start_up.hpp"

namespace zorv {
namespace {

StartOptions parse(std::vector<std::string> args) {
  args.insert(args.begin(), "zorv");
  // The pointers are taken after the insert above, since an insert may move the strings and leave
  // earlier pointers dangling.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  return parse_command_line(static_cast<int>(argv.size()), argv.data());
}

TEST(CommandLine, TheSwitchChoosesBackupReloadOrTheConfigurationFile) {
  struct Case {
    std::vector<std::string> args;
    bool reload;
    const char* file;
  };
  // Case does not matter, and only a lone b asks for the reload: BB is already an extension.
  // Longer ones keep three characters, so HFMOBILE gives HFM.
  const Case cases[] = {
      {{}, false, "\\CFIG785.ZOR"},
      {{"/gps"}, false, "\\CFIG785.GPS"},
      {{"/b"}, true, "\\CFIG785.ZOR"},
      {{"/B"}, true, "\\CFIG785.ZOR"},
      {{"/BB"}, false, "\\CFIG785.BB"},
      {{"/HFMOBILE"}, false, "\\CFIG785.HFM"},
      {{"--headless", "/Wx", "--max-seconds", "5"}, false, "\\CFIG785.WX"},
  };
  for (const Case& c : cases) {
    StartOptions o = parse(c.args);
    EXPECT_EQ(o.reload_backup, c.reload) << c.file;
    EXPECT_EQ(config_file_name(o.extension), c.file);
  }
  StartOptions o = parse({"--headless", "--snapshot", "x.png", "/b"});
  EXPECT_TRUE(o.platform.headless);
  EXPECT_EQ(o.platform.snapshot, "x.png");
}

TEST(CommandLine, RejectsWhatItDoesNotKnow) {
  const std::vector<std::vector<std::string>> bad = {
      {"--colour"}, {"gps"}, {"/"}, {"/b", "/gps"}, {"--max-seconds"}};
  for (const auto& args : bad) EXPECT_THROW(parse(args), std::invalid_argument) << args[0];
}

}  // namespace
}  // namespace zorv
