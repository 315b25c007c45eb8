/*
 * Gives the service tests a started game, scripted server replies and a way to search what was
 * logged or written. The listener adds each line to one string that Logged searches; it is never
 * cleared, so it covers all the runs of a test.
 */
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "app/services_page.h"
#include "core/log.h"
#include "core/text.h"
#include "engine/runtime.h"
#include "local/loopback_server.h"
#include "services/service_settings.h"
#include "support/game_fixture.h"

// The game without its first scene, with the services' peers running and every log line kept.
class ServicesFixture : public GameFixture {
 protected:
  using Files = std::map<std::string, std::string>;

  ServicesFixture() { options.game.first_scene.clear(); }

  void Begin() {
    Start();
    // This needs a started game, and without forced logging a check that something was not logged
    // could prove little.
    Log::SetForceOpenLog(true);
    PlugInPlayerServices();
    ServiceSettings::Get().carriesMaxModule = false;
    Wait(1);
  }
  static local::LoopbackServer& Server() { return engine::Global<local::LoopbackServer>(); }
  static void Answer(const char* method, const char* path, const local::Reply& reply) {
    Server().Route(method, path, [reply](const local::Request&) { return reply; });
  }
  bool Logged(std::string_view part) {
    const std::lock_guard lock(mutex_);
    return text::Contains(log_, part);
  }
  // All but the staging folder.
  static Files FilesUnder(const std::string& folder) {
    Files files;
    for (const platform::FolderEntry& entry : platform::ListFolder(folder)) {
      const std::string path = folder + "/" + entry.name;
      // A file that cannot be read is listed with empty contents.
      if (!entry.is_folder) files[path] = platform::ReadFile(path).value_or("");
      if (entry.is_folder && entry.name != "cos_temp") files.merge(FilesUnder(path));
    }
    return files;
  }

 private:
  std::mutex mutex_;
  std::string log_;
  // Declared last, so that the lock and the string exist before the first line arrives and until
  // the listener is gone.
  platform::LogListener recorder_{[this](platform::LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex_);
    log_ += line;
  }};
};
