// Unfolded spectrum of synonymous AT<->GC SNPs, indexed by the number of sequences
// carrying the G or C allele, with the SNPs whose GC allele is in the minority, in
// the majority or at exactly half. Built once per run, read by the summary writer.
#ifndef DVK_SFSNEUTRALGC_H
#define DVK_SFSNEUTRALGC_H

#include <vector>

#include "SFS.h"

namespace dvk {

/**
 * @brief GC spectrum with the minority, majority and half sums of the GC allele.
 *
 * collect_GC_stats adds into the sums, so it runs once per object.
 */
class SFSneutralGC : public SFS {
 private:
  double GC_min;
  double GC_maj;
  double GC_equal;

 public:
  // Unfolded: entries 1..n-1 of row n of M receive the projected mass.
  SFSneutralGC(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M);
  SFSneutralGC(unsigned int N, unsigned int n, const std::vector<double>& s);
  virtual ~SFSneutralGC() {}

  void collect_GC_stats();

  double get_GC_min() const { return GC_min; }
  double get_GC_maj() const { return GC_maj; }
  double get_GC_equal() const { return GC_equal; }
};

}  // namespace dvk

#endif
