/*
 * Checks that each case's written story can be played to its end and that what it names exists.
 * CheckCases makes a new CaseCheck for each case that has a scene and no unreadable entries.
 * CheckWhole then has PlayThrough work out what a player can ever get, and the later checks
 * compare the written entries with those sets. Problems are reported through Content::Refuse and
 * checking goes on, so one run can show many of them. The tutorial's steps are checked apart,
 * against the guide keys that the templates mention.
 */
#include <fmt/format.h>

#include <array>
#include <span>

#include "core/mission_name.h"
#include "core/text.h"
#include "tables/story.h"
#include "tables/tables.h"

namespace pack {
namespace {

using engine::IdKind;
using Ids = std::set<std::string>;

// The slots that the windows have. Eight verified maps also make a case closable whatever its flows need.
constexpr size_t kMostGuesses = 8;
constexpr size_t kMostCandidates = 6;
constexpr size_t kMostRoles = 12;
constexpr size_t kMostCast = 6;
constexpr const char* kNeverAccused = "Role1006";

// The street of case 1 hands these over in code.
constexpr std::array kTutorialReasons{"R1101", "R1102"};

// Every key that the tutorial puts a spotlight on. A spotlight with no marked target can never be left.
constexpr std::array kTutorialSteps{"OpenPhoneBtn",
                                    "guide1",
                                    "guide2",
                                    "guide13",
                                    "BtnToggle3_1",
                                    "G1001",
                                    "点击验证猜想",
                                    "推论1",
                                    "guide6_1",
                                    "guide6_2",
                                    "guide7",
                                    "guide7_1",
                                    "guide7_2",
                                    "guide8",
                                    "ReasonSelPopMask",
                                    "分析窗口关闭",
                                    "guide12",
                                    "GetClue1105",
                                    "GetClue1103",
                                    "ClueItem",
                                    "AnalyzeBtn",
                                    "BtnToggle3_2",
                                    "guide8_2",
                                    "guide8_3",
                                    "猜想验证按钮",
                                    "guide9",
                                    "m_ActionBtnTran",
                                    "M1RoomPanel_3st_Btn_Back",
                                    "Guide_2st",
                                    "AskButton",
                                    "M1Room2Panel_2st_Btn_Back",
                                    "Guide_1st",
                                    "S5001",
                                    "S5002",
                                    "S5003"};

constexpr std::array kTorchSteps{"M6ClickWindow", "M6GocheGuide", "M6OpenCarhoubei", "FlashlightGuide"};
constexpr int kTorchCase = 6;

// An empty RoleID means that the paragraph introduces nobody.
std::vector<std::string> RolesOf(const ChatIdData& paragraph) {
  return paragraph.RoleID.empty() ? std::vector<std::string>() : SplitRoleIds(paragraph.RoleID);
}

// Checks one case, or with the number 0 the common texts.
class CaseCheck {
 public:
  // page_ is null when the case has no section of its own. CheckWhole stops in that case, and only
  // the checks that it runs later read page_, so CheckParagraphs can also run alone for the number
  // 0.
  CaseCheck(Content& content, int number)
      : content_(content),
        story_(*content.story),
        number_(number),
        page_(FindWritten(story_.cases, std::to_string(number))) {}

  // The called paragraph may come from anywhere, but a guess or a clue has to be the case's own.
  void CheckParagraphs() {
    ForEach(story_.paragraphs, [this](const ParagraphSource& paragraph) {
      Need(story_.paragraphs, "paragraph", paragraph.Call, paragraph.call_origin);
      NeedOwn(story_.guesses, "guess", paragraph.GuessID, paragraph.grants_origin);
      for (const std::string& clue : paragraph.ClueIds()) NeedOwn(story_.clues, "clue", clue, paragraph.grants_origin);
    });
  }

  // PlayThrough has to run before the checks below it: they read the sets that it fills, and with
  // empty sets they would refuse nearly everything as out of reach.
  void CheckWhole(const std::string& scene_place) {
    if (!page_) return content_.Refuse(scene_place, fmt::format("case {} has no 'case:' section", number_));
    CheckParagraphs();
    PlayThrough();
    CheckClues();
    CheckGuesses();
    CheckRoles();
    CheckClosing();
    CheckHintsAndRepairs();
  }

 private:
  template <class Entry, class Check>
  void ForEach(const std::vector<Entry>& entries, Check check) const {
    for (const Entry& entry : entries) {
      // The story's lists hold the entries of all cases together, and the origin tells them apart.
      if (entry.origin.case_number == number_) check(entry);
    }
  }

  template <class... Arguments>
  void Refuse(const Origin& origin, fmt::format_string<Arguments...> reason, Arguments&&... arguments) {
    content_.Refuse(origin.Where(), fmt::format(reason, std::forward<Arguments>(arguments)...));
  }

  // An empty id asks for nothing.
  template <class Entry>
  const Entry* Need(const std::vector<Entry>& entries, const char* kind, const std::string& id, const Origin& origin) {
    const Entry* entry = FindWritten(entries, id);
    if (!entry && !id.empty()) Refuse(origin, "unknown {} '{}'", kind, id);
    return entry;
  }

  // Pictures come from the open case's bundle, so a case cannot borrow from another.
  template <class Entry>
  const Entry* NeedOwn(const std::vector<Entry>& entries, const char* kind, const std::string& id,
                       const Origin& origin) {
    const Entry* entry = Need(entries, kind, id, origin);
    // The common texts, number 0, may name an entry of any case.
    if (!entry || number_ == 0 || entry->origin.case_number == number_) return entry;
    Refuse(origin, "the {} {} belongs to case {}", kind, id, entry->origin.case_number);
    // Null here means that the problem is already reported, so a caller can stop without adding a
    // second message about the same id.
    return nullptr;
  }

  void NeedSprite(const std::string& name, const std::string& bundle, const Origin& origin) {
    const auto sprite = content_.sprites.find(name);
    // Being in some bundle is not enough: a picture packed into another one is refused like a
    // missing one.
    if (sprite == content_.sprites.end() || sprite->second.bundle != bundle) {
      Refuse(origin, "the bundle {} has no picture '{}'", bundle, name);
    }
  }
  void NeedPicture(const std::string& name, const Origin& origin) {
    NeedSprite(name, fmt::format("mission{}", number_), origin);
  }
  void NeedHead(const std::string& role, const Origin& origin) { NeedSprite(role + "Head", "commtex", origin); }

  // Either granted during play so far or listed by the case as known from the start. The answer
  // can turn from false to true while PlayThrough runs.
  bool Knows(const std::string& role) const {
    return roles_.contains(role) || std::ranges::count(page_->known_roles, role) > 0;
  }

  // Plays a paragraph and, through Call, the ones that follow it, and collects what they grant.
  // The id goes into played_ before the recursion, so paragraphs that call each other in a circle
  // end it. An unknown id is passed over here, as CheckParagraphs and the other checks report it.
  void Play(const std::string& id) {
    const ParagraphSource* paragraph = FindWritten(story_.paragraphs, id);
    if (!paragraph || !played_.insert(id).second) return;
    for (const std::string& role : RolesOf(*paragraph)) roles_.insert(role);
    for (const std::string& clue : paragraph->ClueIds()) clues_.insert(clue);
    guesses_.insert(paragraph->GuessID);
    Play(paragraph->Call);
  }

  // Gathers all that a player can get. What only a clue's chat or a call grants counts once that is within reach, so
  // things that wait for each other are found out. Any other paragraph is taken to be played by a room or by the code.
  void PlayThrough() {
    const std::string scene_bundle = fmt::format("mission{}prefabs", number_);
    for (const Content::Mention& mention : content_.mentions) {
      const auto scene = content_.templates.find(mention.templateName);
      // Only templates in this case's own prefab bundle count, so what another case's rooms grant
      // is not within reach here.
      if (scene == content_.templates.end() || scene->second.bundle != scene_bundle) continue;
      if (mention.kind == IdKind::GrantedClue) clues_.insert(mention.id);
      if (mention.kind == IdKind::GrantedReason) reasons_.insert(mention.id);
      if (mention.kind == IdKind::Paragraph) Play(mention.id);
    }
    if (number_ == 1) reasons_.insert(kTutorialReasons.begin(), kTutorialReasons.end());

    // Paragraphs that wait for something else: a clue's chat, a call from another paragraph or a
    // line of the closing. They must not be played up front, or a clue granted only by its own
    // chat would seem to be within reach.
    Ids dependent;
    ForEach(story_.clues, [&](const Clue& clue) { dependent.insert(clue.ChatID); });
    ForEach(story_.paragraphs, [&](const ChatIdData& paragraph) { dependent.insert(paragraph.Call); });
    ForEach(story_.flows, [&](const CloseCaseFlows& flow) {
      dependent.insert({flow.CaseChatID, flow.GuessSucChatID, flow.GuessErrChatID});
    });
    ForEach(story_.paragraphs, [&](const ParagraphSource& paragraph) {
      // Whatever nothing waits on is a starting point.
      if (!dependent.contains(paragraph.id)) Play(paragraph.id);
    });

    // Repeats until a whole pass adds no reason, because one clue can open another that stands
    // earlier in the list. If the first clue asks a person whom only the second clue's chat
    // introduces, the first is passed over in round one and followed in round two. Two clues that
    // can only be had from each other's chats are never followed, and CheckClues reports them.
    for (bool progress = true; progress;) {
      progress = false;
      ForEach(story_.clues, [&](const Clue& clue) {
        const bool within_reach = clues_.contains(clue.ID) && (clue.RoleID.empty() || Knows(clue.RoleID));
        // A reason goes in only once, so a clue is followed at most once and the loop has to end.
        if (!within_reach || !reasons_.insert(clue.ReasonID).second) return;
        progress = true;
        guesses_.insert(clue.GuessID);
        Play(clue.ChatID);
      });
    }
  }

  void CheckClues() {
    ForEach(story_.clues, [this](const Written<Clue>& clue) {
      if (!clues_.contains(clue.id))
        Refuse(clue.origin, "nothing that the player can reach grants the clue {}", clue.id);
      // Need, not NeedOwn: the chat may be one of the common texts, while the guess and the
      // picture have to belong to the case.
      Need(story_.paragraphs, "paragraph", clue.ChatID, clue.origin);
      NeedOwn(story_.guesses, "guess", clue.GuessID, clue.origin);
      NeedPicture(clue.id, clue.origin);
      // The rest concerns the person asked, and a clue without a RoleID asks nobody.
      if (clue.RoleID.empty()) return;
      if (!Knows(clue.RoleID))
        Refuse(clue.origin, "the player never meets {}, whom the clue {} asks", clue.RoleID, clue.id);
      NeedHead(clue.RoleID, clue.origin);
    });
    // The picture is named after the reason without its first letter: 'R1101' needs '1101'.
    ForEach(story_.reasons, [this](const Written<Reason>& reason) { NeedPicture(reason.id.substr(1), reason.origin); });
  }

  void CheckGuesses() {
    size_t count = 0;
    ForEach(story_.guesses, [&](const GuessSource& guess) {
      // The order of the two tests matters: a tutorial guess stops at the first and is not
      // counted. The ninth other guess and each one after it are refused at their own lines.
      if (!IsTutorialGuess(guess.id) && ++count > kMostGuesses)
        Refuse(guess.origin, "a case has at most {} guesses", kMostGuesses);
      if (!guesses_.contains(guess.id))
        Refuse(guess.origin, "nothing that the player can reach grants the guess {}", guess.id);
      NeedPicture(guess.id, guess.origin);
      for (const std::string& note : guess.notes) NeedOwn(story_.reasons, "reason", note, guess.origin);
      for (const GuessNeedReasons& cell : guess.GuessNeedReasons) {
        if (cell.ChoiceReasonIDS.size() > kMostCandidates)
          Refuse(guess.origin, "a cell has at most {} candidates", kMostCandidates);
        for (const std::string& candidate : cell.ChoiceReasonIDS) {
          // The second test runs only for a candidate that exists and belongs here, so a misspelt
          // id gives one message and not two.
          if (NeedOwn(story_.reasons, "reason", candidate, guess.origin) && !reasons_.contains(candidate)) {
            Refuse(guess.origin, "the player can never hold {}, a candidate of {}", candidate, guess.id);
          }
        }
      }
    });
  }

  void CheckRoles() {
    size_t listed = 0;
    for (const std::string& id : roles_) {
      // People known from the start need no introduction, so they need no job or text here and
      // take no slot among those granted.
      if (std::ranges::count(page_->known_roles, id) > 0) continue;
      const Written<RoleInfo>& role = *FindWritten(story_.roles, id);
      if (role.Job.empty() || role.Description.empty())
        Refuse(role.origin, "{} is granted, so needs a 'job' and a 'text'", id);
      NeedHead(id, role.origin);
      ++listed;
    }
    if (listed > kMostRoles) Refuse(page_->origin, "a case grants at most {} people", kMostRoles);
    if (page_->Roles.size() > kMostCast) Refuse(page_->origin, "the cast is at most {} people", kMostCast);
    // The cast is a list of its own: its members need a head whether or not a paragraph grants
    // them.
    for (const std::string& role : page_->Roles) NeedHead(role, page_->origin);
  }

  void CheckClosing() {
    bool needs_a_guess = false;
    ForEach(story_.flows, [&](const Written<CloseCaseFlows>& flow) {
      // The flow's own picture goes by the bare RoleID, without the 'Head' that NeedHead adds.
      NeedSprite(flow.RoleID, "commtex", flow.origin);
      for (const std::string& id : {flow.CaseChatID, flow.GuessSucChatID, flow.GuessErrChatID}) {
        if (id.empty()) Refuse(flow.origin, "a flow needs lines in 'open', 'right' and 'wrong'");
        const ChatIdData* said = Need(story_.paragraphs, "paragraph", id, flow.origin);
        // The four texts are joined so that a single test finds any that is filled. `said` is null
        // for an unknown id, which Need has reported.
        if (said && !(said->RoleID + said->GuessID + said->ClueID + said->Call).empty()) {
          Refuse(flow.origin, "the closing grants nothing and takes no calls, but {} has them", id);
        }
      }
      if (!flow.AsksForCulprit()) {
        NeedOwn(story_.guesses, "guess", flow.GuessID, flow.origin);
        // A tutorial guess does not count towards closing the case, and neither does a flow that
        // asks for the culprit. One flow with an ordinary guess is enough.
        needs_a_guess = needs_a_guess || !flow.AsksForTutorialGuess();
      } else if (flow.GuessID == kNeverAccused) {
        Refuse(flow.origin, "{} is never in the line-up", kNeverAccused);
      } else if (!roles_.contains(flow.GuessID) || std::ranges::count(page_->known_roles, flow.GuessID) > 0) {
        // The line-up is made of the people granted in this case, less those in known_roles, so a
        // culprit has to pass both tests.
        Refuse(flow.origin, "the culprit {} is not in the line-up: grant them, and leave them out of 'known'",
               flow.GuessID);
      }
    });
    if (!needs_a_guess) Refuse(page_->origin, "the case cannot be closed: no flow asks for a guess");
  }

  void CheckHintsAndRepairs() {
    ForEach(story_.hints, [this](const HintSource& hint) {
      NeedPicture(hint.picName, hint.origin);
      // A condition is a list of goals separated by commas. 'IsClueOK_1105' is cut after its first
      // underscore and leads to the clue '1105'. Goals with other beginnings are not checked here.
      for (const std::string& goal : text::Split(hint.condition, ',')) {
        const std::string id = goal.substr(goal.find('_') + 1);
        if (goal.starts_with("IsClueOK_")) NeedOwn(story_.clues, "clue", id, hint.origin);
        if (goal.starts_with("IsGuessOK_")) NeedOwn(story_.guesses, "guess", id, hint.origin);
      }
    });
    ForEach(story_.guess_repairs, [this](const auto& row) {
      NeedOwn(story_.clues, "clue", row.id, row.origin);
      // FixData1 repeats the row's id, then has one separating character and the guess. With an id
      // of four characters the guess starts at index 5, so the text has to be at least that long.
      NeedOwn(story_.guesses, "guess", row.FixData1.substr(row.id.size() + 1), row.origin);
    });
    // Only the paragraph's existence matters, so it may belong to any case.
    ForEach(story_.role_repairs, [this](const auto& row) { Need(story_.paragraphs, "paragraph", row.id, row.origin); });
  }

  Content& content_;
  const Story& story_;
  const int number_;
  const CaseSource* const page_;
  // What the player can get, gathered by PlayThrough and Play and only read after that. They start
  // empty for each case, as each has its own CaseCheck.
  Ids played_, clues_, reasons_, guesses_, roles_;
};

// The span lets step lists of different lengths share this check. A target counts in whatever
// template it is marked.
void CheckTutorial(Content& content, std::span<const char* const> steps, const std::string& scene_place) {
  for (const std::string_view step : steps) {
    const auto marks = [step](const Content::Mention& mention) {
      return mention.kind == IdKind::GuideKey && mention.id == step;
    };
    if (std::ranges::none_of(content.mentions, marks)) {
      content.Refuse(scene_place,
                     fmt::format("the tutorial step '{}' has no target: list it in a GuideStep's StepID", step));
    }
  }
}

}  // namespace

void CheckCases(Content& content) {
  // An entry that could not be read would be reported again as missing wherever it is named.
  std::set<int> spoilt;
  for (const StoryProblem& problem : content.story->problems) spoilt.insert(problem.origin.case_number);
  // The common texts are checked only when nothing at all was unreadable, since they may name
  // entries of any case. A case is skipped only for problems of its own: one in case 3 leaves case
  // 4 checked.
  if (spoilt.empty()) CaseCheck(content, 0).CheckParagraphs();

  for (int number = 1; number <= kMissionCount; ++number) {
    // Without its scene a case is still being written.
    const auto scene = content.templates.find(ToString(MissionOfNumber(number)));
    if (scene == content.templates.end() || spoilt.contains(number)) continue;
    // The scene's place stands in for the case's own lines when it has no section to point to.
    CaseCheck(content, number).CheckWhole(scene->second.root.where);
    if (number == 1) CheckTutorial(content, kTutorialSteps, scene->second.root.where);
    if (number == kTorchCase) CheckTutorial(content, kTorchSteps, scene->second.root.where);
  }
}

}  // namespace pack
