#pragma once
// One desktop sound player as the sound service drives it, and the factory that makes players;
// the engine's mixer implements both, tests use fakes.

#include <memory>
#include <string>

namespace aq {

class SoundPlayer {
public:
  virtual ~SoundPlayer() = default;
  // False when the file could not be read as a sound.
  virtual bool has_stream() const = 0;
  // Stops whatever plays and starts from the beginning.
  virtual void play_from_start() = 0;
  virtual void stop() = 0;
  // True from a start until a stop or the end of a non-repeating sound, also while paused.
  virtual bool is_playing() const = 0;
  // Pauses or unpauses the stream, keeping its position.
  virtual void set_stream_paused(bool paused) = 0;
  virtual void set_repeat(bool repeat) = 0;
  virtual void set_volume_db(double volume_db) = 0;
};

class SoundPlayerFactory {
public:
  virtual ~SoundPlayerFactory() = default;
  // A player named `name` on the master bus for the sound file at `path` (which exists).
  virtual std::unique_ptr<SoundPlayer> make_player(const std::string& name, const std::string& path) = 0;
  // False when there is no sound device: players are still made, but none can load a stream,
  // whatever their files hold.
  virtual bool has_device() const { return true; }
};

}  // namespace aq
