#pragma once

#include "engine/runtime.h"
#include "engine/scene/node.h"
#include "game/game_manager.h"

// Where a class keeps its one instance; null until that has put itself here.
template <class T>
engine::Ref<T>& TheOne() {
  return engine::Global<engine::Ref<T>>();
}

// A manager that joins the game manager's node on first use. Null while there is no game manager.
template <class T>
T* TheManager() {
  engine::Ref<T>& manager = TheOne<T>();
  if (!manager && GameManager::Exists()) manager = GameManager::Instance().node()->Add<T>();
  return manager;
}
