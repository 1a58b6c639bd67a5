// _CPXCHANGE, called by name through the host, against iconv(3) on the same texts.
//
// iconv always converts code page 852 to Windows-1250, with its descriptor open and its output
// buffer at hand. _CPXCHANGE pays for the whole call: the name, the arguments, the result buffer
// and the run time's copy of the result.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/prose.h"
#include "host/runtime.h"
#include "tests/support/iconv.h"
#include "text/text.h"

namespace {

struct Case {
  const char* name;
  std::size_t texts;  // taken in turn
  std::size_t length;
  int target;
};

constexpr Case CASES[] = {
    {"50000 bytes, 2 to 6", 8, 50000, CPX_WIN1250},
    {"80 bytes, 2 to 6", 4096, 80, CPX_WIN1250},
    {"50000 bytes, 2 to 3", 8, 50000, CPX_BACKSPACE},
};

std::string our_name(const Case& c) { return std::string(c.name) + "/_CPXCHANGE"; }
std::string iconv_name(const Case& c) { return std::string(c.name) + "/iconv"; }

std::vector<host::Text> texts_of(const Case& c) {
  const std::vector<std::string> prose = polish_texts(c.texts, c.length);
  return {prose.begin(), prose.end()};
}

host::Value change(host::Runtime& runtime, const host::Text& text, int target) {
  return runtime.call("_CPXCHANGE", {text, CPX_LATIN2, target});
}

// Throws unless _CPXCHANGE gives the bytes that iconv gives, and adds two bytes a letter in the
// overstrike form. Gives the share of the bytes that are Polish letters.
double confirm_results(const Case& c) {
  host::Runtime runtime;
  Iconv iconv("CP852", "CP1250");
  std::size_t all_letters = 0;
  for (const host::Text& text : texts_of(c)) {
    const std::string expected = iconv.convert(text.view());
    const auto letters = static_cast<std::size_t>(
        std::count_if(expected.begin(), expected.end(), [](unsigned char b) { return b > 0x7F; }));
    const auto result = std::get<host::Text>(change(runtime, text, c.target));
    const bool right = c.target == CPX_BACKSPACE ? result.length() == c.length + 2 * letters
                                                 : result.view() == expected;
    if (!right) throw std::runtime_error(our_name(c) + " gives the wrong bytes");
    all_letters += letters;
  }
  return static_cast<double>(all_letters) / static_cast<double>(c.texts * c.length);
}

template <class Convert>
void time_conversion(benchmark::State& state, const Case& c, Convert convert) {
  const std::vector<host::Text> texts = texts_of(c);
  std::size_t next = 0;
  while (state.KeepRunning()) {
    benchmark::DoNotOptimize(convert(texts[next]));
    if (++next == texts.size()) next = 0;
  }
  state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(c.length));
}

void time_ours(benchmark::State& state, const Case& c) {
  host::Runtime runtime;
  time_conversion(state, c,
                  [&](const host::Text& text) { return change(runtime, text, c.target); });
}

void time_iconv(benchmark::State& state, const Case& c) {
  Iconv iconv("CP852", "CP1250");
  std::string out(c.length, '\0');
  time_conversion(state, c,
                  [&](const host::Text& text) { return iconv.convert(text.view(), out); });
}

// Shows the median of each benchmark's repetitions, and ends with the ratios between the medians.
class RatioReporter : public benchmark::ConsoleReporter {
 public:
  RatioReporter() : ConsoleReporter(OO_Tabular) {}

  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      if (run.aggregate_name != "median") continue;
      medians_[run.run_name.function_name] = run.GetAdjustedCPUTime();
      ConsoleReporter::ReportRuns({run});
    }
  }

  void Finalize() override {
    std::puts("");
    for (const Case& c : CASES) {
      if (!medians_.contains(our_name(c)) || !medians_.contains(iconv_name(c))) continue;
      std::printf("%-20s %5.1f times the throughput of iconv\n", c.name,
                  medians_[iconv_name(c)] / medians_[our_name(c)]);
    }
  }

 private:
  std::map<std::string, double> medians_;
};

}  // namespace

int main(int argc, char** argv) try {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 2;

  for (const Case& c : CASES) {
    std::printf("%-20s results confirmed, %.1f%% Polish letters\n", c.name,
                100 * confirm_results(c));
    benchmark::RegisterBenchmark(our_name(c).c_str(), time_ours, c)->Repetitions(5);
    benchmark::RegisterBenchmark(iconv_name(c).c_str(), time_iconv, c)->Repetitions(5);
  }
  RatioReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  benchmark::Shutdown();
  return 0;
} catch (const std::exception& error) {
  std::fprintf(stderr, "ledger-bench: %s\n", error.what());
  return 1;
}
