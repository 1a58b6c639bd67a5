// iconv(3) with its descriptor held open: the independent judge of the tests and the benchmark.

#pragma once

#include <iconv.h>

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <system_error>

// Every failure throws std::system_error.
class Iconv {
 public:
  Iconv(const char* from, const char* to) : descriptor_(iconv_open(to, from)) {
    if (reinterpret_cast<std::intptr_t>(descriptor_) == -1) fail("iconv_open");
  }
  ~Iconv() { iconv_close(descriptor_); }
  Iconv(const Iconv&) = delete;
  Iconv& operator=(const Iconv&) = delete;

  // Converts the text into `out` and gives the number of bytes written.
  std::size_t convert(std::string_view text, std::span<char> out) {
    char* from = const_cast<char*>(text.data());
    char* to = out.data();
    std::size_t unread = text.size();
    std::size_t room = out.size();
    if (iconv(descriptor_, &from, &unread, &to, &room) == SIZE_MAX) fail("iconv");
    return out.size() - room;
  }

  // The same into a new string, for a target of one byte a character.
  std::string convert(std::string_view text) {
    std::string out(text.size(), '\0');
    out.resize(convert(text, out));
    return out;
  }

 private:
  [[noreturn]] static void fail(const char* what) {
    throw std::system_error(errno, std::generic_category(), what);
  }

  iconv_t descriptor_;
};
