// Starts the game in the page: keeps the canvas at the game's 16:9 shape inside the window,
// shows a status line while loading, and loads the game's script once the page's own services
// (window.aqPageReady, when a page sets it) are ready and no other tab of this browser runs the
// same build (single-tab.js; a waiting tab says so and starts by itself later). Shows the
// storage notices that the game's script reports (page-notice.js), and tells the game when the
// page is hidden or shown. Defines none of the game's page functions.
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
  // "unavailable": the browser keeps nothing, the game runs without keeping its progress;
  // "write_failed": a copy into the browser's storage failed (the next save tries again);
  // "stored": a copy went well.
  Module.aqStorageNotice = function (state) {
    var notice = window.aqPageNotice;
    if (!notice) return;
    if (state === "unavailable") notice.show("page.storage_unavailable", "warning");
    if (state === "write_failed") notice.show("page.storage_write_failed", "warning");
    if (state === "stored") notice.hide("page.storage_write_failed");
  };

  function start() {
    var script = document.createElement("script");
    script.src = base + "aquarium.js";
    script.onerror = function () { setStatus("The game could not be loaded."); };
    document.body.appendChild(script);
  }

  // One lock per build: the path the build's script is served from.
  var gameName = "aquarium:" + new URL(base + "aquarium.js", location.href).pathname;
  var waitingKey = "page.already_open_elsewhere";

  function startAlone() {
    if (!window.aqSingleTab) return start();
    window.aqSingleTab.whenAlone(gameName, function () {
      setStatus("");
      if (window.aqPageNotice) window.aqPageNotice.show(waitingKey, "waiting");
    }, function () {
      if (window.aqPageNotice) window.aqPageNotice.hide(waitingKey);
      setStatus("Loading…");
      start();
    });
  }

  setStatus("Loading…");
  Promise.resolve(window.aqPageReady).then(startAlone, startAlone);
})();
