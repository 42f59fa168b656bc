#pragma once

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <cstdlib>
#include <exception>

namespace Tovrane::Bench {

/// The body of a benchmark program's `main`: reads the benchmark flags, then `run`s, which registers and runs
/// the benchmarks. A failure is told under the program's name.
inline int benchMain(int argc, char** argv, const char* program, void (*run)()) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    try {
        run();
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}: {}\n", program, failure.what());
        return EXIT_FAILURE;
    }
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}

}  // namespace Tovrane::Bench
