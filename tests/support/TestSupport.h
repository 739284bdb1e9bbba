// Helpers shared by the unit tests: the parameter holder read from a command
// line, files and directories that last as long as a test, and small
// containers and matrices built from plain values.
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

#include <Bpp/PopGen/PolymorphismSequenceContainer.h>
#include <Bpp/Seq/Sequence.h>

#include "FrameshiftCodonAlphabet.h"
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

// The pattern of a fresh name for mkstemp and mkdtemp, in the system's
// temporary directory ($TMPDIR, or /tmp).
inline std::string temporaryNamePattern() {
  return (std::filesystem::temp_directory_path() / "quorlin_test_XXXXXX").string();
}

// A fresh temporary file holding the text, removed when the object goes.
class TemporaryFile {
 public:
  explicit TemporaryFile(const std::string& text) {
    std::string name = temporaryNamePattern();
    const int fd = mkstemp(&name[0]);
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

// A fresh temporary directory, removed with all it holds when the object goes.
class TemporaryDirectory {
 public:
  TemporaryDirectory() {
    std::string name = temporaryNamePattern();
    if (mkdtemp(&name[0]) == nullptr) {
      throw std::runtime_error("cannot create a temporary directory");
    }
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

// One ingroup sequence per text, named seq0, seq1, ..., each text read codon
// by codon through the codon alphabet (letters after the last whole codon are
// dropped).
inline std::unique_ptr<bpp::PolymorphismSequenceContainer> codonContainer(
    const std::vector<std::string>& texts, const dvk::FrameshiftCodonAlphabet* codons) {
  const size_t codonLength = 3;
  auto container = std::make_unique<bpp::PolymorphismSequenceContainer>(codons);
  for (size_t i = 0; i < texts.size(); ++i) {
    std::vector<int> states;
    for (size_t k = 0; k + codonLength <= texts[i].size(); k += codonLength)
      states.push_back(codons->charToInt(texts[i].substr(k, codonLength)));
    bpp::BasicSequence sequence("seq" + std::to_string(i), states, codons);
    container->addSequenceWithFrequency(sequence, 1, true);
  }
  return container;
}

// A count matrix of N + 1 rows and columns (typed sequences 0..N, allele
// counts 0..N), all zero.
inline std::vector<std::vector<double>> zeroMatrix(unsigned int N) {
  return std::vector<std::vector<double>>(N + 1, std::vector<double>(N + 1, 0.0));
}

}  // namespace test_support

#endif
