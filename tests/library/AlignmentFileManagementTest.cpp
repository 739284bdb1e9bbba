// Tests of the alignment file reader: contig runs, the frameshift scan, the
// recoding into codons, the progress lines, bad input, and the focal counts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/Seq/Container/SequenceContainerTools.h>
#include <Bpp/Seq/Container/VectorSequenceContainer.h>
#include <Bpp/Seq/Sequence.h>
#include <Bpp/Seq/SequenceExceptions.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "AlignmentFileManagement.h"
#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "support/TestSupport.h"

namespace {

using Datasets = std::vector<bpp::PolymorphismSequenceContainer*>;

const dvk::CustomNucleicAlphabet nucleic;
const dvk::FrameshiftCodonAlphabet codons(&nucleic);

// The datasets read from the text, and what the reader printed.
struct Loaded {
  std::vector<std::unique_ptr<bpp::PolymorphismSequenceContainer>> datasets;
  std::string output;
};

Loaded load(const std::string& text, bool removeFrameshift = false, bool debug = false) {
  test_support::TemporaryFile file(text);
  Loaded loaded;
  testing::internal::CaptureStdout();
  Datasets datasets;
  try {
    datasets = dvk::AlignmentFileManagement::readAlignmentFile(file.path(), removeFrameshift,
                                                               &nucleic, &codons, debug);
  } catch (...) {
    loaded.output = testing::internal::GetCapturedStdout();
    throw;
  }
  loaded.output = testing::internal::GetCapturedStdout();
  for (auto* dataset : datasets) loaded.datasets.emplace_back(dataset);
  return loaded;
}

std::vector<std::string> namesOf(const bpp::PolymorphismSequenceContainer& dataset) {
  return dataset.getSequencesNames();
}

std::vector<int> codesOf(const bpp::PolymorphismSequenceContainer& dataset, size_t sequence) {
  std::vector<int> codes;
  for (size_t site = 0; site < dataset.getNumberOfSites(); ++site) {
    codes.push_back(dataset.valueAt(sequence, site));
  }
  return codes;
}

// The message of the exception the reader throws on the text, or "no exception".
template <typename ExceptionType>
std::string errorOf(const std::string& text, bool removeFrameshift = false) {
  try {
    load(text, removeFrameshift);
  } catch (const ExceptionType& error) {
    return error.what();
  } catch (const std::exception& error) {
    return std::string("other exception: ") + error.what();
  }
  return "no exception";
}

const std::string alphabetType = "(Dravik Custom Nucleic Alphabet (454 and Frameshift))";

TEST(AlignmentFileReaderContigName, IsTheFirstNonEmptyFieldOfTheName) {
  struct Case { std::string name; std::string contig; };
  const Case cases[] = {{"c1|sp1|i1|1", "c1"},  {"c1", "c1"},          {"|c1||sp1|", "c1"},
                        {"||c2", "c2"},         {"c1|", "c1"},         {" a b |sp", " a b "},
                        {"|", ""},              {"|||", ""},           {"", ""}};
  for (const auto& c : cases) {
    EXPECT_EQ(dvk::AlignmentFileManagement::_extractContigNameFromSequenceName(c.name), c.contig)
        << c.name;
  }
}

TEST(AlignmentFileReader, CutsTheFileIntoContigRunsInFileOrder) {
  const Loaded loaded = load(
      ">A|sp1|i1|1\nACGTTT\n>A|sp1|i2|1\nACGTTA\n"
      ">B|sp1|i1|1\nAAACCCGGG\n"
      ">A|sp1|i3|1\nTTT\n");
  ASSERT_EQ(loaded.datasets.size(), 3u);
  EXPECT_EQ(namesOf(*loaded.datasets[0]),
            (std::vector<std::string>{"A|sp1|i1|1", "A|sp1|i2|1"}));
  EXPECT_EQ(namesOf(*loaded.datasets[1]), (std::vector<std::string>{"B|sp1|i1|1"}));
  EXPECT_EQ(namesOf(*loaded.datasets[2]), (std::vector<std::string>{"A|sp1|i3|1"}));
  EXPECT_EQ(loaded.output,
            " -> Initial number of sequences: 4\n"
            " -> Initial number of datasets/contigs: 3\n"
            "\n");
}

TEST(AlignmentFileReader, NewSequencesHaveGroupOneIngroupFlagAndCountOne) {
  const Loaded loaded = load(">A|sp1|i1|1\nACGTTT\n>A|sp2|i2|1\nACGTTA\n>A|sp3|i3|1\nACGTTG\n");
  ASSERT_EQ(loaded.datasets.size(), 1u);
  const bpp::PolymorphismSequenceContainer& dataset = *loaded.datasets[0];
  ASSERT_EQ(dataset.getNumberOfSequences(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(dataset.getGroupId(i), 1u) << i;
    EXPECT_TRUE(dataset.isIngroupMember(i)) << i;
    EXPECT_EQ(dataset.getSequenceCount(i), 1u) << i;
  }
}

TEST(AlignmentFileReader, RecodesEachRunIntoWholeCodons) {
  // Codes of the codon alphabet: 16*first + 4*second + third with A=0 C=1 G=2 T=3;
  // 64 for a codon holding "!", 65 for one holding an unresolved letter, -1 for a gap.
  // The last L mod 3 letters make no codon, a "!" among them included.
  const Loaded loaded = load(
      ">A|sp1|i1|1\nACGTGA!CATTAA\n"        // 13 nt: ACG TGA !CA TTA, "A" dropped
      ">A|sp1|i2|1\nacgN-AA-CRAT!\n"        // lower case read as upper case
      ">B|sp1|i1|1\nTTTGGGCCCA!\n");        // 11 nt: 3 codons, "A!" dropped
  ASSERT_EQ(loaded.datasets.size(), 2u);
  EXPECT_EQ(codesOf(*loaded.datasets[0], 0), (std::vector<int>{6, 56, 64, 60}));
  EXPECT_EQ(codesOf(*loaded.datasets[0], 1), (std::vector<int>{6, 65, -1, 65}));
  EXPECT_EQ(codesOf(*loaded.datasets[1], 0), (std::vector<int>{63, 42, 21}));
}

TEST(AlignmentFileReader, CodonsEqualTheBioppConversionForEveryTripleOfLetters) {
  // One sequence holding every triple of the 18 letters, recoded by the reader
  // and by Bio++'s own text conversion; a second one in lower case.
  const std::string letters = "-ACGTMRWSYKVHDB!N*";
  std::string sequence;
  for (char a : letters)
    for (char b : letters)
      for (char c : letters) sequence += std::string{a, b, c};
  const Loaded loaded = load(">A|sp1|i1|1\n" + sequence + "\n>A|sp1|i2|1\n" +
                             std::string(sequence.size(), 'a') + "\n");
  ASSERT_EQ(loaded.datasets.size(), 1u);

  bpp::VectorSequenceContainer nucleotides(&nucleic);
  nucleotides.addSequence(bpp::BasicSequence("s", sequence, &nucleic));
  bpp::VectorSequenceContainer converted(&codons);
  bpp::SequenceContainerTools::convertAlphabet(nucleotides, converted);
  const bpp::Sequence& expected = converted.getSequence(0);
  std::vector<int> expectedCodes;
  for (size_t k = 0; k < expected.size(); ++k) expectedCodes.push_back(expected[k]);
  EXPECT_EQ(expectedCodes.size(), 18u * 18u * 18u);
  EXPECT_EQ(codesOf(*loaded.datasets[0], 0), expectedCodes);
  EXPECT_EQ(codesOf(*loaded.datasets[0], 1), std::vector<int>(sequence.size() / 3, 0));
}

TEST(AlignmentFileReader, TenNucleotidesGiveThreeCodons) {
  const Loaded loaded = load(">A|sp1|i1|1\nAAACCCGGG!\n>A|sp1|i2|1\nAAACCCGGGT\n");
  ASSERT_EQ(loaded.datasets.size(), 1u);
  EXPECT_EQ(loaded.datasets[0]->getNumberOfSites(), 3u);
  EXPECT_EQ(codesOf(*loaded.datasets[0], 0), (std::vector<int>{0, 21, 42}));
}

TEST(AlignmentFileReader, SequenceLinesFollowTheFastaRules) {
  // Text before the first header and lines that begin with white space add
  // nothing; blanks inside a line are skipped; the name is the whole header line.
  const Loaded loaded = load(
      "comment\n>A sp1 x|sp1|i1|1 \nACG TTT\n ACGACG\n\tAAA\n\nCCC\n");
  ASSERT_EQ(loaded.datasets.size(), 1u);
  EXPECT_EQ(namesOf(*loaded.datasets[0]), (std::vector<std::string>{"A sp1 x|sp1|i1|1 "}));
  EXPECT_EQ(codesOf(*loaded.datasets[0], 0), (std::vector<int>{6, 63, 21}));
}

TEST(AlignmentFileReader, WindowsLineEndsGiveTheSameNamesAndRuns) {
  // Bio++ keeps the '\r' of a CRLF header in the name: "c1\r" and "c1" would be
  // two contigs, and the species field of "c1|sp1\r" would not be "sp1".
  const Loaded loaded = load(
      ">c1|sp1\r\nACGT\r\nTT\r\n\r\n"
      ">c1|sp1|i2\nACGTTT\n"
      ">c2\r\nAAA\r\n");
  ASSERT_EQ(loaded.datasets.size(), 2u);
  EXPECT_EQ(namesOf(*loaded.datasets[0]), (std::vector<std::string>{"c1|sp1", "c1|sp1|i2"}));
  EXPECT_EQ(codesOf(*loaded.datasets[0], 0), (std::vector<int>{6, 63}));
  EXPECT_EQ(namesOf(*loaded.datasets[1]), (std::vector<std::string>{"c2"}));
}

TEST(AlignmentFileReader, WindowsLineEndCutByTheReadBlockIsStillALineEnd) {
  // The file is read in blocks of 1 MiB; the '\r' of the first header's CRLF
  // is put on the last byte of the first block.
  const size_t block = 1 << 20;
  const std::string prefix = ">c1|sp1|";
  std::string text = prefix + std::string(block - prefix.size() - 1, 'x') + "\r\nACGTTT\r\n";
  text += ">c1|sp1|y\r\nACGTTA\r\n";
  ASSERT_EQ(text[block - 1], '\r');
  const Loaded loaded = load(text);
  ASSERT_EQ(loaded.datasets.size(), 1u);
  const std::vector<std::string> names = namesOf(*loaded.datasets[0]);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(names[0].size(), block - 2);
  EXPECT_EQ(names[0].back(), 'x');
  EXPECT_EQ(codesOf(*loaded.datasets[0], 1), (std::vector<int>{6, 60}));
}

TEST(AlignmentFileReader, EmptyFileGivesNoDatasetAndZeroCounts) {
  const Loaded kept = load("");
  EXPECT_TRUE(kept.datasets.empty());
  EXPECT_EQ(kept.output,
            " -> Initial number of sequences: 0\n"
            " -> Initial number of datasets/contigs: 0\n"
            "\n");
  const Loaded scanned = load("no record here\n", true);
  EXPECT_TRUE(scanned.datasets.empty());
  EXPECT_EQ(scanned.output,
            " -> Initial number of sequences: 0\n"
            " -> Initial number of datasets/contigs: 0\n"
            "\n"
            " -> Number of conserved contigs: 0\n"
            "   --> Number of eliminated frameshift-containing contigs: 0\n"
            "\n");
}

// Run A (dropped at the second sequence's eighth nucleotide, its third sequence
// neither scanned nor added), run B (kept), then A again (tested on its own, kept),
// then C (dropped at its first sequence).
const std::string frameshiftFile =
    ">A|sp1|i1|1\nACGTTTACG\n"
    ">A|sp1|i2|1\nACGTTTA!G\n"
    ">A|sp1|i3|1\n!CGTTTACG\n"
    ">B|sp1|i1|1\nAAA\n"
    ">A|sp1|i4|1\nCCCGGG\n"
    ">C|sp1|i1|1\n!AA\n"
    ">C|sp1|i2|1\nAAA\n";

TEST(AlignmentFileReader, FrameshiftDropsTheWholeRunWithDebugLines) {
  const Loaded loaded = load(frameshiftFile, true, true);
  ASSERT_EQ(loaded.datasets.size(), 2u);
  EXPECT_EQ(namesOf(*loaded.datasets[0]), (std::vector<std::string>{"B|sp1|i1|1"}));
  EXPECT_EQ(namesOf(*loaded.datasets[1]), (std::vector<std::string>{"A|sp1|i4|1"}));
  EXPECT_EQ(loaded.output,
            " -> Initial number of sequences: 7\n"
            "Contig A has a frameshift (Position: 7)\n"
            "   --> Frameshift detected ! The current alignment will be discarded..\n"
            "Contig C has a frameshift (Position: 0)\n"
            "   --> Frameshift detected ! The current alignment will be discarded..\n"
            " -> Initial number of datasets/contigs: 4\n"
            "\n"
            " -> Number of conserved contigs: 2\n"
            "   --> Number of eliminated frameshift-containing contigs: 2\n"
            "\n");
}

TEST(AlignmentFileReader, FrameshiftWithoutDebugShowsOnlyInTheCounts) {
  const Loaded loaded = load(frameshiftFile, true, false);
  EXPECT_EQ(loaded.datasets.size(), 2u);
  EXPECT_EQ(loaded.output,
            " -> Initial number of sequences: 7\n"
            " -> Initial number of datasets/contigs: 4\n"
            "\n"
            " -> Number of conserved contigs: 2\n"
            "   --> Number of eliminated frameshift-containing contigs: 2\n"
            "\n");
}

TEST(AlignmentFileReader, FrameshiftKeptAsFrameshiftCodonWhenNotRemoved) {
  const Loaded loaded = load(frameshiftFile, false, true);
  ASSERT_EQ(loaded.datasets.size(), 4u);
  EXPECT_EQ(codesOf(*loaded.datasets[0], 1), (std::vector<int>{6, 63, 64}));
  EXPECT_EQ(codesOf(*loaded.datasets[0], 2), (std::vector<int>{64, 63, 6}));
  EXPECT_EQ(loaded.output,
            " -> Initial number of sequences: 7\n"
            " -> Initial number of datasets/contigs: 4\n"
            "\n");
}

TEST(AlignmentFileReader, FrameshiftScanCoversLettersThatMakeNoCodonAndPrecedesTheLengthCheck) {
  // A "!" in the trailing letter of a 4-nt sequence drops the run, and a
  // sequence of another length that holds "!" drops it without a length error.
  const Loaded trailing = load(">A|sp1|i1|1\nAAAC\n>A|sp1|i2|1\nAAA!\n", true);
  EXPECT_TRUE(trailing.datasets.empty());
  const Loaded shorter = load(">A|sp1|i1|1\nAAACCC\n>A|sp1|i2|1\nA!A\n>B|sp1|i1|1\nTTT\n", true);
  ASSERT_EQ(shorter.datasets.size(), 1u);
  EXPECT_EQ(namesOf(*shorter.datasets[0]), (std::vector<std::string>{"B|sp1|i1|1"}));
}

TEST(AlignmentFileReader, BadInputThrowsBioppErrorsWithClearMessages) {
  struct Case { std::string text; std::string message; };
  const Case cases[] = {
      {">A|sp1|i1|1\nACXT\n",
       "AlphabetException: BadCharException: X. LetterAlphabet::charToInt: Unknown state" +
           alphabetType},
      // Bytes that Bio++ would crash on or cut its message at are shown in hexadecimal.
      {">A|sp1|i1|1\nAC\xe9GT\n",
       "AlphabetException: BadCharException: \\xE9. LetterAlphabet::charToInt: Unknown state" +
           alphabetType},
      {">A|sp1|i1|1\nACGT\n\x80\n",
       "AlphabetException: BadCharException: \\x80. LetterAlphabet::charToInt: Unknown state" +
           alphabetType},
      {std::string(">A|sp1|i1|1\nAC\0GT\n", 18),
       "AlphabetException: BadCharException: \\x00. LetterAlphabet::charToInt: Unknown state" +
           alphabetType},
      {">A|sp1|i1|1\nACGT\n>B|sp1|i1|1\nAAA\n>A|sp1|i1|1\nACGT\n",
       "VectorSequenceContainer::addSequence : Sequence 'A|sp1|i1|1' already exists in "
       "container"},
      // Names that differ only by a Windows line end are the same name.
      {">A|sp1|i1|1\r\nACGT\r\n>A|sp1|i1|1\nACGT\n",
       "VectorSequenceContainer::addSequence : Sequence 'A|sp1|i1|1' already exists in "
       "container"},
      {">A|sp1|i1|1\nACGTTT\n>A|sp1|i2|1\nACGTT\n",
       "SequenceException: SequenceNotAlignedException: "
       "AlignedSequenceContainer::addSequence(A|sp1|i2|1)"},
      // Bio++ lets any length follow an empty first sequence.
      {">A|sp1|i1|1\n>A|sp1|i2|1\nACGTTT\n",
       "SequenceException: SequenceNotAlignedException: "
       "AlignedSequenceContainer::addSequence(A|sp1|i2|1)"},
      {">A|sp1|i1|1\nACG\n>\nACG\n",
       "Record 2 of the alignment file has no contig name: its name is ''"},
      {">A|sp1|i1|1\nACG\n>B|sp1|i1|1\nACG\n>|||\nACG\n",
       "Record 3 of the alignment file has no contig name: its name is '|||'"},
  };
  for (const auto& c : cases) EXPECT_EQ(errorOf<bpp::Exception>(c.text), c.message) << c.text;
}

TEST(AlignmentFileReader, BytesOutsideSequenceLinesAreLeftToTheReader) {
  // A name may hold any byte; skipped lines and text before the first header
  // are never read as letters.
  const Loaded loaded = load("caf\xe9\n>A|esp\xe8" "ce|i1|1\nACG\n \xe9\n\t\x01\n");
  ASSERT_EQ(loaded.datasets.size(), 1u);
  EXPECT_EQ(namesOf(*loaded.datasets[0]), (std::vector<std::string>{"A|esp\xe8" "ce|i1|1"}));
}

TEST(AlignmentFileReader, ErrorOfTheFileComesBeforeALengthError) {
  // The file is read in full before its runs are checked: a bad letter in a
  // later run wins over an unequal length in an earlier one.
  EXPECT_EQ(errorOf<bpp::BadCharException>(
                ">A|sp1|i1|1\nACGTTT\n>A|sp1|i2|1\nACG\n>B|sp1|i1|1\nAXG\n"),
            "AlphabetException: BadCharException: X. LetterAlphabet::charToInt: Unknown state" +
                alphabetType);
}

TEST(AlignmentFileReader, LengthErrorFollowsTheCountAndTheEarlierDebugLines) {
  test_support::TemporaryFile file(">A|sp1|i1|1\n!AA\n>B|sp1|i1|1\nACGTTT\n>B|sp1|i2|1\nACG\n");
  testing::internal::CaptureStdout();
  EXPECT_THROW(dvk::AlignmentFileManagement::readAlignmentFile(file.path(), true, &nucleic,
                                                               &codons, true),
               bpp::SequenceNotAlignedException);
  EXPECT_EQ(testing::internal::GetCapturedStdout(),
            " -> Initial number of sequences: 3\n"
            "Contig A has a frameshift (Position: 0)\n"
            "   --> Frameshift detected ! The current alignment will be discarded..\n");
}

TEST(AlignmentFileReader, UnreadableFileIsAnIoErrorNamingThePath) {
  const test_support::TemporaryDirectory directory;
  const std::string& path = directory.path();
  try {
    dvk::AlignmentFileManagement::readAlignmentFile(path, false, &nucleic, &codons, false);
    ADD_FAILURE() << "no exception";
  } catch (const bpp::IOException& error) {
    EXPECT_EQ(std::string(error.what()),
              "Cannot read the alignment file '" + path + "': Is a directory");
  }
  EXPECT_THROW(dvk::AlignmentFileManagement::readAlignmentFile(path + "/none", false, &nucleic,
                                                               &codons, false),
               bpp::IOException);
}

// ---- Focal counts ----

unsigned int focalMaximum(const Loaded& loaded, const std::string& ingroup, std::string& output) {
  Datasets datasets;
  for (const auto& dataset : loaded.datasets) datasets.push_back(dataset.get());
  testing::internal::CaptureStdout();
  const unsigned int max =
      dvk::AlignmentFileManagement::getMaxNumberOfFocalIndividual(datasets, ingroup);
  output = testing::internal::GetCapturedStdout();
  return max;
}

TEST(AlignmentFileReaderFocalCount, EmptyListPrintsTheStartValues) {
  std::string output;
  EXPECT_EQ(focalMaximum(Loaded(), "Pfoc", output), 0u);
  EXPECT_EQ(output,
            " -> Minimum/Maximum number of focal sequences by dataset/contig:\n"
            "   --> Min: 1000000\n"
            "   --> Max: 0\n"
            "\n");
}

TEST(AlignmentFileReaderFocalCount, CountsTheSpeciesFieldExactly) {
  // The outgroup "Pfoc2" contains the ingroup's name "Pfoc": its sequences are
  // not focal. A one-field name is its own species field.
  const Loaded loaded = load(
      ">c1|Pfoc|i1|1\nAAA\n>c1|Pfoc|i1|2\nAAA\n>c1|Pfoc2|i1|1\nAAA\n>c1|Pfoc2|i2|1\nAAA\n"
      ">c1|Pfoc2|i3|1\nAAA\n"
      ">c2|Pfoc|i1|1\nAAA\n>c2|Pfoc2|Pfoc|1\nAAA\n>c2|xPfoc|i1|1\nAAA\n"
      ">Pfoc\nAAA\n>|Pfoc||\nAAA\n");
  ASSERT_EQ(loaded.datasets.size(), 3u);
  std::string output;
  EXPECT_EQ(focalMaximum(loaded, "Pfoc", output), 2u);
  EXPECT_EQ(output,
            " -> Minimum/Maximum number of focal sequences by dataset/contig:\n"
            "   --> Min: 1\n"
            "   --> Max: 2\n"
            "\n");
  EXPECT_EQ(focalMaximum(loaded, "Pfoc2", output), 3u);
  EXPECT_EQ(output,
            " -> Minimum/Maximum number of focal sequences by dataset/contig:\n"
            "   --> Min: 0\n"
            "   --> Max: 3\n"
            "\n");
}

}  // namespace
