// The contract between the web builds and their pages, checked in headless Chromium.
// Each test names what it needs; those whose game side has not landed yet are listed in
// PENDING (run, reported, and not counted as failures while they fail).
import assert from "node:assert/strict";
import { GamePage } from "./harness.mjs";

export const CALLBACKS = ["yg_pause_cb", "yg_resume_cb", "yg_rewarded_reward_cb", "yg_rewarded_closed_cb",
  "yg_rewarded_error_cb"];
const PORTAL_CALL = /^yg/;
const SOUND_IDS = ["button", "tap", "coin_gain", "coin_spend", "reward", "achievement_ready", "sponge_scrub_loop",
  "feed_pour_loop"];

// Test name -> what it waits for. Take a name off once that part of the game has landed.
export const PENDING = {};

async function withGame(harness, path, body) {
  const game = await GamePage.open(harness, path);
  try {
    return await body(game);
  } finally {
    await game.close();
  }
}

// The canvas shows a picture: more than one colour, none covering (nearly) all of it.
async function expectDrawn(game) {
  let picture = null;
  for (let tries = 0; tries < 50; tries++) {
    picture = await game.picture();
    if (picture.colours > 1 && picture.topShare < 0.995) return picture;
    await game.page.waitForTimeout(200);
  }
  assert.fail(`the canvas stays blank: ${JSON.stringify(picture)}`);
}

function expectNoErrors(game) {
  assert.deepEqual(game.errors, [], "the page threw");
}

// Names of the calls logged after the first `count` calls.
async function callsAfter(game, count) {
  return (await game.callNames()).slice(count);
}

export const TESTS = [
  ["the site build boots and draws its first screen on its own page", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      await expectDrawn(game);
      expectNoErrors(game);
    });
  }],

  ["the portal build boots on its own page with the portal's SDK", async (h) => {
    await withGame(h, "yandex_games/", async (game) => {
      await expectDrawn(game);
      const sdkCalls = await game.evaluate(() => window.fakeSdk.calls.slice());
      assert.ok(sdkCalls.includes("YaGames.init"), "the page starts the SDK");
      assert.equal(await game.evaluate(() => window.ygInit()), true, "ygInit answers true once the SDK is up");
      assert.equal(await game.evaluate(() => window.ygGetLang()), "tr");
      expectNoErrors(game);
    });
  }],

  ["a page with none of the functions still runs", async (h) => {
    for (const build of ["yandex_games", "site_web"]) {
      await withGame(h, `test/bare.html?build=${build}`, async (game) => {
        const defined = await game.evaluate(() =>
          Object.keys(window).filter((name) => /^(yg[A-Z]|tirel)/.test(name)));
        assert.deepEqual(defined, [], "the bare page defines no page functions");
        await expectDrawn(game);
        await game.click();
        await game.page.keyboard.press("Space");
        await game.page.waitForTimeout(500);
        await expectDrawn(game);
        expectNoErrors(game);
      });
    }
  }],

  ["the site build makes no portal call", async (h) => {
    await withGame(h, "test/fake_portal.html?build=site_web", async (game) => {
      await expectDrawn(game);
      await game.click();
      await game.page.waitForTimeout(1500);
      const portal = (await game.callNames()).filter((name) => PORTAL_CALL.test(name));
      assert.deepEqual(portal, []);
      expectNoErrors(game);
    });
  }],

  ["the five callbacks exist before ygInit, which is called once per run", async (h) => {
    await withGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      assert.ok(await game.waitFor(() => window.fakePortal.names().includes("ygInit")), "ygInit is called");
      await game.click();
      await game.page.waitForTimeout(1500);
      const inits = (await game.calls()).filter((call) => call.name === "ygInit");
      assert.equal(inits.length, 1, "ygInit once");
      assert.deepEqual(inits[0].callbacks, CALLBACKS, "every callback is installed before ygInit");
    });
  }],

  ["the game's sounds go through the page functions", async (h) => {
    await withGame(h, "test/fake_portal.html?build=site_web", async (game) => {
      assert.ok(await game.waitFor(() => window.fakePortal.names().includes("tirelApplyAudioSettings")),
        "the settings reach the page");
      const names = await game.callNames();
      assert.ok(names.indexOf("tirelAudioPreload") >= 0, "the page preloads");
      assert.ok(names.indexOf("tirelAudioPreload") < names.indexOf("tirelApplyAudioSettings"));
      const settings = (await game.calls()).find((call) => call.name === "tirelApplyAudioSettings").args[0];
      assert.equal(typeof settings.sound_muted, "boolean");
      for (const key of ["music_volume", "effects_volume"]) {
        assert.ok(settings[key] >= 0 && settings[key] <= 1, `${key} within 0..1`);
      }
      const before = names.length;
      await game.click();
      assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n).includes("tirelStartMusic"), before),
        "the first gesture starts the music");
      const after = await callsAfter(game, before);
      assert.ok(after.includes("tirelAudioUnlock"), "a gesture unlocks the page's audio");
      await game.click();
      await game.page.waitForTimeout(500);
      assert.equal((await game.callNames()).filter((name) => name === "tirelStartMusic").length, 1,
        "the music is asked for once per run");
      const played = (await game.calls()).filter((call) => /^tirelPlay/.test(call.name));
      for (const call of played) assert.ok(SOUND_IDS.includes(call.args[0]), `known sound id ${call.args[0]}`);
    });
  }],

  ["a portal pause pauses the game and a resume resumes it", async (h) => {
    await withGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      assert.ok(await game.waitFor(() => window.fakePortal.names().includes("ygInit")), "ygInit is called");
      await game.click();
      let count = (await game.callNames()).length;
      assert.equal(await game.evaluate(() => window.fakePortal.sendPause("test_pause")), true, "yg_pause_cb exists");
      assert.ok(await game.waitForLine("[AdService] platform_pause_requested reason=test_pause"));
      assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n)
        .some((name) => name === "tirelPauseForPlatform" || name === "tirelStopMusic"), count), "the sound pauses");
      count = (await game.callNames()).length;
      await game.evaluate(() => window.fakePortal.sendResume("test_resume"));
      assert.ok(await game.waitForLine("[AdService] platform_resume_requested reason=test_resume"));
      assert.ok(await game.waitFor((n) => window.fakePortal.names().slice(n).includes("tirelAudioUnlock"), count),
        "the sound resumes");
      expectNoErrors(game);
    });
  }],

  ["the rewarded callbacks reach the ad service", async (h) => {
    await withGame(h, "test/fake_portal.html?build=yandex_games", async (game) => {
      assert.ok(await game.waitFor(() => window.fakePortal.names().includes("ygInit")), "ygInit is called");
      await game.evaluate(() => {
        window.fakePortal.sendReward();
        window.fakePortal.sendClosed(true);
      });
      assert.ok(await game.waitForLine("[AdService] rewarded_closed success=true"), "a rewarded close succeeds");
      await game.evaluate(() => window.fakePortal.sendClosed(true));
      assert.ok(await game.waitForLine("[AdService] rewarded_closed success=false"), "a close without reward fails");
      await game.evaluate(() => window.fakePortal.sendError("no_fill"));
      assert.ok(await game.waitForLine("[AdService] rewarded_error"));
      expectNoErrors(game);
    });
  }],

  ["the save folder survives a reload of the page", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      const text = `kept ${Date.now()}`;
      // The game copies the folder on its own too; the callback waits for a copy that has the file.
      const stored = await game.evaluate((content) => new Promise((done) => {
        window.Module.FS.writeFile("/save/reload_probe.txt", content);
        window.Module.aqPersistSaves(done);
      }), text);
      assert.equal(stored, true, "the folder is stored");
      await game.reload();
      const restored = await game.evaluate(() => window.Module.aqRestoredSaves);
      assert.equal(restored["reload_probe.txt"], text);
    });
  }],

  ["a reload of the page keeps the game's save", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      const SAVE = "/save/aquarium_save_v1.json";
      assert.ok(await game.waitFor((path) => window.Module.FS.analyzePath(path).exists, SAVE, 20000),
        "the game writes its save into the save folder");
      assert.ok(await game.waitFor(() => window.Module.aqPersistCount >= 1), "the game stores the folder");
      await game.page.waitForTimeout(500);
      const saved = await game.evaluate((path) => window.Module.FS.readFile(path, { encoding: "utf8" }), SAVE);
      await game.reload();
      const restored = await game.evaluate(() => window.Module.aqRestoredSaves["aquarium_save_v1.json"]);
      assert.equal(restored, saved);
    });
  }],

  ["the page applies the sound settings and holds the sound during a pause", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      await game.click();
      assert.ok(await game.waitFor(() => window.aqPageAudio.state().context === "running"), "a press unlocks audio");
      const gains = await game.evaluate(() => {
        window.tirelApplyAudioSettings({ sound_muted: true, music_volume: 0.5, effects_volume: 0.25 });
        return window.aqPageAudio.state().gains;
      });
      assert.equal(gains.master, 0);
      assert.ok(Math.abs(gains.music - 0.175) < 1e-6, `music gain ${gains.music}`);
      assert.equal(gains.effects, 0.25);
      const clamped = await game.evaluate(() => {
        window.tirelApplyAudioSettings({ sound_muted: false, music_volume: 7, effects_volume: -1 });
        return window.aqPageAudio.state().settings;
      });
      assert.deepEqual(clamped, { sound_muted: false, music_volume: 1, effects_volume: 0 });
      await game.evaluate(() => window.tirelPauseForPlatform());
      assert.ok(await game.waitFor(() => window.aqPageAudio.state().context === "suspended"), "a pause holds the sound");
      await game.click();
      await game.page.waitForTimeout(300);
      assert.equal(await game.evaluate(() => window.aqPageAudio.state().context), "suspended",
        "a press during the pause does not let the sound go on");
      await game.evaluate(() => window.tirelResumeFromPlatform());
      assert.ok(await game.waitFor(() => window.aqPageAudio.state().context === "running"), "a resume lets it go on");
      expectNoErrors(game);
    });
  }],

  ["every sound id has a sound file the page can decode", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      await game.click();
      await game.evaluate(() => window.tirelAudioPreload());
      assert.ok(await game.waitFor((count) => window.aqPageAudio.state().loaded.length === count, SOUND_IDS.length + 1),
        `loaded: ${JSON.stringify(await game.evaluate(() => window.aqPageAudio.state().loaded))}`);
      await game.evaluate(() => window.tirelPlayLoop("feed_pour_loop"));
      assert.ok(await game.waitFor(() => window.aqPageAudio.state().loops.includes("feed_pour_loop")));
      await game.evaluate(() => window.tirelStopLoop("feed_pour_loop"));
      assert.deepEqual(await game.evaluate(() => window.aqPageAudio.state().loops), []);
      await game.evaluate(() => window.tirelStartMusic());
      assert.ok(await game.waitFor(() => window.aqPageAudio.state().musicPlaying), "the music plays");
      await game.evaluate(() => window.tirelStopMusic());
      assert.equal(await game.evaluate(() => window.aqPageAudio.state().musicPlaying), false);
      expectNoErrors(game);
    });
  }],

  ["fullscreen asked inside a gesture's window is granted and can be left", async (h) => {
    await withGame(h, "site_web/", async (game) => {
      await game.click();
      await game.evaluate(() => window.tirelRequestFullscreen());
      assert.ok(await game.waitFor(() => document.fullscreenElement !== null), "the page goes fullscreen");
      await game.evaluate(() => window.tirelExitFullscreen());
      assert.ok(await game.waitFor(() => document.fullscreenElement === null), "the page leaves fullscreen");
    });
  }],

  ["the portal page passes the SDK's rewarded video and pause events to the game's callbacks", async (h) => {
    await withGame(h, "yandex_games/", async (game) => {
      // Records what reaches the callbacks, keeping whatever the game installed.
      await game.evaluate((names) => {
        window.seen = [];
        for (const name of names) {
          const inner = window[name];
          window[name] = (...args) => {
            window.seen.push([name, ...args]);
            if (typeof inner === "function") inner(...args);
          };
        }
      }, CALLBACKS);
      assert.equal(await game.evaluate(() => window.ygShowRewardedAd()), true);
      assert.ok(await game.waitFor(() => window.seen.length >= 2));
      assert.deepEqual(await game.evaluate(() => window.seen.splice(0)),
        [["yg_rewarded_reward_cb"], ["yg_rewarded_closed_cb", true]]);
      await game.evaluate(() => { window.fakeSdk.ad = "error"; window.ygShowRewardedAd(); });
      assert.ok(await game.waitFor(() => window.seen.length >= 2));
      assert.deepEqual(await game.evaluate(() => window.seen.splice(0)),
        [["yg_rewarded_error_cb", "no fill"], ["yg_rewarded_closed_cb", false]]);
      await game.evaluate(() => { window.fakeSdk.emit("game_api_pause"); window.fakeSdk.emit("game_api_resume"); });
      assert.deepEqual(await game.evaluate(() => window.seen.splice(0)),
        [["yg_pause_cb", "game_api_pause"], ["yg_resume_cb", "game_api_resume"]]);
      await game.evaluate(() => { window.ygGameReady(); window.ygGameplayStart(); window.ygGameplayStop(); });
      const sdkCalls = await game.evaluate(() => window.fakeSdk.calls.slice());
      for (const call of ["LoadingAPI.ready", "GameplayAPI.start", "GameplayAPI.stop"]) assert.ok(sdkCalls.includes(call), call);
    });
  }],
];
