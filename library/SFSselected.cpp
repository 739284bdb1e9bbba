/*
 * Computes the non-synonymous SNP statistics from the SFS spectrum through the helpers it shares
 * with SFSneutral. The count, frequency and pi steps add into fields the constructors set to 0, so
 * each runs once per object.
 */
#include "SFSselected.h"

namespace dvk {

SFSselected::SFSselected(unsigned int N, unsigned int n, std::vector<std::vector<double>>& M,
                         bool folded)
    : SFS(N, n, M, folded), total_number_of_non_synonymous_SNP(0.0),
      average_allele_frequency_N(0.0), piN(0.0), thetaN(0.0), tajimasD_N(0.0) {}

SFSselected::SFSselected(unsigned int N, unsigned int n, const std::vector<double>& s)
    : SFS(N, n, s), total_number_of_non_synonymous_SNP(0.0),
      average_allele_frequency_N(0.0), piN(0.0), thetaN(0.0), tajimasD_N(0.0) {}

void SFSselected::determine_total_number_of_non_synonymous_SNP() {
  add_folded_snp_count(total_number_of_non_synonymous_SNP);
}

void SFSselected::determine_average_allele_frequency_N() {
  add_mean_minor_allele_frequency(average_allele_frequency_N,
                                  total_number_of_non_synonymous_SNP);
}

void SFSselected::determine_piN() { add_nucleotide_diversity(piN); }

// Assigns rather than adds, so with an unchanged count a second call gives the same value.
void SFSselected::determine_thetaN() {
  thetaN = watterson_theta(total_number_of_non_synonymous_SNP);
}

void SFSselected::determine_tajimasD_N() {
  tajimasD_N = tajimas_D(total_number_of_non_synonymous_SNP, piN, thetaN);
}

// The count must come first because the frequency, theta and D steps read it; D also reads piN and
// thetaN, so it must come last.
void SFSselected::determine_all_attributes() {
  determine_total_number_of_non_synonymous_SNP();
  determine_average_allele_frequency_N();
  determine_piN();
  determine_thetaN();
  determine_tajimasD_N();
}

}  // namespace dvk
