#pragma once
// The mixer's buses: every player feeds music or effects, both feed master.

namespace aq {

enum class AudioBus { Master, Music, Effects };

constexpr int AUDIO_BUS_COUNT = 3;

}  // namespace aq
