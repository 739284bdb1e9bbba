// The holder of every setting of a run: reads the command line with its
// defaults, checks the values and prints the help.
#ifndef QUORLIN_PARAMETERSMANAGEMENT_H
#define QUORLIN_PARAMETERSMANAGEMENT_H

#include <string>

/**
 * @brief Command-line parameters of Quorlin, with their defaults and checks.
 */
class ParametersManagement {
 public:
  // Sets the defaults, and prints the help and exits when fewer than two arguments are given. It
  // then reads the options; an unreadable option file or a malformed count, decimal or flag ends
  // the process with status 1.
  ParametersManagement(double version, std::string date, int argc, char** argv);
  virtual ~ParametersManagement() {}

  // Call after construction. An unknown mode becomes "local", and a gapN_seq outside 0 to 1 or a
  // kappa below 1 is reset to its default with a warning. A missing ingroup prints the help and
  // exits; an empty alignment file only reports an error.
  void checkParameters();
  // Exits with status 1 even when help is all that was asked for.
  [[noreturn]] void displayHelp();
  // Performs no check; capSampleSize uses it to lower the value.
  void set_sample_size(unsigned int sampleSize) { sample_size = sampleSize; }

  std::string get_alignement_file() const { return alignement_file; }
  std::string get_ingroup_species_name() const { return ingroup_species_name; }
  std::string get_outgroup_species_name() const { return outgroup_species_name; }
  std::string get_execution_mode() const { return execution_mode; }
  unsigned int get_min_gapN_site() const { return min_gapN_site; }
  double get_max_gapN_seq() const { return max_gapN_seq; }
  unsigned int get_tolerance_zone() const { return tolerance_zone; }
  unsigned int get_DFEa_write_start() const { return DFEa_write_start; }
  unsigned int get_DFEa_min_NS_SNP() const { return DFEa_min_NS_SNP; }
  unsigned int get_min_nb_codon() const { return min_nb_codon; }
  unsigned int get_sample_size() const { return sample_size; }
  double get_kappa() const { return kappa; }
  bool get_remove_frameshift() const { return remove_frameshift; }
  bool get_allow_internal_bc() const { return allow_internal_bc; }
  bool get_DEBUG() const { return DEBUG; }

 private:
  std::string alignement_file;
  // Holds "none" when the option is absent; checkParameters tests for that exact text.
  std::string ingroup_species_name;
  std::string outgroup_species_name;
  std::string execution_mode;
  unsigned int min_gapN_site;
  double max_gapN_seq;
  unsigned int tolerance_zone;
  unsigned int DFEa_write_start;
  unsigned int DFEa_min_NS_SNP;
  unsigned int min_nb_codon;
  unsigned int sample_size;
  double kappa;
  bool remove_frameshift;
  bool allow_internal_bc;
  bool DEBUG;

  // Set in the constructor before any option is read; both the option readers and the help text
  // use them.
  std::string default_execution_mode;
  unsigned int default_min_gapN_site;
  double default_max_gapN_seq;
  unsigned int default_tolerance_zone;
  unsigned int default_DFEa_write_start;
  unsigned int default_DFEa_min_NS_SNP;
  unsigned int default_min_nb_codon;
  unsigned int default_sample_size;
  double default_kappa;
  bool default_remove_frameshift;
  bool default_allow_internal_bc;
  bool default_DEBUG;

  double version;
  std::string date;
};

#endif
