// Divergence indicators over small codon pairs. The codons are chosen so that
// the site numbers are plain: CCC, GGG and ACC change the amino acid at their
// first two positions and never at their third, and reach no stop codon in one
// step, so each holds 1 synonymous and 2 non-synonymous sites whatever kappa;
// ATG and TGG have no synonymous change at all (their only neighbour stops
// are not counted).
#include "SelectionIndicators.h"

#include <memory>
#include <string>
#include <vector>

#include <Bpp/Exceptions.h>
#include <Bpp/Seq/Sequence.h>
#include <gtest/gtest.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"

namespace {

class SelectionIndicatorsTest : public ::testing::Test {
 protected:
  SelectionIndicatorsTest()
      : nucleic(), codons(&nucleic), code(&nucleic) {}

  bpp::BasicSequence sequence(const std::string& name, const std::string& text) const {
    return bpp::BasicSequence(name, text, &codons);
  }

  std::unique_ptr<bpp::PolymorphismSequenceContainer> container(
      const std::string& prefix, const std::vector<std::string>& texts) const {
    auto psc = std::make_unique<bpp::PolymorphismSequenceContainer>(&codons);
    for (size_t i = 0; i < texts.size(); ++i) {
      psc->addSequenceWithFrequency(sequence(prefix + std::to_string(i), texts[i]), 1, true);
    }
    return psc;
  }

  dvk::CustomNucleicAlphabet nucleic;
  dvk::FrameshiftCodonAlphabet codons;
  bpp::StandardGeneticCode code;
};

struct Expected {
  double nN, nS, fixN, fixS, ratio;
  unsigned int sequences, sites, completeSites;
};

void expectIndicators(const dvk::SelectionIndicators& indicators, const Expected& e,
                      const std::string& label) {
  EXPECT_DOUBLE_EQ(indicators.get_nN(), e.nN) << label;
  EXPECT_DOUBLE_EQ(indicators.get_nS(), e.nS) << label;
  EXPECT_DOUBLE_EQ(indicators.get_fixN(), e.fixN) << label;
  EXPECT_DOUBLE_EQ(indicators.get_fixS(), e.fixS) << label;
  EXPECT_DOUBLE_EQ(indicators.get_fixSnS_ratio(), e.ratio) << label;
  EXPECT_EQ(indicators.get_number_of_sequences(), e.sequences) << label;
  EXPECT_EQ(indicators.get_number_of_sites(), e.sites) << label;
  EXPECT_EQ(indicators.get_number_of_complete_sites(), e.completeSites) << label;
}

TEST_F(SelectionIndicatorsTest, PairsOfSequences) {
  struct Case {
    std::string first, second;
    Expected expected;
  };
  const Case cases[] = {
      // One synonymous difference (CCC -> CCG): fixS 1 over nS 2.
      {"CCCGGG", "CCGGGG", {4, 2, 0, 1, 0.5, 2, 2, 2}},
      // Only a non-synonymous difference (CCC -> ACC): no ratio, whatever nS is.
      {"CCCGGG", "ACCGGG", {4, 2, 1, 0, 0, 2, 2, 2}},
      // No synonymous site at all (ATG, TGG): the ratio stays 0, no division by 0.
      {"ATG", "TGG", {3, 0, 2, 0, 0, 2, 1, 1}},
      // The sequences are compared as given, without a consensus: the gap codon
      // makes the second site incomplete, so only the first one is measured.
      {"CCC---", "CCGGGG", {2, 1, 0, 1, 1, 2, 2, 1}},
  };
  for (const Case& c : cases) {
    const bpp::BasicSequence first = sequence("first", c.first);
    const bpp::BasicSequence second = sequence("second", c.second);
    dvk::SelectionIndicators indicators(&first, &second, &codons);
    indicators.determine_all_attributes(&code, 2.0);
    expectIndicators(indicators, c.expected, c.first + " / " + c.second);
  }
}

TEST_F(SelectionIndicatorsTest, ConsensusOfIngroupAndOutgroup) {
  // Ingroup consensus CCC GGG: CCC wins 2 to 1, and the gaps of the second
  // column are ignored (otherwise the gap codon would win 2 to 1).
  auto ingroup = container("in", {"CCCGGG", "CCC---", "CCA---"});
  // Outgroup consensus CCG GGG.
  auto outgroup = container("out", {"CCGGGG", "CCGGGG"});
  dvk::SelectionIndicators indicators(ingroup.get(), outgroup.get(), &codons, "Focal", "Other");
  indicators.determine_all_attributes(&code, 1.0);
  expectIndicators(indicators, {4, 2, 0, 1, 0.5, 2, 2, 2}, "consensus pair");
  // The containers handed in are only read.
  EXPECT_EQ(ingroup->getNumberOfSequences(), 3u);
  EXPECT_EQ(outgroup->getNumberOfSequences(), 2u);
}

TEST_F(SelectionIndicatorsTest, SameNameForBothConsensusSequencesIsRefused) {
  auto ingroup = container("in", {"CCCGGG"});
  auto outgroup = container("out", {"CCGGGG"});
  EXPECT_THROW(dvk::SelectionIndicators(ingroup.get(), outgroup.get(), &codons, "Same", "Same"),
               bpp::Exception);
}

TEST_F(SelectionIndicatorsTest, OneContainerGivesSitesButNoSubstitution) {
  // The tie in the first column goes to the smaller code, CCC (21) before CCG (22).
  auto psc = container("s", {"CCCGGG", "CCGGGG"});
  dvk::SelectionIndicators indicators(psc.get(), &codons, "Focal");
  indicators.determine_all_attributes(&code, 1.0);
  expectIndicators(indicators, {4, 2, 0, 0, 0, 1, 2, 2}, "one container");
}

TEST_F(SelectionIndicatorsTest, ZeroBeforeMeasuringAndStableWhenMeasuredTwice) {
  const bpp::BasicSequence first = sequence("first", "CCCGGG");
  const bpp::BasicSequence second = sequence("second", "CCGGGG");
  dvk::SelectionIndicators indicators(&first, &second, &codons);
  expectIndicators(indicators, {0, 0, 0, 0, 0, 0, 0, 0}, "before");
  indicators.determine_all_attributes(&code, 1.0);
  indicators.determine_all_attributes(&code, 1.0);
  expectIndicators(indicators, {4, 2, 0, 1, 0.5, 2, 2, 2}, "measured twice");
}

}  // namespace
