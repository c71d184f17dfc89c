// Fullscreen for the web builds. The game asks through these functions and reads the
// document's fullscreen state itself. Browsers grant fullscreen only shortly after a user
// gesture; a request they refuse is kept and made again at the next press, key or touch.
(function () {
  "use strict";
  var GESTURES = ["pointerup", "touchend", "keyup", "click"];
  var pending = false;

  function target() {
    return document.getElementById("game") || document.documentElement;
  }

  function isFullscreen() {
    return Boolean(document.fullscreenElement || document.webkitFullscreenElement);
  }

  function request() {
    var element = target();
    var ask = element.requestFullscreen || element.webkitRequestFullscreen;
    if (!ask) return Promise.reject(new Error("no fullscreen"));
    try {
      return Promise.resolve(ask.call(element));
    } catch (e) {
      return Promise.reject(e);
    }
  }

  window.tirelRequestFullscreen = function () {
    if (isFullscreen()) return;
    pending = true;
    request().then(function () { pending = false; }, function () {
      // Stays pending until a gesture lets it through.
    });
  };

  window.tirelExitFullscreen = function () {
    pending = false;
    if (!isFullscreen()) return;
    var leave = document.exitFullscreen || document.webkitExitFullscreen;
    if (leave) Promise.resolve(leave.call(document)).catch(function () {});
  };

  GESTURES.forEach(function (name) {
    document.addEventListener(name, function () {
      if (!pending || isFullscreen()) return;
      request().then(function () { pending = false; }, function () {});
    }, true);
  });
})();
