#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/Site.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "ParametersManagement.h"
#include "Quorlin.h"
#include "support/TestSupport.h"

namespace {

using test_support::zeroMatrix;

struct Cell {
  unsigned int row;
  unsigned int column;
  double value;
};

CountMatrix matrixWith(unsigned int N, const std::vector<Cell>& cells) {
  CountMatrix matrix = zeroMatrix(N);
  for (const auto& cell : cells) matrix[cell.row][cell.column] = cell.value;
  return matrix;
}

class SfsCollectionTest : public ::testing::Test {
 protected:
  dvk::CustomNucleicAlphabet nucleic;
  dvk::FrameshiftCodonAlphabet codons{&nucleic};
  bpp::StandardGeneticCode geneticCode{&nucleic};

  std::unique_ptr<bpp::PolymorphismSequenceContainer> makeContainer(
      const std::vector<std::string>& texts) {
    return test_support::codonContainer(texts, &codons);
  }

  // The holder of a run with kappa = 2. Any existing path will do as input:
  // the holder only checks that the path exists.
  static std::unique_ptr<ParametersManagement> parametersWithKappaTwo() {
    auto parameters = test_support::makeQuietParameters(
        {"-alignment_file=" + std::string(QUORLIN_TEST_DATA), "-ingroup=sp1", "-kappa=2"});
    EXPECT_EQ(parameters->get_kappa(), 2.0);
    return parameters;
  }

  // What one call of the collection leaves behind.
  struct Collected {
    std::vector<unsigned int> synonymousSnpCounts;
    CountMatrix neutral, gc, selected;
    std::string output;
  };

  Collected collect(unsigned int N, double p, const std::vector<std::string>& sequences) {
    Collected result{std::vector<unsigned int>(N + 1, 0), zeroMatrix(N), zeroMatrix(N),
                     zeroMatrix(N), ""};
    auto container = makeContainer(sequences);
    ::testing::internal::CaptureStdout();
    collectSfsData(N, p, result.synonymousSnpCounts, result.neutral, result.gc,
                   result.selected, container.get(), &codons, &nucleic, &geneticCode);
    result.output = ::testing::internal::GetCapturedStdout();
    return result;
  }
};

std::string reportLine(unsigned int count) {
  return "   --> Number of bi-allelic SNP: " + std::to_string(count) + "\n\n";
}

// ---- Sharing the constant positions between the neutral and the selected matrix ----

struct SplitCase {
  std::string label;
  double constant, synonymous, nonSynonymous, p;
  double neutralShare, selectedShare;
};

TEST(SfsCollectionConstantSites, SplitFollowsTheSynonymousProportionWithinBounds) {
  const SplitCase cases[] = {
      {"x = 13", 100, 10, 5, 0.25, 13, 87},
      {"all constant, 10 positions", 10, 0, 0, 0.25, 2, 8},
      {"negative x clamped to 0", 10, 20, 0, 0.25, 0, 10},
      {"x above C clamped to C", 10, 0, 100, 0.4, 10, 0},
      // ((10 + 4) * 0.1 - 1) / 1.1 in this order; other orders differ in the last bits.
      {"fractional share", 4, 1, 10, 0.1, 0.3636363636363637, 3.6363636363636362},
      {"empty row", 0, 0, 0, 0.25, 0, 0},
  };
  const unsigned int N = 3;
  const unsigned int t = 2;
  for (const auto& c : cases) {
    // Cells already holding values: the shares are added to them.
    CountMatrix neutral = matrixWith(N, {{t, 0, 1.5}, {t, 1, 7}});
    CountMatrix selected = matrixWith(N, {{t, 0, 0.5}, {0, 0, 3}});
    std::vector<double> constant(N + 1, 0.0), synonymous(N + 1, 0.0),
        nonSynonymous(N + 1, 0.0);
    constant[t] = c.constant;
    synonymous[t] = c.synonymous;
    nonSynonymous[t] = c.nonSynonymous;
    addConstantSites(N, c.p, neutral, selected, constant, synonymous, nonSynonymous);
    EXPECT_EQ(neutral, matrixWith(N, {{t, 0, 1.5 + c.neutralShare}, {t, 1, 7}})) << c.label;
    EXPECT_EQ(selected, matrixWith(N, {{t, 0, 0.5 + c.selectedShare}, {0, 0, 3}})) << c.label;
  }
}

// ---- Replacing unresolved codons and classifying a codon column ----

TEST_F(SfsCollectionTest, OnlyTheUnresolvedCodonIsReplacedByTheCodonAtTheRank) {
  // AAA, NNN, gap codon, frameshift codon, AAG, NNN
  bpp::Site site(std::vector<int>{0, 65, -1, 64, 2, 65}, &codons);
  replaceUnresolvedCharInCodonSite(site, &codons, 6, 4);
  const std::vector<int> expected = {0, 2, -1, 64, 2, 2};
  for (unsigned int i = 0; i < expected.size(); ++i) EXPECT_EQ(site[i], expected[i]) << i;
}

TEST_F(SfsCollectionTest, SynonymousColumnsHaveNoNonSynonymousChange) {
  struct Case {
    std::vector<std::string> codonTexts;
    int rank;
    bool synonymous;
  };
  const Case cases[] = {
      {{"AAA", "AAG"}, 1, true},          // Lys, Lys
      {{"AAA", "AAC"}, 1, false},         // Lys, Asn
      {{"GCA", "GCT", "GCT"}, 1, true},   // Ala
      {{"AAA", "NNN", "AAC"}, 2, false},  // the NNN becomes AAC first
      {{"AAA", "NNN", "AAG"}, 2, true},
  };
  for (const auto& c : cases) {
    std::vector<int> states;
    for (const auto& text : c.codonTexts) states.push_back(codons.charToInt(text));
    bpp::Site site(states, &codons);
    const unsigned int n = static_cast<unsigned int>(states.size());
    EXPECT_EQ(isSynonymousSite(site, n, &codons, &geneticCode, c.rank), c.synonymous)
        << c.codonTexts[0] << " " << c.codonTexts[1];
    for (unsigned int i = 0; i < n; ++i) EXPECT_NE(site[i], 65);
  }
}

// ---- The collection over one dataset ----

struct CollectCase {
  std::string label;
  unsigned int N;
  double p;
  std::vector<std::string> sequences;
  std::vector<Cell> neutral, gc, selected;
  std::vector<unsigned int> synonymousSnpCounts;
  unsigned int biAllelic;
};

TEST_F(SfsCollectionTest, CollectsConstantPositionsAndClassifiedSnps) {
  const CollectCase cases[] = {
      // Positions 1 and 2 constant with 2 typed (NNN untyped): C(2) = 2. Position 3
      // bi-allelic, NNN replaced by AAG: one synonymous change, A counted once, one G.
      // Row 2: x = ((0 + 2) * 0.25 - 1) / 1.25 < 0, so 0 and 2.
      {"AAA AAG NNN",
       3,
       0.25,
       {"AAA", "AAG", "NNN"},
       {{2, 1, 1}},
       {{2, 1, 1}},
       {{2, 0, 2}},
       {0, 0, 1, 0},
       1},
      // The first sequence's allele is counted (A, once); the GC matrix counts the G (twice).
      {"counted allele and GC allele differ",
       3,
       0.25,
       {"AAA", "AAG", "AAG"},
       {{3, 1, 1}},
       {{3, 2, 1}},
       {{3, 0, 2}},
       {0, 0, 0, 1},
       1},
      // Synonymous A/T change: no strong allele, so nothing in the GC matrix.
      // Row 3: x = (2 * 0.25 - 1) / 1.25 < 0, so 0 and 2.
      {"synonymous weak/weak",
       3,
       0.25,
       {"GCA", "GCT", "GCT"},
       {{3, 1, 1}},
       {},
       {{3, 0, 2}},
       {0, 0, 0, 1},
       1},
      // Non-synonymous: selected [2][1]. Row 2: x = ((1 + 2) * 0.25) / 1.25 = 0.6.
      {"AAA AAC",
       2,
       0.25,
       {"AAA", "AAC"},
       {{2, 0, 0.6}},
       {},
       {{2, 1, 1}, {2, 0, 1.4}},
       {0, 0, 0},
       1},
      // Two changes in one codon: both positions bi-allelic, neither classified.
      // Row 2: C = 1, x = 0.25 / 1.25 = 0.2.
      {"AAA AGG", 2, 0.25, {"AAA", "AGG"}, {{2, 0, 0.2}}, {}, {{2, 0, 0.8}}, {0, 0, 0}, 2},
      // A gap codon: base and gap at every position, no substitution counted, nothing constant.
      {"gap codon", 3, 0.25, {"AAA", "---", "AAA"}, {}, {}, {}, {0, 0, 0, 0}, 3},
      // Twelve constant positions with 3 typed: x = 12 * 0.25 / 1.25 = 2.4.
      {"all constant",
       3,
       0.25,
       {"AAACCCGGGTTT", "AAACCCGGGTTT", "AAACCCGGGTTT"},
       {{3, 0, 2.4}},
       {},
       {{3, 0, 9.6}},
       {0, 0, 0, 0},
       0},
      // Three alleles at the first position: counted nowhere; the others are constant.
      // Row 3: C = 2, x = (2 * 0.2) / 1.2.
      {"three alleles", 3, 0.2, {"AAA", "CAA", "GAA"}, {{3, 0, 0.33333333333333337}}, {},
       {{3, 0, 1.6666666666666665}}, {0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    const Collected result = collect(c.N, c.p, c.sequences);
    EXPECT_EQ(result.neutral, matrixWith(c.N, c.neutral)) << c.label;
    EXPECT_EQ(result.gc, matrixWith(c.N, c.gc)) << c.label;
    EXPECT_EQ(result.selected, matrixWith(c.N, c.selected)) << c.label;
    EXPECT_EQ(result.synonymousSnpCounts, c.synonymousSnpCounts) << c.label;
    EXPECT_EQ(result.output, reportLine(c.biAllelic)) << c.label;
  }
}

TEST_F(SfsCollectionTest, DatasetsAddToTheSameMatrices) {
  const unsigned int N = 2;
  std::vector<unsigned int> counts = {0, 0, 5};
  CountMatrix neutral = matrixWith(N, {{2, 0, 1.0}, {2, 1, 4}});
  CountMatrix gc = matrixWith(N, {{2, 1, 2}});
  CountMatrix selected = matrixWith(N, {{1, 0, 3}});
  auto first = makeContainer({"AAA", "AAG"});
  auto second = makeContainer({"GAA", "GAG"});  // Glu, Glu
  auto empty = makeContainer({"", ""});         // no codon column: adds nothing
  ::testing::internal::CaptureStdout();
  for (auto* container : {first.get(), second.get(), empty.get()})
    collectSfsData(N, 0.25, counts, neutral, gc, selected, container, &codons, &nucleic,
                   &geneticCode);
  EXPECT_EQ(::testing::internal::GetCapturedStdout(),
            reportLine(1) + reportLine(1) + reportLine(0));
  // Each dataset: C(2) = 2, S(2) = 1, x = (2 * 0.25 - 1) / 1.25 < 0, so 0 and 2.
  EXPECT_EQ(counts, (std::vector<unsigned int>{0, 0, 7}));
  EXPECT_EQ(neutral, matrixWith(N, {{2, 0, 1.0}, {2, 1, 6}}));
  EXPECT_EQ(gc, matrixWith(N, {{2, 1, 4}}));
  EXPECT_EQ(selected, matrixWith(N, {{1, 0, 3}, {2, 0, 4}}));
}

TEST_F(SfsCollectionTest, DatasetLargerThanTheMatricesIsRefused) {
  const unsigned int N = 2;
  std::vector<unsigned int> counts(N + 1, 0);
  CountMatrix neutral = zeroMatrix(N), gc = zeroMatrix(N), selected = zeroMatrix(N);
  auto container = makeContainer({"AAA", "AAA", "AAA"});
  EXPECT_THROW(collectSfsData(N, 0.25, counts, neutral, gc, selected, container.get(),
                              &codons, &nucleic, &geneticCode),
               bpp::Exception);
  EXPECT_EQ(neutral, zeroMatrix(N));
  EXPECT_EQ(selected, zeroMatrix(N));
}

// ---- Proportion of synonymous sites ----

// With kappa = 2 a synonymous transition weighs 2/4 and a transversion 1/4, so the
// site numbers are exact binary fractions: per codon, GCA (Ala) has 1 synonymous
// site (third base: C 1/4, G 1/2, T 1/4), CTA (Leu) 1.5 (first base T 1/2, plus the
// third base 1), AGA (Arg) 0.75 (C at the first base 1/4, G at the third 1/2),
// AAA (Lys) 0.5 (G at the third base), ATG (Met) 0. The proportion is the
// synonymous total over 3 sites per complete codon column.
TEST_F(SfsCollectionTest, SynonymousProportionWithItsBounds) {
  const double fallback = 0.27027027027027023;  // 1 / 3.7 as a double
  std::string justAboveBound;  // 12 CTA, 12 GCA, 1 AGA: 30.75 / 75 = 0.41
  for (int i = 0; i < 12; ++i) justAboveBound += "CTAGCA";
  justAboveBound += "AGA";
  struct Case {
    std::string label;
    std::vector<std::string> sequences;
    double proportion;
  };
  const Case cases[] = {
      {"exactly 0.4 stays (6 / 15)", {"GCAGCAGCACTACTA"}, 0.4},
      {"0.41 is out of bounds", {justAboveBound}, fallback},
      {"exactly 1/6 stays (0.5 / 3)", {"AAA", "AAA"}, 1.0 / 6.0},
      {"1/3 stays", {"GCA", "GCT"}, 1.0 / 3.0},
      {"0 is out of bounds", {"ATG"}, fallback},
      {"0.5 is out of bounds", {"CTA"}, fallback},
      {"no complete codon column: 0 / 0", {"NNN", "NNN"}, fallback},
  };
  const auto parameters = parametersWithKappaTwo();
  for (const auto& c : cases) {
    auto container = makeContainer(c.sequences);
    EXPECT_EQ(determineSynonymousSitesProportion(parameters.get(), container.get(), &codons,
                                                 &geneticCode),
              c.proportion)
        << c.label;
  }
}

// The fallback as the collection uses it. ATG (Met) has no synonymous site,
// so the proportion of 47 ATG codons, 0, is out of bounds. With the fallback
// 1 / 3.7 = 10/37, the synonymous share x of C constant positions without SNP
// solves x / (C - x) = 10/37: the 141 positions of three such sequences split
// 30 (neutral) to 111 (selected).
TEST_F(SfsCollectionTest, FallbackProportionSplitsTheConstantPositions) {
  std::string metCodons;
  for (int i = 0; i < 47; ++i) metCodons += "ATG";
  const std::vector<std::string> sequences(3, metCodons);
  const auto parameters = parametersWithKappaTwo();
  auto container = makeContainer(sequences);
  const double proportion = determineSynonymousSitesProportion(parameters.get(), container.get(),
                                                               &codons, &geneticCode);
  const Collected result = collect(3, proportion, sequences);
  EXPECT_EQ(result.neutral, matrixWith(3, {{3, 0, 30}}));
  EXPECT_EQ(result.selected, matrixWith(3, {{3, 0, 111}}));
  EXPECT_EQ(result.output, reportLine(0));
}

}  // namespace
