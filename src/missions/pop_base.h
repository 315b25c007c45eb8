#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "missions/paragraph_cue.h"

class OperationBase;

// A close-up over the scene. It moves to the pop-up layer when it is first opened.
class PopBase : public engine::Component {
 public:
  static void Describe(engine::Type<PopBase>& type);

  virtual void Init(const std::vector<std::string>& /*paramters*/) {}
  virtual void Btn_Open();
  virtual void Btn_Close();
  virtual void Open();
  virtual void Close();

  void OnConstructed() override;
};

class PopOpenChatBase : public PopBase, public ParagraphCue {
 public:
  static void Describe(engine::Type<PopOpenChatBase>& type);

  void Open() override;
};

// A pop-up that stands for a thing in the bag, and owns the operations on it.
class BagPopBase : public PopBase {
 public:
  static void Describe(engine::Type<BagPopBase>& type);

  void Init(const std::vector<std::string>& paramter) override;

  std::string m_BagItemName;
  std::vector<engine::Ref<OperationBase>> m_Operations;
};
