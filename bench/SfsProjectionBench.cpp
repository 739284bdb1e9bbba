// Cost of building a spectrum from an (N+1) x (N+1) count matrix. With the sample
// size at N/2 the projection asks for O(N^3) hypergeometric probabilities, each
// three table look-ups and one exp. Run: build-*/bench/sfs_projection_bench
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "SFS.h"

namespace {

using Matrix = std::vector<std::vector<double>>;

// Row i filled in columns 0..i with fractional counts, as a collected matrix is.
Matrix randomCountMatrix(unsigned int N) {
  std::mt19937 rng(12345);
  std::uniform_real_distribution<double> count(0.0, 100.0);
  Matrix M(N + 1, std::vector<double>(N + 1, 0.0));
  for (unsigned int i = 0; i <= N; ++i) {
    for (unsigned int j = 0; j <= i; ++j) M[i][j] = count(rng);
  }
  return M;
}

void projection(benchmark::State& state, bool folded) {
  const unsigned int N = static_cast<unsigned int>(state.range(0));
  const unsigned int n = N / 2;
  const Matrix original = randomCountMatrix(N);
  for (auto _ : state) {
    // The unfolded build adds into the caller's matrix: start each run afresh
    // (an O(N^2) copy, small beside the projection).
    Matrix M = original;
    dvk::SFS sfs(N, n, M, folded);
    benchmark::DoNotOptimize(sfs.get_Hypergeometric_draw().data());
  }
  state.SetComplexityN(state.range(0));
}

void BM_UnfoldedProjection(benchmark::State& state) { projection(state, false); }
void BM_FoldedProjection(benchmark::State& state) { projection(state, true); }

BENCHMARK(BM_UnfoldedProjection)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNCubed);
BENCHMARK(BM_FoldedProjection)->Arg(50)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)
    ->Complexity(benchmark::oNCubed);

}  // namespace
