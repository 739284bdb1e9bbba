#include "SFS.h"

#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include <Bpp/App/ApplicationTools.h>

namespace dvk {

namespace {

// The folding reads rows 0..N of M, each up to entry N.
void checkSquareRows(unsigned int N, const std::vector<std::vector<double>>& M) {
  if (M.size() < static_cast<size_t>(N) + 1) {
    throw std::invalid_argument("SFS: the count matrix has fewer than " +
                                std::to_string(N + 1) + " rows");
  }
  for (unsigned int i = 0; i <= N; ++i) {
    if (M[i].size() < static_cast<size_t>(N) + 1) {
      throw std::invalid_argument("SFS: row " + std::to_string(i) +
                                  " of the count matrix has fewer than " +
                                  std::to_string(N + 1) + " entries");
    }
  }
}

// The projections index row n and rows up to N: refuse a matrix or a sample size
// that would make them read outside the matrix.
void checkMatrixShape(unsigned int N, unsigned int n, const std::vector<std::vector<double>>& M) {
  if (n > N) {
    throw std::invalid_argument("SFS: sample size " + std::to_string(n) +
                                " is above the matrix size " + std::to_string(N));
  }
  checkSquareRows(N, M);
}

[[noreturn]] void stopWithError(const std::string& text) {
  bpp::ApplicationTools::displayError(text);
  exit(1);
}

}  // namespace

SFS::SFS(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M, bool folded)
    : Hypergeometric_draw(), sumlnk(static_cast<size_t>(N) + 1, 0.0), sample_size(n),
      folded(folded) {
  // The fold and the projections check the sample size and the matrix themselves.
  compute_sumlnk(N);
  if (folded) {
    std::vector<std::vector<double>> F = fold_square_matrix(M, N);
    folded_hypergeometric_drawing(F, N);
  } else {
    unfolded_hypergeometric_drawing(M, N);
  }
}

SFS::SFS(unsigned int /*N*/, unsigned int n, const std::vector<double>& s)
    : Hypergeometric_draw(s), sumlnk(), sample_size(n), folded(false) {}

void SFS::compute_sumlnk(unsigned int N) {
  if (sumlnk.size() < static_cast<size_t>(N) + 1) {
    throw std::out_of_range("SFS::compute_sumlnk: the ln k! table holds fewer than " +
                            std::to_string(N + 1) + " entries");
  }
  for (unsigned int k = 1; k <= N; ++k) {
    sumlnk[k] = sumlnk[k - 1] + log(static_cast<double>(k));
  }
}

double SFS::lnCnk(int n, int k) const {
  if (k < 0 || n <= 0) {
    bpp::ApplicationTools::displayWarning("lnCnk method - invalid parameters (n <= 0 or k < 0)");
    return -1.0;
  }
  if (k > n) {
    bpp::ApplicationTools::displayWarning("lnCnk method - invalid parameters (k > n)");
    return -1.0;
  }
  if (k == 0) return 0.0;
  // An object built from a ready spectrum has no table; the projections never get here.
  if (static_cast<size_t>(n) >= sumlnk.size()) {
    throw std::out_of_range("SFS::lnCnk: n = " + std::to_string(n) +
                            " is beyond the ln k! table");
  }
  // ln C(n, k) = ln n! - ln k! - ln (n-k)!
  return sumlnk[n] - sumlnk[k] - sumlnk[n - k];
}

double SFS::hypergeometric_prob(int k, int n, int pa, int tot) const {
  if (n < 0) stopWithError("Hypergeometric_prob method - n < 0");
  if (n > tot) stopWithError("Hypergeometric_prob method - n > tot");
  if (pa < 0) stopWithError("Hypergeometric_prob method - pa < 0");
  if (pa > tot) stopWithError("Hypergeometric_prob method - pa > tot");

  if (k > n || k < 0 || k > pa || n - k > tot - pa) return 0.0;

  // P(k) = C(pa, k) C(tot-pa, n-k) / C(tot, n), through the logarithms.
  const double lnMarked = lnCnk(pa, k);
  const double lnUnmarked = lnCnk(tot - pa, n - k);
  const double lnAll = lnCnk(tot, n);
  return exp((lnMarked + lnUnmarked) - lnAll);
}

std::vector<std::vector<double>> SFS::fold_square_matrix(
    const std::vector<std::vector<double>>& M, unsigned int N) {
  checkSquareRows(N, M);
  std::vector<std::vector<double>> F(static_cast<size_t>(N) + 1,
                                     std::vector<double>(static_cast<size_t>(N) + 1, 0.0));
  for (unsigned int i = 0; i <= N; ++i) {
    for (unsigned int j = 0; j <= i / 2; ++j) {
      F[i][j] = M[i][j] + M[i][i - j];
    }
    // The middle class of an even row was added twice.
    if (i % 2 == 0) F[i][i / 2] -= M[i][i / 2];
  }
  return F;
}

void SFS::unfolded_hypergeometric_drawing(std::vector<std::vector<double>>& M, unsigned int N) {
  const unsigned int n = sample_size;
  checkMatrixShape(N, n, M);
  for (unsigned int m = n + 1; m <= N; ++m) {
    for (unsigned int j = 1; j < n; ++j) {
      for (unsigned int k = j; k < m; ++k) {
        M[n][j] += hypergeometric_prob(static_cast<int>(j), static_cast<int>(n),
                                       static_cast<int>(k), static_cast<int>(m)) *
                   M[m][k];
      }
    }
  }
  Hypergeometric_draw = M[n];
}

void SFS::folded_hypergeometric_drawing(std::vector<std::vector<double>>& F, unsigned int N) {
  const unsigned int n = sample_size;
  checkMatrixShape(N, n, F);
  const int ni = static_cast<int>(n);
  for (unsigned int m = n + 1; m <= N; ++m) {
    const int mi = static_cast<int>(m);
    // A position of minor count l shows j or n-j copies in the subsample.
    for (unsigned int j = 1; j <= n / 2; ++j) {
      const int ji = static_cast<int>(j);
      for (unsigned int l = j; l <= m / 2; ++l) {
        const int li = static_cast<int>(l);
        F[n][j] +=
            (hypergeometric_prob(ji, ni, li, mi) + hypergeometric_prob(ni - ji, ni, li, mi)) *
            F[m][l];
      }
    }
    // For an even n, j = n/2 and n-j are the same class, counted twice above.
    if (n % 2 == 0) {
      const int half = static_cast<int>(n / 2);
      for (unsigned int l = n / 2; l <= m / 2; ++l) {
        F[n][n / 2] -= hypergeometric_prob(half, ni, static_cast<int>(l), mi) * F[m][l];
      }
    }
  }
  Hypergeometric_draw = F[n];
}

void SFS::check_classes_up_to(unsigned int last) const {
  if (last > 0 && last >= Hypergeometric_draw.size()) {
    throw std::invalid_argument("SFS: the spectrum has no entry " + std::to_string(last) +
                                " for the sample size " + std::to_string(sample_size));
  }
}

void SFS::add_folded_snp_count(double& S) const {
  const unsigned int h = sample_size / 2;
  check_classes_up_to(h);
  for (unsigned int i = 1; i <= h; ++i) {
    S += Hypergeometric_draw[i];
  }
}

void SFS::add_mean_minor_allele_frequency(double& f, double S) const {
  const unsigned int h = sample_size / 2;
  check_classes_up_to(h);
  for (unsigned int i = 1; i <= h; ++i) {
    f += static_cast<double>(i) * Hypergeometric_draw[i];
  }
  f = f / (static_cast<double>(sample_size) * S);
}

// Tajima (1989), eq. 10: pi = sum of i (n-i) x_i / C(n, 2).
void SFS::add_nucleotide_diversity(double& pi) const {
  const unsigned int n = sample_size;
  const unsigned int h = n / 2;
  check_classes_up_to(h);
  for (unsigned int i = 1; i <= h; ++i) {
    pi += (static_cast<double>(i) * Hypergeometric_draw[i]) * static_cast<double>(n - i);
  }
  pi = (pi + pi) / ((n - 1.0) * static_cast<double>(n));
}

// Watterson (1975): theta = S / a1.
double SFS::watterson_theta(double S) const {
  double a1 = 0.0;
  for (unsigned int i = 1; i < sample_size; ++i) {
    a1 += 1.0 / static_cast<double>(i);
  }
  return S / a1;
}

// Tajima (1989), eq. 38, with the constants a1, a2, b1, b2, c1, c2, e1, e2.
// Nothing is guarded: n < 4 or S = 0 give not-a-number, as they should.
double SFS::tajimas_D(double S, double pi, double theta) const {
  const unsigned int n = sample_size;
  const double nd = static_cast<double>(n);
  double a1 = 0.0;
  double a2 = 0.0;
  for (unsigned int i = 1; i < n; ++i) {
    a1 += 1.0 / static_cast<double>(i);
    a2 += 1.0 / static_cast<double>(i * i);
  }
  const double b1 = (nd + 1.0) / ((nd - 1.0) * 3.0);
  const double c1 = b1 - 1.0 / a1;
  const double e1 = c1 / a1;
  const double b2 = ((static_cast<double>(n * (n + 1)) + 3.0) * 2.0) / ((9.0 * nd) * (nd - 1.0));
  const double c2 = (b2 - (2.0 + nd) / (a1 * nd)) + a2 / (a1 * a1);
  const double e2 = c2 / (a2 + a1 * a1);
  return (pi - theta) / sqrt(e1 * S + (e2 * S) * (S - 1.0));
}

}  // namespace dvk
