// Count-matrix collection: turns one cleaned ingroup dataset into constant
// positions and classified SNPs, added to the neutral, selected and GC count
// matrices of the run, and estimates the dataset's proportion of synonymous sites.
#include <iostream>

#include <Bpp/Exceptions.h>
#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/CodonSiteTools.h>

#include "AlleleFrequency.h"
#include "SynonymousPositionTable.h"
#include "Quorlin.h"

namespace {

// Proportion of synonymous sites used when the estimate is missing or out of
// bounds: 1/3.7 in double precision, 0.27027027027027023.
const double DEFAULT_SYNONYMOUS_PROPORTION = 1.0 / 3.7;
// Bounds of an accepted estimate; both bounds are accepted.
const double MIN_SYNONYMOUS_PROPORTION = 1.0 / 6.0;
const double MAX_SYNONYMOUS_PROPORTION = 0.4;

const int NUCLEOTIDES_PER_CODON = 3;

}  // namespace

double determineSynonymousSitesProportion(ParametersManagement* parameters,
                                          bpp::PolymorphismSequenceContainer* ingroup,
                                          const bpp::CodonAlphabet* /*codonAlphabet*/,
                                          bpp::StandardGeneticCode* geneticCode) {
  return determineSynonymousSitesProportion(
      dvk::SynonymousPositionTable(*geneticCode, parameters->get_kappa()), ingroup);
}

double determineSynonymousSitesProportion(const dvk::SynonymousPositionTable& positions,
                                          bpp::PolymorphismSequenceContainer* ingroup) {
  // The mean numbers of non-synonymous and synonymous sites of Bio++'s
  // SequenceStatistics, both from one walk over the per-codon table of the run.
  const dvk::SynonymousPositionTable::SiteNumbers sites = positions.siteNumbersOf(*ingroup);
  const double nonSynonymousSites = sites.nonSynonymous;
  const double synonymousSites = sites.synonymous;
  if (nonSynonymousSites + synonymousSites == 0) return DEFAULT_SYNONYMOUS_PROPORTION;
  const double proportion = synonymousSites / (nonSynonymousSites + synonymousSites);
  if (proportion > MAX_SYNONYMOUS_PROPORTION || proportion < MIN_SYNONYMOUS_PROPORTION) {
    return DEFAULT_SYNONYMOUS_PROPORTION;
  }
  return proportion;
}

void replaceUnresolvedCharInCodonSite(bpp::Site& site, const bpp::CodonAlphabet* codonAlphabet,
                                      unsigned int numberOfSequences, unsigned int rank) {
  for (unsigned int i = 0; i < numberOfSequences; ++i) {
    if (codonAlphabet->isUnresolved(site[i])) site[i] = site[rank];
  }
}

bool isSynonymousSite(bpp::Site& site, unsigned int numberOfSequences,
                      const bpp::CodonAlphabet* codonAlphabet,
                      const bpp::StandardGeneticCode* geneticCode, int rank) {
  replaceUnresolvedCharInCodonSite(site, codonAlphabet, numberOfSequences,
                                   static_cast<unsigned int>(rank));
  return bpp::CodonSiteTools::numberOfNonSynonymousSubstitutions(site, *geneticCode, 0.0) == 0;
}

void addConstantSites(unsigned int N, double synonymousProportion, CountMatrix& neutral,
                      CountMatrix& selected, const std::vector<double>& constant,
                      const std::vector<double>& synonymous,
                      const std::vector<double>& nonSynonymous) {
  const double p = synonymousProportion;
  for (unsigned int t = 0; t <= N; ++t) {
    // Synonymous share x of the constant positions, chosen so that
    // (x + S) / (C - x + NS) = p, then kept within 0 and C.
    double x = ((nonSynonymous[t] + constant[t]) * p - synonymous[t]) / (p + 1);
    if (x < 0) x = 0;
    if (constant[t] < x) x = constant[t];
    neutral[t][0] += x;
    selected[t][0] += constant[t] - x;
  }
}

void collectSfsData(unsigned int N, double synonymousProportion,
                    std::vector<unsigned int>& synonymousSnpCounts, CountMatrix& neutral,
                    CountMatrix& gc, CountMatrix& selected,
                    bpp::PolymorphismSequenceContainer* ingroup,
                    const bpp::CodonAlphabet* codonAlphabet,
                    const bpp::NucleicAlphabet* nucleicAlphabet,
                    const bpp::StandardGeneticCode* geneticCode) {
  const unsigned int numberOfSequences =
      static_cast<unsigned int>(ingroup->getNumberOfSequences());
  // Row t of the matrices holds positions with t typed sequences: a larger
  // dataset would write past the last row.
  if (numberOfSequences > N) {
    throw bpp::Exception("collectSfsData: the dataset holds " +
                         std::to_string(numberOfSequences) +
                         " sequences, more than the count matrices can hold (" +
                         std::to_string(N) + ").");
  }

  std::vector<double> constant(N + 1, 0.0);
  std::vector<double> synonymous(N + 1, 0.0);
  std::vector<double> nonSynonymous(N + 1, 0.0);
  unsigned int biAllelicCount = 0;

  for (unsigned int s = 0; s < ingroup->getNumberOfSites(); ++s) {
    for (int position = 0; position < NUCLEOTIDES_PER_CODON; ++position) {
      dvk::AlleleFrequency alleles(ingroup, static_cast<int>(s), position, codonAlphabet,
                                   nucleicAlphabet);
      const unsigned int t = alleles.get_nb_typed();
      if (alleles.get_number_of_allele() == 1) constant[t] += 1;
      if (!alleles.is_bi_allelic()) continue;

      alleles.determine_GC_frequencies();
      ++biAllelicCount;
      // Working copy of the codon column: its unresolved codons are replaced by
      // the codon of the sequence that first carries the second allele.
      bpp::Site column(ingroup->getSite(s));
      const unsigned int rank = alleles.get_allele_2_rank();
      replaceUnresolvedCharInCodonSite(column, codonAlphabet, numberOfSequences, rank);
      // Only SNPs with exactly one substitution in the codon are classified.
      if (bpp::CodonSiteTools::numberOfSubstitutions(column, *geneticCode, 0.0) != 1) continue;

      const unsigned int firstAlleleCount = alleles.get_allele_1_occurence();
      if (isSynonymousSite(column, numberOfSequences, codonAlphabet, geneticCode,
                           static_cast<int>(rank))) {
        synonymous[t] += 1;
        synonymousSnpCounts[t] += 1;
        neutral[t][firstAlleleCount] += 1;
        const int gcCount = alleles.get_GC_absolute_frequency();
        if (gcCount > 0) gc[t][static_cast<unsigned int>(gcCount)] += 1;
      } else {
        nonSynonymous[t] += 1;
        selected[t][firstAlleleCount] += 1;
      }
    }
  }

  addConstantSites(N, synonymousProportion, neutral, selected, constant, synonymous,
                   nonSynonymous);

  std::cout << "   --> Number of bi-allelic SNP: " << biAllelicCount << std::endl;
  std::cout << std::endl;
}
