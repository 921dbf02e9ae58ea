// Pass two on inputs far beyond what a program normally holds: very long names and literals,
// operator chains and lists of tens of thousands of elements, nesting thousands deep, include
// cycles.  Each run must end with a translation or a diagnostic; a crash or a hang fails the
// test binary itself.  And runs in one process leave nothing behind for the next.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "harness.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string c, messages;
  bool operator==(const Outcome&) const = default;
};

// "xlat2 prog.pa prog.c" in the current folder.
Outcome translate(const TempDir& dir) {
  RunResult r = run_xlat2({"prog.pa", "prog.c"});
  return Outcome{r.status, dir.read("prog.c"), without_progress(r.out) + r.err};
}

std::string repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

// A program with the given declarations and statements.
std::string program(const std::string& declarations, const std::string& statements) {
  return "PROGRAM p;\n" + declarations + "BEGIN\n" + statements + "END.\n";
}

struct Case {
  const char* name;
  std::function<std::string()> source;
  std::vector<std::pair<std::string, std::string>> other_files;  // include files
  int status;
  std::string expected;  // in the messages when it starts with "ERROR", else in the C text
};

const std::string kLongName(100000, 'q');
const int kMany = 50000;

}  // namespace

TEST(Xlat2Limits, EndsWithATranslationOrADiagnostic) {
  const Case cases[] = {
      {"a name of 100,000 characters",
       [] { return program("VAR " + kLongName + " : integer;\n", kLongName + " := 1\n"); }, {}, 0,
       kLongName + " = 1;"},
      {"a literal of 100,000 characters",
       [] { return program("", "writeln('" + std::string(100000, 'x') + "')\n"); }, {}, 0,
       "\"%s\\n\",1,\"" + std::string(100000, 'x') + "\");"},
      {"a comment of 100,000 characters",
       [] { return program("{" + std::string(100000, 'c') + "}\n", ""); }, {}, 0,
       "/*" + std::string(100000, 'c') + "*/"},
      {"an include name of 5,000 characters",
       [] { return program("{$I " + std::string(5000, 'n') + ".pa2}\n", ""); }, {}, 1,
       "ERROR Cannot find include file [" + std::string(5000, 'n') + ".pa2]"},
      {"a sum of 50,000 terms",  // 32768 of them make -32768 in 16 bits, written as the number
       [] { return program("VAR i : integer;\n", "i := 1" + repeat(" + 1", kMany - 1) + "\n"); }, {}, 0,
       "i = (-32768)" + repeat(" + 1", kMany - 32768) + ";"},
      {"a product of 50,000 factors",
       [] { return program("VAR i : integer;\n", "i := 1" + repeat(" * 1", kMany - 1) + "\n"); }, {}, 0,
       "i = 1" + repeat(" * 1", kMany - 1) + ";"},
      {"50,000 operands of AND",
       [] { return program("VAR b : boolean;\n", "b := b" + repeat(" AND b", kMany - 1) + "\n"); }, {}, 0,
       "b = " + std::string(kMany - 1, '(') + "b" + repeat(" && b)", kMany - 1) + ";"},
      {"50,000 operands of OR",
       [] { return program("VAR b : boolean;\n", "b := b" + repeat(" OR b", kMany - 1) + "\n"); }, {}, 0,
       "b = " + std::string(kMany - 1, '(') + "b" + repeat(" || b)", kMany - 1) + ";"},
      {"50,000 strings concatenated",
       [] { return program("VAR s : string[80];\n", "s := s" + repeat(" + s", kMany - 1) + "\n"); }, {}, 0,
       repeat("XLTST_concat(2,", kMany - 1) + "s" + repeat(",s)", kMany - 1)},
      {"50,000 integer operands of AND",
       [] { return program("VAR i : integer;\n", "i := i" + repeat(" AND i", kMany - 1) + "\n"); }, {}, 0,
       "i = " + std::string(kMany - 1, '(') + "i" + repeat(" & i)", kMany - 1) + ";"},
      {"50,000 real divisions",
       [] { return program("VAR r : real;\n", "r := r" + repeat(" / r", kMany - 1) + "\n"); }, {}, 0,
       "r = " + repeat("XLT_RDIV(", kMany - 1) + "r" + repeat(", r)", kMany - 1) + ";"},
      {"50,000 sets joined",
       [] { return program("VAR st : SET OF char;\n", "st := st" + repeat(" + st", kMany - 1) + "\n"); }, {}, 0,
       repeat("XLTSOP_tsunion(", kMany - 1) + "st" + repeat(",st)", kMany - 1)},
      {"a designator of 100,000 pieces",
       [] { return program("TYPE l = ^n;\nn = RECORD f : l; v : integer END;\nVAR p : l;\ni : integer;\n",
                           "i := p" + repeat("^.f", kMany) + "^.v\n"); }, {}, 0,
       "i = p" + repeat("->f", kMany) + "->v;"},
      {"a dereference of 50,000 pointers",
       [] { return program("TYPE q = ^q;\nVAR p : q;\n", "p := p" + repeat("^", kMany) + "\n"); }, {}, 0,
       "p = " + repeat("(*", kMany) + "p" + std::string(kMany, ')') + ";"},
      {"a routine of 50,000 parameters",
       [] {
         std::string params, uses;
         for (int i = 0; i < kMany; ++i) {
           params += (i ? ";Var v" : "Var v") + std::to_string(i) + " : integer";
           uses += "v" + std::to_string(i) + " := 1;\n";
         }
         return program("PROCEDURE b(" + params + ");\nBEGIN\n" + uses + "END;\n", "");
       },
       {}, 0, "(*v49998) = 1;\n   (*v49999) = 1;\n}"},
      {"a set of 50,000 elements",
       [] { return program("VAR st : SET OF char;\n", "st := ['a'" + repeat(",'a'", kMany - 1) + "]\n"); }, {},
       0, "XLTSOP_tsmake('a'" + repeat(", 'a'", kMany - 1) + ",SETEND)"},
      {"a constant of 50,000 merged pieces",
       [] { return program("CONST c = 'a'" + repeat("#10'b'", kMany / 2) + ";\n", ""); }, {}, 0,
       "(\"a" + repeat("\\012b", kMany / 2) + "\")"},
      {"a typed constant of 50,000 elements",
       [] { return program("CONST a : ARRAY [1..2] OF integer = (1" + repeat(",1", kMany - 1) + ");\n", ""); },
       {}, 0, "{1" + repeat(", 1", kMany - 1) + "}"},
      {"50,000 indexes",
       [] { return program("VAR a : ARRAY [1..2] OF integer;\n", "a[1" + repeat(",1", kMany - 1) + "] := 1\n"); },
       {}, 1, "ERROR Too many dimensions for array/string"},
      {"10,000 nested parentheses",
       [] { return program("VAR i : integer;\n", "i := " + std::string(10000, '(') + "1" + std::string(10000, ')') + "\n"); },
       {}, 1, "ERROR yacc stack overflow"},
      {"10,000 nested compound statements",
       [] { return program("", repeat("BEGIN\n", 10000) + repeat("END;\n", 10000)); }, {}, 1,
       "ERROR yacc stack overflow"},
      {"10,000 nested IF statements",
       [] { return program("VAR i : integer;\n", repeat("IF i = 1 THEN\n", 10000) + "i := 2\n"); }, {}, 1,
       "ERROR yacc stack overflow"},
      {"10,000 nested array types",
       [] { return program("TYPE t = " + repeat("ARRAY [1..2] OF ", 10000) + "integer;\n", ""); }, {}, 1,
       "ERROR yacc stack overflow"},
      {"10,000 nested record types",
       [] { return program("TYPE t = " + repeat("RECORD a : ", 10000) + "integer" + repeat(" END", 10000) + ";\n", ""); },
       {}, 1, "ERROR yacc stack overflow"},
      {"a file that includes itself",
       [] { return program("{$I self.pa2}\n", ""); }, {{"self.pa2", "{$I self.pa2}\n"}}, 1,
       "ERROR Too many Include directives"},
      {"two files that include each other",
       [] { return program("{$I a.pa2}\n", ""); }, {{"a.pa2", "{$I b.pa2}\n"}, {"b.pa2", "{$I a.pa2}\n"}}, 1,
       "ERROR Too many Include directives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("prog.pa", c.source());
    for (const auto& [name, text] : c.other_files) dir.write(name, text);
    Outcome r = translate(dir);
    EXPECT_EQ(r.status, c.status) << r.messages.substr(0, 500);
    const std::string& where = c.expected.rfind("ERROR", 0) == 0 ? r.messages : r.c;
    EXPECT_NE(where.find(c.expected), std::string::npos) << where.substr(0, 500);
  }
}

// Every golden input translated twice in one process, all of them in between: the second
// round must give exactly what the first gave.
TEST(Xlat2Limits, RunsInOneProcessStartAfresh) {
  std::vector<fs::path> inputs;
  TempDir dir;
  for (const auto& e : fs::directory_iterator(GOLDEN_DIR)) {
    if (e.path().extension() == ".pa") inputs.push_back(e.path());
    if (e.path().extension() == ".pa2") {  // include files, under the name they are included by
      std::string file = e.path().filename().string();
      dir.write(file.substr(file.find('.') + 1), slurp(e.path()));
    }
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_GT(inputs.size(), 10u);
  std::vector<Outcome> first;
  for (const fs::path& p : inputs) {
    dir.write("prog.pa", slurp(p));
    first.push_back(translate(dir));
  }
  for (size_t i = 0; i < inputs.size(); ++i) {
    dir.write("prog.pa", slurp(inputs[i]));
    EXPECT_TRUE(translate(dir) == first[i]) << inputs[i];
  }
}
