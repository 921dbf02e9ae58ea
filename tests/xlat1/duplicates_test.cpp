// A name declared twice in one scope stops pass one; a name of an inner scope, a field, the
// body of a FORWARD routine and a new meaning of a predefined name are no duplicates.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "test_files.h"
#include "translator.h"

using namespace testing_support;

namespace {

struct Outcome {
  int status;
  std::string err;
};

Outcome translate(const TempDir& dir, const std::string& source) {
  dir.write("p.pas", source);
  std::vector<std::string> args{"xlat1", "p.pas", "p.pa"};
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  MemStream out, err;
  Outcome r;
  r.status = xlat1::xlat1_main(static_cast<int>(argv.size()), argv.data(), out.f, err.f);
  r.err = err.take();
  return r;
}

}  // namespace

// Each program repeats its name at the start of line 3, where the diagnostic points.
TEST(Xlat1Duplicates, StopTheRun) {
  TempDir dir;
  struct Case {
    const char* name;
    const char* source;
  } cases[] = {
      {"x", "program d;\nvar x: integer; type\nx = real;\nbegin end.\n"},
      {"a", "program d;\nvar a, b,\na: integer;\nbegin end.\n"},
      {"c", "program d;\nconst c = 1; var\nc: integer;\nbegin end.\n"},
      {"t", "program d;\ntype t = integer;\nt = real;\nbegin end.\n"},
      {"t", "program d;\ntype t = integer; var\nt: real;\nbegin end.\n"},
      {"l", "program d;\nlabel l,\nl;\nbegin end.\n"},
      {"red2", "program d;\nvar red2: integer; type c = (\nred2, blue2);\nbegin end.\n"},
      {"red2", "program d;\ntype c = (red2, blue2,\nred2);\nbegin end.\n"},
      {"p", "program d;\nvar p: integer; procedure\np; begin end;\nbegin end.\n"},
      {"p", "program d;\nprocedure p; begin end; var\np: integer;\nbegin end.\n"},
      {"p", "program d;\nprocedure p; begin end; procedure\np; begin end;\nbegin end.\n"},
      {"f", "program d;\nfunction f: integer; begin f := 1 end; function\nf: integer; begin f := 2 end;\nbegin end.\n"},
      {"f", "program d;\nfunction f: integer; begin f := 1 end; function\nf; begin f := 2 end;\nbegin end.\n"},
      // A FORWARD routine has one body.
      {"p", "program d;\nprocedure p; forward; procedure p; begin end; procedure\np; begin end;\nbegin end.\n"},
      // Parameters, and the locals and nested routines beside them.
      {"a", "program d;\nprocedure p(a: integer; var\na: real); begin end;\nbegin end.\n"},
      {"a", "program d;\nprocedure p(a: integer); var\na: real; begin end;\nbegin end.\n"},
      {"q", "program d;\nprocedure p(q: integer); procedure\nq; begin end; begin end;\nbegin end.\n"},
      {"a", "program d;\nprocedure p(a: integer); forward; procedure p; var\na: real; begin end;\nbegin end.\n"},
      {"x", "program d;\nprocedure p; var x: integer; const\nx = 1; begin end;\nbegin end.\n"},
      {"t", "program d;\nprocedure p; type t = integer; var v: t;\nt: real; begin end;\nbegin end.\n"},
      // The fields of one record, its variants and tag field included.
      {"a", "program d;\ntype r = record a: integer; b,\na: real end;\nbegin end.\n"},
      {"a", "program d;\ntype r = record a: integer; case b: integer of 1: (c: real); 2: (\na: char) end;\nbegin end.\n"},
      {"a", "program d;\ntype r = record a: integer; case\na: integer of 1: (c: real) end;\nbegin end.\n"},
  };
  for (const Case& c : cases) {
    Outcome r = translate(dir, c.source);
    EXPECT_EQ(r.status, 1) << c.source;
    EXPECT_EQ(r.err, std::string("[fatal error] file (p.pas) line 3 near \"") + c.name +
                         "\": Duplicate identifier (" + c.name + ").\n")
        << c.source;
  }
}

TEST(Xlat1Duplicates, OtherScopesAndPredefinedNames) {
  TempDir dir;
  const char* const sources[] = {
      // An inner scope hides an outer name, parameters included.
      "var x: integer; procedure p(x: real); procedure q(x: char); var p: integer; begin end;\n"
      "begin end; begin end.\n",
      "var x: integer; function f(v: integer): integer; var x, f2: real; begin f := v end; begin end.\n",
      // The body of a FORWARD routine, with its heading repeated or not.
      "procedure p(a: integer); forward; function f(b: integer): integer; forward;\n"
      "procedure p(a: integer); var x: integer; begin end; function f; var y: integer; begin f := b end;\n"
      "begin end.\n",
      // Fields have a scope of their own: spelled like a type, a variable or a field of
      // another record, in a nested record, in a typed constant.
      "type t = integer; r = record t: t; a: integer; inner: record a, t: integer end end;\n"
      "s = record a: real end; const c: s = (a: 1.5); var a, inner: integer;\n"
      "begin end.\n",
      // A pointer type may name a type defined after it.
      "type pn = ^node; node = record next: pn end; begin end.\n",
      // Predefined names take a new meaning.
      "var red, input: integer; type text = real; function sin(x: real): real; begin sin := x end;\n"
      "procedure clrscr; begin end; begin end.\n",
  };
  for (const char* source : sources) {
    Outcome r = translate(dir, source);
    EXPECT_EQ(r.status, 0) << source;
    EXPECT_EQ(r.err, "") << source;
  }
}
