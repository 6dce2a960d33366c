#include "form_writer.h"

#include <cstdio>

#include "form_file.h"
#include "lexer.h"

namespace quindle {

namespace {

// A quote inside the text is doubled: a"b is written as "a""b".
std::string quoted(const std::string &s) {
  std::string out = "\"";
  for (char c : s)
    out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

std::string propertyLine(const std::string &indent, const std::string &name,
                         const std::string &value) {
  std::string line = indent + name;
  // Pads the name to 16 columns after the indent so that the equals signs line up. A name of 16
  // characters or more gets no padding.
  while (line.size() < indent.size() + 16)
    line += ' ';
  return line + "=   " + value + "\n";
}

// The lowest byte goes first: 258 is stored as 02 01 00 00.
void appendLength(std::string &side, uint32_t n) {
  for (int i = 0; i < 4; ++i)
    side += static_cast<char>((n >> (8 * i)) & 0xFF);
}

std::string numberText(int64_t n, int dataType) {
  // The mask keeps the low 32 bits, so a colour held as a negative number still gives eight
  // digits: -2147483643 becomes &H80000005&.
  if (dataType == DT_COLOR) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "&H%08X&", static_cast<unsigned>(n & 0xFFFFFFFF));
    return buf;
  }
  // The differing spaces put the apostrophe in the same column for -1 and 0.
  if (dataType == DT_BOOL)
    return std::to_string(n) + (n ? "  'True" : "   'False");
  return std::to_string(n);
}

// A side file entry: its length, then its bytes; the reference to it.
std::string sideReference(WrittenForm &out, const std::string &sideFileName,
                          const std::string &bytes) {
  char offset[16];
  std::snprintf(offset, sizeof offset, "%04X", static_cast<unsigned>(out.sideFile.size()));
  appendLength(out.sideFile, static_cast<uint32_t>(bytes.size()));
  out.sideFile += bytes;
  // The host writes the name bare (FORM.FRX:0000); one that a bare value
  // could not hold is quoted.
  return (bareFileName(sideFileName) ? sideFileName : quoted(sideFileName)) + ":" + offset;
}

// Text goes to the side file when a form line cannot hold it: a line break
// (or another control character) in it, or a line longer than forms allow.
std::string textValue(WrittenForm &out, const std::string &sideFileName, const std::string &indent,
                      const std::string &name, const std::string &text) {
  // A tab may stay in the line. The unsigned cast keeps accented letters from counting as control
  // characters.
  bool control = false;
  for (char c : text)
    control = control || (static_cast<unsigned char>(c) < 0x20 && c != '\t');
  std::string inLine = quoted(text);
  // The whole line is measured, with indent, padding and doubled quotes; the 1 taken off is the
  // line feed.
  if (!control && propertyLine(indent, name, inLine).size() - 1 <= basic::kMaxLineLength)
    return inLine;
  return sideReference(out, sideFileName, text);
}

using PictureBytes = std::function<std::optional<std::string>(HPIC)>;

// The property lines of a block; false with the reason when a picture
// cannot be saved.
bool writeValues(const std::string &owner,
                 const std::vector<std::pair<std::string, vbhost::Value>> &values,
                 const std::vector<int> &dataTypes, const std::string &indent, WrittenForm &out,
                 const std::string &sideFileName, const PictureBytes &pictureBytes,
                 std::string &error) {
  for (size_t i = 0; i < values.size(); ++i) {
    const auto &[name, value] = values[i];
    const int type = i < dataTypes.size() ? dataTypes[i] : 0;
    std::string text;
    if (const auto *n = std::get_if<int64_t>(&value)) {
      text = numberText(*n, type);
    } else if (const auto *d = std::get_if<double>(&value)) {
      char buf[40];
      // Single precision: what the host keeps of a real number.
      std::snprintf(buf, sizeof buf, "%.7G", *d);
      text = buf;
    } else if (const auto *s = std::get_if<std::string>(&value)) {
      if (s->empty() && name == "Shortcut")
        continue; // a menu without one: the host writes no line
      // A menu's shortcut is written bare, as the host writes it (^N, {F3}).
      text = name == "Shortcut" ? *s : textValue(out, sideFileName, indent, name, *s);
    } else if (const auto *p = std::get_if<vbhost::PictureValue>(&value)) {
      if (p->hpic == 0)
        continue; // the empty picture is not written
      std::optional<std::string> bytes = pictureBytes(p->hpic);
      if (!bytes) {
        error = "cannot save the picture of " + owner + "." + name;
        return false;
      }
      text = sideReference(out, sideFileName, *bytes);
    } else {
      continue;
    }
    out.text += propertyLine(indent, name, text);
  }
  return true;
}

// A control's block, and inside it the blocks of the controls it holds.
bool writeControl(const SavedControl &c, const std::string &indent, WrittenForm &out,
                  const std::string &sideFileName, const PictureBytes &pictureBytes,
                  std::string &error) {
  const std::string inner = indent + "   ";
  std::string &t = out.text;
  t += indent + "Begin " + c.className + " " + c.name + "\n";
  if (!writeValues(c.name, c.values, c.dataTypes, inner, out, sideFileName, pictureBytes, error))
    return false;
  for (const KeptLine &k : c.kept)
    t += propertyLine(inner, k.name,
                      k.kind == KeptLine::Kind::Bare ? k.text
                      : k.kind == KeptLine::Kind::Text
                          ? textValue(out, sideFileName, inner, k.name, k.text)
                          : sideReference(out, sideFileName, k.text));
  for (const SavedControl &child : c.children)
    if (!writeControl(child, inner, out, sideFileName, pictureBytes, error))
      return false;
  t += indent + "End\n";
  return true;
}

// The host writes CR LF at the end of every line; lines that have one keep it.
std::string withHostLineEnds(const std::string &text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r'))
      out += '\r';
    out += text[i];
  }
  return out;
}

} // namespace

std::optional<WrittenForm>
writeForm(const SavedForm &form, const std::string &sideFileName,
          const std::function<std::optional<std::string>(HPIC)> &pictureBytes, std::string &error) {
  WrittenForm out;
  std::string &t = out.text;
  t += "VERSION 2.00\n";
  t += std::string(form.mdi ? "Begin MDIForm " : "Begin Form ") + form.name + "\n";
  t += propertyLine("   ", "Caption", textValue(out, sideFileName, "   ", "Caption", form.caption));
  t += propertyLine("   ", "ClientHeight", std::to_string(form.clientHeight));
  t += propertyLine("   ", "ClientWidth", std::to_string(form.clientWidth));
  if (!writeValues(form.name, form.otherValues, {}, "   ", out, sideFileName, pictureBytes, error))
    return std::nullopt;
  for (const SavedControl &c : form.controls)
    if (!writeControl(c, "   ", out, sideFileName, pictureBytes, error))
      return std::nullopt;
  t += "End\n";
  t += form.code;
  t = withHostLineEnds(t);
  return out;
}

} // namespace quindle
