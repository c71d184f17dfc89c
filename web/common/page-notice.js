// The page's own notices, for what the player must know that the game cannot show itself:
// another tab runs the game, or the browser does not keep the progress. Their texts come from
// the game's translation tables (common/page-texts.json, written by the build) in the language
// the page can tell before the game starts: the portal's, else the browser's, else Russian.
(function () {
  "use strict";
  var LANGUAGES = ["ru", "en", "es", "tr"];
  // The Russian texts, for a page whose text file cannot be read.
  var BUILT_IN = {
    "page.already_open_elsewhere":
      "Игра уже открыта в другой вкладке. Она запустится здесь, как только та вкладка закроется.",
    "page.storage_unavailable":
      "Браузер не даёт игре хранить данные: играть можно, но прогресс не сохранится после закрытия страницы.",
    "page.storage_write_failed":
      "Не удалось сохранить прогресс в браузере. Игра попробует снова при следующем сохранении.",
  };
  var base = window.AQUARIUM_GAME_BASE || "";
  var tables = null;
  var shown = {};

  function readTables() {
    if (!tables) {
      tables = fetch(base + "common/page-texts.json")
        .then(function (response) { return response.ok ? response.json() : {}; })
        .catch(function () { return {}; });
    }
    return tables;
  }

  function languageOf(tag) {
    var part = String(tag || "").toLowerCase().split(/[-_]/)[0];
    return LANGUAGES.indexOf(part) >= 0 ? part : "";
  }

  function pageLanguage() {
    var tags = [];
    if (typeof window.ygGetLang === "function") tags.push(window.ygGetLang());
    tags = tags.concat(navigator.languages || [], navigator.language || []);
    for (var i = 0; i < tags.length; i++) {
      if (languageOf(tags[i])) return languageOf(tags[i]);
    }
    return "ru";
  }

  function area() {
    var found = document.getElementById("notices");
    if (found) return found;
    var made = document.createElement("div");
    made.id = "notices";
    document.body.appendChild(made);
    return made;
  }

  window.aqPageNotice = {
    // Shows the notice of a text key once, until it is hidden; `kind` is "waiting" (over the
    // whole page) or "warning" (a line above the game).
    show: function (key, kind) {
      if (shown[key]) return;
      var notice = document.createElement("div");
      notice.className = "notice notice-" + kind;
      notice.setAttribute("data-key", key);
      notice.setAttribute("role", kind === "warning" ? "alert" : "status");
      shown[key] = notice;
      area().appendChild(notice);
      readTables().then(function (texts) {
        var language = pageLanguage();
        notice.lang = language;
        notice.textContent = (texts[language] && texts[language][key]) || BUILT_IN[key] || key;
      });
    },
    hide: function (key) {
      var notice = shown[key];
      if (!notice) return;
      delete shown[key];
      notice.remove();
    },
  };
})();
