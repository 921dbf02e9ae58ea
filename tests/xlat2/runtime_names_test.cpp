// The list of run-time names is complete: every run-time name written anywhere in the
// translator's sources is on it, and so is every name of the built-in routines' templates.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include "runtime_names.h"

namespace fs = std::filesystem;

TEST(RuntimeNames, EveryNameTheWritersUseIsListed) {
  std::vector<std::string> list = xlat2::rt::runtime_names();
  std::set<std::string> listed(list.begin(), list.end());
  // Names the generated file defines itself.
  const std::set<std::string> own = {"XLT_paramcount", "XLT_paramstr", "XLT_mem_array",
                                     "XLT_memw_array", "XLT_initialise_statics", "XLT_layout"};
  const std::regex name(R"(\b(XLT[A-Z]*_[A-Za-z_]+|UNSP_\w+|TURBOSET|FILE_INFO|SETEND|SETTO|INIT_STR_PASS_BY_VALUE|STR_PASS_BY_VALUE)\b)");
  int seen = 0;
  for (const auto& e : fs::directory_iterator(XLAT2_SOURCE_DIR)) {
    std::string ext = e.path().extension().string();
    if (ext != ".cpp" && ext != ".h" && ext != ".y") continue;
    std::ifstream f(e.path());
    std::stringstream text;
    text << f.rdbuf();
    std::string s = text.str();
    for (std::sregex_iterator it(s.begin(), s.end(), name), end; it != end; ++it) {
      std::string n = (*it)[1];
      if (own.count(n) || n.back() == '_') continue;  // a template's stem such as XLTM_%c
      ++seen;
      EXPECT_TRUE(listed.count(n)) << n << " in " << e.path().filename();
    }
  }
  EXPECT_GT(seen, 40);
  for (const char* n : {"XLTM_I_abs", "XLTM_R_abs", "XLTST_I_val", "XLTF_write", "XLTR_mark", "XLT_PRED"})
    EXPECT_TRUE(listed.count(n)) << n;
  EXPECT_FALSE(listed.count("return"));
}
