// Built into the game's script: keeps the save folder in the browser's IndexedDB.
// Before main() runs, the folder is mounted and filled from IndexedDB; the game points its
// save path there through AQUARIUM_DATA_DIR, and after each save asks for a copy back.
(function () {
  var SAVE_DIR = "/save";
  var syncing = false;
  var again = false;
  // Callbacks of the requests the next copy answers (the running one may have missed their files).
  var waiting = [];

  function listSaves() {
    var found = {};
    FS.readdir(SAVE_DIR).forEach(function (name) {
      if (name === "." || name === "..") return;
      var path = SAVE_DIR + "/" + name;
      if (FS.isFile(FS.stat(path).mode)) found[name] = FS.readFile(path, { encoding: "utf8" });
    });
    return found;
  }

  // Copies the folder into IndexedDB; `done`, when given, is called with true once a copy that
  // started after this call has finished well (false when it failed).
  function persist(done) {
    if (typeof done === "function") waiting.push(done);
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    var answered = waiting;
    waiting = [];
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.warn("[WebStorage] could not store the saves: " + err);
      Module["aqPersistCount"] = (Module["aqPersistCount"] || 0) + 1;
      answered.forEach(function (callback) {
        callback(!err);
      });
      if (again) {
        again = false;
        persist();
      }
    });
  }

  Module["aqPersistSaves"] = persist;
  Module["preRun"] = [].concat(Module["preRun"] || []);
  Module["preRun"].push(function () {
    if (typeof ENV !== "undefined") ENV["AQUARIUM_DATA_DIR"] = SAVE_DIR;
    FS.mkdir(SAVE_DIR);
    FS.mount(IDBFS, {}, SAVE_DIR);
    addRunDependency("aquarium-saves");
    FS.syncfs(true, function (err) {
      if (err) console.warn("[WebStorage] could not read the saves: " + err);
      // What was found before the game ran, for the page and its tests.
      Module["aqRestoredSaves"] = listSaves();
      removeRunDependency("aquarium-saves");
    });
  });
})();
