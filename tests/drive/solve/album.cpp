/*
 * Keeps a record of what the player saw, with nothing entered twice. Record takes the texts on
 * show, notes those that overflow, and with a folder also shoots new screens and adds new texts to
 * the transcript. Three sets remember what has been seen, and they start empty with each album,
 * even when the folder already has content.
 */
#include "drive/solve/album.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

#include "engine/ui/image.h"
#include "investigation/window_chat.h"
#include "investigation/window_unlock_tip.h"
#include "platform/files.h"

namespace solve {
namespace {

constexpr float kLargePicture = 210;

// Screens differ by the large pictures on them. A dialogue counts once for each set of people, whatever their faces.
std::set<std::string> LargePictures() {
  std::set<std::string> names;
  for (const auto* image : engine::SceneRoot()->GetAllInChildren<engine::Image>()) {
    const engine::Vec2 size = image->node()->WorldRect().Size();
    // The shorter side decides, so a picture of 600 by 100 is not large.
    if (!image->sprite || image->color.a <= 0 || std::min(size.x, size.y) < kLargePicture) continue;
    const std::string& name = image->sprite->name;
    if (!name.starts_with("Role") || name.find('_') == std::string::npos) names.insert(name);
  }
  return names;
}

bool HasLetters(const std::string& text) {
  // Bytes above 127 belong to characters outside ASCII, so Chinese text counts as letters, while
  // bare numbers do not.
  return std::ranges::any_of(text, [](unsigned char c) { return std::isalpha(c) || c > 127; });
}

}  // namespace

Album::Album(std::string folder) : folder_(std::move(folder)) {
  if (folder_.empty()) return;
  platform::CreateFolders(folder_);
  transcript_.open(folder_ + "/transcript.txt", std::ios::app);
  // The transcript was created just above and is not a picture. With it and three pictures in the
  // folder the count is 3, and the next file is 004.png.
  pictures_ = static_cast<int>(platform::ListFolder(folder_).size()) - 1;
}

void Album::Record(Driver& driver) {
  const std::vector<Driver::ShownText> shown = driver.Texts();
  for (const auto& [path, text, overflows] : shown) {
    if (overflows) overflows_.insert(path + ": " + text);
  }
  if (folder_.empty()) return;

  const Window_Chat* chat = engine::FindComponent<Window_Chat>();
  std::string speaker;
  // Without a chat the loop runs over an empty list of the same type.
  for (const engine::Ref<engine::Text>& plate : chat ? chat->m_ChNameTexts : decltype(chat->m_ChNameTexts)()) {
    const bool isLit = plate->color.r > 0.5F;  // The listener's plate stays up, greyed.
    if (isLit && plate->IsActiveAndEnabled() && !plate->GetText().empty()) speaker = plate->GetText() + ": ";
  }
  // While a line is still being typed out no picture is taken.
  if (!chat || !chat->m_IsTypeWord) {
    // A room is kept both as it is first seen and with nothing in front of it.
    const bool covered = chat || engine::FindComponent<Window_UnLockTip>();
    bool isNew = false;
    for (const std::string& name : LargePictures()) {
      // The insertion stands on the right of |=, so it happens for every name; a short-circuiting
      // || would skip the later ones once one was new.
      isNew |= screens_.insert(name).second;
      if (!covered) isNew |= screens_.insert(name + " uncovered").second;
    }
    if (isNew) {
      const std::string name = fmt::format("{:03}.png", ++pictures_);
      driver.Shot(folder_ + "/" + name);
      transcript_ << "[" << name << "]\n";
    }
  }
  for (const auto& [path, text, overflows] : shown) {
    // A text is written once, wherever it shows up again. Texts without letters are not
    // remembered.
    if (!HasLetters(text) || !texts_.insert(text).second) continue;
    const bool spoken = chat && path == chat->m_ContentText->node()->Path();
    transcript_ << (spoken ? speaker : "  ") << text << std::endl;
  }
}

}  // namespace solve
