/*
 * Keeps a group-id list that only grows: recordGroupIds writes the current sequences' ids by
 * index, enlarging the list when it is shorter, and groupIdsLeftByRemovals returns the entries
 * past the current sequence count.
 */
#include "TaggedDatasetContainer.h"

namespace dvk {

void TaggedDatasetContainer::recordGroupIds() {
  const size_t numberOfSequences = getNumberOfSequences();
  if (taggedGroupIds_.size() < numberOfSequences) taggedGroupIds_.resize(numberOfSequences);
  for (size_t i = 0; i < numberOfSequences; ++i) taggedGroupIds_[i] = getGroupId(i);
}

std::vector<size_t> TaggedDatasetContainer::groupIdsLeftByRemovals() const {
  const size_t numberOfSequences = getNumberOfSequences();
  // A list no longer than the current sequence count has no tail, so the result is empty.
  if (taggedGroupIds_.size() <= numberOfSequences) return {};
  const auto firstLeft = taggedGroupIds_.begin() + static_cast<std::ptrdiff_t>(numberOfSequences);
  return std::vector<size_t>(firstLeft, taggedGroupIds_.end());
}

}  // namespace dvk
