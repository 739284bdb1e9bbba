// Statistics of the folded spectrum of non-synonymous SNPs: the number of SNPs, their
// mean minor allele frequency, nucleotide diversity, Watterson's theta and
// Tajima's D. Built once per run by the pipelines, read by the summary and DoFE writers.
#ifndef DVK_SFSSELECTED_H
#define DVK_SFSSELECTED_H

#include <vector>

#include "SFS.h"

namespace dvk {

/**
 * @brief Non-synonymous spectrum with S, mean minor allele frequency, pi, theta and D.
 *
 * The determine_ operations add into their fields, so each runs once per object,
 * in the order of determine_all_attributes.
 */
class SFSselected : public SFS {
 private:
  double total_number_of_non_synonymous_SNP;
  double average_allele_frequency_N;
  double piN;
  double thetaN;
  double tajimasD_N;

 public:
  SFSselected(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M, bool folded);
  SFSselected(unsigned int N, unsigned int n, const std::vector<double>& s);
  virtual ~SFSselected() {}

  void determine_total_number_of_non_synonymous_SNP();
  void determine_average_allele_frequency_N();
  void determine_piN();
  void determine_thetaN();
  void determine_tajimasD_N();
  void determine_all_attributes();

  double get_total_number_of_non_synonymous_SNP() const {
    return total_number_of_non_synonymous_SNP;
  }
  double get_average_allele_frequency_N() const { return average_allele_frequency_N; }
  double get_piN() const { return piN; }
  double get_thetaN() const { return thetaN; }
  double get_tajimasD_N() const { return tajimasD_N; }
};

}  // namespace dvk

#endif
