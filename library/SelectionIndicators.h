// Divergence of one contig between the focal species and the outgroup: the two
// species are reduced to one consensus sequence each, and the pair gives the
// mean numbers of sites (nN, nS), the fixed differences (fixN, fixS) and fixS/nS.
// Used by the two-species pipeline for its outlier threshold and its totals.
#ifndef DVK_SELECTIONINDICATORS_H
#define DVK_SELECTIONINDICATORS_H

#include <memory>
#include <string>

#include <Bpp/PopGen/PolymorphismSequenceContainer.h>
#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/Sequence.h>

namespace dvk {

class SynonymousPositionTable;

/**
 * @brief Divergence indicators (nN, nS, fixN, fixS, fixS/nS) of a pair of
 * consensus codon sequences.
 */
class SelectionIndicators {
 public:
  // Consensus of the ingroup (index 0, named ingroupName) and of the outgroup
  // (index 1, named outgroupName). The containers stay the caller's.
  SelectionIndicators(bpp::PolymorphismSequenceContainer* ingroup,
                      bpp::PolymorphismSequenceContainer* outgroup,
                      const bpp::CodonAlphabet* codonAlphabet, std::string ingroupName,
                      std::string outgroupName);
  // The two sequences themselves, first at index 0, second at index 1.
  SelectionIndicators(const bpp::Sequence* first, const bpp::Sequence* second,
                      const bpp::CodonAlphabet* codonAlphabet);
  // A single consensus sequence, named name: no substitution can be counted.
  SelectionIndicators(bpp::PolymorphismSequenceContainer* container,
                      const bpp::CodonAlphabet* codonAlphabet, std::string name);
  virtual ~SelectionIndicators();

  SelectionIndicators(const SelectionIndicators&) = delete;
  SelectionIndicators& operator=(const SelectionIndicators&) = delete;

  void determine_all_attributes(bpp::StandardGeneticCode* code, double kappa);
  // The same with the per-codon table of code and kappa built once by the
  // caller for all its contigs.
  void determine_all_attributes(bpp::StandardGeneticCode* code,
                                const SynonymousPositionTable& positions);
  void determine_nN(bpp::StandardGeneticCode* code, double kappa);
  void determine_nS(bpp::StandardGeneticCode* code, double kappa);
  void determine_fixN(bpp::StandardGeneticCode* code);
  void determine_fixS(bpp::StandardGeneticCode* code);
  void determine_fixSnS_ratio();
  void countSequencesAndSites();

  double get_nN() const { return nN; }
  double get_nS() const { return nS; }
  double get_fixN() const { return fixN; }
  double get_fixS() const { return fixS; }
  double get_fixSnS_ratio() const { return fixSnS_ratio; }
  unsigned int get_number_of_sequences() const { return number_of_sequences; }
  unsigned int get_number_of_sites() const { return number_of_sites; }
  unsigned int get_number_of_complete_sites() const { return number_of_complete_sites; }

 private:
  double nN;
  double nS;
  double fixN;
  double fixS;
  double fixSnS_ratio;
  unsigned int number_of_sequences;
  unsigned int number_of_sites;
  unsigned int number_of_complete_sites;
  // The compared sequences, each with count 1.
  std::unique_ptr<bpp::PolymorphismSequenceContainer> consensus_container;
};

}  // namespace dvk

#endif
