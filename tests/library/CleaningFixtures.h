// Small builders shared by the tests of the dataset cleaning: datasets of codon
// sequences made as the reader makes them (its container type, group 1,
// ingroup flag on), and a way to check text that the process prints on
// standard output before exit(1).
#ifndef QUORLIN_TESTS_CLEANINGFIXTURES_H
#define QUORLIN_TESTS_CLEANINGFIXTURES_H

#include <fcntl.h>
#include <unistd.h>

#include <iostream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <Bpp/Seq/Container/AlignedSequenceContainer.h>
#include <Bpp/Seq/Sequence.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "TaggedDatasetContainer.h"

namespace cleaning_fixtures {

inline const dvk::CustomNucleicAlphabet* nucleicAlphabet() {
  static const dvk::CustomNucleicAlphabet alphabet;
  return &alphabet;
}

inline const dvk::FrameshiftCodonAlphabet* codonAlphabet() {
  static const dvk::FrameshiftCodonAlphabet alphabet(nucleicAlphabet());
  return &alphabet;
}

// name -> nucleotide text, read three letters per codon.
typedef std::vector<std::pair<std::string, std::string>> SequenceList;

inline std::unique_ptr<bpp::PolymorphismSequenceContainer> makeDataset(
    const SequenceList& sequences) {
  bpp::AlignedSequenceContainer aligned(codonAlphabet());
  for (const auto& sequence : sequences) {
    aligned.addSequence(bpp::BasicSequence(sequence.first, sequence.second, codonAlphabet()), true);
  }
  return std::unique_ptr<bpp::PolymorphismSequenceContainer>(
      new dvk::TaggedDatasetContainer(aligned));
}

// m codons "AAA", with the given codons put at the given 1-based positions.
inline std::string codonRow(int m, const std::vector<std::pair<int, std::string>>& placed = {}) {
  std::vector<std::string> codons(static_cast<size_t>(m), "AAA");
  for (const auto& codon : placed) codons[static_cast<size_t>(codon.first - 1)] = codon.second;
  std::string row;
  for (const auto& codon : codons) row += codon;
  return row;
}

// The codes of one site, sequence by sequence.
inline std::vector<int> siteCodes(const bpp::PolymorphismSequenceContainer& psc, size_t site) {
  std::vector<int> codes;
  for (size_t i = 0; i < psc.getNumberOfSequences(); ++i) codes.push_back(psc.valueAt(i, site));
  return codes;
}

// For death tests: sends what the child writes on standard output to the
// stream the test checks, and what it writes on standard error nowhere.
inline void checkStandardOutputOnly() {
  std::cout.flush();
  fflush(stdout);
  const int checked = dup(STDERR_FILENO);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDERR_FILENO);
  dup2(checked, STDOUT_FILENO);
}

// For death tests: what the child writes on standard output goes nowhere.
inline void silenceStandardOutput() {
  std::cout.flush();
  fflush(stdout);
  const int nowhere = open("/dev/null", O_WRONLY);
  dup2(nowhere, STDOUT_FILENO);
}

}  // namespace cleaning_fixtures

#endif
