// The outlier threshold on fixS/nS and the divergence totals of the kept contigs.
// Expected thresholds: median + 2 x sample standard deviation, from python3's
// statistics module.
#include <algorithm>
#include <cmath>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include <Bpp/Seq/Sequence.h>
#include <gtest/gtest.h>

#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "Quorlin.h"
#include "SelectionIndicators.h"

namespace {

// One contig of measured indicators: `sites` codons CCC against CCG (synonymous),
// ACC (non-synonymous) or CCC. Each of these codons holds 1 synonymous and 2
// non-synonymous sites, so nS = sites, nN = 2 x sites, fixS = synonymous,
// fixN = nonSynonymous and the ratio is synonymous / sites.
struct Contig {
  unsigned int sites, synonymous, nonSynonymous;
};

class AnalysisPipelinesTest : public ::testing::Test {
 protected:
  AnalysisPipelinesTest() : nucleic(), codons(&nucleic), code(&nucleic) {}

  std::vector<dvk::SelectionIndicators*> measure(const std::vector<Contig>& contigs) {
    std::vector<dvk::SelectionIndicators*> view;
    for (const Contig& c : contigs) {
      std::string first, second;
      for (unsigned int i = 0; i < c.sites; ++i) {
        first += "CCC";
        if (i < c.synonymous) {
          second += "CCG";
        } else if (i < c.synonymous + c.nonSynonymous) {
          second += "ACC";
        } else {
          second += "CCC";
        }
      }
      const bpp::BasicSequence a("focal", first, &codons);
      const bpp::BasicSequence b("outgroup", second, &codons);
      owned.push_back(std::make_unique<dvk::SelectionIndicators>(&a, &b, &codons));
      owned.back()->determine_all_attributes(&code, 1.0);
      view.push_back(owned.back().get());
    }
    return view;
  }

  dvk::CustomNucleicAlphabet nucleic;
  dvk::FrameshiftCodonAlphabet codons;
  bpp::StandardGeneticCode code;
  std::vector<std::unique_ptr<dvk::SelectionIndicators>> owned;
};

std::string streamed(double value) {
  std::ostringstream out;
  out << value;
  return out.str();
}

TEST_F(AnalysisPipelinesTest, MedianPlusTwiceTheStandardDeviation) {
  struct Case {
    std::vector<Contig> contigs;
    double threshold;
  };
  const Case cases[] = {
      // Ratios 0.1 and 0.3: median 0.2, standard deviation 0.141421.
      {{{10, 1, 0}, {10, 3, 0}}, 0.482842712474619},
      // Ratios 0.5, 0.1, 0.3: the sorted middle value, 0.3, and 0.2.
      {{{10, 5, 0}, {10, 1, 0}, {10, 3, 0}}, 0.7},
      // Every ratio 0.
      {{{10, 0, 2}, {5, 0, 0}, {3, 0, 1}}, 0.0},
  };
  for (const Case& c : cases) {
    std::vector<Contig> order = c.contigs;
    std::sort(order.begin(), order.end(),
              [](const Contig& a, const Contig& b) { return a.synonymous < b.synonymous; });
    // Every order of the same ratios gives the same threshold.
    do {
      EXPECT_NEAR(computeThreshold(measure(order), 2), c.threshold, 1e-12)
          << "first ratio " << order[0].synonymous;
    } while (std::next_permutation(
        order.begin(), order.end(),
        [](const Contig& a, const Contig& b) { return a.synonymous < b.synonymous; }));
  }
}

TEST_F(AnalysisPipelinesTest, ContigOnTheThresholdIsKept) {
  // Ratios 0, 0, 0, 1: median 0, standard deviation 0.5, threshold exactly 1.
  const auto indicators = measure({{10, 0, 1}, {20, 0, 2}, {5, 0, 0}, {1, 1, 0}});
  const double threshold = computeThreshold(indicators, 2);
  EXPECT_EQ(threshold, 1.0);
  const std::vector<double> totals = getTotalSelectionIndicators(indicators, threshold);
  // nS, nN, fixS, fixN over all four contigs.
  EXPECT_EQ(totals, (std::vector<double>{36, 72, 1, 3}));
}

TEST_F(AnalysisPipelinesTest, ContigAboveTheThresholdIsLeftOutOfTheTotals) {
  // Ratios 0, 0, 0, 0, 1: median 0, standard deviation 0.447214.
  const auto indicators =
      measure({{10, 0, 1}, {20, 0, 2}, {5, 0, 0}, {4, 0, 3}, {1, 1, 0}});
  const double threshold = computeThreshold(indicators, 2);
  EXPECT_NEAR(threshold, 0.8944271909999159, 1e-12);
  EXPECT_EQ(streamed(threshold), "0.894427");
  EXPECT_EQ(getTotalSelectionIndicators(indicators, threshold),
            (std::vector<double>{39, 78, 0, 6}));
}

TEST_F(AnalysisPipelinesTest, FewerThanTwoContigsGiveNoThresholdAndRejectNothing) {
  // One ratio: the unbiased variance divides 0 by 0.
  const auto one = measure({{10, 3, 2}});
  const double threshold = computeThreshold(one, 2);
  EXPECT_TRUE(std::isnan(threshold));
  EXPECT_EQ(getTotalSelectionIndicators(one, threshold), (std::vector<double>{10, 20, 3, 2}));

  const std::vector<dvk::SelectionIndicators*> none;
  EXPECT_TRUE(std::isnan(computeThreshold(none, 2)));
  EXPECT_EQ(getTotalSelectionIndicators(none, 0.5), (std::vector<double>(4, 0.0)));
}

TEST_F(AnalysisPipelinesTest, TotalsKeepRatiosUpToTheThreshold) {
  // Ratios 0.5, 0.25 and 0.75 against chosen thresholds.
  const auto indicators = measure({{4, 2, 1}, {4, 1, 0}, {4, 3, 1}});
  struct Case {
    double threshold;
    std::vector<double> totals;
  };
  const Case cases[] = {
      {0.75, {12, 24, 6, 2}},
      {0.5, {8, 16, 3, 1}},
      {0.3, {4, 8, 1, 0}},
      {0.1, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(getTotalSelectionIndicators(indicators, c.threshold), c.totals) << c.threshold;
  }
}

}  // namespace
