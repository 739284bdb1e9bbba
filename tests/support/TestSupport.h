// Helpers shared by the unit tests: the parameter holder read from a command
// line, and files and directories that last as long as a test.
#ifndef QUORLIN_TESTS_SUPPORT_TESTSUPPORT_H
#define QUORLIN_TESTS_SUPPORT_TESTSUPPORT_H

#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include <gtest/gtest.h>

#include "ParametersManagement.h"

namespace test_support {

// The version and update date handed to the parameter holder; the expected
// banners and help texts show these.
constexpr double kVersion = 2.5;
constexpr const char* kUpdateDate = "13-06-2013";

// The parameter holder read from "Quorlin" followed by the options. What the
// holder prints (warnings of absent options, the help) goes to standard output.
inline std::unique_ptr<ParametersManagement> makeParameters(
    const std::vector<std::string>& options) {
  std::vector<std::string> words = {"Quorlin"};
  words.insert(words.end(), options.begin(), options.end());
  // As main receives them: argc words, then a null pointer.
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  return std::unique_ptr<ParametersManagement>(new ParametersManagement(
      kVersion, kUpdateDate, static_cast<int>(words.size()), argv.data()));
}

// The same, for tests that do not look at what the holder prints: its
// standard output is captured and dropped.
inline std::unique_ptr<ParametersManagement> makeQuietParameters(
    const std::vector<std::string>& options) {
  testing::internal::CaptureStdout();
  std::unique_ptr<ParametersManagement> parameters;
  try {
    parameters = makeParameters(options);
  } catch (...) {
    testing::internal::GetCapturedStdout();  // ends the capture for the next one
    throw;
  }
  testing::internal::GetCapturedStdout();
  return parameters;
}

// The whole content of a file, byte for byte ("" when it cannot be read).
inline std::string readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// Creates or replaces the file with the text, byte for byte.
inline void writeFile(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary);
  out << text;
}

// A fresh file under /tmp holding the text, removed when the object goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& text) {
    char name[] = "/tmp/quorlin_test_XXXXXX";
    const int fd = mkstemp(name);
    if (fd < 0) throw std::runtime_error("cannot create a temporary file");
    close(fd);
    path_ = name;
    writeFile(path_, text);
  }
  ~TemporaryFile() { std::remove(path_.c_str()); }
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// A fresh directory under /tmp, removed with all it holds when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    char name[] = "/tmp/quorlin_test_XXXXXX";
    if (mkdtemp(name) == nullptr) throw std::runtime_error("cannot create a temporary directory");
    path_ = name;
  }
  ~TemporaryDirectory() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TemporaryDirectory(const TemporaryDirectory&) = delete;
  TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;

  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

}  // namespace test_support

#endif
