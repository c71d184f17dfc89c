// Starts the game in the page: keeps the canvas at the game's 16:9 shape inside the window,
// shows a status line while loading, and loads the game's script once the page's own services
// (window.aqPageReady, when a page sets it) are ready, and tells the game when the page is hidden
// or shown. Defines none of the game's page functions.
(function () {
  "use strict";
  var GAME_WIDTH = 1280;
  var GAME_HEIGHT = 720;
  var base = window.AQUARIUM_GAME_BASE || "";
  var canvas = document.getElementById("canvas");
  var status = document.getElementById("status");

  function fitCanvas() {
    var scale = Math.min(window.innerWidth / GAME_WIDTH, window.innerHeight / GAME_HEIGHT);
    canvas.style.width = Math.floor(GAME_WIDTH * scale) + "px";
    canvas.style.height = Math.floor(GAME_HEIGHT * scale) + "px";
  }

  function setStatus(text) {
    if (!status) return;
    status.textContent = text || "";
    status.hidden = !text;
  }

  window.addEventListener("resize", fitCanvas);
  document.addEventListener("fullscreenchange", fitCanvas);
  document.addEventListener("webkitfullscreenchange", fitCanvas);
  canvas.addEventListener("contextmenu", function (event) { event.preventDefault(); });
  // A lost WebGL context cannot be recovered by the game; reloading restores it.
  canvas.addEventListener("webglcontextlost", function (event) {
    event.preventDefault();
    setStatus("The picture was lost; reload the page.");
  });
  fitCanvas();
  // The game catches up the time away when the page is shown again; it installs the function.
  document.addEventListener("visibilitychange", function () {
    if (typeof window.aqPageVisibilityChanged === "function") window.aqPageVisibilityChanged(!document.hidden);
  });

  window.Module = window.Module || {};
  Module.canvas = canvas;
  Module.locateFile = function (path) { return base + path; };
  Module.setStatus = setStatus;
  Module.onRuntimeInitialized = function () {
    window.aqGameStarted = true;
    setStatus("");
    canvas.focus();
  };
  Module.onAbort = function (what) {
    setStatus("The game stopped: " + what);
  };

  function start() {
    var script = document.createElement("script");
    script.src = base + "aquarium.js";
    script.onerror = function () { setStatus("The game could not be loaded."); };
    document.body.appendChild(script);
  }

  setStatus("Loading…");
  Promise.resolve(window.aqPageReady).then(start, start);
})();
