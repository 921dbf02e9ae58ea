// Pass one's lexer: tokens, comments and directives copied through, include files.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "pass1_lexer.h"

namespace fs = std::filesystem;
using namespace scanner;

namespace {

// A fatal error leaves the lexer as this exception: Hooks::fatal throws it and scan() catches it
// into Scan::fatal, so tokens and output gathered before the stop can still be compared.
struct FatalStop {
  std::string message;
};

// Names classify as plain identifiers; a fatal error stops the scan with its message.
class Hooks : public Pass1Hooks {
 public:
  // There is no symbol table behind this hook, so whatever word reaches it comes back as
  // Identifier. That is why sizeof shows up as an Identifier in the tests while With, a reserved
  // word, gives WITH.
  int classify(std::string_view word, TokenValue& v) override {
    v.text = word;
    return p1::Identifier;
  }
  [[noreturn]] void fatal(const std::string& message) override { throw FatalStop{message}; }
};

struct Scan {
  std::string tokens;  // "Name text | ..."
  std::string out;     // what the scanner copied into the output
  std::string messages;
  // Stays empty when the scan ran to the end of its input.
  std::string fatal;
};

std::string read_file(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

// Runs one input through a fresh lexer, with memory streams standing for the output file and the
// message file, and turns the token stream into one line of text.
Scan scan(const std::string& input, bool control_chars = true) {
  Scan r;
  char *out_data = nullptr, *msg_data = nullptr;
  size_t out_size = 0, msg_size = 0;
  FILE* out = open_memstream(&out_data, &out_size);
  FILE* msg = open_memstream(&msg_data, &msg_size);
  // fmemopen may refuse a buffer of size zero, so an empty input is read from /dev/null, which
  // ends at once.
  FILE* in = input.empty() ? fopen("/dev/null", "r")
                           : fmemopen(const_cast<char*>(input.data()), input.size(), "r");
  {
    // The inner block destroys the lexer, the core and the emitter before the streams they were
    // given are closed below.
    Emitter emitter(out);
    ScanCore core(emitter, msg);
    Hooks hooks;
    Pass1Lexer lexer(core, hooks);
    lexer.control_chars = control_chars;
    core.open_main(in, true, "test.pas");
    try {
      TokenValue v;
      // Token number 0 means end of input and ends the loop.
      while (int t = lexer.next_token(v)) {
        std::string item = p1_token_name(t);
        if (!v.text.empty()) item += " " + v.text;
        r.tokens += (r.tokens.empty() ? "" : " | ") + item;
      }
    } catch (const FatalStop& f) {
      r.fatal = f.message;
    }
  }
  // The buffer and size of open_memstream are up to date only after a flush or close, so both
  // streams are closed before the strings are taken. The buffers then belong to the caller and are
  // freed here.
  fclose(out);
  fclose(msg);
  r.out.assign(out_data, out_size);
  r.messages.assign(msg_data, msg_size);
  free(out_data);
  free(msg_data);
  return r;
}

// A private folder that is the current directory while the object lives.
class Folder {
 public:
  // mkdtemp writes the final name into the pattern itself, hence the modifiable string. The old
  // directory is saved before the change so that the destructor can go back.
  Folder() {
    std::string pattern = (fs::temp_directory_path() / "xlat1-scan-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp");
    path_ = pattern;
    saved_ = fs::current_path();
    fs::current_path(path_);
  }
  // Leaves the folder before deleting it; the error_code forms keep the destructor from throwing.
  ~Folder() {
    std::error_code ec;
    fs::current_path(saved_, ec);
    fs::remove_all(path_, ec);
  }
  void write(const std::string& name, const std::string& text) {
    // The temporary stream closes at the end of the statement, so the file is complete when a scan
    // opens it.
    std::ofstream(path_ / name, std::ios::binary) << text;
  }

 private:
  fs::path path_, saved_;
};

}  // namespace

// Integers wrap to 16 bits: 40000 - 65536 is -25536 and $FFFF is -1. A hex number takes at most
// four digits, so $12345 splits into $1234 (4660) and 5; a # code takes three, so #1234 leaves a
// 4. A caret form is the letter's code less 64: M is 77, giving 13.
TEST(Pass1Tokens, NumbersCharactersAndLiterals) {
  struct Case {
    const char* input;
    const char* tokens;
  } cases[] = {
      {"007 40000 $FFFF $12345", "IntConst 7 | IntConst -25536 | IntConst -1 | IntConst 4660 | IntConst 5"},
      {"1..5 1.5 .5 1E3 010..2", "IntConst 1 | ELLIPSIS | IntConst 5 | RealConst 1.5 | RealConst .5 | "
                                 "RealConst 1E3 | IntConst 10 | ELLIPSIS | IntConst 2"},
      {"#13#$0D #1234", "CtrlChar #13 | CtrlChar #$0D | CtrlChar #123 | IntConst 4"},
      {"^M ^m ^[", "CtrlChar #13 | CtrlChar #13 | CtrlChar #27"},
      {"'it''s' '' 'a'", "StrConst 'it''s' | StrConst '' | StrConst 'a'"},
      {"x:=y<>z..w", "Identifier x | ASS | Identifier y | NE | Identifier z | ELLIPSIS | Identifier w"},
      {"With wITH sizeof", "WITH | WITH | Identifier sizeof"},
      {"a\x80\xff" "b\fc", "Identifier a | Identifier b | Identifier c"},
  };
  for (const Case& c : cases) EXPECT_EQ(scan(c.input).tokens, c.tokens) << c.input;
  // With control_chars off, the caret before a dot is a pointer dereference, not the start of a
  // control character.
  EXPECT_EQ(scan("p^.x", false).tokens, "Identifier p | '^' | '.' | Identifier x");
  EXPECT_EQ(scan("'abc").fatal, "Unexpected end of input");
}

TEST(Pass1Tokens, DosTextReadsLikeUnixText) {
  Scan unix_text = scan("{ a }\nx := 1;\n(* b *)\n");
  // The carriage returns vanish, and the 0x1a byte ends the text, so the junk behind it reaches
  // neither the tokens nor the output.
  Scan dos_text = scan("{ a }\r\nx := 1;\r\n(* b *)\r\n\x1a junk after the end");
  EXPECT_EQ(dos_text.tokens, unix_text.tokens);
  EXPECT_EQ(dos_text.out, unix_text.out);
  EXPECT_EQ(dos_text.messages, unix_text.messages);
}

// A list of switches is split into one directive per switch, in braces whichever comment form was
// used, and {$T+} is dropped. An unclosed comment is copied as far as it goes without a fatal
// stop, unlike an unclosed string.
TEST(Pass1Copy, CommentsAndDirectives) {
  struct Case {
    const char* input;
    const char* out;
  } cases[] = {
      {"{ a comment. }", "{ a comment. }\n"},
      {"(* two\nlines *)", "(* two\nlines *)\n"},
      {"{ drop \x80 8-bit }", "{ drop  8-bit }\n"},
      {"{$R+,V-}", "{$R+}\n{$V-}\n"},
      {"(*$R-,I+*)", "{$R-}\n{$I+}\n"},
      {"{$T+}{$U+}", "{$U+}\n"},
      {"{$B3 , X1}", "{$B3}\n{$X1}\n"},
      // Text after the switches stays a comment.
      {"{$R+ what?}", "{$R+}\n{what?}\n"},
      {"(*$I+,C- ** options **)", "{$I+}\n{$C-}\n(*** options **)\n"},
      {"{ never closed", "{ never closed"},
  };
  for (const Case& c : cases) {
    Scan r = scan(c.input);
    EXPECT_EQ(r.out, c.out) << c.input;
    EXPECT_EQ(r.fatal, "") << c.input;
  }
}

// Copying runs to the parenthesis that matches the first one, so the inner pair around $07 does
// not end it and the semicolon after it is an ordinary token again. Two uses give a single
// warning.
TEST(Pass1Copy, InlineIsCopiedAndReportedOnce) {
  Scan r = scan("Inline($B0/($07)); inline (1) x");
  EXPECT_EQ(r.out, "Inline(\n$B0/($07))inline (\n1)");
  EXPECT_EQ(r.tokens, "';' | Identifier x");
  EXPECT_EQ(r.messages, "[warning] Inline not supported.\nTranslated 0 lines.\n");
  EXPECT_EQ(scan("inline(1").fatal, "Unexpected end of input");
}

TEST(Pass1Include, NamesWithAndWithoutExtension) {
  Folder dir;
  dir.write("util.pas", "{ in util } u");
  dir.write("UTIL.INC", "v");
  dir.write("a.b\\util.pas", "w");
  Scan r = scan("x {$I util} (*$I UTIL.INC *) {$I a.b\\util} y\n");
  EXPECT_EQ(r.fatal, "");
  EXPECT_EQ(r.tokens, "Identifier x | Identifier u | Identifier v | Identifier w | Identifier y");
  EXPECT_EQ(r.out, "{$I util.pa2}\n{$I UTIL.IN2}\n{$I a.b\\util.pa2}\n");
  // Comments of an included file go to that file's own output; the main output receives just the
  // rewritten directive.
  EXPECT_EQ(read_file("util.pa2"), "{ in util }\n");
  EXPECT_TRUE(fs::exists("UTIL.IN2"));
  EXPECT_EQ(r.messages, "       1\rTranslated 1 lines.\n");
}

TEST(Pass1Include, FailuresAndDepth) {
  Folder dir;
  EXPECT_EQ(scan("{$I missing}").fatal, "Cannot find include file [missing.pas]");
  dir.write("self.pa2", "z");
  // The output name of self.pa2 is self.pa2 again, so writing it would destroy the input. The scan
  // must stop and leave the file's text as it was.
  EXPECT_EQ(scan("{$I self.pa2}").fatal, "Cannot open output include file [self.pa2]");
  EXPECT_EQ(read_file("self.pa2"), "z");
  // f0 includes f1 ... each level one deeper: eight levels work, the ninth does not.
  for (int i = 0; i < 9; ++i) dir.write("f" + std::to_string(i) + ".pas", "{$I f" + std::to_string(i + 1) + "}");
  dir.write("f9.pas", "deep");
  EXPECT_EQ(scan("{$I f0}").fatal, "Too many Include directives");
  // With f8 no longer including anything, the chain f1 to f8 is exactly eight levels deep.
  dir.write("f8.pas", "deep");
  Scan ok = scan("{$I f1}");
  EXPECT_EQ(ok.fatal, "");
  EXPECT_EQ(ok.tokens, "Identifier deep");
}
