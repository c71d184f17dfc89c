// The page's sound for the web builds, played with Web Audio. The game plays nothing itself:
// it calls these functions with a sound id. Browsers start audio only inside a user gesture,
// so the page's own listeners resume the audio context on the first press, key or touch.
// Sound files are read from the game's packed file system (or fetched beside the page).
(function () {
  "use strict";

  var SOUND_FILES = {
    button: "assets/audio/ui/button/button_click.mp3",
    tap: "assets/audio/ui/tap/tap.mp3",
    coin_gain: "assets/audio/ui/coin/coin.mp3",
    coin_spend: "assets/audio/ui/coin/coin_spend.mp3",
    reward: "assets/audio/ui/reward/reward.mp3",
    achievement_ready: "assets/audio/ui/achievement/achievement_ready.mp3",
    sponge_scrub_loop: "assets/audio/care/sponge_scrub_loop.mp3",
    feed_pour_loop: "assets/audio/care/feed_pour_loop.mp3",
  };
  var LOOP_IDS = ["sponge_scrub_loop", "feed_pour_loop"];
  var MUSIC_ID = "music";
  var MUSIC_FILE = "assets/audio/music/jar_of_small_tides.mp3";
  // The music sits under the effects, as on the desktop.
  var MUSIC_LEVEL = 0.35;
  var GESTURES = ["pointerdown", "touchend", "keydown", "mousedown"];

  var ctx = null;
  var master = null;
  var musicBus = null;
  var effectsBus = null;
  var buffers = {};
  var loading = {};
  var voices = {};       // id -> playing source (one voice per one-shot, one per loop)
  var wantedLoops = {};  // loops asked for before their file was decoded
  var musicSource = null;
  var musicWanted = false;
  var platformPaused = false;
  var settings = { sound_muted: false, music_volume: 0.8, effects_volume: 0.85 };
  var warned = {};

  function warnOnce(text) {
    if (warned[text]) return;
    warned[text] = true;
    console.warn("[PageAudio] " + text);
  }

  function clamp01(value, fallback) {
    var number = Number(value);
    if (!isFinite(number)) return fallback;
    return Math.min(1, Math.max(0, number));
  }

  function ensureContext() {
    if (ctx) return ctx;
    var Context = window.AudioContext || window.webkitAudioContext;
    if (!Context) {
      warnOnce("this browser has no Web Audio");
      return null;
    }
    ctx = new Context();
    master = ctx.createGain();
    musicBus = ctx.createGain();
    effectsBus = ctx.createGain();
    musicBus.connect(master);
    effectsBus.connect(master);
    master.connect(ctx.destination);
    applyGains();
    return ctx;
  }

  function applyGains() {
    if (!ctx) return;
    master.gain.value = settings.sound_muted ? 0 : 1;
    musicBus.gain.value = MUSIC_LEVEL * settings.music_volume;
    effectsBus.gain.value = settings.effects_volume;
  }

  function readBytes(path) {
    var fs = window.Module && window.Module.FS;
    if (fs) {
      try {
        var bytes = fs.readFile("/" + path);
        return Promise.resolve(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
      } catch (e) {
        // Not packed: try beside the page.
      }
    }
    return fetch((window.AQUARIUM_GAME_BASE || "") + path).then(function (response) {
      if (!response.ok) throw new Error("HTTP " + response.status);
      return response.arrayBuffer();
    });
  }

  function decode(data) {
    return new Promise(function (resolve, reject) { ctx.decodeAudioData(data, resolve, reject); });
  }

  function load(id, path) {
    if (buffers[id]) return Promise.resolve(buffers[id]);
    if (loading[id]) return loading[id];
    if (!ensureContext()) return Promise.resolve(null);
    loading[id] = readBytes(path).then(decode).then(function (buffer) {
      buffers[id] = buffer;
      return buffer;
    }, function (error) {
      warnOnce("missing audio: " + path + " (" + error + ")");
      return null;
    });
    return loading[id];
  }

  function startSource(buffer, bus, loop) {
    var source = ctx.createBufferSource();
    source.buffer = buffer;
    source.loop = loop;
    source.connect(bus);
    source.start();
    return source;
  }

  function stopSource(source) {
    if (!source) return;
    try {
      source.stop();
    } catch (e) {
      // Already stopped.
    }
    source.disconnect();
  }

  function resumeContext() {
    if (ctx && ctx.state === "suspended" && !platformPaused) ctx.resume().catch(function () {});
  }

  function startMusicIfWanted() {
    if (!musicWanted || musicSource || !buffers[MUSIC_ID]) return;
    musicSource = startSource(buffers[MUSIC_ID], musicBus, true);
  }

  window.tirelAudioPreload = function () {
    if (!ensureContext()) return;
    Object.keys(SOUND_FILES).forEach(function (id) { load(id, SOUND_FILES[id]); });
    load(MUSIC_ID, MUSIC_FILE).then(startMusicIfWanted);
  };

  window.tirelAudioUnlock = function () {
    ensureContext();
    resumeContext();
  };

  window.tirelStartMusic = function () {
    if (!ensureContext()) return;
    musicWanted = true;
    resumeContext();
    load(MUSIC_ID, MUSIC_FILE).then(startMusicIfWanted);
  };

  window.tirelStopMusic = function () {
    musicWanted = false;
    stopSource(musicSource);
    musicSource = null;
  };

  // A platform pause holds every sound where it is; the resume lets it go on.
  window.tirelPauseForPlatform = function () {
    platformPaused = true;
    if (ctx) ctx.suspend().catch(function () {});
  };

  window.tirelResumeFromPlatform = function () {
    platformPaused = false;
    resumeContext();
    startMusicIfWanted();
  };

  window.tirelApplyAudioSettings = function (value) {
    var given = value;
    if (typeof given === "string") {
      try {
        given = JSON.parse(given);
      } catch (e) {
        given = null;
      }
    }
    if (!given || typeof given !== "object") return;
    settings = {
      sound_muted: given.sound_muted === true,
      music_volume: clamp01(given.music_volume, settings.music_volume),
      effects_volume: clamp01(given.effects_volume, settings.effects_volume),
    };
    applyGains();
  };

  window.tirelPlaySound = function (id) {
    var path = SOUND_FILES[id];
    if (!path || LOOP_IDS.indexOf(id) >= 0) {
      warnOnce("unknown sound: " + id);
      return;
    }
    if (platformPaused || !ensureContext()) return;
    load(id, path).then(function (buffer) {
      if (!buffer || platformPaused) return;
      stopSource(voices[id]);
      voices[id] = startSource(buffer, effectsBus, false);
    });
  };

  window.tirelPlayLoop = function (id) {
    if (LOOP_IDS.indexOf(id) < 0) {
      warnOnce("unknown loop: " + id);
      return;
    }
    if (platformPaused || voices[id] || !ensureContext()) return;
    wantedLoops[id] = true;
    load(id, SOUND_FILES[id]).then(function (buffer) {
      if (!buffer || !wantedLoops[id] || voices[id]) return;
      voices[id] = startSource(buffer, effectsBus, true);
    });
  };

  window.tirelStopLoop = function (id) {
    delete wantedLoops[id];
    stopSource(voices[id]);
    delete voices[id];
  };

  // What plays now, for the page's tests.
  window.aqPageAudio = {
    state: function () {
      return {
        context: ctx ? ctx.state : "none",
        platformPaused: platformPaused,
        musicPlaying: musicSource !== null,
        loops: Object.keys(voices).filter(function (id) { return LOOP_IDS.indexOf(id) >= 0; }),
        loaded: Object.keys(buffers),
        settings: settings,
        gains: ctx ? { master: master.gain.value, music: musicBus.gain.value, effects: effectsBus.gain.value } : null,
      };
    },
    soundIds: Object.keys(SOUND_FILES),
  };

  GESTURES.forEach(function (name) {
    document.addEventListener(name, function () {
      ensureContext();
      resumeContext();
    }, true);
  });
})();
