// A fake portal for the browser tests. install() defines every yg* function and wraps every
// tirel* function already on the page, logging each call with its arguments and which of the
// game's callbacks existed at that moment. Query options: init=false (ygInit answers false),
// ad=false (ygShowRewardedAd answers false), ad=none (the page has no ygShowRewardedAd),
// lang=<text> (ygGetLang's answer).
(function () {
  "use strict";
  var PORTAL = ["ygInit", "ygGetLang", "ygGameReady", "ygGameplayStart", "ygGameplayStop", "ygShowRewardedAd",
    "ygFocusGameCanvasSoon"];
  var PAGE = ["tirelAudioPreload", "tirelAudioUnlock", "tirelStartMusic", "tirelStopMusic", "tirelPauseForPlatform",
    "tirelResumeFromPlatform", "tirelApplyAudioSettings", "tirelPlaySound", "tirelPlayLoop", "tirelStopLoop",
    "tirelRequestFullscreen", "tirelExitFullscreen"];
  var CALLBACKS = ["yg_pause_cb", "yg_resume_cb", "yg_rewarded_reward_cb", "yg_rewarded_closed_cb",
    "yg_rewarded_error_cb"];
  var options = new URLSearchParams(location.search);
  var answers = {
    ygInit: options.get("init") !== "false",
    ygShowRewardedAd: options.get("ad") !== "false",
    ygGetLang: options.has("lang") ? options.get("lang") : "ru",
  };
  var calls = [];

  function plain(value) {
    try {
      return JSON.parse(JSON.stringify(value === undefined ? null : value));
    } catch (e) {
      return String(value);
    }
  }

  function log(name, args) {
    calls.push({
      name: name,
      args: Array.prototype.map.call(args, plain),
      callbacks: CALLBACKS.filter(function (cb) { return typeof window[cb] === "function"; }),
    });
  }

  function sendTo(name) {
    return function () {
      var callback = window[name];
      if (typeof callback !== "function") return false;
      callback.apply(null, arguments);
      return true;
    };
  }

  window.fakePortal = {
    calls: calls,
    names: function () { return calls.map(function (call) { return call.name; }); },
    install: function () {
      PORTAL.forEach(function (name) {
        if (name === "ygShowRewardedAd" && options.get("ad") === "none") return;
        window[name] = function () {
          log(name, arguments);
          return answers[name];
        };
      });
      PAGE.forEach(function (name) {
        var real = window[name];
        window[name] = function () {
          log(name, arguments);
          return typeof real === "function" ? real.apply(this, arguments) : undefined;
        };
      });
    },
    sendPause: sendTo("yg_pause_cb"),
    sendResume: sendTo("yg_resume_cb"),
    sendReward: sendTo("yg_rewarded_reward_cb"),
    sendClosed: sendTo("yg_rewarded_closed_cb"),
    sendError: sendTo("yg_rewarded_error_cb"),
  };
})();
