#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "support/game_fixture.h"

// The game past its title and tutorial, for tests of the office, of scenes and of what is said in them.
class SceneFixture : public GameFixture {
 protected:
  using Strings = std::vector<std::string>;
  struct Line {
    std::string speaker;
    std::string text;
  };

  // Starts the game, and stops short of the office so that the test can prepare the saves.
  void Boot();
  // With that many cases finished. Returns once the room has faded in and its story step has begun.
  void EnterOffice(int finished_cases);
  // Opens a case from its content. `number` counts from 1.
  void EnterCase(int number, bool review = false);
  // Opens the first case's save slot with these nodes (JSON, with ' for ") in place of its rooms. One must be
  // "MainPanel". Entering again is a reload.
  void EnterScene(const std::string& children, bool review = false, const std::string& root_fields = "");

  // Adds a paragraph to the tables, or replaces it.
  static void Write(const std::string& id, const std::vector<Line>& lines, const std::string& granted_clues = "");
  // One short line each, granting nothing.
  static void WriteAll(const Strings& ids);

  // The paragraph on screen; empty when there is none.
  static std::string Saying();
  // Taps that paragraph to its end.
  void ReadParagraph();
  // Taps through paragraphs and notices until nothing has been said for a while. Gives the paragraphs' ids.
  Strings ReadAll(double silence = 1.5);
  // In the open case or its pop-ups, by name, active or not.
  static engine::Node* SceneNode(const std::string& name);
};
