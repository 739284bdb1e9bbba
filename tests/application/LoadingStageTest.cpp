// The welcome and closing banners and the loading stage of a run.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "ParametersManagement.h"
#include "Quorlin.h"
#include "support/TestSupport.h"

namespace {

// The codon alphabet is built on the nucleic one declared just above it, so the two must stay in
// this order.
const dvk::CustomNucleicAlphabet nucleic;
const dvk::FrameshiftCodonAlphabet codons(&nucleic);

// Removes the "Start time: " line, whose text changes with every run.
std::string withoutTimeLines(const std::string& text) {
  // Stop time lines are dropped as well; a last line without a newline is kept whole.
  std::string kept;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    // end moves past the newline so that each kept line keeps its own; when no newline is left,
    // the rest of the text is one line.
    end = end == std::string::npos ? text.size() : end + 1;
    const std::string line = text.substr(start, end - start);
    // rfind with position 0 can only match at the start, so this is a starts-with test for both
    // prefixes.
    if (line.rfind("Start time: ", 0) != 0 && line.rfind("Stop time: ", 0) != 0) kept += line;
    start = end;
  }
  return kept;
}

TEST(LoadingStageBanner, WelcomeShowsTheSettingsAndThePolicyInForce) {
  test_support::TemporaryFile file(">c1|SpeciesA|i1|1\nAAA\n");
  // The part shared by every case: an 85-character rule above and below the title, the input path
  // and the ingroup line.
  const std::string head =
      "\n" + std::string(85, '#') + "\n" +
      "#  Welcome in Quorlin - SFS (Version 2.5 (Last update: 13-06-2013))  #\n" +
      std::string(85, '#') + "\n" + "\n" + "Selected input file: " + file.path() + "\n\n" +
      "Selected focal/ingroup species: SpeciesA\n";
  struct Case {
    std::string removeFrameshift, allowInternal, outgroup, debug;
    std::string expected;
  };
  // The cases cover both values of remove_frameshift and of allow_internal_bc; an outgroup other
  // than none adds its own line, otherwise an empty line stands in its place, and debug mode
  // prepends its own banner; the tolerance zone of 7 shows in the stop-codon lines.
  const Case cases[] = {
      {"1", "0", "SpeciesB", "0",
       head + "Selected external/outgroup species: SpeciesB\n\n"
              "Frameshift-containing contigs will be rejected during the initial cleaning "
              "procedure !\n"
              "Stop codons will be tolerated in the first/last 7 codon(s) of each sequence.\n"
              "Internal Stop codons are forbidden and the corresponding contig will be "
              "rejected !\n\n"},
      {"1", "1", "none", "0",
       head + "\n"
              "Frameshift-containing contigs will be rejected during the initial cleaning "
              "procedure !\n"
              "Stop codons will be tolerated in the first/last 7 codon(s) of each sequence.\n"
              "Internal Stop codons will be tolerated and replaced by NNN codons.\n\n"},
      {"0", "0", "none", "1",
       "\n-- DEBUG MODE IS ACTIVATED --\n\n" + head + "\n" +
           "Frameshift-containing contigs will be conserved during the alignment file "
           "loading.\n"
           "Stop and Frameshift codons will be tolerated in the first/last 7 codon(s) of each "
           "sequence.\n"
           "Internal Stop and Frameshift codons are forbidden and the corresponding contig "
           "will be rejected !\n\n"},
      {"0", "1", "SpeciesB", "0",
       head + "Selected external/outgroup species: SpeciesB\n\n"
              "Frameshift-containing contigs will be conserved during the alignment file "
              "loading.\n"
              "Stop and Frameshift codons will be tolerated in the first/last 7 codon(s) of "
              "each sequence.\n"
              "Internal Stop and Frameshift codons will be tolerated and replaced by NNN "
              "codons.\n\n"},
  };
  for (const auto& c : cases) {
    auto parameters = test_support::makeQuietParameters(
        {"-alignment_file=" + file.path(), "-ingroup=SpeciesA", "-outgroup=" + c.outgroup,
         "-remove_frameshift=" + c.removeFrameshift, "-allow_internal_bc=" + c.allowInternal,
         "-tolerance_zone=7", "-debug_mode=" + c.debug});
    testing::internal::CaptureStdout();
    displayWelcomeMessage(parameters.get());
    const std::string output = testing::internal::GetCapturedStdout();
    EXPECT_EQ(withoutTimeLines(output), c.expected)
        << c.removeFrameshift << c.allowInternal << c.outgroup << c.debug;
    // The start time is ctime's 24 characters and its own newline.
    const size_t start = output.find("Start time: ");
    ASSERT_NE(start, std::string::npos);
    EXPECT_EQ(output.find('\n', start), start + 12 + 24);
  }
}

TEST(LoadingStageBanner, GoodbyeShowsTheStopTimeAndTheClosingRule) {
  testing::internal::CaptureStdout();
  displayGoodbyeMessage();
  const std::string output = testing::internal::GetCapturedStdout();
  // The stop-time line must be the very first one, at position 0.
  ASSERT_EQ(output.rfind("Stop time: ", 0), 0u);
  // 11 is the length of "Stop time: ", followed by ctime's 24 characters and then the newline.
  EXPECT_EQ(output.find('\n'), 11u + 24u);
  EXPECT_EQ(withoutTimeLines(output),
            std::string(83, '#') + "\n" +
                "#                    Quorlin - End of execution                    #\n" +
                std::string(83, '#') + "\n");
}

TEST(LoadingStage, PrintsItsHeadingAndReturnsTheDatasets) {
  // Three sequences in two contigs: A has two, and B's only sequence holds '!', so with
  // remove_frameshift set B is rejected as a frameshift-containing contig and one dataset remains.
  test_support::TemporaryFile file(">A|SpeciesA|i1|1\nAAA\n>A|SpeciesA|i2|1\nAAC\n>B|SpeciesA|i1|1\nAC!\n");
  auto parameters = test_support::makeQuietParameters(
      {"-alignment_file=" + file.path(), "-ingroup=SpeciesA", "-remove_frameshift=1"});
  testing::internal::CaptureStdout();
  DatasetList loaded = loadAlignmentFile(parameters.get(), &codons, &nucleic);
  const std::string output = testing::internal::GetCapturedStdout();
  // ASSERT stops the test here on a wrong count, before the datasets are touched.
  ASSERT_EQ(loaded.size(), 1u);
  EXPECT_EQ(loaded[0]->getNumberOfSequences(), 2u);
  // The test deletes the returned datasets itself; they are not freed anywhere else in this test.
  for (auto* dataset : loaded) delete dataset;
  EXPECT_EQ(output,
            "Alignment input file analysis:\n"
            "\n"
            " -> Initial number of sequences: 3\n"
            " -> Initial number of datasets/contigs: 2\n"
            "\n"
            " -> Number of conserved contigs: 1\n"
            "   --> Number of eliminated frameshift-containing contigs: 1\n"
            "\n");
}

TEST(LoadingStage, StopsWithStatusOneWhenNothingIsLoaded) {
  // The only contig holds '!' and is rejected, so nothing is loaded and the run ends with status
  // 1, the error matched on standard error.
  test_support::TemporaryFile file(">A|SpeciesA|i1|1\nAA!\n");
  auto parameters = test_support::makeQuietParameters(
      {"-alignment_file=" + file.path(), "-ingroup=SpeciesA", "-remove_frameshift=1"});
  EXPECT_EXIT(loadAlignmentFile(parameters.get(), &codons, &nucleic),
              ::testing::ExitedWithCode(1),
              "^ERROR!!! Sorry, there is not enough dataset/contig to perform analysis ! "
              "Execution canceled\\.\\.\n$");
}

}  // namespace
