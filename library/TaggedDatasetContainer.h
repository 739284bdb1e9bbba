// The dataset container that the alignment reader creates for each contig run:
// a Bio++ polymorphism container that also keeps the list of group ids as the
// cleaning tagged them, so that the debug report of the groups still counts
// the ids that removed sequences left behind. Used through
// bpp::PolymorphismSequenceContainer* everywhere else.
#ifndef DVK_TAGGEDDATASETCONTAINER_H
#define DVK_TAGGEDDATASETCONTAINER_H

#include <cstddef>
#include <vector>

#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

namespace dvk {

/**
 * @brief A polymorphism container with the group-id list of its last tagging.
 *
 * Bio++ 2.4.1's removeSequence erases the removed sequence's group id, while
 * the tool reports groups as an id list that never shrinks would show them:
 * each tagging writes the ids of the current sequences by index, a removal
 * leaves the list as it is, so the entries past the current number of
 * sequences keep ids from before the removal, and these still count as groups
 * (with no member).
 */
class TaggedDatasetContainer : public bpp::PolymorphismSequenceContainer {
 public:
  using bpp::PolymorphismSequenceContainer::PolymorphismSequenceContainer;

  TaggedDatasetContainer* clone() const override { return new TaggedDatasetContainer(*this); }

  /// Writes the group id of every current sequence into the list, by index.
  void recordGroupIds();

  /// The ids that the list holds past the current number of sequences.
  std::vector<size_t> groupIdsLeftByRemovals() const;

 private:
  std::vector<size_t> taggedGroupIds_;
};

}  // namespace dvk

#endif
