#include "host_names.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace basic {

namespace {

// In alphabetical order, for the binary search.
const char *const kHostNames[] = {
    "ABS",       "APPACTIVATE", "ASC",          "ATN",        "BEEP",        "CALL",
    "CCUR",      "CDBL",        "CHDIR",        "CHDRIVE",    "CHOOSE",      "CHR",
    "CINT",      "CIRCLE",      "CLNG",         "CLOSE",      "CLS",         "COMMAND",
    "CONST",     "COS",         "CREATEOBJECT", "CSNG",       "CSTR",        "CURDIR",
    "CVAR",      "CVDATE",      "DATE",         "DATESERIAL", "DATEVALUE",   "DAY",
    "DDB",       "DEBUG",       "DECLARE",      "DEFCUR",     "DEFDBL",      "DEFINT",
    "DEFLNG",    "DEFSNG",      "DEFSTR",       "DEFVAR",     "DIM",         "DIR",
    "DOEVENTS",  "EMPTY",       "ENVIRON",      "EOF",        "ERASE",       "ERL",
    "ERR",       "ERROR",       "EXP",          "FILEATTR",   "FILECOPY",    "FILEDATETIME",
    "FILELEN",   "FIX",         "FORMAT",       "FREEFILE",   "FV",          "GET",
    "GETATTR",   "GETOBJECT",   "GLOBAL",       "GOSUB",      "HEX",         "HIDE",
    "HOUR",      "IIF",         "INPUT",        "INPUTBOX",   "INSTR",       "INT",
    "IPMT",      "IRR",         "ISDATE",       "ISEMPTY",    "ISNULL",      "ISNUMERIC",
    "KILL",      "LBOUND",      "LCASE",        "LEFT",       "LEN",         "LET",
    "LINE",      "LOAD",        "LOADPICTURE",  "LOC",        "LOCK",        "LOF",
    "LOG",       "LSET",        "LTRIM",        "ME",         "MID",         "MINUTE",
    "MIRR",      "MKDIR",       "MONTH",        "MSGBOX",     "NOW",         "NPER",
    "NPV",       "NULL",        "OCT",          "OPEN",       "PARTITION",   "PMT",
    "POINT",     "PPMT",        "PSET",         "PUT",        "PV",          "QBCOLOR",
    "RANDOMIZE", "RATE",        "REDIM",        "RESET",      "RGB",         "RIGHT",
    "RMDIR",     "RND",         "RSET",         "RTRIM",      "SAVEPICTURE", "SECOND",
    "SEEK",      "SENDKEYS",    "SET",          "SETATTR",    "SGN",         "SHELL",
    "SHOW",      "SIN",         "SLN",          "SPACE",      "SPC",         "SQR",
    "STATIC",    "STOP",        "STR",          "STRCOMP",    "STRING",      "SWITCH",
    "SYD",       "TAB",         "TAN",          "TIME",       "TIMER",       "TIMESERIAL",
    "TIMEVALUE", "TRIM",        "TYPE",         "UBOUND",     "UCASE",       "UNLOAD",
    "UNLOCK",    "VAL",         "VARTYPE",      "WEEKDAY",    "WIDTH",       "WRITE",
    "YEAR",
};

} // namespace

bool isHostName(const std::string &name) {
  return std::binary_search(std::begin(kHostNames), std::end(kHostNames), name.c_str(),
                            [](const char *a, const char *b) { return std::strcmp(a, b) < 0; });
}

} // namespace basic
