/* Pass two's grammar.  Normalised Pascal in, C out: every action writes its C at the moment
   its production is reduced.  The empty nonterminals named *_mark are action points: they run
   when everything to their left has been read, and in a state with no other choice they are
   reduced before the next token is scanned, which is what lets them switch declaration mode
   before a name is classified.  Where a mark needs a value to its left it reads it with $0 or
   $-n, yacc style; each mark appears in exactly one place. */

%code requires {
#include "translator.h"
}

%code {
namespace {
int yylex(YYSTYPE* value, xlat2::Translator& X);
void yyerror(xlat2::Translator& X, const char* message);
}
}

%define api.pure full
%define parse.error custom
%define api.prefix {xlat2_yy}
%parse-param {xlat2::Translator& X}
%lex-param {xlat2::Translator& X}

/* Four shift/reduce conflicts, all resolved by shifting as the grammar intends:
   - ELSE: the dangling ELSE belongs to the nearest IF;
   - Type_Identifier after "=" in a type definition: a plain type name makes an alias;
   - "[" after an index bracket: further brackets belong to the same indexed variable;
   - ";" after a variant's field list: it closes the variant. */
%expect 4

%code {
/* The state stack holds 1500 entries and never moves: a fatal error thrown out of an action
   leaves nothing allocated behind. */
#define YYINITDEPTH 1501
#define YYMAXDEPTH 1501
}

%union {
  xlat2::Sym* sym;
  xlat2::SymList* list;
  std::string* text;
  xlat2::VarRef* ref;
  xlat2::ExprList* args;
  xlat2::Expr* expr;
  const char* word;
  int flag;
}

%token <sym> Const_Identifier 257 Function_Identifier 258 Label_Identifier 259
%token <sym> Procedure_Identifier 260 Recordfield_Identifier 261 Type_Identifier 262
%token <sym> Variable_Identifier 263 Identifier 264
%token <text> CtrlChar 265 IntConst 266 RealConst 267 CharConst 268 StrConst 269
%token <word> ABSOLUTE 270 ADDR 271 AND 272 ARRAY 273 BEGN 274 CASE 275 CHR 276 CONST 277
%token <word> DIV 278 DO 279 DOWNTO 280 ELSE 281 ENDB 282 EXTRN 283 FIL 284 FOR 285
%token <word> FORWARD 286 FROM 287 FUNCTION 288 GOTO 289 IF 290 IN 291 LABEL 292 MEM 293
%token <word> MEMW 294 MOD 295 NIL 296 NOT 297 OF 298 OR 299 OTHERWISE 300 OVERLAY 301
%token <word> PACKED 302 PROCEDURE 303 PORT 304 PORTW 305 PROGRAM 306 RECAST 307 RECORD 308
%token <word> REPEAT 309 SET 310 SHL 311 SHR 312 SIZOF 313 STRING 314 THEN 315 TO 316
%token <word> TYPE 317 UNTIL 318 VAR 319 WHILE 320 XOR 321
%token GE 322 GT 323 LE 324 LT 325 EQ 326 NE 327 ASS 328 ELLIPSIS 329

%type <sym> new_constant_name new_type_name new_procedure_name new_function_name
%type <sym> procedure_identifier function_identifier type_identifier constant_identifier
%type <sym> label_identifier variable_identifier field_identifier known_identifier
%type <sym> type_denoter simple_type structured_type_opt_packed pointer_type structured_type
%type <sym> string_type set_type set_base_type file_type enumerated_type subrange_type
%type <sym> array_type record_type index_type type_or_type_id variant
%type <sym> procedure_heading forward_procedure_heading function_heading
%type <sym> formal_type_opt formal_type
%type <list> identifier_list program_params formal_parameters_opt formal_sections
%type <list> formal_section formal_group var_decl_core index_types field_list fixed_part
%type <list> variant_part record_section variant_list vp_mark2 vp_mark3 tag_field
%type <text> constant unsigned_number signed_number string_constant set_constant label sign
%type <text> variant_labels variant_label typed_const_value array_constant record_constant
%type <text> typed_const_list record_const_fields record_const_field absolute_target
%type <text> set_const_elements set_const_element set_constructor set_elements set_element
%type <text> literal write_format_opt control_variable
%type <text> index_brackets index_bracket index_expressions
%type <ref> variable entire_variable selected_variable pointer_variable indexed_variable
%type <ref> field_designator indexed_head field_head deref_head
%type <expr> expression simple_expression term not_factor signed_factor factor
%type <expr> variable_or_port mem_address function_call actual_parameter assign_target
%type <args> actual_parameters_opt actual_parameters actual_parameter_list
%type <flag> rec_mark relational_op adding_op multiplying_op range_mark
%type <flag> statement label_prefix_opt simple_statement statement_list

%start program

%%

program
  : program_heading block '.'                 { X.program_done = true; }
  ;
program_heading
  : PROGRAM Identifier program_params ';'     { X.program_heading($2, $3); }
  | %empty
  ;
program_params
  : %empty                                    { $$ = nullptr; }
  | '(' identifier_list ')'                   { $$ = $2; }
  ;
block
  : declarations_opt mark_main1 main_body
  ;
mark_main1 : %empty                           { X.mark_main1(); } ;
routine_block
  : rb_mark1 rb_mark2 local_declarations_opt routine_body   { X.routine_block_end(); }
  ;
rb_mark1 : %empty                             { X.out.put("{\n"); } ;
rb_mark2 : %empty                             { X.routine_block_start(); } ;
local_declarations_opt
  : %empty
  | local_declaration_list                    { X.close_list(); }
  ;
declarations_opt
  : %empty
  | declaration_list                          { X.close_list(); }
  ;
local_declaration_list
  : local_declaration                         { X.open_list(); }
  | local_declaration_list local_declaration  { X.list_item_done(yychar); }
  ;
declaration_list
  : declaration                               { X.open_list(); }
  | declaration_list declaration              { X.list_item_done(yychar); }
  ;
declaration
  : LABEL label_list ';'
  | CONST const_mark const_definitions        { X.section_end(); }
  | TYPE type_mark type_definitions           { X.section_end(); }
  | VAR var_mark var_declarations             { X.section_end(); }
  | routine_declaration
  ;
const_mark : %empty                           { X.section_start(true, false); } ;
type_mark : %empty                            { X.section_start(true, false); } ;
var_mark : %empty                             { X.section_start(true, true); } ;
local_declaration
  : LABEL label_list ';'
  | CONST const_definitions
  | TYPE type_definitions
  | VAR local_var_mark var_declarations       { X.in_var_section = false; }
  ;
local_var_mark : %empty                       { X.section_start(false, true); } ;
label_list
  : label_decl
  | label_list ',' label_decl
  ;
main_body
  : main_mark main_compound                   { X.syms.declaring = true; }
  ;
main_mark : %empty                            { X.syms.declaring = false; } ;
routine_body
  : body_mark routine_compound                { X.routine_body_end(); }
  ;
body_mark : %empty                            { X.syms.declaring = false; } ;

/* Constants */
const_definitions
  : const_definition ';'
  | const_definitions const_definition ';'
  ;
const_definition
  : plain_constant_def
  | typed_constant_def
  ;
plain_constant_def
  : new_constant_name pc_mark EQ constant     { X.plain_constant($1, $4); }
  ;
pc_mark : %empty                              { X.syms.declaring = false; } ;
typed_constant_def
  : new_constant_name ':' tc_mark1 type_denoter EQ tc_mark2 typed_const_value
                                              { X.typed_constant($1, $4, $7); }
  ;
tc_mark1 : %empty                             { X.syms.declaring = false; } ;
tc_mark2 : %empty                             { X.typed_constant_value_start($<sym>-1); } ;
typed_const_value
  : constant
  | NIL                                       { $$ = X.save("NIL"); }
  | array_constant
  | record_constant
  ;

/* Types */
type_definitions
  : type_definition ';'
  | type_definitions type_definition ';'
  ;
type_definition
  : new_type_name td_mark EQ type_or_type_id  { X.type_definition($1, $4); }
  ;
td_mark : %empty                              { X.type_depth = 0; X.syms.declaring = false; } ;
type_or_type_id
  : type_identifier                           { $$ = X.alias_of($1); }
  | type_denoter
  ;

/* Variables */
var_declarations
  : var_declaration ';'
  | var_declarations var_declaration ';'
  ;
var_declaration
  : var_decl_core                             { X.var_declaration($1); }
  | var_decl_core ABSOLUTE abs_mark absolute_target { X.absolute_declaration($1, $4); }
  ;
abs_mark : %empty                             { X.syms.declaring = false; } ;
absolute_target
  : Variable_Identifier                       { $$ = X.absolute_variable($1); }
  | Const_Identifier                          { $$ = X.absolute_variable($1); }
  | expression ':' simple_expression          { $$ = X.absolute_address($1, $3); }
  ;
var_decl_core
  : identifier_list vd_mark ':' type_denoter  { $$ = X.var_group($1, $4); }
  ;
vd_mark : %empty                              { X.var_group_start($<list>0); } ;

/* Routines */
routine_declaration
  : procedure_declaration ';'                 { X.routine_declaration_end(); }
  | function_declaration ';'                  { X.routine_declaration_end(); }
  ;
procedure_declaration
  : overlay_opt PROCEDURE procedure_heading ';' pd_mark1 routine_block   { X.routine_end(); }
  | overlay_opt PROCEDURE procedure_heading ';' FORWARD                  { X.forward_declaration($3); }
  | overlay_opt PROCEDURE procedure_heading ';' external_spec            { X.external_declaration($3); }
  | overlay_opt PROCEDURE forward_procedure_heading pd_mark2 ';' routine_block
                                              { X.routine_end(); }
  ;
pd_mark1 : %empty                             { X.routine_start($<sym>-1, false); } ;
pd_mark2 : %empty                             { X.routine_start($<sym>0, true); } ;
function_declaration
  : overlay_opt FUNCTION function_heading ';' fd_mark1 routine_block     { X.routine_end(); }
  | overlay_opt FUNCTION function_heading ';' FORWARD                    { X.forward_declaration($3); }
  | overlay_opt FUNCTION function_heading ';' external_spec              { X.external_declaration($3); }
  | overlay_opt FUNCTION function_identifier fd_mark2 ';' routine_block  { X.routine_end(); }
  ;
fd_mark1 : %empty                             { X.routine_start($<sym>-1, false); } ;
fd_mark2 : %empty                             { X.routine_start($<sym>0, false); } ;
overlay_opt
  : %empty
  | OVERLAY
  ;
external_spec
  : extern_kw constant                        { X.syms.declaring = true; }
  | extern_kw Function_Identifier '[' constant ']'  { X.syms.declaring = true; }
  | extern_kw Procedure_Identifier '[' constant ']' { X.syms.declaring = true; }
  ;
extern_kw
  : EXTRN                                     { X.syms.declaring = false; }
  ;
procedure_heading
  : new_procedure_name formal_parameters_opt  { $$ = X.routine_heading($1, $2, nullptr); }
  ;
forward_procedure_heading
  : procedure_identifier formal_parameters_opt
  ;
function_heading
  : new_function_name formal_parameters_opt ':' fh_mark type_identifier
                                              { $$ = X.routine_heading($1, $2, $5); }
  ;
fh_mark : %empty                              { X.syms.declaring = false; } ;
formal_parameters_opt
  : %empty                                    { $$ = X.syms.new_list(); }
  | '(' formal_sections ')'                   { $$ = $2; }
  ;
formal_sections
  : formal_section
  | formal_sections ';' formal_section        { $$ = X.syms.list_cat($1, $3); }
  ;
formal_section
  : formal_group
  | VAR formal_group                          { $$ = X.var_params($2); }
  | CONST formal_group                        { $$ = X.const_params($2); }
  ;
formal_group
  : identifier_list fs_mark formal_type_opt   { $$ = X.param_group($1, $3); }
  ;
fs_mark : %empty                              { X.param_group_start($<list>0); } ;
formal_type_opt
  : ':' formal_type                           { $$ = $2; }
  | %empty                                    { $$ = X.syms.t_untyped; }
  ;
formal_type
  : ft_mark type_denoter                      { $$ = $2; X.syms.declaring = true; X.formal_type_depth = -1; }
  | error                                     { X.report_fatal("Procedure unnesting error : modify before continuing"); }
  ;
ft_mark : %empty                              { X.syms.declaring = false; X.formal_type_depth = X.type_depth + 1; } ;

/* Statements */
main_compound
  : BEGN mc_mark statement_list ENDB          { X.compound_close(); X.close_list(); }
  ;
mc_mark : %empty                              { X.compound_open(); X.open_list(); } ;
routine_compound
  : BEGN rc_mark statement_list ENDB          { X.routine_compound_end(); X.close_list(); }
  ;
rc_mark : %empty                              { X.routine_compound_start(); X.open_list(); } ;
statement_list
  : statement
  | statement_list ';' statement              { $$ = $3; X.list_item_done(yychar); }
  ;
statement
  : label_prefix_opt simple_statement         { $$ = X.simple_statement_end($1, $2); }
  | label_prefix_opt structured_statement     { $$ = X.structured_statement_end(); }
  ;
label_prefix_opt
  : %empty                                    { $$ = X.label_prefix(nullptr); }
  | label ':'                                 { $$ = X.label_prefix($1); }
  ;
simple_statement
  : %empty                                    { $$ = 0; }
  | assignment                                { $$ = 1; }
  | procedure_call                            { $$ = 1; }
  | goto_statement                            { $$ = 1; }
  ;
structured_statement
  : main_compound
  | if_statement
  | case_statement
  | while_statement
  | repeat_statement
  | for_statement
  ;
assignment
  : as_mark1 assign_target ASS as_mark2 expression   { X.assignment($2, $5); }
  ;
as_mark1 : %empty                             { X.assign_target = true; X.target_ref = nullptr; } ;
as_mark2 : %empty                             { X.assign_target = false; X.syms.field_owner = nullptr; } ;
mem_address
  : expression                                { $$ = X.mem_address($1, nullptr); }
  | expression ':' simple_expression          { $$ = X.mem_address($1, $3); }
  ;
variable_or_port
  : MEM '(' mem_address ')'                   { $$ = X.memory(false, $3); }
  | PORT '(' expression ')'                   { $$ = X.port(false, $3); }
  | PORTW '(' expression ')'                  { $$ = X.port(true, $3); }
  | MEMW '(' mem_address ')'                  { $$ = X.memory(true, $3); }
  | variable                                  { $$ = X.variable_expr($1); }
  ;
assign_target
  : variable_or_port
  | function_identifier                       { $$ = X.result_target(); }
  ;
procedure_call
  : procedure_identifier actual_parameters_opt { X.procedure_call($1, $2); }
  ;
goto_statement
  : GOTO label                                { X.goto_statement($2); }
  ;
/* An IF takes at most one ELSE: a further ELSE belongs to an enclosing CASE. */
if_statement
  : if_then
  | if_then ELSE else_mark statement          { X.nested_end(); }
  ;
if_then
  : IF expression if_mark THEN statement      { X.nested_end(); }
  ;
if_mark : %empty                              { X.if_header($<expr>0); } ;
else_mark : %empty                            { X.else_header(); } ;
case_statement
  : case_head case_elements semicolon_opt ENDB   { X.case_end(); }
  | case_head case_elements semicolon_opt ELSE case_else_mark case_else_list ENDB
                                              { X.case_else_end(); X.close_list(); }
  ;
case_else_mark : %empty                       { X.case_else_start(); X.open_list(); } ;
/* The ELSE of a case takes statements up to END; a trailing ";" is an empty statement. */
case_else_list
  : statement
  | case_else_list ';' statement              { X.list_item_done(yychar); }
  ;
case_head
  : CASE expression OF                        { X.case_head($2); }
  ;
semicolon_opt
  : %empty
  | ';'
  ;
repeat_statement
  : REPEAT rep_mark statement_list UNTIL expression   { X.repeat_end($5); X.close_list(); }
  ;
rep_mark : %empty                             { X.repeat_start(); X.open_list(); } ;
while_statement
  : WHILE expression DO while_mark statement  { X.while_end(); }
  ;
while_mark : %empty                           { X.while_header($<expr>-1); } ;
for_statement
  : FOR control_variable ASS expression TO expression DO for_to_mark statement
                                              { X.for_end($2, false); }
  | FOR control_variable ASS expression DOWNTO expression DO for_downto_mark statement
                                              { X.for_end($2, true); }
  ;
for_to_mark : %empty                          { X.for_header($<text>-5, $<expr>-3, $<expr>-1, false); } ;
for_downto_mark : %empty                      { X.for_header($<text>-5, $<expr>-3, $<expr>-1, true); } ;
case_elements
  : case_element
  | case_elements ';' case_element
  ;
case_element
  : case_labels ':' ce_mark statement         { X.case_element_end(); }
  ;
ce_mark : %empty                              { X.case_element_start(); } ;
case_labels
  : case_label
  | case_labels ',' case_label
  ;
case_label
  : constant                                  { X.case_label($1); }
  | constant ELLIPSIS range_mark constant     { X.case_range_end($3, $1, $4); }
  ;
range_mark : %empty                           { $$ = X.case_range_start($<text>-1); } ;
control_variable
  : variable                                  { $$ = X.save(xlat2::ref_text($1)); X.for_variable($1); }
  ;

/* Type denoters */
type_denoter
  : st_mark simple_type                       { $$ = $2; --X.type_depth; }
  | structured_mark structured_type_opt_packed { $$ = $2; --X.type_depth; }
  | ptr_mark pointer_type                     { $$ = $2; --X.type_depth; }
  | Identifier                                { X.report_fatal("Unknown type identifier"); }
  ;
st_mark : %empty                              { ++X.type_depth; } ;
structured_mark : %empty                      { ++X.type_depth; } ;
ptr_mark : %empty                             { ++X.type_depth; } ;
simple_type
  : enumerated_type                           { $$ = X.name_enumeration($1); }
  | subrange_type
  | type_identifier
  ;
structured_type_opt_packed
  : structured_type
  | PACKED structured_type                    { $$ = $2; }
  ;
pointer_type
  : '^' ptr_mark1 type_identifier             { $$ = X.syms.make_pointer($3); X.syms.declaring = true; }
  | '^' ptr_mark2 Identifier                  { $$ = X.forward_pointer($3); }
  ;
ptr_mark1 : %empty                            { X.syms.declaring = false; } ;
ptr_mark2 : %empty                            { X.syms.declaring = false; } ;
structured_type
  : string_type
  | array_type                                { $$ = X.name_array($1); }
  | ARRAY OF open_mark type_denoter           { $$ = X.open_array_type($4); }
  | record_type                               { $$ = X.name_record($1); }
  | set_type
  | file_type
  ;
string_type
  : STRING '[' constant ']'                   { $$ = X.string_type($3); }
  ;
set_type
  : SET OF set_base_type                      { $$ = X.set_type($3); }
  ;
set_base_type
  : simple_type
  ;
file_type
  : FIL OF type_denoter                       { $$ = X.file_type($3); }
  | FIL                                       { $$ = X.syms.t_file; }
  ;
enumerated_type
  : '(' identifier_list ')'                   { $$ = X.syms.make_enum($2); }
  ;
subrange_type
  : constant ELLIPSIS constant                { $$ = X.subrange_type($1, $3); }
  ;
array_type
  : ARRAY '[' index_types ']' OF arr_mark type_denoter
                                              { $$ = X.syms.make_array($7, $3); X.syms.declaring = true; }
  ;
arr_mark : %empty                             { X.syms.declaring = false; } ;
open_mark : %empty                            { X.syms.declaring = false; } ;
index_types
  : index_type                                { $$ = X.syms.list_add(nullptr, $1); }
  | index_types ',' index_type                { $$ = X.syms.list_add($1, $3); }
  ;
record_type
  : RECORD rec_mark field_list ENDB           { $$ = X.record_type($3, $2); }
  ;
rec_mark : %empty                             { $$ = X.record_start(); } ;
index_type
  : simple_type
  ;
field_list
  : %empty                                    { $$ = nullptr; }
  | fixed_part semicolon_opt
  | fixed_part ';' variant_part semicolon_opt { $$ = X.syms.list_cat($1, $3); }
  | variant_part semicolon_opt
  ;
fixed_part
  : record_section
  | fixed_part ';' record_section             { $$ = X.syms.list_cat($1, $3); }
  ;
/* The tag field is optional, and it may be spelled like its type or another known name:
   the word after CASE is read as a use, and a tag field is made of it when ':' follows. */
variant_part
  : CASE vp_mark1 type_identifier vp_mark3 OF variant_list
                                              { $$ = X.variant_part($4, $6); }
  | CASE vp_mark1 tag_field ':' type_identifier vp_mark2 OF variant_list
                                              { $$ = X.variant_part($6, $8); }
  ;
vp_mark1 : %empty                             { X.syms.declaring = false; } ;
vp_mark2 : %empty                             { $$ = X.variant_tag($<list>-2, $<sym>0); } ;
vp_mark3 : %empty                             { $$ = X.variant_tag(nullptr, $<sym>0); } ;
tag_field
  : Identifier                                { $$ = X.tag_field($1, false); }
  | Type_Identifier                           { $$ = X.tag_field($1, true); }
  | Variable_Identifier                       { $$ = X.tag_field($1, true); }
  | Const_Identifier                          { $$ = X.tag_field($1, true); }
  ;
record_section
  : identifier_list ':' rs_mark type_denoter  { $$ = X.syms.make_vars($1, $4); X.syms.declaring = true; }
  ;
rs_mark : %empty                              { X.syms.declaring = false;
                                                X.syms.unlink($<list>-1); /* fields do not hide types */ } ;
variant_list
  : variant                                   { $$ = X.syms.list_add(nullptr, $1); }
  | variant_list variant                      { $$ = X.syms.list_add($1, $2); }
  ;
variant
  : variant_labels var_mark2 ':' '(' field_list ')' semicolon_opt
                                              { $$ = X.variant($1, $5); }
  ;
var_mark2 : %empty                            { X.syms.declaring = true; } ;
variant_labels
  : variant_label
  | variant_labels ',' variant_label          { $$ = $3; }
  ;
variant_label
  : constant
  ;

/* Constants */
constant
  : unsigned_number
  | set_constant                              { $$ = X.const_set($1); }
  | signed_number
  | string_constant                           { $$ = X.const_string($1); }
  | CharConst                                 { $$ = X.const_char($1); }
  | constant_identifier                       { $$ = X.const_named(nullptr, $1); }
  | sign constant_identifier                  { $$ = X.const_named($1, $2); }
  ;
signed_number
  : sign unsigned_number                      { $$ = X.const_signed($1, $2); }
  ;
string_constant
  : StrConst
  | string_constant CharConst                 { $$ = X.string_merge($1, false, $2, true); }
  | string_constant StrConst                  { $$ = X.string_merge($1, false, $2, false); }
  | CharConst StrConst                        { $$ = X.string_merge($1, true, $2, false); }
  | CharConst CharConst                       { $$ = X.string_merge($1, true, $2, true); }
  ;
unsigned_number
  : IntConst                                  { $$ = X.const_number($1, X.syms.t_integer); }
  | RealConst                                 { $$ = X.const_number($1, X.syms.t_real); }
  ;
array_constant
  : tc_lparen typed_const_list ')'            { X.tc_close(); $$ = X.braces($2); }
  ;
/* The type that each value of a typed constant stands for is followed, so that a string of
   one character in an array or a record is read as a string. */
tc_lparen : '('                               { X.tc_open(); } ;
typed_const_list
  : typed_const_value
  | typed_const_list ',' typed_const_value    { $$ = X.join($1, $3); }
  ;
record_constant
  : tc_lparen record_const_fields ')'         { X.tc_close(); $$ = X.braces($2); }
  ;
record_const_fields
  : record_const_field
  | record_const_fields ';' record_const_field { $$ = X.join($1, $3); }
  ;
known_identifier
  : Const_Identifier
  | Function_Identifier
  | Label_Identifier
  | Procedure_Identifier
  | Recordfield_Identifier
  | Type_Identifier
  | Variable_Identifier
  ;
record_const_field
  : Identifier ':' rcf_mark1 typed_const_value          { X.tc_close(); X.syms.del($1); $$ = $4; }
  | known_identifier ':' rcf_mark2 typed_const_value    { X.tc_close(); $$ = $4; }
  ;
rcf_mark1 : %empty                            { X.tc_field($<sym>-1); } ;
rcf_mark2 : %empty                            { X.tc_field($<sym>-1); } ;
set_constant
  : '[' ']'                                   { $$ = X.set_make(nullptr); }
  | '[' set_const_elements ']'                { $$ = X.set_make($2); }
  ;
set_constructor
  : '[' ']'                                   { $$ = X.set_make(nullptr); }
  | '[' set_elements ']'                      { $$ = X.set_make($2); }
  ;
set_const_elements
  : set_const_element
  | set_const_elements ',' set_const_element  { $$ = X.join($1, $3); }
  ;
set_elements
  : set_element
  | set_elements ',' set_element              { $$ = X.join($1, $3); }
  ;
set_const_element
  : constant
  | constant ELLIPSIS constant                { $$ = X.set_range($1, $3); }
  ;
set_element
  : expression                                { $$ = X.save($1->text); }
  | expression ELLIPSIS expression            { $$ = X.set_range(X.save($1->text), X.save($3->text)); }
  ;

/* Expressions */
expression
  : simple_expression
  | expression relational_op simple_expression { $$ = X.compare($1, $2, $3); }
  | expression IN simple_expression           { $$ = X.in_set($1, $3); }
  ;
simple_expression
  : term
  | simple_expression adding_op term          { $$ = X.add($1, $2, $3); }
  ;
term
  : not_factor
  | term multiplying_op not_factor            { $$ = X.multiply($1, $2, $3); }
  ;
not_factor
  : signed_factor
  | NOT not_factor                            { $$ = X.not_expr($2); }
  ;
signed_factor
  : factor
  | sign factor                               { $$ = X.signed_expr($1, $2); }
  ;
factor
  : variable_or_port
  | literal                                   { $$ = X.literal_expr($1); }
  | '(' expression ')'                        { $$ = X.parenthesised($2); }
  | function_call
  | SIZOF '(' expression ')'                  { $$ = X.size_of($3); }
  | SIZOF '(' type_identifier ')'             { $$ = X.size_of_type($3); }
  | type_identifier '(' expression ')'        { $$ = X.type_cast($1, $3); }
  | set_constructor                           { $$ = X.set_expr($1); }
  ;
relational_op
  : EQ { $$ = EQ; } | NE { $$ = NE; } | GE { $$ = GE; } | LE { $$ = LE; } | GT { $$ = GT; } | LT { $$ = LT; }
  ;
adding_op
  : '+' { $$ = '+'; } | '-' { $$ = '-'; } | OR { $$ = OR; } | XOR { $$ = XOR; }
  ;
multiplying_op
  : '*' { $$ = '*'; } | '/' { $$ = '/'; } | DIV { $$ = DIV; } | MOD { $$ = MOD; }
  | AND { $$ = AND; } | SHL { $$ = SHL; } | SHR { $$ = SHR; }
  ;
literal
  : RealConst                                 { $$ = X.literal($1, X.syms.t_real); }
  | IntConst                                  { $$ = X.literal($1, X.syms.t_integer); }
  | string_constant                           { $$ = X.literal($1, X.syms.t_string); }
  | CharConst                                 { $$ = X.literal($1, X.syms.t_char); }
  | CtrlChar                                  { $$ = X.literal($1, X.syms.t_char); }
  | NIL                                       { $$ = X.literal(X.save("NIL"), X.syms.t_address); }
  ;
function_call
  : function_identifier actual_parameters_opt { $$ = X.function_call($1, $2); }
  | Identifier actual_parameters              { X.report_fatal("Unknown function identifier (%s).", $1->cname.c_str()); }
  ;
actual_parameters_opt
  : %empty                                    { $$ = nullptr; }
  | actual_parameters
  ;

/* Variable designators */
variable
  : entire_variable                           { $$ = X.designator($1); }
  | selected_variable                         { $$ = X.designator($1); }
  | pointer_variable                          { $$ = X.designator($1); }
  | Identifier                                { X.report_fatal("Unknown identifier (%s).", $1->cname.c_str()); }
  ;
entire_variable
  : variable_identifier                       { $$ = X.entire($1, xlat2::RefKind::VAR_ID); }
  | constant_identifier                       { $$ = X.entire($1, xlat2::RefKind::CON_ID); }
  ;
selected_variable
  : indexed_variable
  | field_designator
  ;
pointer_variable
  : deref_head                                { $$ = X.deref($1); }
  ;
indexed_variable
  : indexed_head idx_mark index_brackets      { $$ = X.indexed($1, $3); }
  ;
idx_mark : %empty                             { X.syms.field_owner = nullptr; } ;
index_brackets
  : index_bracket
  | index_brackets '[' index_bracket          { $$ = X.extend($1, {",", *$3}); }
  ;
index_bracket
  : index_expressions ']'
  ;
index_expressions
  : expression                                { $$ = X.save($1->text); }
  | index_expressions ',' expression          { $$ = X.extend($1, {", ", $3->text.str()}); }
  ;
field_designator
  : field_head field_identifier               { $$ = X.field_of($1, $2); }
  ;
indexed_head
  : variable '['
  | function_identifier '['                   { $$ = X.result_designator($1, false); }
  ;
field_head
  : variable '.'
  | function_identifier '.'                   { $$ = X.result_designator($1, true); }
  ;
deref_head
  : variable '^'
  | function_identifier '^'                   { $$ = X.result_designator($1, false); }
  ;
actual_parameters
  : '(' actual_parameter_list ')'             { $$ = $2; }
  ;
actual_parameter_list
  : actual_parameter                          { $$ = X.arg_add(nullptr, $1); }
  | actual_parameter_list ',' actual_parameter { $$ = X.arg_add($1, $3); }
  ;
actual_parameter
  : expression write_format_opt               { $$ = X.with_width($1, $2); }
  | Procedure_Identifier                      { $$ = X.expr($1->cname, X.syms.t_integer); }
  ;
write_format_opt
  : %empty                                    { $$ = nullptr; }
  | ':' expression ':' expression             { $$ = X.write_format($2, $4); }
  | ':' expression                            { $$ = X.save("#" + $2->text); }
  ;

/* Names by kind */
constant_identifier : Const_Identifier ;
new_constant_name : Identifier                { $$ = X.set_kind($1, xlat2::Kind::constant); } ;
type_identifier : Type_Identifier ;
new_type_name : Identifier ;
label_identifier : Label_Identifier ;
variable_identifier : Variable_Identifier ;
field_identifier : Recordfield_Identifier ;
procedure_identifier : Procedure_Identifier ;
new_procedure_name : Identifier               { $$ = X.set_kind($1, xlat2::Kind::procedure); } ;
function_identifier : Function_Identifier ;
new_function_name : Identifier                { $$ = X.set_kind($1, xlat2::Kind::function); } ;
identifier_list
  : Identifier                                { $$ = X.syms.list_add(nullptr, $1); }
  | identifier_list ',' Identifier            { $$ = X.syms.list_add($1, $3); }
  ;
label
  : IntConst                                  { $$ = X.number_label($1); }
  | label_identifier                          { $$ = X.save($1->cname); }
  ;
label_decl
  : IntConst
  | Identifier                                { X.set_kind($1, xlat2::Kind::label); }
  ;
sign
  : '+'                                       { $$ = X.sign_text('+'); }
  | '-'                                       { $$ = X.sign_text('-'); }
  ;

%%

namespace {

int yylex(YYSTYPE* value, xlat2::Translator& X) { return X.next_token(value); }

void yyerror(xlat2::Translator& X, const char*) {
  // The only message the parser itself raises: the state stack is full.
  X.report_syntax("yacc stack overflow", nullptr);
}

}  // namespace

// A syntax error: list every token the current state can shift, in ascending token number.
static int yyreport_syntax_error(const yypcontext_t* ctx, xlat2::Translator& X) {
  int state = *ctx->yyssp;
  int base = yypact[state];
  if (!yypact_value_is_default(base)) {
    for (int token = 1; token <= scanner::p2::LastToken; ++token) {
      if (token == 256) continue;  // the error token is never expected
      int sym = YYTRANSLATE(token);
      if (sym == YYSYMBOL_YYUNDEF || sym == YYSYMBOL_YYerror) continue;
      int index = base + sym;
      if (index < 0 || YYLAST < index || yycheck[index] != sym) continue;
      int action = yytable[index];
      if (action > 0 && !yytable_value_is_error(action))
        X.report_syntax(nullptr, scanner::p2_token_name(token).c_str());
    }
  }
  X.report_syntax(nullptr, nullptr);
  return 0;
}

namespace xlat2 {

static_assert(int{Const_Identifier} == scanner::p2::Const_Identifier && int{Identifier} == scanner::p2::Identifier &&
              int{ABSOLUTE} == scanner::p2::ABSOLUTE && int{XOR} == scanner::p2::XOR &&
              int{GE} == scanner::p2::GE && int{ELLIPSIS} == scanner::p2::ELLIPSIS,
              "parser and scanner token numbers differ");

int Translator::parse() { return xlat2_yyparse(*this); }

// Statement and declaration lists give their dead values back (see value_arena.h).
void Translator::open_list() { list_marks_.push_back(ArenaMark{texts_.size(), exprs_.size(), refs_.size(), args_.size()}); }

void Translator::list_item_done(int lookahead) {
  // A look-ahead token with a text was made after the mark and is still to be used.
  if (list_marks_.empty() || (lookahead >= CtrlChar && lookahead <= StrConst)) return;
  const ArenaMark& m = list_marks_.back();
  texts_.release_to(m.texts);
  exprs_.release_to(m.exprs);
  refs_.release_to(m.refs);
  args_.release_to(m.args);
}

void Translator::close_list() {
  if (!list_marks_.empty()) list_marks_.pop_back();
}

int Translator::next_token(void* value) {
  YYSTYPE* v = static_cast<YYSTYPE*>(value);
  scanner::TokenValue& t = token_value_;  // kept: its text's storage serves the next token
  int token = lexer.next_token(t);
  if (out.marking()) source_line_of_token();
  if (t.sym)
    v->sym = static_cast<Sym*>(t.sym);
  else if (t.word)
    v->word = t.word;
  else if (token >= IntConst && token <= StrConst)
    v->text = save(std::move(t.text));
  return token;
}

}  // namespace xlat2
