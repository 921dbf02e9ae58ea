// The xlat2 command line, the C prologue and main skeleton, and the exact form of every kind
// of diagnostic.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "harness.h"

using namespace testing_support;

namespace {

const char kPrologue[] =
    "#include\t<stdio.h>\n"
    "#include\t<string.h>\n"
    "#include\t<turbo.h>\n"
    "int XLT_paramcount;\n"
    "char **XLT_paramstr;\n"
    "unsigned char huge * XLT_mem_array = 0;\n"
    "unsigned int huge * XLT_memw_array = 0;\n";

const char kMainHeader[] = "int main (argc,argv)\nint argc;\nchar *argv[];\n";

// Translates `source` (written to prog.pa) with the C going to standard output.
RunResult translate_to_stdout(const std::string& source) {
  TempDir dir;
  dir.write("prog.pa", source);
  return run_xlat2({"prog.pa"});
}

}  // namespace

TEST(CommandLine, ThreeArgumentsPrintUsage) {
  TempDir dir;
  RunResult r = run_xlat2({"a", "b", "c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err,
            "\nTurbo Pascal Translator Pass Two\n"
            "Parameter Usage :\n"
            "xlat2 inpfile outfile\n"
            "xlat2 inpfile  => O/p to stdout\n"
            "xlat2          => I/p from stdin, O/p to stdout\n\n");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "b"));  // no file was opened
}

TEST(CommandLine, MissingInputAndUncreatableOutput) {
  TempDir dir;
  RunResult r = run_xlat2({"nofile.pa"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot find input file [nofile.pa]\n\n");

  dir.write("in.pa", "begin end.\n");
  r = run_xlat2({"in.pa", "no/such/dir/out.c"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_EQ(r.err, "Cannot find output file [no/such/dir/out.c]\n\n");
}

// With nothing to read, the state before the first declaration reduces its most common
// choice (the empty OVERLAY prefix) and then wants a routine.
TEST(CommandLine, EmptyInputWritesPrologueThenReportsSyntaxError) {
  RunResult r = translate_to_stdout("");
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out, std::string("Pass two - Translating.\n") + kPrologue + "Translated 0 lines\n" +
                       "prog.pa (1):  ERROR expecting: FUNCTION PROCEDURE\n");
}

TEST(CommandLine, OutputFileGetsOnlyTheCText) {
  TempDir dir;
  dir.write("in.pa", "BEGIN\nEND.\n");
  RunResult r = run_xlat2({"in.pa", "out.c"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out, "Pass two - Translating.\n       1\r       2\rTranslated 2 lines\n");
  EXPECT_EQ(dir.read("out.c"), std::string(kPrologue) + kMainHeader +
                                   "{\nXLT_paramcount = argc - 1;\nXLT_paramstr = argv;\n"
                                   "XLT_setup_delay();\nreturn 0;\n}\n");
}

TEST(CommandLine, StandardInputToStandardOutput) {
  TempDir dir;
  dir.write("in.pa", "BEGIN END.\n");
  std::string command = std::string(XLAT2_BINARY) + " <in.pa >out.txt 2>err.txt";
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_EQ(dir.read("err.txt"), "");
  std::string out = dir.read("out.txt");
  EXPECT_EQ(out.rfind("Pass two - Translating.\n#include\t<stdio.h>\n", 0), 0u) << out;
  EXPECT_NE(out.find("Translated 1 lines\n"), std::string::npos) << out;
  EXPECT_NE(out.find("XLT_setup_delay();\nreturn 0;\n}\n"), std::string::npos) << out;
}

TEST(MainSkeleton, CflagDirectiveBeforeTheBodyOnly) {
  struct Case {
    const char* source;
    const char* body;
  } cases[] = {
      {"{$C-}\nBEGIN\nEND.\n", "{\nXLT_paramcount = argc - 1;\nXLT_paramstr = argv;\nXLT_setup_delay();\nCFLAG = FALSE;\nreturn 0;\n}\n"},
      {"{$c+}\nBEGIN\nEND.\n", "{\nXLT_paramcount = argc - 1;\nXLT_paramstr = argv;\nXLT_setup_delay();\nCFLAG = TRUE;\nreturn 0;\n}\n"},
      {"BEGIN\n{$C-}\nEND.\n", "{\nXLT_paramcount = argc - 1;\nXLT_paramstr = argv;\nXLT_setup_delay();\nreturn 0;\n}\n"},
  };
  for (const Case& c : cases) {
    TempDir dir;
    dir.write("in.pa", c.source);
    RunResult r = run_xlat2({"in.pa", "out.c"});
    EXPECT_EQ(r.status, 0) << c.source;
    EXPECT_EQ(dir.read("out.c"), std::string(kPrologue) + kMainHeader + c.body) << c.source;
  }
}

// Each row: a program, and the diagnostic lines standard output must hold after the
// progress display is taken out.
TEST(Diagnostics, ExactForms) {
  struct Case {
    const char* source;
    const char* expected;  // standard output after "Translated" and the C text are removed
    int status;
  } cases[] = {
      // An expecting list in ascending token order, with the token and the 1-based line it
      // starts on; a syntax error fails the run.
      {"PROGRAM p;\nVAR i : integer;\nBEGIN\n  i := 1 2;\nEND.\n",
       "prog.pa (4) near \"2\":  ERROR expecting: ';' ENDB\n", 1},
      // Text after the final period: the plain form, and the run does not fail.
      {"BEGIN\nEND.\nx\n", "prog.pa (3) near \"x\":  ERROR syntax error\n", 0},
      // On the first line too the file name and line are given.
      {"VAR i : integer; BEGIN i := 1 2 END.", "prog.pa (1) near \"2\":  ERROR expecting: ';' ENDB\n", 1},
      // A token longer than 20 characters shows its first 20.
      {"BEGIN\n abcdefghijklmnopqrstuvwxyz := 1\nEND.\n",
       "prog.pa (2) near \"abcdefghijklmnopqrst\":  ERROR Unknown identifier (abcdefghijklmnopqrstuvwxyz).\n", 1},
      // At the end of input the token is empty: the last line of the file, and no near part.
      {"BEGIN\n",
       "prog.pa (1):  ERROR expecting: Const_Identifier Function_Identifier Variable_Identifier "
       "Identifier MEM MEMW PORT PORTW\n", 1},
      {"VAR x : integer;\nBEGIN\nx := 1", "prog.pa (3):  ERROR expecting: ';' ENDB\n", 1},
      // A parameter type that does not parse ends the run.
      {"PROCEDURE q(x : 5);\nBEGIN\nEND;\nBEGIN\nEND.\n",
       "prog.pa (1) near \")\":  ERROR expecting: ELLIPSIS\n"
       "prog.pa (1) near \")\":  ERROR Procedure unnesting error : modify before continuing\n", 1},
      // A warning has no ERROR word.
      {"TYPE\n  p = ^node;\n  node = RECORD a : integer; END;\nBEGIN\nEND.\n",
       "prog.pa (2) near \"node\": WARNING assuming record forward reference.\n", 0},
      {"TYPE t = whatever;\nBEGIN\nEND.\n", "prog.pa (1) near \"whatever\":  ERROR Unknown type identifier\n", 1},
  };
  for (const Case& c : cases) {
    RunResult r = translate_to_stdout(c.source);
    EXPECT_EQ(r.status, c.status) << c.source;
    std::string out = without_progress(r.out);
    // Keep only the diagnostic lines: those holding ERROR or WARNING.
    std::string diagnostics;
    size_t pos = 0;
    while (pos < out.size()) {
      size_t end = out.find('\n', pos);
      if (end == std::string::npos) end = out.size() - 1;
      std::string line = out.substr(pos, end - pos + 1);
      if (line.find("ERROR") != std::string::npos || line.find("WARNING") != std::string::npos)
        diagnostics += line;
      pos = end + 1;
    }
    EXPECT_EQ(diagnostics, c.expected) << c.source << "\nwhole output:\n" << out;
  }
}

TEST(Diagnostics, StackOverflowEndsTheParseWithStatusOne) {
  std::string source = "VAR i : integer;\nBEGIN\ni := " + std::string(2000, '(') + "1" +
                       std::string(2000, ')') + "\nEND.\n";
  RunResult r = translate_to_stdout(source);
  EXPECT_EQ(r.status, 1);
  std::string out = without_progress(r.out);
  EXPECT_NE(out.find("prog.pa (3) near \"(\":  ERROR yacc stack overflow\n"), std::string::npos) << out;
}

TEST(Diagnostics, NestingJustBelowTheStackLimitParses) {
  std::string source = "VAR i : integer;\nBEGIN\ni := " + std::string(1400, '(') + "1" +
                       std::string(1400, ')') + "\nEND.\n";
  RunResult r = translate_to_stdout(source);
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(without_progress(r.out).find("ERROR"), std::string::npos);
}
