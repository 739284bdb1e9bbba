// The stages of one Quorlin run (banners, loading, cleaning, count-matrix
// collection, the two analysis pipelines and the result writers), as free
// functions called by the entry point in main.cpp and by the tests.
#ifndef QUORLIN_QUORLIN_H
#define QUORLIN_QUORLIN_H

#include <string>
#include <vector>

#include <Bpp/Seq/Alphabet/CodonAlphabet.h>
#include <Bpp/Seq/Alphabet/NucleicAlphabet.h>
#include <Bpp/Seq/GeneticCode/StandardGeneticCode.h>
#include <Bpp/Seq/Site.h>
#include <Bpp/PopGen/PolymorphismSequenceContainer.h>

#include "ParametersManagement.h"

namespace dvk {
class SelectionIndicators;
class SFSneutral;
class SFSselected;
class SFSneutralGC;
class SynonymousPositionTable;
}  // namespace dvk

// One polymorphism container of codon sequences per contig run, in file order.
typedef std::vector<bpp::PolymorphismSequenceContainer*> DatasetList;
// A square table of doubles: row = typed ingroup sequences, column = allele count.
typedef std::vector<std::vector<double>> CountMatrix;

// Program version and update date shown by the banners and the help.
extern const double quorlin_version;

// ---- Entry point, start-up and loading (Quorlin.cpp) ----
void displayWelcomeMessage(ParametersManagement* parameters);
void displayGoodbyeMessage();
DatasetList loadAlignmentFile(ParametersManagement* parameters,
                              const bpp::CodonAlphabet* codonAlphabet,
                              const bpp::NucleicAlphabet* nucleicAlphabet);
// The update date of the program, defined with the version in CMakeLists.txt.
std::string versionDate();

// ---- Cleaning stage and sample-size cap (CleaningStage.cpp) ----
DatasetList cleanAlignmentData(ParametersManagement* parameters, DatasetList& loaded,
                               const bpp::CodonAlphabet* codonAlphabet);
// Lowers the sample size to the largest focal count of the cleaned datasets.
void capSampleSize(ParametersManagement* parameters, const DatasetList& cleaned);

// ---- Count-matrix collection (SfsCollection.cpp) ----
double determineSynonymousSitesProportion(ParametersManagement* parameters,
                                          bpp::PolymorphismSequenceContainer* ingroup,
                                          const bpp::CodonAlphabet* codonAlphabet,
                                          bpp::StandardGeneticCode* geneticCode);
// The same with the per-codon table of the run's genetic code and kappa, which
// the pipelines build once for all their datasets.
double determineSynonymousSitesProportion(const dvk::SynonymousPositionTable& positions,
                                          bpp::PolymorphismSequenceContainer* ingroup);
void collectSfsData(unsigned int N, double synonymousProportion,
                    std::vector<unsigned int>& synonymousSnpCounts, CountMatrix& neutral,
                    CountMatrix& gc, CountMatrix& selected,
                    bpp::PolymorphismSequenceContainer* ingroup,
                    const bpp::CodonAlphabet* codonAlphabet,
                    const bpp::NucleicAlphabet* nucleicAlphabet,
                    const bpp::StandardGeneticCode* geneticCode);
void replaceUnresolvedCharInCodonSite(bpp::Site& site, const bpp::CodonAlphabet* codonAlphabet,
                                      unsigned int numberOfSequences, unsigned int rank);
bool isSynonymousSite(bpp::Site& site, unsigned int numberOfSequences,
                      const bpp::CodonAlphabet* codonAlphabet,
                      const bpp::StandardGeneticCode* geneticCode, int rank);
void addConstantSites(unsigned int N, double synonymousProportion, CountMatrix& neutral,
                      CountMatrix& selected, const std::vector<double>& constant,
                      const std::vector<double>& synonymous,
                      const std::vector<double>& nonSynonymous);

// ---- Analysis pipelines and outlier threshold (AnalysisPipelines.cpp) ----
void oneSpeciesAnalysis(ParametersManagement* parameters, DatasetList& cleaned,
                        unsigned int loadedCount, unsigned int N,
                        const bpp::CodonAlphabet* codonAlphabet,
                        const bpp::NucleicAlphabet* nucleicAlphabet,
                        bpp::StandardGeneticCode* geneticCode);
void twoSpeciesAnalysis(ParametersManagement* parameters, DatasetList& cleaned,
                        unsigned int loadedCount, unsigned int N,
                        const bpp::CodonAlphabet* codonAlphabet,
                        const bpp::NucleicAlphabet* nucleicAlphabet,
                        bpp::StandardGeneticCode* geneticCode);
double computeThreshold(const std::vector<dvk::SelectionIndicators*>& indicators, double factor);
std::vector<double> getTotalSelectionIndicators(
    const std::vector<dvk::SelectionIndicators*>& indicators, double threshold);

// ---- Result writers (ResultWriters.cpp) ----
void writeSummary(ParametersManagement* parameters, dvk::SFSneutral* neutral,
                  dvk::SFSselected* selected, dvk::SFSneutralGC* gc,
                  unsigned int loadedCount, unsigned int cleanedCount);
void writeMainSFS(ParametersManagement* parameters, dvk::SFSneutral* neutral,
                  dvk::SFSselected* selected, dvk::SFSneutralGC* gc);
void writeEmptyFileForGalaxy(std::string fileName);
void writeDoFE(ParametersManagement* parameters, dvk::SFSneutral* neutral,
               dvk::SFSselected* selected, const std::vector<double>& divergenceTotals,
               unsigned int keptCount);
void writeDFEa(ParametersManagement* parameters, unsigned int N,
               const std::vector<unsigned int>& synonymousSnpCounts,
               const std::vector<double>& divergenceTotals, const CountMatrix& neutral,
               const CountMatrix& selected);
unsigned int determineValidData(ParametersManagement* parameters, unsigned int N,
                                const std::vector<unsigned int>& synonymousSnpCounts,
                                std::vector<bool>& validRows);
// The name of a result file: "local" mode builds it from the input path and the
// suffix, "galaxy" mode uses the fixed name.
std::string resultFileName(ParametersManagement* parameters, const std::string& suffix,
                           const std::string& galaxyName);

#endif
