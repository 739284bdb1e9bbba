#include "SelectionIndicators.h"

#include <memory>

#include <Bpp/PopGen/PolymorphismSequenceContainerTools.h>
#include <Bpp/PopGen/SequenceStatistics.h>
#include <Bpp/Seq/Container/SiteContainerTools.h>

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
  consensus_container = pair.release();
}

SelectionIndicators::SelectionIndicators(const bpp::Sequence* first, const bpp::Sequence* second,
                                         const bpp::CodonAlphabet* codonAlphabet)
    : nN(0), nS(0), fixN(0), fixS(0), fixSnS_ratio(0), number_of_sequences(0),
      number_of_sites(0), number_of_complete_sites(0), consensus_container(nullptr) {
  auto pair = std::make_unique<bpp::PolymorphismSequenceContainer>(codonAlphabet);
  pair->addSequenceWithFrequency(*first, 1, true);
  pair->addSequenceWithFrequency(*second, 1, true);
  consensus_container = pair.release();
}

SelectionIndicators::SelectionIndicators(bpp::PolymorphismSequenceContainer* container,
                                         const bpp::CodonAlphabet* codonAlphabet,
                                         std::string name)
    : nN(0), nS(0), fixN(0), fixS(0), fixSnS_ratio(0), number_of_sequences(0),
      number_of_sites(0), number_of_complete_sites(0), consensus_container(nullptr) {
  std::unique_ptr<bpp::Sequence> consensus = consensusOf(*container, name);
  auto single = std::make_unique<bpp::PolymorphismSequenceContainer>(codonAlphabet);
  single->addSequenceWithFrequency(*consensus, 1, true);
  consensus_container = single.release();
}

SelectionIndicators::~SelectionIndicators() {
  delete consensus_container;
  consensus_container = nullptr;
}

void SelectionIndicators::determine_all_attributes(bpp::StandardGeneticCode* code,
                                                   double kappa) {
  determine_nN(code, kappa);
  determine_nS(code, kappa);
  determine_fixN(code);
  determine_fixS(code);
  determine_fixSnS_ratio();
  countSequencesAndSites();
}

void SelectionIndicators::determine_nN(bpp::StandardGeneticCode* code, double kappa) {
  nN = bpp::SequenceStatistics::meanNumberOfNonSynonymousSites(*consensus_container, *code,
                                                               kappa);
}

void SelectionIndicators::determine_nS(bpp::StandardGeneticCode* code, double kappa) {
  nS = bpp::SequenceStatistics::meanNumberOfSynonymousSites(*consensus_container, *code, kappa);
}

void SelectionIndicators::determine_fixN(bpp::StandardGeneticCode* code) {
  // A single sequence has no substitution: the field keeps its value.
  if (consensus_container->getNumberOfSequences() > 1) {
    fixN = static_cast<double>(bpp::SequenceStatistics::numberOfNonSynonymousSubstitutions(
        *consensus_container, *code, kNoMinimumFrequency));
  }
}

void SelectionIndicators::determine_fixS(bpp::StandardGeneticCode* code) {
  if (consensus_container->getNumberOfSequences() > 1) {
    fixS = static_cast<double>(bpp::SequenceStatistics::numberOfSynonymousSubstitutions(
        *consensus_container, *code, kNoMinimumFrequency));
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
