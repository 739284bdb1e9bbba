// The floor of a whole run: Bio++ reading the alignment file alone, with its
// name check off, into one VectorSequenceContainer over the tool's nucleic
// alphabet. Prints the number of records and the elapsed seconds.
// Usage: bare_fasta_read FILE
#include <chrono>
#include <iostream>
#include <memory>

#include <Bpp/Seq/Container/VectorSequenceContainer.h>
#include <Bpp/Seq/Io/Fasta.h>

#include "CustomNucleicAlphabet.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "Usage: " << argv[0] << " FILE" << std::endl;
    return 2;
  }
  const dvk::CustomNucleicAlphabet alphabet;
  const auto start = std::chrono::steady_clock::now();
  // 100 characters per line, the name check off.
  bpp::Fasta fasta(100, false);
  std::unique_ptr<bpp::VectorSequenceContainer> sequences(
      fasta.readSequences(argv[1], &alphabet));
  const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
  std::cout << "records " << sequences->getNumberOfSequences() << " seconds " << elapsed.count()
            << std::endl;
  return 0;
}
