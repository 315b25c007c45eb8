#pragma once

#include <string>
#include <vector>

#include "engine/ui/image.h"

using NodeList = std::vector<engine::Ref<engine::Node>>;
using ImageList = std::vector<engine::Ref<engine::Image>>;

// These skip missing entries.
void SetAllActive(const NodeList& nodes, bool active);
void SetAllTouchable(const ImageList& images, bool touchable);
void SetAllVisible(const ImageList& images, bool visible);

// What changes in a scene when something is done. An invisible image still takes touches.
struct SceneSwitches {
  // Where an image ends up when both of two opposite lists name it.
  struct Ties {
    bool touchable;
    bool visible;
  };

  ImageList m_RayCastFalseImages;
  ImageList m_RayCastTrueImages;
  ImageList m_InVisiableImages;
  ImageList m_VisiableImages;
  NodeList m_ObjActiveTrue;
  NodeList m_ObjActiveFalse;

  void ApplySwitches(Ties ties) const;

  template <class T>
  static void DescribeSwitches(engine::Type<T>& type) {
    type.Field("m_RayCastFalseImages", &SceneSwitches::m_RayCastFalseImages);
    type.Field("m_RayCastTrueImages", &SceneSwitches::m_RayCastTrueImages);
    type.Field("m_InVisiableImages", &SceneSwitches::m_InVisiableImages);
    type.Field("m_VisiableImages", &SceneSwitches::m_VisiableImages);
    type.Field("m_ObjActiveTrue", &SceneSwitches::m_ObjActiveTrue);
    type.Field("m_ObjActiveFalse", &SceneSwitches::m_ObjActiveFalse);
  }
};

// A thing in a scene that is done once and for good, saved in the case's slot.
struct SavedState {
  std::string m_OperationName;

  // "0" until it is saved; only "1" means done.
  std::string Value() const;
  void SetValue(const std::string& value) const;
  bool IsDone() const { return Value() == "1"; }
};
