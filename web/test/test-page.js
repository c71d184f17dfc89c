// Shared by the test pages: ?build=<name> picks which served build the page hosts; load()
// adds the page's scripts from that build, in order, one after the other.
(function () {
  "use strict";
  var build = new URLSearchParams(location.search).get("build") || "site_web";
  var base = "/" + build + "/";
  window.AQUARIUM_GAME_BASE = base;

  var style = document.createElement("link");
  style.rel = "stylesheet";
  style.href = base + "common/page.css";
  document.head.appendChild(style);

  function loadOne(src) {
    return new Promise(function (resolve, reject) {
      var script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = function () { reject(new Error("could not load " + src)); };
      document.body.appendChild(script);
    });
  }

  window.aqTestPage = {
    build: build,
    // Each entry is a path inside the build, or a function run at that point.
    load: function (steps) {
      return steps.reduce(function (done, step) {
        return done.then(function () {
          return typeof step === "function" ? step() : loadOne(base + step);
        });
      }, Promise.resolve());
    },
  };
})();
