// The result writers: the summary file, the spectrum table, the DoFE and DFEa
// input files and the empty placeholders of a one-species run in "galaxy" mode.
// Each call names its file, opens it with truncation, writes it whole and closes
// it before returning; the stream keeps its default format (six significant
// digits), so every double is printed as the stream renders it.
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>
#include <vector>

#include <Bpp/Io/FileTools.h>
#include <Bpp/Text/StringTokenizer.h>

#include "Quorlin.h"
#include "SFSneutral.h"
#include "SFSneutralGC.h"
#include "SFSselected.h"

namespace {

// Positions of the four values in the divergence totals.
const std::size_t TOTAL_NS = 0;
const std::size_t TOTAL_NN = 1;
const std::size_t TOTAL_FIXS = 2;
const std::size_t TOTAL_FIXN = 3;

// Opens a result file for output with truncation; a file that cannot be
// created or opened ends the run.
void openResultFile(std::ofstream& out, const std::string& fileName) {
  out.open(fileName.c_str(), std::ios::out | std::ios::trunc);
  if (!out.is_open()) {
    std::cerr << "Error: Cannot create/open file: " << fileName << std::endl;
    exit(1);
  }
}

// Closes a result file and makes sure that everything written reached it: a
// write or close that failed (a full disk, for instance) would otherwise leave
// a truncated file behind a run that ends normally. The run then stops, and a
// plain file holding only part of the results is removed, so that no truncated
// file can be taken for a complete one; anything else under that name (a link
// to a device, for instance) is left as it is.
void closeResultFile(std::ofstream& out, const std::string& fileName) {
  errno = 0;
  out.close();
  if (out.fail()) {
    const int writeError = errno;
    struct stat status;
    if (lstat(fileName.c_str(), &status) == 0 && S_ISREG(status.st_mode)) {
      std::remove(fileName.c_str());
    }
    std::cerr << "Error: Cannot write file: " << fileName;
    if (writeError != 0) std::cerr << " (" << std::strerror(writeError) << ")";
    std::cerr << std::endl;
    exit(1);
  }
}

}  // namespace

std::string resultFileName(ParametersManagement* parameters, const std::string& suffix,
                           const std::string& galaxyName) {
  if (parameters->get_execution_mode() != "local") return galaxyName;

  const std::string path = parameters->get_alignement_file();
  std::string name = bpp::FileTools::getFileName(path, bpp::FileTools::DIR_SEP) + suffix;
  if (name == suffix) {
    // No extension to strip: the last non-empty component of the path is the base.
    bpp::StringTokenizer components(path, "/", false, false);
    if (components.numberOfRemainingTokens() == 0) {
      std::cerr << "Error: Cannot build a result file name from the input path: " << path
                << std::endl;
      exit(1);
    }
    name = components.getToken(components.numberOfRemainingTokens() - 1) + suffix;
  }
  return name;
}

void writeSummary(ParametersManagement* parameters, dvk::SFSneutral* neutral,
                  dvk::SFSselected* selected, dvk::SFSneutralGC* gc,
                  unsigned int loadedCount, unsigned int cleanedCount) {
  const std::string fileName = resultFileName(parameters, ".SFS_sum", "Quorlin_Summary");
  const double conservedPercentage =
      (static_cast<double>(cleanedCount) / static_cast<double>(loadedCount)) * 100.0;
  const unsigned int rejectedCount = loadedCount - cleanedCount;
  const double gcMaj = gc->get_GC_maj();
  const double gcMin = gc->get_GC_min();

  std::ofstream out;
  openResultFile(out, fileName);
  out << "Analysis summary:\n"
      << "\n"
      << " -> Number of conserved datasets: " << cleanedCount << " (" << conservedPercentage
      << " %)\n"
      << " -> Number of rejected datasets: " << rejectedCount << "\n"
      << "\n"
      << "Non-synonymous SNP data:\n"
      << "\n"
      << " -> Number of non-synonymous SNP: "
      << std::round(selected->get_total_number_of_non_synonymous_SNP()) << "\n"
      << " -> Average minor allele frequency of non-synonymous SNPs: "
      << selected->get_average_allele_frequency_N() << "\n"
      << " -> Tajima's D (non-synonymous SNPs): " << selected->get_tajimasD_N() << "\n"
      << "\n"
      << "Synonymous SNP data:\n"
      << "\n"
      << " -> Number of synonymous SNP: "
      << std::round(neutral->get_total_number_of_synonymous_SNP()) << "\n"
      << " -> Average minor allele frequency of synonymous SNPs: "
      << neutral->get_average_allele_frequency_S() << "\n"
      << " -> Tajima's D (synonymous SNPs): " << neutral->get_tajimasD_S() << "\n"
      << "\n"
      << "Other data:\n"
      << "\n"
      << " -> Number of AT<->GC synonymous SNP: "
      << std::round((gcMin + gcMaj) + gc->get_GC_equal()) << "\n"
      << " -> Number of AT<->GC synonymous SNP with majoritary GC allele (Maj): "
      << std::round(gcMaj) << "\n"
      << " -> Number of AT<->GC synonymous SNP with minoritary GC allele (Min): "
      << std::round(gcMin) << "\n"
      // No guard: with no Maj and no Min SNP the ratio is 0/0, not a number.
      << " -> Ratio of AT<->GC synonymous SNP with majoritary GC allele (Maj / (Maj + Min)): "
      << gcMaj / (gcMaj + gcMin) << "\n";
  closeResultFile(out, fileName);
}

void writeMainSFS(ParametersManagement* parameters, dvk::SFSneutral* neutral,
                  dvk::SFSselected* selected, dvk::SFSneutralGC* gc) {
  const std::vector<double> gcSpectrum = gc->get_Hypergeometric_draw();
  const std::vector<double> neutralSpectrum = neutral->get_Hypergeometric_draw();
  const std::vector<double> selectedSpectrum = selected->get_Hypergeometric_draw();
  const unsigned int n = parameters->get_sample_size();
  const unsigned int h = n / 2;
  const std::string fileName = resultFileName(parameters, ".SFS", "Quorlin_SFS");

  std::ofstream out;
  openResultFile(out, fileName);
  out << "GC_allele_frequency\tnb_SNP_syno_unfolded\tminor_allele_frequency\tnb_SNP_syno\t"
         "nb_SNP_nonsyno\n";
  // The AT<->GC spectrum is unfolded (classes 1..n-1); the two others are folded
  // (classes 1..h), so the lines above h hold two fields only.
  for (unsigned int i = 1; i < n; ++i) {
    out << i << "\t" << gcSpectrum.at(i);
    if (i <= h) {
      out << "\t" << i << "\t" << neutralSpectrum.at(i) << "\t" << selectedSpectrum.at(i);
    }
    out << "\n";
  }
  closeResultFile(out, fileName);
}

void writeEmptyFileForGalaxy(std::string fileName) {
  std::ofstream out;
  openResultFile(out, fileName);
  closeResultFile(out, fileName);
}

void writeDoFE(ParametersManagement* parameters, dvk::SFSneutral* neutral,
               dvk::SFSselected* selected, const std::vector<double>& divergenceTotals,
               unsigned int keptCount) {
  const std::vector<double> selectedSpectrum = selected->get_Hypergeometric_draw();
  const std::vector<double> neutralSpectrum = neutral->get_Hypergeometric_draw();
  const unsigned int n = parameters->get_sample_size();
  const unsigned int h = n / 2;
  const std::string fileName = resultFileName(parameters, ".SFS_DoFE", "Quorlin_SFS_DoFE");

  std::ofstream out;
  openResultFile(out, fileName);
  out << parameters->get_alignement_file() << " (" << keptCount << " genes)\n";
  out << "all_genes\t" << n;
  // Non-synonymous block first: its SNP count plus class 0, then classes 1..h.
  out << "\t" << (selected->get_total_number_of_non_synonymous_SNP() + selectedSpectrum.at(0));
  for (unsigned int i = 1; i <= h; ++i) out << "\t" << selectedSpectrum.at(i);
  out << "\t" << (neutral->get_total_number_of_synonymous_SNP() + neutralSpectrum.at(0));
  for (unsigned int i = 1; i <= h; ++i) out << "\t" << neutralSpectrum.at(i);
  out << "\t" << divergenceTotals.at(TOTAL_NN) << "\t" << divergenceTotals.at(TOTAL_FIXN)
      << "\t" << divergenceTotals.at(TOTAL_NS) << "\t" << divergenceTotals.at(TOTAL_FIXS)
      << "\n";
  closeResultFile(out, fileName);
}

unsigned int determineValidData(ParametersManagement* parameters, unsigned int N,
                                const std::vector<unsigned int>& synonymousSnpCounts,
                                std::vector<bool>& validRows) {
  const unsigned int writeStart = parameters->get_DFEa_write_start();
  const unsigned int minSnp = parameters->get_DFEa_min_NS_SNP();
  validRows.assign(static_cast<std::size_t>(N) + 1, false);
  unsigned int validCount = 0;
  // A row is written from the first row asked for on, when it holds at least
  // the asked number of synonymous SNPs.
  for (unsigned int t = 0; t <= N; ++t) {
    if (t < writeStart) continue;
    if (synonymousSnpCounts.at(t) < minSnp) continue;
    validRows[t] = true;
    ++validCount;
  }
  return validCount;
}

void writeDFEa(ParametersManagement* parameters, unsigned int N,
               const std::vector<unsigned int>& synonymousSnpCounts,
               const std::vector<double>& divergenceTotals, const CountMatrix& neutral,
               const CountMatrix& selected) {
  std::vector<bool> validRows(static_cast<std::size_t>(N) + 1, false);
  const unsigned int validCount =
      determineValidData(parameters, N, synonymousSnpCounts, validRows);
  const std::string fileName = resultFileName(parameters, ".SFS_DFEa", "Quorlin_SFS_DFEa");

  std::ofstream out;
  openResultFile(out, fileName);
  out << "1\n" << validCount << "\n";
  for (unsigned int t = 0; t <= N; ++t) {
    if (validRows[t]) out << t << "\n";
  }
  out << "1\n"
      << divergenceTotals.at(TOTAL_NN) << "\n"
      << divergenceTotals.at(TOTAL_FIXN) << "\n"
      << divergenceTotals.at(TOTAL_NS) << "\n"
      << divergenceTotals.at(TOTAL_FIXS) << "\n";
  // Each valid row t as two lines, neutral then selected, columns 0..t, every
  // value followed by one blank.
  for (unsigned int t = 0; t <= N; ++t) {
    if (!validRows[t]) continue;
    for (const CountMatrix* matrix : {&neutral, &selected}) {
      const std::vector<double>& row = matrix->at(t);
      for (unsigned int j = 0; j <= t; ++j) out << row.at(j) << " ";
      out << "\n";
    }
  }
  closeResultFile(out, fileName);
}
