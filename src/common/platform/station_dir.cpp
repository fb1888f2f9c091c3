/*
 * Chooses the station directory, fills it on first use and hands it out as a Files object.
 * open_station_dir runs the steps in order: the path, the share directory, the preparation, then
 * the Files. A missing share directory only means that nothing is copied, while a failure to
 * create or copy throws.
 */
#include "common/platform/station_dir.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <stdexcept>

namespace zorv::platform {

namespace fs = std::filesystem;

namespace {

// An unset variable and an empty one look the same to the callers.
std::string env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

bool is_dir(const fs::path& p) {
  std::error_code ec;
  return !p.empty() && fs::is_directory(p, ec);
}

}  // namespace

fs::path station_dir_path(const std::string& home_option) {
  if (!home_option.empty()) return fs::absolute(home_option);
  if (std::string e = env("ZORV_HOME"); !e.empty()) return fs::absolute(e);
  std::string home = env("HOME");
  if (home.empty()) {
    if (const passwd* pw = getpwuid(getuid())) home = pw->pw_dir;
  }
  return fs::path(home) / ".local" / "share" / "zorv";
}

fs::path share_dir() {
  if (fs::path e = env("ZORV_SHARE"); is_dir(e)) return e;
  std::error_code ec;
  fs::path exe = fs::read_symlink("/proc/self/exe", ec);
  // Two levels up from the executable: /usr/bin/prog gives /usr/share/zorv.
  if (fs::path installed = exe.parent_path().parent_path() / "share" / "zorv";
      !ec && is_dir(installed)) {
    return installed;
  }
  if (fs::path source = ZORV_SHARE_DIR; is_dir(source)) return source;
  return {};
}

void prepare_station_dir(const fs::path& dir, const fs::path& share) {
  auto fail = [&](const std::string& what, const std::error_code& ec) {
    throw std::runtime_error(what + ": " + ec.message());
  };
  std::error_code ec;
  fs::create_directories(dir, ec);
  if (ec || !is_dir(dir)) fail("cannot make the station directory " + dir.string(), ec);
  // Seeding must precede the sub-directories, which would make the directory non-empty. One
  // existing entry is enough to prevent the copy, and is_empty gives false on an error.
  if (fs::is_empty(dir, ec) && is_dir(share)) {
    fs::copy(share, dir, fs::copy_options::recursive, ec);
    if (ec) fail("cannot copy the station files from " + share.string(), ec);
  }
  Files files(dir);
  for (std::string_view sub : kStationSubdirs) {
    if (files.exists(sub)) continue;
    fs::create_directory(dir / sub, ec);
    if (ec) fail("cannot make " + (dir / sub).string(), ec);
  }
}

Files open_station_dir(const std::string& home_option) {
  fs::path dir = station_dir_path(home_option);
  prepare_station_dir(dir, share_dir());
  return Files(dir);
}

}  // namespace zorv::platform
