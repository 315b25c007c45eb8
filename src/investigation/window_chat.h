#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/ui/text.h"
#include "investigation/chat_role.h"
#include "ui/window_manager.h"

// Types out a paragraph line by line, then hands it to the game rules for what it grants.
class Window_Chat : public Window<Window_Chat, WindowName::Window_Chat> {
 public:
  // Given the id of the last paragraph that played, which is the follow-up call's when there was one.
  using Callback = std::function<void(const std::string&)>;
  using Replacements = std::vector<std::pair<std::string, std::string>>;

  static void Describe(engine::Type<Window_Chat>& type);

  void Init(WindowName name) override;

  // A running paragraph is dropped with its callback. One without lines calls back at once and gives null.
  Window_Chat* StartChat(std::string ParagraphId, Callback FinishedCallBack, bool IsSave);
  // With a text in front of every line.
  Window_Chat* StartChat(std::string addStr, std::string ParagraphId, Callback FinishedCallBack);
  Window_Chat* StartChat(Replacements replaceDic, std::string ChatID, Callback FinishedCallBack);
  void Btn_ContentClick();
  void CloseChat();
  void SetFinishCallBack(Callback callback);

  engine::Ref<engine::Image> m_MaskImage;
  std::vector<engine::Ref<engine::Text>> m_ChNameTexts;  // Left, right.
  engine::Ref<engine::Text> m_ContentText;
  engine::Ref<engine::Node> m_CursorTrans;
  std::vector<engine::Ref<engine::Node>> m_ChNameBgTrans;  // Left, right.
  engine::Ref<ChatRole> m_LeftChatRole;
  engine::Ref<ChatRole> m_RightChatRole;
  engine::Ref<engine::Node> m_PhoneImage;
  engine::SpritePtr m_DefaultMaskSprite;
  float m_PerWordSpeed = 0.05F;
  std::string m_ParagraphId;
  std::vector<std::string> m_TextsId;
  bool m_IsTypeWord = false;
  bool m_IsBegin = false;
  bool m_IsFirst = true;
  bool m_IsSave = false;
  int m_NowIndex = 0;
  Callback m_FinishedCallBack;
  std::string m_FirstAddStr;
  Replacements m_ReplaceDic;
  // Written for the first detective, and said by the second in her own chapters.
  std::vector<std::string> specialChatID;
  Callback OnContextCall;

 private:
  void ClearAndClose();
  void SetContentText();
  std::string LineText(const std::string& line) const;
  void ShowPortraits(const std::string& speaker, const std::string& face, bool onRight);
  bool IsSpecial() const;
  void SetTyping(bool typing);

  engine::Tween typing_;
};

// Counts the seconds for which a character has been on screen.
class ChacaterBase : public engine::Component {
 public:
  enum class Name {};

  void Update() override;

  Name m_ChacaterName{};
  float timer = 0;
};
