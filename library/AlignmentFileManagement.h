// Reads the aligned FASTA-like input file into one polymorphism container of
// codons per contig run, counts focal sequences, and cleans the loaded datasets.
// Used by the loading and cleaning stages of the application.
#ifndef DVK_ALIGNMENTFILEMANAGEMENT_H
#define DVK_ALIGNMENTFILEMANAGEMENT_H

#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/Alphabet/NucleicAlphabet.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

namespace dvk {

/**
 * @brief Static operations on the alignment file and on the list of datasets.
 */
class AlignmentFileManagement {
 public:
  virtual ~AlignmentFileManagement() {}

  static std::vector<bpp::PolymorphismSequenceContainer*> readAlignmentFile(
      std::string path, bool removeFrameshift, const bpp::NucleicAlphabet* nucleicAlphabet,
      const bpp::CodonAlphabet* codonAlphabet, bool debug);

  static unsigned int getMaxNumberOfFocalIndividual(
      const std::vector<bpp::PolymorphismSequenceContainer*>& datasets, std::string ingroup);

  static std::string _extractContigNameFromSequenceName(std::string sequenceName);

  static std::vector<bpp::PolymorphismSequenceContainer*> cleanMultiContainer(
      const std::vector<bpp::PolymorphismSequenceContainer*>& datasets,
      const bpp::CodonAlphabet* codonAlphabet, std::string ingroup, unsigned int minNbCodon,
      unsigned int toleranceZone, bool allowInternalBadCodons, unsigned int minGapNSite,
      double maxGapNSeq, bool debug, std::string outgroup);
};

}  // namespace dvk

#endif
