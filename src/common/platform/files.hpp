// The station's files: DOS-style names resolved inside the station directory, which plays the
// part of the drive root and the current directory at once.
//
// Names: "\" and "/" both separate components; "\X", "X" and "C:\X" all start at the station
// directory; ".." never climbs above it; a name beginning with "/" is a Linux path taken as
// the operator typed it. Every component is matched without regard to case and loses its
// trailing blanks (DOS ignored them: "CFIG785.HF " is "CFIG785.HF"). New files get the name
// as written.
//
// Failures raise BasicError: 53 file not found, 76 path not found (a missing directory),
// 64 bad file name, 62 input past end, 70 permission denied, 61 disk full, 58 file already
// exists, 75 path/file access error (a directory where a file was expected, and the rest).
#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "common/platform/basic_error.hpp"

namespace zorv::platform {

// A text file read the way BASIC reads sequential files. Lines end in CR LF, LF or CR; a
// Ctrl-Z (code 26) ends the file as on DOS. Lines and items longer than kMaxText characters
// are cut there and the rest is read as the next one.
class InputFile {
 public:
  static constexpr std::size_t kMaxText = 32767;

  bool eof();
  // LINE INPUT: the rest of the current line, without its line end.
  std::string read_line();
  // INPUT of a text item: blanks and line ends before it are skipped; a quoted text ends at
  // its closing quote (or at the line end when the quote is missing), an unquoted one at the
  // next comma or line end and loses its trailing blanks. The comma or line end after the
  // item is taken with it.
  std::string read_item();
  // INPUT of a number: as a text item, but it ends at a blank as well; read with val().
  double read_number();
  const std::filesystem::path& path() const { return path_; }

 private:
  friend class Files;
  InputFile(std::FILE* f, std::filesystem::path path) : f_(f), path_(std::move(path)) {}
  int peek();
  int get() { return std::getc(f_.get()); }
  bool at_end() { return peek() == EOF || peek() == 26; }
  bool at_line_end() { return peek() == '\r' || peek() == '\n'; }
  void take_line_end();
  void skip_blanks();
  void start_item();
  void end_item();  // takes the blanks and the one comma or line end that follow an item

  struct Closer {
    void operator()(std::FILE* f) const { std::fclose(f); }
  };
  std::unique_ptr<std::FILE, Closer> f_;
  std::filesystem::path path_;
};

// A text file being written, lines ending in CR LF. A file opened for output is written to a
// temporary file beside it and takes the name only at close(): until then, and for ever when
// the object is dropped without close() (an error on the way), the old file stays as it was.
// A file opened for append is written in place.
class OutputFile {
 public:
  OutputFile(OutputFile&&) noexcept;
  OutputFile& operator=(OutputFile&&) noexcept;
  ~OutputFile();

  void write(std::string_view text);
  void write_line(std::string_view text = {});
  // Finishes the file (renames the temporary over the old file); raises the write errors.
  void close();
  const std::filesystem::path& path() const { return path_; }

 private:
  friend class Files;
  OutputFile(std::FILE* f, std::filesystem::path path, std::filesystem::path temp);
  void discard();

  std::FILE* f_;
  std::filesystem::path path_;
  std::filesystem::path temp_;  // empty for append
  bool failed_ = false;
};

class Files {
 public:
  // The station directory must exist.
  explicit Files(std::filesystem::path root);
  const std::filesystem::path& root() const { return root_; }

  // The file a name stands for: it must exist (53, 76, 64).
  std::filesystem::path find(std::string_view name) const;
  // Where a file of that name is (when it exists) or would be created (76, 64).
  std::filesystem::path place(std::string_view name) const;
  bool exists(std::string_view name) const;

  InputFile open_input(std::string_view name) const;
  OutputFile open_output(std::string_view name) const;
  OutputFile open_append(std::string_view name) const;

  // The files (not directories, not hidden ones) whose names match a pattern such as
  // "MAPS\*.TXT" or "BAKS\*.*", sorted by name; empty when none match, 76 when the directory
  // is missing. An empty last component means "*.*".
  std::vector<std::string> list(std::string_view pattern) const;
  void remove(std::string_view name) const;
  void rename(std::string_view from, std::string_view to) const;

 private:
  struct Resolved {
    std::filesystem::path dir;   // the directory that holds it (exists)
    std::string last;            // the last component as written ("" for the directory itself)
    std::filesystem::path path;  // the existing entry, or dir / last
    bool exists = false;
  };
  Resolved resolve(std::string_view name, bool pattern) const;
  Resolved resolve_file(std::string_view name) const;
  OutputFile open_writing(std::string_view name, bool append) const;

  std::filesystem::path root_;
};

// DOS wildcard matching without regard to case. With a "." in the pattern, the name part and
// the extension (after the last "."; a name without one has an empty extension) are matched
// separately, so "*.*" matches every name; without one, the whole name is matched. "*" stands
// for any run of characters and "?" for one character, or for none at the end of a part.
bool dos_match(std::string_view pattern, std::string_view name);

}  // namespace zorv::platform
