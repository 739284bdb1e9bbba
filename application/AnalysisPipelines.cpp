// The two analysis pipelines (one species; focal species against an outgroup)
// and the outlier threshold on the contigs' fixS/nS ratios.
#include <algorithm>
#include <cmath>
#include <iostream>
#include <memory>

#include <Bpp/Numeric/VectorTools.h>
#include <Bpp/PopGen/PolymorphismSequenceContainerTools.h>

#include "PolymorphismSequenceContainerAddons.h"
#include "Quorlin.h"
#include "SFSneutral.h"
#include "SFSneutralGC.h"
#include "SFSselected.h"
#include "SelectionIndicators.h"
#include "SynonymousPositionTable.h"

namespace {

typedef std::unique_ptr<bpp::PolymorphismSequenceContainer> ContainerPtr;

// The outlier rule: a contig is left out when its ratio is above the threshold.
// A threshold that is not a number rejects nothing, as every comparison is false.
bool isOutlier(const dvk::SelectionIndicators& indicators, double threshold) {
  return indicators.get_fixSnS_ratio() > threshold;
}

CountMatrix emptyCountMatrix(unsigned int N) {
  return CountMatrix(N + 1, std::vector<double>(N + 1, 0.0));
}

// The three count matrices and the synonymous SNP counts of one run, created in
// the order neutral, GC, selected, counts.
struct CollectedCounts {
  explicit CollectedCounts(unsigned int N)
      : neutral(emptyCountMatrix(N)), gc(emptyCountMatrix(N)), selected(emptyCountMatrix(N)),
        synonymousSnpCounts(N + 1, 0) {}
  CountMatrix neutral;
  CountMatrix gc;
  CountMatrix selected;
  std::vector<unsigned int> synonymousSnpCounts;
};

// The three spectra of the run with their statistics.
struct Spectra {
  std::unique_ptr<dvk::SFSneutral> neutral;
  std::unique_ptr<dvk::SFSselected> selected;
  std::unique_ptr<dvk::SFSneutralGC> gc;
};

Spectra buildSpectra(ParametersManagement* parameters, unsigned int N, CollectedCounts& counts) {
  Spectra spectra;
  spectra.neutral = std::make_unique<dvk::SFSneutral>(N, parameters->get_sample_size(),
                                                      counts.neutral, true);
  spectra.neutral->determine_all_attributes();
  spectra.selected = std::make_unique<dvk::SFSselected>(N, parameters->get_sample_size(),
                                                        counts.selected, true);
  spectra.selected->determine_all_attributes();
  spectra.gc = std::make_unique<dvk::SFSneutralGC>(N, parameters->get_sample_size(), counts.gc);
  spectra.gc->collect_GC_stats();
  return spectra;
}

void printCleanDatasetLine(unsigned int number, bpp::PolymorphismSequenceContainer* ingroup) {
  std::cout << " -> Clean dataset " << number << " ("
            << dvk::PolymorphismSequenceContainerAddons::getContigNameFromContainer(ingroup, 0)
            << ")" << std::endl;
}

// Empties a cleaned dataset once its ingroup (and outgroup) have been extracted:
// nothing reads its sequences again (the writers need only the number of
// datasets), and on a whole transcriptome the copies would otherwise double the
// memory of the run. The container itself stays with its owner.
void releaseSequences(bpp::PolymorphismSequenceContainer* dataset) { dataset->clear(); }

// Adds one dataset's ingroup to the count matrices.
void collectDataset(unsigned int N, double synonymousProportion, CollectedCounts& counts,
                    bpp::PolymorphismSequenceContainer* ingroup,
                    const bpp::CodonAlphabet* codonAlphabet,
                    const bpp::NucleicAlphabet* nucleicAlphabet,
                    const bpp::StandardGeneticCode* geneticCode) {
  collectSfsData(N, synonymousProportion, counts.synonymousSnpCounts, counts.neutral, counts.gc,
                 counts.selected, ingroup, codonAlphabet, nucleicAlphabet, geneticCode);
}

}  // namespace

void oneSpeciesAnalysis(ParametersManagement* parameters, DatasetList& cleaned,
                        unsigned int loadedCount, unsigned int N,
                        const bpp::CodonAlphabet* codonAlphabet,
                        const bpp::NucleicAlphabet* nucleicAlphabet,
                        bpp::StandardGeneticCode* geneticCode) {
  CollectedCounts counts(N);
  const dvk::SynonymousPositionTable positions(*geneticCode, parameters->get_kappa());

  // First pass: the ingroup of every dataset and its proportion of synonymous sites.
  std::vector<ContainerPtr> ingroups;
  std::vector<double> synonymousProportions;
  for (bpp::PolymorphismSequenceContainer* dataset : cleaned) {
    ingroups.emplace_back(bpp::PolymorphismSequenceContainerTools::extractIngroup(*dataset));
    synonymousProportions.push_back(
        determineSynonymousSitesProportion(positions, ingroups.back().get()));
    releaseSequences(dataset);
  }

  // Second pass: every dataset adds its SNPs and constant positions to the matrices.
  std::cout << "Compute neutral and selected SFS:" << std::endl << std::endl;
  for (size_t i = 0; i < ingroups.size(); ++i) {
    printCleanDatasetLine(static_cast<unsigned int>(i + 1), ingroups[i].get());
    collectDataset(N, synonymousProportions[i], counts, ingroups[i].get(),
                   codonAlphabet, nucleicAlphabet, geneticCode);
  }

  Spectra spectra = buildSpectra(parameters, N, counts);

  std::cout << "All output files will now be written.." << std::endl << std::endl;
  writeMainSFS(parameters, spectra.neutral.get(), spectra.selected.get(), spectra.gc.get());
  writeSummary(parameters, spectra.neutral.get(), spectra.selected.get(), spectra.gc.get(),
               loadedCount, static_cast<unsigned int>(cleaned.size()));
  // Galaxy expects every declared output, so the two files of an outgroup run
  // are left empty.
  if (parameters->get_execution_mode() == "galaxy") {
    writeEmptyFileForGalaxy("Quorlin_SFS_DFEa");
    writeEmptyFileForGalaxy("Quorlin_SFS_DoFE");
  }
}

void twoSpeciesAnalysis(ParametersManagement* parameters, DatasetList& cleaned,
                        unsigned int loadedCount, unsigned int N,
                        const bpp::CodonAlphabet* codonAlphabet,
                        const bpp::NucleicAlphabet* nucleicAlphabet,
                        bpp::StandardGeneticCode* geneticCode) {
  CollectedCounts counts(N);
  const dvk::SynonymousPositionTable positions(*geneticCode, parameters->get_kappa());
  unsigned int keptCount = static_cast<unsigned int>(cleaned.size());

  // First pass: ingroup, main outgroup (group 1), synonymous proportion and the
  // divergence indicators of every dataset.
  std::vector<ContainerPtr> ingroups;
  std::vector<double> synonymousProportions;
  std::vector<std::unique_ptr<dvk::SelectionIndicators>> ownedIndicators;
  std::vector<dvk::SelectionIndicators*> indicators;
  for (bpp::PolymorphismSequenceContainer* dataset : cleaned) {
    ingroups.emplace_back(bpp::PolymorphismSequenceContainerTools::extractIngroup(*dataset));
    // The outgroup serves only the consensus that the indicators build at once,
    // so it is released at the end of this step.
    const ContainerPtr outgroup(bpp::PolymorphismSequenceContainerTools::extractGroup(*dataset, 1));
    synonymousProportions.push_back(
        determineSynonymousSitesProportion(positions, ingroups.back().get()));
    ownedIndicators.push_back(std::make_unique<dvk::SelectionIndicators>(
        ingroups.back().get(), outgroup.get(), codonAlphabet,
        parameters->get_ingroup_species_name(), parameters->get_outgroup_species_name()));
    ownedIndicators.back()->determine_all_attributes(geneticCode, positions);
    indicators.push_back(ownedIndicators.back().get());
    releaseSequences(dataset);
  }

  std::cout << "Determine dS threshold from cleaned datasets: " << std::endl << std::endl;
  const double threshold = computeThreshold(indicators, 2);
  std::cout << " -> New threshold: " << threshold << std::endl << std::endl;
  const std::vector<double> divergenceTotals = getTotalSelectionIndicators(indicators, threshold);

  // Second pass: every kept dataset adds to the matrices; outliers keep their number.
  std::cout << "Compute neutral and selected SFS:" << std::endl << std::endl;
  for (size_t i = 0; i < ingroups.size(); ++i) {
    printCleanDatasetLine(static_cast<unsigned int>(i + 1), ingroups[i].get());
    if (isOutlier(*indicators[i], threshold)) {
      std::cout << "   --> Warning: Current fixS/nS ratio is greater than the computed "
                   "threshold ! Current dataset won't be conserved !"
                << std::endl
                << std::endl;
      --keptCount;
    } else {
      collectDataset(N, synonymousProportions[i], counts, ingroups[i].get(),
                     codonAlphabet, nucleicAlphabet, geneticCode);
    }
  }

  Spectra spectra = buildSpectra(parameters, N, counts);

  std::cout << "All output files will now be written.." << std::endl << std::endl;
  writeDFEa(parameters, N, counts.synonymousSnpCounts, divergenceTotals, counts.neutral,
            counts.selected);
  writeDoFE(parameters, spectra.neutral.get(), spectra.selected.get(), divergenceTotals,
            keptCount);
  writeMainSFS(parameters, spectra.neutral.get(), spectra.selected.get(), spectra.gc.get());
  writeSummary(parameters, spectra.neutral.get(), spectra.selected.get(), spectra.gc.get(),
               loadedCount, static_cast<unsigned int>(cleaned.size()));
}

double computeThreshold(const std::vector<dvk::SelectionIndicators*>& indicators,
                        double factor) {
  std::vector<double> ratios;
  for (const dvk::SelectionIndicators* indicator : indicators) {
    ratios.push_back(indicator->get_fixSnS_ratio());
  }

  double median = 0;
  if (ratios.size() == 1) {
    median = ratios[0];
  } else if (ratios.size() > 1) {
    std::sort(ratios.begin(), ratios.end());
    const size_t middle = ratios.size() / 2;
    if (ratios.size() % 2 == 1) {
      median = ratios[middle];
    } else {
      median = (ratios[middle - 1] + ratios[middle]) * 0.5;
    }
  }

  // Unbiased variance (divided by m - 1): not a number for fewer than two ratios.
  const double variance = bpp::VectorTools::cov<double, double>(ratios, ratios, true);
  const double standardDeviation = std::sqrt(variance);
  return median + factor * standardDeviation;
}

std::vector<double> getTotalSelectionIndicators(
    const std::vector<dvk::SelectionIndicators*>& indicators, double threshold) {
  // Order of the totals: nS, nN, fixS, fixN.
  std::vector<double> totals(4, 0.0);
  for (const dvk::SelectionIndicators* indicator : indicators) {
    if (isOutlier(*indicator, threshold)) continue;
    totals[0] += indicator->get_nS();
    totals[1] += indicator->get_nN();
    totals[2] += indicator->get_fixS();
    totals[3] += indicator->get_fixN();
  }
  return totals;
}
