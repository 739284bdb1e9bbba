#include "SelectionIndicators.h"

#include <map>
#include <memory>
#include <utility>

#include <Bpp/PopGen/PolymorphismSequenceContainerTools.h>
#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/CodonSiteTools.h>
#include <Bpp/Seq/Container/SiteContainerTools.h>
#include <Bpp/Seq/SiteTools.h>

#include "SynonymousPositionTable.h"

namespace dvk {

namespace {

// Consensus of every site of a container: gaps ignored, unknown states kept.
// 2.4.1 hands the new sequence to the caller.
std::unique_ptr<bpp::Sequence> consensusOf(const bpp::PolymorphismSequenceContainer& container,
                                           const std::string& name) {
  return std::unique_ptr<bpp::Sequence>(
      bpp::SiteContainerTools::getConsensus(container, name, true, false));
}

// The minimum allele frequency handed to the substitution counts: every change counts.
const double kNoMinimumFrequency = 0.0;

// Bio++'s SequenceStatistics counts the fixed differences by summing, over the
// complete sites, CodonSiteTools' numbers of substitutions and of non-synonymous
// substitutions (synonymous = all - non-synonymous, in unsigned arithmetic).
// With two sequences a site's numbers depend on its two codons alone, so each
// pair of codons is asked of Bio++ once, at its first site, and the sums are
// the same integers. Other containers go to SequenceStatistics itself.
class PairSubstitutionCounts {
 public:
  PairSubstitutionCounts(const bpp::PolymorphismSequenceContainer& pair,
                         const bpp::GeneticCode& code)
      : pair_(pair), code_(code) {}

  static bool applies(const bpp::PolymorphismSequenceContainer& container) {
    return container.getNumberOfSequences() == 2;
  }

  // SequenceStatistics::numberOfNonSynonymousSubstitutions(pair, code, 0).
  unsigned int nonSynonymous() {
    unsigned int total = 0;
    for (size_t s = 0; s < pair_.getNumberOfSites(); ++s) {
      const bpp::Site& site = pair_.getSite(s);
      if (!bpp::SiteTools::isComplete(site)) continue;
      total += static_cast<unsigned int>(nonSynonymousAt(site));
    }
    return total;
  }

  // SequenceStatistics::numberOfSynonymousSubstitutions(pair, code, 0).
  unsigned int synonymous() {
    size_t all = 0;
    size_t nonSynonymous = 0;
    for (size_t s = 0; s < pair_.getNumberOfSites(); ++s) {
      const bpp::Site& site = pair_.getSite(s);
      if (!bpp::SiteTools::isComplete(site)) continue;
      all += substitutionsAt(site);
      nonSynonymous += nonSynonymousAt(site);
    }
    return static_cast<unsigned int>(all - nonSynonymous);
  }

 private:
  typedef std::pair<int, int> Codons;

  static Codons codonsOf(const bpp::Site& site) { return Codons(site[0], site[1]); }

  size_t substitutionsAt(const bpp::Site& site) {
    return countOnce(substitutions_, site, bpp::CodonSiteTools::numberOfSubstitutions);
  }

  size_t nonSynonymousAt(const bpp::Site& site) {
    return countOnce(nonSynonymous_, site,
                     bpp::CodonSiteTools::numberOfNonSynonymousSubstitutions);
  }

  // A pair of codons always gives the same count: Bio++ is asked once per pair.
  template <typename Count>
  size_t countOnce(std::map<Codons, size_t>& counts, const bpp::Site& site, Count count) {
    auto found = counts.find(codonsOf(site));
    if (found == counts.end())
      found = counts.emplace(codonsOf(site), count(site, code_, kNoMinimumFrequency)).first;
    return found->second;
  }

  const bpp::PolymorphismSequenceContainer& pair_;
  const bpp::GeneticCode& code_;
  std::map<Codons, size_t> substitutions_;
  std::map<Codons, size_t> nonSynonymous_;
};

}  // namespace

SelectionIndicators::SelectionIndicators(bpp::PolymorphismSequenceContainer* ingroup,
                                         bpp::PolymorphismSequenceContainer* outgroup,
                                         const bpp::CodonAlphabet* codonAlphabet,
                                         std::string ingroupName, std::string outgroupName)
    : nN(0), nS(0), fixN(0), fixS(0), fixSnS_ratio(0), number_of_sequences(0),
      number_of_sites(0), number_of_complete_sites(0), consensus_container(nullptr) {
  std::unique_ptr<bpp::Sequence> ingroupConsensus = consensusOf(*ingroup, ingroupName);
  std::unique_ptr<bpp::Sequence> outgroupConsensus = consensusOf(*outgroup, outgroupName);
  auto pair = std::make_unique<bpp::PolymorphismSequenceContainer>(codonAlphabet);
  // 2.0's addSequence(sequence, count, check) is addSequenceWithFrequency in 2.4.1.
  pair->addSequenceWithFrequency(*ingroupConsensus, 1, true);
  pair->addSequenceWithFrequency(*outgroupConsensus, 1, true);
  consensus_container = std::move(pair);
}

SelectionIndicators::SelectionIndicators(const bpp::Sequence* first, const bpp::Sequence* second,
                                         const bpp::CodonAlphabet* codonAlphabet)
    : nN(0), nS(0), fixN(0), fixS(0), fixSnS_ratio(0), number_of_sequences(0),
      number_of_sites(0), number_of_complete_sites(0), consensus_container(nullptr) {
  auto pair = std::make_unique<bpp::PolymorphismSequenceContainer>(codonAlphabet);
  pair->addSequenceWithFrequency(*first, 1, true);
  pair->addSequenceWithFrequency(*second, 1, true);
  consensus_container = std::move(pair);
}

SelectionIndicators::SelectionIndicators(bpp::PolymorphismSequenceContainer* container,
                                         const bpp::CodonAlphabet* codonAlphabet,
                                         std::string name)
    : nN(0), nS(0), fixN(0), fixS(0), fixSnS_ratio(0), number_of_sequences(0),
      number_of_sites(0), number_of_complete_sites(0), consensus_container(nullptr) {
  std::unique_ptr<bpp::Sequence> consensus = consensusOf(*container, name);
  auto single = std::make_unique<bpp::PolymorphismSequenceContainer>(codonAlphabet);
  single->addSequenceWithFrequency(*consensus, 1, true);
  consensus_container = std::move(single);
}

SelectionIndicators::~SelectionIndicators() = default;

void SelectionIndicators::determine_all_attributes(bpp::StandardGeneticCode* code,
                                                   double kappa) {
  determine_all_attributes(code, SynonymousPositionTable(*code, kappa));
}

void SelectionIndicators::determine_all_attributes(bpp::StandardGeneticCode* code,
                                                   const SynonymousPositionTable& positions) {
  // nN and nS, as determine_nN and determine_nS give them, from one walk.
  const SynonymousPositionTable::SiteNumbers sites = positions.siteNumbersOf(*consensus_container);
  nN = sites.nonSynonymous;
  nS = sites.synonymous;
  determine_fixN(code);
  determine_fixS(code);
  determine_fixSnS_ratio();
  countSequencesAndSites();
}

void SelectionIndicators::determine_nN(bpp::StandardGeneticCode* code, double kappa) {
  // Bio++'s SequenceStatistics::meanNumberOfNonSynonymousSites, from the per-codon table.
  nN = SynonymousPositionTable(*code, kappa).siteNumbersOf(*consensus_container).nonSynonymous;
}

void SelectionIndicators::determine_nS(bpp::StandardGeneticCode* code, double kappa) {
  // Bio++'s SequenceStatistics::meanNumberOfSynonymousSites, from the per-codon table.
  nS = SynonymousPositionTable(*code, kappa).siteNumbersOf(*consensus_container).synonymous;
}

void SelectionIndicators::determine_fixN(bpp::StandardGeneticCode* code) {
  // A single sequence has no substitution: the field keeps its value.
  if (consensus_container->getNumberOfSequences() > 1) {
    const unsigned int count =
        PairSubstitutionCounts::applies(*consensus_container)
            ? PairSubstitutionCounts(*consensus_container, *code).nonSynonymous()
            : bpp::SequenceStatistics::numberOfNonSynonymousSubstitutions(
                  *consensus_container, *code, kNoMinimumFrequency);
    fixN = static_cast<double>(count);
  }
}

void SelectionIndicators::determine_fixS(bpp::StandardGeneticCode* code) {
  if (consensus_container->getNumberOfSequences() > 1) {
    const unsigned int count =
        PairSubstitutionCounts::applies(*consensus_container)
            ? PairSubstitutionCounts(*consensus_container, *code).synonymous()
            : bpp::SequenceStatistics::numberOfSynonymousSubstitutions(
                  *consensus_container, *code, kNoMinimumFrequency);
    fixS = static_cast<double>(count);
  }
}

void SelectionIndicators::determine_fixSnS_ratio() {
  // Only a positive numerator and denominator give a ratio; it stays 0 otherwise.
  if (fixS > 0 && nS > 0) {
    fixSnS_ratio = fixS / nS;
  }
}

void SelectionIndicators::countSequencesAndSites() {
  number_of_sequences = static_cast<unsigned int>(consensus_container->getNumberOfSequences());
  number_of_sites = static_cast<unsigned int>(consensus_container->getNumberOfSites());
  number_of_complete_sites = static_cast<unsigned int>(
      bpp::PolymorphismSequenceContainerTools::getNumberOfCompleteSites(*consensus_container,
                                                                        false));
}

}  // namespace dvk
