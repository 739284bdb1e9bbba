// Groups the sequences of one polymorphism container into pairs, the two alleles
// of one individual, recognised by names that agree up to their last "_".
// Part of the library's interface; the allele counter can count over the pairs.
#ifndef DVK_PAIREDSEQUENCECONTAINER_H
#define DVK_PAIREDSEQUENCECONTAINER_H

#include <memory>
#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

namespace dvk {

/**
 * @brief The allele pairs of a polymorphism container, each a two-sequence container.
 */
class PairedSequenceContainer {
 public:
  /**
   * Pairs each sequence of `source` with the first later sequence of the same
   * name base. The pair containers are over `alphabet`, which must be the
   * alphabet of the source's sequences. The last two arguments are not used.
   */
  PairedSequenceContainer(bpp::PolymorphismSequenceContainer* source,
                          const bpp::CodonAlphabet* alphabet, std::string unusedText,
                          unsigned int unusedNumber);
  virtual ~PairedSequenceContainer();
  PairedSequenceContainer(const PairedSequenceContainer&) = delete;
  PairedSequenceContainer& operator=(const PairedSequenceContainer&) = delete;

  /// True when both names have a base (the text before their last "_", a "_"
  /// in first place never counting) and the two bases are equal.
  bool isaPair(std::string firstName, std::string secondName) const;

  /// The pair at the current position, after which the position moves on. The
  /// pairs stay owned by this object.
  bpp::PolymorphismSequenceContainer* next_pair();
  bpp::PolymorphismSequenceContainer* get_pair(unsigned int index) const;
  void reset_index_position() { current_position = 0; }

  unsigned int get_current_position() const { return current_position; }
  unsigned int get_nb_pair() const { return nb_pair; }
  std::vector<std::string> get_pair_names() const { return pair_names; }

 private:
  unsigned int current_position = 0;
  unsigned int nb_pair = 0;
  std::vector<std::unique_ptr<bpp::PolymorphismSequenceContainer>> pairs;
  std::vector<std::string> pair_names;
};

}  // namespace dvk

#endif
