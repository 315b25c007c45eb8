/*
 * Plays a paragraph of dialogue, one typed-out line at a time. StartChat turns the paragraph's id
 * into line ids and shows the first; a tap then either completes the typing or moves on, and the
 * tap after the last line runs CloseChat. m_NowIndex is the line to show next, not the one on
 * screen. Finishing closes the window before it calls back, because the callback may start another
 * paragraph in this same window and overwrite its state.
 */
#include "investigation/window_chat.h"

#include <algorithm>
#include <array>

#include "core/log.h"
#include "engine/engine.h"
#include "engine/scene/types.h"
#include "game/game_data_manager.h"
#include "game/game_factory.h"
#include "game/language_manager.h"
#include "investigation/name_plates.h"
#include "ui/sound_manager.h"
#include "ui/ui_root.h"

namespace {

constexpr const char* kFirstDetective = "Role1001";
constexpr const char* kSecondDetective = "Role1002";
constexpr const char* kSecondInDisguise = "Role1031";
constexpr std::size_t kShortestRoleId = 3;

// Chapter 8 may have its own wording of these, under the id followed by "1".
constexpr std::array kChapter8Variants{"S6062",  "S6063", "SA1065", "SA1066", "SA1067", "SA1068", "SA1069",
                                       "SA1070", "S6069", "S6070",  "S6071",  "S6072",  "S6064"};

// An unknown id gives an empty list, which StartChat takes as nothing to play.
std::vector<std::string> LinesOf(const std::string& id) {
  auto paragraph = GameDataManager::GetChatParagraph(id);
  if (!paragraph) return {};
  if (GameDataManager::IsNowMission(MissionName::Mission8) &&
      std::ranges::find(kChapter8Variants, id) != kChapter8Variants.end()) {
    Log::i("--------=====对话ID 2=====---------------:" + id);
    // In chapter 8 "S6062" is looked up again as "S60621"; without such an entry the common
    // paragraph stays.
    if (auto variant = GameDataManager::GetChatParagraph(id + "1")) paragraph = variant;
  }
  return paragraph->ChatID;
}

std::string NameOf(const std::string& speaker) {
  // An id of fewer than three characters, the empty one included, gets no name without a lookup.
  if (speaker.size() < kShortestRoleId) return {};
  const std::string nameId = GameDataManager::GetRoleNameByID(speaker);
  return nameId.empty() ? "" : LanguageManager::GetText(nameId);
}

// What the reader sees: neither UTF-8's continuation bytes nor the markup.
int CountCharacters(std::string_view markedUp) {
  constexpr unsigned char kByteKind = 0xC0;
  constexpr unsigned char kContinuation = 0x80;
  int count = 0;
  for (std::size_t i = 0; i < markedUp.size(); ++i) {
    // Only a closed tag is skipped; a '<' with no '>' after it counts as an ordinary character.
    if (const std::size_t tagEnd = markedUp[i] == '<' ? markedUp.find('>', i) : markedUp.npos;
        tagEnd != markedUp.npos) {
      // Stops on the closing '>', and the loop's own step moves past it.
      i = tagEnd;
    } else if ((static_cast<unsigned char>(markedUp[i]) & kByteKind) != kContinuation) {
      ++count;
    }
  }
  return count;
}

}  // namespace

void Window_Chat::Describe(engine::Type<Window_Chat>& type) {
  type.Base<WindowBase>();
  type.Field("m_MaskImage", &Window_Chat::m_MaskImage);
  type.Field("m_ChNameTexts", &Window_Chat::m_ChNameTexts);
  type.Field("m_ContentText", &Window_Chat::m_ContentText);
  type.Field("m_CursorTrans", &Window_Chat::m_CursorTrans);
  type.Field("m_ChNameBgTrans", &Window_Chat::m_ChNameBgTrans);
  type.Field("m_LeftChatRole", &Window_Chat::m_LeftChatRole);
  type.Field("m_RightChatRole", &Window_Chat::m_RightChatRole);
  type.Field("m_PhoneImage", &Window_Chat::m_PhoneImage);
  type.Field("m_DefaultMaskSprite", &Window_Chat::m_DefaultMaskSprite);
  type.Field("m_PerWordSpeed", &Window_Chat::m_PerWordSpeed);
  type.Handler("Btn_ContentClick", &Window_Chat::Btn_ContentClick);
}

void Window_Chat::Init(WindowName name) {
  WindowBase::Init(name);
  m_MaskImage->node()->size = UIRoot::Instance()->m_FullScreenSize;
  specialChatID = {"SA1068", "SA1069", "SA1070", "SS1231", "S6070",  "S6069", "S6071",  "S6072", "S6062",
                   "S6063",  "S6064",  "SA1065", "SA1066", "SA1067", "S6067", "S60001", "S6099", "S6012"};
}

// The other overloads set their prefix or replacements before they call this one, so those must
// not be reset here.
Window_Chat* Window_Chat::StartChat(std::string ParagraphId, Callback FinishedCallBack, bool IsSave) {
  // Dropped at each start, so a listener has to be set after StartChat returns and first hears of
  // the second line.
  OnContextCall = {};
  UIRoot::Instance()->HideWeakGuide();
  m_IsFirst = true;
  m_PhoneImage->SetActive(false);
  // SetFinishCallBack adds to what is stored, so without this the callback of a dropped paragraph
  // would run as well.
  m_FinishedCallBack = {};
  Log::i("--------=====对话ID=====---------------:" + ParagraphId);
  m_TextsId = LinesOf(ParagraphId);
  if (m_TextsId.empty()) {
    Log::e("=====没有对话ID=====:" + ParagraphId);
    // Closed first, as the callback may start the next paragraph.
    ClearAndClose();
    engine::Call(FinishedCallBack, ParagraphId);
    return nullptr;
  }
  SetFinishCallBack(std::move(FinishedCallBack));
  m_ParagraphId = std::move(ParagraphId);
  m_IsSave = IsSave;
  m_NowIndex = 0;
  // "Pre" and the id record that the paragraph was begun; CloseChat saves the bare id once it has
  // been read to the end.
  if (m_IsSave) GameDataManager::SaveWatchChatData("Pre" + m_ParagraphId);
  SetContentText();
  m_IsBegin = true;
  return this;
}

Window_Chat* Window_Chat::StartChat(std::string addStr, std::string ParagraphId, Callback FinishedCallBack) {
  m_FirstAddStr = std::move(addStr);
  return StartChat(std::move(ParagraphId), std::move(FinishedCallBack), true);
}

Window_Chat* Window_Chat::StartChat(Replacements replaceDic, std::string ChatID, Callback FinishedCallBack) {
  m_ReplaceDic = std::move(replaceDic);
  return StartChat(std::move(ChatID), std::move(FinishedCallBack), true);
}

// Chains instead of replacing: callbacks run in the order they were added, each with the same id.
// The earlier one is copied into the new function, since the member is overwritten.
void Window_Chat::SetFinishCallBack(Callback callback) {
  m_FinishedCallBack = [earlier = m_FinishedCallBack, callback = std::move(callback)](const std::string& id) {
    engine::Call(earlier, id);
    engine::Call(callback, id);
  };
}

void Window_Chat::Btn_ContentClick() {
  if (!m_IsBegin) return;
  // Completing the tween runs the OnComplete from SetContentText, which ends the typing state, so
  // the next tap goes on to the next line.
  if (m_IsTypeWord) return typing_.Complete();
  SoundManager::PlayClick();
  // With three lines the index is 3 while the last one is on screen, so the next tap closes the
  // chat.
  m_NowIndex < std::ssize(m_TextsId) ? SetContentText() : CloseChat();
}

void Window_Chat::CloseChat() {
  // A copy, as a paragraph started by the callback would overwrite m_ParagraphId.
  const std::string finished = m_ParagraphId;
  if (m_IsSave) GameDataManager::SaveWatchChatData(finished);
  ClearAndClose();
  // The callback is taken out of the member before the call, which leaves the member free for a
  // follow-up paragraph.
  GameFactory::ChatEndCall(finished, std::exchange(m_FinishedCallBack, {}));
}

void Window_Chat::ClearAndClose() {
  m_FirstAddStr.clear();
  m_IsBegin = false;
  typing_.Kill();
  m_IsTypeWord = false;
  m_LeftChatRole->ClearObj();
  m_ContentText->SetText({});
  NamePlates{m_ChNameTexts, m_ChNameBgTrans}.Clear();
  m_PhoneImage->SetActive(false);
  Close();
}

void Window_Chat::SetContentText() {
  // Copied, because OnContextCall at the end may replace the list that the id came from.
  const std::string line = m_TextsId[m_NowIndex];
  Log::i("=====对话子ID=====:" + line);
  const bool secondLeads = GameDataManager::Instance().IsRole2Main;
  std::string speaker = GameDataManager::GetChatSpeaker(line);
  // In her own chapters the second detective takes over the listed paragraphs, whoever the data
  // names. A line without a speaker stays without one.
  if (secondLeads && IsSpecial() && !speaker.empty()) speaker = kSecondDetective;
  // The leading detective stands on the right and everyone else on the left, lines without a
  // speaker included.
  const bool onRight = speaker == (secondLeads ? kSecondDetective : kFirstDetective);

  const LanguageManager& language = LanguageManager::Instance();
  if (!language.GetChatShakeType(line).empty()) UIRoot::Instance()->DoShake();
  ShowPortraits(speaker, language.GetChatRoleFaceType(line), onRight);
  NamePlates{m_ChNameTexts, m_ChNameBgTrans}.Show(NameOf(speaker), onRight);

  const std::string words = LineText(line);
  // The old tween has to stop before the text is emptied, or it would go on writing into it.
  typing_.Kill();
  m_ContentText->SetText({});
  // Time per character times visible characters: 20 of them at 0.05 take one second. Linear easing
  // keeps the pace even.
  typing_ = engine::tween::Type(m_ContentText, words, m_PerWordSpeed * static_cast<float>(CountCharacters(words)))
                .SetEase(engine::Ease::Linear)
                .OnComplete([this] { SetTyping(false); });
  SetTyping(true);
  ++m_NowIndex;
  engine::Call(OnContextCall, line);
}

std::string Window_Chat::LineText(const std::string& line) const {
  std::string words = m_FirstAddStr + LanguageManager::GetText(line);
  for (const auto& [key, value] : m_ReplaceDic) {
    // An empty key is found at every position, so the loop below would not end.
    if (key.empty()) continue;
    // The search resumes behind the inserted value, so a value that contains its own key is not
    // replaced again: "A" with "AA" makes one pass over each "A". Pairs apply in order, and a
    // later key can match text that an earlier one put in.
    for (std::size_t at = words.find(key); at != words.npos; at = words.find(key, at + value.size())) {
      words.replace(at, key.size(), value);
    }
  }
  return words;
}

void Window_Chat::ShowPortraits(const std::string& speaker, const std::string& face, bool onRight) {
  if (onRight) {
    // Only the picture changes in chapter 4; the name plate is still looked up from the speaker's
    // own id.
    const bool disguised =
        speaker == kSecondDetective && IsSpecial() && GameDataManager::IsNowMission(MissionName::Mission4);
    m_RightChatRole->ShowRole(disguised ? kSecondInDisguise : speaker, face, false);
    m_LeftChatRole->GreyRole();
  } else {
    // She is drawn for the right-hand side.
    m_LeftChatRole->ShowRole(speaker, face, speaker == kSecondDetective);
    // On the first line the right side may still show the portrait of the previous paragraph, so
    // it is cleared; later it is only greyed as the silent partner.
    m_IsFirst ? m_RightChatRole->ClearObj() : m_RightChatRole->GreyRole();
  }
  m_IsFirst = false;
}

bool Window_Chat::IsSpecial() const { return std::ranges::find(specialChatID, m_ParagraphId) != specialChatID.end(); }

// The cursor is the sign that a line is complete and waits for a tap, so it is hidden during
// typing.
void Window_Chat::SetTyping(bool typing) {
  m_IsTypeWord = typing;
  m_CursorTrans->SetActive(!typing);
}

void ChacaterBase::Update() { timer += engine::DeltaTime(); }
