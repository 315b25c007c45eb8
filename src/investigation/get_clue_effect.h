#pragma once

#include <string>

#include "engine/scene/node.h"

// The icon of a new clue or guess, flying to the case file. The canvas root keeps an invisible one that follows the
// taps, and copies it for each flight. A copy destroys itself.
class GetClueEffect : public engine::Component {
 public:
  void PlayClueEffect(const std::string& clueID);
  void PlayClueEffect(const std::string& clueID, engine::Vec2 pos);
  void PlayGetGuessEffect(const std::string& GuessID);

  void Update() override;

  engine::Vec2 m_TouchPos;
  bool IsAnim = false;

 private:
  void Show(const std::string& picture);
  void FlyAway(float start, engine::Vec2 target);
};
