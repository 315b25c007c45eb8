/*
 * Runs the table stage from the writers' files to the finished tables and maps. CompileTables
 * reads the story, shares it through the content, reports its problems and carries on with what
 * could be read. The ids noted here are those the template check looks up later, so this stage has
 * to run before the templates are compiled.
 */
#include "tables/tables.h"

#include "maps/map_layout.h"
#include "tables/story_reader.h"
#include "tables/table_writer.h"

namespace pack {
namespace {

void NoteIds(const Story& story, Content& content) {
  using engine::IdKind;
  const auto note = [&content](IdKind kind, const auto& entries) {
    // The set is created even when there are no entries. The template check skips a kind that has
    // no set, but with an empty one it refuses each id of that kind.
    std::set<std::string>& ids = content.knownIds[kind];
    for (const auto& entry : entries) ids.insert(entry.id);
  };
  note(IdKind::Text, story.texts);
  note(IdKind::Paragraph, story.paragraphs);
  note(IdKind::Clue, story.clues);
  note(IdKind::GrantedClue, story.clues);
  note(IdKind::Reason, story.reasons);
  note(IdKind::GrantedReason, story.reasons);
  note(IdKind::Guess, story.guesses);
  note(IdKind::Role, story.roles);
  for (const ParagraphSource& paragraph : story.paragraphs) {
    content.knownIds[IdKind::Text].insert(paragraph.ChatID.begin(), paragraph.ChatID.end());
  }
}

MapSource MapOf(const GuessSource& guess) {
  MapSource map{guess.id, guess.shape, {}, guess.notes, guess.origin.Where()};
  // Captions and reasons are matched by position, so a guess needs at least as many reasons as
  // captions.
  for (size_t i = 0; i < guess.captions.size(); ++i)
    map.cells.push_back({guess.GuessNeedReasons[i].ReasonID, guess.captions[i]});
  return map;
}

}  // namespace

void CompileTables(Content& content) {
  const auto story = std::make_shared<const Story>(ReadStory(FindStoryFiles(content)));
  content.story = story;
  for (const StoryProblem& problem : story->problems) content.Refuse(problem.origin.Where(), problem.reason);
  // Merging keeps a text that is already there under the same name.
  content.texts["gamedatas"].merge(WriteTables(*story));
  NoteIds(*story, content);
  for (const GuessSource& guess : story->guesses) LayOutMap(content, MapOf(guess));
}

}  // namespace pack
