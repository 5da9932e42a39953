// Times a step, drawing, loading and saving. The options are those of the benchmark library.

#include <iostream>
#include <string_view>

#include <benchmark/benchmark.h>

namespace {

constexpr std::string_view USAGE =
    "usage: kelvantor_bench [--benchmark_filter=REGEX] [--benchmark_OPTION=VALUE...]\n"
    "Times a step, drawing, loading and saving. --help lists every option.";

void PrintHelp() {
  std::cout << USAGE << "\n\n" << std::flush;
  benchmark::PrintDefaultHelp();
}

}  // namespace

int main(int argc, char** argv) {
  // Takes out the options that it knows, and answers --help.
  benchmark::Initialize(&argc, argv, PrintHelp);
  if (argc > 1) {
    std::cerr << argv[0] << ": unknown option " << argv[1] << '\n' << USAGE << '\n';
    return 2;
  }
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
}
