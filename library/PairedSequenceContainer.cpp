/*
 * Builds the pair list once, at construction, by scanning the source's names and copying each
 * matched pair of sequences into a new two-sequence container that this object owns. pair_names
 * holds the individual name of each pair's first member at the same index as the pair. next_pair
 * walks the pairs with current_position, while get_pair reads any pair by index.
 */
#include "PairedSequenceContainer.h"

#include <memory>
#include <utility>

#include <Bpp/Exceptions.h>

#include "PolymorphismSequenceContainerAddons.h"

namespace dvk {

namespace {

// The text before the last "_" of a name, searched from its second character;
// false when there is no such "_".
bool nameBase(const std::string& name, std::string& base) {
  if (name.size() < 2) return false;
  const size_t underscore = name.find_last_of('_');
  // A name with no "_", or whose last "_" is its first character, has no base; "a_b_c" gives
  // "a_b".
  if (underscore == std::string::npos || underscore == 0) return false;
  base = name.substr(0, underscore);
  return true;
}

}  // namespace

PairedSequenceContainer::PairedSequenceContainer(bpp::PolymorphismSequenceContainer* source,
                                                 const bpp::CodonAlphabet* alphabet,
                                                 std::string, unsigned int) {
  const std::vector<std::string> names = source->getSequencesNames();
  std::string lastSecondMember;
  for (size_t i = 0; i < source->getNumberOfSequences(); ++i) {
    // Only the second member of the pair formed last is barred from starting one.
    if (names[i] == lastSecondMember) continue;
    for (size_t j = i + 1; j < source->getNumberOfSequences(); ++j) {
      // Example: names x_1, x_2, x_3, x_4 give the pairs (x_1, x_2) and (x_3, x_4); x_2 and x_4
      // are skipped as second members, and the break ends the search for i after its first match.
      if (!isaPair(names[i], names[j])) continue;
      const unsigned int first = static_cast<unsigned int>(i);
      std::unique_ptr<bpp::PolymorphismSequenceContainer> pair(
          new bpp::PolymorphismSequenceContainer(alphabet));
      // The pair's comments are at most the first three "|" fields of the first member's name.
      pair->setGeneralComments(
          PolymorphismSequenceContainerAddons::getNameElementsFromContainer(source, "|", first, 3));
      pair_names.push_back(
          PolymorphismSequenceContainerAddons::getIndividualNameFromContainer(source, first));
      pair->addSequenceWithFrequency(source->getSequence(i), 1, true);
      pair->addSequenceWithFrequency(source->getSequence(j), 1, true);
      pairs.push_back(std::move(pair));
      lastSecondMember = names[j];
      break;
    }
  }
  nb_pair = static_cast<unsigned int>(pairs.size());
}

PairedSequenceContainer::~PairedSequenceContainer() = default;

bool PairedSequenceContainer::isaPair(std::string firstName, std::string secondName) const {
  std::string firstBase, secondBase;
  return nameBase(firstName, firstBase) && nameBase(secondName, secondBase) &&
         firstBase == secondBase;
}

bpp::PolymorphismSequenceContainer* PairedSequenceContainer::next_pair() {
  // Throws once every pair has been handed out; reset_index_position starts the walk again.
  if (current_position + 1 > nb_pair) throw bpp::Exception("There is no more pair in the container");
  return pairs[current_position++].get();
}

bpp::PolymorphismSequenceContainer* PairedSequenceContainer::get_pair(unsigned int index) const {
  if (index >= nb_pair) throw bpp::Exception("Requested pair doesn't exist the container");
  return pairs[index].get();
}

}  // namespace dvk
