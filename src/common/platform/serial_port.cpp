/*
 * Puts a bounded receive buffer in front of a serial device and carries the port over the loss and
 * return of that device. Characters enter through take(), which runs after the platform's waits
 * and at the start of the reading calls. take() only records a loss in lost_; the next call that
 * passes through ready() raises it, and later calls try to bring the device back before they do
 * their work.
 */
#include "common/platform/serial_port.hpp"

#include <utility>

#include "common/platform/basic_error.hpp"

namespace zorv::platform {

namespace {
constexpr double kRetrySeconds = 1;  // between attempts to open a lost device again
}

SerialPort::SerialPort(Platform& p, const PortMap& ports, std::string_view open_text) : p_(p) {
  LineSettings line = parse_open_text(open_text);
  capacity_ = line.buffer;
  device_ = ports.com(line.port);
  // The device text and settings are copied, but the station files and the clock are held by
  // reference, so they must live as long as the port.
  reopen_ = [device = device_, line, &files = ports.files(), &clock = p.clock()] {
    return open_device(device, line, files, clock);
  };
  dev_ = reopen_();
  try {
    dev_->set_modem_control(bits_);
  } catch (const DeviceLost& e) {
    throw BasicError(err::kDeviceFault, e.why);
  }
  // Registering comes last: if the constructor throws earlier, the destructor does not run and
  // could not take the port off the list again.
  p_.add_wait_source(*this);
}

SerialPort::SerialPort(Platform& p, std::unique_ptr<SerialDevice> device, std::size_t buffer)
    : p_(p), device_("(device)"), dev_(std::move(device)), capacity_(buffer) {
  try {
    dev_->set_modem_control(bits_);
  } catch (const DeviceLost& e) {
    throw BasicError(err::kDeviceFault, e.why);
  }
  p_.add_wait_source(*this);
}

SerialPort::~SerialPort() {
  p_.remove_wait_source(*this);
}

// The reason must not be empty, because an empty lost_ means a working device. Setting next_try_
// to now lets the first attempt go ahead without a delay. A device handed in from outside is kept,
// as there is no way to make it again.
void SerialPort::lose(std::string why) {
  lost_ = std::move(why);
  lost_told_ = false;
  next_try_ = p_.clock().now();
  if (reopen_) dev_.reset();
}

void SerialPort::lost_now(const DeviceLost& e) {
  lose(e.why);
  // The caller gets the error right here, so the next use goes straight to recovery.
  lost_told_ = true;
  throw BasicError(err::kDeviceIo, device_ + ": " + e.why);
}

void SerialPort::ready() {
  if (lost_.empty()) return;
  if (!lost_told_) {
    lost_told_ = true;
    throw BasicError(err::kDeviceIo, device_ + ": " + lost_);
  }
  // A wait may end early for another source, hence the loop. After a failed attempt at 10.5 s, a
  // call at 10.7 s sleeps until 11.5 s and then tries again.
  for (double now = p_.clock().now(); now < next_try_; now = p_.clock().now()) {
    p_.wait_io(next_try_ - now);
  }
  next_try_ = p_.clock().now() + kRetrySeconds;
  try {
    if (reopen_) dev_ = reopen_();
    // A newly opened device gets the modem bits last asked for, and the loss is cleared only once
    // that has worked.
    dev_->set_modem_control(bits_);
    lost_.clear();
  } catch (const BasicError& e) {
    lost_ = e.detail;
  } catch (const DeviceLost& e) {
    lost_ = e.why;
  }
  if (!lost_.empty()) {
    if (reopen_) dev_.reset();
    throw BasicError(err::kDeviceIo, device_ + ": " + lost_);
  }
}

void SerialPort::take() {
  if (!dev_ || !lost_.empty()) return;
  try {
    // receive() appends at most the given room, so buf_ never outgrows capacity_ and this unsigned
    // subtraction cannot wrap.
    if (dev_->receive(buf_, capacity_ - buf_.size()) > 0) overflow_ = true;
  } catch (const DeviceLost& e) {
    lose(e.why);
  }
}

void SerialPort::take_checked() {
  ready();
  take();
  // Raises a loss that take() has just met, before the caller goes on to wait for characters.
  ready();
  if (overflow_) {
    // Cleared before the throw, so the error comes once and a retry can read the characters that
    // were kept.
    overflow_ = false;
    throw BasicError(err::kCommOverflow, device_ + ": receive buffer overflow");
  }
}

std::size_t SerialPort::loc() {
  take_checked();
  return buf_.size();
}

std::string SerialPort::read(std::size_t n) {
  // The buffer could never hold that many, so the loop below would not end.
  if (n > capacity_) throw BasicError(err::kIllegalFunctionCall, "more than the buffer holds");
  for (;;) {
    take_checked();
    if (buf_.size() >= n) {
      std::string s = buf_.substr(0, n);
      buf_.erase(0, n);
      after_cr_ = false;
      return s;
    }
    p_.wait_io(3600);
  }
}

std::string SerialPort::read_waiting() {
  take_checked();
  after_cr_ = false;
  return std::exchange(buf_, {});
}

std::string SerialPort::read_line() {
  for (;;) {
    take_checked();
    if (after_cr_ && !buf_.empty()) {
      if (buf_[0] == '\n') buf_.erase(0, 1);
      after_cr_ = false;
    }
    std::size_t end = buf_.find_first_of("\r\n");
    if (end != std::string::npos) {
      std::string line = buf_.substr(0, end);
      bool cr = buf_[end] == '\r';
      std::size_t taken = cr && end + 1 < buf_.size() && buf_[end + 1] == '\n' ? 2 : 1;
      // If "AB\r" arrives alone, "AB" is returned and the flag is set; a "\n" arriving next is
      // then removed instead of being read as an empty line.
      after_cr_ = cr && end + taken == buf_.size();  // its LF may still be on the way
      buf_.erase(0, end + taken);
      return line;
    }
    // With no room left a line end could not get in, so waiting on would be endless.
    if (buf_.size() >= capacity_) return std::exchange(buf_, {});
    p_.wait_io(3600);
  }
}

void SerialPort::drop_line() {
  take_checked();
  std::size_t end = buf_.find_first_of("\r\n");
  after_cr_ = false;
  if (end == std::string::npos) {
    buf_.clear();
    return;
  }
  if (buf_[end] == '\r') {
    if (end + 1 < buf_.size() && buf_[end + 1] == '\n') {
      // Moves on to the LF so that the pair goes together: in "AB\r\nCD" end goes from 2 to 3, and
      // 4 characters are erased.
      ++end;
    } else {
      after_cr_ = end + 1 == buf_.size();  // its LF may still be on the way
    }
  }
  buf_.erase(0, end + 1);
}

void SerialPort::write(std::string_view text) {
  ready();
  try {
    dev_->send(text);
  } catch (const DeviceLost& e) {
    lost_now(e);
  }
}

int SerialPort::modem_control() {
  ready();
  try {
    return dev_->modem_control();
  } catch (const DeviceLost& e) {
    lost_now(e);
  }
}

void SerialPort::set_modem_control(int bits) {
  // Stored before ready(), so a device opened again there already gets the new bits.
  bits_ = bits & (kDtr | kRts);
  ready();
  try {
    dev_->set_modem_control(bits_);
  } catch (const DeviceLost& e) {
    lost_now(e);
  }
}

bool SerialPort::dsr() {
  ready();
  try {
    return dev_->dsr();
  } catch (const DeviceLost& e) {
    lost_now(e);
  }
}

void SerialPort::prepare_wait(WaitSet& w) {
  // A lost device may be null and has nothing to wait for; ready() does its own timed waiting.
  if (!dev_ || !lost_.empty()) return;
  w.add_fd(dev_->fd());
  w.due_in(dev_->due_in());
}

void SerialPort::after_wait() {
  take();
}

}  // namespace zorv::platform
