/*
 * Redraws texts and pictures when the language changes. The base Start subscribes to
 * RefreshLanguage and refreshes once; OnDestroy unsubscribes, because the observer captures this
 * and must not outlive the widget.
 */
#include "game/language_widgets.h"

#include "core/notification_center.h"
#include "engine/scene/types.h"
#include "game/language_manager.h"

void LanguageWidget::Start() {
  NotificationCenter::Instance().addObserver([this] { Refresh(); }, this, NotificationName::RefreshLanguage);
  Refresh();
}

void LanguageWidget::OnDestroy() { NotificationCenter::Instance().RemoveObserver(this); }

void LanguageText::Describe(engine::Type<LanguageText>& type) {
  type.Field("m_LanguageKey", &LanguageText::m_LanguageKey, engine::IdKind::Text);
  type.Field("m_Text", &LanguageText::m_Text);
}

void LanguageText::Start() {
  // Fetched before the base Start, which refreshes at once and needs the component.
  m_Text = Get<engine::Text>();
  LanguageWidget::Start();
}

void LanguageText::Refresh() {
  // A widget without a key keeps the text it already shows.
  if (m_Text && !m_LanguageKey.empty()) m_Text->SetText(LanguageManager::GetText(m_LanguageKey));
}

void LanguageSprite::Describe(engine::Type<LanguageSprite>& type) {
  type.Field("m_CN", &LanguageSprite::m_CN);
  type.Field("m_EN", &LanguageSprite::m_EN);
  type.Field("m_JP", &LanguageSprite::m_JP);
  type.Field("m_Image", &LanguageSprite::m_Image);
}

void LanguageSprite::Start() {
  m_Image = Get<engine::Image>();
  LanguageWidget::Start();
}

void LanguageSprite::Refresh() {
  const engine::SpritePtr& chosen = language::Choose(LanguageManager::GetNowLanguage(), m_CN, m_EN, m_JP, m_EN, m_EN);
  // Without a picture for the language, the one already shown stays.
  if (m_Image && chosen) m_Image->sprite = chosen;
}
