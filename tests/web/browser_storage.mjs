// One game per browser profile and build, and the browser's storage failing: a second tab waits
// with its notice and never touches the running tab's save, starting by itself once that tab is
// closed; a page without IndexedDB, or whose IndexedDB writes fail, tells the player so.
import assert from "node:assert/strict";
import { readFileSync } from "node:fs";
import { dirname, join } from "node:path";
import { fileURLToPath } from "node:url";
import { GamePage } from "./harness.mjs";
import { SAVE_FILE } from "./aquarium_save.mjs";

const BUILDS = ["site_web", "yandex_games"];
const tables = join(dirname(fileURLToPath(import.meta.url)), "../../data/localization");
const text = (language, key) => JSON.parse(readFileSync(join(tables, `${language}.json`), "utf8"))[key];
// The portal build's page takes the fake portal's language; the site build the browser's.
const LOCALE = "es-ES";
const pageLanguage = (build) => (build === "yandex_games" ? "tr" : "es");

// The texts of the page's notices of a kind, as shown now.
function notices(kind) {
  return Array.from(document.querySelectorAll(`#notices .notice-${kind}`)).map((notice) => notice.textContent);
}

// The save as the browser's storage holds it (null when it holds none). Run in a page of the origin.
function storedSave(name) {
  return new Promise((done, fail) => {
    const request = indexedDB.open("/save");
    request.onerror = () => fail(request.error);
    request.onsuccess = () => {
      const db = request.result;
      if (!db.objectStoreNames.contains("FILE_DATA")) {
        db.close();
        done(null);
        return;
      }
      const read = db.transaction(["FILE_DATA"], "readonly").objectStore("FILE_DATA").get(`/save/${name}`);
      read.onsuccess = () => {
        db.close();
        done(read.result ? new TextDecoder().decode(read.result.contents) : null);
      };
      read.onerror = () => fail(read.error);
    };
  });
}

function savedInPage(game) {
  return game.evaluate((name) => window.Module.FS.readFile(`/save/${name}`, { encoding: "utf8" }), SAVE_FILE);
}

// Waits until the game has written its save and the browser's storage holds that same save.
async function waitStored(game) {
  const stored = await game.until(async () => {
    const inPage = await game.evaluate((name) => Boolean(window.Module && window.Module.FS &&
      window.Module.aqRestoredSaves && window.Module.FS.analyzePath(`/save/${name}`).exists), SAVE_FILE);
    if (!inPage) return null;
    const text = await savedInPage(game);
    return (await game.evaluate(storedSave, SAVE_FILE)) === text ? text : null;
  }, 20000, 250);
  assert.ok(stored, "the game's save reaches the browser's storage");
  return stored;
}

async function withPage(harness, path, options, body) {
  const game = await GamePage.open(harness, path, options);
  try {
    return await body(game);
  } finally {
    await game.close();
  }
}

// Two tabs of one build in one browser profile: the second waits with its notice while the first
// runs, and starts with the first tab's save once that tab is closed.
async function secondTabWaits(h, build, initScript = null) {
  await withPage(h, `${build}/`, { locale: LOCALE, initScript }, async (first) => {
    const saved = await waitStored(first);
    const second = await first.openTab(`${build}/`, { start: false });
    const waiting = text(pageLanguage(build), "page.already_open_elsewhere");
    assert.ok(await second.waitFor((expected) => Array.from(document.querySelectorAll("#notices .notice-waiting"))
      .some((notice) => notice.textContent === expected), waiting), `${build}: the second tab says why it waits`);
    await second.page.waitForTimeout(1500);
    assert.notEqual(await second.evaluate(() => window.aqGameStarted), true, `${build}: the second tab waits`);
    assert.equal(await second.evaluate(() => typeof (window.Module && window.Module.FS)), "undefined",
      `${build}: the second tab has not loaded the game`);
    assert.equal(await second.evaluate(storedSave, SAVE_FILE), saved, `${build}: the first tab's save survives`);
    assert.equal(await savedInPage(first), saved, `${build}: the first tab's game is untouched`);

    const last = await waitStored(first);
    await first.page.close();
    await second.waitForStart();
    assert.deepEqual(await second.evaluate(notices, "waiting"), [], `${build}: the notice goes once it starts`);
    assert.equal(await second.evaluate((name) => window.Module.aqRestoredSaves[name], SAVE_FILE), last,
      `${build}: the second tab goes on with the first tab's save`);
    assert.deepEqual(second.errors, [], `${build}: the page threw`);
  });
}

export const BROWSER_STORAGE_TESTS = [
  ["a second tab of a build waits with its notice, leaves the first tab's save alone and starts once that tab closes",
    async (h) => {
      for (const build of BUILDS) await secondTabWaits(h, build);
    }],

  ["without the Web Locks API the second tab waits the same way, asking the other tabs", async (h) => {
    await secondTabWaits(h, "site_web", () => Object.defineProperty(navigator, "locks", { value: undefined }));
  }],

  ["a page without IndexedDB says the progress will not be kept and the game runs", async (h) => {
    const withoutStorage = () => Object.defineProperty(window, "indexedDB", { value: undefined, configurable: true });
    for (const build of BUILDS) {
      await withPage(h, `${build}/`, { locale: LOCALE, initScript: withoutStorage }, async (game) => {
        const expected = text(pageLanguage(build), "page.storage_unavailable");
        assert.ok(await game.waitFor((line) => Array.from(document.querySelectorAll("#notices .notice-warning"))
          .some((notice) => notice.textContent === line), expected), `${build}: the page tells why`);
        assert.ok(await game.waitFor((name) => window.Module.FS.analyzePath(`/save/${name}`).exists, SAVE_FILE, 20000),
          `${build}: the game plays and saves into memory`);
        assert.equal(await game.evaluate(() => new Promise((done) => window.Module.aqPersistSaves(done))), false,
          `${build}: a copy reports that nothing is kept`);
        assert.deepEqual(game.errors, [], `${build}: the page threw`);
      });
    }
  }],

  ["a page whose IndexedDB writes fail tells the player once and the next save tries again", async (h) => {
    const failingWrites = () => {
      window.aqFailStorageWrites = true;
      const put = IDBObjectStore.prototype.put;
      IDBObjectStore.prototype.put = function (...args) {
        if (window.aqFailStorageWrites) throw new DOMException("The disk is full", "QuotaExceededError");
        return put.apply(this, args);
      };
    };
    const persist = () => new Promise((done) => {
      window.Module.FS.writeFile("/save/probe.txt", String(Date.now()));
      window.Module.aqPersistSaves(done);
    });
    for (const build of BUILDS) {
      await withPage(h, `${build}/`, { locale: LOCALE, initScript: failingWrites }, async (game) => {
        const expected = text(pageLanguage(build), "page.storage_write_failed");
        assert.ok(await game.waitFor((line) => Array.from(document.querySelectorAll("#notices .notice-warning"))
          .some((notice) => notice.textContent === line), expected), `${build}: the failed save is told`);
        assert.ok(await game.waitForLine("[WebStorage] could not store the saves"), `${build}: and logged`);
        assert.equal(await game.evaluate(persist), false, `${build}: a later copy fails as well`);
        assert.equal(await game.evaluate(persist), false);
        assert.deepEqual(await game.evaluate(notices, "warning"), [expected], `${build}: told once`);

        await game.evaluate(() => { window.aqFailStorageWrites = false; });
        assert.equal(await game.evaluate(persist), true, `${build}: the next save is stored`);
        assert.deepEqual(await game.evaluate(notices, "warning"), [], `${build}: the notice goes once a save is stored`);
        assert.equal(await game.evaluate(storedSave, SAVE_FILE), await savedInPage(game),
          `${build}: the browser's storage holds the game's save`);
        assert.deepEqual(game.errors, [], `${build}: the page threw`);
      });
    }
  }],
];
