/*
 * Turns the script of one paragraph into speech rows, grants and a call. ReadScript takes the
 * joined lines from LogicalLines and chooses by the first character: '+' goes to ReadGrants, '>'
 * names the call, and the rest goes to ReadSpeech. A WritingError ends just the line that it came
 * from and becomes a problem at that line, so one pass can show several mistakes.
 */
#include "tables/script_reader.h"

#include <fmt/format.h>

#include "core/text.h"

namespace pack {
namespace {

constexpr int kFaceCount = 7;

// The size test refuses a bare prefix: 'G1001' passes for 'G' but 'G' alone does not.
bool IsDigitsAfter(std::string_view word, std::string_view prefix) {
  return word.starts_with(prefix) && word.size() > prefix.size() &&
         word.find_first_not_of("0123456789", prefix.size()) == std::string_view::npos;
}

void Append(std::string& list, const std::string& id) { list += (list.empty() ? "" : ";") + id; }

struct ScriptLine {
  int offset = 0;
  std::string text;
};

// Drops notes and blank lines, and joins translations that go on over more lines.
std::vector<ScriptLine> LogicalLines(std::string_view script) {
  std::vector<ScriptLine> lines;
  int offset = 0;
  for (const std::string& raw : text::Split(script, '\n')) {
    ++offset;
    const std::string_view line = text::Trim(raw);
    if (line.empty() || line.starts_with('#')) continue;
    // The piece keeps its '|', and the joined line keeps the offset of its first raw line. Notes
    // and blank lines between pieces do not break the join.
    if (line.starts_with('|') && !lines.empty()) {
      lines.back().text += line;
    } else {
      lines.push_back({offset, std::string(line)});
    }
  }
  return lines;
}

// '1201 G2001 doc' puts 1201 in ClueID, G2001 in GuessID and the id found for doc in RoleID. Words
// before a faulty one stay granted.
void ReadGrants(std::string_view list, const RoleFinder& find_role, ChatIdData& paragraph) {
  for (const std::string& word : Words(list)) {
    if (IsClueId(word)) {
      Append(paragraph.ClueID, word);
    } else if (!IsGuessId(word)) {
      Append(paragraph.RoleID, find_role(word));
    } else if (paragraph.GuessID.empty()) {
      paragraph.GuessID = word;
    } else {
      throw WritingError("a paragraph can grant only one guess");
    }
  }
}

LanguageModel ReadSpeech(std::string_view line, const Translations& translations, const RoleFinder& find_role) {
  const size_t colon = line.find(':');
  std::string_view cue = text::Trim(line.substr(0, colon));
  const bool shakes = cue.ends_with('!');
  if (shakes) cue.remove_suffix(1);
  const std::vector<std::string> words = Words(cue);
  if (colon == std::string_view::npos || words.empty() || words.size() > 2) {
    throw WritingError("a line of a script is 'speaker: text', 'speaker face: text', '+ grants' or '> call'");
  }
  // A face that is no number becomes 0 and fails the range test. A missing face is 1, so the
  // message reads words[1] only when it exists.
  const int face = words.size() == 2 ? text::ParseInt(words[1]).value_or(0) : 1;
  if (face < 1 || face > kFaceCount)
    throw WritingError(fmt::format("the face is 1 to {}, not '{}'", kFaceCount, words[1]));

  LanguageModel row = translations.Parse(line.substr(colon + 1), Backdrop::kDark);
  row.RoleID = words[0] == "-" ? "0" : find_role(words[0]);
  row.FaceType = std::to_string(face);
  row.Shake = shakes ? "1" : "";
  return row;
}

}  // namespace

std::vector<std::string> Words(std::string_view text) {
  constexpr std::string_view kSeparators = " ,\t\n";
  std::vector<std::string> words;
  for (size_t start = text.find_first_not_of(kSeparators); start != std::string_view::npos;) {
    // For the last word end is npos: substr stops at the end of the text and the next search finds
    // nothing.
    const size_t end = text.find_first_of(kSeparators, start);
    words.emplace_back(text.substr(start, end - start));
    start = text.find_first_not_of(kSeparators, end);
  }
  return words;
}

bool IsClueId(std::string_view word) { return IsDigitsAfter(word, ""); }
bool IsGuessId(std::string_view word) { return IsDigitsAfter(word, "G"); }
bool IsRoleId(std::string_view word) { return IsDigitsAfter(word, "Role"); }

void ReadScript(std::string_view script, const Translations& translations, const RoleFinder& find_role,
                ParagraphSource& paragraph, std::vector<StoryProblem>& problems) {
  const size_t problems_before = problems.size();
  paragraph.grants_origin = paragraph.call_origin = paragraph.origin;
  for (const ScriptLine& line : LogicalLines(script)) {
    const std::string_view rest = text::Trim(std::string_view(line.text).substr(1));
    Origin here = paragraph.origin;
    here.line += line.offset;
    try {
      if (line.text.starts_with('+')) {
        paragraph.grants_origin = here;
        ReadGrants(rest, find_role, paragraph);
      } else if (line.text.starts_with('>')) {
        paragraph.call_origin = here;
        if (!paragraph.Call.empty() || Words(rest).size() != 1) throw WritingError("a paragraph can have one call");
        paragraph.Call = rest;
      } else {
        LanguageModel& row = paragraph.lines.emplace_back(ReadSpeech(line.text, translations, find_role));
        // ReadSpeech throws before a row is added, so a faulty line uses up no number: if the
        // second of three fails, the third gets '_2'.
        row.ID = fmt::format("{}_{}", paragraph.id, paragraph.lines.size());
        paragraph.ChatID.push_back(row.ID);
      }
    } catch (const WritingError& error) {
      problems.push_back({here, error.what()});
    }
  }
  // The list may hold problems from elsewhere, so its growth, not its size, tells whether a faulty
  // line already explains the lack of rows.
  if (paragraph.lines.empty() && problems.size() == problems_before) {
    problems.push_back({paragraph.origin, fmt::format("the paragraph {} has no lines", paragraph.id)});
  }
  if (!paragraph.Call.empty() && !paragraph.ClueID.empty()) {
    problems.push_back({paragraph.grants_origin, "a paragraph with a call cannot grant clues: move them to the call"});
  }
}

}  // namespace pack
