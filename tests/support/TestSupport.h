// Helpers shared by the unit tests: the parameter holder read from a command
// line.
#ifndef QUORLIN_TESTS_SUPPORT_TESTSUPPORT_H
#define QUORLIN_TESTS_SUPPORT_TESTSUPPORT_H

#include <memory>
#include <string>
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

}  // namespace test_support

#endif
