#pragma once

#include <string>

#include "engine/scene/fields.h"

// A single character, such as "0", also stands for none.
inline bool NamesParagraph(const std::string& id) { return id.size() > 1; }

// A paragraph that a panel, a pop-up or a tap starts.
struct ParagraphCue {
  std::string m_ParagraphId;
  bool m_IsSave = true;  // Play only while unseen, and mark it seen.
  engine::Event ChatEndCall;

  // Unless it is saved and seen. `owner` is the component that this is part of.
  void PlayCue(const engine::Object& owner) const;

  template <class T>
  static void DescribeCue(engine::Type<T>& type) {
    type.Field("m_ParagraphId", &ParagraphCue::m_ParagraphId, engine::IdKind::Paragraph);
    type.Field("m_IsSave", &ParagraphCue::m_IsSave);
    type.Field("ChatEndCall", &ParagraphCue::ChatEndCall);
  }
};
