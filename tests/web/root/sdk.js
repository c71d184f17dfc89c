// A stand-in for the portal's SDK, served as /sdk.js to the portal build's own page in tests.
// Every call is logged in window.fakeSdk.calls; fakeSdk.emit(name) fires an SDK event, and
// fakeSdk.ad says how the next rewarded video ends ("rewarded", "closed" or "error").
(function () {
  "use strict";
  var calls = [];
  var listeners = {};
  var fake = { calls: calls, ad: "rewarded" };

  function logged(name, body) {
    return function () {
      calls.push(name);
      return body ? body.apply(null, arguments) : undefined;
    };
  }

  fake.emit = function (name) {
    (listeners[name] || []).forEach(function (listener) { listener(); });
  };

  var sdk = {
    environment: { i18n: { lang: "tr" } },
    features: {
      LoadingAPI: { ready: logged("LoadingAPI.ready") },
      GameplayAPI: { start: logged("GameplayAPI.start"), stop: logged("GameplayAPI.stop") },
    },
    adv: {
      showRewardedVideo: logged("adv.showRewardedVideo", function (options) {
        var callbacks = (options && options.callbacks) || {};
        var ending = fake.ad;
        setTimeout(function () {
          if (callbacks.onOpen) callbacks.onOpen();
          if (ending === "error") {
            callbacks.onError(new Error("no fill"));
            return;
          }
          if (ending === "rewarded") callbacks.onRewarded();
          callbacks.onClose(ending === "rewarded");
        }, 20);
      }),
    },
    on: function (name, listener) {
      calls.push("on:" + name);
      (listeners[name] = listeners[name] || []).push(listener);
    },
  };

  window.fakeSdk = fake;
  window.YaGames = { init: logged("YaGames.init", function () { return Promise.resolve(sdk); }) };
})();
