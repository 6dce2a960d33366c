// The statement words of the host's Basic. One table (in parser.cpp) holds a
// row for every word that may begin a statement: its parse routine, where it
// may stand, whether it closes a block, whether it is refused. The label
// test, the statement dispatch, the end of a block and the refusals all read
// that one table, so no word is a label in one place and a statement in
// another.
//
// Adding a statement: write its parse routine, and when the evaluator's own
// switch does not run it, its run routine, in a file of its own
// (statement_NAME.cpp); declare the parse routine below; add its row to
// Parser::kWords. The parse routine reads its tokens through
// StatementParser and returns a Stmt of Kind::Run whose run member is the
// run routine; that routine reaches the program through the Evaluator's
// statement services (evaluate, store, objects, printer).
#pragma once

#include <memory>

#include "ast.h"
#include "statement_parser.h"

namespace basic {

using ParseRoutine = std::unique_ptr<Stmt> (*)(StatementParser &);

// Where a word may stand, and what it does to the block it stands in.
enum StatementFlags : unsigned {
  kInProcedures = 1,   // in a Sub or Function
  kInDeclarations = 2, // in the declarations section before the procedures
  kClosesBlock = 4,    // ends the block it stands in (Next, Loop, Else, ...)
  kRefused = 8,        // the host's statement, which the runner does not run
  kTakesDollar = 16,   // also written with $ (Mid$)
};

struct StatementWord {
  const char *word;   // as the host spells it; matched in any case
  ParseRoutine parse; // null for a word that only closes blocks, or one refused
  unsigned flags;     // StatementFlags
  const char *closes; // a closing word's statement ("For" for Next), for the fault
};

// The row of the word a token spells, or null when it begins no statement.
const StatementWord *findStatementWord(const Token &t);

// ------------------------------------------------------------ statements in their own files
std::unique_ptr<Stmt> parseStop(StatementParser &p);       // statement_stop.cpp
std::unique_ptr<Stmt> parseMid(StatementParser &p);        // statement_mid.cpp
std::unique_ptr<Stmt> parseLSetOrRSet(StatementParser &p); // statement_lset.cpp
std::unique_ptr<Stmt> parseErase(StatementParser &p);      // statement_erase.cpp
std::unique_ptr<Stmt> parseDateOrTime(StatementParser &p); // statement_clock.cpp
// Cls, PSet, Line, Circle and Scale, alone or after an object and a dot
// (statement_graphics.cpp); the second form is asked of every statement
// that begins with a name and a dot.
std::unique_ptr<Stmt> parseGraphics(StatementParser &p);
bool beginsGraphicsOnObject(const StatementParser &p);
std::unique_ptr<Stmt> parseGraphicsOnObject(StatementParser &p);

// statement_files.cpp: the statements on open files.
std::unique_ptr<Stmt> parseOpen(StatementParser &p);
std::unique_ptr<Stmt> parseClose(StatementParser &p);
std::unique_ptr<Stmt> parseReset(StatementParser &p);
std::unique_ptr<Stmt> parseWrite(StatementParser &p);     // Write #
std::unique_ptr<Stmt> parseInput(StatementParser &p);     // Input #
std::unique_ptr<Stmt> parseLineInput(StatementParser &p); // Line Input #, else the Line method
std::unique_ptr<Stmt> parseGetOrPut(StatementParser &p);
std::unique_ptr<Stmt> parseSeek(StatementParser &p);
void runPrintToFile(Evaluator &ev, const Stmt &s); // Print #: its file in target
int fileNumber(Evaluator &ev, const Expr &e);      // 1 to 255, else 52
ExprPtr fileNumberOperand(StatementParser &p);     // a file number, with or without its '#'
std::unique_ptr<Stmt> parseLockOrUnlock(StatementParser &p); // statement_lock.cpp
std::unique_ptr<Stmt> parseWidth(StatementParser &p);        // statement_width.cpp: or Width = n

// statement_names.cpp: the statements on the drives' names.
std::unique_ptr<Stmt> parseKill(StatementParser &p);
std::unique_ptr<Stmt> parseName(StatementParser &p);
std::unique_ptr<Stmt> parseFileCopy(StatementParser &p);
std::unique_ptr<Stmt> parseSavePicture(StatementParser &p);
std::unique_ptr<Stmt> parseMkDir(StatementParser &p);
std::unique_ptr<Stmt> parseRmDir(StatementParser &p);
std::unique_ptr<Stmt> parseChDir(StatementParser &p);
std::unique_ptr<Stmt> parseChDrive(StatementParser &p);
std::unique_ptr<Stmt> parseSetAttr(StatementParser &p);

} // namespace basic
