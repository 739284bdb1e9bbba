// Start-up of a run: the program's globals, the welcome and closing banners
// and the loading stage.
#include "Quorlin.h"

#include <cstdlib>
#include <ctime>
#include <iostream>
#include <string>

#include <Bpp/App/ApplicationTools.h>

#include "AlignmentFileManagement.h"
#include "QuorlinVersion.h"

namespace {
// Set before the entry point runs: the update date and the start time.
const std::string version_date = QUORLIN_VERSION_DATE;
// Read once during static initialization, before main runs, so the start time in the welcome
// banner is when the process began rather than when the banner is printed.
time_t rawtime = time(nullptr);
}  // namespace

const double quorlin_version = QUORLIN_VERSION;

// Returns a copy of the file-local date string; runQuorlin passes it with the version to
// ParametersManagement, and the welcome banner prints the same value.
std::string versionDate() { return version_date; }

// Called by runQuorlin after checkParameters, so every value read here has already been checked;
// it only prints and changes no state.
void displayWelcomeMessage(ParametersManagement* parameters) {
  if (parameters->get_DEBUG()) {
    std::cout << std::endl;
    std::cout << "-- DEBUG MODE IS ACTIVATED --" << std::endl;
    std::cout << std::endl;
  }
  const std::string rule(85, '#');
  std::cout << std::endl;
  std::cout << rule << std::endl;
  std::cout << "#  Welcome in Quorlin - SFS (Version " << quorlin_version
            << " (Last update: " << version_date << "))  #" << std::endl;
  std::cout << rule << std::endl;
  // ctime's text ends with its own newline, so an empty line follows.
  std::cout << "Start time: " << ctime(&rawtime) << std::endl;
  std::cout << "Selected input file: " << parameters->get_alignement_file() << std::endl;
  std::cout << std::endl;
  std::cout << "Selected focal/ingroup species: " << parameters->get_ingroup_species_name()
            << std::endl;
  // The outgroup name "none" is the same value runQuorlin tests to choose the one-species
  // pipeline, so this line is printed only for two-species runs.
  if (parameters->get_outgroup_species_name() != "none") {
    std::cout << "Selected external/outgroup species: "
              << parameters->get_outgroup_species_name() << std::endl;
  }
  std::cout << std::endl;

  const unsigned int toleranceZone = parameters->get_tolerance_zone();
  // Both branches print the same tolerance zone; the frameshift flag changes only whether the
  // stop-codon lines also mention frameshift codons.
  if (parameters->get_remove_frameshift()) {
    std::cout << "Frameshift-containing contigs will be rejected during the initial cleaning "
                 "procedure !"
              << std::endl;
    std::cout << "Stop codons will be tolerated in the first/last " << toleranceZone
              << " codon(s) of each sequence." << std::endl;
    if (parameters->get_allow_internal_bc()) {
      std::cout << "Internal Stop codons will be tolerated and replaced by NNN codons."
                << std::endl;
    } else {
      std::cout << "Internal Stop codons are forbidden and the corresponding contig will be "
                   "rejected !"
                << std::endl;
    }
  } else {
    std::cout << "Frameshift-containing contigs will be conserved during the alignment file "
                 "loading."
              << std::endl;
    std::cout << "Stop and Frameshift codons will be tolerated in the first/last "
              << toleranceZone << " codon(s) of each sequence." << std::endl;
    if (parameters->get_allow_internal_bc()) {
      std::cout << "Internal Stop and Frameshift codons will be tolerated and replaced by NNN "
                   "codons."
                << std::endl;
    } else {
      std::cout << "Internal Stop and Frameshift codons are forbidden and the corresponding "
                   "contig will be rejected !"
                << std::endl;
    }
  }
  std::cout << std::endl;
}

void displayGoodbyeMessage() {
  // Taken at the call, unlike the start time, so the two banners bracket the whole run.
  const time_t stopTime = time(nullptr);
  const std::string rule(83, '#');
  // ctime's text ends the line.
  std::cout << "Stop time: " << ctime(&stopTime);
  std::cout << rule << std::endl;
  std::cout << "#                    Quorlin - End of execution                    #"
            << std::endl;
  std::cout << rule << std::endl;
}

// The returned containers are heap objects; runQuorlin takes ownership of them right away by
// wrapping each in a unique_ptr.
DatasetList loadAlignmentFile(ParametersManagement* parameters,
                              const bpp::CodonAlphabet* codonAlphabet,
                              const bpp::NucleicAlphabet* nucleicAlphabet) {
  std::cout << "Alignment input file analysis:" << std::endl;
  std::cout << std::endl;
  // The remove-frameshift flag goes to the reader, so frameshift contigs are dropped during
  // loading, before the cleaning stage sees them.
  DatasetList loaded = dvk::AlignmentFileManagement::readAlignmentFile(
      parameters->get_alignement_file(), parameters->get_remove_frameshift(), nucleicAlphabet,
      codonAlphabet, parameters->get_DEBUG());
  // An empty list ends the run here with status 1 after the closing banner; exit does not pass
  // through main's catch blocks and does not unwind runQuorlin's locals.
  if (loaded.empty()) {
    bpp::ApplicationTools::displayError(
        "Sorry, there is not enough dataset/contig to perform analysis ! Execution canceled..");
    displayGoodbyeMessage();
    exit(1);
  }
  return loaded;
}
