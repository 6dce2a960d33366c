// The help engine as tests and the runner see it: every WinHelp request in
// the order it came, and the topic the engine shows. Help files are read from
// their sources: a help project (.HPJ, with [OPTIONS] CONTENTS=, [FILES] and
// [MAP]) and its topic files (.RTF, topics ended by \page, each named by its
// # footnote and titled by its $ footnote). "NAME.HLP" opens NAME.HPJ.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "windows.h"

namespace win16::help {

struct Request {
  HWND owner = 0;
  std::string file;
  UINT command = 0;
  DWORD data = 0;
  std::string keyword; // of a keyword request
};

struct Topic {
  std::string contextString;          // the topic's # footnote, e.g. "IDH_MARGINS"
  std::optional<DWORD> contextNumber; // from the project's [MAP]
  std::string title;                  // the $ footnote
  std::string text;                   // plain text, paragraphs ended by '\n'
  std::vector<std::string> keywords;  // the K footnote's, split at ';'
};

struct HelpFile {
  std::string contents; // context string of the contents topic
  std::vector<Topic> topics;
  const Topic *byContextString(const std::string &context) const;
  const Topic *byContextNumber(DWORD number) const;
  const Topic *contentsTopic() const;
  const Topic *byKeyword(const std::string &keyword) const;
};

// Reads a help project and its topic files; nothing when it cannot.
std::optional<HelpFile> readHelpProject(const std::string &projectPath);

const std::vector<Request> &requests();
// The topic shown since the last request that opened one; nothing before the
// first or after HELP_QUIT.
const std::optional<Topic> &shownTopic();
// A keyword looked up in a help file's index (WinHelp's HELP_KEY, whose
// keyword is a far pointer no DWORD holds here): the topic it names is shown.
BOOL showKeyword(HWND owner, const std::string &file, const std::string &keyword);

// Forgets the requests and closes the topic.
void reset();

// Folders searched for a help file named without a folder, before the
// folder of the owner window's module and the folder of the system's modules.
void addSearchFolder(const std::string &folder);

} // namespace win16::help
