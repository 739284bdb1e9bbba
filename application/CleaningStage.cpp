// The cleaning stage of a run and the sample-size cap that follows it.
#include <cstdlib>
#include <iostream>

#include <Bpp/App/ApplicationTools.h>

#include "AlignmentFileManagement.h"
#include "Quorlin.h"

// Passes the loaded datasets and the cleaning options to cleanMultiContainer and returns the
// datasets it keeps. An empty result prints an error and the goodbye message, then ends the
// process with status 1, so callers only ever receive a non-empty list.
DatasetList cleanAlignmentData(ParametersManagement* parameters, DatasetList& loaded,
                               const bpp::CodonAlphabet* codonAlphabet) {
  std::cout << "Datasets/Contigs cleaning procedure:" << std::endl << std::endl;
  DatasetList cleaned = dvk::AlignmentFileManagement::cleanMultiContainer(
      loaded, codonAlphabet, parameters->get_ingroup_species_name(),
      parameters->get_min_nb_codon(), parameters->get_tolerance_zone(),
      parameters->get_allow_internal_bc(), parameters->get_min_gapN_site(),
      parameters->get_max_gapN_seq(), parameters->get_DEBUG(),
      parameters->get_outgroup_species_name());
  if (cleaned.empty()) {
    bpp::ApplicationTools::displayError(
        "Sorry, there is not enough cleaned dataset/contig to perform analysis ! Execution "
        "canceled..");
    displayGoodbyeMessage();
    exit(1);
  }
  return cleaned;
}

// Must run before the pipelines, because their spectra read get_sample_size. Only lowers the
// value: with sample_size 12 and a returned maximum of 8 focal sequences it becomes 8, while a
// maximum of 12 or more leaves it unchanged.
void capSampleSize(ParametersManagement* parameters, const DatasetList& cleaned) {
  // The spectra cannot be projected to more sequences than the cleaned data hold.
  const unsigned int maxFocal = dvk::AlignmentFileManagement::getMaxNumberOfFocalIndividual(
      cleaned, parameters->get_ingroup_species_name());
  if (maxFocal < parameters->get_sample_size()) {
    std::cout << " -> Warning: the value (" << parameters->get_sample_size()
              << ") of the sample_size parameters is greater than the maximum number of focal "
                 "sequences"
              << std::endl;
    parameters->set_sample_size(maxFocal);
    std::cout << "   --> The sample size is now set to " << maxFocal << " !" << std::endl
              << std::endl;
  }
}
