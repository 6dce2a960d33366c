// Readable names for table-driven cases: the case's own text made into an
// identifier, with its row number to keep names apart.
#pragma once

#include <cctype>
#include <string>

#include <gtest/gtest.h>

inline std::string caseName(const std::string &text, size_t row) {
  std::string name;
  for (char c : text) {
    if (std::isalnum(static_cast<unsigned char>(c)))
      name += c;
    else if (!name.empty() && name.back() != '_')
      name += '_';
    if (name.size() >= 40)
      break;
  }
  while (!name.empty() && name.back() == '_')
    name.pop_back();
  return std::to_string(row) + "_" + name;
}

// For INSTANTIATE_TEST_SUITE_P: names each row by the given field.
#define CASE_NAMES(field) [](const auto &info) { return caseName(info.param.field, info.index); }
