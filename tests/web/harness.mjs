// The browser side of the web tests: starts the system's Chromium through playwright-core
// (never a downloaded browser; Playwright gives it a new empty profile), serves the builds on
// 127.0.0.1, and opens game pages with their console, page errors and drawn pixels at hand.
import { execFileSync } from "node:child_process";
import { join } from "node:path";
import { chromium } from "playwright-core";
import { serve } from "../../web/serve.mjs";

const BROWSER_FLAGS = [
  "--disable-quic",
  "--no-first-run",
  "--disable-background-networking",
  "--disable-component-update",
  "--disable-sync",
];
export const BOOT_TIMEOUT_MS = 30000;

function findChromium() {
  if (process.env.AQUARIUM_CHROMIUM) return process.env.AQUARIUM_CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("sh", ["-c", `command -v ${name}`], { encoding: "utf8" }).trim();
    } catch {
      // Try the next name.
    }
  }
  throw new Error("no Chromium on PATH (set AQUARIUM_CHROMIUM)");
}

export async function startHarness({ repo, buildsDir }) {
  const { server, url } = await serve([
    { prefix: "/", folder: join(repo, "tests/web/root") },
    { prefix: "/test/", folder: join(repo, "web/test") },
    { prefix: "/yandex_games/", folder: join(buildsDir, "yandex_games/site") },
    { prefix: "/site_web/", folder: join(buildsDir, "site_web/site") },
  ]);
  const browser = await chromium.launch({ executablePath: findChromium(), headless: true, args: BROWSER_FLAGS });
  return {
    url,
    browser,
    async close() {
      await browser.close();
      server.close();
    },
  };
}

// One open page of the game, in its own browser context (its own storage).
export class GamePage {
  static async open(harness, path) {
    const context = await harness.browser.newContext({ viewport: { width: 1280, height: 720 } });
    const game = new GamePage(context, await context.newPage(), harness.url);
    await game.goto(path);
    return game;
  }

  constructor(context, page, base) {
    this.context = context;
    this.page = page;
    this.base = base;
    this.lines = [];
    this.errors = [];
    page.on("console", (message) => this.lines.push(message.text()));
    page.on("pageerror", (error) => this.errors.push(error.message));
  }

  async goto(path) {
    await this.page.goto(this.base + path);
    await this.waitForStart();
  }

  async reload() {
    await this.page.reload();
    await this.waitForStart();
  }

  async waitForStart() {
    await this.page.waitForFunction(() => window.aqGameStarted === true, null, { timeout: BOOT_TIMEOUT_MS });
  }

  evaluate(fn, arg) {
    return this.page.evaluate(fn, arg);
  }

  // Waits until fn (run in the page) answers truthy; false after the timeout.
  async waitFor(fn, arg, timeout = 10000) {
    try {
      await this.page.waitForFunction(fn, arg, { timeout, polling: 100 });
      return true;
    } catch {
      return false;
    }
  }

  // Waits until a console line contains the text; true when one does.
  async waitForLine(text, timeout = 10000) {
    const deadline = Date.now() + timeout;
    while (Date.now() < deadline) {
      if (this.lines.some((line) => line.includes(text))) return true;
      await this.page.waitForTimeout(100);
    }
    return false;
  }

  calls() {
    return this.page.evaluate(() => (window.fakePortal ? window.fakePortal.calls.slice() : []));
  }

  async callNames() {
    return (await this.calls()).map((call) => call.name);
  }

  // A press on the middle of the canvas: a user gesture for the browser.
  async click() {
    const box = await this.page.locator("#canvas").boundingBox();
    await this.page.mouse.click(box.x + box.width / 2, box.y + box.height / 2);
  }

  // How the canvas looks now: the share of its most common colour and how many colours it has.
  async picture() {
    const shot = await this.page.locator("#canvas").screenshot();
    return this.page.evaluate(async (base64) => {
      const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
      const image = await createImageBitmap(new Blob([bytes], { type: "image/png" }));
      const canvas = new OffscreenCanvas(image.width, image.height);
      const ctx = canvas.getContext("2d");
      ctx.drawImage(image, 0, 0);
      const data = ctx.getImageData(0, 0, image.width, image.height).data;
      const counts = new Map();
      for (let i = 0; i < data.length; i += 4) {
        const key = (data[i] >> 3) * 1024 + (data[i + 1] >> 3) * 32 + (data[i + 2] >> 3);
        counts.set(key, (counts.get(key) || 0) + 1);
      }
      const top = Math.max(...counts.values());
      return { width: image.width, height: image.height, colours: counts.size, topShare: top / (data.length / 4) };
    }, shot.toString("base64"));
  }

  close() {
    return this.context.close();
  }
}
