// Statistics of the folded spectrum of synonymous SNPs: the number of SNPs, their
// mean minor allele frequency, nucleotide diversity, Watterson's theta and
// Tajima's D. Built once per run by the pipelines, read by the summary and DoFE writers.
#ifndef DVK_SFSNEUTRAL_H
#define DVK_SFSNEUTRAL_H

#include <vector>

#include "SFS.h"

namespace dvk {

/**
 * @brief Synonymous spectrum with S, mean minor allele frequency, pi, theta and D.
 *
 * The determine_ operations add into their fields, so each runs once per object,
 * in the order of determine_all_attributes.
 */
class SFSneutral : public SFS {
 private:
  double total_number_of_synonymous_SNP;
  double average_allele_frequency_S;
  double piS;
  double thetaS;
  double tajimasD_S;

 public:
  SFSneutral(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M, bool folded);
  SFSneutral(unsigned int N, unsigned int n, const std::vector<double>& s);
  virtual ~SFSneutral() {}

  void determine_total_number_of_synonymous_SNP();
  void determine_average_allele_frequency_S();
  void determine_piS();
  void determine_thetaS();
  void determine_tajimasD_S();
  void determine_all_attributes();

  double get_total_number_of_synonymous_SNP() const { return total_number_of_synonymous_SNP; }
  double get_average_allele_frequency_S() const { return average_allele_frequency_S; }
  double get_piS() const { return piS; }
  double get_thetaS() const { return thetaS; }
  double get_tajimasD_S() const { return tajimasD_S; }
};

}  // namespace dvk

#endif
