// Statistics of the synonymous, non-synonymous and GC spectra. Expected values are
// worked out by hand and with the textbook formulas in python3 (Tajima 1989,
// Watterson 1975), independent of the code's order of operations.
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "SFSneutral.h"
#include "SFSneutralGC.h"
#include "SFSselected.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

struct Statistics {
  double S, frequency, pi, theta, D;
};

// Both classes compute the same statistics, each into its own fields.
Statistics statisticsOf(dvk::SFSneutral& s) {
  return {s.get_total_number_of_synonymous_SNP(), s.get_average_allele_frequency_S(), s.get_piS(),
          s.get_thetaS(), s.get_tajimasD_S()};
}
Statistics statisticsOf(dvk::SFSselected& s) {
  return {s.get_total_number_of_non_synonymous_SNP(), s.get_average_allele_frequency_N(),
          s.get_piN(), s.get_thetaN(), s.get_tajimasD_N()};
}

const double NaN = std::nan("");

void expectValue(double actual, double expected, const std::string& label) {
  if (std::isnan(expected)) {
    EXPECT_TRUE(std::isnan(actual)) << label << ": " << actual;
  } else {
    EXPECT_NEAR(actual, expected, 1e-12 * (1.0 + std::fabs(expected))) << label;
  }
}

struct StatisticsCase {
  std::string label;
  unsigned int n;
  std::vector<double> spectrum;
  Statistics expected;
};

const std::vector<StatisticsCase>& statisticsCases() {
  static const std::vector<StatisticsCase> cases = {
      {"n=4 (0,2,1,0,0)", 4, {0, 2, 1, 0, 0},
       {3, 1.0 / 3.0, 5.0 / 3.0, 3.0 / (11.0 / 6.0), 0.1676557950339493}},
      {"n=6 (0,3,1,1,0,0,0)", 6, {0, 3, 1, 1, 0, 0, 0},
       {5, 0.26666666666666666, 2.1333333333333333, 2.18978102189781, -0.14426959562633362}},
      // h = 6: classes 1..6 enter, the value put in class 7 does not.
      {"n=12, classes 1..7", 12, {0, 1.5, 2, 0.25, 3, 0.5, 1, 10, 0, 0, 0, 0, 0},
       {8.25, 0.2702020202020202, 3.2234848484848486, 2.7318990335798166, 0.7217369301963249}},
      // e1 = e2 = 0 and pi = theta: D is 0/0.
      {"n=2", 2, {0, 4, 0}, {4, 0.5, 4, 4, NaN}},
      {"n=3", 3, {0, 3, 0, 0}, {3, 1.0 / 3.0, 2, 2, NaN}},
      {"n=1", 1, {7, 5}, {0, NaN, NaN, NaN, NaN}},
      {"n=0", 0, {7}, {0, NaN, NaN, NaN, NaN}},
      {"n=12, no SNP", 12, std::vector<double>(13, 0.0), {0, NaN, 0, 0, NaN}},
  };
  return cases;
}

template <class Spectrum>
void checkStatisticsTable() {
  for (const auto& c : statisticsCases()) {
    Spectrum s(c.n, c.n, c.spectrum);
    s.determine_all_attributes();
    const Statistics got = statisticsOf(s);
    expectValue(got.S, c.expected.S, c.label + " S");
    expectValue(got.frequency, c.expected.frequency, c.label + " mean minor allele frequency");
    expectValue(got.pi, c.expected.pi, c.label + " pi");
    expectValue(got.theta, c.expected.theta, c.label + " theta");
    expectValue(got.D, c.expected.D, c.label + " D");
  }
}

TEST(SFSStatistics, NeutralTable) { checkStatisticsTable<dvk::SFSneutral>(); }
TEST(SFSStatistics, SelectedTable) { checkStatisticsTable<dvk::SFSselected>(); }

// The values as the summary prints them, with six significant digits.
TEST(SFSStatistics, PrintedValues) {
  struct Case {
    unsigned int n;
    std::vector<double> spectrum;
    std::string printed;
  };
  const Case cases[] = {
      {4, {0, 2, 1, 0, 0}, "3 0.333333 1.66667 1.63636 0.167656"},
      {6, {0, 3, 1, 1, 0, 0, 0}, "5 0.266667 2.13333 2.18978 -0.14427"},
      {1, {0, 0}, "0 -nan -nan -nan -nan"},
  };
  for (const auto& c : cases) {
    dvk::SFSneutral s(c.n, c.n, c.spectrum);
    s.determine_all_attributes();
    std::ostringstream out;
    out << s.get_total_number_of_synonymous_SNP() << " " << s.get_average_allele_frequency_S()
        << " " << s.get_piS() << " " << s.get_thetaS() << " " << s.get_tajimasD_S();
    EXPECT_EQ(out.str(), c.printed);
  }
}

TEST(SFSStatistics, StepsOneByOneInTableOrder) {
  dvk::SFSselected s(4, 4, std::vector<double>{0, 2, 1, 0, 0});
  s.determine_total_number_of_non_synonymous_SNP();
  EXPECT_EQ(s.get_total_number_of_non_synonymous_SNP(), 3.0);
  EXPECT_EQ(s.get_average_allele_frequency_N(), 0.0);
  s.determine_average_allele_frequency_N();
  EXPECT_NEAR(s.get_average_allele_frequency_N(), 1.0 / 3.0, 1e-15);
  s.determine_piN();
  EXPECT_NEAR(s.get_piN(), 5.0 / 3.0, 1e-15);
  s.determine_thetaN();
  EXPECT_NEAR(s.get_thetaN(), 18.0 / 11.0, 1e-15);
  EXPECT_EQ(s.get_tajimasD_N(), 0.0);
  s.determine_tajimasD_N();
  EXPECT_NEAR(s.get_tajimasD_N(), 0.1676557950339493, 1e-12);
}

// S and the sums are added into the fields: a second run adds again.
TEST(SFSStatistics, SecondRunAddsAgain) {
  dvk::SFSneutral neutral(4, 4, std::vector<double>{0, 2, 1, 0, 0});
  neutral.determine_all_attributes();
  neutral.determine_all_attributes();
  EXPECT_EQ(neutral.get_total_number_of_synonymous_SNP(), 6.0);
  // theta is assigned from the doubled S.
  EXPECT_NEAR(neutral.get_thetaS(), 6.0 / (11.0 / 6.0), 1e-12);

  dvk::SFSselected selected(4, 4, std::vector<double>{0, 2, 1, 0, 0});
  selected.determine_all_attributes();
  selected.determine_all_attributes();
  EXPECT_EQ(selected.get_total_number_of_non_synonymous_SNP(), 6.0);
}

// Built from a count matrix with folding, as the pipelines do.
TEST(SFSStatistics, FromFoldedMatrix) {
  // Row 4: one SNP of count 1 and one of count 3 form class 1; one of count 2 is class 2.
  // Row 5, count 1: projected to n = 4, H(1; 4, 1, 5) = 4/5 into class 1.
  Matrix M(6, std::vector<double>(6, 0.0));
  M[4][0] = 10;
  M[4][1] = 1;
  M[4][2] = 1;
  M[4][3] = 1;
  M[5][1] = 1;
  const Matrix original = M;
  dvk::SFSneutral neutral(5, 4, M, true);
  neutral.determine_all_attributes();
  EXPECT_EQ(M, original);
  const std::vector<double> expected = {10, 2.8, 1, 0, 0, 0};
  const std::vector<double> got = neutral.get_Hypergeometric_draw();
  ASSERT_EQ(got.size(), expected.size());
  for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(got[i], expected[i], 1e-14) << i;
  EXPECT_NEAR(neutral.get_total_number_of_synonymous_SNP(), 3.8, 1e-14);
  // pi = 2 (1*3*2.8 + 2*2*1) / 12
  EXPECT_NEAR(neutral.get_piS(), 2.0 * (8.4 + 4.0) / 12.0, 1e-14);

  Matrix M2 = original;
  dvk::SFSselected selected(5, 4, M2, true);
  selected.determine_all_attributes();
  EXPECT_NEAR(selected.get_total_number_of_non_synonymous_SNP(), 3.8, 1e-14);
}

TEST(SFSneutralGCStatistics, MinorityMajorityAndHalf) {
  struct Case {
    std::string label;
    unsigned int n;
    std::vector<double> spectrum;
    double min, maj, equal;
  };
  const Case cases[] = {
      {"n=6", 6, {0, 1, 2, 3, 4, 5, 0}, 3, 9, 3},
      // Odd n: class 2 is minority, class 3 majority, nothing at half.
      {"n=5", 5, {0, 1, 2, 3, 4, 0}, 3, 7, 0},
      {"n=2", 2, {9, 4, 9}, 0, 0, 4},
      {"n=1", 1, {5, 5}, 0, 0, 0},
      {"n=0", 0, {5}, 0, 0, 0},
  };
  for (const auto& c : cases) {
    dvk::SFSneutralGC gc(c.n, c.n, c.spectrum);
    gc.collect_GC_stats();
    EXPECT_EQ(gc.get_GC_min(), c.min) << c.label;
    EXPECT_EQ(gc.get_GC_maj(), c.maj) << c.label;
    EXPECT_EQ(gc.get_GC_equal(), c.equal) << c.label;
  }
  dvk::SFSneutralGC twice(6, 6, std::vector<double>{0, 1, 2, 3, 4, 5, 0});
  twice.collect_GC_stats();
  twice.collect_GC_stats();
  EXPECT_EQ(twice.get_GC_min(), 6.0);
  EXPECT_EQ(twice.get_GC_maj(), 18.0);
  EXPECT_EQ(twice.get_GC_equal(), 6.0);
}

// A sample size changed after the spectrum was made may ask for classes that
// the spectrum does not hold: the statistics refuse to read past its end.
TEST(SFSStatistics, SampleSizeBeyondTheSpectrumIsRefused) {
  const std::vector<double> spectrum = {0, 1, 2, 1, 0};
  dvk::SFSneutral neutral(4, 4, spectrum);
  neutral.change_sample_size(10);
  EXPECT_THROW(neutral.determine_all_attributes(), std::invalid_argument);
  dvk::SFSselected selected(4, 4, spectrum);
  selected.change_sample_size(10);
  EXPECT_THROW(selected.determine_all_attributes(), std::invalid_argument);
  dvk::SFSneutralGC gc(4, 4, spectrum);
  gc.change_sample_size(6);
  EXPECT_THROW(gc.collect_GC_stats(), std::invalid_argument);
  // Up to the spectrum's last class the statistics still read it.
  dvk::SFSneutral largestFolded(4, 4, spectrum);
  largestFolded.change_sample_size(9);
  largestFolded.determine_total_number_of_synonymous_SNP();
  EXPECT_EQ(largestFolded.get_total_number_of_synonymous_SNP(), 4.0);
}

// The GC spectrum is built unfolded: row n of the caller's matrix gets the mass.
TEST(SFSneutralGCStatistics, FromMatrixUnfolded) {
  // Row 4, GC count 3: to n = 3, H(2; 3, 3, 4) = 3/4 into class 2 (majority),
  // H(3; 3, 3, 4) = 1/4 dropped. Row 3 already holds one SNP of class 1.
  Matrix M(5, std::vector<double>(5, 0.0));
  M[3][1] = 1;
  M[4][3] = 1;
  dvk::SFSneutralGC gc(4, 3, M);
  gc.collect_GC_stats();
  EXPECT_NEAR(M[3][2], 0.75, 1e-15);
  EXPECT_EQ(M[3][1], 1.0);
  EXPECT_EQ(gc.get_GC_min(), 1.0);
  EXPECT_NEAR(gc.get_GC_maj(), 0.75, 1e-15);
  EXPECT_EQ(gc.get_GC_equal(), 0.0);
}

}  // namespace
