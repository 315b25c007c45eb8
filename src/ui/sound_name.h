/*
 * Lists the sound clips as enum values so that callers need not type clip names. The spelling of a
 * value matters, because its text is used to load the clip.
 */
#pragma once

#include <span>
#include <string>
#include <string_view>

// A value's text is the clip's name in the bundle "sounds".
enum class SoundName {
  // Means no sound: PlayEffect and PlayBGMAsync drop it before any clip is looked up.
  none,
  // Music.
  start_s,
  dierole_s,
  closecase_s,
  closecasesuc_s,
  M1M2Narrative,
  M3Narrative_s,
  M3DownLow,
  M3UpLou,
  talkabout,
  escape,
  comedy,
  Home_s,
  // SoundManager builds these five names from the numbers 1 to 5, so the digits must stay in step
  // with its kRecordCount.
  zhentanshi1,
  zhentanshi2,
  zhentanshi3,
  zhentanshi4,
  zhentanshi5,
  // Effects.
  mobilephone_e,
  telephone_e,
  clickdoor_e,
  showguessSuc_e,
  showguessFail_e,
  closecasefail_e,
  getGuess_e,
  unLock_e,
  validatfail_e,
  GuessSuc_e,
  casefiling_e,
  shake_e,
  stamp_e,
  kickDoor,
  openDoor_e,
  alreadyGet_e,
  needAsk_e,
  stopcar_e,
  validationimg_e,
  showguess_e,
  button,
  pickup,
  gunShot,
  jingdi,
};

std::span<const std::string_view> EnumNames(SoundName);
std::string ToString(SoundName name);
