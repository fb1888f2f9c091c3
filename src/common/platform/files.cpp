/*
 * Maps DOS-style file names onto a directory tree and turns failures into numbered errors. Each
 * operation on a name goes through resolve(), so the name checks and the matching without regard
 * to case live in one place. A new file is written under a temporary name and takes its real name
 * only in close(), so an output dropped earlier leaves the old file as it was; an appended one is
 * written in place. Input is read with one character of lookahead, and each reader takes the
 * delimiter after its value, so lines, items and numbers can be read in turn.
 */
#include "common/platform/files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "common/text/basic.hpp"

namespace zorv::platform {

namespace fs = std::filesystem;

namespace {

[[noreturn]] void raise_errno(int e, const fs::path& p) {
  int n = err::kPathFileAccess;
  switch (e) {
    case ENOENT:
      n = err::kFileNotFound;
      break;
    case ENOTDIR:
      n = err::kPathNotFound;
      break;
    case EACCES:
    case EPERM:
    case EROFS:
      n = err::kPermissionDenied;
      break;
    case ENOSPC:
    case EDQUOT:
      n = err::kDiskFull;
      break;
    case ENAMETOOLONG:
      n = err::kBadFileName;
      break;
    case EMFILE:
    case ENFILE:
      n = err::kTooManyFiles;
      break;
    case EEXIST:
      n = err::kFileExists;
      break;
  }
  throw BasicError(n, p.string() + ": " + std::strerror(e));
}

bool is_dir(const fs::path& p) {
  std::error_code ec;
  return fs::is_directory(p, ec);
}

// The entry of a directory that a component names: the exact name when it is there, else
// the first name (in byte order) that equals it without regard to case.
std::optional<fs::path> match_entry(const fs::path& dir, const std::string& name) {
  std::error_code ec;
  fs::path exact = dir / name;
  if (fs::exists(fs::symlink_status(exact, ec))) return exact;
  std::string want = text::ucase(name), best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    // Directory order is arbitrary, so the smallest name is kept: with README.TXT and Readme.txt
    // present, readme.txt finds README.TXT.
    if (text::ucase(n) == want && (best.empty() || n < best)) best = n;
  }
  if (best.empty()) return std::nullopt;
  return dir / best;
}

bool glob(std::string_view pat, std::string_view name) {
  std::size_t p = 0, n = 0, star = std::string_view::npos, mark = 0;
  while (n < name.size()) {
    if (p < pat.size() && (pat[p] == '?' || pat[p] == name[n])) {
      ++p, ++n;
    } else if (p < pat.size() && pat[p] == '*') {
      star = p++, mark = n;
    } else if (star != std::string_view::npos) {
      p = star + 1, n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pat.size() && (pat[p] == '*' || pat[p] == '?')) ++p;
  return p == pat.size();
}

std::pair<std::string_view, std::string_view> split_extension(std::string_view s) {
  std::size_t dot = s.rfind('.');
  if (dot == std::string_view::npos) return {s, {}};
  return {s.substr(0, dot), s.substr(dot + 1)};
}

}  // namespace

bool dos_match(std::string_view pattern, std::string_view name) {
  std::string p = text::ucase(pattern), n = text::ucase(name);
  // Without a dot the pattern is tried on the whole name. With one, both parts must match, and a
  // name without a dot has an empty extension, so *.* accepts README but *.TXT does not.
  if (p.find('.') == std::string::npos) return glob(p, n);
  auto [pn, pe] = split_extension(p);
  auto [nn, ne] = split_extension(n);
  return glob(pn, nn) && glob(pe, ne);
}

// ---- reading

int InputFile::peek() {
  int c = std::getc(f_.get());
  if (c != EOF) std::ungetc(c, f_.get());
  return c;
}

bool InputFile::eof() {
  return at_end();
}

// Takes one line end of either kind; callers check at_line_end() first, because the first
// character is consumed whatever it is.
void InputFile::take_line_end() {
  if (get() == '\r' && peek() == '\n') get();
}

void InputFile::skip_blanks() {
  while (peek() == ' ' || peek() == '\t') get();
}

void InputFile::start_item() {
  for (skip_blanks(); at_line_end(); skip_blanks()) take_line_end();
  if (at_end()) throw BasicError(err::kInputPastEnd, "input past end of " + path_.string());
}

// Takes a single delimiter at most, so a second comma stays behind and yields an empty item: A,,B
// reads as A, empty, B.
void InputFile::end_item() {
  skip_blanks();
  if (peek() == ',') {
    get();
  } else if (at_line_end()) {
    take_line_end();
  }
}

std::string InputFile::read_line() {
  if (at_end()) throw BasicError(err::kInputPastEnd, "input past end of " + path_.string());
  std::string s;
  while (!at_end() && !at_line_end() && s.size() < kMaxText) s.push_back(static_cast<char>(get()));
  // After a stop at kMaxText the rest of the line stays unread and comes back from the next call.
  if (at_line_end()) take_line_end();
  return s;
}

std::string InputFile::read_item() {
  start_item();
  std::string s;
  auto take_until = [&](auto stop) {
    while (!at_end() && !at_line_end() && !stop(peek()) && s.size() < kMaxText) {
      s.push_back(static_cast<char>(get()));
    }
  };
  if (peek() == '"') {
    get();
    take_until([](int c) { return c == '"'; });
    if (peek() == '"') get();
  } else {
    take_until([](int c) { return c == ','; });
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.pop_back();
  }
  end_item();
  return s;
}

double InputFile::read_number() {
  start_item();
  std::string s;
  // A blank ends a number as a comma does: 12 34,5 gives 12, 34 and 5.
  while (!at_end() && !at_line_end() && peek() != ',' && peek() != ' ' && peek() != '\t' &&
         s.size() < kMaxText) {
    s.push_back(static_cast<char>(get()));
  }
  end_item();
  return text::val(s);
}

// ---- writing

OutputFile::OutputFile(std::FILE* f, fs::path path, fs::path temp)
    : f_(f), path_(std::move(path)), temp_(std::move(temp)) {}

// The source is left with a null handle, so its destructor neither closes the stream nor deletes
// the temporary file.
OutputFile::OutputFile(OutputFile&& o) noexcept
    : f_(std::exchange(o.f_, nullptr)),
      path_(std::move(o.path_)),
      temp_(std::move(o.temp_)),
      failed_(o.failed_) {}

OutputFile& OutputFile::operator=(OutputFile&& o) noexcept {
  if (this != &o) {
    discard();
    f_ = std::exchange(o.f_, nullptr);
    path_ = std::move(o.path_);
    temp_ = std::move(o.temp_);
    failed_ = o.failed_;
  }
  return *this;
}

OutputFile::~OutputFile() {
  discard();
}

// Gives up an output that close() did not finish. The temporary file is deleted; text already
// appended has no temporary file and stays in place.
void OutputFile::discard() {
  if (!f_) return;
  std::fclose(f_);
  f_ = nullptr;
  if (!temp_.empty()) ::unlink(temp_.c_str());
}

void OutputFile::write(std::string_view text) {
  if (!f_) throw BasicError(err::kBadFileNumber, path_.string() + " is closed");
  if (text.empty()) return;
  if (std::fwrite(text.data(), 1, text.size(), f_) != text.size()) {
    // close() looks at this and discards, so a partly written file does not replace the old one.
    failed_ = true;
    raise_errno(errno, path_);
  }
}

void OutputFile::write_line(std::string_view text) {
  write(text);
  write("\r\n");
}

void OutputFile::close() {
  if (!f_) return;
  if (failed_) return discard();  // the failing write has raised its error already
  int e = 0;
  // The data is forced to disk before the rename; otherwise a crash could leave the new name on an
  // incomplete file. The stream is closed even after a failed flush, and the first error is the
  // one raised.
  if (std::fflush(f_) != 0 || (!temp_.empty() && ::fsync(fileno(f_)) != 0)) e = errno;
  if (std::fclose(f_) != 0 && e == 0) e = errno;
  f_ = nullptr;
  if (e == 0 && !temp_.empty() && std::rename(temp_.c_str(), path_.c_str()) != 0) e = errno;
  if (e != 0) {
    if (!temp_.empty()) ::unlink(temp_.c_str());
    raise_errno(e, path_);
  }
}

// ---- the directory

Files::Files(fs::path root) : root_(std::move(root)) {}

// Splits and checks the name before it looks at the disk, then finds each directory without regard
// to case; only the last part may be absent. A drive letter is dropped, so C:\MAPS\A.DAT and
// MAPS\A.DAT are the same file under the root, while a leading slash starts at the system's own
// root.
Files::Resolved Files::resolve(std::string_view name, bool pattern) const {
  auto bad = [&] { throw BasicError(err::kBadFileName, "bad file name: " + std::string(name)); };
  std::string_view s = name;
  fs::path cur = root_;
  if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':') {
    s.remove_prefix(2);
  } else if (!s.empty() && s[0] == '/') {
    cur = "/";
  }
  std::vector<std::string> parts;
  bool names_dir = false;  // the name ends in a separator, "." or "..": it is the directory
  for (std::size_t i = 0;;) {
    std::size_t j = std::min(s.find_first_of("\\/", i), s.size());
    std::string c = text::rtrim(s.substr(i, j - i));
    if (c == "..") {
      // A .. with nothing before it is dropped, so ..\A.DAT is A.DAT in the starting directory.
      if (!parts.empty()) parts.pop_back();
    } else if (!c.empty() && c != ".") {
      parts.push_back(c);
    }
    if (j == s.size()) {
      names_dir = c.empty() || c == "." || c == "..";
      break;
    }
    i = j + 1;
  }
  for (std::size_t k = 0; k < parts.size(); ++k) {
    bool last = k + 1 == parts.size() && !names_dir;
    const std::string& c = parts[k];
    if (c.size() > 255) bad();
    for (unsigned char ch : c) {
      if (ch < 32 || std::strchr("\"<>|:", ch) ||
          ((ch == '*' || ch == '?') && !(pattern && last))) {
        bad();
      }
    }
  }
  // parts.size() - 1 cannot wrap: when names_dir is false the last component was pushed, so parts
  // is not empty.
  std::size_t dirs = names_dir ? parts.size() : parts.size() - 1;
  for (std::size_t k = 0; k < dirs; ++k) {
    auto next = match_entry(cur, parts[k]);
    if (!next || !is_dir(*next)) {
      throw BasicError(err::kPathNotFound, "path not found: " + (cur / parts[k]).string());
    }
    cur = *next;
  }
  Resolved r{cur, names_dir ? std::string() : parts.back(), cur, false};
  if (r.last.empty()) {
    r.exists = true;
  } else if (auto hit = pattern ? std::nullopt : match_entry(cur, r.last)) {
    r.path = *hit, r.exists = true;
  } else {
    r.path = cur / r.last;
  }
  return r;
}

Files::Resolved Files::resolve_file(std::string_view name) const {
  Resolved r = resolve(name, false);
  if (r.last.empty()) throw BasicError(err::kBadFileName, "bad file name: " + std::string(name));
  return r;
}

fs::path Files::find(std::string_view name) const {
  Resolved r = resolve_file(name);
  if (!r.exists) throw BasicError(err::kFileNotFound, "file not found: " + r.path.string());
  if (is_dir(r.path)) throw BasicError(err::kPathFileAccess, r.path.string() + " is a directory");
  return r.path;
}

fs::path Files::place(std::string_view name) const {
  return resolve_file(name).path;
}

bool Files::exists(std::string_view name) const {
  try {
    return resolve_file(name).exists;
  } catch (const BasicError&) {
    return false;
  }
}

InputFile Files::open_input(std::string_view name) const {
  fs::path p = find(name);
  std::FILE* f = std::fopen(p.c_str(), "rb");
  if (!f) raise_errno(errno, p);
  return InputFile(f, p);
}

OutputFile Files::open_output(std::string_view name) const {
  return open_writing(name, false);
}

OutputFile Files::open_append(std::string_view name) const {
  return open_writing(name, true);
}

OutputFile Files::open_writing(std::string_view name, bool append) const {
  Resolved r = resolve_file(name);
  if (r.exists && is_dir(r.path)) {
    throw BasicError(err::kPathFileAccess, r.path.string() + " is a directory");
  }
  if (append) {
    std::FILE* f = std::fopen(r.path.c_str(), "ab");
    if (!f) raise_errno(errno, r.path);
    return OutputFile(f, r.path, {});
  }
  static std::atomic<unsigned> serial{0};
  fs::path temp;
  int fd = -1;
  for (int tries = 0; fd < 0; ++tries) {
    // The temporary file sits in the target's directory because rename() cannot cross file
    // systems, and its leading dot keeps it out of list().
    temp = r.dir / ("." + r.path.filename().string() + ".tmp" + std::to_string(::getpid()) + "-" +
                    std::to_string(serial++));
    fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0 && (errno != EEXIST || tries > 100)) raise_errno(errno, r.path);
  }
  struct stat old;
  // The rename puts a new file in place of the old one, so the permissions are carried over by
  // hand.
  if (r.exists && ::stat(r.path.c_str(), &old) == 0) ::fchmod(fd, old.st_mode & 07777);
  std::FILE* f = ::fdopen(fd, "wb");
  if (!f) {
    // Saved because close() and unlink() may change errno.
    int e = errno;
    ::close(fd);
    ::unlink(temp.c_str());
    raise_errno(e, r.path);
  }
  return OutputFile(f, r.path, temp);
}

std::vector<std::string> Files::list(std::string_view pattern) const {
  Resolved r = resolve(pattern, true);
  std::string pat = r.last.empty() ? "*.*" : r.last;
  std::vector<std::string> names;
  std::error_code ec;
  for (fs::directory_iterator it(r.dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string n = it->path().filename().string();
    std::error_code fe;
    if (n[0] != '.' && fs::is_regular_file(it->path(), fe) && dos_match(pat, n)) names.push_back(n);
  }
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    std::string ua = text::ucase(a), ub = text::ucase(b);
    // Names that differ only in case fall back to byte order, which makes the result independent
    // of directory order.
    return ua != ub ? ua < ub : a < b;
  });
  return names;
}

void Files::remove(std::string_view name) const {
  fs::path p = find(name);
  if (::unlink(p.c_str()) != 0) raise_errno(errno, p);
}

void Files::rename(std::string_view from, std::string_view to) const {
  fs::path src = find(from);
  Resolved r = resolve_file(to);
  std::error_code ec;
  // A target that is the source itself is allowed, so a file can be renamed from a.txt to A.TXT;
  // for the same reason dst is built from the name as given, not from the matched entry.
  if (r.exists && !fs::equivalent(src, r.path, ec)) {
    throw BasicError(err::kFileExists, "file already exists: " + r.path.string());
  }
  fs::path dst = r.dir / r.last;
  if (std::rename(src.c_str(), dst.c_str()) != 0) raise_errno(errno, dst);
}

}  // namespace zorv::platform
