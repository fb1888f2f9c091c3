// Error recovery: every statement that may fail runs inside `guarded`, which hands a failure
// to the active error handler and carries out its decision: the statement is tried again,
// the guard returns (resume with the next statement), the main loop starts again from its
// top (`ResumeMainLoop`), or the station ends (`EndProgram`). Afterwards routines look at
// the `error state` to see whether their statement failed.
#pragma once

#include <array>
#include <exception>
#include <functional>
#include <initializer_list>
#include <new>
#include <string>

#include "common/platform/basic_error.hpp"

namespace zorv {

struct Zorv;

// Thrown to go back to the top of the main loop.
struct ResumeMainLoop {};
// Thrown to end the station at once.
struct EndProgram {};

// The handlers: four cover the start-up probes of the screen, the general one the rest.
enum class ErrorHandler { General, Mode350Refused, Mode200Refused, RowsRefused, PageRefused };

// Error numbers the handler tells apart: those the platform raises and a few of its own.
namespace err {
using namespace platform::err;
constexpr int kSyntax = 2, kOutOfMemory = 7, kOutOfPaper = 27, kInternal = 51;
}  // namespace err

struct ErrorState {
  int error_state = 0;             // the last error caught, 0 for none
  std::string progress;            // names the step a long routine is in
  std::string file_name = "COMM";  // the file being opened or read
  std::string current_line;        // the last line read from the TNC or typed
  std::string work_text;           // the work text of the hooked-station and path commands
  ErrorHandler handler = ErrorHandler::General;
  // How to close the file open on each channel (3 input, 4 output, 5 replay, 6 NMEA log or
  // DX prefixes); set while it is open (see ChannelUse).
  std::array<std::function<void()>, 7> close_channel{};
};

// Registers an open file under its channel number for as long as this object lives.
class ChannelUse {
 public:
  ChannelUse(ErrorState& e, int channel, std::function<void()> close);
  ~ChannelUse();
  ChannelUse(const ChannelUse&) = delete;
  ChannelUse& operator=(const ChannelUse&) = delete;

 private:
  ErrorState& errors_;
  int channel_;
};

// Closes the files open on the given channels.
void close_channels(ErrorState& e, std::initializer_list<int> channels);

// A device I/O error is tried again this many times, then taken as a device fault.
inline constexpr int kDeviceRetries = 3;

enum class Resume { Retry, Next, MainLoop, End };
// The active handler's decision for an error; `retries` is how often the failing statement
// has been tried again already. Prints what the operator is told; the general report waits
// for the operator's answer.
Resume handle_error(Zorv& z, int number, int retries);
// The number under which an unexpected failure is reported (and written to the log).
int unexpected_error(const std::exception& e);
// Carries out Next, MainLoop and End (returns true for Retry).
bool carry_out(Resume r);

template <class Statement>
void guarded(Zorv& z, Statement&& statement) {
  for (int retries = 0;; ++retries) {
    int number;
    try {
      statement();
      return;
    } catch (const platform::BasicError& e) {
      number = e.number;
    } catch (const std::bad_alloc&) {
      number = err::kOutOfMemory;
    } catch (const std::exception& e) {
      number = unexpected_error(e);
    }
    if (!carry_out(handle_error(z, number, retries))) return;
  }
}

}  // namespace zorv
