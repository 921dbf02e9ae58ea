// Golden files: each NAME.pa in the golden folder is translated with "xlat2 NAME.pa NAME.c"
// in a private folder; NAME.c must equal the C written, NAME.out the standard output
// (progress display taken out), standard error and exit status.  Files NAME.*.pa2 are copied
// in beside it for include directives, and every NAME.pa3 written is compared with
// NAME.NAME.pa3.  A case with a line map (NAME.pa.map, and NAME.*.pa2.map for its include files,
// as pass one writes them) is translated with -g, which writes the C line directives.
// UPDATE_GOLDEN=1 rewrites the expected files instead, for review.
// Every translation that finishes with status 0 must also be C that the compiler accepts
// (gcc -std=gnu89, syntax and types only) with a header that declares the run-time names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "harness.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> cases() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(GOLDEN_DIR))
    if (e.path().extension() == ".pa") names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

class Golden : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Golden, Translates) {
  const std::string name = GetParam();
  const fs::path golden(GOLDEN_DIR);
  const std::string input = slurp(golden / (name + ".pa"));
  TempDir dir;
  dir.write(name + ".pa", input);
  const std::string prefix = name + ".";
  for (const auto& e : fs::directory_iterator(golden)) {
    std::string file = e.path().filename().string();
    if (file == name + ".pa.map")
      dir.write(file, slurp(e.path()));
    else if (file.rfind(prefix, 0) == 0 &&
             (e.path().extension() == ".pa2" || (file.size() > 8 && file.compare(file.size() - 8, 8, ".pa2.map") == 0)))
      dir.write(file.substr(prefix.size()), slurp(e.path()));
  }

  const bool line_directives = fs::exists(golden / (name + ".pa.map"));
  RunResult r = line_directives ? run_xlat2({"-g", name + ".pa", name + ".c"}) : run_xlat2({name + ".pa", name + ".c"});
  std::string out = "--- stdout\n" + without_progress(r.out) + "--- stderr\n" + r.err +
                    "--- status " + std::to_string(r.status) + "\n";
  expect_same(golden / (name + ".out"), out, input);
  expect_same(golden / (name + ".c"), dir.read(name + ".c"), input);
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().extension() == ".pa3")
      expect_same(golden / (prefix + e.path().filename().string()), slurp(e.path()), input);

  if (r.status == 0) {
    std::string command = "gcc -std=gnu89 -fsyntax-only -w -I" COMPILE_HEADER_DIR " " + name +
                          ".c >compiler.txt 2>&1";
    EXPECT_EQ(std::system(command.c_str()), 0) << slurp(dir.path() / "compiler.txt");
  }
}

INSTANTIATE_TEST_SUITE_P(Xlat2, Golden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
