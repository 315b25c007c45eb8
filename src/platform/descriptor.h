/*
 * Closes a POSIX descriptor when its owner goes away, and repeats read and write calls until all
 * bytes have moved or an error occurs.
 */
#pragma once

#include <unistd.h>

#include <cerrno>
#include <string>
#include <string_view>
#include <system_error>

namespace platform {

// Owns a file descriptor. For this folder's own use.
class Descriptor {
 public:
  explicit Descriptor(int descriptor) : descriptor_(descriptor) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;

  explicit operator bool() const { return descriptor_ >= 0; }
  int Get() const { return descriptor_; }

  // Some file systems report a failed write only here.
  bool Close() {
    const bool closed = descriptor_ < 0 || close(descriptor_) == 0;
    // Cleared even after a failed close, so the destructor cannot close a number that has since
    // been reused. Closing again returns true.
    descriptor_ = -1;
    return closed;
  }

  bool ReadToEnd(std::string& bytes) const {
    char buffer[16 * 1024];
    for (;;) {
      const ssize_t count = read(descriptor_, buffer, sizeof buffer);
      if (count == 0) return true;
      // An interrupted read passes both checks and is retried. After a real error, `bytes` keeps
      // what was appended so far.
      if (count < 0 && errno != EINTR) return false;
      if (count > 0) bytes.append(buffer, count);
    }
  }

  bool WriteAll(std::string_view bytes) const {
    while (!bytes.empty()) {
      const ssize_t count = write(descriptor_, bytes.data(), bytes.size());
      if (count < 0 && errno != EINTR) return false;
      // A write may take only part of the data; the loop continues with the rest.
      if (count > 0) bytes.remove_prefix(count);
    }
    return true;
  }

 private:
  int descriptor_;
};

// "subject: what errno says"
inline std::string LastError(const std::string& subject) {
  // Copied first, since building the strings may change errno.
  const int code = errno;
  return subject + ": " + std::generic_category().message(code);
}

}  // namespace platform
