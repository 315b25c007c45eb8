#pragma once

#include <string>

#include "engine/scene/object.h"

namespace engine {
class Node;
}

// Leads a player through the privacy agreement, the real-name check and the minors' play-time rule. An ordinary run
// does not enter it.
class Authentication_Flow {
 public:
  static void Init(engine::Node* root, bool isReqPermissions, const std::string& taptapClientID);
  static void Init_internal(engine::Node* root);
  static bool CheckInit();
  // Fills the gaps in the account record from its copy in the cloud, once.
  static void CheckGetUser();

  static bool isAuth();
  static bool isNonage();
  static bool isTapTapInstalled();
  // Whether the build asks for no real name. If so, the player has been let through.
  static bool IsEn();
  static const std::string& TapTapClientID();
  // Runs when CheckIsAuthentication has verified the player.
  static engine::Action& EndCall();

  // Makes the root if there is none, and leaves it shown.
  static engine::Node* RootTransform();
  static void CreateRootTransform();
  static void DestroyRoot(bool remove);
  static void ShowMsg(const std::string& message);

  static void ShowPrivacyPop(engine::Action endAction, bool cosUser = false);
  // The privacy step of a platform whose store has not already shown the policy.
  static void ExplainPermissions(const std::string& permissions, engine::Action endAction);
  static void ShowAuthenticationPop(engine::Action endAction, bool showQuickService);
  static void CheckIsAuthentication();
  static void CheckIsNonage();
  static void OpenAgeTip(const std::string& text);
  static void IfNeedRun(const engine::Action& /*endAction*/) {}
};
