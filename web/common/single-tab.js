// Lets one tab of the browser run a build at a time, so that two tabs never play the same saved
// game and write over each other's saves: the first tab runs the game at once; another waits,
// is told why, and runs it by itself once the running tab is gone. The Web Locks API queues
// exactly this; a page without it asks the other tabs over a BroadcastChannel; a page with
// neither runs the game.
(function () {
  "use strict";
  // Answered by no one: a lock held with it is held until the page goes.
  var UNTIL_THE_PAGE_GOES = new Promise(function () {});
  // How long a tab asking over the channel waits for a running tab to answer, and how often a
  // waiting tab asks again (a running tab that crashed never says it has gone).
  var ANSWER_MS = 400;
  var ASK_AGAIN_MS = 3000;

  function holdingTheLock(run) {
    return function (lock) {
      if (!lock) return false;
      run();
      return UNTIL_THE_PAGE_GOES;
    };
  }

  function withLocks(name, onWaiting, run) {
    // The request's promise settles only when the lock was not free (or locks fail): then wait
    // in the queue for it.
    navigator.locks.request(name, { ifAvailable: true }, holdingTheLock(run)).then(function () {
      onWaiting();
      return navigator.locks.request(name, holdingTheLock(run));
    }).catch(function (error) {
      console.warn("[SingleTab] the lock could not be taken, the game runs here: " + error);
      run();
    });
  }

  // Over the channel: a tab that asks is answered by the running tab; of two tabs asking at
  // once, the one with the smaller id goes first; a running tab that goes says so, and the
  // waiting tabs ask again, each after its own short delay (and now and then in any case).
  function withChannel(name, onWaiting, run) {
    var channel = new BroadcastChannel(name);
    var id = Math.random();
    var state = "asking";
    var answered = false;
    var told = false;
    var next = 0;

    function askIn(ms) {
      clearTimeout(next);
      next = setTimeout(ask, ms);
    }
    function ask() {
      state = "asking";
      answered = false;
      channel.postMessage({ type: "ask", id: id });
      setTimeout(decide, ANSWER_MS);
    }
    function decide() {
      if (answered) {
        state = "waiting";
        if (!told) onWaiting();
        told = true;
        askIn(ASK_AGAIN_MS);
        return;
      }
      state = "running";
      window.addEventListener("pagehide", function () { channel.postMessage({ type: "gone" }); });
      run();
    }
    channel.onmessage = function (event) {
      var message = event.data || {};
      if (message.type === "ask") {
        if (state === "running" || (state === "asking" && id < message.id)) channel.postMessage({ type: "taken" });
        else if (state === "asking") answered = true;
      } else if (message.type === "taken" && state === "asking") {
        answered = true;
      } else if (message.type === "gone" && state === "waiting") {
        askIn(Math.random() * ANSWER_MS);
      }
    };
    ask();
  }

  window.aqSingleTab = {
    // Calls run() once this tab may run the game named `name`; onWaiting() first when another
    // tab runs it now.
    whenAlone: function (name, onWaiting, run) {
      var ran = false;
      var runOnce = function () {
        if (ran) return;
        ran = true;
        run();
      };
      if (navigator.locks && typeof navigator.locks.request === "function") withLocks(name, onWaiting, runOnce);
      else if (typeof BroadcastChannel === "function") withChannel(name, onWaiting, runOnce);
      else runOnce();
    },
  };
})();
