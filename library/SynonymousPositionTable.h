// The numbers of synonymous positions of the 64 codons for one genetic code and
// one transition/transversion ratio, taken once from Bio++, and the container
// sums of synonymous and non-synonymous sites redone over them. Used by the
// synonymous-site proportion of the collection and by the divergence indicators:
// Bio++ recomputes every codon's number at every site, which dominated the run.
#ifndef DVK_SYNONYMOUSPOSITIONTABLE_H
#define DVK_SYNONYMOUSPOSITIONTABLE_H

#include <array>

#include <Bpp/PopGen/PolymorphismSequenceContainer.h>
#include <Bpp/Seq/GeneticCode/GeneticCode.h>
#include <Bpp/Seq/Site.h>

namespace dvk {

/**
 * @brief Per-codon synonymous positions of one genetic code and ratio, with the
 * container sums of bpp::SequenceStatistics computed from them.
 *
 * Every sum gives the very double that bpp::SequenceStatistics gives: the same
 * per-codon numbers, added in the same order (codons of a site in increasing
 * code, each weighted by its count over the site's size; sites in order).
 */
class SynonymousPositionTable {
 public:
  /// The two site numbers of one container.
  struct SiteNumbers {
    double synonymous;
    double nonSynonymous;
  };

  /// Asks Bio++ for the number of synonymous positions of each of the 64 codons.
  /// The code must outlive the table. A run builds one table and hands it to
  /// every dataset.
  SynonymousPositionTable(const bpp::GeneticCode& code, double ratio);

  /// bpp::CodonSiteTools::numberOfSynonymousPositions(codon, code, ratio), 0 <= codon < 64.
  double positionsOf(int codon) const { return positions_[static_cast<size_t>(codon)]; }

  /// bpp::CodonSiteTools::meanNumberOfSynonymousPositions(site, code, ratio).
  double meanPositionsOfSite(const bpp::Site& site) const;

  /// bpp::SequenceStatistics::meanNumberOfSynonymousSites(psc, code, ratio) and
  /// meanNumberOfNonSynonymousSites(psc, code, ratio), in one walk over the sites.
  SiteNumbers siteNumbersOf(const bpp::PolymorphismSequenceContainer& psc) const;

 private:
  static const int numberOfCodons = 64;

  const bpp::GeneticCode& code_;
  double ratio_;
  std::array<double, numberOfCodons> positions_;
};

}  // namespace dvk

#endif
