// Golden files for pass one: each NAME.pas in the golden folder is translated with
// "xlat1 NAME.pas NAME.pa" in a private folder; NAME.pa1 must equal the normalised text,
// NAME.out the standard output (progress display taken out), standard error and exit status.
// Other files NAME.* are copied in beside it for include directives (without the NAME.
// prefix), and every include output written (name ending in 2) is compared with NAME.<file>.  UPDATE_GOLDEN=1 rewrites the
// expected files instead, for review.  A translation without diagnostics then goes through xlat2
// and the C compiler (gcc -std=gnu89, syntax and types only): the two passes fit together,
// and the C is compared with NAME.c.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "test_files.h"
#include "translator.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

std::vector<std::string> cases() {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(XLAT1_GOLDEN_DIR)) {
    std::string file = e.path().filename().string();
    if (e.path().extension() == ".pas" && file.find('.') == file.rfind('.'))
      names.push_back(e.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class Xlat1Golden : public ::testing::TestWithParam<std::string> {};

}  // namespace

TEST_P(Xlat1Golden, Translates) {
  const std::string name = GetParam();
  const fs::path golden(XLAT1_GOLDEN_DIR);
  const std::string input = slurp(golden / (name + ".pas"));
  TempDir dir;
  dir.write(name + ".pas", input);
  const std::string prefix = name + ".";
  for (const auto& e : fs::directory_iterator(golden)) {
    std::string file = e.path().filename().string();
    if (file.rfind(prefix, 0) == 0 && file != name + ".pas" && e.path().extension() != ".pa1" &&
        e.path().extension() != ".out" && e.path().extension() != ".c" &&
        file.back() != '2')
      dir.write(file.substr(prefix.size()), slurp(e.path()));
  }

  std::vector<std::string> args{"xlat1", name + ".pas", name + ".pa"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  MemStream out, err;
  int status = xlat1::xlat1_main(static_cast<int>(argv.size()), argv.data(), out.f, err.f);
  const std::string errors = err.take();
  std::string report = "--- stdout\n" + without_progress(out.take()) + "--- stderr\n" + errors +
                       "--- status " + std::to_string(status) + "\n";
  expect_same(golden / (name + ".out"), report, input);
  expect_same(golden / (name + ".pa1"), dir.read(name + ".pa"), input);
  // Include outputs: the include's name with its last character replaced by 2.
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string() != name + ".pa" && e.path().filename().string().back() == '2')
      expect_same(golden / (prefix + e.path().filename().string()), slurp(e.path()), input);

  if (status == 0 && errors.empty()) {
    std::string pass2 = std::string(XLAT2_BINARY) + " " + name + ".pa " + name + ".c >pass2.txt 2>&1";
    EXPECT_EQ(std::system(pass2.c_str()), 0) << slurp(dir.path() / "pass2.txt");
    EXPECT_EQ(slurp(dir.path() / "pass2.txt").find("ERROR"), std::string::npos)
        << slurp(dir.path() / "pass2.txt");
    expect_same(golden / (name + ".c"), dir.read(name + ".c"), input);
    std::string cc = "gcc -std=gnu89 -fsyntax-only -w -I" COMPILE_HEADER_DIR " " + name + ".c >cc.txt 2>&1";
    EXPECT_EQ(std::system(cc.c_str()), 0) << slurp(dir.path() / "cc.txt");
  }
}

INSTANTIATE_TEST_SUITE_P(Xlat1, Xlat1Golden, ::testing::ValuesIn(cases()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });
