/*
 * Reads the writers' YAML files into one Story, collecting mistakes as problems instead of
 * stopping at the first. Read loads all files, then goes through kSections in order and, for each
 * section, through the files, so that an entry can use what an earlier section gave in another
 * file. ReadSection hands each entry to its reader under Guarded, and the reader adds its records
 * to story_. file_, line_ and entry_line_ are a shared cursor that Here turns into an origin, so a
 * step that moves line_ must come after the origin is taken, or be undone. Claim refuses ids that
 * are already taken.
 */
#include "tables/story_reader.h"

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <yaml-cpp/yaml.h>

#include <array>
#include <map>
#include <set>

#include "core/mission_name.h"
#include "core/text.h"
#include "platform/files.h"
#include "tables/script_reader.h"
#include "tables/translation.h"

namespace pack {
namespace {

// The constants down to kHintPrice are used where an entry leaves the field out, except for
// kLongestAnalysis, which is the upper limit of 'time'.
constexpr int kAnalysisSeconds = 15;
constexpr int kLongestAnalysis = 600;
constexpr int kAnalysisHp = 2;
constexpr int kAskHp = 2;
constexpr int kVerifyHp = 3;
constexpr int kClosingHp = 10;
constexpr int kHintPrice = 1;
constexpr int kHighestCost = 80;  // What HP regenerates to: anything dearer could be out of reach for good.
// Case 2 has hints 2001 to 2999 and flows from F2001, and the number in G2001 divided by this
// gives the case back.
constexpr int kIdsPerCase = 1000;

class StoryReader {
 public:
  Story Read(const std::vector<StoryFile>& files) {
    std::vector<YAML::Node> documents;
    documents.reserve(files.size());
    for (const StoryFile& file : files) documents.push_back(Load(file));
    for (const Section& section : kSections) {
      for (size_t i = 0; i < files.size(); ++i) {
        file_ = &files[i];
        ReadSection(section, documents[i]);
      }
    }
    // Moving the story out leaves the reader spent: its claims and flow counts remain, so each
    // reading needs a fresh StoryReader.
    return std::move(story_);
  }

 private:
  using Node = YAML::Node;

  // kSingle passes the whole section with the case number as id, kById passes each key with its
  // value, and kList passes each item with an empty id.
  enum class Form { kSingle, kById, kList };
  struct Section {
    const char* name;
    Form form;
    bool needs_case;
    void (StoryReader::*read)(const std::string& id, const Node& value);
  };
  static const std::array<Section, 13> kSections;

  void At(const Node& node) { line_ = node.Mark().line + 1; }
  Origin Here() const { return {file_->name, line_, file_->case_number}; }
  void Report(const std::string& reason) { story_.problems.push_back({Here(), reason}); }

  // One mistake spoils only the entry that it is in.
  void Guarded(const auto& read) {
    // What the reader did before it threw remains: an id stays claimed, and texts already added
    // stay in the story.
    try {
      read();
    } catch (const WritingError& error) {
      Report(error.what());
    } catch (const YAML::Exception& error) {
      // A null mark means that the error has no place of its own, so the line last visited is
      // shown.
      if (!error.mark.is_null()) line_ = error.mark.line + 1;
      Report(error.msg + " (a text that holds ': ' or starts with a sign needs quotes)");
    }
  }

  Node Load(const StoryFile& file) {
    file_ = &file;
    line_ = 1;
    // A file that cannot be parsed leaves this empty map behind, so ReadSection finds nothing in
    // it and the other files are still read.
    Node document(YAML::NodeType::Map);
    Guarded([&] {
      const Node loaded = YAML::Load(file.yaml);
      if (loaded.IsNull()) return;
      if (!loaded.IsMap()) throw WritingError("a file holds sections, such as 'paragraphs:' or 'clues:'");
      document = loaded;
      for (const auto& entry : loaded) {
        At(entry.first);
        // Unknown names are caught here, because ReadSection looks for one known name at a time
        // and passes over the rest without a word.
        const auto known = std::ranges::find(kSections, entry.first.Scalar(), &Section::name);
        if (known == kSections.end()) Report(fmt::format("unknown section '{}'", entry.first.Scalar()));
      }
    });
    return document;
  }

  // Walks the document, since a file may open the same section more than once.
  void ReadSection(const Section& section, const Node& document) {
    for (const auto& top : document) {
      if (top.first.Scalar() != section.name || top.second.IsNull()) continue;
      At(top.first);
      const auto read = [&](const Node& place, const std::string& id, const Node& value) {
        // Set before the call, because Begin takes the entry's origin from line_.
        At(place);
        Guarded([&] { (this->*section.read)(id, value); });
      };
      if (section.needs_case && file_->case_number == 0) {
        Report(fmt::format("'{}' belongs in a case's folder", section.name));
      } else if (section.form == Form::kSingle) {
        read(top.first, std::to_string(file_->case_number), top.second);
      } else if (section.form == Form::kList && top.second.IsSequence()) {
        for (const Node& item : top.second) read(item, "", item);
      } else if (section.form == Form::kById && top.second.IsMap()) {
        for (const auto& entry : top.second) read(entry.first, entry.first.Scalar(), entry.second);
      } else {
        Report(fmt::format("'{}' holds {}", section.name, section.form == Form::kList ? "a list" : "entries by id"));
      }
    }
  }

  // The key is also the start of the message. The kind keeps 'the clue 1201' apart from 'the text
  // 1201', so callers that share a set of ids must pass the same kind, as AddText and AddParagraph
  // do.
  void Claim(std::string_view kind, const std::string& id) {
    const auto [first, fresh] = claimed_.try_emplace(fmt::format("{} {}", kind, id), Here());
    if (!fresh) {
      throw WritingError(fmt::format("{} is already written at {}", first->first, first->second.Where()));
    }
  }

  // Must run before Allow and the field lookups, since they move line_ and the origin would then
  // point into the entry. It also sets entry_line_, which Required goes back to.
  template <class Entry>
  Entry Begin(std::string_view kind, const std::string& id) {
    Claim(kind, id);
    entry_line_ = line_;
    Entry entry;
    entry.id = id;
    entry.origin = Here();
    return entry;
  }

  // Unknown and repeated fields are reported without a throw, so one pass shows them all and the
  // entry is still read. Only an entry that is not a map is given up.
  void Allow(const Node& entry, std::initializer_list<std::string_view> fields) {
    if (!entry.IsMap()) throw WritingError(fmt::format("expected the fields {}", fmt::join(fields, ", ")));
    std::set<std::string> seen;
    for (const auto& field : entry) {
      At(field.first);
      const std::string& name = field.first.Scalar();
      if (std::ranges::find(fields, name) == fields.end()) {
        Report(fmt::format("unknown field '{}': choose from {}", name, fmt::join(fields, ", ")));
      } else if (!seen.insert(name).second) {
        Report(fmt::format("the field '{}' is written twice", name));
      }
    }
  }

  // A list reads as its items with blanks between.
  std::string Value(const Node& node) {
    if (!node.IsNull()) At(node);
    if (node.IsSequence()) return fmt::format("{}", fmt::join(node.as<std::vector<std::string>>(), " "));
    if (!node.IsScalar()) throw WritingError("expected a value; a text that holds ': ' needs quotes");
    return node.Scalar();
  }

  std::string Optional(const Node& entry, const char* field) { return entry[field] ? Value(entry[field]) : ""; }

  std::string Required(const Node& entry, const char* field) {
    // Earlier lookups have moved line_ to their values, and a missing field has no line of its
    // own.
    line_ = entry_line_;
    if (!entry[field]) throw WritingError(fmt::format("the field '{}' is missing", field));
    return Value(entry[field]);
  }

  static int Number(const std::string& written, int least, int most) {
    const std::optional<int> number = text::ParseInt(written);
    if (!number || *number < least || *number > most) {
      throw WritingError(fmt::format("expected a whole number from {} to {}, not '{}'", least, most, written));
    }
    return *number;
  }

  std::string Cost(const Node& entry, const char* field, int usual) {
    return std::to_string(entry[field] ? Number(Value(entry[field]), 0, kHighestCost) : usual);
  }

  // Returns the id. A faulty text is reported, but does not cost the entry that it belongs to.
  std::string AddText(const std::string& id, const std::string& written, Backdrop backdrop = Backdrop::kPaper) {
    Guarded([&] {
      Claim("the text", id);
      Written<LanguageModel> row{translations_.Parse(written, backdrop), id, Here()};
      row.ID = id;
      story_.texts.push_back(std::move(row));
    });
    return id;
  }

  // '1201' and 'name' give the text id 1201_name. Required runs outside AddText's guard, so a
  // missing field ends the whole entry, unlike a faulty text.
  std::string TextField(const std::string& id, const Node& entry, const char* field) {
    return AddText(fmt::format("{}_{}", id, field), Required(entry, field));
  }

  std::string FindRole(const std::string& name) const {
    // A name given in this case wins over the same name in the common files. Last comes a role id
    // itself, which must already be in story_.roles.
    for (const int scope : {file_->case_number, 0}) {
      if (const auto found = aliases_.find({scope, name}); found != aliases_.end()) return found->second;
    }
    if (FindWritten(story_.roles, name)) return name;
    throw WritingError(fmt::format("nobody is called '{}': add the role, or give it 'as: {}'", name, name));
  }

  std::vector<std::string> FindRoles(const std::string& names) const {
    std::vector<std::string> roles = Words(names);
    for (std::string& role : roles) role = FindRole(role);
    return roles;
  }

  // A script in place gets the derived id; a single word names a paragraph that is written elsewhere.
  std::string Chat(const std::string& derived_id, const std::string& written) {
    const std::vector<std::string> words = Words(written);
    // 'P7' is handed back without a check that it exists, while '-:Hello' is one word too but its
    // colon makes it a script.
    if (words.size() <= 1 && !text::Contains(written, ":")) return words.empty() ? "" : words[0];
    AddParagraph(derived_id, written);
    return derived_id;
  }

  void AddParagraph(const std::string& id, const std::string& script) {
    Claim("the paragraph", id);
    ParagraphSource& paragraph = story_.paragraphs.emplace_back();
    paragraph.ID = paragraph.id = id;
    paragraph.origin = Here();
    const RoleFinder find_role = [this](const std::string& name) { return FindRole(name); };
    ReadScript(script, translations_, find_role, paragraph, story_.problems);
    // Speech rows share one set of ids with AddText: the first line of paragraph P7 takes P7_1,
    // which no other text may then use.
    for (const std::string& line_id : paragraph.ChatID) Claim("the text", line_id);
  }

  // 1201 becomes the ReasonID of that clue, or R1201 if no such clue has been read. A word that is
  // not all digits comes back as it is.
  std::string ReasonOf(const std::string& candidate) const {
    if (!IsClueId(candidate)) return candidate;
    const Clue* clue = FindWritten(story_.clues, candidate);
    return clue ? clue->ReasonID : "R" + candidate;
  }

  // Clues and the reasons section both end up here, so they share one set of ids. Callers put
  // line_ back on the entry first, because Begin takes it for the origin.
  void AddReason(const std::string& id, const std::string& name_id, const std::string& text_id) {
    if (!id.starts_with('R') || !IsClueId(id.substr(1))) throw WritingError("a reason's id is R and digits");
    auto reason = Begin<Written<Reason>>("the reason", id);
    reason.ID = id;
    reason.NameID = name_id;
    reason.DescribeID = text_id;
    story_.reasons.push_back(std::move(reason));
  }

  void ReadTraditional(const std::string& word, const Node& value) {
    translations_.OverrideTraditional(word, Value(value));
  }

  void ReadRole(const std::string& id, const Node& entry) {
    if (!IsRoleId(id)) throw WritingError("a role's id is Role and digits");
    auto role = Begin<Written<RoleInfo>>("the role", id);
    Allow(entry, {"as", "name", "job", "age", "text"});
    for (const std::string& alias : Words(Optional(entry, "as"))) {
      // The case number is part of the kind, so two cases may give 'doc' to different roles, but
      // one case may not.
      Claim(fmt::format("in case {}, the name", file_->case_number), alias);
      aliases_[{file_->case_number, alias}] = id;
    }
    role.ID = id;
    role.NameID = TextField(id, entry, "name");
    if (entry["job"]) role.Job = TextField(id, entry, "job");
    if (entry["text"]) role.Description = TextField(id, entry, "text");
    role.Age = Optional(entry, "age");
    story_.roles.push_back(std::move(role));
  }

  void ReadText(const std::string& id, const Node& value) { AddText(id, Value(value)); }
  void ReadParagraph(const std::string& id, const Node& value) { AddParagraph(id, Value(value)); }

  void ReadClue(const std::string& id, const Node& entry) {
    // Cases 6 and 9 count their clues by this prefix.
    const std::string prefix = file_->case_number == kMissionCount ? "10" : fmt::format("1{}", file_->case_number);
    if (!IsClueId(id) || !id.starts_with(prefix)) {
      throw WritingError(fmt::format("a clue of this case has digits starting with {} for its id", prefix));
    }
    auto clue = Begin<Written<Clue>>("the clue", id);
    Allow(entry,
          {"name", "text", "reason", "finding", "time", "hp", "chat", "guess", "ask", "ask_hp", "result", "reason_id"});
    clue.ID = id;
    clue.NameID = TextField(id, entry, "name");
    const std::string description = TextField(id, entry, "text");
    const std::string reason_name = TextField(id, entry, "reason");
    const std::string finding = TextField(id, entry, "finding");
    std::string result = finding;
    clue.AnalyzeOrAsk = Clue::kAnalyze;
    if (entry["ask"]) {
      clue.AnalyzeOrAsk = Clue::kAsk;
      clue.RoleID = FindRole(Value(entry["ask"]));
      clue.AskHp = Cost(entry, "ask_hp", kAskHp);
      // The finding is on screen already, as the answer.
      result = entry["result"] ? TextField(id, entry, "result") : reason_name;
    }
    // Two text ids in one field: 1201_text;1201_finding for an analysed clue, and
    // 1201_text;1201_reason for an asked one without 'result'.
    clue.DescribeID = description + ";" + result;
    clue.AnalyzeTime = entry["time"] ? Number(Value(entry["time"]), 1, kLongestAnalysis) : kAnalysisSeconds;
    clue.AnalyzeHp = Cost(entry, "hp", kAnalysisHp);
    clue.ChatID = Chat("SS" + id, Optional(entry, "chat"));
    clue.GuessID = Optional(entry, "guess");
    if (entry["ask"] && entry["guess"] && clue.ChatID.empty()) Report("asking grants a guess only with a chat");
    clue.ReasonID = entry["reason_id"] ? Value(entry["reason_id"]) : "R" + id;
    line_ = clue.origin.line;
    AddReason(clue.ReasonID, reason_name, finding);
    story_.clues.push_back(std::move(clue));
  }

  void ReadReason(const std::string& id, const Node& entry) {
    // No Begin runs before the fields here, so entry_line_ is set by hand; without it a missing
    // field would be shown at an earlier entry. The local copy puts line_ back for AddReason.
    const int line = entry_line_ = line_;
    Allow(entry, {"name", "text"});
    const std::string name = TextField(id, entry, "name");
    const std::string description = TextField(id, entry, "text");
    line_ = line;
    AddReason(id, name, description);
  }

  // '1202 1201*' gives the choices R1202 and R1201, with R1201 as the right one, when those clues
  // have no 'reason_id' of their own.
  GuessNeedReasons ReadCell(const std::string& candidates) const {
    GuessNeedReasons cell;
    int stars = 0;
    for (std::string word : Words(candidates)) {
      const bool right = word.ends_with('*');
      if (right) word.pop_back();
      const std::string reason = ReasonOf(word);
      if (std::ranges::count(cell.ChoiceReasonIDS, reason) > 0) throw WritingError(word + " is a candidate twice");
      cell.ChoiceReasonIDS.push_back(reason);
      if (right) cell.ReasonID = reason;
      stars += right;
    }
    if (stars != 1)
      throw WritingError("the right reason must be among a cell's candidates: star exactly one, as 1201*");
    return cell;
  }

  void ReadGuess(const std::string& id, const Node& entry) {
    // G2001 gives 2001 / 1000 = 2, its case. Digits that do not parse give 0, which never matches,
    // as this section needs a case.
    if (!IsGuessId(id) || text::ParseInt(id.substr(1)).value_or(0) / kIdsPerCase != file_->case_number) {
      throw WritingError(fmt::format("a guess of this case has G{} and three digits for its id", file_->case_number));
    }
    auto guess = Begin<GuessSource>("the guess", id);
    Allow(entry, {"name", "text", "shape", "cells", "hp", "notes"});
    guess.GuessID = id;
    guess.GuessName = TextField(id, entry, "name");
    guess.GuessDescription = TextField(id, entry, "text");
    guess.VerificationHp = Cost(entry, "hp", kVerifyHp);
    guess.notes = Words(Optional(entry, "notes"));
    for (std::string& note : guess.notes) note = ReasonOf(note);
    guess.shape = Required(entry, "shape");

    const Node cells = entry["cells"];
    if (!cells || !cells.IsMap()) throw WritingError("'cells' holds a line for each cell: '1202 1201*: what it asks'");
    for (const auto& written : cells) {
      const GuessNeedReasons cell = ReadCell(Value(written.first));
      // A saved cell is found again by its right reason.
      if (std::ranges::count(guess.GuessNeedReasons, cell.ReasonID, &GuessNeedReasons::ReasonID) > 0) {
        Report(cell.ReasonID + " is the right reason of two cells");
      }
      guess.GuessNeedReasons.push_back(cell);
      // The size is taken after the push, so captions count from 1, as G2001_1. AddText returns an
      // id even for a faulty text, which keeps the captions in step with the cells.
      guess.captions.push_back(AddText(fmt::format("{}_{}", id, guess.GuessNeedReasons.size()), Value(written.second)));
    }
    story_.guesses.push_back(std::move(guess));
  }

  void ReadFlow(const std::string&, const Node& entry) {
    // Flows are numbered by their place: the first of case 2 is F2001, the next F2002. The count
    // goes up before the entry is read, so a faulty flow keeps its number and later ids do not
    // shift.
    const std::string id = fmt::format("F{}", file_->case_number * kIdsPerCase + ++flow_counts_[file_->case_number]);
    auto flow = Begin<Written<CloseCaseFlows>>("the flow", id);
    Allow(entry, {"by", "open", "question", "answer", "right", "wrong"});
    flow.FlowID = id;
    flow.RoleID = FindRole(Required(entry, "by"));
    flow.CaseChatID = Chat(id + "_open", Required(entry, "open"));
    flow.AskContent = AddText(id + "_question", Required(entry, "question"), Backdrop::kDark);
    const std::string answer = Required(entry, "answer");
    // GuessID can hold a role id too: an answer that is not G and digits is looked up as a person,
    // and throws if nobody has that name.
    flow.GuessID = IsGuessId(answer) ? answer : FindRole(answer);
    flow.GuessSucChatID = Chat(id + "_right", Required(entry, "right"));
    flow.GuessErrChatID = Chat(id + "_wrong", Required(entry, "wrong"));
    story_.flows.push_back(std::move(flow));
  }

  void ReadHint(const std::string& id, const Node& entry) {
    auto hint = Begin<HintSource>("the hint", id);
    const int base = file_->case_number * kIdsPerCase;
    hint.ID = Number(id, base + 1, base + kIdsPerCase - 1);
    Allow(entry, {"goal", "text", "price", "picture"});
    std::vector<std::string> goals = Words(Required(entry, "goal"));
    // 1201 becomes IsClueOK_1201 and G2001 becomes IsGuessOK_G2001, while other words pass
    // unchanged.
    for (std::string& goal : goals) goal.insert(0, IsClueId(goal) ? "IsClueOK_" : IsGuessId(goal) ? "IsGuessOK_" : "");
    hint.condition = fmt::format("{}", fmt::join(goals, ","));
    hint.useGold = entry["price"] ? Number(Value(entry["price"]), 0, kHighestCost) : kHintPrice;
    hint.picName = entry["picture"] ? Value(entry["picture"]) : "Hint" + id;
    // The words go into the hint itself and not into the story's texts, so no text id is claimed,
    // and a throw from Parse costs the whole hint.
    const LanguageModel words = translations_.Parse(Required(entry, "text"), Backdrop::kPaper);
    hint.words = {id, words.Ch, words.En, words.Ja, words.Rok, words.Cht};
    story_.hints.push_back(std::move(hint));
  }

  void ReadCase(const std::string& number, const Node& entry) {
    auto page = Begin<CaseSource>("the page of case", number);
    Allow(entry, {"title", "summary", "cast", "known", "closing_hp"});
    page.ID = number;
    page.CaseName = TextField("Case" + number, entry, "title");
    page.Des = TextField("Case" + number, entry, "summary");
    page.Roles = FindRoles(Required(entry, "cast"));
    page.known_roles = FindRoles(Optional(entry, "known"));
    page.closing_hp = Cost(entry, "closing_hp", kClosingHp);
    story_.cases.push_back(std::move(page));
  }

  void ReadRepair(const std::string& id, const Node& value) {
    const std::string granted = Value(value);
    // The key decides the kind of repair: '1201: G2001' stores the row 1201,G2001, while a key
    // that is not all digits takes roles, whose names become ids joined by ';'.
    if (IsClueId(id)) {
      story_.guess_repairs.push_back({{std::to_string(file_->case_number), id + "," + granted, ""}, id, Here()});
    } else {
      const std::string row = fmt::format("{},{}", id, fmt::join(FindRoles(granted), ";"));
      story_.role_repairs.push_back({{file_->case_number, row}, id, Here()});
    }
  }

  void ReadTickets(const std::string& number, const Node& value) {
    Claim("the price of case", number);
    const std::vector<std::string> prices = Words(Value(value));
    if (prices.empty() || prices.size() > 2)
      throw WritingError("expected a price, or one for the free channel and one for the others");
    // With one price, front and back are the same item, so both channels get it. With two, the
    // first is for the free channel.
    story_.tickets.push_back({{Number(number, 1, kMissionCount), Number(prices.front(), 0, kHighestCost),
                               Number(prices.back(), 0, kHighestCost)},
                              number,
                              Here()});
  }

  void ReadInterstitial(const std::string&, const Node& value) {
    const std::string key = Value(value);
    Claim("the interstitial", key);
    story_.interstitials.emplace_back(key, Here());
  }

  Story story_;
  Translations translations_;
  std::map<std::string, Origin> claimed_;
  std::map<std::pair<int, std::string>, std::string> aliases_;  // By case and name.
  std::map<int, int> flow_counts_;
  // Points into the caller's list, so that list must outlive the reading. Here and FindRole need
  // it set.
  const StoryFile* file_ = nullptr;
  int line_ = 0;
  int entry_line_ = 0;  // Where a missing field is reported.
};

// In the order read: texts need the overrides, scripts the roles, and cells the clues.
const std::array<StoryReader::Section, 13> StoryReader::kSections{{
    {"traditional", Form::kById, false, &StoryReader::ReadTraditional},
    {"roles", Form::kById, false, &StoryReader::ReadRole},
    {"texts", Form::kById, false, &StoryReader::ReadText},
    {"paragraphs", Form::kById, false, &StoryReader::ReadParagraph},
    {"clues", Form::kById, true, &StoryReader::ReadClue},
    {"reasons", Form::kById, true, &StoryReader::ReadReason},
    {"guesses", Form::kById, true, &StoryReader::ReadGuess},
    {"closing", Form::kList, true, &StoryReader::ReadFlow},
    {"hints", Form::kById, true, &StoryReader::ReadHint},
    {"case", Form::kSingle, true, &StoryReader::ReadCase},
    {"repair", Form::kById, true, &StoryReader::ReadRepair},
    {"tickets", Form::kById, false, &StoryReader::ReadTickets},
    {"interstitials", Form::kList, false, &StoryReader::ReadInterstitial},
}};

}  // namespace

std::vector<StoryFile> FindStoryFiles(const Content& content) {
  std::vector<StoryFile> files;
  // 0 is the common folder, then come case01, case02 and so on, up to and including kMissionCount.
  // Within a section this order decides which of two entries with one id counts as the first.
  for (int number = 0; number <= kMissionCount; ++number) {
    const std::string folder = number == 0 ? "common/text" : fmt::format("case{:02}", number);
    for (const std::filesystem::path& file : content.Files(folder, ".yaml", false)) {
      files.push_back({content.Shown(file), number, platform::ReadFile(file).value_or("")});
    }
  }
  return files;
}

Story ReadStory(const std::vector<StoryFile>& files) { return StoryReader().Read(files); }

}  // namespace pack
