#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/fields.h"
#include "engine/tween/ease.h"

namespace engine {

struct Clip {
  struct Key {
    float time = 0;
    Ease ease = Ease::Linear;  // on the way to this key
    Color value;               // up to four numbers
    SpritePtr sprite;
  };
  struct Track {
    Ref<Node> node;
    int property = 0;
    Vec2 applied;  // what an offset track has added so far
    std::vector<Key> keys;
  };
  struct Cue {
    float time = 0;
    Event event;
  };

  std::string name;
  float length = 0;
  bool loop = false;
  std::vector<Track> tracks;
  std::vector<Cue> cues;
};

struct Clips {
  std::vector<Clip> all;
};
void ReadField(Clips& field, const Value& value, FieldReader& reader);
void CopyField(Clips& to, const Clips& from, const RefMap& refs);

// Plays one clip of key frames and events at a time; the first is the default. Deactivating the node stops it.
class Animation : public Component {
 public:
  static void Describe(Type<Animation>& type);

  Clips clips;
  bool autoplay = false;  // the default clip, each time it is enabled
  float speed = 1;        // 0 holds it, also from inside one of its events

  // From the start; the first frame is applied at once.
  void Play() { PlayClip({}); }
  void PlayClip(const std::string& name);
  void Stop() { playing_ = false; }
  // Applies the playing, or else the default, clip at that time. No events run.
  void Seek(float time);
  bool IsPlaying() const { return playing_; }
  float Time() const { return time_; }
  float Length() const;

  void OnEnable() override;
  void OnDisable() override { Stop(); }
  void Update() override;

 private:
  std::size_t current_ = 0;
  std::size_t nextCue_ = 0;
  float time_ = 0;
  int run_ = 0;  // tells Update that an event has started a clip anew
  bool playing_ = false;
};

}  // namespace engine
