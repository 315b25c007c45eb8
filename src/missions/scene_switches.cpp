/*
 * Applies lists of changes to a scene and keeps an operation's saved value under its
 * m_OperationName. The lists are applied in a fixed order, because a later one overrides an
 * earlier one for the same entry.
 */
#include "missions/scene_switches.h"

#include "core/extension.h"
#include "game/game_data_manager.h"

void SetAllActive(const NodeList& nodes, bool active) {
  for (engine::Node* node : nodes) {
    if (node) node->SetActive(active);
  }
}

void SetAllTouchable(const ImageList& images, bool touchable) {
  for (engine::Image* image : images) {
    if (image) image->hit = touchable;
  }
}

void SetAllVisible(const ImageList& images, bool visible) {
  for (engine::Image* image : images) {
    if (image) visible ? Extension::Visiable(image) : Extension::InVisiable(image);
  }
}

void SceneSwitches::ApplySwitches(Ties ties) const {
  // The value that wins a tie goes last: with ties.touchable false, the touchable list is applied
  // first and the untouchable one after it.
  for (const bool touchable : {!ties.touchable, ties.touchable}) {
    SetAllTouchable(touchable ? m_RayCastTrueImages : m_RayCastFalseImages, touchable);
  }
  for (const bool visible : {!ties.visible, ties.visible}) {
    SetAllVisible(visible ? m_VisiableImages : m_InVisiableImages, visible);
  }
  SetAllActive(m_ObjActiveTrue, true);
  // Nodes have no choice of tie: one that is in both lists ends up inactive.
  SetAllActive(m_ObjActiveFalse, false);
}

std::string SavedState::Value() const { return GameDataManager::GetData(m_OperationName, "0"); }

void SavedState::SetValue(const std::string& value) const { GameDataManager::SaveData(m_OperationName, value); }
