// Operations on one dataset (a polymorphism container of codon sequences):
// species groups and name fields, and the cleaning steps (bad codons at the
// ends and in the core, gapped sites and sequences). Used by the cleaner of
// AlignmentFileManagement, by the pipelines and by the allele-pair container.
#ifndef DVK_POLYMORPHISMSEQUENCECONTAINERADDONS_H
#define DVK_POLYMORPHISMSEQUENCECONTAINERADDONS_H

#include <map>
#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/Site.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

namespace dvk {

/**
 * @brief Static operations on the groups, the name fields and the cleaning of
 * a polymorphism container.
 *
 * Group ids: 0 ingroup (focal species), 1 main outgroup species, 2 any other
 * species. Names read "Contig|Species|Individual|Allele".
 */
class PolymorphismSequenceContainerAddons {
 public:
  virtual ~PolymorphismSequenceContainerAddons() {}

  // ---- Sequence groups and name fields ----

  /// Field 2 of the name cut at "|" (empty fields dropped), or field 1 when
  /// the name has a single field.
  static std::string speciesNameOf(const std::string& sequenceName);

  /// Sets the group id (0, 1 or 2) and the ingroup flag of every sequence
  /// from the species field of its name; names are compared exactly.
  static void tagAllSequences(bpp::PolymorphismSequenceContainer* psc, std::string ingroup,
                              bool debug, std::string outgroup);

  /// Group id -> number of current sequences carrying it; ids of the
  /// container's id set that no current sequence carries count 0.
  static std::map<unsigned int, unsigned int> getNumberOfMembers(
      bpp::PolymorphismSequenceContainer* psc, bool debug);

  /// Removes every sequence whose group id is groupId, from the last index down.
  static void removeGroupFromContainer(bpp::PolymorphismSequenceContainer* psc,
                                       unsigned int groupId, bool debug);

  static std::string getContigNameFromContainer(bpp::PolymorphismSequenceContainer* psc,
                                                unsigned int index);
  static std::string getSpeciesNameFromContainer(bpp::PolymorphismSequenceContainer* psc,
                                                 unsigned int index);
  static std::string getIndividualNameFromContainer(bpp::PolymorphismSequenceContainer* psc,
                                                    unsigned int index);
  /// The first fields (at most `largest`) of the name of sequence `index`,
  /// cut at every character of `delimiters`, empty fields dropped.
  static std::vector<std::string> getNameElementsFromContainer(
      bpp::PolymorphismSequenceContainer* psc, std::string delimiters, unsigned int index,
      unsigned int largest);

  // ---- Cleaning operations ----

  /// Trims the stop and frameshift codons of the two tolerance zones of
  /// `toleranceZone` codons; a bad codon in the core part between them either
  /// rejects the dataset (returns true, container untouched) or, when
  /// `allowInternal` is on, turns its column into unresolved codons.
  static bool dealWithBadCodons(bpp::PolymorphismSequenceContainer* psc,
                                const bpp::CodonAlphabet* codonAlphabet,
                                unsigned int toleranceZone, bool allowInternal, bool debug);

  /// Removes the first `amount` sites; nothing for a negative amount.
  static void removeLeftBadSites(bpp::PolymorphismSequenceContainer* psc, int amount,
                                 bool debug);
  /// Removes the last `amount` sites (all of them when there are fewer);
  /// nothing for a negative amount.
  static void removeRightBadSites(bpp::PolymorphismSequenceContainer* psc, int amount,
                                  bool debug);

  /// Removes the sites at which fewer than `minUsable` of the `ingroupCount`
  /// ingroup sequences hold a codon that is neither a gap nor unresolved.
  static void removeHighlyGappedSites(bpp::PolymorphismSequenceContainer* psc,
                                      const bpp::CodonAlphabet* codonAlphabet,
                                      unsigned int ingroupCount, unsigned int minUsable,
                                      bool debug);

  /// Removes the sequences whose share of gap or unresolved codons is above
  /// `maxShare`.
  static void removeHighlyGappedSequences(bpp::PolymorphismSequenceContainer* psc,
                                          const bpp::CodonAlphabet* codonAlphabet,
                                          double maxShare, bool debug);

  /// A new site (owned by the caller) holding the alphabet's unknown code once
  /// per sequence of the container.
  static bpp::Site* generateValidUnknownSite(bpp::PolymorphismSequenceContainer* psc,
                                             const bpp::CodonAlphabet* codonAlphabet);
};

}  // namespace dvk

#endif
