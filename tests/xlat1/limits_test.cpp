// Pass one on inputs far beyond what a source normally holds: very long names and literals,
// long expressions, nesting thousands deep, include cycles.  Each run must end with a
// translation or a diagnostic; a crash or a hang fails the test binary itself.  And runs in
// one process leave nothing behind for the next: the same input gives the same result again.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "test_files.h"
#include "translator.h"

using namespace testing_support;
namespace fs = std::filesystem;

namespace {

struct Outcome {
  int status;
  std::string out, err;
  bool operator==(const Outcome&) const = default;
};

// "xlat1 prog.pas prog.pa" in the current folder; `out` is the normalised text written.
Outcome translate(const TempDir& dir) {
  std::vector<std::string> args{"xlat1", "prog.pas", "prog.pa"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  MemStream out, err;
  int status = xlat1::xlat1_main(static_cast<int>(argv.size()), argv.data(), out.f, err.f);
  out.take();
  return Outcome{status, dir.read("prog.pa"), err.take()};
}

std::string repeat(const std::string& text, int times) {
  std::string s;
  for (int i = 0; i < times; ++i) s += text;
  return s;
}

int temporary_files(const TempDir& dir) {
  int n = 0;
  for (const auto& e : fs::directory_iterator(dir.path()))
    if (e.path().filename().string().rfind("TC", 0) == 0) ++n;
  return n;
}

struct Case {
  const char* name;
  std::function<std::string()> source;
  std::vector<std::pair<std::string, std::string>> other_files;  // include files
  int status;
  std::string expected;  // in the diagnostics, or in the output when there are none
};

const std::string kLongName(100000, 'q');

}  // namespace

TEST(Xlat1Limits, EndsWithATranslationOrADiagnostic) {
  const Case cases[] = {
      {"a name of 100,000 characters",
       [] { return "program p; var " + kLongName + ": integer; begin " + kLongName + " := 1 end.\n"; },
       {}, 0, "VAR\n" + kLongName + " : integer;\nBEGIN \n" + kLongName + " := 1;"},
      {"a literal of 100,000 characters",
       [] { return "program p; begin writeln('" + std::string(100000, 'x') + "') end.\n"; },
       {}, 0, "writeln ('" + std::string(100000, 'x') + "');"},
      {"a comment of 100,000 characters",
       [] { return "program p; {" + std::string(100000, 'c') + "} begin end.\n"; },
       {}, 0, "{" + std::string(100000, 'c') + "}"},
      {"an include name of 5,000 characters",
       [] { return "program p; {$I " + std::string(5000, 'n') + "} begin end.\n"; },
       {}, 1, "Cannot find include file [" + std::string(5000, 'n') + ".pas]"},
      {"a sum of 50,000 terms",
       [] { return "program p; var i: integer; begin i := 1" + repeat(" + 1", 49999) + " end.\n"; },
       {}, 0, "i := 1" + repeat(" + 1", 49999)},
      {"a designator of 100,000 pieces",
       [] { return "program p; type l = ^n; n = record f: l; v: integer end; var p: l; i: integer;\n"
                   "begin i := p" + repeat("^.f", 50000) + "^.v end.\n"; },
       {}, 0, "i := p" + repeat("^.f", 50000) + "^.v;"},
      {"a WITH statement of 50,000 variables",
       [] { return "program p; type r = record a: integer end; var x: r; begin with x" +
                   repeat(", x", 49999) + " do a := 1 end.\n"; },
       {}, 0, "BEGIN \nx.a := 1;"},
      {"a routine using 50,000 variables of the routine around it",
       [] {
         std::string names, uses;
         for (int i = 0; i < 50000; ++i) {
           names += (i ? ", v" : "v") + std::to_string(i);
           uses += "v" + std::to_string(i) + " := 1; ";
         }
         return "program p; procedure a; var " + names + ": integer;\nprocedure b; begin " + uses +
                "end;\nbegin b end;\nbegin a end.\n";
       },
       {}, 0, "Var v49998 : integer;Var v49999 : integer);\nBEGIN \nv0 := 1;"},
      {"10,000 nested parentheses",
       [] { return "program p; var i: integer; begin i := " + std::string(10000, '(') + "1" +
                   std::string(10000, ')') + " end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested compound statements",
       [] { return "program p; begin " + repeat("begin ", 10000) + repeat("end; ", 10000) + "end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested IF statements",
       [] { return "program p; var i: integer; begin " + repeat("if i = 1 then ", 10000) + "i := 2 end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested WITH statements",
       [] { return "program p; type r = record a: integer end; var x: r; begin " +
                   repeat("with x do ", 10000) + "a := 1 end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested array types",
       [] { return "program p; type t = " + repeat("array[1..2] of ", 10000) + "integer; begin end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested record types",
       [] { return "program p; type t = " + repeat("record a: ", 10000) + "integer" +
                   repeat(" end", 10000) + "; begin end.\n"; },
       {}, 1, "yacc stack overflow"},
      {"10,000 nested procedures",
       [] {
         std::string s = "program p;\n";
         for (int i = 0; i < 10000; ++i) s += "procedure r" + std::to_string(i) + ";\n";
         return s + repeat("begin end;\n", 10000) + "begin end.\n";
       },
       {}, 1, "Procedure nested too deeply"},
      {"a file that includes itself",
       [] { return "program p; {$I self} begin end.\n"; }, {{"self.pas", "{$I self}\n"}}, 1,
       "Too many Include directives"},
      {"a fatal error while a routine begun in an include file is held",
       [] {
         return "program p; procedure a; begin end;\n"
                "procedure d(x: integer); exter{$I part}nal 'g.bin';\nbegin end.\n";
       },
       {{"part.pas", "procedure e; begin end;\nprocedure f; var k: integer; begin k := 0 end;\n"}}, 1,
       "Invalid procedure declaration."},
      {"routines nested too deeply in an include file",
       [] { return "program p; {$I n16} begin end.\n"; },
       {{"n16.pas",
         [] {
           std::string s;
           for (int i = 0; i <= 16; ++i) s += "procedure p" + std::to_string(i) + ";\n";
           return s + repeat("begin end;\n", 17);
         }()}},
       1, "Procedure nested too deeply"},
      {"an unterminated string in a routine of an include file",
       [] { return "program p; {$I bad} begin end.\n"; },
       {{"bad.pas", "procedure q; begin writeln('abc); end;\n"}}, 1, "Unexpected end of input"},
      {"two files that include each other",
       [] { return "program p; {$I a} begin end.\n"; }, {{"a.pas", "{$I b}\n"}, {"b.pas", "{$I a}\n"}},
       1, "Too many Include directives"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempDir dir;
    dir.write("prog.pas", c.source());
    for (const auto& [name, text] : c.other_files) dir.write(name, text);
    Outcome r = translate(dir);
    EXPECT_EQ(r.status, c.status) << r.err.substr(0, 500);
    const std::string& where = r.err.empty() ? r.out : r.err;
    EXPECT_NE(where.find(c.expected), std::string::npos) << where.substr(0, 500);
    EXPECT_EQ(temporary_files(dir), 0);
  }
}

// Every golden input translated twice in one process, all of them in between: the second
// round must give exactly what the first gave.
TEST(Xlat1Limits, RunsInOneProcessStartAfresh) {
  std::vector<fs::path> inputs;
  for (const auto& e : fs::directory_iterator(XLAT1_GOLDEN_DIR)) {
    std::string file = e.path().filename().string();
    if (e.path().extension() == ".pas" && file.find('.') == file.rfind('.')) inputs.push_back(e.path());
  }
  std::sort(inputs.begin(), inputs.end());
  ASSERT_GT(inputs.size(), 10u);
  TempDir dir;
  for (const auto& e : fs::directory_iterator(XLAT1_GOLDEN_DIR)) {  // include files
    std::string file = e.path().filename().string();
    size_t dot = file.find('.');
    if (dot != file.rfind('.') && e.path().extension() == ".pas") dir.write(file.substr(dot + 1), slurp(e.path()));
  }
  std::vector<Outcome> first;
  for (const fs::path& p : inputs) {
    dir.write("prog.pas", slurp(p));
    first.push_back(translate(dir));
  }
  for (size_t i = 0; i < inputs.size(); ++i) {
    dir.write("prog.pas", slurp(inputs[i]));
    EXPECT_TRUE(translate(dir) == first[i]) << inputs[i];
  }
  EXPECT_EQ(temporary_files(dir), 0);
}
