// The portal build's glue to the portal's SDK (loaded by the page as /sdk.js): the yg*
// functions the game calls, and the SDK's pause, resume and ad events passed on to the
// callbacks the game installs. The game starts only after the SDK has answered (or after a
// while without an answer), so ygInit can tell at once whether ads are possible.
(function () {
  "use strict";
  var INIT_WAIT_MS = 8000;
  var sdk = null;

  function callGame(name, value) {
    var callback = window[name];
    if (typeof callback !== "function") return;
    if (arguments.length > 1) callback(value);
    else callback();
  }

  function feature(name) {
    return sdk && sdk.features && sdk.features[name] ? sdk.features[name] : null;
  }

  function listen() {
    if (typeof sdk.on !== "function") return;
    sdk.on("game_api_pause", function () { callGame("yg_pause_cb", "game_api_pause"); });
    sdk.on("game_api_resume", function () { callGame("yg_resume_cb", "game_api_resume"); });
  }

  window.aqPageReady = new Promise(function (resolve) {
    if (typeof window.YaGames === "undefined" || typeof window.YaGames.init !== "function") {
      console.warn("[Portal] no portal SDK on this page");
      resolve();
      return;
    }
    var timer = setTimeout(function () {
      console.warn("[Portal] the portal SDK did not answer in time");
      resolve();
    }, INIT_WAIT_MS);
    window.YaGames.init().then(function (instance) {
      sdk = instance;
      window.ysdk = instance;
      listen();
    }, function (error) {
      console.warn("[Portal] the portal SDK failed to start: " + error);
    }).then(function () {
      clearTimeout(timer);
      resolve();
    });
  });

  window.ygInit = function () {
    return sdk !== null;
  };

  window.ygGetLang = function () {
    try {
      return String(sdk.environment.i18n.lang || "");
    } catch (e) {
      return "";
    }
  };

  window.ygGameReady = function () {
    var loading = feature("LoadingAPI");
    if (loading && loading.ready) loading.ready();
  };

  window.ygGameplayStart = function () {
    var gameplay = feature("GameplayAPI");
    if (gameplay && gameplay.start) gameplay.start();
  };

  window.ygGameplayStop = function () {
    var gameplay = feature("GameplayAPI");
    if (gameplay && gameplay.stop) gameplay.stop();
  };

  // Answers at once whether an ad was asked for; every ad started ends with exactly one
  // close callback, after an error too.
  window.ygShowRewardedAd = function () {
    if (!sdk || !sdk.adv || typeof sdk.adv.showRewardedVideo !== "function") return false;
    var rewarded = false;
    var ended = false;
    function end(success) {
      if (ended) return;
      ended = true;
      callGame("yg_rewarded_closed_cb", success);
    }
    try {
      sdk.adv.showRewardedVideo({
        callbacks: {
          onRewarded: function () {
            rewarded = true;
            callGame("yg_rewarded_reward_cb");
          },
          onClose: function () { end(rewarded); },
          onError: function (error) {
            callGame("yg_rewarded_error_cb", String((error && error.message) || error || "rewarded_error"));
            end(false);
          },
        },
      });
    } catch (e) {
      return false;
    }
    return true;
  };

  window.ygFocusGameCanvasSoon = function () {
    setTimeout(function () {
      window.focus();
      var canvas = document.getElementById("canvas");
      if (canvas) canvas.focus();
    }, 50);
  };
})();
