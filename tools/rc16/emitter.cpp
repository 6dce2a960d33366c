#include "emitter.h"

#include <cstdio>

namespace rc16 {
namespace {

std::string quoted(const std::string &s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\' || c < 0x20 || c > 0x7E) {
      char buf[8];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

void emitBytes(std::ostream &out, const std::vector<uint8_t> &bytes) {
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (i % 16 == 0)
      out << "\n   ";
    char buf[8];
    std::snprintf(buf, sizeof buf, " 0x%02X,", bytes[i]);
    out << buf;
  }
}

} // namespace

void emitResourceTable(std::ostream &out, const std::vector<Resource> &resources,
                       const std::string &scriptName, const std::string &tableSymbol,
                       const std::string &countSymbol) {
  out << "// Made by rc16 from " << scriptName << "; do not edit.\n"
      << "#include \"module_descriptor.h\"\n\nnamespace {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    out << "const unsigned char resource" << i << "[] = {";
    emitBytes(out, resources[i].bytes);
    out << "\n};\n";
  }
  out << "} // namespace\n\nextern \"C\" const Win16Resource " << tableSymbol << "[] = {\n";
  for (size_t i = 0; i < resources.size(); ++i) {
    const Resource &r = resources[i];
    out << "    {" << r.type << ", nullptr, " << r.name.number << ", "
        << (r.name.isNumber() ? std::string("nullptr") : quoted(r.name.text)) << ", resource" << i
        << ", sizeof resource" << i << "},\n";
  }
  if (resources.empty())
    out << "    {0, nullptr, 0, nullptr, nullptr, 0},\n";
  out << "};\nextern \"C\" const size_t " << countSymbol << " = " << resources.size() << ";\n";
}

} // namespace rc16
