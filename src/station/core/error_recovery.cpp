/*
 * Turns an error number into one of four decisions. `handle_error` records the number, lets a
 * start-up probe fall back, then tests the known faults one by one before the general report,
 * which asks the operator; `carry_out` turns the decision into a return value or an exception.
 * Open files register a closing function in `ErrorState` through `ChannelUse`, so that the handler
 * can close files that other routines opened.
 */
#include "station/core/error_recovery.hpp"

#include <iostream>
#include <utility>

#include "common/text/basic.hpp"
#include "station/core/sound_cue.hpp"
#include "station/core/zorv.hpp"
#include "station/tables/prompt.hpp"

namespace zorv {

namespace {

// The start-up probes: each handles a refusal (error 5) of its screen request.
bool fall_back(Zorv& z, int number) {
  if (number != err::kIllegalFunctionCall) return false;
  // A refused probe only has its setting lowered and the error counts as handled, so a refused
  // 350-line mode goes on with `Ega200`.
  switch (z.errors.handler) {
    case ErrorHandler::Mode350Refused:
      z.display.mode = platform::ScreenMode::Ega200;
      return true;
    case ErrorHandler::Mode200Refused:
      z.display.mode = platform::ScreenMode::Mono200;
      return true;
    case ErrorHandler::RowsRefused:
      z.settings.TextRows = 25;
      return true;
    case ErrorHandler::PageRefused:
      z.display.two_pages = false;
      return true;
    case ErrorHandler::General:
      return false;
  }
  return false;
}

// Every error without a case of its own: the report box and the operator's answer.
Resume general_report(Zorv& z, int number) {
  platform::Screen& s = z.platform.screen;
  close_channels(z.errors, {3, 4, 5, 6});
  s.print_line();
  s.print_line("***");
  s.locate(13, 1);
  int h = s.cell_height();
  s.line(0, 11 * h, 640, 18 * h, 12, platform::LineShape::Box);
  if (number == err::kOutOfMemory) {
    s.print_line("OUT OF MEMORY!  TRY ELIMINATING SOME TSR's...");
  } else {
    // "LM,PM:" with the two lookup indexes, the second in the next 14-column print zone.
    std::string lm = "LM,PM:" + text::print_form(static_cast<float>(z.lookups.CurStatus));
    // At least one space is added: 9 characters become 14, and 14 become 28.
    lm = text::pad(lm, (lm.size() / 14 + 1) * 14);
    s.print_line(lm + text::print_form(static_cast<float>(z.lookups.CurStation)));
    s.print_line("A$:" + z.errors.current_line);
    s.print_line("C$:" + z.errors.work_text);
    s.print_line("ES$" + z.errors.progress);
  }
  s.print_line("OOOPS! ERR number " + std::to_string(number) +
               "  Hit ENTER to resume or Q to Quit");
  // Typed text ends the station; Enter alone clears the error and goes back to the main loop.
  if (!read_line(z, 80).empty()) return Resume::End;
  z.errors.error_state = 0;
  return Resume::MainLoop;
}

}  // namespace

ChannelUse::ChannelUse(ErrorState& e, int channel, std::function<void()> close)
    : errors_(e), channel_(channel) {
  // `at` throws for a channel outside 0 to 6, so the destructor can index without a check.
  errors_.close_channel.at(static_cast<std::size_t>(channel)) = std::move(close);
}

ChannelUse::~ChannelUse() {
  // Only forgets the closing function; it does not call it.
  errors_.close_channel[static_cast<std::size_t>(channel_)] = nullptr;
}

void close_channels(ErrorState& e, std::initializer_list<int> channels) {
  for (int c : channels) {
    auto& close = e.close_channel.at(static_cast<std::size_t>(c));
    // The slot is emptied before the call, so a close that fails is not run a second time.
    if (close) std::exchange(close, nullptr)();
  }
}

int unexpected_error(const std::exception& e) {
  std::cerr << "zorv: " << e.what() << '\n';
  return err::kInternal;
}

bool carry_out(Resume r) {
  switch (r) {
    case Resume::Retry:
      return true;
    case Resume::Next:
      return false;
    case Resume::MainLoop:
      // Neither thrown type derives from `std::exception`, so an enclosing `guarded` lets them
      // pass.
      throw ResumeMainLoop{};
    case Resume::End:
      throw EndProgram{};
  }
  return false;
}

Resume handle_error(Zorv& z, int number, int retries) {
  ErrorState& e = z.errors;
  e.error_state = number;
  if (fall_back(z, number)) return Resume::Next;
  platform::Screen& s = z.platform.screen;
  s.locate(1, 52);
  // A device that keeps failing (an unplugged adapter) is a device fault, not a glitch.
  if (number == err::kDeviceIo && retries < kDeviceRetries) {
    // With `kDeviceRetries` at 3, the first three failures are retried and the fourth falls
    // through to the device fault below.
    s.print("  I/O-glitch-");
    return Resume::Retry;
  }
  // Returns before the sound cue, and prints nothing while a GPS is present.
  if (number == err::kCommOverflow) {
    if (z.settings.GpsPresent != kOn) s.print(" Comm-buffer-overflow");
    if (e.progress == "TNCcomms") e.progress.clear();
    return Resume::Next;
  }
  sound_cue(z, 3);
  if ((number >= err::kDeviceTimeout && number <= err::kOutOfPaper) || number == err::kDeviceIo) {
    s.print(" *DEVICE FAULT* ");
    return Resume::Next;
  }
  const char* file_fault = number == err::kFileNotFound    ? "-NotFound"
                           : number == err::kBadFileNumber ? "-Bad#"
                           : number == err::kBadFileName   ? "-BadName"
                                                           : nullptr;
  if (file_fault) {
    s.print(e.file_name + file_fault);
    close_channels(e, {3, 5});
    return Resume::Next;
  }
  if (number == err::kInputPastEnd) return Resume::Next;
  // Goes on to the general report, unlike the cases around it.
  if (number == err::kSyntax) s.print("SYNTAX-error");
  if (number == err::kPathNotFound) {
    s.print("ERROR! Check your ZORV SUBDIRECTORIES");
    return Resume::Next;
  }
  return general_report(z, number);
}

}  // namespace zorv
