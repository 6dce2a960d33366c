// Reads the topics of a help topic file written in the rich text format the
// era's help compiler takes: text, \par, \tab, \page between topics, and
// footnotes #, $ and K naming, titling and indexing a topic. Formatting is
// dropped; the font and colour tables and other destinations are skipped.
#pragma once

#include <string>
#include <vector>

#include "help_engine.h"

namespace win16::help {

std::vector<Topic> readRtfTopics(const std::string &rtf);

} // namespace win16::help
