/*
 * Computes the synonymous SNP statistics from the spectrum SFS built, through its shared helpers.
 * The count, frequency and pi steps add into fields the constructors set to 0, so each runs once
 * per object. The frequency and theta steps read the count, and Tajima's D reads the count, piS
 * and thetaS.
 */
#include "SFSneutral.h"

namespace dvk {

SFSneutral::SFSneutral(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M,
                       bool folded)
    : SFS(N, n, M, folded), total_number_of_synonymous_SNP(0.0), average_allele_frequency_S(0.0),
      piS(0.0), thetaS(0.0), tajimasD_S(0.0) {}

SFSneutral::SFSneutral(unsigned int N, unsigned int n, const std::vector<double>& s)
    : SFS(N, n, s), total_number_of_synonymous_SNP(0.0), average_allele_frequency_S(0.0),
      piS(0.0), thetaS(0.0), tajimasD_S(0.0) {}

void SFSneutral::determine_total_number_of_synonymous_SNP() {
  add_folded_snp_count(total_number_of_synonymous_SNP);
}

void SFSneutral::determine_average_allele_frequency_S() {
  add_mean_minor_allele_frequency(average_allele_frequency_S, total_number_of_synonymous_SNP);
}

void SFSneutral::determine_piS() { add_nucleotide_diversity(piS); }

void SFSneutral::determine_thetaS() { thetaS = watterson_theta(total_number_of_synonymous_SNP); }

void SFSneutral::determine_tajimasD_S() {
  tajimasD_S = tajimas_D(total_number_of_synonymous_SNP, piS, thetaS);
}

// Example with n = 4, x_1 = 3, x_2 = 1: S = 4, f = (3 + 2) / 16 = 5/16, piS = 26/12, thetaS = 4 /
// (11/6) = 24/11.
void SFSneutral::determine_all_attributes() {
  determine_total_number_of_synonymous_SNP();
  determine_average_allele_frequency_S();
  determine_piS();
  determine_thetaS();
  determine_tajimasD_S();
}

}  // namespace dvk
