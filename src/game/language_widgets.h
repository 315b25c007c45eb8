/*
 * Ties the widgets to the language through one virtual Refresh, which runs on enabling, at Start
 * and on each RefreshLanguage notification.
 */
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

// Something on screen that follows the language.
class LanguageWidget : public engine::Component {
 public:
  virtual void Refresh() = 0;

  // If this comes before Start has fetched the component, Refresh must cope with a missing one.
  void OnEnable() override { Refresh(); }
  void Start() override;
  void OnDestroy() override;
};

class LanguageText : public LanguageWidget {
 public:
  static void Describe(engine::Type<LanguageText>& type);

  std::string m_LanguageKey;
  engine::Ref<engine::Text> m_Text;

  void Refresh() override;
  void Start() override;
};

// Korean and traditional Chinese show the English picture.
class LanguageSprite : public LanguageWidget {
 public:
  static void Describe(engine::Type<LanguageSprite>& type);

  engine::SpritePtr m_CN;
  engine::SpritePtr m_EN;
  engine::SpritePtr m_JP;
  engine::Ref<engine::Image> m_Image;

  void Refresh() override;
  void Start() override;
};
