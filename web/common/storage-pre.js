// Built into the game's script: keeps the save folder in the browser's IndexedDB.
// Before main() runs, the folder is mounted and filled from IndexedDB; the game points its
// save path there through AQUARIUM_DATA_DIR, and after each save asks for a copy back, which
// starts at once; the page copies it again when it is hidden or left.
// What the player must know is told through the page's Module.aqStorageNotice: "unavailable"
// when the browser keeps nothing (no IndexedDB, or the stored saves cannot be read: then the
// game runs from memory and never copies over what it could not read), "write_failed" once
// when a copy fails (the next save tries again), "stored" when a copy goes well.
(function () {
  var SAVE_DIR = "/save";
  // A copy that has not answered by then counts as failed: IndexedDB may abort a transaction
  // (a full disk) without the file system's copy ever calling back.
  var COPY_TIMEOUT_MS = 10000;
  var kept = true;
  var syncing = false;
  var again = false;
  var failing = false;
  // Callbacks of the requests the next copy answers (the running one may have missed their files).
  var waiting = [];

  function tell(state) {
    if (typeof Module["aqStorageNotice"] === "function") Module["aqStorageNotice"](state);
  }

  function listSaves() {
    var found = {};
    FS.readdir(SAVE_DIR).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = SAVE_DIR + "/" + name;
      if (FS.isFile(FS.stat(path).mode)) found[name] = FS.readFile(path, { encoding: "utf8" });
    });
    return found;
  }

  function browserStorage() {
    try {
      return typeof indexedDB !== "undefined" && indexedDB ? indexedDB : null;
    } catch (e) {
      return null;
    }
  }

  // The game goes on from memory: nothing is copied, and the page says progress is not kept.
  function keepNothing(why) {
    kept = false;
    console.warn("[WebStorage] the progress is not kept: " + why);
    tell("unavailable");
  }

  function copied(err) {
    if (err) {
      console.warn("[WebStorage] could not store the saves: " + err);
      if (!failing) tell("write_failed");
      failing = true;
    } else if (failing) {
      failing = false;
      tell("stored");
    }
  }

  // Copies the folder into IndexedDB; `done`, when given, is called with true once a copy that
  // started after this call has finished well (false when it failed or nothing is kept).
  function persist(done) {
    if (typeof done === "function") waiting.push(done);
    if (!kept) {
      waiting.splice(0).forEach(function (callback) { callback(false); });
      return;
    }
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    var answered = waiting;
    waiting = [];
    var finished = false;
    function finish(err) {
      if (finished) return;
      finished = true;
      clearTimeout(timer);
      syncing = false;
      copied(err);
      Module["aqPersistCount"] = (Module["aqPersistCount"] || 0) + 1;
      answered.forEach(function (callback) {
        callback(!err);
      });
      if (again) {
        again = false;
        persist();
      }
    }
    var timer = setTimeout(function () { finish("no answer from the browser's storage"); }, COPY_TIMEOUT_MS);
    try {
      FS.syncfs(false, finish);
    } catch (e) {
      finish(e);
    }
  }

  function flushWhenLeft() {
    window.addEventListener("pagehide", function () { persist(); });
    document.addEventListener("visibilitychange", function () {
      if (document.visibilityState === "hidden") persist();
    });
  }

  Module["aqPersistSaves"] = persist;
  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    if (typeof ENV !== "undefined") ENV["AQUARIUM_DATA_DIR"] = SAVE_DIR;
    FS.mkdir(SAVE_DIR);
    if (!browserStorage()) {
      keepNothing("this browser has no IndexedDB");
      Module["aqRestoredSaves"] = {};
      return;
    }
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency("aquarium-saves");
    FS.syncfs(true, function (err) {
      if (err) keepNothing("the stored saves could not be read: " + err);
      // What was found before the game ran, for the page and its tests.
      Module["aqRestoredSaves"] = listSaves();
      flushWhenLeft();
      removeRunDependency("aquarium-saves");
    });
  });
})();
