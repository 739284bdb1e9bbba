/*
 * Splits the unfolded GC spectrum into minority, majority and half sums of the GC allele count.
 */
#include "SFSneutralGC.h"

namespace dvk {

SFSneutralGC::SFSneutralGC(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M)
    : SFS(N, n, M, false), GC_min(0.0), GC_maj(0.0), GC_equal(0.0) {}

SFSneutralGC::SFSneutralGC(unsigned int N, unsigned int n, const std::vector<double>& s)
    : SFS(N, n, s), GC_min(0.0), GC_maj(0.0), GC_equal(0.0) {}

void SFSneutralGC::collect_GC_stats() {
  const unsigned int n = sample_size;
  // Skipped at n = 0, where n - 1 would wrap around.
  if (n > 0) check_classes_up_to(n - 1);
  for (unsigned int i = 1; i < n; ++i) {
    // With n = 4, class 1 is minority, class 2 is half and class 3 is majority; an odd n has no
    // half class.
    if (2 * i < n) {
      GC_min += Hypergeometric_draw[i];
    } else if (2 * i > n) {
      GC_maj += Hypergeometric_draw[i];
    } else {
      GC_equal += Hypergeometric_draw[i];
    }
  }
}

}  // namespace dvk
