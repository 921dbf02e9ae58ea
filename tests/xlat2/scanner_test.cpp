// Pass two's lexer: tokens and their values, comments, INLINE blocks, directives, include
// files, line counting, token display names and the diagnostic position prefix.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "builtins.h"
#include "harness.h"
#include "translator.h"

using namespace testing_support;
namespace fs = std::filesystem;
namespace p2 = scanner::p2;

namespace {

// Drives the lexer one token at a time over an in-memory file, so that a test can look at
// the scanner's state between tokens and set the output indentation first.
class Stepper {
 public:
  explicit Stepper(std::string input) : input_(std::move(input)) {
    out_ = open_memstream(&out_data_, &out_size_);
    msg_ = open_memstream(&msg_data_, &msg_size_);
    FILE* in = input_.empty() ? fopen("/dev/null", "r")
                              : fmemopen(input_.data(), input_.size(), "r");
    t_ = std::make_unique<xlat2::Translator>(out_, msg_);
    t_->syms.predeclare();
    xlat2::bi_init(t_->syms);
    t_->syms.rename_on = true;
    t_->syms.declaring = false;
    t_->core.open_main(in, true, "test.pa");
  }
  ~Stepper() {
    t_.reset();
    fclose(out_);
    fclose(msg_);
    free(out_data_);
    free(msg_data_);
  }

  xlat2::Translator& t() { return *t_; }
  scanner::TokenValue value;

  int next() { return t_->lexer.next_token(value); }
  std::string c_out() {
    fflush(out_);
    return std::string(out_data_, out_size_);
  }

 private:
  std::string input_;
  char* out_data_ = nullptr;
  size_t out_size_ = 0;
  char* msg_data_ = nullptr;
  size_t msg_size_ = 0;
  FILE* out_ = nullptr;
  FILE* msg_ = nullptr;
  std::unique_ptr<xlat2::Translator> t_;
};

struct Case {
  std::string input;
  std::string expected;
};

void expect_tokens(const std::vector<Case>& cases, bool string_context = false) {
  for (const Case& c : cases)
    EXPECT_EQ(tokens(c.input, string_context), c.expected) << "input: [" << c.input << "]";
}

const std::string kInlineHead = "/*===================\n *  INLINE Statement \n *==================\n\n";
const std::string kInlineTail = ");\n *==================*/\n";

}  // namespace

// ---------------------------------------------------------------------------------------------
// Tokens

TEST(ScannerTokens, OperatorsAndLongestMatch) {
  expect_tokens({
      {"x:=1..5", "Identifier x | ASS | IntConst 1 | ELLIPSIS | IntConst 5"},
      {">= <= <> > < = := .. : ;", "GE | LE | NE | GT | LT | EQ | ASS | ELLIPSIS | ':' | ';'"},
      {"<=>", "LE | GT"},
      {"<>=", "NE | EQ"},
      {">==", "GE | EQ"},
      {":=:", "ASS | ':'"},
      {"...", "ELLIPSIS | '.'"},
      {"p^.f", "Identifier p | '^' | '.' | Identifier f"},
      {"a[1]+(b)*c/d-@e,", "Identifier a | '[' | IntConst 1 | ']' | '+' | '(' | Identifier b | "
                           "')' | '*' | Identifier c | '/' | Identifier d | '-' | '@' | "
                           "Identifier e | ','"},
      {"( *)", "'(' | '*' | ')'"},
      {"$", "'$'"},
      {"#", "'#'"},
      {"#$", "'#' | '$'"},
      {"_a1 b_2", "Identifier _a1 | Identifier b_2"},
  });
}

TEST(ScannerTokens, Numbers) {
  expect_tokens({
      {"12", "IntConst 12"},
      {"007", "IntConst 007"},
      {"1.5", "RealConst 1.5"},
      {"1.;", "RealConst 1. | ';'"},
      {"1.", "RealConst 1."},
      {".5", "RealConst .5"},
      {"1E3", "RealConst 1E3"},
      {"2.5e-3 1e+2 1.E3", "RealConst 2.5e-3 | RealConst 1e+2 | RealConst 1.E3"},
      {"1E", "IntConst 1 | Identifier e"},
      {"1.e", "RealConst 1. | Identifier e"},
      {"1.5.", "RealConst 1.5 | '.'"},
      {"1..x", "IntConst 1 | ELLIPSIS | Identifier x"},
      {"..5", "ELLIPSIS | IntConst 5"},
      {"$FFFF", "IntConst -1"},
      {"$7FFF", "IntConst 32767"},
      {"$8000", "IntConst -32768"},
      {"$ff $0 $aB", "IntConst 255 | IntConst 0 | IntConst 171"},
      {"$12345", "IntConst 4660 | IntConst 5"},
      {"$FG", "IntConst 15 | Identifier g"},
  });
}

TEST(ScannerTokens, CharacterCodes) {
  expect_tokens({
      {"#7", "CharConst '\\007'"},
      {"#$07", "CharConst '\\007'"},
      {"#65 #$41 #$a", "CharConst '\\101' | CharConst '\\101' | CharConst '\\012'"},
      {"#0", "CharConst '\\000'"},
      {"#255", "CharConst '\\377'"},
      {"#$fff", "CharConst '\\7777'"},
      {"#1234", "CharConst '\\173' | IntConst 4"},
      {"#$1234", "CharConst '\\443' | IntConst 4"},
  });
}

TEST(ScannerTokens, QuotedLiterals) {
  expect_tokens({
      {"'a'", "CharConst 'a'"},
      {"'ab'", "StrConst \"ab\""},
      {"''", "StrConst \"\""},
      {"''''", "CharConst '\\''"},  // a quote alone is a character too
      {"'it''s'", "StrConst \"it\\'s\""},
      {"'a'''", "StrConst \"a\\'\""},
      {"'\\'", "CharConst '\\\\'"},
      {"'a\\b'", "StrConst \"a\\\\b\""},
      {"'\"'", "CharConst '\"'"},
      {"'say \"hi\"'", "StrConst \"say \\\"hi\\\"\""},
      {"'ab'x", "StrConst \"ab\" | Identifier x"},
      {"'a'..'z'", "CharConst 'a' | ELLIPSIS | CharConst 'z'"},
      {"'(*{'", "StrConst \"(*{\""},
      {"'abc", "FATAL test.pa (1) near \"'\":  ERROR Unexpected end of input\n"},
  });
}

TEST(ScannerTokens, StringConstantContextMakesEveryLiteralAString) {
  expect_tokens(
      {
          {"'a'", "StrConst \"a\""},
          {"'\\'", "StrConst \"\\\\\""},
          {"''", "StrConst \"\""},
          {"'ab'", "StrConst \"ab\""},
          {"#65", "CharConst '\\101'"},
      },
      true);
}

TEST(ScannerTokens, ControlAndEightBitBytes) {
  expect_tokens({
      {"a\fb", "Identifier a | '\\f' | Identifier b"},
      {"a\rb", "Identifier a | '\\r' | Identifier b"},
      {"a\r\nb", "Identifier a | Identifier b"},
      {"a\r\r\nb", "Identifier a | '\\r' | Identifier b"},
      {"a\x01" "b", "Identifier a | char  001 | Identifier b"},
      {"a\x7f", "Identifier a | char  177"},
      {"a \t\n b", "Identifier a | Identifier b"},
      // Bytes 0x80 to 0xFF belong to no rule: they separate tokens and vanish.
      {"ab\x80\xff" "cd", "Identifier ab | Identifier cd"},
      {"\xe9:=1", "ASS | IntConst 1"},
      // Inside a literal they are kept.
      {"'\xe9'", "CharConst '\xe9'"},
      {"'a\xff" "b'", "StrConst \"a\xff" "b\""},
  });
}

TEST(ScannerTokens, NulAndCtrlZEndTheFile) {
  expect_tokens({
      {std::string("a\0b c", 5), "Identifier a"},
      {std::string("a \0 := 1", 8), "Identifier a"},
      {"a\x1a b", "Identifier a"},
      {"a\r\n\x1a\r\nb", "Identifier a"},
      // Long runs of plain text are read eight bytes at a time: the end is found at any offset.
      {std::string("abcdefghijklmnop qrs\0tuvwxyz", 28), "Identifier abcdefghijklmnop | Identifier qrs"},
      {"abcdefghijklmnopqrstu\x1a" "vwxyz", "Identifier abcdefghijklmnopqrstu"},
      {"abcdefghijklmno\r\npqrstuvw\r\nxyz", "Identifier abcdefghijklmno | Identifier pqrstuvw | Identifier xyz"},
      {std::string("'ab\0cd'", 7), "FATAL test.pa (1) near \"'\":  ERROR Unexpected end of input\n"},
      {std::string("{ab\0}", 5), "FATAL test.pa (1) near \"{\":  ERROR End of file reached before end of program.\n"},
  });
  // Nothing after the NUL reaches the output either.
  LexResult r = lex(std::string("{a}\0{b}", 7));
  EXPECT_EQ(r.c_out, "/*a*/\n");
  EXPECT_EQ(r.messages, "Translated 0 lines\n");
}

TEST(ScannerTokens, CrLfInputScansExactlyLikeLfInput) {
  const std::string lf =
      "program p;\n"
      "{ a brace comment\n  over two lines }\n"
      "(* a paren comment\n   (with parentheses) *)\n"
      "const s = 'it''s';\n"
      "  c = #13; r = 1.5E3;\n"
      "inline($B8/\n  (1+2)/$CD);\n"
      "begin x := 1..5 end.\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  LexResult a = lex(lf);
  LexResult b = lex(crlf);
  EXPECT_EQ(a.tokens, b.tokens);
  EXPECT_EQ(a.c_out, b.c_out);
  EXPECT_EQ(a.messages, b.messages);
  EXPECT_EQ(a.line, b.line);
  EXPECT_EQ(b.c_out.find('\r'), std::string::npos);
  EXPECT_EQ(b.line, 10);
  EXPECT_TRUE(b.fatal.empty()) << b.fatal;
}

// The scanner reads its input in blocks; a construct that the actions read on by themselves
// or push characters back into must come out the same wherever a block ends.
TEST(ScannerTokens, ConstructsAcrossReadBlockBoundaries) {
  const std::string tail = "1..5 'it''s' 1. (* (x) *) {y} 1.5 z";
  const std::string expected_tokens =
      "IntConst 1 | ELLIPSIS | IntConst 5 | StrConst \"it\\'s\" | RealConst 1. | RealConst 1.5 | "
      "Identifier z";
  for (size_t block : {size_t{8192}, size_t{16384}}) {
    for (size_t pad = block - 20; pad <= block + 2; ++pad) {
      std::string input = std::string(pad, ' ') + tail;
      LexResult r = lex(input);
      std::string joined;
      for (const std::string& t : r.tokens) joined += (joined.empty() ? "" : " | ") + t;
      EXPECT_EQ(joined, expected_tokens) << "padding " << pad;
      EXPECT_EQ(r.c_out, "/* (x) */\n/*y*/\n") << "padding " << pad;
    }
  }
}

// What a diagnostic would show as the current token, after each token: the text stays right
// where the scanner's buffer is refilled, where characters are read on and put back by hand,
// after an include file ends, and at the end of the input.
TEST(ScannerTokens, NearTextIsTheCurrentTokenThroughout) {
  auto near_texts = [](const std::string& input) {
    Stepper s(input);
    std::vector<std::string> texts;
    while (s.next() != 0) texts.push_back(s.t().core.near_text());
    texts.push_back(s.t().core.near_text());
    return texts;
  };
  const std::vector<std::string> expected = {"1", "..", "5", "'it\\'s'", "1.", "1.5", "z", ""};
  for (size_t block : {size_t{8192}, size_t{16384}})
    for (size_t pad = block - 20; pad <= block + 2; ++pad)
      EXPECT_EQ(near_texts(std::string(pad, ' ') + "1..5 'it''s' 1. (* (x) *) {y} 1.5 z"), expected)
          << "padding " << pad;
  TempDir dir;
  dir.write("s.pa2", "Ab  \n ");
  EXPECT_EQ(near_texts("x {$I s.pa2} Y"), (std::vector<std::string>{"x", "ab", "y", ""}));
}

// An output given a large buffer reaches its file in pieces of 128 KB, and all of it on closing.
TEST(ScannerOutput, LargeBufferHoldsOutputUntilFullOrClosed) {
  TempDir dir;
  FILE* f = fopen("big.out", "w");
  ASSERT_NE(f, nullptr);
  scanner::large_buffer(f);
  const std::string piece(1000, 'x');
  auto size_on_disk = [] {
    struct stat st {};
    return stat("big.out", &st) == 0 ? static_cast<long>(st.st_size) : -1L;
  };
  for (int i = 0; i < 100; ++i) fputs(piece.c_str(), f);
  EXPECT_EQ(size_on_disk(), 0);  // 100,000 bytes still in the buffer
  for (int i = 0; i < 100; ++i) fputs(piece.c_str(), f);
  EXPECT_EQ(size_on_disk(), 131072);
  EXPECT_EQ(scanner::close_file(f), 0);
  EXPECT_EQ(size_on_disk(), 200000);
}

// ---------------------------------------------------------------------------------------------
// Words

TEST(ScannerWords, EveryReservedWordIsFoundWithItsToken) {
  const std::vector<std::pair<std::string, std::string>> words = {
      {"absolute", "ABSOLUTE"}, {"and", "AND"},         {"array", "ARRAY"},
      {"begin", "BEGN"},        {"case", "CASE"},       {"const", "CONST"},
      {"div", "DIV"},           {"do", "DO"},           {"downto", "DOWNTO"},
      {"else", "ELSE"},         {"end", "ENDB"},        {"external", "EXTRN"},
      {"file", "FIL"},          {"for", "FOR"},         {"forward", "FORWARD"},
      {"function", "FUNCTION"}, {"goto", "GOTO"},       {"if", "IF"},
      {"in", "IN"},             {"label", "LABEL"},     {"mem", "MEM"},
      {"memw", "MEMW"},         {"mod", "MOD"},         {"nil", "NIL"},
      {"not", "NOT"},           {"of", "OF"},           {"or", "OR"},
      {"overlay", "OVERLAY"},   {"packed", "PACKED"},   {"port", "PORT"},
      {"portw", "PORTW"},       {"procedure", "PROCEDURE"}, {"program", "PROGRAM"},
      {"recast", "RECAST"},     {"record", "RECORD"},   {"repeat", "REPEAT"},
      {"set", "SET"},           {"shl", "SHL"},         {"shr", "SHR"},
      {"sizeof", "SIZOF"},      {"string", "STRING"},   {"then", "THEN"},
      {"to", "TO"},             {"type", "TYPE"},       {"until", "UNTIL"},
      {"var", "VAR"},           {"while", "WHILE"},     {"xor", "XOR"},
  };
  ASSERT_EQ(words.size(), 48u);
  for (const auto& [word, name] : words) {
    for (const std::string& spelling : {word, std::string(1, static_cast<char>(word[0] - 32)) +
                                                  word.substr(1)}) {
      Stepper s(spelling);
      int token = s.next();
      EXPECT_EQ(scanner::p2_token_name(token), name) << "word: " << spelling;
      ASSERT_NE(s.value.word, nullptr) << "word: " << spelling;
      EXPECT_STREQ(s.value.word, word.c_str()) << "word: " << spelling;
      EXPECT_EQ(s.t().core.token_text(), word) << "word: " << spelling;
    }
  }
}

TEST(ScannerWords, MixedCaseIsLoweredAndLookalikesAreNames) {
  expect_tokens({
      {"BEGIN End WhIlE sIzEoF", "BEGN | ENDB | WHILE | SIZOF"},
      {"MyVar", "Identifier myvar"},
      {"begins ends e xors zzz a _begin begin_ with otherwise from",
       "Identifier begins | Identifier ends | Identifier e | Identifier xors | Identifier zzz | "
       "Identifier a | Identifier _begin | Identifier begin_ | Identifier with | "
       "Identifier otherwise | Identifier from"},
      {"inline", "Identifier inline"},
      {"inline x", "Identifier inline | Identifier x"},
      {"inline\n(", "Identifier inline | '('"},
      {"inlinex(", "Identifier inlinex | '('"},
  });
  // The end entry of the table is not a word.
  EXPECT_EQ(scanner::p2_reserved("", nullptr), 0);
}

TEST(ScannerWords, RoutineNameCountdown) {
  Stepper s("procedure ; 1 Foo bar function f begin x");
  std::vector<int> seen;
  while (s.next()) seen.push_back(s.t().core.routine_name);
  // procedure=2, ';' and 1 leave it, foo=1, bar=0, function=2, f=1, begin=0, x=0
  EXPECT_EQ(seen, (std::vector<int>{2, 2, 2, 1, 0, 2, 1, 0, 0}));
}

// ---------------------------------------------------------------------------------------------
// Comments

TEST(ScannerComments, OneLineCommentsBecomeCComments) {
  const std::vector<Case> cases = {
      {"{a}", "/*a*/\n"},
      {"{ a }", "/* a */\n"},
      {"(* a *)", "/* a */\n"},
      {"(**)", "/**/\n"},
      // "*/" in a comment would close the C comment: a blank goes between.
      {"{ a */ b }", "/* a * / b */\n"},
      {"(* a */ b *)", "/* a * / b */\n"},
      {"{ (* x *) }", "/* (* x *) */\n"},
      {"(* { x } *)", "/* { x } */\n"},
      {"(* f(x) *)", "/* f(x) */\n"},
      // A comment ends at the first "*)", whatever parentheses or quotes it holds.
      {"(* (a *)", "/* (a */\n"},
      {"(* note (a *)", "/* note (a */\n"},
      {"(* it's *)", "/* it's */\n"},
      {"(* '(' *)", "/* '(' */\n"},
      {"(* (x)*)", "/* (x)*/\n"},
      {"(* a ** b *)", "/* a ** b */\n"},
      {"(* a *x *)", "/* a *x */\n"},
      {"{\xe9}", "/*\xe9*/\n"},
      {"{$}", "/*$*/\n"},
  };
  for (const Case& c : cases) {
    LexResult r = lex(c.input + "x");
    EXPECT_EQ(r.c_out, c.expected) << "input: [" << c.input << "]";
    EXPECT_EQ(r.tokens, std::vector<std::string>{"Identifier x"}) << "input: [" << c.input << "]";
    EXPECT_EQ(r.fatal, "") << "input: [" << c.input << "]";
  }
}

TEST(ScannerComments, ContinuedLinesGetTheIndentation) {
  for (const auto& [input, expected] : std::vector<std::pair<std::string, std::string>>{
           {"{a\nb\n}", "      /*a\n      b\n      */\n"},
           {"(*a\n(b)\n*)", "      /*a\n      (b)\n      */\n"},
       }) {
    Stepper s(input + "x");
    s.t().out.change_indent(2);
    EXPECT_EQ(s.next(), p2::Identifier) << "input: [" << input << "]";
    EXPECT_EQ(s.c_out(), expected) << "input: [" << input << "]";
    EXPECT_EQ(s.t().core.line(), 2) << "input: [" << input << "]";
  }
}

TEST(ScannerComments, EndOfFileInsideACommentIsFatal) {
  const std::string msg = ":  ERROR End of file reached before end of program.\n";
  expect_tokens({
      {"{ abc", "FATAL test.pa (1) near \"{\"" + msg},
      {"(* abc", "FATAL test.pa (1) near \"(*\"" + msg},
      {"(* abc *", "FATAL test.pa (1) near \"(*\"" + msg},
      {"x\n{ a\nb", "Identifier x | FATAL test.pa (2) near \"{\"" + msg},
  });
}

// ---------------------------------------------------------------------------------------------
// INLINE blocks

TEST(ScannerInline, BlockIsCopiedAsAComment) {
  const std::vector<Case> cases = {
      {"inline($B8/$CD);", kInlineHead + "inline(\n$B8/$CD" + kInlineTail},
      {"InLine \t($B8/(1+(2))/$CD);", kInlineHead + "InLine \t(\n$B8/(1+(2))/$CD" + kInlineTail},
      {"INLINE(\n  $90\n);", kInlineHead + "INLINE(\n\n  $90\n" + kInlineTail},
      {"inline();", kInlineHead + "inline(\n" + kInlineTail},
  };
  for (const Case& c : cases) {
    LexResult r = lex(c.input);
    EXPECT_EQ(r.c_out, c.expected) << "input: [" << c.input << "]";
    EXPECT_EQ(r.tokens, std::vector<std::string>{"';'"}) << "input: [" << c.input << "]";
  }
  EXPECT_EQ(tokens("inline(1"), "FATAL test.pa (1) near \"inline(\":  ERROR Unexpected end of input\n");
}

// ---------------------------------------------------------------------------------------------
// Directives

TEST(ScannerDirectives, SwitchesSetThePendingFlags) {
  struct Row {
    std::string input, cflag, iflag, c_out;
    bool range_checks = false;
  };
  const std::vector<Row> rows = {
      {"{$C-}", "FALSE", "", ""},
      {"{$c+}", "TRUE", "", ""},
      {"{$C-}{$C+}", "TRUE", "", ""},
      {"{$I-}", "", "FALSE", ""},
      {"{$i+}", "", "TRUE", ""},
      {"{$R+}", "", "", "", true},
      {"{$r+}{$R-}", "", "", ""},
      {"{$R-}{$r+}", "", "", "", true},
      {"{$C*}", "", "", ""},
      {"{$_x}", "", "", ""},
      {"{$R+,V-}", "", "", "/*$R+,V-*/\n"},
      {"{$C+ }", "", "", "/*$C+ */\n"},
      {"{$1}", "", "", "/*$1*/\n"},
  };
  for (const Row& row : rows) {
    Stepper s(row.input + "x");
    EXPECT_EQ(s.next(), p2::Identifier) << "input: " << row.input;
    EXPECT_EQ(s.t().lexer.pending_cflag, row.cflag) << "input: " << row.input;
    EXPECT_EQ(s.t().lexer.pending_iflag, row.iflag) << "input: " << row.input;
    EXPECT_EQ(s.t().lexer.range_checks, row.range_checks) << "input: " << row.input;
    EXPECT_EQ(s.c_out(), row.c_out) << "input: " << row.input;
  }
}

// ---------------------------------------------------------------------------------------------
// Include files

TEST(ScannerInclude, IncludedFileIsTranslatedIntoItsOwnOutput) {
  TempDir dir;
  dir.write("sub.pa2", "{in sub}\np\nq\nr\n");
  LexResult r = lex("a\n{$I sub.pa2}\n{back}b");
  EXPECT_EQ(r.fatal, "");
  EXPECT_EQ(r.tokens,
            (std::vector<std::string>{"Identifier a", "Identifier p", "Identifier q",
                                      "Identifier r", "Identifier b"}));
  EXPECT_EQ(r.c_out, "#include\t\"sub.pa3\"\n/*back*/\n");
  EXPECT_EQ(dir.read("sub.pa3"), "/*in sub*/\n");
  // The include file's lines count on their own, shown with "I"; the main file's count goes
  // on after it, and the total joins both.
  EXPECT_EQ(r.messages,
            "       1\rI      1\rI      2\rI      3\rI      4\r       2\rTranslated 6 lines\n");
  EXPECT_EQ(r.line, 2);
}

// Names come from a case-blind system: when the name as written is missing, the one file of
// the folder whose name matches without regard to case is read; the output keeps the name
// as written.  Two such files, or none, leave it missing.
TEST(ScannerInclude, NamesMatchWithoutRegardToCase) {
  TempDir dir;
  dir.write("PART.PA2", "p");
  dir.write("Two.pa2", "x");
  dir.write("TWO.PA2", "y");
  LexResult r = lex("{$I part.pa2}a");
  EXPECT_EQ(r.fatal, "");
  EXPECT_EQ(r.tokens, (std::vector<std::string>{"Identifier p", "Identifier a"}));
  EXPECT_EQ(r.c_out, "#include\t\"part.pa3\"\n");
  EXPECT_TRUE(fs::exists("part.pa3"));
  EXPECT_NE(lex("{$I two.pa2}a").fatal.find("Cannot find include file [two.pa2]"), std::string::npos);
}

TEST(ScannerInclude, ParentResumesRightAfterTheDirective) {
  TempDir dir;
  dir.write("s.pa2", "ab");
  dir.write("n.pa2", std::string("c\0d", 3));
  dir.write("z.pa2", "e\x1a" "f");
  dir.write("r.pa2", "1.");
  EXPECT_EQ(tokens("x{$I s.pa2}y"), "Identifier x | Identifier ab | Identifier y");
  EXPECT_EQ(tokens("x {$I n.pa2} y"), "Identifier x | Identifier c | Identifier y");
  EXPECT_EQ(tokens("x {$I z.pa2} y"), "Identifier x | Identifier e | Identifier y");
  EXPECT_EQ(tokens("{$I r.pa2}.5"), "RealConst 1. | RealConst .5");
}

TEST(ScannerInclude, NamesTheDirectiveDoesNotTakeAreComments) {
  TempDir dir;
  dir.write("sub.pa2", "never");
  const std::vector<Case> cases = {
      {"{$I dir\\sub.pa2}", "/*$I dir\\sub.pa2*/\n"},
      {"{$I a:sub.pa2}", "/*$I a:sub.pa2*/\n"},
      {"{$i sub.pa2}", "/*$i sub.pa2*/\n"},
      {"{$I  sub.pa2}", "/*$I  sub.pa2*/\n"},
      {"{$Isub.pa2}", "/*$Isub.pa2*/\n"},
  };
  for (const Case& c : cases) {
    LexResult r = lex(c.input + "x");
    EXPECT_EQ(r.c_out, c.expected) << "input: [" << c.input << "]";
    EXPECT_EQ(r.tokens, std::vector<std::string>{"Identifier x"}) << "input: [" << c.input << "]";
  }
  EXPECT_FALSE(fs::exists("sub.pa3"));
}

TEST(ScannerInclude, EightNestedIncludesWorkAndTheNinthIsFatal) {
  TempDir dir;
  for (int i = 1; i <= 8; ++i)
    dir.write("f" + std::to_string(i) + ".pa2", "\n{$I f" + std::to_string(i + 1) + ".pa2}\n");
  dir.write("f9.pa2", "deep");

  // Eight levels: the main file includes f1 ... f7 includes f8, which holds the text.
  dir.write("f8.pa2", "deep\n");
  LexResult ok = lex("{$I f1.pa2}done");
  EXPECT_EQ(ok.fatal, "");
  EXPECT_EQ(ok.tokens, (std::vector<std::string>{"Identifier deep", "Identifier done"}));
  EXPECT_EQ(ok.c_out, "#include\t\"f1.pa3\"\n");
  for (int i = 1; i <= 7; ++i)
    EXPECT_EQ(dir.read("f" + std::to_string(i) + ".pa3"),
              "#include\t\"f" + std::to_string(i + 1) + ".pa3\"\n");
  EXPECT_TRUE(fs::exists("f8.pa3"));
  EXPECT_EQ(ok.messages.substr(ok.messages.rfind('\r') + 1), "Translated 15 lines\n");

  // A ninth level stops the run, reported at the directive in f8.
  dir.write("f8.pa2", "\n{$I f9.pa2}\n");
  LexResult bad = lex("{$I f1.pa2}done");
  EXPECT_EQ(bad.fatal, "f8.pa2 (2) near \"{$I f9.pa2}\":  ERROR Too many Include directives\n");
  EXPECT_FALSE(fs::exists("f9.pa3"));
}

TEST(ScannerInclude, MissingIncludeFileIsReportedInTheParent) {
  TempDir dir;
  LexResult top = lex("x\n{$I missing_file.pa2}");
  EXPECT_EQ(top.fatal,
            "test.pa (2) near \"{$I missing_file.pa2\":  ERROR Cannot find include file "
            "[missing_file.pa2]\n");
  EXPECT_EQ(top.c_out, "#include\t\"missing_file.pa3\"\n");
  EXPECT_FALSE(fs::exists("missing_file.pa3"));

  dir.write("a.pa2", "y\n\n{$I gone.pa2}\n");
  LexResult nested = lex("{$I a.pa2}");
  EXPECT_EQ(nested.fatal,
            "a.pa2 (3) near \"{$I gone.pa2}\":  ERROR Cannot find include file [gone.pa2]\n");
  EXPECT_EQ(dir.read("a.pa3"), "#include\t\"gone.pa3\"\n");
}

TEST(ScannerInclude, IncludeOutputThatCannotBeCreatedIsFatal) {
  TempDir dir;
  dir.write("sub.pa2", "y");
  fs::create_directory("sub.pa3");
  LexResult r = lex("x\n{$I sub.pa2}");
  EXPECT_EQ(r.fatal,
            "test.pa (2) near \"{$I sub.pa2}\":  ERROR Cannot open include output [sub.pa3]\n");
}

// A name ending in 3 would be its own output: the file being read is never emptied.
TEST(ScannerInclude, IncludeThatWouldOverwriteItselfIsRefused) {
  TempDir dir;
  dir.write("x.pa3", "keep me");
  LexResult r = lex("{$I x.pa3}");
  EXPECT_EQ(r.fatal, "test.pa (1) near \"{$I x.pa3}\":  ERROR Cannot open include output [x.pa3]\n");
  EXPECT_EQ(dir.read("x.pa3"), "keep me");
}

TEST(ScannerInclude, WholeRunTranslatesTheIncludeAndCountsAllLines) {
  TempDir dir;
  dir.write("main.pa2", "PROGRAM p;\r\n{$I decl.pa2}\r\nBEGIN\r\nEND.\r\n");
  dir.write("decl.pa2", "{ declarations }\r\nVAR\r\n  x : INTEGER;\r\n");
  RunResult r = run_xlat2({"main.pa2", "main.c"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_NE(r.out.find("I      3\r"), std::string::npos) << r.out;
  EXPECT_EQ(without_progress(r.out), "Pass two - Translating.\nTranslated 7 lines\n");
  std::string c = dir.read("main.c");
  EXPECT_NE(c.find("#include\t<turbo.h>\n"), std::string::npos) << c;
  EXPECT_NE(c.find("unsigned int huge * XLT_memw_array = 0;\n#include\t\"decl.pa3\"\n"),
            std::string::npos)
      << c;
  EXPECT_EQ(dir.read("decl.pa3").substr(0, 19), "/* declarations */\n");

  // A missing include file ends the run, reported under the name given on the command line.
  dir.write("bad.pa2", "PROGRAM p;\n{$I nope.pa2}\nBEGIN\nEND.\n");
  RunResult bad = run_xlat2({"bad.pa2"});
  EXPECT_EQ(bad.status, 1);
  std::string bad_out = without_progress(bad.out);
  const std::string fatal =
      "bad.pa2 (2) near \"{$I nope.pa2}\":  ERROR Cannot find include file [nope.pa2]\n";
  ASSERT_GE(bad_out.size(), fatal.size()) << bad_out;
  EXPECT_EQ(bad_out.substr(bad_out.size() - fatal.size()), fatal);
  EXPECT_EQ(bad_out.find("Translated"), std::string::npos) << bad_out;
}

// ---------------------------------------------------------------------------------------------
// Line counting and the diagnostic prefix

TEST(ScannerLines, ANewlineAfterATokenIsNotCountedYet) {
  Stepper s("x\n'a'\n1.\n(*\n*)y\n\n\nz");
  std::vector<std::pair<std::string, int>> seen;
  while (int token = s.next()) seen.emplace_back(scanner::p2_token_name(token), s.t().core.line());
  EXPECT_EQ(seen, (std::vector<std::pair<std::string, int>>{
                      {"Identifier", 0}, {"CharConst", 1}, {"RealConst", 2}, {"Identifier", 4},
                      {"Identifier", 7}}));
  EXPECT_EQ(s.t().core.total_lines(), 7);
}

TEST(ScannerLines, TranslatedLineAtTheEnd) {
  EXPECT_EQ(lex("a\nb\nc").messages, "       1\r       2\rTranslated 2 lines\n");
  EXPECT_EQ(lex("a\nb\n").messages, "       1\r       2\rTranslated 2 lines\n");
  EXPECT_EQ(lex("").messages, "Translated 0 lines\n");
}

TEST(ScannerLines, PositionPrefix) {
  // The line is the 1-based line on which the current token starts.
  Stepper s("a\nb\n\nc");
  auto& t = s.t();
  EXPECT_EQ(t.write_position(), "test.pa (1): ");  // nothing read yet
  ASSERT_EQ(s.next(), p2::Identifier);
  EXPECT_EQ(t.write_position(), "test.pa (1) near \"a\": ");
  ASSERT_EQ(s.next(), p2::Identifier);
  EXPECT_EQ(t.write_position(), "test.pa (2) near \"b\": ");
  ASSERT_EQ(s.next(), p2::Identifier);
  EXPECT_EQ(t.write_position(), "test.pa (4) near \"c\": ");
  ASSERT_EQ(t.core.line(), 3);

  // The near part: up to 20 characters of the token, up to a line end or a NUL.
  const std::vector<Case> cases = {
      {"", "test.pa (4): "},
      {"\nabc", "test.pa (4): "},
      {"abc", "test.pa (4) near \"abc\": "},
      {"ab\ncd", "test.pa (4) near \"ab\": "},
      {std::string("ab\0cd", 5), "test.pa (4) near \"ab\": "},
      {"abcdefghijklmnopqrst", "test.pa (4) near \"abcdefghijklmnopqrst\": "},
      {"abcdefghijklmnopqrstuvwxyz", "test.pa (4) near \"abcdefghijklmnopqrst\": "},
  };
  for (const Case& c : cases) {
    t.core.token_text() = c.input;
    EXPECT_EQ(t.write_position(), c.expected) << "token text: [" << c.input << "]";
  }

  // A fatal diagnostic and a warning put their text after the prefix.
  t.core.token_text() = "abc";
  try {
    t.report_fatal("Bad %s", "thing");
    ADD_FAILURE() << "report_fatal returned";
  } catch (const scanner::FatalError& e) {
    EXPECT_STREQ(e.what(), "test.pa (4) near \"abc\":  ERROR Bad thing\n");
  }
}

// ---------------------------------------------------------------------------------------------
// Token display names

TEST(ScannerTokenNames, DisplayNames) {
  const std::vector<std::pair<int, std::string>> rows = {
      {0, "[end of file]"},
      {1, "char  001"},
      {7, "char  007"},
      {8, "'\\b'"},
      {9, "'\\t'"},
      {10, "'\\n'"},
      {11, "char  013"},
      {12, "'\\f'"},
      {13, "'\\r'"},
      {27, "char  033"},
      {' ', "' '"},
      {'a', "'a'"},
      {'~', "'~'"},
      {127, "char  177"},
      {128, "char  200"},
      {255, "char  377"},
      {256, "[error]"},
      {257, "Const_Identifier"},
      {264, "Identifier"},
      {265, "CtrlChar"},
      {269, "StrConst"},
      {270, "ABSOLUTE"},
      {274, "BEGN"},
      {303, "PROCEDURE"},
      {304, "PORT"},
      {321, "XOR"},
      {322, "GE"},
      {327, "NE"},
      {328, "ASS"},
      {329, "ELLIPSIS"},
      {330, "token 330"},
      {1000, "token 1000"},
  };
  for (const auto& [token, name] : rows)
    EXPECT_EQ(scanner::p2_token_name(token), name) << "token " << token;
}
