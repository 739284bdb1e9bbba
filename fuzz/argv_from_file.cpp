// Command-line fuzzing harness: the file named by the one argument holds the
// arguments to give Quorlin, one per line, and Quorlin's own entry point (built
// from application/main.cpp with main renamed to quorlin_main) runs on them.
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

int quorlin_main(int argc, char** argv);

namespace {
// More arguments than any useful command line holds; the rest are dropped.
const std::size_t kMaxArguments = 64;
}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s FILE_OF_ARGUMENTS\n", argv[0]);
    return 2;
  }
  std::ifstream in(argv[1], std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  std::vector<std::string> arguments;
  std::string::size_type start = 0;
  while (start < bytes.size() && arguments.size() < kMaxArguments) {
    std::string::size_type end = bytes.find('\n', start);
    if (end == std::string::npos) end = bytes.size();
    arguments.push_back(bytes.substr(start, end - start));
    start = end + 1;
  }

  // argv as the system would give it: the program name, the arguments, a null.
  std::vector<char*> vector;
  std::string programName = "Quorlin";
  vector.push_back(&programName[0]);
  for (std::string& argument : arguments) vector.push_back(&argument[0]);
  vector.push_back(nullptr);
  return quorlin_main(static_cast<int>(vector.size() - 1), vector.data());
}
