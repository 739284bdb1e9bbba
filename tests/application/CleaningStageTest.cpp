// The cleaning stage of a run and the sample-size cap.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Quorlin.h"
#include "library/CleaningFixtures.h"
#include "support/TestSupport.h"

namespace {

using cleaning_fixtures::codonAlphabet;
using cleaning_fixtures::makeDataset;

// Any existing file will do: the holder only checks that the input path exists.
const std::string existingFile =
    std::string(QUORLIN_TEST_DATA) + "/e2e/clean_all_rejected/input/alignment.fasta";

// Puts the input-path option in front, so each test lists only the options it varies; the path
// only has to exist, since no case reads the file through this holder.
std::unique_ptr<ParametersManagement> makeParameters(std::vector<std::string> options) {
  options.insert(options.begin(), "-alignment_file=" + existingFile);
  return test_support::makeQuietParameters(options);
}

// A dataset of `focal` sequences of sp1 and one of sp2.
std::unique_ptr<bpp::PolymorphismSequenceContainer> datasetWithFocal(unsigned int focal) {
  // Every sequence is two codons long; the sp1 names differ only by the individual number, and a
  // single sp2 sequence is appended after them.
  cleaning_fixtures::SequenceList sequences;
  for (unsigned int i = 0; i < focal; ++i) {
    sequences.push_back({"c|sp1|i" + std::to_string(i) + "|1", "AAAAAA"});
  }
  sequences.push_back({"c|sp2|o|1", "AAAAAA"});
  return makeDataset(sequences);
}

// capSampleSize prints this report before anything else in every case, warning or not, so each
// expected output starts with it.
const std::string minMaxLines =
    " -> Minimum/Maximum number of focal sequences by dataset/contig:\n"
    "   --> Min: 5\n"
    "   --> Max: 8\n"
    "\n";

TEST(CleaningStageCap, SampleSizeIsLoweredToTheCleanedMaximum) {
  auto eight = datasetWithFocal(8);
  auto five = datasetWithFocal(5);
  // The five-sequence dataset comes first, so the maximum of 8 is not simply the count of the
  // first dataset.
  const DatasetList cleaned = {five.get(), eight.get()};
  struct Case { std::string requested; unsigned int after; std::string lines; };
  // Only requests above the maximum warn and are lowered to 8; a request equal to 8, and the
  // smaller 3 and 0, stay as given and print nothing more.
  const Case cases[] = {
      {"12", 8,
       " -> Warning: the value (12) of the sample_size parameters is greater than the maximum "
       "number of focal sequences\n"
       "   --> The sample size is now set to 8 !\n"
       "\n"},
      {"9", 8,
       " -> Warning: the value (9) of the sample_size parameters is greater than the maximum "
       "number of focal sequences\n"
       "   --> The sample size is now set to 8 !\n"
       "\n"},
      {"8", 8, ""},  // equal to the maximum: no change
      {"3", 3, ""},
      {"0", 0, ""},
  };
  for (const auto& c : cases) {
    // A new holder for each case, so a size lowered in one case does not carry into the next.
    auto parameters = makeParameters({"-ingroup=sp1", "-sample_size=" + c.requested});
    testing::internal::CaptureStdout();
    capSampleSize(parameters.get(), cleaned);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), minMaxLines + c.lines) << c.requested;
    EXPECT_EQ(parameters->get_sample_size(), c.after) << c.requested;
  }
}

TEST(CleaningStage, HandsTheSettingsToTheCleaner) {
  // Passes only with these settings: a right-zone stop in a zone of 1 codon,
  // a minimum of 2 codons and 1 usable ingroup codon per site.
  auto psc = makeDataset({{"c|sp1|a|1", "AAAAAAAAATAA"}, {"c|sp2|o|1", "AAA---AAAAAA"}});
  auto parameters = makeParameters({"-ingroup=sp1", "-outgroup=sp2", "-tolerance_zone=1",
                                    "-min_nb_codon=2", "-gapN_site=1", "-gapN_seq=0.5"});
  DatasetList loaded = {psc.get()};
  testing::internal::CaptureStdout();
  const DatasetList cleaned = cleanAlignmentData(parameters.get(), loaded, codonAlphabet());
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            "Datasets/Contigs cleaning procedure:\n"
            "\n"
            " -> Dataset 1 (c):\n"
            "   --> Original number of sequences : 2 sequence(s) (Ingroup: 1, Outgroup: 1, "
            "Other: 0)\n"
            "   --> Original number of sites: 4 site(s)\n"
            "   --> Number of conserved sequences and sites after cleaning (stop, gap and N): 2 "
            "sequence(s), 3 site(s)\n"
            "\n");
  // The vectors hold pointers, so equality means the same dataset object comes back, not a copy.
  EXPECT_EQ(cleaned, loaded);
}

TEST(CleaningStageDeathTest, NoDatasetLeftStopsWithTheClosingBanner) {
  // Both sequences belong to sp3, neither the ingroup nor the outgroup, so the only dataset is
  // dropped for lacking an ingroup sequence and none is left.
  auto psc = makeDataset({{"c|sp3|a|1", "AAA"}, {"c|sp3|b|1", "AAA"}});
  auto parameters = makeParameters({"-ingroup=sp1", "-outgroup=sp2"});
  DatasetList loaded = {psc.get()};
  // The first run silences standard output and matches the error alone; the second matches the
  // report printed before the exit, with a stop-time line of any text and the closing banner.
  EXPECT_EXIT((cleaning_fixtures::silenceStandardOutput(),
               cleanAlignmentData(parameters.get(), loaded, codonAlphabet())),
              ::testing::ExitedWithCode(1),
              "^ERROR!!! Sorry, there is not enough cleaned dataset/contig to perform analysis ! "
              "Execution canceled\\.\\.\n$");
  // #{83} is a regular-expression repeat: a rule of 83 hash characters above and below the title
  // line.
  const std::string closingBanner =
      "#{83}\n#                    Quorlin - End of execution                    #\n#{83}\n";
  EXPECT_EXIT((cleaning_fixtures::checkStandardOutputOnly(),
               cleanAlignmentData(parameters.get(), loaded, codonAlphabet())),
              ::testing::ExitedWithCode(1),
              "^Datasets/Contigs cleaning procedure:\n\n -> Dataset 1 \\(c\\):\n"
              "   --> Warning: Current dataset won't be conserved because there is no ingroup's "
              "sequence !\n\n"
              "Stop time: [^\n]+\n" +
                  closingBanner + "$");
}

}  // namespace
