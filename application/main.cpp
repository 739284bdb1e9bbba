// Entry point of Quorlin: runs the stages of one analysis in their fixed order.
#include <exception>
#include <iostream>

#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>

#include "AlignmentFileManagement.h"
#include "CustomNucleicAlphabet.h"
#include "FrameshiftCodonAlphabet.h"
#include "ParametersManagement.h"
#include "Quorlin.h"

namespace {

int runQuorlin(int argc, char** argv) {
  // The alphabets, the genetic code, the holder and the datasets live until the
  // process ends: every stage shares them by pointer.
  const dvk::CustomNucleicAlphabet* nucleicAlphabet = new dvk::CustomNucleicAlphabet();
  const dvk::FrameshiftCodonAlphabet* codonAlphabet =
      new dvk::FrameshiftCodonAlphabet(nucleicAlphabet);
  bpp::StandardGeneticCode* geneticCode = new bpp::StandardGeneticCode(nucleicAlphabet);

  ParametersManagement* parameters =
      new ParametersManagement(quorlin_version, versionDate(), argc, argv);
  parameters->checkParameters();
  displayWelcomeMessage(parameters);

  DatasetList loaded = loadAlignmentFile(parameters, codonAlphabet, nucleicAlphabet);
  // N, the size of the count matrices, is taken over the datasets as loaded.
  const unsigned int N = dvk::AlignmentFileManagement::getMaxNumberOfFocalIndividual(
      loaded, parameters->get_ingroup_species_name());

  DatasetList cleaned = cleanAlignmentData(parameters, loaded, codonAlphabet);
  capSampleSize(parameters, cleaned);

  const unsigned int loadedCount = static_cast<unsigned int>(loaded.size());
  if (parameters->get_outgroup_species_name() == "none") {
    oneSpeciesAnalysis(parameters, cleaned, loadedCount, N, codonAlphabet, nucleicAlphabet,
                       geneticCode);
  } else {
    twoSpeciesAnalysis(parameters, cleaned, loadedCount, N, codonAlphabet, nucleicAlphabet,
                       geneticCode);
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
