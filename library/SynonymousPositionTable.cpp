#include "SynonymousPositionTable.h"

#include <algorithm>

#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/Alphabet/AlphabetTools.h>
#include <Bpp/Seq/CodonSiteTools.h>
#include <Bpp/Seq/SiteTools.h>

namespace dvk {

namespace {

// Positions of a codon: Bio++ adds 3 per complete site to an int counter.
const int positionsPerCodon = 3;

}  // namespace

SynonymousPositionTable::SynonymousPositionTable(const bpp::GeneticCode& code, double ratio)
    : code_(code), ratio_(ratio), positions_() {
  for (int codon = 0; codon < numberOfCodons; ++codon) {
    positions_[static_cast<size_t>(codon)] =
        bpp::CodonSiteTools::numberOfSynonymousPositions(codon, code, ratio);
  }
}

double SynonymousPositionTable::meanPositionsOfSite(const bpp::Site& site) const {
  // Bio++ takes the frequency of each code (its count over the site's size),
  // then adds number x frequency for the codes in increasing order.
  const size_t numberOfCodes = site.size();
  std::array<unsigned int, numberOfCodons> counts{};
  for (size_t i = 0; i < numberOfCodes; ++i) {
    const int codon = site[i];
    // A code outside the 64 codons (or an empty site) is left to Bio++, which
    // gives its number or its exception.
    if (codon < 0 || codon >= numberOfCodons) {
      return bpp::CodonSiteTools::meanNumberOfSynonymousPositions(site, code_, ratio_);
    }
    ++counts[static_cast<size_t>(codon)];
  }
  if (numberOfCodes == 0) {
    return bpp::CodonSiteTools::meanNumberOfSynonymousPositions(site, code_, ratio_);
  }
  const double size = static_cast<double>(numberOfCodes);
  double positions = 0;
  for (size_t codon = 0; codon < counts.size(); ++codon) {
    if (counts[codon] == 0) continue;
    const double frequency = static_cast<double>(counts[codon]) / size;
    positions += positions_[codon] * frequency;
  }
  return positions;
}

SynonymousPositionTable::SiteNumbers SynonymousPositionTable::siteNumbersOf(
    const bpp::PolymorphismSequenceContainer& psc) const {
  // Bio++ checks the alphabet at each complete site: a container that would
  // fail the check, or one without sequences, goes through Bio++ itself.
  const bpp::Alphabet& alphabet = *psc.getAlphabet();
  if (psc.getNumberOfSequences() == 0 || !bpp::AlphabetTools::isCodonAlphabet(&alphabet) ||
      !alphabet.equals(*code_.getSourceAlphabet())) {
    return {bpp::SequenceStatistics::meanNumberOfSynonymousSites(psc, code_, ratio_),
            bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(psc, code_, ratio_)};
  }
  // The sums of Bio++ over its complete sites: synonymous = sum of the sites'
  // mean positions; non-synonymous = 3 per complete site minus that sum.
  double synonymous = 0;
  int positions = 0;
  for (size_t s = 0; s < psc.getNumberOfSites(); ++s) {
    const bpp::Site& site = psc.getSite(s);
    if (!bpp::SiteTools::isComplete(site)) continue;
    positions += positionsPerCodon;
    synonymous += meanPositionsOfSite(site);
  }
  return {synonymous, static_cast<double>(positions) - synonymous};
}

}  // namespace dvk
