// Projection and folding of count matrices into spectra. Expected values are
// worked out by hand, or by an exact rational computation with binomial
// coefficients (python3 fractions/math.comb), independent of the log-factorial route.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "SFS.h"
#include "support/TestSupport.h"

namespace {

using Matrix = std::vector<std::vector<double>>;
using test_support::zeroMatrix;

// A small matrix with distinct entries in every row's columns 0..i.
Matrix smallMatrix() {
  return {
      {5, 0, 0, 0, 0, 0, 0, 0}, {2, 6, 0, 0, 0, 0, 0, 0}, {0, 1, 8, 0, 0, 0, 0, 0},
      {1, 5, 9, 0, 0, 0, 0, 0}, {8, 3, 0, 1, 6, 0, 0, 0}, {6, 1, 3, 1, 8, 6, 0, 0},
      {0, 9, 1, 3, 9, 0, 9, 0}, {9, 6, 0, 3, 0, 8, 2, 4},
  };
}

size_t countOccurrences(const std::string& text, const std::string& word) {
  size_t count = 0;
  for (size_t pos = text.find(word); pos != std::string::npos; pos = text.find(word, pos + 1)) {
    ++count;
  }
  return count;
}

void expectSpectrum(const std::vector<double>& actual, const std::vector<double>& expected,
                    const std::string& label) {
  ASSERT_EQ(actual.size(), expected.size()) << label;
  for (size_t i = 0; i < expected.size(); ++i) {
    EXPECT_NEAR(actual[i], expected[i], 1e-12 * (1.0 + std::fabs(expected[i])))
        << label << ", entry " << i;
  }
}

struct ProjectionCase {
  std::string label;
  Matrix M;
  unsigned int N;
  unsigned int n;
  bool folded;
  std::vector<double> expected;
};

Matrix withOne(unsigned int N, unsigned int row, unsigned int col) {
  Matrix M = zeroMatrix(N);
  M[row][col] = 1.0;
  return M;
}

TEST(SFSProjection, SpectraOfSmallMatrices) {
  const ProjectionCase cases[] = {
      // H(1; 2, 1, 4) = 1/2; the subsamples without the allele are dropped.
      {"M[4][1]=1, n=2, unfolded", withOne(4, 4, 1), 4, 2, false, {0, 0.5, 0, 0, 0}},
      // Class 1 of row 4 holds 1: (1/2 + 1/2) - 1/2 for the middle class.
      {"M[4][1]=1, n=2, folded", withOne(4, 4, 1), 4, 2, true, {0, 0.5, 0, 0, 0}},
      // H(1; 3, 2, 4) = H(2; 3, 2, 4) = 1/2.
      {"M[4][2]=1, n=3, unfolded", withOne(4, 4, 2), 4, 3, false, {0, 0.5, 0.5, 0, 0}},
      // The folded middle class of row 4 is 1, not 2; no correction for an odd n.
      {"M[4][2]=1, n=3, folded", withOne(4, 4, 2), 4, 3, true, {0, 1.0, 0, 0, 0}},
      // H(1; 3, 1, 4) = 3/4, H(2; 3, 1, 4) = 0.
      {"M[4][1]=1, n=3, folded", withOne(4, 4, 1), 4, 3, true, {0, 0.75, 0, 0, 0}},
      // Monomorphic columns of higher rows reach no class; row n keeps column 0 and n.
      {"M[4][0]=M[4][4]=M[2][0]=M[2][2]=1, n=2, unfolded",
       {{0, 0, 0, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 1, 0, 0}, {0, 0, 0, 0, 0}, {1, 0, 0, 0, 1}},
       4, 2, false, {1, 0, 1, 0, 0}},
      {"small matrix, n=3, unfolded", smallMatrix(), 7, 3, false,
       {1.0, 23.457142857142856, 29.457142857142856, 0, 0, 0, 0, 0}},
      {"small matrix, n=3, folded", smallMatrix(), 7, 3, true,
       {1.0, 52.91428571428571, 0, 0, 0, 0, 0, 0}},
      {"small matrix, n=4, unfolded", smallMatrix(), 7, 4, false,
       {8.0, 16.590476190476192, 12.028571428571428, 19.257142857142856, 6.0, 0, 0, 0}},
      {"small matrix, n=4, folded", smallMatrix(), 7, 4, true,
       {14.0, 35.84761904761905, 12.028571428571428, 0, 0, 0, 0, 0}},
      // n = N: nothing to project; row N as it stands, or folded.
      {"small matrix, n=N, unfolded", smallMatrix(), 7, 7, false, {9, 6, 0, 3, 0, 8, 2, 4}},
      {"small matrix, n=N, folded", smallMatrix(), 7, 7, true, {13, 8, 8, 3, 0, 0, 0, 0}},
      // n = 1: no class to project into.
      {"small matrix, n=1, unfolded", smallMatrix(), 7, 1, false, {2, 6, 0, 0, 0, 0, 0, 0}},
      {"small matrix, n=1, folded", smallMatrix(), 7, 1, true, {8, 0, 0, 0, 0, 0, 0, 0}},
      {"small matrix, n=0, unfolded", smallMatrix(), 7, 0, false, {5, 0, 0, 0, 0, 0, 0, 0}},
      // N = 0: the single row 0.
      {"N=0, unfolded", {{3}}, 0, 0, false, {3}},
      {"N=0, folded", {{3}}, 0, 0, true, {3}},
  };
  for (const auto& c : cases) {
    Matrix M = c.M;
    dvk::SFS sfs(c.N, c.n, M, c.folded);
    expectSpectrum(sfs.get_Hypergeometric_draw(), c.expected, c.label);
    EXPECT_EQ(sfs.get_sample_size(), c.n) << c.label;
  }
}

// With n = 0 the middle-class correction of the folded projection runs on entry 0:
// each row m >= 1 asks for lnCnk(0, 0), which warns and gives -1, so class 0 of the
// row weighs e^-1 and its other classes weigh 1.
TEST(SFSProjection, FoldedSampleSizeZeroWarnsOncePerRow) {
  Matrix M = {{5, 0, 0, 0, 0}, {2, 6, 0, 0, 0}, {0, 1, 8, 0, 0}, {1, 5, 9, 0, 0}, {8, 3, 0, 1, 6}};
  // Folded rows 1..4: {8}, {8, 1}, {1, 14}, {14, 4, 0}.
  const double expected = 5.0 - (8.0 + 8.0 + 1.0 + 14.0) * std::exp(-1.0) - (1.0 + 14.0 + 4.0);
  testing::internal::CaptureStdout();
  dvk::SFS sfs(4, 0, M, true);
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string warning = "WARNING!!! lnCnk method - invalid parameters (n <= 0 or k < 0)\n";
  EXPECT_EQ(countOccurrences(out, warning), 4u) << out;
  EXPECT_EQ(countOccurrences(out, "WARNING!!!"), 4u) << out;
  expectSpectrum(sfs.get_Hypergeometric_draw(), {expected, 0, 0, 0, 0}, "n=0 folded");
}

TEST(SFSProjection, NoWarningForSampleSizesFromOne) {
  for (unsigned int n = 1; n <= 7; ++n) {
    for (bool folded : {false, true}) {
      Matrix M = smallMatrix();
      testing::internal::CaptureStdout();
      dvk::SFS sfs(7, n, M, folded);
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "") << "n=" << n << " folded=" << folded;
    }
  }
}

TEST(SFSProjection, UnfoldedBuildChangesOnlyClassesOfRowN) {
  const Matrix original = smallMatrix();
  for (unsigned int n : {0u, 1u, 3u, 4u, 7u}) {
    Matrix M = original;
    dvk::SFS sfs(7, n, M, false);
    for (unsigned int i = 0; i <= 7; ++i) {
      for (unsigned int j = 0; j <= 7; ++j) {
        if (i == n && j >= 1 && j + 1 <= n) {
          EXPECT_DOUBLE_EQ(M[i][j], sfs.get_Hypergeometric_draw()[j]) << "n=" << n << " j=" << j;
        } else {
          EXPECT_EQ(M[i][j], original[i][j]) << "n=" << n << " at " << i << "," << j;
        }
      }
    }
  }
  Matrix M = original;
  dvk::SFS sfs(7, 4, M, false);
  EXPECT_NE(M[4][1], original[4][1]);
}

TEST(SFSProjection, FoldedBuildLeavesMatrixUnchanged) {
  const Matrix original = smallMatrix();
  for (unsigned int n : {0u, 1u, 3u, 4u, 7u}) {
    Matrix M = original;
    testing::internal::CaptureStdout();
    dvk::SFS sfs(7, n, M, true);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(M, original) << "n=" << n;
  }
}

TEST(SFSProjection, ChangeSampleSizeKeepsTheSpectrum) {
  Matrix M = smallMatrix();
  dvk::SFS sfs(7, 4, M, true);
  const std::vector<double> before = sfs.get_Hypergeometric_draw();
  sfs.change_sample_size(6);
  EXPECT_EQ(sfs.get_sample_size(), 6u);
  EXPECT_EQ(sfs.get_Hypergeometric_draw(), before);
}

TEST(SFSProjection, ReadySpectrumIsTakenAsItStands) {
  std::vector<double> s = {0, 2, 1, 0, 0};
  dvk::SFS sfs(99, 4, s);
  EXPECT_EQ(sfs.get_Hypergeometric_draw(), s);
  EXPECT_EQ(sfs.get_sample_size(), 4u);
  s[1] = 7;
  EXPECT_EQ(sfs.get_Hypergeometric_draw()[1], 2.0);
}

// The projections would read outside the matrix: refused before any work.
TEST(SFSProjection, RejectsSampleSizeAboveNAndShortMatrices) {
  Matrix square = zeroMatrix(4);
  EXPECT_THROW(dvk::SFS(4, 5, square, false), std::invalid_argument);
  EXPECT_THROW(dvk::SFS(4, 5, square, true), std::invalid_argument);
  Matrix fewRows = zeroMatrix(4);
  fewRows.pop_back();
  EXPECT_THROW(dvk::SFS(4, 2, fewRows, false), std::invalid_argument);
  Matrix shortRow = zeroMatrix(4);
  shortRow[3].pop_back();
  EXPECT_THROW(dvk::SFS(4, 2, shortRow, true), std::invalid_argument);
}

// Called directly, the projections and the fold check the sample size and the
// matrix themselves: a sample size raised after the build would read rows past N.
TEST(SFSProjection, DirectCallsRefuseRowsOutsideTheMatrix) {
  Matrix built = zeroMatrix(4);
  dvk::SFS sfs(4, 2, built, false);
  sfs.change_sample_size(9);
  Matrix square = zeroMatrix(4);
  EXPECT_THROW(sfs.unfolded_hypergeometric_drawing(square, 4), std::invalid_argument);
  EXPECT_THROW(sfs.folded_hypergeometric_drawing(square, 4), std::invalid_argument);
  EXPECT_EQ(square, zeroMatrix(4));

  sfs.change_sample_size(2);
  Matrix fewRows = zeroMatrix(4);
  fewRows.pop_back();
  EXPECT_THROW(sfs.unfolded_hypergeometric_drawing(fewRows, 4), std::invalid_argument);
  EXPECT_THROW(sfs.folded_hypergeometric_drawing(fewRows, 4), std::invalid_argument);
  EXPECT_THROW(dvk::SFS::fold_square_matrix(fewRows, 4), std::invalid_argument);
}

// Hypergeometric probabilities over k = 0..n sum to 1, so every row above n loses
// to the projection exactly its share of subsamples where the allele is absent or
// fixed: P(0) = C(m-k, n) / C(m, n) and P(n) = C(k, n) / C(m, n).
double binomial(unsigned int n, unsigned int k) {
  if (k > n) return 0.0;
  double c = 1.0;
  for (unsigned int i = 1; i <= k; ++i) c = c * (n - k + i) / i;
  return c;
}

TEST(SFSProjection, ProjectedMassPlusMonomorphicShareEqualsRowMass) {
  std::mt19937 rng(20130613);
  std::uniform_real_distribution<double> count(0.0, 50.0);
  const unsigned int N = 30;
  for (unsigned int trial = 0; trial < 4; ++trial) {
    Matrix M = zeroMatrix(N);
    for (unsigned int i = 0; i <= N; ++i) {
      for (unsigned int j = 0; j <= i; ++j) M[i][j] = count(rng);
    }
    for (unsigned int n : {2u, 5u, 12u, 29u}) {
      // Expected: what rows n+1..N keep after the monomorphic share is dropped.
      double kept = 0.0;
      for (unsigned int m = n + 1; m <= N; ++m) {
        for (unsigned int k = 1; k < m; ++k) {
          const double dropped = (binomial(m - k, n) + binomial(k, n)) / binomial(m, n);
          kept += M[m][k] * (1.0 - dropped);
        }
      }
      double rowN = 0.0;
      for (unsigned int j = 1; j < n; ++j) rowN += M[n][j];

      Matrix unfoldedM = M;
      dvk::SFS unfolded(N, n, unfoldedM, false);
      const std::vector<double> u = unfolded.get_Hypergeometric_draw();
      double projected = 0.0;
      for (unsigned int j = 1; j < n; ++j) projected += u[j];
      EXPECT_NEAR(projected - rowN, kept, 1e-12 * kept) << "unfolded n=" << n;

      Matrix foldedM = M;
      dvk::SFS folded(N, n, foldedM, true);
      const std::vector<double> f = folded.get_Hypergeometric_draw();
      double foldedProjected = 0.0;
      for (unsigned int j = 1; j <= n / 2; ++j) foldedProjected += f[j];
      EXPECT_NEAR(foldedProjected - rowN, kept, 1e-12 * kept) << "folded n=" << n;
      for (unsigned int j = n / 2 + 1; j <= N; ++j) EXPECT_EQ(f[j], 0.0) << "folded n=" << n;
    }
  }
}

TEST(SFSFold, FoldSquareMatrix) {
  const Matrix M = {{5, 7, 7}, {2, 6, 7}, {3, 1, 8}};
  // Entries beyond column i of row i are never read.
  const Matrix expected = {{5, 0, 0}, {8, 0, 0}, {11, 1, 0}};
  EXPECT_EQ(dvk::SFS::fold_square_matrix(M, 2), expected);

  const Matrix F = dvk::SFS::fold_square_matrix(smallMatrix(), 7);
  const std::vector<double> row6 = {0 + 9, 9 + 0, 1 + 9, 3, 0, 0, 0, 0};
  const std::vector<double> row7 = {9 + 4, 6 + 2, 0 + 8, 3 + 0, 0, 0, 0, 0};
  EXPECT_EQ(F[6], row6);
  EXPECT_EQ(F[7], row7);
}

// A matrix of N = 10 gives the table ln k! for k = 0..10.
class SFSLogTable : public ::testing::Test {
 protected:
  Matrix M = zeroMatrix(10);
  dvk::SFS sfs{10, 10, M, false};
};

TEST_F(SFSLogTable, LnCnk) {
  struct Case {
    int n;
    int k;
    double expected;
    std::string warning;
  };
  const std::string invalid = "WARNING!!! lnCnk method - invalid parameters (n <= 0 or k < 0)\n";
  const std::string kAboveN = "WARNING!!! lnCnk method - invalid parameters (k > n)\n";
  const Case cases[] = {
      {4, 2, std::log(6.0), ""},       {5, 0, 0.0, ""},           {10, 3, std::log(120.0), ""},
      {10, 10, 0.0, ""},               {1, 1, 0.0, ""},           {0, 0, -1.0, invalid},
      {3, -1, -1.0, invalid},          {-2, 1, -1.0, invalid},    {2, 3, -1.0, kAboveN},
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    const double value = sfs.lnCnk(c.n, c.k);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NEAR(value, c.expected, 1e-13) << "lnCnk(" << c.n << ", " << c.k << ")";
    EXPECT_EQ(out, c.warning) << "lnCnk(" << c.n << ", " << c.k << ")";
  }
}

TEST_F(SFSLogTable, HypergeometricProbabilities) {
  struct Case {
    int k, n, pa, tot;
    double expected;
  };
  const Case cases[] = {
      {3, 2, 5, 10, 0.0},            // k > n
      {-1, 2, 5, 10, 0.0},           // k < 0
      {4, 5, 3, 10, 0.0},            // k > pa
      {0, 5, 7, 10, 0.0},            // n - k > tot - pa
      {1, 2, 1, 4, 0.5},
      {2, 5, 3, 10, 105.0 / 252.0},  // C(3,2) C(7,3) / C(10,5)
      {0, 4, 3, 10, 35.0 / 210.0},   // C(7,4) / C(10,4)
      {1, 2, 2, 3, 2.0 / 3.0},     // C(2,1) C(1,1) / C(3,2)
  };
  for (const auto& c : cases) {
    testing::internal::CaptureStdout();
    const double p = sfs.hypergeometric_prob(c.k, c.n, c.pa, c.tot);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    EXPECT_NEAR(p, c.expected, 1e-13) << c.k << " " << c.n << " " << c.pa << " " << c.tot;
  }
}

TEST_F(SFSLogTable, HypergeometricGuardsStopTheProcess) {
  struct Case {
    int k, n, pa, tot;
    std::string message;
  };
  // The guards are tested in the order n < 0, n > tot, pa < 0, pa > tot.
  const Case cases[] = {
      {0, -1, 0, 4, "ERROR!!! Hypergeometric_prob method - n < 0\n"},
      {0, -1, -1, 4, "ERROR!!! Hypergeometric_prob method - n < 0\n"},
      {0, 5, 3, 4, "ERROR!!! Hypergeometric_prob method - n > tot\n"},
      {0, 5, -1, 4, "ERROR!!! Hypergeometric_prob method - n > tot\n"},
      {0, 2, -1, 4, "ERROR!!! Hypergeometric_prob method - pa < 0\n"},
      {0, 2, 5, 4, "ERROR!!! Hypergeometric_prob method - pa > tot\n"},
  };
  for (const auto& c : cases) {
    EXPECT_EXIT(sfs.hypergeometric_prob(c.k, c.n, c.pa, c.tot), ::testing::ExitedWithCode(1),
                "^" + c.message + "$")
        << c.message;
  }
}

TEST(SFSLogTableBounds, ReadySpectrumHasNoTable) {
  dvk::SFS sfs(4, 4, std::vector<double>{0, 1, 0, 0, 0});
  EXPECT_EQ(sfs.lnCnk(4, 0), 0.0);
  EXPECT_THROW(sfs.lnCnk(4, 2), std::out_of_range);
}

}  // namespace
