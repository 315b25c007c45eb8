/*
 * Reads clips of key frames and events from data, then plays one by writing the values into scene
 * nodes. Reading checks each track once, so playback can count on keys that exist and stand in
 * time order. PlayClip picks a clip and seeks to its start; Update then moves time forward,
 * stopping at each due event before it shows the frame's final pose. Seek and Update share the
 * current clip, the time and the index of the next event, and a run counter lets Update notice a
 * Seek made by an event.
 */
#include "engine/animation/animation.h"

#include <algorithm>
#include <array>

#include "engine/runtime.h"
#include "engine/scene/types.h"
#include "engine/ui/image.h"
#include "platform/log.h"

namespace engine {
namespace {

// The names below must keep this order, since a name's index is cast to Property. Everything up to
// Scale takes a pair of numbers.
enum class Property { At, Offset, Size, Scale, X, Y, Rotation, Alpha, Fill, Color, Sprite, Active };
constexpr auto kProperties = std::to_array<std::string_view>(
    {"at", "offset", "size", "scale", "x", "y", "rotation", "alpha", "fill", "color", "sprite", "active"});

Clip::Key ReadKey(Property property, const Value& entry, FieldReader& reader) {
  Clip::Key key;
  if (!entry.IsList() || entry.items.size() < 2 || entry.items.size() > 3) {
    reader.Fail(entry, "a key is [time, value] or [time, value, ease]");
    return key;
  }
  ReadField(key.time, entry.items[0], reader);
  const Value& value = entry.items[1];
  if (property <= Property::Scale) {
    Vec2 pair;
    ReadField(pair, value, reader);
    key.value = {pair.x, pair.y};
  } else if (property == Property::Color) {
    ReadField(key.value, value, reader);
  } else if (property == Property::Sprite) {
    ReadField(key.sprite, value, reader);
  } else if (property == Property::Active) {
    bool active = false;
    ReadField(active, value, reader);
    // Stored as 0 or 1, so that Apply can treat it like any other number.
    key.value.r = active ? 1 : 0;
    key.ease = Ease::Step;
  } else {
    ReadField(key.value.r, value, reader);
  }
  // Read last, so a written ease replaces the Step that an active key starts with.
  if (entry.items.size() == 3) ReadField(key.ease, entry.items[2], reader);
  return key;
}

bool CanAnimate(const Node& node, Property property) {
  if (property == Property::Alpha) return node.Get<CanvasGroup>() || node.Get<Graphic>();
  if (property == Property::Color) return node.Get<Graphic>() != nullptr;
  return (property != Property::Fill && property != Property::Sprite) || node.Get<Image>();
}

void ReadTrack(Clip& clip, const Value& entry, FieldReader& reader) {
  // The last dot splits node path from property: "panel/icon.alpha" gives "panel/icon" and
  // "alpha". Without a dot, npos + 1 wraps to 0, so the whole key is the property and the path is
  // ".".
  const std::size_t dot = entry.key.rfind('.');
  Value path = Value::Scalar(dot == std::string::npos || dot == 0 ? "." : entry.key.substr(0, dot));
  Value name = Value::Scalar(entry.key.substr(dot + 1));
  path.where = name.where = entry.where;

  Clip::Track track;
  track.node = reader.ResolveNode(path);
  track.property = ReadEnum(kProperties, name, reader);
  const auto property = static_cast<Property>(track.property);
  for (const Value& key : entry.items) track.keys.push_back(ReadKey(property, key, reader));
  if (!track.node) return;
  // Apply dereferences a key without checking for an empty list, and its binary search needs the
  // order.
  if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time)) {
    return reader.Fail(entry, "'" + entry.key + "' needs keys in time order");
  }
  if (!CanAnimate(*track.node, property)) return reader.Fail(entry, "'" + path.text + "' has no " + name.text);
  clip.length = std::max(clip.length, track.keys.back().time);
  clip.tracks.push_back(std::move(track));
}

void ReadCues(Clip& clip, const Value& list, FieldReader& reader) {
  for (const Value& entry : list.items) {
    if (entry.items.size() != 2) return reader.Fail(entry, "an event is [time, call]");
    Clip::Cue& cue = clip.cues.emplace_back();
    ReadField(cue.time, entry.items[0], reader);
    ReadField(cue.event, entry.items[1], reader);
    clip.length = std::max(clip.length, cue.time);
  }
  // Stable, so events at the same time run in the order they were written.
  std::ranges::stable_sort(clip.cues, {}, &Clip::Cue::time);
}

void Apply(Clip::Track& track, float time) {
  Node* node = track.node;
  const auto property = static_cast<Property>(track.property);
  // Checked again at run time, as the node or its component may have gone since the clip was read.
  if (!node || !CanAnimate(*node, property)) return;
  // Finds the first key later than the time. Before the first key its value holds, after the last
  // key the last one's. With keys at 0 and 2, time 0.5 is a quarter of the way, shaped by the ease
  // of the key at 2.
  const auto next = std::ranges::upper_bound(track.keys, time, {}, &Clip::Key::time);
  const Clip::Key& key = next == track.keys.begin() ? *next : *(next - 1);
  Color value = key.value;
  if (next != track.keys.begin() && next != track.keys.end()) {
    // The divisor is above zero even with duplicate times, because next is strictly later than the
    // time and key is not.
    value = Lerp(value, next->value, Eased(next->ease, (time - key.time) / (next->time - key.time)));
  }
  const Vec2 pair{value.r, value.g};
  switch (property) {
    case Property::At:
      node->position = pair;
      break;
    case Property::Offset:
      // Adds only the change since the last call: from 10 to 15 moves the node by 5, so movement
      // from elsewhere is kept.
      node->position += pair - std::exchange(track.applied, pair);
      break;
    case Property::Size:
      node->size = pair;
      break;
    case Property::Scale:
      node->scale = pair;
      break;
    case Property::X:
      node->position.x = value.r;
      break;
    case Property::Y:
      node->position.y = value.r;
      break;
    case Property::Rotation:
      node->rotation = value.r;
      break;
    case Property::Fill:
      node->Get<Image>()->fillAmount = value.r;
      break;
    case Property::Color:
      node->Get<Graphic>()->color = value;
      break;
    case Property::Sprite:
      // Sprites don't blend; the last key reached decides.
      node->Get<Image>()->sprite = key.sprite;
      break;
    case Property::Active:
      node->SetActive(value.r > 0);
      break;
    case Property::Alpha:
      (node->Get<CanvasGroup>() ? node->Get<CanvasGroup>()->alpha : node->Get<Graphic>()->color.a) = value.r;
      break;
  }
}

}  // namespace

void ReadField(Clips& field, const Value& value, FieldReader& reader) {
  if (!value.IsMap()) return reader.Fail(value, "clips must be a map of name: tracks");
  for (const Value& data : value.items) {
    Clip& clip = field.all.emplace_back();
    clip.name = data.key;
    float length = 0;
    for (const Value& entry : data.items) {
      if (entry.key == "loop") {
        ReadField(clip.loop, entry, reader);
      } else if (entry.key == "length") {
        ReadField(length, entry, reader);
      } else if (entry.key == "events") {
        ReadCues(clip, entry, reader);
      } else {
        ReadTrack(clip, entry, reader);
      }
    }
    // A written length can only extend the clip: 1 with a last key at 2 still gives 2.
    clip.length = std::max(clip.length, length);
  }
}

void CopyField(Clips& to, const Clips& from, const RefMap& refs) {
  to = from;
  for (Clip& clip : to.all) {
    // The plain copy still points at the source's nodes, so each reference is mapped in place
    // through refs.
    for (Clip::Track& track : clip.tracks) CopyField(track.node, track.node, refs);
    for (Clip::Cue& cue : clip.cues) CopyField(cue.event, cue.event, refs);
  }
}

void Animation::Describe(Type<Animation>& type) {
  type.Field("clips", &Animation::clips);
  type.Field("autoplay", &Animation::autoplay);
  type.Field("speed", &Animation::speed);
  type.Handler("Play", &Animation::Play);
  type.Handler("PlayClip", &Animation::PlayClip);
  type.Handler("Stop", &Animation::Stop);
}

void Animation::PlayClip(const std::string& name) {
  // An empty name means the first clip. With no clips at all this is end(), which is logged as an
  // error and leaves current_ alone.
  const auto clip = name.empty() ? clips.all.begin() : std::ranges::find(clips.all, name, &Clip::name);
  if (clip == clips.all.end()) return platform::LogError(node()->Path() + " has no clip '" + name + "'");
  current_ = clip - clips.all.begin();
  playing_ = true;
  Seek(0);
}

void Animation::Seek(float time) {
  if (clips.all.empty()) return;
  Clip& clip = clips.all[current_];
  ++run_;
  time_ = std::clamp(time, 0.0F, clip.length);
  // An event exactly at the sought time is still due, so one at 0 runs in the first Update after
  // Play.
  nextCue_ = std::ranges::lower_bound(clip.cues, time_, {}, &Clip::Cue::time) - clip.cues.begin();
  for (Clip::Track& track : clip.tracks) Apply(track, time_);
}

float Animation::Length() const { return clips.all.empty() ? 0 : clips.all[current_].length; }

void Animation::OnEnable() {
  if (autoplay) Play();
}

void Animation::Update() {
  if (!playing_ || speed <= 0) return;
  Clip& clip = clips.all[current_];
  const auto show = [&](float time) {
    time_ = time;
    for (Clip::Track& track : clip.tracks) Apply(track, time);
  };
  const int run = run_;
  const float goal = time_ + DeltaTime() * speed;
  // Each event sees its own frame, and may hold the clip right there.
  while (nextCue_ < clip.cues.size() && clip.cues[nextCue_].time <= goal) {
    // The index moves on before the call, since the event may seek and set it anew, and an event
    // that holds the clip must not run again on resuming.
    const Clip::Cue& cue = clip.cues[nextCue_++];
    show(cue.time);
    cue.event.Invoke();
    // After a Seek or PlayClip, clip and goal belong to the earlier run, so nothing more may be
    // shown from them.
    if (run != run_ || !playing_ || speed <= 0) return;
  }
  if (goal < clip.length) return show(goal);
  if (clip.loop && clip.length > 0) {
    // Events in the wrapped part wait for the next Update: at length 2, a goal of 2.5 shows 0.5,
    // and an event at 0.3 runs one Update later. The length check above keeps fmod from dividing
    // by zero.
    nextCue_ = 0;
    return show(std::fmod(goal, clip.length));
  }
  playing_ = false;
  show(clip.length);
}

}  // namespace engine
