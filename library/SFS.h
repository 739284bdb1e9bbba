// Site frequency spectrum of one sample size, made from a count matrix by
// hypergeometric projection, folded or not. Base of the spectrum-statistics
// classes SFSneutral, SFSselected and SFSneutralGC, which the pipelines build.
#ifndef DVK_SFS_H
#define DVK_SFS_H

#include <vector>

namespace dvk {

/**
 * @brief Spectrum of sample size n projected from an (N+1) x (N+1) count matrix.
 *
 * Row m of a count matrix holds the positions typed in m sequences, column j those
 * whose counted allele occurs j times. Rows above n are projected down to n by
 * hypergeometric sampling; rows below n are left out.
 */
class SFS {
 protected:
  // The spectrum: row n of the matrix after projection (and folding).
  std::vector<double> Hypergeometric_draw;
  // Entry k holds ln(k!); filled for k = 0..N when built from a matrix.
  std::vector<double> sumlnk;
  unsigned int sample_size;
  bool folded;

  // Raises std::invalid_argument unless the spectrum holds classes 1..last
  // (nothing to hold when last is 0): the statistics read classes up to n/2
  // (folded) or n-1 (GC), and the sample size may have changed since the
  // spectrum was made.
  void check_classes_up_to(unsigned int last) const;

  // Statistics of a folded spectrum, shared by SFSneutral and SFSselected, each of
  // which keeps the results in its own fields. With h = n/2, x_i the spectrum:
  // S += x_1 + ... + x_h.
  void add_folded_snp_count(double& S) const;
  // f += sum of i x_i, then f = f / (n S).
  void add_mean_minor_allele_frequency(double& f, double S) const;
  // pi += sum of i x_i (n-i), then pi = 2 pi / ((n-1) n).
  void add_nucleotide_diversity(double& pi) const;
  // S / a1, a1 = 1 + 1/2 + ... + 1/(n-1).
  double watterson_theta(double S) const;
  // Tajima's D of S, pi and theta at sample size n.
  double tajimas_D(double S, double pi, double theta) const;

 public:
  // Builds the spectrum of M at sample size n. M needs at least N+1 rows of at
  // least N+1 entries and n must not exceed N (std::invalid_argument otherwise).
  // Unfolded, entries 1..n-1 of row n of M receive the projected mass; folded, M
  // is only read.
  SFS(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M, bool folded);
  // Takes a ready spectrum as it stands (not folded, no ln k! table).
  SFS(unsigned int N, unsigned int n, const std::vector<double>& s);
  virtual ~SFS() {}

  // Fills sumlnk[1..N] with ln(k!); sumlnk must already hold N+1 entries.
  void compute_sumlnk(unsigned int N);
  // ln C(n, k) from the table; -1.0 with a warning for invalid arguments.
  double lnCnk(int n, int k) const;
  // Probability that n items drawn without replacement from tot items, pa of them
  // marked, hold exactly k marked ones. Invalid n or pa end the process (status 1).
  double hypergeometric_prob(int k, int n, int pa, int tot) const;
  // The folded matrix of M: entry [i][j], j <= i/2, holds the classes j and i-j.
  // Raises std::invalid_argument when M is smaller than (N+1) x (N+1).
  static std::vector<std::vector<double>> fold_square_matrix(
      const std::vector<std::vector<double>>& M, unsigned int N);
  // Projects rows n+1..N of M into row n of M, then copies row n into the spectrum.
  // Raises std::invalid_argument when n is above N or M is smaller than (N+1) x (N+1).
  void unfolded_hypergeometric_drawing(std::vector<std::vector<double>>& M, unsigned int N);
  // Same for an already folded matrix F, into classes 1..n/2 of row n of F.
  void folded_hypergeometric_drawing(std::vector<std::vector<double>>& F, unsigned int N);

  std::vector<double> get_Hypergeometric_draw() const { return Hypergeometric_draw; }
  unsigned int get_sample_size() const { return sample_size; }
  // Stores a new sample size; the spectrum is not recomputed.
  void change_sample_size(unsigned int n) { sample_size = n; }
};

}  // namespace dvk

#endif
