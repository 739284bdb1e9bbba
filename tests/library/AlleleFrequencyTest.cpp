/*
 * Checks dvk::AlleleFrequency, which reads one base position of one codon column across the
 * sequences of a codon container and counts the alleles found there. The table-driven test fixes
 * the allele count, the typed count, the first three allele codes with their occurrences, the
 * second allele's rank and the bi-allelic flag. The GC frequencies stay at -1 until
 * determine_GC_frequencies is called, and that call sets them only on bi-allelic positions. A
 * position outside the codon, or a column outside the container, throws.
 */
#include "AlleleFrequency.h"

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/Alphabet/AlphabetExceptions.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "support/TestSupport.h"

namespace {

// Base codes as the expected values use them: the gap is -1 and the four bases are 0 to 3, the
// same codes the alphabet's own tests check.
const int GAP = -1;
const int A = 0;
const int C = 1;
const int G = 2;
const int T = 3;

// nucleic is declared before codons, so it is built first; codons is given its address.
class AlleleFrequencyTest : public ::testing::Test {
 protected:
  dvk::CustomNucleicAlphabet nucleic;
  dvk::FrameshiftCodonAlphabet codons{&nucleic};

  std::unique_ptr<bpp::PolymorphismSequenceContainer> makeContainer(
      const std::vector<std::string>& texts) {
    return test_support::codonContainer(texts, &codons);
  }
};

// One expected reading of one position: site is the codon column and position is the base within
// the codon (0 to 2). The slots follow the order in which alleles first appear down the sequences,
// and an unused slot has code -1 and occurrence 0.
struct CountCase {
  std::string label;
  std::vector<std::string> sequences;  // codon texts, one per sequence
  int site;
  int position;
  unsigned int numberOfAlleles;
  // Counts the sequences whose codon gives a code at the position; unresolved, ambiguous and
  // frameshift codons are not typed, so ACN gives nothing even at its resolved C.
  unsigned int typed;
  // Only three alleles are stored: in the A C G T A case, T raises the allele count to 4 and the
  // typed count to 5 but fills no slot.
  int codes[3];
  unsigned int occurrences[3];
  // Index of the first sequence holding the second allele, counted over all sequences including
  // untyped ones, and 0 when there is no second allele. With AAA, ARA, AGA at position 1, A is in
  // sequence 0, ARA is skipped and G comes in sequence 2, so the rank is 2.
  unsigned int secondAlleleRank;
  // True only for exactly two alleles, and a gap counts as an allele.
  bool biAllelic;
};

TEST_F(AlleleFrequencyTest, CountsAllelesAtOnePosition) {
  const CountCase cases[] = {
      {"no sequence", {}, 0, 0, 0, 0, {-1, -1, -1}, {0, 0, 0}, 0, false},
      {"unresolved and frameshift codons only", {"NNN", "!!!", "ACN"}, 0, 1, 0, 0,
       {-1, -1, -1}, {0, 0, 0}, 0, false},
      {"one base everywhere", {"ACG", "ACG", "ACG"}, 0, 1, 1, 3, {C, -1, -1}, {3, 0, 0}, 0,
       false},
      {"A A G A", {"AAA", "AAA", "GAA", "AAA"}, 0, 0, 2, 4, {A, G, -1}, {3, 1, 0}, 2, true},
      {"C gap C", {"CCC", "---", "CCC"}, 0, 2, 2, 3, {C, GAP, -1}, {2, 1, 0}, 1, true},
      {"a gap letter makes the gap codon at every position", {"AAC", "A-C"}, 0, 0, 2, 2,
       {A, GAP, -1}, {1, 1, 0}, 1, true},
      {"G C", {"GAA", "CAA"}, 0, 0, 2, 2, {G, C, -1}, {1, 1, 0}, 1, true},
      {"three alleles", {"AAA", "CAA", "CAA", "GAA", "AAA", "GAA", "GAA"}, 0, 0, 3, 7,
       {A, C, G}, {2, 2, 3}, 1, false},
      {"A C G T A: the fourth allele is counted in no occurrence",
       {"AAA", "CAA", "GAA", "TAA", "AAA"}, 0, 0, 4, 5, {A, C, G}, {2, 1, 1}, 1, false},
      {"known alleles still counted after a fourth", {"AAA", "CAA", "GAA", "TAA", "GAA", "CAA"},
       0, 0, 4, 6, {A, C, G}, {1, 2, 2}, 1, false},
      // "ARA" holds an ambiguity letter: read as NNN, it is left out at all three
      // positions although its first and last letters are bases.
      {"ambiguity letter, first position", {"AAA", "ARA", "AGA"}, 0, 0, 1, 2, {A, -1, -1},
       {2, 0, 0}, 0, false},
      {"ambiguity letter, second position", {"AAA", "ARA", "AGA"}, 0, 1, 2, 2, {A, G, -1},
       {1, 1, 0}, 2, true},
      {"ambiguity letter, third position", {"AAA", "ARA", "AGA"}, 0, 2, 1, 2, {A, -1, -1},
       {2, 0, 0}, 0, false},
      {"second codon column", {"AAATTT", "AAAGTT", "AAATTT"}, 1, 0, 2, 3, {T, G, -1},
       {2, 1, 0}, 1, true},
  };
  for (const auto& c : cases) {
    auto container = makeContainer(c.sequences);
    dvk::AlleleFrequency alleles(container.get(), c.site, c.position, &codons, &nucleic);
    EXPECT_EQ(alleles.get_number_of_allele(), c.numberOfAlleles) << c.label;
    EXPECT_EQ(alleles.get_nb_typed(), c.typed) << c.label;
    EXPECT_EQ(alleles.get_allele_1_code(), c.codes[0]) << c.label;
    EXPECT_EQ(alleles.get_allele_2_code(), c.codes[1]) << c.label;
    EXPECT_EQ(alleles.get_allele_3_code(), c.codes[2]) << c.label;
    EXPECT_EQ(alleles.get_allele_1_occurence(), c.occurrences[0]) << c.label;
    EXPECT_EQ(alleles.get_allele_2_occurence(), c.occurrences[1]) << c.label;
    EXPECT_EQ(alleles.get_allele_3_occurence(), c.occurrences[2]) << c.label;
    EXPECT_EQ(alleles.get_allele_2_rank(), c.secondAlleleRank) << c.label;
    EXPECT_EQ(alleles.is_bi_allelic(), c.biAllelic) << c.label;
    // The constructor only counts: heterozygosity stays 0 and both GC frequencies stay -1 in every
    // case.
    EXPECT_EQ(alleles.get_nb_observed_heterozygosity(), 0u) << c.label;
    EXPECT_EQ(alleles.get_GC_absolute_frequency(), -1) << c.label;
    EXPECT_EQ(alleles.get_GC_relative_frequency(), -1.0) << c.label;
  }
}

// absolute counts the sequences holding whichever of the two alleles is G or C, and relative
// divides it by the typed count: T, G, G, T, T gives 2 and 2 / 5 = 0.4. Both stay -1 when the two
// alleles are both strong, both weak, or one is a gap.
struct GcCase {
  std::string label;
  std::vector<std::string> sequences;  // the position read is the first base
  int absolute;
  double relative;
};

TEST_F(AlleleFrequencyTest, GcFrequenciesOfBiAllelicPositions) {
  const GcCase cases[] = {
      {"weak first, strong second (A A G A)", {"AAA", "AAA", "GAA", "AAA"}, 1, 0.25},
      {"strong first, weak second", {"CAA", "AAA", "AAA"}, 1, 1.0 / 3.0},
      {"T then G twice", {"TAA", "GAA", "GAA", "TAA", "TAA"}, 2, 0.4},
      {"G then T", {"GAA", "TAA", "GAA", "GAA"}, 3, 0.75},
      {"both strong", {"GAA", "CAA"}, -1, -1.0},
      {"both weak", {"AAA", "TAA", "TAA"}, -1, -1.0},
      {"base and gap", {"CCC", "---", "CCC"}, -1, -1.0},
      {"gap and base", {"---", "CAA", "CAA"}, -1, -1.0},
  };
  for (const auto& c : cases) {
    auto container = makeContainer(c.sequences);
    dvk::AlleleFrequency alleles(container.get(), 0, 0, &codons, &nucleic);
    // Every case is bi-allelic, so determine_GC_frequencies must print nothing.
    ASSERT_TRUE(alleles.is_bi_allelic()) << c.label;
    ::testing::internal::CaptureStdout();
    alleles.determine_GC_frequencies();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(), "") << c.label;
    EXPECT_EQ(alleles.get_GC_absolute_frequency(), c.absolute) << c.label;
    EXPECT_EQ(alleles.get_GC_relative_frequency(), c.relative) << c.label;
    // A second call gives the same values.
    alleles.determine_GC_frequencies();
    EXPECT_EQ(alleles.get_GC_absolute_frequency(), c.absolute) << c.label;
    EXPECT_EQ(alleles.get_GC_relative_frequency(), c.relative) << c.label;
  }
}

// The columns hold one allele, three alleles, or no typed sequence; for each, the call prints the
// warning and leaves both values at -1.
TEST_F(AlleleFrequencyTest, GcFrequenciesOfOtherPositionsWarnAndChangeNothing) {
  const std::vector<std::vector<std::string>> columns = {
      {"CAA", "CAA"}, {"AAA", "CAA", "GAA"}, {"NNN"}};
  for (const auto& column : columns) {
    auto container = makeContainer(column);
    dvk::AlleleFrequency alleles(container.get(), 0, 0, &codons, &nucleic);
    ::testing::internal::CaptureStdout();
    alleles.determine_GC_frequencies();
    EXPECT_EQ(::testing::internal::GetCapturedStdout(),
              "WARNING!!! You are trying to determine GC frequencies on a non bi-allelic "
              "position ! Frequencies will not be computed..\n");
    EXPECT_EQ(alleles.get_GC_absolute_frequency(), -1);
    EXPECT_EQ(alleles.get_GC_relative_frequency(), -1.0);
  }
}

// A bad position is caught only when a codon is read, and the message comes from the word
// alphabet's position lookup.
TEST_F(AlleleFrequencyTest, PositionOutsideTheCodonThrowsOnceASequenceIsRead) {
  auto container = makeContainer({"ACG", "ACG"});
  for (int position : {3, -1}) {
    try {
      dvk::AlleleFrequency alleles(container.get(), 0, position, &codons, &nucleic);
      ADD_FAILURE() << "position " << position << " accepted";
    } catch (const bpp::BadIntException& error) {
      EXPECT_NE(std::string(error.what()).find("WordAlphabet::getNPosition"),
                std::string::npos)
          << error.what();
    }
  }
  // Without sequences nothing is read, so nothing is checked.
  auto empty = makeContainer({});
  EXPECT_NO_THROW(dvk::AlleleFrequency(empty.get(), 0, 3, &codons, &nucleic));
}

// Column 1 does not exist in a one-codon container.
TEST_F(AlleleFrequencyTest, ColumnOutsideTheContainerThrows) {
  auto container = makeContainer({"ACG", "ACG"});
  EXPECT_THROW(dvk::AlleleFrequency(container.get(), 1, 0, &codons, &nucleic),
               bpp::IndexOutOfBoundsException);
}

}  // namespace
