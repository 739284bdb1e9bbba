// The divergence indicators count with their own shortcuts (the per-codon
// table of synonymous positions, one Bio++ call per pair of codons for the
// fixed differences); on random pairs of codon sequences they must give
// exactly the numbers of Bio++'s SequenceStatistics, or its exception, whether
// each measure builds its own table or all share one, as the pipelines do.
#include "SelectionIndicators.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/Sequence.h>
#include <gtest/gtest.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "SynonymousPositionTable.h"

namespace {

struct BioppNumbers {
  double nN = 0, nS = 0, fixN = 0, fixS = 0;
  std::string error;
};

TEST(SelectionIndicatorsParity, RandomPairsGiveBioppsNumbers) {
  const dvk::CustomNucleicAlphabet nucleic;
  const dvk::FrameshiftCodonAlphabet codons(&nucleic);
  bpp::StandardGeneticCode code(&nucleic);
  std::mt19937 random(1306);
  std::uniform_int_distribution<int> anyCodon(0, 63);
  std::uniform_int_distribution<size_t> length(0, 60);
  std::uniform_real_distribution<double> share(0.0, 1.0);
  const double kappas[] = {1.0, 2.0, 4.0};
  const dvk::SynonymousPositionTable sharedTables[] = {
      {code, kappas[0]}, {code, kappas[1]}, {code, kappas[2]}};
  // Rare cells: gap, unresolved, frameshift and stop codons; the frameshift
  // codon makes Bio++ itself answer (or throw) for the whole container.
  const double rareShares[] = {0.0, 0.05};
  const int rare[] = {-1, 65, 64, 48};

  for (int round = 0; round < 200; ++round) {
    const double kappa = kappas[round % 3];
    const double rareShare = rareShares[round % 2];
    const size_t sites = length(random);
    std::vector<int> first(sites), second(sites);
    for (size_t s = 0; s < sites; ++s) {
      first[s] = anyCodon(random);
      // Mostly the same codon, as in a consensus pair of close species.
      second[s] = share(random) < 0.7 ? first[s] : anyCodon(random);
      if (share(random) < rareShare) first[s] = rare[s % 4];
      if (share(random) < rareShare) second[s] = rare[(s + 1) % 4];
    }
    const bpp::BasicSequence a("ingroup", first, &codons);
    const bpp::BasicSequence b("outgroup", second, &codons);
    const std::string label = "round " + std::to_string(round);

    BioppNumbers expected;
    try {
      bpp::PolymorphismSequenceContainer pair(&codons);
      pair.addSequenceWithFrequency(a, 1, true);
      pair.addSequenceWithFrequency(b, 1, true);
      expected.nN = bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(pair, code, kappa);
      expected.nS = bpp::SequenceStatistics::meanNumberOfSynonymousSites(pair, code, kappa);
      expected.fixN = bpp::SequenceStatistics::numberOfNonSynonymousSubstitutions(pair, code, 0.);
      expected.fixS = bpp::SequenceStatistics::numberOfSynonymousSubstitutions(pair, code, 0.);
    } catch (const std::exception& e) {
      expected.error = e.what();
    }
    typedef std::function<void(dvk::SelectionIndicators&)> Measure;
    const Measure measures[] = {
        [&](dvk::SelectionIndicators& i) { i.determine_all_attributes(&code, kappa); },
        [&](dvk::SelectionIndicators& i) {
          i.determine_all_attributes(&code, sharedTables[round % 3]);
        }};
    for (const Measure& measure : measures) {
      std::string error;
      dvk::SelectionIndicators indicators(&a, &b, &codons);
      try {
        measure(indicators);
      } catch (const std::exception& e) {
        error = e.what();
      }
      EXPECT_EQ(error, expected.error) << label;
      if (!expected.error.empty()) continue;
      EXPECT_EQ(indicators.get_nN(), expected.nN) << label;
      EXPECT_EQ(indicators.get_nS(), expected.nS) << label;
      EXPECT_EQ(indicators.get_fixN(), expected.fixN) << label;
      EXPECT_EQ(indicators.get_fixS(), expected.fixS) << label;
    }
  }
}

}  // namespace
