// Pass two's lexer: cuts normalised Pascal into the tokens of pass two's grammar, copies
// comments and INLINE blocks into the C output, follows include files and rewrites constants
// in C form.
#pragma once

#include <cstdlib>
#include <string>

#include "lexer_base.h"
#include "scan_core.h"

namespace scanner {

// Pass two's token numbers.  Single characters are their own tokens, 0 is the end of input.
namespace p2 {
enum Token : int {
  Const_Identifier = 257, Function_Identifier, Label_Identifier, Procedure_Identifier,
  Recordfield_Identifier, Type_Identifier, Variable_Identifier, Identifier, CtrlChar, IntConst,
  RealConst, CharConst, StrConst,
  ABSOLUTE, ADDR, AND, ARRAY, BEGN, CASE, CHR, CONST, DIV, DO, DOWNTO, ELSE, ENDB, EXTRN, FIL,
  FOR, FORWARD, FROM, FUNCTION, GOTO, IF, IN, LABEL, MEM, MEMW, MOD, NIL, NOT, OF, OR, OTHERWISE,
  OVERLAY, PACKED, PROCEDURE, PORT, PORTW, PROGRAM, RECAST, RECORD, REPEAT, SET, SHL, SHR, SIZOF,
  STRING, THEN, TO, TYPE, UNTIL, VAR, WHILE, XOR,
  GE, GT, LE, LT, EQ, NE, ASS, ELLIPSIS,
  LastToken = ELLIPSIS
};
}  // namespace p2

// lex_token_name for pass two.
std::string p2_token_name(int token);
// The reserved word `word` (lower case) is, or 0.
int p2_reserved(std::string_view word, const char** text);

// What the lexer needs from the translator around it.
class Pass2Hooks {
 public:
  virtual ~Pass2Hooks() = default;
  // Classifies a name that is not a reserved word; sets v.sym and returns the token.
  virtual int classify(std::string_view word, TokenValue& v) = 0;
  // Ends the run with a fatal diagnostic (position prefix, " ERROR ", message).
  [[noreturn]] virtual void fatal(const std::string& message) = 0;
};

class Pass2Lexer : public LexerBase {
 public:
  Pass2Lexer(ScanCore& core, Pass2Hooks& hooks);
  ~Pass2Lexer() override;
  Pass2Lexer(const Pass2Lexer&) = delete;
  Pass2Lexer& operator=(const Pass2Lexer&) = delete;

  // lex_next_token: the next token, 0 at the end of all input.
  int next_token(TokenValue& v);

  Pass2Hooks& hooks() { return hooks_; }

  // Pending values of the {$C+-} and {$I+-} switches: "TRUE", "FALSE" or empty.
  std::string pending_cflag;
  std::string pending_iflag;
  bool later_version = false;  // {$XLT later}: the program was written for a later Turbo version
  // The {$R+-} switch: whether indexes and values given to ordinal types are checked.
  bool range_checks = false;
  // Set by the parser while a typed string constant's value is read: every quoted literal is
  // then a string constant.
  bool string_context = false;

  // Actions of the rules that read on by themselves.
  int read_char() override;
  void unread_char(int c) override;
  [[noreturn]] void fatal(const std::string& message) override {
    hooks_.fatal(message);
    std::abort();  // the hook never returns
  }
  void brace_comment();
  void paren_comment();
  void comment_char(int c, int& previous);
  void inline_block(const std::string& head);
  void include(const std::string& name);
  int quoted_literal(TokenValue& v);
  int number_with_period(TokenValue& v);
  int hex_constant(TokenValue& v);
  int char_code(TokenValue& v, int code);
  int word(TokenValue& v);
  // The current file has ended: true when it was the main file (end of all input).
  bool end_of_file();

 private:
  bool finished_ = false;

  Pass2Hooks& hooks_;
  void* scanner_ = nullptr;
};

}  // namespace scanner
