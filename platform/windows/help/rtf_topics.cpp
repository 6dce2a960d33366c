#include "rtf_topics.h"

#include <cctype>

namespace win16::help {
namespace {

class RtfReader {
public:
  explicit RtfReader(const std::string &rtf) : src_(rtf) {}

  std::vector<Topic> run() {
    group(0, &body_);
    finishTopic();
    return std::move(topics_);
  }

private:
  // One group, from after its '{' to its '}' (or the end of the text). Its
  // text goes to `out`: the body, a footnote being read, or nowhere (null).
  void group(int depth, std::string *out) {
    std::string footnote;
    bool isFootnote = false;
    bool first = true;
    while (pos_ < src_.size()) {
      char c = src_[pos_++];
      if (c == '}')
        break;
      if (c == '{') {
        if (depth < 64)
          group(depth + 1, out);
        else
          skipGroup();
        first = false;
        continue;
      }
      if (c == '\\') {
        std::string word = controlWord();
        if (first && (word == "fonttbl" || word == "colortbl" || word == "stylesheet" ||
                      word == "info" || word == "*")) {
          skipGroup();
          return;
        }
        if (first && word == "footnote" && out == &body_) {
          out = &footnote;
          isFootnote = true;
        } else if (out) {
          emitControl(word, *out);
        }
        first = false;
        continue;
      }
      first = false;
      if (c != '\r' && c != '\n' && out)
        *out += c;
    }
    if (isFootnote)
      takeFootnote(trim(footnote));
  }

  // After a '\': a control word with its optional number, or one symbol.
  std::string controlWord() {
    if (pos_ >= src_.size())
      return "";
    char c = src_[pos_];
    if (!std::isalpha(static_cast<unsigned char>(c))) {
      ++pos_;
      if (c == '\'') { // \'hh: a character by its code
        int value = 0;
        for (int i = 0;
             i < 2 && pos_ < src_.size() && std::isxdigit(static_cast<unsigned char>(src_[pos_]));
             ++i)
          value = value * 16 + std::stoi(std::string(1, src_[pos_++]), nullptr, 16);
        return std::string("'") + static_cast<char>(value);
      }
      return std::string(1, c);
    }
    std::string word;
    while (pos_ < src_.size() && std::isalpha(static_cast<unsigned char>(src_[pos_])))
      word += src_[pos_++];
    if (pos_ < src_.size() &&
        (src_[pos_] == '-' || std::isdigit(static_cast<unsigned char>(src_[pos_]))))
      while (++pos_ < src_.size() && std::isdigit(static_cast<unsigned char>(src_[pos_])))
        ;
    if (pos_ < src_.size() && src_[pos_] == ' ')
      ++pos_;
    return word;
  }

  void emitControl(const std::string &word, std::string &out) {
    if (word == "par" || word == "line")
      out += '\n';
    else if (word == "tab")
      out += '\t';
    else if (word == "page" && &out == &body_)
      finishTopic();
    else if (word == "\\" || word == "{" || word == "}")
      out += word;
    else if (word.size() == 2 && word[0] == '\'')
      out += word[1];
  }

  // The mark before a footnote says what it is: # context, $ title, K keywords.
  void takeFootnote(const std::string &text) {
    char mark = body_.empty() ? '\0' : body_.back();
    if (mark == '#' || mark == '$' || mark == 'K')
      body_.pop_back();
    if (mark == '#')
      topic_.contextString = text;
    else if (mark == '$')
      topic_.title = text;
    else if (mark == 'K')
      for (size_t from = 0; from <= text.size();) {
        size_t end = text.find(';', from);
        end = end == std::string::npos ? text.size() : end;
        if (end > from)
          topic_.keywords.push_back(text.substr(from, end - from));
        from = end + 1;
      }
  }

  void finishTopic() {
    topic_.text = trim(body_);
    if (!topic_.contextString.empty())
      topics_.push_back(std::move(topic_));
    topic_ = Topic{};
    body_.clear();
  }

  void skipGroup() {
    int depth = 1;
    while (pos_ < src_.size() && depth > 0) {
      char c = src_[pos_++];
      if (c == '\\' && pos_ < src_.size())
        ++pos_;
      else if (c == '{')
        ++depth;
      else if (c == '}')
        --depth;
    }
  }

  static std::string trim(const std::string &s) {
    size_t b = s.find_first_not_of(" \t\n");
    if (b == std::string::npos)
      return "";
    size_t e = s.find_last_not_of(" \t\n");
    return s.substr(b, e - b + 1);
  }

  const std::string &src_;
  size_t pos_ = 0;
  std::string body_;
  Topic topic_;
  std::vector<Topic> topics_;
};

} // namespace

std::vector<Topic> readRtfTopics(const std::string &rtf) {
  std::string source = rtf;
  // The file is one group; read what is inside it.
  size_t open = source.find('{');
  if (open == std::string::npos)
    return {};
  return RtfReader(source.substr(open + 1)).run();
}

} // namespace win16::help
