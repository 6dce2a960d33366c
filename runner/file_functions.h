// The built-ins of files and drives: EOF, LOF, Loc, Seek, FreeFile, Input$,
// CurDir$, Dir$, FileLen, FileDateTime, GetAttr.
#pragma once

#include <vector>

#include "builtins.h"

namespace basic {

using FileArgs = std::vector<Value>;

// Of an open file, by its number (52 when it is not open).
Value fnEOF(const FileArgs &a, BuiltinContext &ctx);
Value fnLOF(const FileArgs &a, BuiltinContext &ctx);
Value fnLoc(const FileArgs &a, BuiltinContext &ctx);
Value fnSeek(const FileArgs &a, BuiltinContext &ctx);
Value fnInput(const FileArgs &a, BuiltinContext &ctx); // Input$(count, [#]file)
Value fnFreeFile(const FileArgs &a, BuiltinContext &ctx);
// FileAttr(n, 1): the mode (1 Input, 2 Output, 4 Random, 8 Append, 32
// Binary); FileAttr(n, 2): the system's handle, which here is n + 4, after
// the five DOS opens for its programs.
Value fnFileAttr(const FileArgs &a, BuiltinContext &ctx);

// Of names on the drives.
Value fnCurDir(const FileArgs &a, BuiltinContext &ctx); // CurDir$[(drive)]
// Dir$(pattern[, attributes]) the first name that matches, Dir$ the next;
// "" when there are no more. Attributes add hidden (2), system (4) and
// folders (16) to the plain files; 8 gives the volume label.
Value fnDir(const FileArgs &a, BuiltinContext &ctx);
Value fnFileLen(const FileArgs &a, BuiltinContext &ctx);
Value fnFileDateTime(const FileArgs &a, BuiltinContext &ctx);
Value fnGetAttr(const FileArgs &a,
                BuiltinContext &ctx); // 1 read-only, 2 hidden, 16 folder, 32 archive

} // namespace basic
