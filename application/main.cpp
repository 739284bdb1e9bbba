// Entry point of Quorlin: runs the stages of one analysis in their fixed order.
#include <exception>
#include <iostream>
#include <memory>
#include <vector>

#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>

#include "AlignmentFileManagement.h"
#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "ParametersManagement.h"
#include "Quorlin.h"

namespace {

// The loaded datasets, owned here for the whole run; the stages share them by
// pointer, and the cleaned list holds some of the same objects.
typedef std::vector<std::unique_ptr<bpp::PolymorphismSequenceContainer>> OwnedDatasets;

int runQuorlin(int argc, char** argv) {
  // The alphabets and the genetic code are declared first so that they outlive
  // every dataset built over them.
  const dvk::CustomNucleicAlphabet nucleicAlphabet;
  const dvk::FrameshiftCodonAlphabet codonAlphabet(&nucleicAlphabet);
  bpp::StandardGeneticCode geneticCode(&nucleicAlphabet);

  ParametersManagement parameters(quorlin_version, versionDate(), argc, argv);
  parameters.checkParameters();
  displayWelcomeMessage(&parameters);

  DatasetList loaded = loadAlignmentFile(&parameters, &codonAlphabet, &nucleicAlphabet);
  const OwnedDatasets owner(loaded.begin(), loaded.end());
  // N, the size of the count matrices, is taken over the datasets as loaded.
  const unsigned int N = dvk::AlignmentFileManagement::getMaxNumberOfFocalIndividual(
      loaded, parameters.get_ingroup_species_name());

  DatasetList cleaned = cleanAlignmentData(&parameters, loaded, &codonAlphabet);
  capSampleSize(&parameters, cleaned);

  const unsigned int loadedCount = static_cast<unsigned int>(loaded.size());
  if (parameters.get_outgroup_species_name() == "none") {
    oneSpeciesAnalysis(&parameters, cleaned, loadedCount, N, &codonAlphabet, &nucleicAlphabet,
                       &geneticCode);
  } else {
    twoSpeciesAnalysis(&parameters, cleaned, loadedCount, N, &codonAlphabet, &nucleicAlphabet,
                       &geneticCode);
  }
  displayGoodbyeMessage();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  // Errors raised by Bio++ or by our own classes end the run here, as one line
  // on standard error and the status 1.
  try {
    return runQuorlin(argc, argv);
  } catch (const std::exception& error) {
    std::cout.flush();
    std::cerr << "Error: " << error.what() << std::endl;
    return 1;
  } catch (...) {
    // Anything thrown that is not a standard exception still ends the run
    // with one line and the status 1, never with an abort.
    std::cout.flush();
    std::cerr << "Error: Unexpected error" << std::endl;
    return 1;
  }
}
