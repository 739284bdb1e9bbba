// The per-codon table must give exactly Bio++'s doubles: each codon's number,
// and the container sums of SequenceStatistics, compared bit for bit (EXPECT_EQ
// on doubles) on random containers with gaps, unresolved and frameshift codons,
// stop codons and constant and variable sites.
#include "SynonymousPositionTable.h"

#include <memory>
#include <random>
#include <string>
#include <vector>

#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/Alphabet/AlphabetTools.h>
#include <Bpp/Seq/CodonSiteTools.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/GeneticCode/VertebrateMitochondrialGeneticCode.h>
#include <Bpp/Seq/Sequence.h>
#include <gtest/gtest.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"

namespace {

const double kappas[] = {1.0, 2.0, 4.5, 0.3, 10.0 / 3.0};

class SynonymousPositionTableTest : public ::testing::Test {
 protected:
  SynonymousPositionTableTest() : nucleic(), codons(&nucleic), code(&nucleic) {}

  // A container of `sequences` random codon sequences of `sites` codons. Most
  // columns copy a few founder codons so that sites are often constant or
  // bi-allelic; `rareShare` of the cells hold a gap, an unresolved codon, the
  // frameshift codon or a stop codon.
  std::unique_ptr<bpp::PolymorphismSequenceContainer> randomContainer(std::mt19937& random,
                                                                      size_t sequences,
                                                                      size_t sites,
                                                                      double rareShare) {
    std::uniform_int_distribution<int> anyCodon(0, 63);
    std::uniform_int_distribution<int> rareCode(0, 4);
    std::uniform_real_distribution<double> share(0.0, 1.0);
    std::vector<std::vector<int>> rows(sequences, std::vector<int>(sites));
    for (size_t s = 0; s < sites; ++s) {
      const int founders[] = {anyCodon(random), anyCodon(random)};
      for (size_t i = 0; i < sequences; ++i) {
        int codon = founders[share(random) < 0.8 ? 0 : 1];
        if (share(random) < 0.05) codon = anyCodon(random);
        if (share(random) < rareShare) {
          const int rare[] = {-1, 65, 64, 48, 56};
          codon = rare[rareCode(random)];
        }
        rows[i][s] = codon;
      }
    }
    auto psc = std::make_unique<bpp::PolymorphismSequenceContainer>(&codons);
    for (size_t i = 0; i < sequences; ++i) {
      psc->addSequenceWithFrequency(bpp::BasicSequence("s" + std::to_string(i), rows[i], &codons),
                                    1, true);
    }
    return psc;
  }

  dvk::CustomNucleicAlphabet nucleic;
  dvk::FrameshiftCodonAlphabet codons;
  bpp::StandardGeneticCode code;
};

TEST_F(SynonymousPositionTableTest, EveryCodonHasBioppsNumber) {
  for (double kappa : kappas) {
    const dvk::SynonymousPositionTable table(code, kappa);
    for (int codon = 0; codon < 64; ++codon) {
      EXPECT_EQ(table.positionsOf(codon),
                bpp::CodonSiteTools::numberOfSynonymousPositions(codon, code, kappa))
          << "codon " << codon << ", kappa " << kappa;
    }
  }
}

TEST_F(SynonymousPositionTableTest, ContainerSumsAreBioppsSumsBitForBit) {
  std::mt19937 random(20130613);
  std::uniform_int_distribution<size_t> sequenceCount(1, 12);
  std::uniform_int_distribution<size_t> siteCount(0, 40);
  // Without rare codes every site goes through the table; with them some
  // sites are incomplete and a few hold the frameshift codon, which Bio++
  // itself handles.
  const double rareShares[] = {0.0, 0.02, 0.2};
  for (int round = 0; round < 300; ++round) {
    const double kappa = kappas[round % 5];
    const double rareShare = rareShares[round % 3];
    auto psc = randomContainer(random, sequenceCount(random), siteCount(random), rareShare);
    const std::string label = "round " + std::to_string(round);

    double expectedSynonymous = 0, expectedNonSynonymous = 0;
    std::string expectedError, error;
    try {
      expectedSynonymous = bpp::SequenceStatistics::meanNumberOfSynonymousSites(*psc, code, kappa);
      expectedNonSynonymous =
          bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(*psc, code, kappa);
    } catch (const std::exception& e) {
      expectedError = e.what();
    }
    dvk::SynonymousPositionTable::SiteNumbers sites{0, 0};
    try {
      sites = dvk::SynonymousPositionTable(code, kappa).siteNumbersOf(*psc);
    } catch (const std::exception& e) {
      error = e.what();
    }
    EXPECT_EQ(error, expectedError) << label;
    EXPECT_EQ(sites.synonymous, expectedSynonymous) << label;
    EXPECT_EQ(sites.nonSynonymous, expectedNonSynonymous) << label;
  }
}

TEST_F(SynonymousPositionTableTest, EmptyAndForeignContainersBehaveAsInBiopp) {
  // No sequence at all.
  const bpp::PolymorphismSequenceContainer empty(&codons);
  const dvk::SynonymousPositionTable table(code, 2.0);
  const dvk::SynonymousPositionTable::SiteNumbers none = table.siteNumbersOf(empty);
  EXPECT_EQ(none.synonymous, bpp::SequenceStatistics::meanNumberOfSynonymousSites(empty, code, 2.0));
  EXPECT_EQ(none.nonSynonymous,
            bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(empty, code, 2.0));

  // Nucleotides instead of codons: Bio++'s own alphabet error.
  bpp::PolymorphismSequenceContainer nucleotides(&nucleic);
  nucleotides.addSequenceWithFrequency(bpp::BasicSequence("a", "ACG", &nucleic), 1, true);
  std::string expected;
  try {
    bpp::SequenceStatistics::meanNumberOfSynonymousSites(nucleotides, code, 2.0);
  } catch (const std::exception& e) {
    expected = e.what();
  }
  ASSERT_FALSE(expected.empty());
  try {
    table.siteNumbersOf(nucleotides);
    ADD_FAILURE() << "no exception";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), expected);
  }
}

TEST_F(SynonymousPositionTableTest, TableFollowsItsGeneticCode) {
  // The mitochondrial code reads TGA as tryptophan: TGG (58) gains a
  // synonymous position that the standard code does not give it.
  const bpp::VertebrateMitochondrialGeneticCode mitochondrial(&nucleic);
  const double kappa = 2.0;
  const dvk::SynonymousPositionTable standardTable(code, kappa);
  const dvk::SynonymousPositionTable mitochondrialTable(mitochondrial, kappa);
  EXPECT_EQ(standardTable.positionsOf(58),
            bpp::CodonSiteTools::numberOfSynonymousPositions(58, code, kappa));
  EXPECT_EQ(mitochondrialTable.positionsOf(58),
            bpp::CodonSiteTools::numberOfSynonymousPositions(58, mitochondrial, kappa));
  EXPECT_NE(standardTable.positionsOf(58), mitochondrialTable.positionsOf(58));
}

}  // namespace
